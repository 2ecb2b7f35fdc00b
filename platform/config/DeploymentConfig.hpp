#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/Device.hpp"

namespace platform {

/// A deployment file (or the kept key file) that cannot be used. The message names the file and never
/// holds a key.
class ConfigError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/// The values a deployment supplies: secure keys, the ad publisher id, games-service ids, outward links.
class DeploymentConfig {
  public:
    static constexpr int kMinimumSecureKeys = 5;
    /// The file in the data folder that keeps the keys made at first start.
    static constexpr std::string_view kKeyFileName = "secure-keys.json";
    /// The file in the data folder that keeps a digest of the keys that protect its saved progress.
    static constexpr std::string_view kFingerprintFileName = "secure-keys.fingerprint";
    /// The environment variable naming the deployment file when --config is not given.
    static constexpr const char* kEnvironmentVariable = "GORVANE_CONFIG";

    /// Loads the deployment file `file` (from --config; when absent, the file named by GORVANE_CONFIG;
    /// when that is unset or empty, no file). Without secure keys in the file, the keys come from
    /// secure-keys.json in `dataFolder`; five random keys are made there (mode 0600) only while the
    /// folder holds no saved progress (no preference store). The keys' fingerprint is kept in the folder.
    /// Throws ConfigError naming the file when it cannot be read, is not JSON, has a member of the wrong
    /// kind or fewer than five keys; and, moving or wiping nothing, when the folder holds saved progress
    /// and its key file is missing or unusable, or the keys are not the ones that protected it.
    static DeploymentConfig Load(std::optional<std::filesystem::path> file,
                                 const std::filesystem::path& dataFolder);

    /// Reads a deployment file's text; `origin` names it in errors. No key file is read or made: a
    /// config without keys has an empty key list.
    static DeploymentConfig FromText(std::string_view text, const std::string& origin);

    /// The secure keys in order; at least five once loaded.
    const std::vector<std::string>& SecureKeys() const { return secureKeys_; }
    /// The ad publisher id, empty when not configured.
    std::string AdPublisherId() const { return adPublisherId_.value_or(std::string()); }
    /// The games-service id of a name such as "leaderboard_best_scores", when configured.
    std::optional<std::string> GamesServiceId(std::string_view name) const;
    /// The URL of "website", "facebook", "twitter" or "storePage", when configured.
    std::optional<std::string> Link(std::string_view name) const;
    /// The kind of machine to pose as ("deviceType": "handheld" or "desktop"), when configured.
    std::optional<DeviceType> DeviceTypeSetting() const { return deviceType_; }
    /// "gamesServiceSignedOut": true starts the games service signed out, declining every sign-in.
    bool GamesServiceSignedOut() const { return gamesServiceSignedOut_; }

  private:
    std::vector<std::string> secureKeys_;
    std::optional<std::string> adPublisherId_;
    std::map<std::string, std::string, std::less<>> gamesService_;
    std::map<std::string, std::string, std::less<>> links_;
    std::optional<DeviceType> deviceType_;
    bool gamesServiceSignedOut_ = false;
};

}  // namespace platform
