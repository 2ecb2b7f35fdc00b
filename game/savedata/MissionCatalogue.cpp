/*
 * Holds the mission catalogue as a compile-time table and turns it into mission records on
 * request. Rows walks the table from top to bottom and fills one new Models::Mission per row, so a
 * mission's place in the result is its place in the table. The caller gets a vector of its own and
 * may change it, as PersistentDataManager does when it lays stored progress over the new records.
 * Nothing here touches storage; the ids become storage keys in PersistentDataManager.
 */
#include "game/savedata/MissionCatalogue.hpp"

#include <iterator>
#include <string_view>
#include <utility>

namespace {

// The table fills these fields by position, so their order is part of its format. Neighbours of
// the same type can be swapped without a compile error: 1, 10 means level 1 with a target of 10,
// while 10, 1 would compile as level 10 with a target of 1. The texts are views of literals, which
// last as long as the program.
struct Row {
    // Has to be unique: a mission is stored under this id and matched by it, so two rows with the
    // same id would share one stored record.
    std::string_view itemID;
    // Written out and not derived from the id, because the two can differ: the row with
    // 500_ACORNS_TOTAL in its id uses mission_400_acorns, which agrees with its maxValue of 400.
    std::string_view descriptionKey;
    // From 1 to 3. The levels are not equally full: 17, 17 and 18 missions, since the fully
    // clothed mission stands alone in level 3.
    int level;
    // The three REACH_DISTANCE rows all have 1 here, so their type, not their target, tells them
    // apart.
    int maxValue;
    // Several rows share a type, and not only across levels: ACORNS covers targets 10, 30 and 60
    // with persistent off, and 125, 250 and 400 with it on. A search by type alone therefore finds
    // both groups.
    MissionType type;
    bool persistent;
    // True in the three COMBOS rows only, whose targets are 6, 12 and 18.
    bool reset;
};

// The number in an id is not the target: maxValue is. Ids are kept as they have always been stored
// (the double underscore and the trailing 2 included), or stored progress would be orphaned.
// clang-format off
constexpr Row kRows[] = {
    {"ZIBBET_MISSIONS_IDS_10_ACORNS", "mission_10_acorns_row", 1, 10, MissionType::ACORNS, false, false},
    {"ZIBBET_MISSIONS_IDS_30_ACORNS", "mission_30_acorns_row", 2, 30, MissionType::ACORNS, false, false},
    {"ZIBBET_MISSIONS_IDS_60_ACORNS", "mission_60_acorns_row", 3, 60, MissionType::ACORNS, false, false},
    {"ZIBBET_MISSIONS_IDS_5X_COMBOS", "mission_5_combo_row", 1, 6, MissionType::COMBOS, false, true},
    {"ZIBBET_MISSIONS_IDS_7X_COMBOS", "mission_7_combo_row", 2, 12, MissionType::COMBOS, false, true},
    {"ZIBBET_MISSIONS_IDS_9X_COMBOS", "mission_9_combo_row", 3, 18, MissionType::COMBOS, false, true},
    {"ZIBBET_MISSIONS_IDS_FRAGMENT_HIT_10X_ROW", "mission_10_fragments_row", 1, 2, MissionType::FRAGMENTS, false, false},
    {"ZIBBET_MISSIONS_IDS_FRAGMENT_HIT_15X_ROW", "mission_15_fragments_row", 2, 4, MissionType::FRAGMENTS, false, false},
    {"ZIBBET_MISSIONS_IDS_FRAGMENT_HIT_20X_ROW", "mission_20_fragments_row", 3, 8, MissionType::FRAGMENTS, false, false},
    {"ZIBBET_MISSIONS_IDS_125_ACORNS_TOTAL", "mission_125_acorns", 1, 125, MissionType::ACORNS, true, false},
    {"ZIBBET_MISSIONS_IDS_250_ACORNS_TOTAL", "mission_250_acorns", 2, 250, MissionType::ACORNS, true, false},
    {"ZIBBET_MISSIONS_IDS_500_ACORNS_TOTAL", "mission_400_acorns", 3, 400, MissionType::ACORNS, true, false},
    {"ZIBBET_MISSIONS_IDS_20_HIT_WALL", "mission_20_hit_wall", 1, 25, MissionType::HIT_WALL, false, false},
    {"ZIBBET_MISSIONS_IDS_45_HIT_WALL", "mission_45_hit_wall", 2, 50, MissionType::HIT_WALL, false, false},
    {"ZIBBET_MISSIONS_IDS_90_HIT_WALL", "mission_90_hit_wall", 3, 100, MissionType::HIT_WALL, false, false},
    {"ZIBBET_MISSIONS_IDS_5_ACORN_GROUPS", "mission_5_acorn_groups", 1, 4, MissionType::ACORN_GROUP, false, false},
    {"ZIBBET_MISSIONS_IDS_15_ACORN_GROUPS", "mission_15_acorn_groups", 2, 8, MissionType::ACORN_GROUP, false, false},
    {"ZIBBET_MISSIONS_IDS_25_ACORN_GROUPS", "mission_25_acorn_groups", 3, 16, MissionType::ACORN_GROUP, false, false},
    {"ZIBBET_MISSIONS_IDS_50_ACORN_GROUPS_TOTAL", "mission_50_acorn_groups_total", 1, 30, MissionType::ACORN_GROUP, true, false},
    {"ZIBBET_MISSIONS_IDS_100_ACORN_GROUPS_TOTAL", "mission_100_acorn_groups_total", 2, 60, MissionType::ACORN_GROUP, true, false},
    {"ZIBBET_MISSIONS_IDS_150_ACORN_GROUPS_TOTAL", "mission_150_acorn_groups_total", 3, 120, MissionType::ACORN_GROUP, true, false},
    {"ZIBBET_MISSIONS_IDS_10_ROCK_NEARMISS", "mission_10_rock_nearmiss", 1, 3, MissionType::NEARMISS_ROCK, false, false},
    {"ZIBBET_MISSIONS_IDS_15_ROCK_NEARMISS", "mission_15_rock_nearmiss", 2, 6, MissionType::NEARMISS_ROCK, false, false},
    {"ZIBBET_MISSIONS_IDS_20_ROCK_NEARMISS", "mission_20_rock_nearmiss", 3, 9, MissionType::NEARMISS_ROCK, false, false},
    {"ZIBBET_MISSIONS_IDS_6_SHARK_NEARMISS", "mission_6_shark_nearmiss", 1, 5, MissionType::NEARMISS_SHARK, true, false},
    {"ZIBBET_MISSIONS_IDS_10_SHARK_NEARMISS", "mission_10_shark_nearmiss", 2, 10, MissionType::NEARMISS_SHARK, true, false},
    {"ZIBBET_MISSIONS_IDS_15_SHARK_NEARMISS", "mission_15_shark_nearmiss", 3, 20, MissionType::NEARMISS_SHARK, true, false},
    {"ZIBBET_MISSIONS_IDS_USE_REVIVE", "mission_use_revive", 1, 1, MissionType::USE_ITEM, false, false},
    {"ZIBBET_MISSIONS_IDS_USE_HEADSTART", "mission_use_headstart", 2, 1, MissionType::USE_HEADSTART, false, false},
    {"ZIBBET_MISSIONS_IDS_10_CONNECT_SPECIAL_GEAR", "mission_10_connect_special_gear", 3, 10, MissionType::GEARS, true, false},
    {"ZIBBET_MISSIONS_IDS_500_CLIMB_TOTAL_DISTANCE", "mission_500_climb_total_distance", 1, 500, MissionType::DISTANCE_TOTAL, true, false},
    {"ZIBBET_MISSIONS_IDS_1000_CLIMB_TOTAL_DISTANCE", "mission_1000_climb_total_distance", 2, 1000, MissionType::DISTANCE_TOTAL, true, false},
    {"ZIBBET_MISSIONS_IDS_2000_CLIMB_TOTAL_DISTANCE", "mission_2000_climb_total_distance", 3, 2000, MissionType::DISTANCE_TOTAL, true, false},
    {"ZIBBET_MISSIONS_IDS_100_REACH_DISTANCE2", "mission_100_reach_distance", 1, 1, MissionType::DISTANCE, false, false},
    {"ZIBBET_MISSIONS_IDS_225_REACH_DISTANCE", "mission_225_reach_distance", 2, 1, MissionType::DISTANCE_225, false, false},
    {"ZIBBET_MISSIONS_IDS_450_REACH_DISTANCE", "mission_450_reach_distance", 3, 1, MissionType::DISTANCE_455, false, false},
    {"ZIBBET_MISSIONS_IDS_20_POWERS_TOTAL", "mission_20_powers_total", 1, 20, MissionType::POWERS, true, false},
    {"ZIBBET_MISSIONS_IDS_50_POWERS_TOTAL", "mission_50_powers_total", 2, 50, MissionType::POWERS, true, false},
    {"ZIBBET_MISSIONS_IDS_100_POWERS_TOTAL", "mission_100_powers_total", 3, 100, MissionType::POWERS, true, false},
    {"ZIBBET_MISSIONS_IDS_3_POWERS", "mission_3_powers", 1, 3, MissionType::POWERS, false, false},
    {"ZIBBET_MISSIONS_IDS_7_POWERS", "mission_7_powers", 2, 6, MissionType::POWERS, false, false},
    {"ZIBBET_MISSIONS_IDS_12_POWERS", "mission_12_powers", 3, 12, MissionType::POWERS, false, false},
    {"ZIBBET_MISSIONS_IDS__FULLY_CLOTHED", "mission_fully_clothed", 3, 1, MissionType::CLOTHES, false, false},
    {"ZIBBET_MISSIONS_IDS_30_YELLOW_GEARS", "mission_30_yellow_gears", 1, 30, MissionType::GEARS_YELLOW, false, false},
    {"ZIBBET_MISSIONS_IDS_45_YELLOW_GEARS", "mission_45_yellow_gears", 2, 60, MissionType::GEARS_YELLOW, false, false},
    {"ZIBBET_MISSIONS_IDS_90_YELLOW_GEARS", "mission_90_yellow_gears", 3, 120, MissionType::GEARS_YELLOW, false, false},
    {"ZIBBET_MISSIONS_IDS_50_YELLOW_GEARS_TOTAL", "mission_50_yellow_gears_total", 1, 50, MissionType::GEARS_YELLOW, true, false},
    {"ZIBBET_MISSIONS_IDS_150_YELLOW_GEARS_TOTAL", "mission_150_yellow_gears_total", 2, 150, MissionType::GEARS_YELLOW, true, false},
    {"ZIBBET_MISSIONS_IDS_350_YELLOW_GEARS_TOTAL", "mission_350_yellow_gears_total", 3, 350, MissionType::GEARS_YELLOW, true, false},
    {"ZIBBET_MISSIONS_IDS_5_GAMES", "mission_5_games", 1, 5, MissionType::PLAY_GAMES, true, false},
    {"ZIBBET_MISSIONS_IDS_10_GAMES", "mission_10_games", 2, 10, MissionType::PLAY_GAMES, true, false},
    {"ZIBBET_MISSIONS_IDS_15_GAMES", "mission_15_games", 3, 15, MissionType::PLAY_GAMES, true, false},
};
// clang-format on

}  // namespace

std::vector<Models::Mission> MissionCatalogue::Rows() {
    std::vector<Models::Mission> missions;
    missions.reserve(std::size(kRows));
    for (const Row& row : kRows) {
        // Declared inside the loop so that nothing carries over from the row before, and members
        // not assigned below keep the defaults of Models::Mission. A field added to Row has no
        // effect until it is copied here as well.
        Models::Mission mission;
        mission.itemID = row.itemID;
        mission.descriptionKey = row.descriptionKey;
        mission.level = row.level;
        mission.maxValue = row.maxValue;
        mission.type = row.type;
        mission.persistent = row.persistent;
        mission.reset = row.reset;
        // The record is complete and not used again, so it is moved. Indices count from 0:
        // missions[3] is the fourth row, 5X_COMBOS with its target of 6.
        missions.push_back(std::move(mission));
    }
    return missions;
}
