/*
 * Converts the player's progress to and from JSON; reading fills a local Player first, so a member
 * that fails to read leaves the caller's object unchanged.
 */
#include "game/models/Player.hpp"

#include "platform/text/Json.hpp"

namespace Models {

void to_json(platform::Json& json, const Player& player) {
    json = platform::Json::object();
    json["level"] = player.level;
    json["currentLevelStars"] = player.currentLevelStars;
}

void from_json(const platform::Json& json, Player& player) {
    Player read;
    read.level = platform::ReadMember<int>(json, "level");
    read.currentLevelStars = platform::ReadMember<int>(json, "currentLevelStars");
    player = read;
}

}  // namespace Models
