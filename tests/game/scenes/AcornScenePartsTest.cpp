/*
 * Checks the acorn parts of a loaded game scene, from their layout at rest to a catch during a
 * run. The spawner is reached through the score tally, so the link between the two is covered as
 * well. The first test inspects the scene straight after loading, while the other two load it with
 * "Restart" and advance frames before they look at the character. The catch test swaps the
 * spawner's patterns for one of its own and then waits for the tally to grow.
 */
#include <gtest/gtest.h>

#include "game/climbing/RacoonAnim.hpp"
#include "game/core/ScoreController.hpp"
#include "game/hazards/AcornCoin.hpp"
#include "game/hazards/CoinsController.hpp"
#include "game/hazards/CoinsGen.hpp"
#include "game/scenes/AcornSceneParts.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/anim/AnimatorController.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/render/ParticleSystem.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "tests/game/scenes/GameSceneFixture.hpp"

namespace {

class AcornScenePartsTest : public GameSceneFixture {
  protected:
    // Uses EXPECT because the fatal ASSERT form can't be used in a function that returns a value.
    static CoinsGen& Spawner() {
        platform::GameObject* object = Controller().scoreCtrl->coinsGenerator.Get();
        EXPECT_NE(object, nullptr) << "the tally does not know the spawner";
        return *object->GetComponent<CoinsGen>();
    }
};

TEST_F(AcornScenePartsTest, TheSpawnerHoldsItsPoolOfWholeAcornsThatFlyToTheCounterIcon) {
    LoadGame("Home");
    CoinsGen& coins = Spawner();
    ASSERT_TRUE(coins.acornIcon);
    EXPECT_TRUE(coins.acornIcon->HasState(0, "acornUI"));
    ASSERT_EQ(coins.acornsPool->childCount(), AcornSceneParts::kPoolSize);
    // Each pooled acorn holds its own copy of the flight target, so every endPos is compared with
    // the icon's actual position.
    const platform::Vector3 icon = coins.acornIcon->transform()->position();
    for (platform::Transform* acorn : coins.acornsPool->children()) {
        EXPECT_FALSE(acorn->gameObject()->activeSelf());
        auto* coin = acorn->GetComponent<AcornCoin>();
        ASSERT_NE(coin, nullptr);
        EXPECT_NEAR(coin->endPos.x, icon.x, 1e-4f);
        EXPECT_NEAR(coin->endPos.y, icon.y, 1e-4f);
        EXPECT_TRUE(acorn->GetComponent<platform::BoxCollider2D>()->isTrigger());
        // The child order is fixed: 0 is the body with the animator, 1 and 2 are particle systems.
        ASSERT_EQ(acorn->childCount(), 3);
        platform::Transform* body = acorn->GetChild(0);
        auto* animator = body->GetComponent<platform::Animator>();
        ASSERT_NE(animator, nullptr);
        for (const char* state : {"acornIdle_anim", "acornIdle_anim 1", "acornChangeColor",
                                  "acornChangeColor 1", "acornCatch_anim", "acornCatch_anim 1"}) {
            // FindState gives an index, so 0 is a valid result and only a negative one means the
            // state is missing.
            EXPECT_GE(animator->controller->FindState(state), 0) << state;
        }
        // The body is a chain of three nested objects, each with its own sprite renderer.
        ASSERT_EQ(body->childCount(), 1);
        ASSERT_EQ(body->GetChild(0)->childCount(), 1);
        EXPECT_NE(body->GetComponent<platform::SpriteRenderer>(), nullptr);
        EXPECT_NE(body->GetChild(0)->GetComponent<platform::SpriteRenderer>(), nullptr);
        EXPECT_NE(body->GetChild(0)->GetChild(0)->GetComponent<platform::SpriteRenderer>(), nullptr);
        EXPECT_NE(acorn->GetChild(1)->GetComponent<platform::ParticleSystem>(), nullptr);
        EXPECT_NE(acorn->GetChild(2)->GetComponent<platform::ParticleSystem>(), nullptr);
    }
    // Every pattern is laid above the view, spaces the next one and leaves below the view.
    ASSERT_FALSE(coins.acornGroups.empty());
    for (const Models::AcornGroup& group : coins.acornGroups) {
        // The height of the pattern's highest acorn above the group's origin, never less than 0.
        float top = 0.0f;
        for (const platform::Vector2& at : group.acornsPositions) {
            top = std::max(top, at.y);
            EXPECT_LT(std::abs(at.x), 2.0f) << "an acorn in the wall";
        }
        EXPECT_GT(group.startPos, 6.4f);
        // The highest acorn must have dropped below the start line before the next pattern is due.
        // With top at 1.8 and startPos at 8, nextPos has to be under 6.2.
        EXPECT_LT(group.nextPos + top, group.startPos);
        // Even the highest acorn must be out of view when the group ends: with top at 1.8, endPos
        // has to be under -8.2.
        EXPECT_LT(group.endPos + top, -6.4f);
    }
}

TEST_F(AcornScenePartsTest, TheCharacterCarriesTheGoldSparksThatThePowerSwitchesOn) {
    LoadGame("Restart");
    RunFrames(2);
    platform::Transform* root = Controller().raccoon->transform();
    // Guards the fixed child position 11 read on the next line.
    ASSERT_GT(root->childCount(), 11);
    auto* sparks = root->GetChild(11)->GetComponent<platform::ParticleSystem>();
    ASSERT_NE(sparks, nullptr);
    // The system plays from the start with its emission off, so setting emission.enabled is enough
    // to make sparks appear.
    EXPECT_TRUE(sparks->isPlaying());
    RunSeconds(0.5f);
    EXPECT_EQ(sparks->particleCount(), 0) << "sparks before the power";
    sparks->emission.enabled = true;
    RunSeconds(0.5f);
    EXPECT_GT(sparks->particleCount(), 0);
}

TEST_F(AcornScenePartsTest, InARunAnAcornLaidOnTheCharacterIsCaughtAndCreditedToTheTally) {
    LoadGame("Restart");
    ASSERT_TRUE(RunUntil([] { return Game::canPause; })) << "the run never got under way";
    CoinsGen& coins = Spawner();
    const platform::Vector3 body = Controller().raccoon->transform()->position();
    Models::AcornGroup onTheCharacter;
    // A column through the hanging body, wherever its swing has it.
    onTheCharacter.acornsPositions = {{body.x, 0.0f}, {body.x, 0.6f}, {body.x, 1.2f}, {body.x, 1.8f}};
    // Offsets count up from here, so with the body at y = 1 the acorns start at -1.4, -0.8, -0.2
    // and 0.4.
    onTheCharacter.startPos = body.y - 2.4f;
    // Far below the view, so the group neither ends nor makes way for another while the test
    // waits.
    onTheCharacter.endPos = -20.0f;
    onTheCharacter.nextPos = -20.0f;
    // As the only group left, this is the one the spawner must pick.
    coins.acornGroups = {onTheCharacter};
    const int before = Controller().scoreCtrl->getRowAcorns();
    // The climb is behind its target, as after a link; the first attempt comes 5 s into the scene.
    Game::points.SetValue(Game::animPoints.GetValue() + 3.0f);
    ASSERT_TRUE(RunUntil([&] { return Controller().scoreCtrl->getRowAcorns() > before; }, 20.0f))
        << "no acorn was credited";
    RunSeconds(2.0f);
    // Several acorns of the column may be caught, so the total is only bounded from below; the
    // extra two seconds show that the credit stays.
    EXPECT_GE(Controller().scoreCtrl->getRowAcorns(), before + 1);
}

}  // namespace
