/*
 * Turns a chain of three bones into physics bodies and checks that they fall, stay joined, hand
 * the bones back on removal and leave nothing behind in the physics world. The fixture puts a
 * skeleton and a ragdoll on one object. Settings are made first, then Apply creates the bodies,
 * then PinRoot may hang the chain up, and Run steps physics and skeleton together. Tests that loop
 * over cases call SetUp and TearDown themselves to get a new scene each time, and finish with one
 * more SetUp so that the framework's own TearDown has a scene to take down.
 */
#include "platform/anim/SkeletonRagdoll2D.hpp"

#include <gmock/gmock.h>

#include <cmath>
#include <memory>

#include "AnimTest.hpp"
#include "platform/anim/Skeleton.hpp"
#include "platform/anim/SkeletonAnimation.hpp"
#include "platform/anim/SkeletonData.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/physics/HingeJoint2D.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/Rigidbody2D.hpp"

namespace platform {
namespace {

constexpr float kFrame = 0.02f;  // one physics step per frame

// A straight chain of three bones, each one unit long, lying along +x from the object's origin.
std::shared_ptr<SkeletonData> Chain() {
    auto data = std::make_shared<SkeletonData>("chain");
    // Offsets are relative to the parent bone, so mid rests at x = 1 and tip at x = 2 from the
    // object's origin.
    data->AddBone("root", {}, {.length = 1.0f})
        .AddBone("mid", "root", {.x = 1.0f, .length = 1.0f})
        .AddBone("tip", "mid", {.x = 1.0f, .length = 1.0f});
    return data;
}

// Measures between the bones' scene transforms, which the bodies move, not between positions held
// in the skeleton.
float Distance(const Bone& a, const Bone& b) {
    return Vector3::Distance(a.transform()->position(), b.transform()->position());
}

class SkeletonRagdollTest : public AnimTest {
  protected:
    void SetUp() override {
        AnimTest::SetUp();
        object = scene->CreateGameObject("Raccoon");
        animation = object->AddComponent<SkeletonAnimation>();
        animation->SetSkeletonData(Chain());
        ragdoll = object->AddComponent<SkeletonRagdoll2D>();
    }
    Bone& bone(const char* name) const { return *animation->skeleton()->FindBone(name); }
    /// Hangs the root bone on a fixed pin at the object's origin, as the character hangs it on its body.
    void PinRoot() {
        // Apply must have run before this, as the hinge joins the body that it gives the root
        // bone. The pin is kinematic, so gravity does not move it, and stands at the origin, where
        // the root bone starts. The object's first child is taken to be the root bone.
        auto* pin = scene->CreateGameObject("Pin")->AddComponent<Rigidbody2D>();
        pin->SetBodyType(RigidbodyType2D::Kinematic);
        auto* hinge = object->transform()->GetChild(0)->gameObject()->AddComponent<HingeJoint2D>();
        hinge->SetConnectedBody(pin);
    }

    GameObject* object = nullptr;
    SkeletonAnimation* animation = nullptr;
    SkeletonRagdoll2D* ragdoll = nullptr;
};

TEST_F(SkeletonRagdollTest, BonesFallByTheGravityScaleAndStayJoinedWithinTheirLimits) {
    struct Case {
        float gravityScale;
        bool falls;
    };
    for (const Case c : {Case{1.0f, true}, Case{0.0f, false}}) {
        SCOPED_TRACE(c.gravityScale);
        SetUp();
        ragdoll->gravityScale = c.gravityScale;
        ragdoll->rotationLimit = 20.0f;
        ragdoll->Apply();
        ASSERT_TRUE(ragdoll->isActive());
        // The scale set before Apply has reached the body of the last bone in the chain.
        EXPECT_FLOAT_EQ(ragdoll->GetRigidbody("tip")->gravityScale(), c.gravityScale);
        PinRoot();
        // The extremes over the whole run of 60 * 0.02 = 1.2 s are kept, because a swinging chain
        // may already be on its way up again in the last frame.
        float widestBend = 0.0f;
        float lowestTip = 0.0f;
        for (int frame = 0; frame < 60; ++frame) {
            Run(1, kFrame);
            EXPECT_NEAR(Distance(bone("root"), bone("mid")), 1.0f, 0.02f);
            EXPECT_NEAR(Distance(bone("mid"), bone("tip")), 1.0f, 0.02f);
            lowestTip = std::min(lowestTip, bone("tip").transform()->position().y);
            // Both angles are in skeleton space, so their difference is the bend at the joint
            // between root and mid, whatever the swing of the whole chain.
            widestBend = std::max(
                widestBend, std::fabs(bone("mid").skeletonRotation() - bone("root").skeletonRotation()));
        }
        const Vector3 tip = bone("tip").transform()->position();
        if (c.falls) {
            // The tip bone starts two units from the pin, so about -2 is the lowest it can reach
            // with the joints holding.
            EXPECT_LT(lowestTip, -1.5f);  // it swings down around the pin
        } else {
            EXPECT_NEAR(lowestTip, 0.0f, 0.01f);
        }
        // One degree over the limit of 20 is allowed for the give in the joint.
        EXPECT_LE(widestBend, 21.0f);
        // What is drawn follows the bodies.
        EXPECT_NEAR(bone("tip").WorldPosition().x, tip.x, 1e-4f);
        EXPECT_NEAR(bone("tip").WorldPosition().y, tip.y, 1e-4f);
        TearDown();
    }
    SetUp();
}

// With no pin the whole chain drops for 30 * 0.02 = 0.6 s. Remove must take the bodies out at
// once, so they are counted before another frame runs; the pose returns with the next frame, when
// the animation places the bones again and tip is back at (2, 0).
TEST_F(SkeletonRagdollTest, RemoveHandsTheBonesBackToTheirAnimation) {
    ragdoll->Apply();
    Run(30, kFrame);
    ASSERT_LT(bone("tip").transform()->position().y, -0.5f);
    ragdoll->Remove();
    EXPECT_FALSE(ragdoll->isActive());
    EXPECT_EQ(bone("mid").transform()->gameObject()->GetComponent<Rigidbody2D>(), nullptr);
    EXPECT_EQ(PhysicsWorld::Of(*scene).bodyCount(), 0);
    Run(1, kFrame);
    EXPECT_FALSE(bone("tip").followsTransform());
    EXPECT_NEAR(bone("tip").transform()->position().x, 2.0f, 1e-4f);
    EXPECT_NEAR(bone("tip").transform()->position().y, 0.0f, 1e-4f);
}

// Bones above the starting bone get no body and go on following the animation. Root stays at its
// height while mid falls away from it, so mid is not tied to its parent.
TEST_F(SkeletonRagdollTest, ItStartsAtTheStartingBone) {
    ragdoll->startingBoneName = "mid";
    ragdoll->Apply();
    EXPECT_EQ(ragdoll->GetRigidbody("root"), nullptr);
    EXPECT_EQ(ragdoll->RootRigidbody(), ragdoll->GetRigidbody("mid"));
    EXPECT_NE(ragdoll->GetRigidbody("tip"), nullptr);
    EXPECT_FALSE(bone("root").followsTransform());
    EXPECT_TRUE(bone("tip").followsTransform());
    Run(10, kFrame);
    EXPECT_NEAR(bone("root").transform()->position().y, 0.0f, 1e-5f);
    EXPECT_LT(bone("mid").transform()->position().y, -0.01f);
}

TEST_F(SkeletonRagdollTest, InitialisationIsRaisedAtStartAfterApplyOnStart) {
    for (const bool applyOnStart : {true, false}) {
        SCOPED_TRACE(applyOnStart);
        SetUp();
        ragdoll->applyOnStart = applyOnStart;
        int raised = 0;
        bool activeThen = false;
        // Subscribed before the first frame, as the event is raised at start. The state is noted
        // inside the callback, which shows that applying on start has already happened by then;
        // three frames show that the event is not repeated.
        const Subscription initialised = ragdoll->onInitialized.Subscribe([&](SkeletonRagdoll2D& r) {
            ++raised;
            activeThen = r.isActive();
        });
        Run(3, kFrame);
        EXPECT_EQ(raised, 1);
        EXPECT_EQ(activeThen, applyOnStart);
        TearDown();
    }
    SetUp();
}

TEST_F(SkeletonRagdollTest, WithoutASkeletonOrItsStartingBoneItLogsAndStaysOff) {
    ScopedLogCapture log;
    auto* lonely = scene->CreateGameObject("Lonely")->AddComponent<SkeletonRagdoll2D>();
    lonely->Apply();
    EXPECT_FALSE(lonely->isActive());
    ragdoll->startingBoneName = "tail";
    ragdoll->Apply();
    EXPECT_FALSE(ragdoll->isActive());
    EXPECT_TRUE(log.Contains("tail"));
    // One line for each failed Apply: the object without a skeleton, and the bone name the chain
    // does not have.
    EXPECT_EQ(log.Lines().size(), 2u);
}

TEST_F(SkeletonRagdollTest, DestroyingTheSkeletonOrWhatItHangsOnIsSafe) {
    // Trace output shows these as 0, 1 and 2. The first two are destroyed by the deferred Destroy,
    // the last one on the spot, in the middle of the test's own code.
    enum class First { Skeleton, Pin, SkeletonAtOnce };
    for (const First first : {First::Skeleton, First::Pin, First::SkeletonAtOnce}) {
        SCOPED_TRACE(static_cast<int>(first));
        SetUp();
        ragdoll->Apply();
        PinRoot();
        Run(5, kFrame);
        GameObject* pin = GameObject::Find("Pin");
        switch (first) {
            case First::Skeleton:
                Object::Destroy(object);
                break;
            case First::Pin:
                Object::Destroy(pin);
                break;
            case First::SkeletonAtOnce:
                Object::DestroyImmediate(object);
                break;
        }
        // Frames run with one side of the hinge gone, so the joint has to cope with losing either
        // body.
        Run(5, kFrame);
        // Clears whichever of the two is still there; after that neither bodies nor joints may
        // remain.
        Object::Destroy(GameObject::Find("Raccoon"));
        Object::Destroy(GameObject::Find("Pin"));
        Run(2, kFrame);
        EXPECT_EQ(PhysicsWorld::Of(*scene).bodyCount(), 0);
        EXPECT_EQ(PhysicsWorld::Of(*scene).jointCount(), 0);
        TearDown();
    }
    SetUp();
}

}  // namespace
}  // namespace platform
