#pragma once

#include "platform/text/JsonError.hpp"
#include "platform/text/JsonFwd.hpp"

#include <optional>
#include <string>

namespace Models {

/// One on/off choice of the player, stored as JSON under its itemID.
class SettingsOption {
  public:
    std::string itemID;
    std::string titleKey;
    /// Resource path of the row icon; none for settings the screen does not show.
    std::optional<std::string> iconPath;
    bool active = false;

    SettingsOption() = default;
    SettingsOption(std::string itemID, std::string titleKey, std::optional<std::string> iconPath,
                   bool active);

    std::string ToString() const;

    bool operator==(const SettingsOption&) const = default;
};

// Members in declaration order; reading matches by name and throws platform::JsonError on a wrong shape.
void to_json(platform::Json& json, const SettingsOption& option);
void from_json(const platform::Json& json, SettingsOption& option);

}  // namespace Models
