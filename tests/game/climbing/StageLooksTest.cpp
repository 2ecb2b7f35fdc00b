/*
 * Checks two looks of the character: the smoke puff shown when a piece of cloth changes, and the
 * switch to floating freely in the space stage. Both run on the real character after its first
 * frame. The smoke is judged by particle count, place, tint and one-shot sound, the space stage by
 * the root's joints, its gravity and the objects spawned in the scene.
 */
#include <gtest/gtest.h>

#include "platform/anim/Skeleton.hpp"
#include "platform/anim/SkeletonBone.hpp"
#include "platform/anim/SkeletonSlot.hpp"
#include "platform/physics/DistanceJoint2D.hpp"
#include "platform/physics/HingeJoint2D.hpp"
#include "platform/render/ParticleSystem.hpp"
#include "tests/game/climbing/CharacterSceneFixture.hpp"

namespace {

using platform::Color;
using platform::Vector3;

// The real character on its rope, past its first frame.
class StageLooksTest : public CharacterSceneFixture {
  protected:
    void SetUp() override {
        CharacterSceneFixture::SetUp();
        Frame();
    }

    // Compares whole names over all objects in the scene, so a spawned copy must be asked for with
    // its "(Clone)" ending.
    int Named(std::string_view name) const {
        int count = 0;
        for (platform::GameObject* object : scene->AllGameObjects()) {
            count += object->name() == name ? 1 : 0;
        }
        return count;
    }
};

// The slot looked up is the type plus "Custom", for example "HeadCustom". A colour with zero alpha
// means no colour of its own and gives white; without such a slot there is neither smoke nor
// sound.
TEST_F(StageLooksTest, ClothSmokePuffsAtTheClothsSlotInItsColourOrTheNormalTint) {
    struct Case {
        const char* type;
        Color color;
        bool puffs;
        Color expected;
    };
    const Case cases[] = {
        {"Head", Color(0.0f, 0.0f, 0.0f, 0.0f), true, Color::white()},
        {"Eyes", Color(1.0f, 0.2f, 0.1f, 1.0f), true, Color(1.0f, 0.2f, 0.1f, 1.0f)},
        {"Tail", Color(0.0f, 0.0f, 0.0f, 0.0f), false, Color::white()},  // the body has no "TailCustom"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        platform::ParticleSystem& smoke = *raccoon().smoke;
        // Emptied first, so that the 15 particles counted below come from this case alone.
        smoke.Clear();
        // The recorder keeps the sounds of earlier cases, so only the increase is compared.
        const auto before =
            platform::AudioSystem::Recording().OneShotsOf("event:/UI/Dresser/Smoke_FX").size();
        raccoon().ClothSmoke(c.type, c.color);
        const auto after = platform::AudioSystem::Recording().OneShotsOf("event:/UI/Dresser/Smoke_FX").size();
        EXPECT_EQ(smoke.particleCount(), c.puffs ? 15 : 0);
        EXPECT_EQ(after - before, c.puffs ? 1u : 0u);
        // The checks below read the slot's bone, which this case does not have.
        if (!c.puffs) {
            continue;
        }
        const platform::Skeleton* skeleton = raccoon().skeletonAnimation->skeleton();
        const platform::Vector2 bone =
            skeleton->FindSlot(std::string(c.type) + "Custom")->bone().skeletonPosition();
        // The bone's position is in skeleton space, and the character's transform carries it into
        // the world, where the smoke must sit.
        const Vector3 at = raccoon().transform()->TransformPoint({bone.x, bone.y, 0.0f});
        EXPECT_NEAR(Vector3::Distance(smoke.transform()->position(), at), 0.0f, 1e-4f);
        EXPECT_EQ(smoke.main.startColor, c.expected);
    }
}

TEST_F(StageLooksTest, SpaceModeLetsTheCharacterFloatFreeOnceItsStartHeightIsPassed) {
    Game::gameStage = GameStage::SPACE;
    Game::animPoints.SetValue(-1.0f);  // below the start height (no scheduler: 0)
    raccoon().InvalidateStage();
    // Below the start height the stage change is put off and the character stays tied to its rope.
    EXPECT_TRUE(root().GetComponent<platform::DistanceJoint2D>()->enabled());
    Game::animPoints.SetValue(5.0f);
    // InvalidateStage is not called again: the waiting change looks at the height by itself and
    // goes through within this time.
    RunSeconds(1.1f);  // the retry
    EXPECT_FALSE(root().GetComponent<platform::DistanceJoint2D>()->enabled());
    EXPECT_FALSE(root().GetComponent<platform::HingeJoint2D>()->enabled());
    EXPECT_EQ(rootBody().gravityScale(), 0.0f);
    EXPECT_EQ(Named("SpaceColliders(Clone)"), 1);
    raccoon().InvalidateStage();
    RunSeconds(1.1f);
    EXPECT_EQ(Named("SpaceColliders(Clone)"), 1);  // space mode is entered once
    // animPoints is static and outlives the test, so it goes back to 0 for the tests that follow.
    Game::animPoints.SetValue(0.0f);
}

}  // namespace
