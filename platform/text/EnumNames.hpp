#pragma once

#include <concepts>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/text/JsonError.hpp"

namespace platform {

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
