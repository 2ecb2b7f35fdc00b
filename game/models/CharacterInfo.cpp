/*
 * Converts a two-text character record to and from JSON, and to a bracketed line for reading by
 * people.
 */
#include "game/models/CharacterInfo.hpp"

#include "platform/text/Json.hpp"

namespace Models {

// An absent text and an empty one print alike here; ToJson keeps them apart.
std::string CharacterInfo::ToString() const {
    return "[CharacterInfo: PathName=" + PathName.value_or("") + ", Description=" + Description.value_or("") +
           "]";
}

std::string CharacterInfo::ToJson() const {
    platform::Json json = platform::Json::object();
    json["PathName"] = platform::OptionalText(PathName);
    json["Description"] = platform::OptionalText(Description);
    return platform::ToCompactText(json);
}

CharacterInfo CharacterInfo::FromJson(std::string_view text) {
    const platform::Json value = platform::ParseJson(text);
    // Arrays and plain values are refused here, before any member is looked at.
    if (!value.is_object()) {
        throw platform::JsonError(std::string("a character record must be an object, but is ") +
                                  value.type_name());
    }
    // Both texts start absent, so "{}" gives a record equal to a default one.
    CharacterInfo read;
    for (const auto& [key, member] : value.items()) {
        if (key == "PathName") {
            read.PathName = platform::OptionalTextFrom(member);
        } else if (key == "Description") {
            read.Description = platform::OptionalTextFrom(member);
        }
    }
    return read;
}

}  // namespace Models
