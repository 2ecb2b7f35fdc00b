/*
 * Checks the star bar of a mission level: where its slots stand, which of them are lit, where the
 * next star goes and how the stored count follows. The cases call Show with a level index, a
 * number of slots and a stored star count, then read the bar and the player's record.
 * NextStar(false) merely names the target slot, while NextStar(true) lands a star there, lights it
 * and stores one more.
 */
#include "tests/game/progression/LevelBarFixture.hpp"

#include "platform/engine/Log.hpp"
#include "platform/text/Localisation.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

#include <gtest/gtest.h>

#include <set>
#include <vector>

// A member of the shared fixture, defined outside the unnamed namespace because it belongs to a
// class from a header. It reads the image on the bar's first child, whose alpha shows the filled
// share of the level.
float LevelBarFixture::BarAlpha() const {
    return bar->transform()->GetChild(0)->gameObject()->GetComponent<platform::Image>()->color.a;
}

namespace {

using PopulateMissionStarsTest = LevelBarFixture;

// Columns are 45.5 apart. An odd count starts in the middle and alternates left and right: 47,
// then 1.5, then 92.5. An even count runs from left to right. The larger bars of 9 and 10 use two
// rows, with neighbouring indices sharing a column at y -1 and -35; the ninth slot of 9 stands
// alone.
TEST_F(PopulateMissionStarsTest, SlotsAreLaidOutByTheLevelsSize) {
    struct Case {
        int n;
        std::vector<float> x;
        std::vector<float> y;
    };
    const std::vector<Case> cases = {
        {5, {47.0f, 1.5f, 92.5f, -44.0f, 138.0f}, {-17, -17, -17, -17, -17}},
        {4, {-20.5f, 25.0f, 70.5f, 116.0f}, {-17, -17, -17, -17}},
        {10,
         {-43.25f, -43.25f, 2.25f, 2.25f, 47.75f, 47.75f, 93.25f, 93.25f, 138.75f, 138.75f},
         {-1, -35, -1, -35, -1, -35, -1, -35, -1, -35}},
        {9,
         {47.0f, 47.0f, 1.5f, 1.5f, 92.5f, 92.5f, -44.0f, -44.0f, 138.0f},
         {-1, -35, -1, -35, -1, -35, -1, -35, -1}},
    };
    for (const Case& c : cases) {
        Show(0, c.n, 0);
        for (int i = 0; i < MissionCompleteSceneParts::kSlots; ++i) {
            const bool inLevel = i < c.n;
            EXPECT_EQ(Slot(i)->gameObject()->activeSelf(), inLevel) << "N=" << c.n << " slot " << i;
            if (inLevel) {
                EXPECT_FLOAT_EQ(Slot(i)->localPosition.x, c.x[static_cast<std::size_t>(i)])
                    << "N=" << c.n << " " << i;
                EXPECT_FLOAT_EQ(Slot(i)->localPosition.y, c.y[static_cast<std::size_t>(i)])
                    << "N=" << c.n << " " << i;
            }
        }
    }
}

// The shift is half a column, 45.5 / 2 = 22.75. Level index 10 moves the bottom row (odd slots)
// and index 12 the top row (even slots).
TEST_F(PopulateMissionStarsTest, LevelsTenAndTwelveStaggerTheirRows) {
    Show(10, 10, 0);
    EXPECT_FLOAT_EQ(Slot(0)->localPosition.x, -43.25f);
    EXPECT_FLOAT_EQ(Slot(1)->localPosition.x, -43.25f + 22.75f);
    EXPECT_FLOAT_EQ(Slot(9)->localPosition.x, 138.75f + 22.75f);
    Show(12, 10, 0);
    EXPECT_FLOAT_EQ(Slot(0)->localPosition.x, -43.25f + 22.75f);
    EXPECT_FLOAT_EQ(Slot(1)->localPosition.x, -43.25f);
    Show(11, 10, 0);
    EXPECT_FLOAT_EQ(Slot(0)->localPosition.x, Slot(1)->localPosition.x) << "a redraw puts the slots back";
}

// For 9 slots with 3 stars the leftmost column, slots 6 and 7 at x -44, fills first, then the top
// of the next, slot 2 at 1.5. Slot 3 below it is therefore next. The lit list is compared in index
// order, not in lighting order.
TEST_F(PopulateMissionStarsTest, StarsLightTheLeftmostSlotsOfAnOddBarAndInOrderOfAnEvenOne) {
    struct Case {
        int n;
        int s;
        std::vector<int> lit;
        int next;
    };
    const std::vector<Case> cases = {
        {5, 2, {1, 3}, 0},     // x 47, 1.5, 92.5, -44, 138: the two leftmost, then the middle
        {5, 0, {}, 3},         // an empty bar starts at its left end
        {4, 1, {0}, 1},        // even: index order
        {9, 3, {2, 6, 7}, 3},  // two rows: leftmost columns, top before bottom
        {10, 3, {0, 1, 2}, 3},
    };
    for (const Case& c : cases) {
        Show(0, c.n, c.s);
        EXPECT_EQ(LitSlots(), c.lit) << "N=" << c.n << " S=" << c.s;
        EXPECT_EQ(bar->ActiveStars(), c.s);
        // The alpha is stars over slots: 3 of 9 gives a third.
        EXPECT_FLOAT_EQ(BarAlpha(), static_cast<float>(c.s) / static_cast<float>(c.n));
        EXPECT_EQ(Index(bar->NextStar(false)), c.next) << "N=" << c.n << " S=" << c.s;
        EXPECT_EQ(LitSlots(), c.lit) << "aiming lights nothing";
        EXPECT_EQ(player->GetCurrentLevelStars(), c.s);
    }
}

TEST_F(PopulateMissionStarsTest, LandingStarsFillEveryBarSizeWithoutLeavingIt) {
    // Every size the bar can hold, odd and even, small and large: each landing lights a new slot of the
    // level and stores one more star; a full bar answers slot 0 and lights nothing more.
    for (int n = 1; n <= MissionCompleteSceneParts::kSlots; ++n) {
        Show(0, n, 0);
        std::set<int> landed;
        for (int k = 1; k <= n; ++k) {
            const int at = Index(bar->NextStar(true));
            ASSERT_GE(at, 0);
            ASSERT_LT(at, n) << "N=" << n << " landed past the level";
            // insert reports false for a slot that is already in the set, so a star landing twice
            // in one place fails here.
            EXPECT_TRUE(landed.insert(at).second) << "N=" << n << " slot " << at << " twice";
            EXPECT_EQ(player->GetCurrentLevelStars(), k);
            EXPECT_EQ(bar->ActiveStars(), k);
        }
        EXPECT_EQ(Index(bar->NextStar(true)), 0) << "N=" << n;
        EXPECT_EQ(player->GetCurrentLevelStars(), n) << "a full bar takes no more";
    }
}

// Size 13 is checked by its property instead of a fixed list: no lit slot stands right of the next
// free one. Equal positions are allowed, since two slots can share a column.
TEST_F(PopulateMissionStarsTest, ALargeBarShowsItsStoredStarsAndRedrawsAlike) {
    Show(0, 13, 5);
    EXPECT_EQ(bar->ActiveStars(), 5);
    const std::vector<int> first = LitSlots();
    bar->UpdateMissionLevel();
    EXPECT_EQ(LitSlots(), first) << "the same stars on a second redraw";
    // The lit ones are the leftmost: no free slot lies left of a lit one.
    const int next = Index(bar->NextStar(false));
    for (int i : first) {
        EXPECT_LE(Slot(i)->localPosition.x, Slot(next)->localPosition.x);
    }
    Show(0, 14, 7);
    EXPECT_EQ(LitSlots(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
}

// On showing the level the count is cut to one below its size, here 3 of 4, so a star can still
// land. That landing takes slot 3 and brings the count to 4.
TEST_F(PopulateMissionStarsTest, AStoredCountAtOrAboveTheLevelsSizeIsBroughtIntoRange) {
    for (int stored : {4, 5, 40}) {
        platform::ScopedLogCapture log;
        Show(0, 4, stored);
        EXPECT_EQ(bar->ActiveStars(), 3) << stored;
        EXPECT_EQ(player->GetCurrentLevelStars(), 3) << "stored back in range";
        EXPECT_EQ(Index(bar->NextStar(true)), 3);
        EXPECT_EQ(player->GetCurrentLevelStars(), 4);
    }
}

TEST_F(PopulateMissionStarsTest, TheCaptionNamesTheLevelFromOne) {
    // The caption comes from the localised texts, so the language is fixed before it is compared.
    platform::Localisation::SetLanguage("en-US");
    Show(0, 3, 0);
    EXPECT_EQ(bar->levelText->text, "LEVEL 1");
    Show(14, 3, 0);
    EXPECT_EQ(bar->levelText->text, "LEVEL 15");
}

}  // namespace
