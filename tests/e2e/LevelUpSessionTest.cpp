#include <gtest/gtest.h>

#include <string>

#include "platform/text/Json.hpp"
#include "tests/e2e/SeededSession.hpp"

namespace {

// A long demo session with a seed: the missions the demo player completes fly their stars into the
// level bar until it fills, and the player goes up a level; the stored level is the count of level-ups.
TEST(LevelUpSessionTest, ALongSeededDemoSessionLevelsThePlayerUp) {
    const platform::Json report = PlaySeededSession(4, 600.0);

    const int levelUps = report.at("levelUps").get<int>();
    EXPECT_GE(levelUps, 1) << report.dump();
    EXPECT_GE(report.at("missionsCompleted").get<int>(), 1) << report.dump();
    // A fresh player starts at level 0 and no session this short goes round all fifteen levels.
    EXPECT_EQ(report.at("playerLevel").get<int>(), levelUps) << report.dump();
}

}  // namespace
