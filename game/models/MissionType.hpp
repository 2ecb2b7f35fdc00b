/*
 * Gives each kind of mission event a fixed number and a fixed text name. The EnumNames table is
 * what lets Mission write its type by name in JSON and in ToString, so the strings are part of the
 * stored format: changing one makes records saved under the old name unreadable.
 */
#pragma once

#include "platform/text/EnumNames.hpp"

#include <cstdint>
#include <string_view>
#include <utility>

/// The game event that advances a mission. BIRDS, SHARK, OVNI and BUY_ITEM have no feeder; they stay
/// so stored records and the names keep their meaning.
enum class MissionType : std::int32_t {
    // Numbers are written out so that inserting or moving an entry does not shift the others.
    // Mission starts with this kind until a record or catalogue row sets another.
    COMBOS = 0,
    ACORNS = 1,
    BIRDS = 2,
    SHARK = 3,
    OVNI = 4,
    FRAGMENTS = 5,
    HIT_WALL = 6,
    ACORN_GROUP = 7,
    NEARMISS_ROCK = 8,
    USE_ITEM = 9,
    GEARS = 10,
    DISTANCE_TOTAL = 11,
    DISTANCE = 12,
    POWERS = 13,
    BUY_ITEM = 14,
    CLOTHES = 15,
    PLAY_GAMES = 16,
    NEARMISS_SHARK = 17,
    USE_HEADSTART = 18,
    GEARS_YELLOW = 19,
    GEARS_GREEN = 20,
    DISTANCE_225 = 21,
    DISTANCE_455 = 22,
};

// Stored mission records carry the kind by name.
template <>
struct platform::EnumNames<MissionType> {
    // Each enumerator has exactly one row here. The compiler does not notice a missing row, so a
    // new kind has to be added in both places.
    static constexpr std::pair<MissionType, std::string_view> table[] = {
        {MissionType::COMBOS, "COMBOS"},
        {MissionType::ACORNS, "ACORNS"},
        {MissionType::BIRDS, "BIRDS"},
        {MissionType::SHARK, "SHARK"},
        {MissionType::OVNI, "OVNI"},
        {MissionType::FRAGMENTS, "FRAGMENTS"},
        {MissionType::HIT_WALL, "HIT_WALL"},
        {MissionType::ACORN_GROUP, "ACORN_GROUP"},
        {MissionType::NEARMISS_ROCK, "NEARMISS_ROCK"},
        {MissionType::USE_ITEM, "USE_ITEM"},
        {MissionType::GEARS, "GEARS"},
        {MissionType::DISTANCE_TOTAL, "DISTANCE_TOTAL"},
        {MissionType::DISTANCE, "DISTANCE"},
        {MissionType::POWERS, "POWERS"},
        {MissionType::BUY_ITEM, "BUY_ITEM"},
        {MissionType::CLOTHES, "CLOTHES"},
        {MissionType::PLAY_GAMES, "PLAY_GAMES"},
        {MissionType::NEARMISS_SHARK, "NEARMISS_SHARK"},
        {MissionType::USE_HEADSTART, "USE_HEADSTART"},
        {MissionType::GEARS_YELLOW, "GEARS_YELLOW"},
        {MissionType::GEARS_GREEN, "GEARS_GREEN"},
        {MissionType::DISTANCE_225, "DISTANCE_225"},
        {MissionType::DISTANCE_455, "DISTANCE_455"},
    };
};
