#include <cmath>
#include <functional>

#include "PhysicsTestSupport.hpp"
#include "platform/physics/PhysicsMath.hpp"

namespace platform {
namespace {

using RigidbodyTest = PhysicsTest;

TEST_F(RigidbodyTest, FallsByHalfGTSquaredAndMovesItsTransform) {
    Rigidbody2D* ball = Ball("ball", {0.0f, 10.0f});
    ball->SetAngularDrag(0.0f);
    Step(50);  // one second
    const float expected = 10.0f - 0.5f * 9.81f * 1.0f * 1.0f;
    // Box2D integrates semi-implicitly: it runs ahead of g t²/2 by g dt t / 2 (about 0.1 here).
    EXPECT_NEAR(ball->position().y, expected, 0.15f);
    EXPECT_LT(ball->position().y, 10.0f - 4.8f);
    EXPECT_NEAR(ball->velocity().y, -9.81f, 0.05f);
    EXPECT_FLOAT_EQ(PositionOf(ball).y, ball->position().y);
}

TEST_F(RigidbodyTest, GravityScaleScalesTheFallAndANegativeOneRises) {
    struct Case {
        float scale;
        float expectedDisplacement;  // after one second, Box2D's integration included
    };
    const Case cases[] = {{1.0f, -5.003f}, {0.5f, -2.501f}, {-0.5f, 2.501f}, {0.0f, 0.0f}};
    for (const Case& c : cases) {
        Rigidbody2D* ball = Ball("ball", {0.0f, 0.0f});
        ball->SetGravityScale(c.scale);
        Step(50);
        EXPECT_NEAR(ball->position().y, c.expectedDisplacement, 0.01f) << "gravity scale " << c.scale;
        Object::DestroyImmediate(ball->gameObject());
    }
}

TEST_F(RigidbodyTest, SwitchingBodyTypeStopsTheBody) {
    Rigidbody2D* ball = Ball("ball", {0.0f, 0.0f});
    ball->SetAngularVelocity(90.0f);
    Step(10);
    ASSERT_LT(ball->velocity().y, -1.0f);

    ball->SetBodyType(RigidbodyType2D::Kinematic);
    EXPECT_TRUE(ball->isKinematic());
    EXPECT_EQ(ball->velocity(), Vector2::zero());
    EXPECT_FLOAT_EQ(ball->angularVelocity(), 0.0f);
    const float heldAt = ball->position().y;
    Step(10);
    EXPECT_FLOAT_EQ(ball->position().y, heldAt);  // gravity no longer acts

    ball->SetIsKinematic(false);
    EXPECT_EQ(ball->velocity(), Vector2::zero());
    Step(10);
    EXPECT_LT(ball->position().y, heldAt - 0.1f);
}

TEST_F(RigidbodyTest, TransformMovedByCodeTeleportsTheBody) {
    Rigidbody2D* ball = Ball("ball", {0.0f, 0.0f});
    ball->SetGravityScale(0.0f);
    ball->SetVelocity({1.0f, 0.0f});
    ball->transform()->SetPosition(Vector3(5.0f, 3.0f, -2.0f));
    ball->transform()->SetEulerAngles({0.0f, 0.0f, 90.0f});
    Step();
    EXPECT_NEAR(ball->position().x, 5.0f + 1.0f * kStep, 1e-4f);  // the velocity survives the teleport
    EXPECT_NEAR(ball->position().y, 3.0f, 1e-4f);
    EXPECT_NEAR(ball->rotation(), 90.0f, 1e-3f);
    EXPECT_FLOAT_EQ(ball->transform()->position().z, -2.0f);  // z is the transform's own
}

TEST_F(RigidbodyTest, ReparentingKeepsTheWorldPlacementAndAMovingParentCarriesAKinematicChild) {
    GameObject* carrier = Make("carrier", {10.0f, 0.0f});
    Rigidbody2D* ball = Ball("ball", {1.0f, 2.0f});
    ball->SetBodyType(RigidbodyType2D::Kinematic);
    ball->transform()->SetParent(carrier->transform(), true);
    Step();
    EXPECT_NEAR(ball->position().x, 1.0f, 1e-4f);
    EXPECT_NEAR(ball->position().y, 2.0f, 1e-4f);

    carrier->transform()->SetPosition(Vector3(12.0f, -1.0f, 0.0f));
    Step();
    EXPECT_NEAR(ball->position().x, 3.0f, 1e-4f);
    EXPECT_NEAR(ball->position().y, 1.0f, 1e-4f);
}

TEST_F(RigidbodyTest, ReparentingAMovingBodyCarriesOnWithoutAJump) {
    GameObject* tilted = Make("tilted", {4.0f, -3.0f});
    tilted->transform()->SetEulerAngles({0.0f, 0.0f, 33.0f});
    tilted->transform()->localScale = Vector3(2.0f, 0.5f, 1.0f);
    Rigidbody2D* spinner = Ball("spinner", {0.0f, 0.0f});
    spinner->SetGravityScale(0.0f);
    spinner->SetAngularDrag(0.0f);
    spinner->SetVelocity({1.0f, 0.5f});
    spinner->SetAngularVelocity(720.0f);
    Step(40);  // more than a full turn: the body's angle is past 360 degrees
    const Vector2 before = spinner->position();
    const float angleBefore = spinner->rotation();
    ASSERT_GT(angleBefore, 360.0f);

    spinner->transform()->SetParent(tilted->transform(), true);
    Step();
    EXPECT_NEAR(spinner->position().x, before.x + 1.0f * kStep, 1e-3f);
    EXPECT_NEAR(spinner->position().y, before.y + 0.5f * kStep, 1e-3f);
    EXPECT_NEAR(spinner->rotation(), angleBefore + 720.0f * kStep, 0.05f);  // not wrapped back
    EXPECT_NEAR(spinner->velocity().x, 1.0f, 1e-4f);
    EXPECT_NEAR(PositionOf(spinner).x, spinner->position().x, 1e-4f);

    // A real teleport (the parent moves) keeps the angle continuous too, so hinges do not see a jump.
    const float angleAtMove = spinner->rotation();
    tilted->transform()->SetPosition(Vector3(5.0f, -3.0f, 0.0f));
    Step();
    EXPECT_NEAR(spinner->position().x, before.x + 1.0f + 2.0f * 1.0f * kStep, 1e-3f);
    EXPECT_NEAR(spinner->rotation(), angleAtMove + 720.0f * kStep, 0.05f);
}

// Bodies whose transform chain is untouched since the last sync skip it; every way code can move a body's
// world pose must still reach the body, asleep or awake, whether or not the body moved in between.
TEST_F(RigidbodyTest, EveryWayCodeMovesTheTransformReachesTheBody) {
    struct Case {
        const char* what;
        bool asleep;
        std::function<void(Transform& body, Transform& holder, Transform& other)> move;
        Vector2 expected;  // the body's world position after the step
    };
    const Case cases[] = {
        {"own position, asleep",
         true,
         [](Transform& t, Transform&, Transform&) { t.localPosition.x += 1.0f; },
         {2.0f, 1.0f}},
        {"own position, awake",
         false,
         [](Transform& t, Transform&, Transform&) { t.localPosition.y -= 1.0f; },
         {1.0f, 0.0f}},
        {"holder moved",
         true,
         [](Transform&, Transform& h, Transform&) { h.localPosition.x = 3.0f; },
         {4.0f, 1.0f}},
        {"holder scaled",
         true,
         [](Transform&, Transform& h, Transform&) { h.localScale = Vector3(2.0f, 2.0f, 1.0f); },
         {2.0f, 2.0f}},
        {"holder turned",
         true,
         [](Transform&, Transform& h, Transform&) { h.localRotation = Quaternion::Euler(0.0f, 0.0f, 90.0f); },
         {-1.0f, 1.0f}},
        {"moved to another parent, local kept",
         true,
         [](Transform& t, Transform&, Transform& o) { t.SetParent(&o, false); },
         {6.0f, 1.0f}},
        {"moved away and back",
         true,
         [](Transform& t, Transform&, Transform&) {
             t.localPosition.x += 4.0f;
             t.localPosition.x -= 4.0f;
         },
         {1.0f, 1.0f}},
    };
    for (const Case& c : cases) {
        GameObject* holder = Make("holder", {0.0f, 0.0f});
        GameObject* other = Make("other", {5.0f, 0.0f});
        Rigidbody2D* ball = Ball("ball", {0.0f, 0.0f});
        ball->transform()->SetParent(holder->transform(), false);
        ball->transform()->localPosition = Vector3(1.0f, 1.0f, 0.0f);
        ball->SetGravityScale(0.0f);
        Step(3);  // written back and synced a few times with nothing moving
        if (c.asleep) {
            ball->Sleep();
        }
        c.move(*ball->transform(), *holder->transform(), *other->transform());
        Step();
        EXPECT_NEAR(ball->position().x, c.expected.x, 1e-4f) << c.what;
        EXPECT_NEAR(ball->position().y, c.expected.y, 1e-4f) << c.what;
        EXPECT_NEAR(PositionOf(ball).x, c.expected.x, 1e-4f) << c.what;
        EXPECT_NEAR(PositionOf(ball).y, c.expected.y, 1e-4f) << c.what;
        Object::DestroyImmediate(ball->gameObject());
        Object::DestroyImmediate(holder);
        Object::DestroyImmediate(other);
    }
}

// Write-backs reuse what they read last while the chain is as they left it; code moving any level between
// two of them must still give the fresh z and the pose under the fresh parent. Most of these moves leave
// x, y and the angle where they were, so the body is not teleported and nothing else reads the chain anew.
TEST_F(RigidbodyTest, AWriteBackAfterCodeMovedTheChainUsesItsFreshPlacement) {
    struct Case {
        const char* what;
        std::function<void(Rigidbody2D& body, Transform& holder)> move;
        float z;  // the body transform's world z after the step
    };
    const Case cases[] = {
        {"own z", [](Rigidbody2D& b, Transform&) { b.transform()->localPosition.z = 3.0f; }, 3.0f},
        {"holder z", [](Rigidbody2D&, Transform& h) { h.localPosition.z = -2.0f; }, -2.0f},
        {"holder scaled in z",
         [](Rigidbody2D& b, Transform& h) {
             b.transform()->localPosition.z = 1.0f;
             h.localScale = Vector3(1.0f, 1.0f, 4.0f);
         },
         4.0f},
        // Flipped over, the body's angle of 0 reads the same; turning it afterwards needs the new parent.
        {"holder flipped about x, then spun",
         [](Rigidbody2D& b, Transform& h) {
             h.localRotation = Quaternion::Euler(180.0f, 0.0f, 0.0f);
             b.SetAngularVelocity(30.0f);
         },
         0.0f},
        {"holder turned about z, teleporting the body",
         [](Rigidbody2D& b, Transform& h) {
             b.transform()->localPosition.z = 0.5f;
             h.localRotation = Quaternion::Euler(0.0f, 0.0f, 90.0f);
         },
         0.5f},
    };
    for (const Case& c : cases) {
        GameObject* holder = Make("holder", {0.0f, 0.0f});
        Rigidbody2D* ball = Ball("ball", {0.0f, 0.0f});
        ball->transform()->SetParent(holder->transform(), false);
        ball->transform()->localPosition = Vector3(1.0f, 0.0f, 0.0f);
        ball->SetGravityScale(0.0f);
        ball->SetVelocity({1.0f, 0.0f});
        Step(3);  // written back a few times with the chain left alone
        c.move(*ball, *holder->transform());
        const Transform* t = ball->transform();
        for (int i = 0; i < 2; ++i) {  // the write-back after the move, then one from what it remembered
            Step();
            EXPECT_FLOAT_EQ(t->position().z, c.z) << c.what;
            EXPECT_NEAR(t->position().x, ball->position().x, 1e-4f) << c.what;
            EXPECT_NEAR(t->position().y, ball->position().y, 1e-4f) << c.what;
            EXPECT_NEAR(PhysicsMath::AngleOf(t->rotation()), ball->rotation() * Mathf::Deg2Rad, 1e-4f)
                << c.what;
        }
        Object::DestroyImmediate(ball->gameObject());
        Object::DestroyImmediate(holder);
    }
}

// A child body made before its parent's must still be written back after it, or the parent's write drags
// the child's transform off its body.
TEST_F(RigidbodyTest, AChildBodyMadeFirstFollowsItsFallingParent) {
    GameObject* parent = Make("parent", {0.0f, 10.0f});
    GameObject* child = Make("child", {2.0f, 10.0f}, parent->transform());
    auto* childBody = child->AddComponent<Rigidbody2D>();
    child->AddComponent<CircleCollider2D>()->SetRadius(0.25f);
    auto* parentBody = parent->AddComponent<Rigidbody2D>();
    parent->AddComponent<CircleCollider2D>()->SetRadius(0.25f);
    for (int i = 0; i < 10; ++i) {
        Step();
        ASSERT_NEAR(PositionOf(childBody).y, childBody->position().y, 1e-4f) << "step " << i;
    }
    // Both fell alike: the child was not dragged down by its parent on top of its own fall.
    EXPECT_NEAR(childBody->position().y, parentBody->position().y, 1e-4f);
    EXPECT_LT(parentBody->position().y, 9.9f);
}

TEST_F(RigidbodyTest, ExplicitMassOverridesDensityUnlessAutoMass) {
    Rigidbody2D* body = Make("box", {0.0f, 0.0f})->AddComponent<Rigidbody2D>();
    auto* box = body->gameObject()->AddComponent<BoxCollider2D>();
    box->SetSize({2.0f, 1.0f});
    box->SetDensity(3.0f);
    EXPECT_FLOAT_EQ(body->mass(), 1.0f);  // the default explicit mass
    body->SetMass(4.0f);
    EXPECT_FLOAT_EQ(body->mass(), 4.0f);
    body->SetUseAutoMass(true);
    EXPECT_NEAR(body->mass(), 2.0f * 1.0f * 3.0f, 1e-3f);

    // The same impulse moves the heavier body less.
    body->SetUseAutoMass(false);
    body->SetGravityScale(0.0f);
    body->AddImpulse({8.0f, 0.0f});
    EXPECT_NEAR(body->velocity().x, 2.0f, 1e-4f);
}

TEST_F(RigidbodyTest, MovePositionSweepsAKinematicBodyThereInOneStep) {
    Rigidbody2D* mover = Ball("mover", {0.0f, 0.0f});
    mover->SetBodyType(RigidbodyType2D::Kinematic);
    mover->MovePosition({0.5f, -0.25f});
    Step();
    EXPECT_NEAR(mover->position().x, 0.5f, 1e-4f);
    EXPECT_NEAR(mover->position().y, -0.25f, 1e-4f);
    EXPECT_EQ(mover->velocity(), Vector2::zero());  // only for that step
    Step();
    EXPECT_NEAR(mover->position().x, 0.5f, 1e-4f);
}

TEST_F(RigidbodyTest, FrozenRotationDoesNotTurnUnderTorque) {
    Rigidbody2D* free = Ball("free", {0.0f, 0.0f});
    Rigidbody2D* frozen = Ball("frozen", {5.0f, 0.0f});
    frozen->SetFreezeRotation(true);
    for (Rigidbody2D* body : {free, frozen}) {
        body->SetGravityScale(0.0f);
        body->AddTorque(5.0f, ForceMode2D::Impulse);
    }
    Step(10);
    EXPECT_GT(std::fabs(free->rotation()), 10.0f);
    EXPECT_FLOAT_EQ(frozen->rotation(), 0.0f);
}

TEST_F(RigidbodyTest, ADeactivatedBodyStopsAndResumesWhereItsTransformIs) {
    Rigidbody2D* ball = Ball("ball", {0.0f, 0.0f});
    Step(5);
    ball->gameObject()->SetActive(false);
    const float y = ball->position().y;
    Step(5);
    EXPECT_FLOAT_EQ(ball->position().y, y);
    EXPECT_FALSE(ball->IsAwake());

    ball->transform()->SetPosition(Vector3(3.0f, 3.0f, 0.0f));
    ball->gameObject()->SetActive(true);
    Step();
    EXPECT_NEAR(ball->position().x, 3.0f, 1e-4f);
    EXPECT_LT(ball->position().y, 3.0f);
}

}  // namespace
}  // namespace platform
