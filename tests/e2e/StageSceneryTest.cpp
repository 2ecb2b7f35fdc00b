// The stage scenery in a whole game: as the climb passes its thresholds, the report lists the stages in
// order and the backdrop turns to each stage's own art.
#include "app/GameHarness.hpp"
#include "app/RunReport.hpp"
#include "game/core/EnvironmentController.hpp"
#include "game/core/Game.hpp"
#include "game/core/ScoreController.hpp"
#include "game/hazards/BackgroundLevel.hpp"
#include "game/hazards/background.hpp"
#include "game/models/GameStage.hpp"
#include "platform/render/Screen.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/text/Json.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

bool ShowsOnly(const background& layer, const background::SpriteSet& set) {
    return std::all_of(layer.tilesSprite.begin(), layer.tilesSprite.end(), [&](const auto& tile) {
        return std::find(set.begin(), set.end(), tile->sprite) != set.end();
    });
}

TEST(StageSceneryTest, TheClimbsStagesAreReportedInOrderAndTheBackdropFollowsThem) {
    app::GameHarness game(5);
    game.Start();
    app::RunReport::Install();
    game.RunRealSeconds(6.0f);
    game.TapScreen({platform::Screen::width() * 0.5f, platform::Screen::height() * 0.3f});
    ASSERT_TRUE(game.RunGameSeconds(3.0f));
    ASSERT_TRUE(Game::inGame);
    EnvironmentController& controller = *EnvironmentController::GetInstance();
    const background& far = *controller.backgroundLevels.at(0)->layers.at(0);
    ASSERT_TRUE(ShowsOnly(far, far.tilesSpritesUnderground));

    // Whatever catches the idle character, its game-over panel stays shut: it would freeze the climb.
    controller.overPanel = nullptr;
    // Past the second threshold, as a long series of links would take it; the tally eases the height up.
    const float target = controller.stageMeters.at(1) + 110.0f;
    controller.scoreCtrl->startPoints = Game::animPoints.GetValue();
    for (int frame = 0; frame < 60 * 90 && Game::animPoints.GetValue() < target - 1.0f; ++frame) {
        Game::points.SetValue(std::max(Game::points.GetValue(), target));
        game.RunFrames(1);
    }
    ASSERT_EQ(Game::gameStage, GameStage::FOREST) << Game::animPoints.GetValue();
    EXPECT_TRUE(ShowsOnly(far, far.tilesSpritesForest)) << "the backdrop has come round to the forest";
    EXPECT_FALSE(far.waitingForTransitionToBegin);

    const platform::Json report = platform::Json::parse(app::RunReport::ToJson());
    EXPECT_EQ(report.at("stagesReached"),
              platform::Json(std::vector<std::string>{"UNDERGROUND", "UNDERWATER", "FOREST"}));
}

}  // namespace
