/*
 * Checks the rows from MissionCatalogue::Rows() as a whole and at chosen positions: ids that are
 * unique and share a prefix, targets above zero, no progress yet, and an order that index-based
 * lookups can rely on.
 */
#include "game/savedata/MissionCatalogue.hpp"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace {

TEST(MissionCatalogue, FiftyTwoDistinctRowsOverThreeLevels) {
    const auto rows = MissionCatalogue::Rows();
    ASSERT_EQ(rows.size(), 52u);
    std::set<std::string> ids;
    std::map<int, int> perLevel;
    for (const auto& row : rows) {
        ids.insert(row.itemID);
        ++perLevel[row.level];
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // prefix test.
        EXPECT_EQ(row.itemID.rfind("ZIBBET_MISSIONS_IDS_", 0), 0u) << row.itemID;
        EXPECT_GT(row.maxValue, 0) << row.itemID;
        EXPECT_EQ(row.value, 0);
        EXPECT_FALSE(row.isActive);
        EXPECT_FALSE(row.isCompleted);
        // Only the combo missions lose progress when a combo breaks.
        EXPECT_EQ(row.reset, row.type == MissionType::COMBOS) << row.itemID;
    }
    // The set drops duplicates, so 52 ids from 52 rows means that none repeats. The level counts
    // below add up to the same total, 17 + 17 + 18.
    EXPECT_EQ(ids.size(), 52u);
    EXPECT_EQ(perLevel, (std::map<int, int>{{1, 17}, {2, 17}, {3, 18}}));
}

TEST(MissionCatalogue, IdsAreKeptAsStored) {
    const auto rows = MissionCatalogue::Rows();
    EXPECT_EQ(rows[0].itemID, "ZIBBET_MISSIONS_IDS_10_ACORNS");
    EXPECT_EQ(rows[12].itemID, "ZIBBET_MISSIONS_IDS_20_HIT_WALL");
    EXPECT_EQ(rows[12].maxValue, 25);
    EXPECT_EQ(rows[33].itemID, "ZIBBET_MISSIONS_IDS_100_REACH_DISTANCE2");
    EXPECT_EQ(rows[42].itemID, "ZIBBET_MISSIONS_IDS__FULLY_CLOTHED");
    EXPECT_EQ(rows[42].type, MissionType::CLOTHES);
    EXPECT_EQ(rows[51].itemID, "ZIBBET_MISSIONS_IDS_15_GAMES");
}

}  // namespace
