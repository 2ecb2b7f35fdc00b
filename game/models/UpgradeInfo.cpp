/*
 * Converts a power-up's record to and from its JSON description and gives a short text form.
 * Writing fixes the member order by hand, while reading goes by name and starts from the class
 * defaults. The float and colour helpers are shared with the cloth record.
 */
#include "game/models/UpgradeInfo.hpp"

#include "game/models/CustomClothInfo.hpp"
#include "platform/text/Json.hpp"

namespace Models {

std::string UpgradeInfo::ToString() const {
    return "[UpgradeInfo: description=" + descriptionKey.value_or("") +
           ", iconPath=" + iconPath.value_or("") + "]";
}

// Texts pass through ToCompactText to get their quotes and escapes. With the defaults,
// baseDuration is written as 5.0 and durationMultiplier as 0.600000023841858, the float widened to
// double.
std::string UpgradeInfo::ToJson() const {
    // Written by hand so its floats follow the same number rule as the cloth record's.
    return "{\"descriptionKey\":" + platform::ToCompactText(platform::OptionalText(descriptionKey)) +
           ",\"iconPath\":" + platform::ToCompactText(platform::OptionalText(iconPath)) +
           ",\"baseDuration\":" + FloatJsonText(baseDuration) +
           ",\"durationMultiplier\":" + FloatJsonText(durationMultiplier) +
           ",\"color\":" + ColorJsonText(color) +
           ",\"unit\":" + platform::ToCompactText(platform::Json(unit)) + "}";
}

UpgradeInfo UpgradeInfo::FromJson(std::string_view text) {
    const platform::Json value = platform::ParseJson(text);
    if (!value.is_object()) {
        throw platform::JsonError(std::string("a power-up record must be an object, but is ") +
                                  value.type_name());
    }
    // Starts from the defaults, so an empty object yields 5 seconds at level 0.
    UpgradeInfo read;
    for (const auto& [key, member] : value.items()) {
        if (key == "descriptionKey") {
            read.descriptionKey = platform::OptionalTextFrom(member);
        } else if (key == "iconPath") {
            read.iconPath = platform::OptionalTextFrom(member);
        } else if (key == "baseDuration") {
            read.baseDuration = FloatFromJson(member, key);
        } else if (key == "durationMultiplier") {
            read.durationMultiplier = FloatFromJson(member, key);
        } else if (key == "color") {
            read.color = ColorFromJson(member);
        } else if (key == "unit") {
            // Checked before get so that the error is a JsonError naming the member.
            if (!member.is_string()) {
                throw platform::JsonError(std::string("member \"unit\" must be a string, but is ") +
                                          member.type_name());
            }
            read.unit = member.get<std::string>();
        }
    }
    return read;
}

}  // namespace Models
