#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

#include "platform/text/EnumNames.hpp"
#include "platform/text/JsonError.hpp"
#include "platform/text/JsonFwd.hpp"

namespace platform {

/// Compact text: no white space, UTF-8 kept as it is.
std::string ToCompactText(const Json& value);

/// Parses a whole text. Throws JsonError with the parser's message.
Json ParseJson(std::string_view text);

/// An absent text as null.
Json OptionalText(const std::optional<std::string>& text);
/// Null as an absent text. Throws JsonError when the value is neither null nor a string.
std::optional<std::string> OptionalTextFrom(const Json& value);

/// The member `name` of an object. Throws JsonError when `object` is not an object or lacks it.
const Json& Member(const Json& object, std::string_view name);

/// The member `name` converted to T. Throws JsonError when it is missing or of another kind.
template <class T>
T ReadMember(const Json& object, std::string_view name) {
    const Json& member = Member(object, name);
    try {
        return member.get<T>();
    } catch (const nlohmann::json::exception& error) {
        throw JsonError("member \"" + std::string(name) + "\": " + error.what());
    }
}

}  // namespace platform

// Enumerations with a name table read and write as their member names wherever Json meets them
// (`Json j = CogType::RED;`, `j.get<CogType>()`), instead of the library's default of numbers.
NLOHMANN_JSON_NAMESPACE_BEGIN
template <platform::NamedEnum E>
struct adl_serializer<E, void> {
    template <class BasicJson>
    static void to_json(BasicJson& j, E value) {
        j = platform::EnumToText(value);
    }
    template <class BasicJson>
    static void from_json(const BasicJson& j, E& value) {
        if (!j.is_string()) {
            throw platform::JsonError(std::string("enumeration name must be a string, but is ") +
                                      j.type_name());
        }
        value = platform::EnumFromText<E>(j.template get_ref<const typename BasicJson::string_t&>());
    }
};
NLOHMANN_JSON_NAMESPACE_END
