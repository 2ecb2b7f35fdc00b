#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The game's texts by key, one table per language ("pt", "en-US").
class Localisation {
  public:
    struct Entry {
        std::string_view key;
        std::string_view text;
    };

    /// Chooses the language whose table Get reads ("en-US" until set).
    static void SetLanguage(std::string_view language);
    static const std::string& Language();

    /// The text of `key` in the current language. A missing key gives the key itself and logs a
    /// warning once per language and key.
    static std::string Get(std::string_view key);
    /// True when the current language has a text for `key`.
    static bool Has(std::string_view key);

    /// Adds or replaces one text.
    static void Add(std::string_view language, std::string_view key, std::string_view text);
    /// Adds or replaces the texts of an in-code table.
    static void Load(std::string_view language, const std::vector<Entry>& table);
    /// Adds the texts of an in-code table that the language does not have yet: loaded tables win.
    static void LoadMissing(std::string_view language, const std::vector<Entry>& table);
    /// True when both languages ("pt", "en-US") have a text for `key`.
    static bool HasInEveryLanguage(std::string_view key);
    /// Forgets every table and every logged miss; the language goes back to "en-US".
    static void Clear();
};

}  // namespace platform
