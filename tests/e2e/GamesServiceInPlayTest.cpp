// The games service in the whole game: it signs in at the first start, what a session unlocks is in the
// report, and achievements, their steps and the leaderboard are in its own screens after a restart.
#include "app/GameApp.hpp"
#include "app/GameHarness.hpp"
#include "app/RunReport.hpp"
#include "game/services/AdHandler.hpp"
#include "game/services/GPSConstants.hpp"
#include "game/services/GamesServiceScreen.hpp"
#include "game/services/SocialHelper.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/input/Device.hpp"
#include "platform/services/LocalAdMediation.hpp"
#include "platform/services/LocalGamesService.hpp"
#include "platform/text/Json.hpp"
#include "platform/ui/Text.hpp"
#include "tests/support/TempFolder.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Each test here plays real sessions against files in a folder and then checks the game's static
// services. This fixture starts a game, earns achievements and a score, restarts on the same data
// folder and reads them back through the service's own screen. The deployment tests below write a
// config file, run the app for two seconds and leave it running, so the checks see live state
// before TearDown shuts it down.
class GamesServiceInPlayTest : public ::testing::Test {
  protected:
    // Looks the screen up by object name, so a test calls it once a Show call has returned true.
    static GamesServiceScreen& Screen() {
        platform::GameObject* object = platform::GameObject::Find("GamesServiceScreen");
        EXPECT_NE(object, nullptr);
        return *object->GetComponent<GamesServiceScreen>();
    }

    // Declared before the game so that it is destroyed after it and also captures what the game
    // logs while closing.
    platform::ScopedLogCapture quiet;
    app::GameHarness game{7};
};

TEST_F(GamesServiceInPlayTest, WhatASessionEarnsIsReportedAndListedInTheServicesScreenAfterARestart) {
    game.Start();
    // Installed again after the restart below: each report covers one session, and the second must
    // not repeat the unlocks of the first.
    app::RunReport::Install();
    game.RunRealSeconds(2.0f);
    ASSERT_TRUE(SocialHelper::IsGamesAuthenticated()) << "signed in at the first start";
    EXPECT_TRUE(std::filesystem::exists(game.dataFolder() / "data" / platform::LocalGamesService::kFileName));

    SocialHelper::UnlockAchievement(GPSConstants::achievement_titanic, "Achievement: TITANIC");
    // 3 of 25 steps is progress without an unlock, so this one must be missing from the report,
    // while 5 of 5 on the next line unlocks at once.
    SocialHelper::ProgressAchivement(GPSConstants::achievement_bbq, 3, 25, "Achievement: BBQ");
    SocialHelper::ProgressAchivement(GPSConstants::achievement_space_traveler, 5, 5, "");
    SocialHelper::ReportHighscore(4321.0f);
    game.RunFrames(3);
    const platform::Json report = platform::ParseJson(app::RunReport::ToJson());
    // The vectors are compared whole, so the order of unlocking counts as well as the absence of
    // the half-done achievement.
    EXPECT_EQ(report.at("achievements").get<std::vector<std::string>>(),
              (std::vector<std::string>{GPSConstants::achievement_titanic,
                                        GPSConstants::achievement_space_traveler}));

    game.Restart();
    app::RunReport::Install();
    game.RunRealSeconds(2.0f);
    ASSERT_TRUE(SocialHelper::ShowAchievementsUI());
    GamesServiceScreen& screen = Screen();
    ASSERT_EQ(screen.openScreen(), platform::GamesService::Screen::Achievements);
    // Titanic and the space traveler make the 2; the one at 3 of 25 steps is listed but not
    // counted.
    EXPECT_EQ(screen.subtitle->text, "2 of 37 unlocked");
    const auto& titles = screen.rowTitles();
    EXPECT_NE(std::find(titles.begin(), titles.end(), "Titanic"), titles.end());
    // The subtitle cannot show partial progress, so the stored steps are read from the service
    // itself.
    const auto states = platform::GamesService::Active()->LoadAchievements();
    const auto bbq = std::find_if(states.begin(), states.end(), [](const auto& state) {
        return state.id == GPSConstants::achievement_bbq;
    });
    ASSERT_NE(bbq, states.end());
    EXPECT_EQ(bbq->currentSteps, 3);

    ASSERT_TRUE(SocialHelper::ShowLeaderboardUI());
    // The same screen component now shows the leaderboard, so its rows are asked for again; one
    // score was reported in the first session.
    EXPECT_EQ(screen.rowTitles().size(), 1u);
    const platform::Json second = platform::ParseJson(app::RunReport::ToJson());
    EXPECT_TRUE(second.at("achievements").empty()) << "nothing new unlocked in the second session";
}

// A session started with a deployment file, for the two seconds of its first frames.
class DeployedSessionTest : public ::testing::Test {
  protected:
    // The temporary stream closes at the end of its statement, so the config is complete on disk
    // before the app reads it. StartUp and RunFrames are called separately to keep the app alive
    // for the checks.
    void Run(const std::string& config) {
        std::ofstream(folder / "deploy.json") << config;
        app::AppOptions options;
        options.headless = true;
        options.seed = 3;
        options.dataDir = folder / "data";
        options.config = folder / "deploy.json";
        game = std::make_unique<app::GameApp>(options);
        game->StartUp();
        game->RunFrames(2.0, 1.0f / 60.0f);
    }
    // Runs after a failed assertion too; the game is null when Run never got as far as creating
    // it.
    void TearDown() override {
        if (game) {
            game->ShutDown();
        }
    }

    // The order matters: folder is initialised from temp, and game comes last so that it is
    // destroyed first, while its folder and the log capture still exist.
    platform::ScopedLogCapture quiet;
    platform::testing::TempFolder temp;
    const std::filesystem::path folder = temp.Path();
    std::unique_ptr<app::GameApp> game;
};

TEST_F(DeployedSessionTest, AHandheldDeploymentSetsTheAdsUpWithItsPublisherId) {
    Run(R"({"deviceType": "handheld", "adPublisherId": "0123456789abcdef0123456789abcdef"})");
    EXPECT_EQ(platform::Device::deviceType(), platform::DeviceType::Handheld);
    ASSERT_TRUE(AdHandler::isSetup);
    // The cast gives null both when no mediation is active and when another kind is, so the
    // assertion after it covers both.
    const auto* ads = dynamic_cast<const platform::LocalAdMediation*>(platform::AdMediation::Active());
    ASSERT_NE(ads, nullptr);
    EXPECT_EQ(ads->publisherId(), "0123456789abcdef0123456789abcdef");
    EXPECT_TRUE(ads->IsAvailable(platform::AdMediation::Format::Interstitial, ""));
}

TEST_F(DeployedSessionTest, WithoutADeviceTypeTheAdsAreNeverStarted) {
    Run("{}");
    EXPECT_EQ(platform::Device::deviceType(), platform::DeviceType::Desktop);
    EXPECT_FALSE(AdHandler::isSetup);
    EXPECT_EQ(platform::AdMediation::Active(), nullptr);
}

TEST_F(DeployedSessionTest, ASignedOutDeploymentKeepsTheGamesServiceSignedOut) {
    Run(R"({"gamesServiceSignedOut": true})");
    // Tells a service that was set up and stayed signed out from one that never started, which
    // would also fail the sign-in check.
    ASSERT_TRUE(SocialHelper::Initialized);
    EXPECT_FALSE(SocialHelper::IsGamesAuthenticated());
    EXPECT_FALSE(SocialHelper::ShowAchievementsUI()) << "a sign-in is started instead, and declined";
}

}  // namespace
