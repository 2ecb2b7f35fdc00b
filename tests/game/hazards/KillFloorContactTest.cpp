/*
 * Checks what a kill floor does to the real character when it touches it. Most tests place a floor
 * far below and call its trigger handler with the character's root collider; the last one lets
 * physics raise the contact by moving the floor up. Results are read from the character, the sound
 * recording, the flame clones on the body and the social requests. The rig supplies the run
 * controller, whose link to the character is set separately from the collider that touches the
 * floor.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/climbing/RacoonAnim.hpp"
#include "game/hazards/LavaController.hpp"
#include "game/services/SocialHelper.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "tests/game/climbing/CharacterSceneFixture.hpp"
#include "tests/game/hazards/KillFloorRig.hpp"

namespace {

// The outcome expected of one kind of floor. The burns field stands for three effects at once: a
// flame on the body, one BBQ report and a rope cue of 2.
struct ContactRow {
    FloorKind kind;
    float deathsValue;
    float ragdollGravity;
    bool burns;
    float bodyGravity;
};

// GoogleTest finds this by argument lookup and prints the floor's name in failure messages instead
// of the row's raw bytes.
void PrintTo(const ContactRow& row, std::ostream* out) {
    *out << KillFloorRig::Name(row.kind);
}

// The real character on its rope, a run controller that knows it, and kill floors that tests place.
class KillFloorContact : public CharacterSceneFixture {
  protected:
    void SetUp() override {
        CharacterSceneFixture::SetUp();
        // The rig creates its objects in the scene, so the base SetUp must have made that scene
        // first; TearDown goes the other way round.
        rig = std::make_unique<KillFloorRig>(*scene);
        rig->controller->raccoonScript = gen->raccoonRef;
        Frame();
    }
    void TearDown() override {
        rig.reset();
        CharacterSceneFixture::TearDown();
    }

    // A floor well below the character, with a flame template for burns; its first frame has run.
    LavaController& Floor(FloorKind kind) {
        LavaController& floor = rig->AddFloor(kind, -30.0f);
        // The template builds an empty object, since only its name matters: Flames() counts clones
        // by it. It is set before the floor's first frame.
        floor.firePrefab = platform::Template("BodyFlame", [](platform::GameObject&) {});
        Frame();
        return floor;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            Frame();
        }
    }
    platform::Collider2D* RootCollider() const { return root().GetComponent<platform::Collider2D>(); }
    int Flames() const {
        int flames = 0;
        for (platform::Transform* child : root().transform()->children()) {
            flames += child->gameObject()->name() == "BodyFlame(Clone)" ? 1 : 0;
        }
        return flames;
    }
    static int BbqReports() {
        int reports = 0;
        for (const SocialHelper::Request& request : SocialHelper::Requests()) {
            reports += request.label == "Achievement: BBQ" && request.steps == 1 ? 1 : 0;
        }
        return reports;
    }
    // A cue that was never set reads as 0, the same as one set to 0.
    static float RopeCue() { return Sound("event:/Gameplay/Deaths/Deaths").LastValue("ROPE").value_or(0.0f); }

    std::unique_ptr<KillFloorRig> rig;
};

class KillFloorContactByKind : public KillFloorContact, public ::testing::WithParamInterface<ContactRow> {};

TEST_P(KillFloorContactByKind, KillsALiveCharacterWithItsOwnDeath) {
    const ContactRow& row = GetParam();
    LavaController& floor = Floor(row.kind);
    // Kept from before the contact, because three of the four rows expect the body's gravity not
    // to change. Only Underwater expects a new value, -0.5, which pulls the body upwards.
    const float gravityBefore = rootBody().gravityScale();
    floor.OnTriggerEnter2D(RootCollider());
    EXPECT_TRUE(raccoon().getDead());
    EXPECT_FLOAT_EQ(Deaths(), row.deathsValue);
    EXPECT_FLOAT_EQ(raccoon().ragdollGravity, row.ragdollGravity);
    EXPECT_TRUE(raccoon().activeRagdoll);
    EXPECT_EQ(Flames(), row.burns ? 1 : 0);
    EXPECT_EQ(BbqReports(), row.burns ? 1 : 0);
    EXPECT_FLOAT_EQ(RopeCue(), row.burns ? 2.0f : 0.0f);
    EXPECT_FLOAT_EQ(rootBody().gravityScale(), row.bodyGravity == 0.0f ? gravityBefore : row.bodyGravity);
}

// Body gravity 0 stands for "left as it was".
INSTANTIATE_TEST_SUITE_P(Floors, KillFloorContactByKind,
                         ::testing::Values(ContactRow{FloorKind::Underground, 2.0f, 0.5f, true, 0.0f},
                                           ContactRow{FloorKind::Underwater, 4.5f, 0.0f, false, -0.5f},
                                           ContactRow{FloorKind::Forest, 2.0f, 0.5f, true, 0.0f},
                                           ContactRow{FloorKind::Sky, 8.0f, 0.5f, false, 0.0f}),
                         [](const auto& testInfo) {
                             // GoogleTest puts this in the test's name, so it must be unique and
                             // made of letters, digits or underscores.
                             return std::string(KillFloorRig::Name(testInfo.param.kind));
                         });

TEST_F(KillFloorContact, LeavesADeadCharacterAlone) {
    LavaController& floor = Floor(FloorKind::Underground);
    // The earlier death leaves DEATHS at 1. A burn from this floor would overwrite it with 2, so
    // the value shows which death stands.
    raccoon().setDead(1.5f, "rock", 1.0f, true);
    floor.OnTriggerEnter2D(RootCollider());
    EXPECT_FLOAT_EQ(Deaths(), 1.0f);
    EXPECT_EQ(Flames(), 0);
    EXPECT_EQ(BbqReports(), 0);
}

TEST_F(KillFloorContact, LeavesAShieldedCharacterAlone) {
    LavaController& floor = Floor(FloorKind::Sky);
    // The floor respects the shield, unlike a geyser jet, which kills through it.
    raccoon().isInShield = true;
    floor.OnTriggerEnter2D(RootCollider());
    EXPECT_FALSE(raccoon().getDead());
}

TEST_F(KillFloorContact, IgnoresAnythingButThePlayer) {
    LavaController& floor = Floor(FloorKind::Forest);
    // Same body and same collider as in the killing cases; only the tag differs.
    root().SetTag("Shield");
    floor.OnTriggerEnter2D(RootCollider());
    EXPECT_FALSE(raccoon().getDead());
    platform::GameObject* rock = scene->CreateGameObject("Rock");
    rock->SetTag("rock");
    floor.OnTriggerEnter2D(rock->AddComponent<platform::BoxCollider2D>());
    EXPECT_EQ(BbqReports(), 0);
}

TEST_F(KillFloorContact, NeverTouchesACharacterOnItsWayOut) {
    LavaController& floor = Floor(FloorKind::Underground);
    const platform::Ref<platform::GameObject> body = &root();
    // Destroy only queues the object, so its collider can still reach the floor's handler during
    // this frame. The floor must notice the pending destruction by itself.
    platform::Object::Destroy(&root());
    floor.OnTriggerEnter2D(RootCollider());
    EXPECT_FALSE(raccoon().getDead());
    EXPECT_EQ(Flames(), 0);
    Frame();
    EXPECT_FALSE(body);
    EXPECT_EQ(rig->controller->raccoonScript.Get(), nullptr);
    // More frames give a delayed report the chance to show up.
    Frames(5);
    EXPECT_EQ(BbqReports(), 0);
}

TEST_F(KillFloorContact, ABurnSkipsTheRopeCueWhenTheRunsCharacterIsGone) {
    LavaController& floor = Floor(FloorKind::Underground);
    platform::GameObject* gone = scene->CreateGameObject("GoneCharacter");
    gone->SetActive(false);
    // The run's link now points at a destroyed character while a live one touches the floor. Death
    // and flame come from the one touched; the rope cue depends on the run's link and stays at 0
    // instead of 2.
    rig->controller->raccoonScript = gone->AddComponent<RacoonAnim>();
    platform::Object::DestroyImmediate(gone);
    floor.OnTriggerEnter2D(RootCollider());
    EXPECT_TRUE(raccoon().getDead());
    EXPECT_EQ(Flames(), 1);
    EXPECT_FLOAT_EQ(RopeCue(), 0.0f);
}

TEST_F(KillFloorContact, TheFloorsTriggerKillsTheCharacterItRisesInto) {
    LavaController& floor = Floor(FloorKind::Underground);
    auto* trigger = floor.gameObject()->AddComponent<platform::BoxCollider2D>();
    trigger->SetIsTrigger(true);
    trigger->SetSize({8.0f, 4.0f});
    // A box 4 high with its centre 2 below the floor reaches from y - 4 up to y, so the floor's
    // own position is its top edge.
    trigger->SetOffset({0.0f, -2.0f});
    Frames(3);
    EXPECT_FALSE(raccoon().getDead());
    // The floor's top comes up to the character.
    floor.transform()->localPosition.y = root().transform()->position().y + 0.3f;
    Frames(3);
    EXPECT_TRUE(raccoon().getDead());
    EXPECT_FLOAT_EQ(Deaths(), 2.0f);
    // The overlap may last several frames, but the character burns once.
    EXPECT_EQ(Flames(), 1);
}

}  // namespace
