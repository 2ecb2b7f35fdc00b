/*
 * Builds a settings choice, describes it as text and converts it to and from JSON, where the
 * optional icon path needs its own pair of helpers.
 */
#include "game/models/SettingsOption.hpp"

#include "platform/text/Json.hpp"

#include <utility>

namespace Models {

// The texts are taken by value and moved into the members, so a caller passing temporaries pays
// for no extra copy.
SettingsOption::SettingsOption(std::string id, std::string title, std::optional<std::string> icon,
                               bool isActive)
    : itemID(std::move(id)), titleKey(std::move(title)), iconPath(std::move(icon)), active(isActive) {}

// The icon path is left out of this text.
std::string SettingsOption::ToString() const {
    return "[SettingsOption: itemID=" + itemID + ", titleKey=" + titleKey +
           ", active=" + (active ? "True" : "False") + "]";
}

void to_json(platform::Json& json, const SettingsOption& option) {
    json = platform::Json::object();
    json["itemID"] = option.itemID;
    json["titleKey"] = option.titleKey;
    json["iconPath"] = platform::OptionalText(option.iconPath);
    json["active"] = option.active;
}

void from_json(const platform::Json& json, SettingsOption& option) {
    SettingsOption read;
    read.itemID = platform::ReadMember<std::string>(json, "itemID");
    read.titleKey = platform::ReadMember<std::string>(json, "titleKey");
    read.iconPath = platform::OptionalTextFrom(platform::Member(json, "iconPath"));
    read.active = platform::ReadMember<bool>(json, "active");
    // Replaces the caller's option only once all four members were read.
    option = std::move(read);
}

}  // namespace Models
