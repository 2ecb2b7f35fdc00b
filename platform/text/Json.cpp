/*
 * Wraps the JSON library so that its exceptions on writing and parsing reach callers as JsonError,
 * and adds checked access to nullable texts and object members.
 */
#include "platform/text/Json.hpp"

namespace platform {

std::string ToCompactText(const Json& value) {
    // Strict: a text that is not valid UTF-8 is a fault of the writer, reported as JsonError.
    try {
        return value.dump();
    } catch (const nlohmann::json::exception& error) {
        throw JsonError(error.what());
    }
}

Json ParseJson(std::string_view text) {
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& error) {
        throw JsonError(error.what());
    }
}

Json OptionalText(const std::optional<std::string>& text) {
    return text ? Json(*text) : Json(nullptr);
}

std::optional<std::string> OptionalTextFrom(const Json& value) {
    if (value.is_null()) {
        return std::nullopt;
    }
    if (!value.is_string()) {
        throw JsonError(std::string("text must be a string or null, but is ") + value.type_name());
    }
    return value.get<std::string>();
}

const Json& Member(const Json& object, std::string_view name) {
    // This check must come first: find on a non-object returns end(), which would report a wrong
    // kind as a missing member.
    if (!object.is_object()) {
        throw JsonError("expected an object with member \"" + std::string(name) + "\", but found " +
                        object.type_name());
    }
    auto found = object.find(name);
    if (found == object.end()) {
        throw JsonError("missing member \"" + std::string(name) + "\"");
    }
    // The reference points into `object`, whose members lie in a vector, so adding or erasing
    // members there can invalidate it.
    return *found;
}

}  // namespace platform
