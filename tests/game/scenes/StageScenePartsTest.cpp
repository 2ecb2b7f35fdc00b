/*
 * Checks the stage parts of the loaded game scene: the shaft's background layers, the gear walls'
 * scrolling and the warning signs with their texts. LoadGame builds the scene, after which the
 * tests read what was handed to the run controller, or change one input and look at its effect.
 * Most of the sign checks guard lists that are read together by index, where one wrong length or
 * number would pick a wrong sign, picture or text.
 */
#include <string>
#include <vector>

#include "game/climbing/CogGen.hpp"
#include "game/climbing/gearSmoke.hpp"
#include "game/climbing/ropeSmoke.hpp"
#include "game/hazards/BackgroundLevel.hpp"
#include "game/hazards/HelpSignTexts.hpp"
#include "game/hazards/WarningSigns.hpp"
#include "game/hazards/background.hpp"
#include "game/hazards/backgroundSide.hpp"
#include "game/scenes/StageSceneParts.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/render/TextLabel.hpp"
#include "platform/text/Localisation.hpp"
#include "tests/game/scenes/GameSceneFixture.hpp"

namespace {

class StageScenePartsTest : public GameSceneFixture {};

TEST_F(StageScenePartsTest, TheShaftAndTheSignsAreHandedToTheRunController) {
    LoadGame(std::nullopt);
    EnvironmentController& controller = Controller();
    // Asserted, not merely expected, because the next line takes element 0.
    ASSERT_EQ(controller.backgroundLevels.size(), 1u);
    BackgroundLevel& level = *controller.backgroundLevels[0];
    ASSERT_EQ(level.layers.size(), 3u);
    for (const auto& layer : level.layers) {
        ASSERT_TRUE(layer);
        EXPECT_TRUE(layer->hasTransition) << layer->gameObject()->name();
        EXPECT_NE(layer->tilesSprite[0], nullptr);
    }
    EXPECT_NE(level.startSprite, nullptr);

    ASSERT_TRUE(controller.warnings);
    const WarningSigns& signs = *controller.warnings;
    EXPECT_EQ(signs.warningSign.size(), 12u);
    // Messages, signType and image run parallel to meters: entry n of each describes the sign at
    // mark n. Equal lengths are asserted first because the loop uses one index for all of them.
    ASSERT_EQ(signs.Messages.size(), signs.meters.size());
    ASSERT_EQ(signs.signType.size(), signs.meters.size());
    ASSERT_EQ(signs.image.size(), signs.meters.size());
    for (std::size_t n = 0; n < signs.meters.size(); ++n) {
        // signType picks one of the 12 sign templates and image one of the round pictures, so each
        // value must stay below the size of the list it points into.
        EXPECT_LT(signs.signType[n], static_cast<int>(signs.warningSign.size())) << n;
        EXPECT_LT(signs.image[n], static_cast<int>(signs.roundSprite.size())) << n;
        if (n > 0) {
            // Strictly rising: two signs at the same mark would fail as well.
            EXPECT_GT(signs.meters[n], signs.meters[n - 1]) << "marks are visited in order";
        }
    }
    EXPECT_GE(signs.roundSprite.size(), 15u);
}

TEST_F(StageScenePartsTest, TheGearWallsScrollAtTheSideWallsPace) {
    LoadGame(std::nullopt);
    CogGen& gears = *Controller().cogGen;
    ASSERT_TRUE(gears.sidePanels);
    // Changed before the frame runs, because the gear walls take the value over during that frame.
    gears.sidePanels->parallaxMultiplier = 2.0f;
    RunFrames(1);
    // The gear walls scroll at 0.6 of the side wall's pace, times the game's base factor.
    // SidePanelsParallax hands back the plain 2.0.
    EXPECT_FLOAT_EQ(gears.parallaxMulti, 2.0f * 0.6f * Game::baseParallaxMulti);
    EXPECT_FLOAT_EQ(gears.SidePanelsParallax(), 2.0f);

    // The smoke of gears and of gear ropes scrolls with the gear walls.
    auto& scene = platform::SceneManager::GetActiveScene();
    auto* gearPuff = scene.CreateGameObject("GearPuff")->AddComponent<gearSmoke>();
    gearPuff->Setup({}, platform::Quaternion::identity(), &gears);
    // Smoke carries 2.0 * 0.6 = 1.2, without the base factor that is part of gears.parallaxMulti.
    EXPECT_FLOAT_EQ(gearPuff->parallax, 2.0f * 0.6f);
    auto* ropePuff = scene.CreateGameObject("RopePuff")->AddComponent<ropeSmoke>();
    // No gear walls are passed here, yet the rope's smoke must come to the same 1.2.
    ropePuff->Setup({}, platform::Quaternion::identity());
    EXPECT_FLOAT_EQ(ropePuff->parallax, 2.0f * 0.6f);
}

TEST_F(StageScenePartsTest, AStageChangeReachesTheBackdropButTheFirstCallDoesNot) {
    LoadGame(std::nullopt);
    RunFrames(1);
    const background& far = *Controller().backgroundLevels[0]->layers[0];
    // True marks the first call of a run, which must not start a colour transition.
    Controller().InvalidateStage(true);
    EXPECT_FALSE(far.waitingForTransitionToBegin);
    // The new stage has to be in place before InvalidateStage(false).
    Game::gameStage = GameStage::UNDERWATER;
    Controller().InvalidateStage(false);
    EXPECT_TRUE(far.waitingForTransitionToBegin);
    EXPECT_FLOAT_EQ(far.colorTransitionMeters, 30.0f);
}

TEST_F(StageScenePartsTest, ARestartLoadPutsUpTheOpeningSigns) {
    // A "Restart" load is what brings the signs up within two frames, with no climbing needed.
    LoadGame("Restart");
    RunFrames(2);
    const WarningSigns& signs = *Controller().warnings;
    EXPECT_TRUE(signs.isSpawned);
    // Asserted because the sign's label is read through this entry below.
    ASSERT_TRUE(signs.signsSpawned[0]);
    ASSERT_TRUE(signs.signsSpawned[1]);
    EXPECT_EQ(signs.signsSpawned[0]->GetComponentInChildren<platform::TextLabel>()->text,
              platform::Localisation::Get("warning_sign_40"));
}

TEST_F(StageScenePartsTest, EverySignTemplateHasItsLabelAndPictureHolder) {
    LoadGame(std::nullopt);
    for (int index = 0; index < 12; ++index) {
        // Works on an instance, so the shared template is not touched.
        platform::GameObject* sign = platform::Object::Instantiate(StageSceneParts::SignTemplate(index));
        EXPECT_NE(sign->GetComponentInChildren<platform::TextLabel>(), nullptr) << index;
        // Templates 6 to 9 also carry a picture, held by the first child of their first child. The
        // child counts are asserted first so that GetChild(0) has something to return.
        if (index >= 6 && index <= 9) {
            ASSERT_GT(sign->transform()->childCount(), 0) << index;
            platform::Transform* frame = sign->transform()->GetChild(0);
            ASSERT_GT(frame->childCount(), 0) << index;
            EXPECT_NE(frame->GetChild(0)->gameObject()->GetComponent<platform::SpriteRenderer>(), nullptr)
                << index;
        }
    }
}

TEST_F(StageScenePartsTest, EverySignTextIsInBothLanguages) {
    LoadGame(std::nullopt);
    std::vector<std::string> keys = {"warning_sign_29", "warning_sign_40", "warning_sign_41"};
    // Numbers 30 to 39 come as pairs, for example warning_sign_30 and warning_sign_30_1. With the
    // three single keys that makes 23, before the controller's own messages are added.
    for (int k = 30; k <= 39; ++k) {
        keys.push_back("warning_sign_" + std::to_string(k));
        keys.push_back("warning_sign_" + std::to_string(k) + "_1");
    }
    for (const std::string& message : Controller().warnings->Messages) {
        // "help" is an entry in the message list that is not looked up as a text key here.
        if (message != "help") {
            keys.push_back(message);
        }
    }
    for (const std::string& key : keys) {
        EXPECT_TRUE(HelpSignTexts::HasEveryLanguage(key)) << key;
    }
}

}  // namespace
