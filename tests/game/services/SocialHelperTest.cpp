/*
 * Checks the static SocialHelper calls and the ids in GPSConstants through captured log lines and
 * plain string comparison. The ids are process-wide: SetDeployment overwrites them from a
 * configuration, so the case that does so finishes by applying an empty one, which brings the
 * local ids back for later cases.
 */
#include "game/services/SocialHelper.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/services/GPSConstants.hpp"
#include "platform/config/DeploymentConfig.hpp"
#include "platform/engine/Log.hpp"

namespace {

TEST(SocialHelperTest, EveryReportBeforeInitialisationWarnsAndGoesNowhere) {
    platform::ScopedLogCapture log;
    EXPECT_FALSE(SocialHelper::UnlockAchievement(GPSConstants::achievement_titanic, "Achievement: TITANIC"));
    SocialHelper::ProgressAchivement(GPSConstants::achievement_bbq, 1, 25, "Achievement: BBQ");
    SocialHelper::ReportHighscore(12345.0f);
    SocialHelper::ShareSpecialScreenShot(nullptr, nullptr);
    ASSERT_EQ(log.Lines().size(), 4u);
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.level, platform::LogLevel::Warning);
        EXPECT_EQ(line.text, "SocialHelper not initialized.");
    }
}

TEST(SocialHelperTest, IdsComeFromTheDeploymentAndStayOutOfTheLog) {
    const platform::DeploymentConfig config = platform::DeploymentConfig::FromText(
        R"({"gamesService": {"achievement_titanic": "CgkI-titanic-id", "leaderboard_best_scores": "CgkI-board"}})",
        "test");
    platform::ScopedLogCapture log;
    SocialHelper::SetDeployment(config);
    EXPECT_EQ(GPSConstants::achievement_titanic, "CgkI-titanic-id");
    EXPECT_EQ(GPSConstants::leaderboard_best_scores, "CgkI-board");
    EXPECT_EQ(GPSConstants::achievement_godlike, "achievement_godlike") << "not configured: the local id";
    // Addresses are compared, not text: both names must refer to one object, so they share one id.
    EXPECT_EQ(&GPSConstants::achievement_forever_diamond, &GPSConstants::achievement_diamonds_are_forever);

    SocialHelper::UnlockAchievement(GPSConstants::achievement_titanic, "Achievement: TITANIC");
    // Both configured ids begin with CgkI, so one search covers them.
    EXPECT_FALSE(log.Contains("CgkI")) << log.Joined();

    SocialHelper::SetDeployment(platform::DeploymentConfig::FromText("{}", "empty"));
    EXPECT_EQ(GPSConstants::achievement_titanic, "achievement_titanic");
}

TEST(SocialHelperTest, ThereAreThirtySevenAchievementsAndOneLeaderboard) {
    std::set<std::string> names;
    int achievements = 0;
    for (const auto& [name, id] : GPSConstants::All()) {
        names.insert(std::string(name));
        // A backward search from position 0 can match only at the start, which makes this a prefix
        // test.
        achievements += std::string(name).rfind("achievement_", 0) == 0 ? 1 : 0;
        ASSERT_NE(id, nullptr);
    }
    EXPECT_EQ(achievements, 37);
    // 37 achievements and one leaderboard make 38. The set drops repeats while the counter above
    // does not, so a repeated name shows up here.
    EXPECT_EQ(names.size(), 38u) << "no name twice";
    EXPECT_TRUE(names.count("leaderboard_best_scores"));
    EXPECT_TRUE(names.count("achievement_all_raccoons_must_eventually_die"));
}

}  // namespace
