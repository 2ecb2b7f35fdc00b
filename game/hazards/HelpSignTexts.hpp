#pragma once

#include <string_view>

/// The texts of the help signs ("warning_sign_29" to "warning_sign_41" and the tips' second bubbles
/// "warning_sign_30_1" to "warning_sign_39_1"), in every language the game speaks.
class HelpSignTexts {
  public:
    HelpSignTexts() = delete;

    /// Adds each text a loaded table does not already have; safe to call more than once.
    static void Load();
    /// Whether both languages have a text for key.
    static bool HasEveryLanguage(std::string_view key);
};
