// The end of a run, end to end: a death, the revive offer running out, the game-over panel, and Restart
// reloading the scene straight into a new run.
#include "app/GameHarness.hpp"
#include "game/climbing/RacoonAnim.hpp"
#include "game/core/EnvironmentController.hpp"
#include "game/core/Game.hpp"
#include "game/core/GameState.hpp"
#include "game/progression/ReviveButton.hpp"
#include "game/progression/endGameController.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/render/Screen.hpp"
#include "platform/ui/Button.hpp"

#include <gtest/gtest.h>

namespace {

TEST(EndOfRunTest, ADeathWithoutReviveEndsOnThePanelAndRestartStartsTheNextRun) {
    app::GameHarness game(4);
    game.Start();
    game.RunRealSeconds(6.0f);
    game.TapScreen({platform::Screen::width() * 0.5f, platform::Screen::height() * 0.3f});
    ASSERT_TRUE(game.RunGameSeconds(3.0f));
    ASSERT_TRUE(Game::inGame);

    const platform::Ref<EnvironmentController> first(EnvironmentController::GetInstance());
    ASSERT_TRUE(first->raccoonScript);
    first->raccoonScript->setDead(1.0f, "default", 1.0f, true);
    game.RunFrames(2);
    ASSERT_TRUE(first->reviveButton);
    EXPECT_TRUE(first->reviveButton->IsOffering()) << "the first death of a run is offered a revive";

    // Nobody takes it: after its 3 s of game time the offer goes and the game-over step follows.
    ASSERT_TRUE(game.RunGameSeconds(3.2f));
    EXPECT_FALSE(first->reviveButton->IsOffering());
    game.RunGameSeconds(2.0f, 5.0f);
    ASSERT_TRUE(first->overPanel);
    auto* panel = first->overPanel->GetComponent<endGameController>();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->IsShown());
    EXPECT_FALSE(Game::inGame);

    panel->restartButton->onClick.Invoke();
    EXPECT_EQ(GameState::State, std::optional<std::string>("Restart"));
    game.RunRealSeconds(4.0f);  // the fade to black, the reload, and the short door's second
    EnvironmentController* second = EnvironmentController::GetInstance();
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(first) << "the reload built a new run controller";
    EXPECT_FLOAT_EQ(Game::points.GetValue(), 0.0f);
    EXPECT_TRUE(Game::inGame) << "a Restart load starts the run at once";
    ASSERT_TRUE(second->raccoonScript);
    EXPECT_FALSE(second->raccoonScript->getDead());
}

}  // namespace
