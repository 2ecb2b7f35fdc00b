// The games service in the whole game: it signs in at the first start, what a session unlocks is in the
// report, and achievements, their steps and the leaderboard are in its own screens after a restart.
#include "app/GameHarness.hpp"
#include "app/RunReport.hpp"
#include "game/services/GPSConstants.hpp"
#include "game/services/GamesServiceScreen.hpp"
#include "game/services/SocialHelper.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/services/LocalGamesService.hpp"
#include "platform/text/Json.hpp"
#include "platform/ui/Text.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

class GamesServiceInPlayTest : public ::testing::Test {
  protected:
    static GamesServiceScreen& Screen() {
        platform::GameObject* object = platform::GameObject::Find("GamesServiceScreen");
        EXPECT_NE(object, nullptr);
        return *object->GetComponent<GamesServiceScreen>();
    }

    platform::ScopedLogCapture quiet;
    app::GameHarness game{7};
};

TEST_F(GamesServiceInPlayTest, WhatASessionEarnsIsReportedAndListedInTheServicesScreenAfterARestart) {
    game.Start();
    app::RunReport::Install();
    game.RunRealSeconds(2.0f);
    ASSERT_TRUE(SocialHelper::IsGamesAuthenticated()) << "signed in at the first start";
    EXPECT_TRUE(std::filesystem::exists(game.dataFolder() / "data" / platform::LocalGamesService::kFileName));

    SocialHelper::UnlockAchievement(GPSConstants::achievement_titanic, "Achievement: TITANIC");
    SocialHelper::ProgressAchivement(GPSConstants::achievement_bbq, 3, 25, "Achievement: BBQ");
    SocialHelper::ProgressAchivement(GPSConstants::achievement_space_traveler, 5, 5, "");
    SocialHelper::ReportHighscore(4321.0f);
    game.RunFrames(3);
    const platform::Json report = platform::ParseJson(app::RunReport::ToJson());
    EXPECT_EQ(report.at("achievements").get<std::vector<std::string>>(),
              (std::vector<std::string>{GPSConstants::achievement_titanic,
                                        GPSConstants::achievement_space_traveler}));

    game.Restart();
    app::RunReport::Install();
    game.RunRealSeconds(2.0f);
    ASSERT_TRUE(SocialHelper::ShowAchievementsUI());
    GamesServiceScreen& screen = Screen();
    ASSERT_EQ(screen.openScreen(), platform::GamesService::Screen::Achievements);
    EXPECT_EQ(screen.subtitle->text, "2 of 37 unlocked");
    const auto& titles = screen.rowTitles();
    EXPECT_NE(std::find(titles.begin(), titles.end(), "Titanic"), titles.end());
    const auto states = platform::GamesService::Active()->LoadAchievements();
    const auto bbq = std::find_if(states.begin(), states.end(), [](const auto& state) {
        return state.id == GPSConstants::achievement_bbq;
    });
    ASSERT_NE(bbq, states.end());
    EXPECT_EQ(bbq->currentSteps, 3);

    ASSERT_TRUE(SocialHelper::ShowLeaderboardUI());
    EXPECT_EQ(screen.rowTitles().size(), 1u);
    const platform::Json second = platform::ParseJson(app::RunReport::ToJson());
    EXPECT_TRUE(second.at("achievements").empty()) << "nothing new unlocked in the second session";
}

}  // namespace
