// A player's first climb, end to end: home screen, tap to play, then taps on gear positions.
#include "app/AutoPlayer.hpp"
#include "app/GameHarness.hpp"
#include "game/core/EnvironmentController.hpp"
#include "game/core/Game.hpp"
#include "game/models/Constants.hpp"
#include "game/models/GameStage.hpp"
#include "game/progression/ReviveButton.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/render/Screen.hpp"
#include "platform/services/Economy.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ClimbTest, TappingLinkedGearsClimbsPastTheFirstStage) {
    app::GameHarness game(2);
    game.Start();
    game.RunRealSeconds(6.0f);  // loader, the long door, the home screen
    ASSERT_NE(EnvironmentController::GetInstance(), nullptr);
    ASSERT_FALSE(Game::inGame);
    // Acorns to pay for the revive that a fall may need.
    platform::Economy::GiveItem(std::string(Constants::STORE_ACORN_CURRENCY_ID), 1000);

    // Empty screen below the title.
    game.TapScreen({platform::Screen::width() * 0.5f, platform::Screen::height() * 0.3f});
    ASSERT_TRUE(game.RunGameSeconds(3.0f));
    ASSERT_TRUE(Game::inGame) << "the camera arrived and the run is under way";

    const float firstThreshold = EnvironmentController::GetInstance()->stageMeters.at(0);
    int taps = 0;
    for (int frame = 0; frame < 60 * 120 && Game::animPoints.GetValue() <= firstThreshold; ++frame) {
        if (const ReviveButton* offer = EnvironmentController::GetInstance()->reviveButton.Get();
            offer != nullptr && offer->IsOffering()) {
            const platform::Vector3 at = offer->transform()->position();
            game.TapWorld({at.x, at.y});  // a fall is not the end while the revive is offered
            continue;
        }
        if (const auto gear = app::AutoPlayer::NextGearToTap(); gear && frame % 12 == 0) {
            game.TapWorld(*gear);
            ++taps;
        } else {
            game.RunFrames(1);
        }
    }
    game.RunFrames(2);  // the stage test runs on the displayed height, one stage a frame
    EXPECT_GT(Game::animPoints.GetValue(), firstThreshold) << taps << " taps";
    EXPECT_EQ(Game::gameStage, GameStage::UNDERWATER);
}

}  // namespace
