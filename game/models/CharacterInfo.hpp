#pragma once

#include "platform/text/JsonError.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace Models {

/// The record a character's catalogue good carries as JSON in its description.
class CharacterInfo {
  public:
    /// Art name of the character.
    std::optional<std::string> PathName;
    std::optional<std::string> Description;

    std::string ToString() const;

    /// Compact JSON: PathName, Description; an absent text as null.
    std::string ToJson() const;
    /// Members by name in any order; absent ones stay absent, unknown ones are ignored. Throws
    /// platform::JsonError for text that is not such a record.
    static CharacterInfo FromJson(std::string_view text);

    bool operator==(const CharacterInfo&) const = default;
};

}  // namespace Models
