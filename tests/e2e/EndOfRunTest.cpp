// A whole run, end to end: home, tap to play, a climb, a player who stops tapping and is caught by the
// rising floor, the revive offer running out, the game-over panel, and Restart into the next run.
#include "app/AutoPlayer.hpp"
#include "app/GameHarness.hpp"
#include "game/climbing/RacoonAnim.hpp"
#include "game/core/EnvironmentController.hpp"
#include "game/core/Game.hpp"
#include "game/core/GameState.hpp"
#include "game/models/Constants.hpp"
#include "game/progression/ReviveButton.hpp"
#include "game/progression/endGameController.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/render/Screen.hpp"
#include "platform/services/Economy.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(EndOfRunTest, ARunCaughtByTheFloorEndsOnThePanelAndRestartStartsTheNextRun) {
    app::GameHarness game(4);
    game.Start();
    game.RunRealSeconds(6.0f);
    // A player with the acorns for one revive, so that the offer is made.
    platform::Economy::GiveItem(std::string(Constants::STORE_ACORN_CURRENCY_ID), 200);
    game.TapScreen({platform::Screen::width() * 0.5f, platform::Screen::height() * 0.3f});
    ASSERT_TRUE(game.RunGameSeconds(3.0f));
    ASSERT_TRUE(Game::inGame);
    const platform::Ref<EnvironmentController> first(EnvironmentController::GetInstance());

    // Climb for a while, so the floor starts to rise.
    for (int frame = 0; frame < 60 * 8 && Game::animPoints.GetValue() < 15.0f; ++frame) {
        if (const auto gear = app::AutoPlayer::NextGearToTap(); gear && frame % 12 == 0) {
            game.TapWorld(*gear);
        } else {
            game.RunFrames(1);
        }
    }
    ASSERT_GT(Game::animPoints.GetValue(), 0.0f) << "the climb never began";

    // Hands off: something below catches the character.
    const platform::Ref<RacoonAnim> character(first->raccoonScript.Get());
    for (int frame = 0; frame < 60 * 90 && character && !character->getDead(); ++frame) {
        game.RunFrames(1);
    }
    ASSERT_TRUE(character && character->getDead()) << "nothing caught an idle character in 90 s";
    game.RunFrames(2);
    ASSERT_TRUE(first->reviveButton);
    EXPECT_TRUE(first->reviveButton->IsOffering()) << "the first death of a run is offered a revive";

    // Nobody takes it: after its 3 s the offer goes and the game-over step follows a second later.
    // The panel then freezes the game: the last stretch is counted in real time.
    ASSERT_TRUE(game.RunGameSeconds(ReviveButton::kShowSeconds + ReviveButton::kRestartAfterExpiry - 0.1f));
    game.RunRealSeconds(1.0f);
    EXPECT_FALSE(Game::inGame);
    const std::optional<platform::Vector2> restart = app::AutoPlayer::RestartButtonOnScreen();
    ASSERT_TRUE(restart.has_value()) << "the game-over panel shows its result";

    game.TapScreen(*restart);
    EXPECT_EQ(GameState::State, std::optional<std::string>("Restart"));
    game.RunRealSeconds(4.0f);  // the fade to black, the reload, and the short door's second
    EnvironmentController* second = EnvironmentController::GetInstance();
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(first) << "the reload built a new run controller";
    EXPECT_FLOAT_EQ(Game::points.GetValue(), 0.0f);
    EXPECT_TRUE(Game::inGame) << "a Restart load starts the run at once";
    ASSERT_TRUE(second->raccoonScript);
    EXPECT_FALSE(second->raccoonScript->getDead());
    EXPECT_FALSE(second->reviveButton->used) << "the next run has its own revive";
}

}  // namespace
