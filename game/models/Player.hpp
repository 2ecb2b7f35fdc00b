#pragma once

#include "platform/text/JsonError.hpp"
#include "platform/text/JsonFwd.hpp"

namespace Models {

/// The player's progress through the levels; stored as JSON under the player key.
class Player {
  public:
    int level = 0;
    /// Stars collected within the current level.
    int currentLevelStars = 0;

    bool operator==(const Player&) const = default;
};

// Members in declaration order; reading matches by name and throws platform::JsonError on a wrong shape.
void to_json(platform::Json& json, const Player& player);
void from_json(const platform::Json& json, Player& player);

}  // namespace Models
