#pragma once

#include <nlohmann/json.hpp>

#include <concepts>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace platform {

/// A JSON value whose object members keep insertion order, so records print in declaration order.
using Json = nlohmann::ordered_json;

/// A text that is not the JSON a reader expects (bad syntax, a missing member, a member of the
/// wrong kind, an unknown enumeration name).
class JsonError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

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

/// The names of an enumeration's members, as JSON writes them. Specialise it with
/// `static constexpr std::pair<E, std::string_view> table[] = {{E::RED, "RED"}, ...};`
/// (any range of {value, name} pairs named `table`).
template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    EnumNames<E>::table;
};

/// The member name of an enumeration value. Throws std::logic_error for a value missing from its table.
template <NamedEnum E>
std::string EnumToText(E value) {
    for (const auto& [member, name] : EnumNames<E>::table) {
        if (member == value) {
            return std::string(name);
        }
    }
    throw std::logic_error("enumeration value " + std::to_string(static_cast<long long>(value)) +
                           " has no name");
}

/// The enumeration value of a member name. Throws JsonError for an unknown name.
template <NamedEnum E>
E EnumFromText(std::string_view text) {
    for (const auto& [member, name] : EnumNames<E>::table) {
        if (name == text) {
            return member;
        }
    }
    throw JsonError("unknown enumeration name \"" + std::string(text) + "\"");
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
