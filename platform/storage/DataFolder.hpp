#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace platform {

/// The folder that holds the player's saved data: created when missing and checked to be writable.
class DataFolder {
  public:
    static constexpr std::string_view kPrefsFileName = "prefs.sqlite";
    static constexpr std::string_view kEconomyFileName = "economy.sqlite";

    /// Where the folder lives without an explicit path: $XDG_DATA_HOME/gorvane, else
    /// $HOME/.local/share/gorvane. Throws std::runtime_error when neither variable is usable.
    static std::filesystem::path DefaultLocation();

    /// Resolves `explicitPath` (from --data-dir) or the default location, creates it with its parents
    /// (mode 0700 for the folders made here) and checks that a file can be written in it.
    /// Throws std::runtime_error naming the folder when it cannot be created or written.
    explicit DataFolder(std::optional<std::filesystem::path> explicitPath = std::nullopt);

    /// The folder itself (absolute).
    const std::filesystem::path& Path() const { return path_; }
    /// A file inside the folder.
    std::filesystem::path File(std::string_view name) const { return path_ / name; }
    /// The preference store's file.
    std::filesystem::path PrefsPath() const { return File(kPrefsFileName); }
    /// The economy's own store file, kept apart so the preference wipe never reaches balances.
    std::filesystem::path EconomyPath() const { return File(kEconomyFileName); }

  private:
    std::filesystem::path path_;
};

}  // namespace platform
