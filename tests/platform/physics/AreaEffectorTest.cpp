#include <cmath>

#include "PhysicsTestSupport.hpp"
#include "platform/physics/AreaEffector2D.hpp"

namespace platform {
namespace {

using AreaEffectorTest = PhysicsTest;

TEST_F(AreaEffectorTest, PushesOverlappingBodiesAlongItsAngleAndRespectsItsMask) {
    world_->SetGravity(Vector2::zero());
    GameObject* gust = Make("gust", {0.0f, 0.0f});
    gust->transform()->SetEulerAngles({0.0f, 0.0f, 90.0f});  // the angle is relative to this rotation
    auto* area = gust->AddComponent<BoxCollider2D>();
    area->SetSize({20.0f, 20.0f});
    area->SetIsTrigger(true);
    area->SetUsedByEffector(true);
    auto* effector = gust->AddComponent<AreaEffector2D>();
    effector->forceAngle = 90.0f;  // with the object's 90 degrees: toward -x
    effector->forceMagnitude = 10.0f;
    effector->colliderMask = ~(1 << 3);

    Rigidbody2D* leaf = Ball("leaf", {1.0f, 1.0f});
    leaf->SetMass(2.0f);
    Rigidbody2D* stone = Ball("stone", {-1.0f, -1.0f});
    stone->gameObject()->SetLayer(3);  // masked out
    Rigidbody2D* outside = Ball("outside", {30.0f, 0.0f});

    Step(51);  // the first step finds the overlap, the next 50 push: one second
    // a = F / m = 5 m/s² for one second
    EXPECT_NEAR(leaf->velocity().x, -5.0f, 0.05f);
    EXPECT_NEAR(leaf->velocity().y, 0.0f, 1e-3f);
    EXPECT_EQ(stone->velocity(), Vector2::zero());
    EXPECT_EQ(outside->velocity(), Vector2::zero());

    effector->useGlobalAngle = true;  // now 90 degrees in the world: +y
    effector->drag = 50.0f;           // damps as a body's drag does: v / (1 + dt drag)
    Step();
    EXPECT_NEAR(leaf->velocity().x, -5.0f / (1.0f + kStep * 50.0f), 0.01f);
    EXPECT_NEAR(leaf->velocity().y, 10.0f / 2.0f * kStep, 1e-3f);
}

TEST_F(AreaEffectorTest, ADisabledEffectorOrAColliderNotUsedByItPushesNothing) {
    world_->SetGravity(Vector2::zero());
    GameObject* gust = Make("gust", {0.0f, 0.0f});
    auto* area = gust->AddComponent<CircleCollider2D>();
    area->SetRadius(5.0f);
    area->SetIsTrigger(true);
    auto* effector = gust->AddComponent<AreaEffector2D>();
    effector->forceMagnitude = 10.0f;
    Rigidbody2D* leaf = Ball("leaf", {0.0f, 0.0f});
    Step(5);
    EXPECT_EQ(leaf->velocity(), Vector2::zero());  // usedByEffector is off
    area->SetUsedByEffector(true);
    effector->SetEnabled(false);
    Step(5);
    EXPECT_EQ(leaf->velocity(), Vector2::zero());
    effector->SetEnabled(true);
    Step(5);
    EXPECT_GT(leaf->velocity().x, 0.1f);
}

}  // namespace
}  // namespace platform
