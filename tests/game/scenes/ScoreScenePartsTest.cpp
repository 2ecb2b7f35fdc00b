/*
 * Checks the score side of the game scene on a small test scene: labels, height meter and the
 * clean-up of fallen acorns. The tests share one path: Load makes the environment with its stage
 * thresholds, ScoreSceneParts::Build adds the score objects to it, and running time lets them act
 * on the score. That score lives in the static Game::points and Game::animPoints, so the fixture
 * zeroes both around every test.
 */
#include "game/scenes/ScoreSceneParts.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "game/climbing/CogGen.hpp"
#include "game/core/ScoreController.hpp"
#include "game/core/progressionMeter.hpp"
#include "game/scenes/SceneKit.hpp"
#include "platform/physics/CircleCollider2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/render/TextLabel.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "tests/game/core/EnvironmentControllerScene.hpp"

namespace {

class ScoreScenePartsTest : public EnvironmentControllerScene {
  protected:
    void SetUp() override {
        EnvironmentControllerScene::SetUp();
        // Both counters are static and outlive the scene, so a height set by one test would
        // otherwise be the starting height of the next.
        Game::points = SafeFloat();
        Game::animPoints = SafeFloat();
    }
    void TearDown() override {
        EnvironmentControllerScene::TearDown();
        Game::points = SafeFloat();
        Game::animPoints = SafeFloat();
    }

    // Searches the scene's root objects only, so an object parented under another is not found and
    // gives nullptr, as does an unknown name.
    platform::GameObject* Root(std::string_view name) const {
        for (platform::GameObject* root : scene->GetRootGameObjects()) {
            if (root->name() == name) {
                return root;
            }
        }
        return nullptr;
    }
};

TEST_F(ScoreScenePartsTest, TheTallySitsBesideTheControllerWithItsLabelsAndTheHomeScreensBest) {
    Load({.stageMeters = {100.0f, 700.0f}});
    // The home screen's best label, where the game scene puts it.
    platform::GameObject* homePanel = scene->CreateGameObject("HomePanel", env->mainMenu->transform());
    platform::GameObject* slot = scene->CreateGameObject("BestSlot", homePanel->transform());
    platform::Text* board =
        scene->CreateGameObject("BestScore", slot->transform())->AddComponent<platform::Text>();
    platform::GameObject* fieldObject = scene->CreateGameObject("CogGen");
    // Switched off before the component is added, so the CogGen arrives on an inactive object and
    // serves here just as something to link to.
    fieldObject->SetActive(false);
    CogGen* field = fieldObject->AddComponent<CogGen>();
    // Has to be set before Build, which is given nothing but the scene and env and must still link
    // field and tally in both directions.
    env->cogGen = field;

    ScoreController& tally = ScoreSceneParts::Build(*scene, *env);
    EXPECT_EQ(tally.gameObject(), env->gameObject());
    EXPECT_EQ(env->scoreCtrl.Get(), &tally);
    EXPECT_TRUE(env->bestLinePrefab);
    EXPECT_EQ(tally.cogGenerator.Get(), field);
    EXPECT_EQ(field->scoreController.Get(), &tally);
    // Build was not handed this label, so a match shows that it found the one placed under the
    // main menu beforehand.
    EXPECT_EQ(tally.highscoreBoard.Get(), board);
    for (const auto& label : {tally.pointsTxt, tally.highScoreTxt, tally.acornsTxt, tally.totalAcornsTxt}) {
        // A missing label ends the test here, before pointsTxt is dereferenced below.
        ASSERT_TRUE(label);
    }
    // The height at the top centre of the play framing.
    EXPECT_EQ(tally.pointsTxt->transform()->position().x, 0.0f);
    EXPECT_GT(tally.pointsTxt->transform()->position().y, 4.5f);
    EXPECT_LT(tally.pointsTxt->transform()->position().y, 6.4f);

    Frame();
    EXPECT_EQ(board->text, "BEST\n <size=50><#ffb900>0.00m");
    EXPECT_EQ(tally.pointsTxt->text, "0.00m");
}

TEST_F(ScoreScenePartsTest, TheHeightMeterFillsTowardTheLastThresholdAndTurnsWithTheHeight) {
    Load({.stageMeters = {100.0f, 250.0f, 450.0f, 700.0f}});
    ScoreSceneParts::Build(*scene, *env);
    Frame();
    platform::GameObject* meterObject = Root("HeightMeter");
    ASSERT_NE(meterObject, nullptr);
    auto* meter = meterObject->GetComponent<progressionMeter>();
    ASSERT_NE(meter, nullptr);
    // The meter's full scale is the last of the four thresholds, not their sum or the next one to
    // reach.
    EXPECT_EQ(meter->maxMeters, 700.0f);
    const auto& bar = meterObject->GetComponent<platform::SpriteRenderer>()->material();

    struct Case {
        float height;
        float fill;
    };
    // Exactly at the top the bar is full; past it, it keeps that value.
    for (const Case& c : {Case{175.0f, 0.25f}, Case{700.0f, 1.0f}, Case{900.0f, 1.0f}}) {
        Game::animPoints = SafeFloat(c.height);
        // Both counters get the same height, so the result does not depend on which one the meter
        // reads or on one catching up with the other.
        Game::points = Game::animPoints;
        Frame();
        EXPECT_NEAR(bar->GetFloat("_Value"), c.fill, 1e-5f) << c.height << " m";
    }
    Game::animPoints = SafeFloat(1.2f);
    Game::points = Game::animPoints;
    Frame();
    EXPECT_NEAR(meter->gear1->transform()->localEulerAngles().z, 120.0f, 0.05f);
    EXPECT_NEAR(meter->gear2->transform()->localEulerAngles().z, 170.0f, 0.05f);
    const auto& rope = meter->rope->GetComponent<platform::SpriteRenderer>()->material();
    // The rope's texture shifts by the height itself, one unit per metre, so 1.2 m gives an offset
    // of 1.2.
    EXPECT_NEAR(rope->mainTextureOffset.x, 1.2f, 1e-4f);
}

TEST_F(ScoreScenePartsTest, AnAcornFallingBelowTheScreenIsCleanedUp) {
    Load({.stageMeters = {700.0f}});
    ScoreSceneParts::Build(*scene, *env);
    Frame();
    platform::GameObject* acorn = scene->CreateGameObject("Acorn");
    acorn->SetTag("Coin");
    // Starts two units above the dead zone, so the acorn has to fall into it by physics and is not
    // inside from the start.
    acorn->transform()->localPosition = {0.5f, ScoreSceneParts::kDeadZoneY + 2.0f, 0.0f};
    acorn->AddComponent<platform::Rigidbody2D>();
    acorn->AddComponent<platform::CircleCollider2D>();
    // The handle is tested in place of the raw pointer because it reads as empty once the object
    // is destroyed.
    platform::Ref<platform::GameObject> handle = acorn;
    RunRealSeconds(1.5f);
    EXPECT_FALSE(handle);
}

}  // namespace
