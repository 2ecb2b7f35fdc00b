/*
 * Checks the life of a power-up capsule: its skin per power, its removal off screen, and its
 * opening by a character. MakeCapsule builds each one from the manager's prefab and calls Setup
 * with the manager and a power id, after which the fixture's physics moves it and brings it into
 * contact. An opened capsule hands its power to the manager, reports to the missions and then
 * fades away. The tests hold the object through a Ref, which turns false once the object is
 * destroyed, so they can ask about a capsule that no longer exists.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Object.hpp"
#include "platform/engine/Quaternion.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/Collision2D.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "tests/game/hazards/PowerUpFixture.hpp"

namespace {

// The path goes through nested children, shell A holding shell B holding the icon, and must exist,
// since the result of Find is used unchecked.
platform::SpriteRenderer* SpriteAt(platform::GameObject& capsule, const char* path) {
    return capsule.transform()->Find(path)->GetComponent<platform::SpriteRenderer>();
}

class CapsuleTest : public PowerUpFixture {
  protected:
    // A capsule of the power, skinned as the manager skins a drop, at a place of the screen.
    acornPower& MakeCapsule(const std::string& id, platform::Vector3 at) {
        // Setup comes after Instantiate because it works on the new instance: it ties the capsule
        // to the manager and gives it the power.
        platform::GameObject* object =
            platform::Object::Instantiate(gen->PowerUpPrefab, at, platform::Quaternion::identity());
        auto* capsule = object->GetComponent<acornPower>();
        capsule->Setup(gen, id);
        return *capsule;
    }
};

TEST_F(CapsuleTest, EachPowerWearsItsOwnSkin) {
    acornPower& shield = MakeCapsule(kShield, {0.0f, 3.0f, 0.0f});
    acornPower& magnet = MakeCapsule(kMagnet, {1.0f, 3.0f, 0.0f});
    for (const char* path : {"ShellA", "ShellA/ShellB", "ShellA/ShellB/Icon"}) {
        EXPECT_NE(SpriteAt(*shield.gameObject(), path)->sprite, SpriteAt(*magnet.gameObject(), path)->sprite)
            << path;
    }
    // The skin list runs from the inside out: 0 is the icon, 1 the inner shell and 2 the outer
    // shell.
    EXPECT_EQ(SpriteAt(*shield.gameObject(), "ShellA/ShellB/Icon")->sprite, shield.Shield[0]);
    EXPECT_EQ(SpriteAt(*shield.gameObject(), "ShellA/ShellB")->sprite, shield.Shield[1]);
    EXPECT_EQ(SpriteAt(*shield.gameObject(), "ShellA")->sprite, shield.Shield[2]);
}

TEST_F(CapsuleTest, ACapsuleThatLeavesTheScreenUnopenedGoesWhateverItsTag) {
    struct Case {
        const char* tag;
        platform::Vector3 at;
        platform::Vector2 velocity;
    };
    // The cases leave through the bottom, the right and the left, each already moving outwards.
    // The tags vary because removal must not depend on them.
    const Case cases[] = {
        {"PowerUp", {0.0f, -7.6f, 0.0f}, {0.0f, -3.0f}},  {"Untagged", {0.0f, -7.6f, 0.0f}, {0.0f, -3.0f}},
        {"Coin", {0.0f, -7.6f, 0.0f}, {0.0f, -3.0f}},     {"PowerUp", {4.6f, 2.0f, 0.0f}, {3.0f, 0.0f}},
        {"Untagged", {-4.6f, 2.0f, 0.0f}, {-3.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        acornPower& capsule = MakeCapsule(kGold, c.at);
        capsule.gameObject()->SetTag(c.tag);
        capsule.GetComponent<platform::Rigidbody2D>()->SetVelocity(c.velocity);
        // The Ref is taken before time runs. The capsule reference itself must not be used after
        // RunSeconds, as its object is expected to be gone.
        const platform::Ref<platform::GameObject> object = capsule.gameObject();
        RunSeconds(1.0f);
        EXPECT_FALSE(object) << c.tag << " leaving at " << c.at.x << ", " << c.at.y;
    }
    // One still on the screen stays.
    acornPower& falling = MakeCapsule(kGold, {0.0f, 5.0f, 0.0f});
    const platform::Ref<platform::GameObject> object = falling.gameObject();
    RunSeconds(0.5f);
    EXPECT_TRUE(object);
}

TEST_F(CapsuleTest, ALiveCharacterOpensItOnceAndTakesThePower) {
    MissionManager& missions = MakeMissions();
    RacoonAnim& character = MakeCharacter({0.0f, -2.0f, 0.0f});
    // The capsule is placed 0.55 above the character, near enough for the two to touch within the
    // half second, so the opening comes from a real contact.
    acornPower& capsule = MakeCapsule(kMagnet, {0.0f, -1.45f, 0.0f});
    const platform::Ref<platform::GameObject> object = capsule.gameObject();
    RunSeconds(0.5f);

    // The opened capsule is still fading here, and the checks below read its components, so the
    // test stops if it has already gone.
    ASSERT_TRUE(object);
    EXPECT_TRUE(capsule.open);
    EXPECT_EQ(gen->activePowerUp, kMagnet);
    EXPECT_EQ(gen->taken["MAGNET"], 1);
    EXPECT_EQ(missions.ReportedAmount(MissionType::POWERS), 1);
    // With the collider off and the body kinematic, the opened capsule can neither be hit again
    // nor be pushed about while it fades.
    EXPECT_FALSE(capsule.GetComponent<platform::Collider2D>()->enabled());
    EXPECT_TRUE(capsule.GetComponent<platform::Rigidbody2D>()->isKinematic());
    // The shells fade with half A's first colour, the icon too, and are gone after about a second.
    const float alpha = SpriteAt(*object, "ShellA")->color.a;
    EXPECT_LT(alpha, 1.0f);
    EXPECT_FLOAT_EQ(SpriteAt(*object, "ShellA/ShellB/Icon")->color.a, alpha);
    platform::Collision2D again;  // touched again while it flies apart
    again.gameObject = &RootOf(character);
    // The collider is off by now, so the second touch is delivered by hand. It must be the open
    // state that refuses it, and both counts stay at 1.
    capsule.OnCollisionEnter2D(again);
    EXPECT_EQ(gen->taken["MAGNET"], 1);
    EXPECT_EQ(missions.ReportedAmount(MissionType::POWERS), 1);
    RunSeconds(1.0f);
    EXPECT_FALSE(object);
}

TEST_F(CapsuleTest, OnlyALiveCharacterOrItsShieldOpensIt) {
    struct Case {
        const char* tag;
        bool dead;
        bool opens;
    };
    // The tag and the dead flag are both needed: a live Player or Shield opens the capsule, a dead
    // Player does not, and neither does a live but untagged object.
    for (const Case c : {Case{"Player", false, true}, Case{"Shield", false, true},
                         Case{"Player", true, false}, Case{"Untagged", false, false}}) {
        RacoonAnim& character = MakeCharacter({0.0f, -2.0f, 0.0f});
        RootOf(character).SetTag(c.tag);
        character.isDead = c.dead;
        acornPower& capsule = MakeCapsule(kTeleport, {0.0f, -1.45f, 0.0f});
        RunSeconds(0.5f);
        EXPECT_EQ(capsule.open, c.opens) << c.tag << (c.dead ? " dead" : " alive");
        // Each case cleans up after itself. The power is ended, both objects are destroyed and a
        // frame passes, so that nothing from this case touches the next capsule at the same place.
        gen->EndPowerUp();
        platform::Object::Destroy(&RootOf(character));
        platform::Object::Destroy(capsule.gameObject());
        Frame();
    }
}

}  // namespace
