/*
 * Tests scene queries and the collider geometry they depend on: raycasts, point and circle
 * overlaps, layer masks and the trigger switch. The first two tests query without a single Step,
 * so a collider must be found as soon as it is set up. The last one moves and scales a collider
 * that has no body, then steps once before reading its shape and bounds.
 */
#include "PhysicsTestSupport.hpp"
#include "platform/physics/Physics2D.hpp"

namespace platform {
namespace {

using QueryTest = PhysicsTest;

TEST_F(QueryTest, RaycastFindsTheClosestColliderOnTheMask) {
    BoxCollider2D* near = Wall("near", {3.0f, 0.0f}, {1.0f, 1.0f});
    BoxCollider2D* far = Wall("far", {6.0f, 0.0f}, {1.0f, 1.0f});
    near->gameObject()->SetLayer(5);

    // The near box spans x = 2.5 to 3.5, so the ray enters at 2.5. The distance is in world units:
    // counted in lengths of this direction it would be 1.25.
    RaycastHit2D hit = Physics2D::Raycast({0.0f, 0.0f}, {2.0f, 0.0f});  // any direction length
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, near);
    EXPECT_NEAR(hit.point.x, 2.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);
    EXPECT_NEAR(hit.distance, 2.5f, 1e-3f);
    EXPECT_EQ(hit.transform, near->transform());

    // The mask holds every layer except 5, so the ray passes through the near box and reports the
    // far one.
    hit = Physics2D::Raycast({0.0f, 0.0f}, {1.0f, 0.0f}, Mathf::Infinity, ~(1 << 5));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, far);
    EXPECT_FALSE(Physics2D::Raycast({0.0f, 0.0f}, {1.0f, 0.0f}, 2.0f));  // too short
    EXPECT_FALSE(Physics2D::Raycast({0.0f, 0.0f}, {0.0f, 1.0f}));
}

TEST_F(QueryTest, OverlapsTestTheShapesNotTheirBoxesAndHonourTriggersAndMasks) {
    auto* disc = Make("disc", {0.0f, 0.0f})->AddComponent<CircleCollider2D>();
    disc->SetRadius(1.0f);
    BoxCollider2D* zone = Wall("zone", {5.0f, 0.0f}, {2.0f, 2.0f});
    zone->SetIsTrigger(true);

    EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 0.5f}), disc);
    // The point is about 1.27 from the centre, beyond the radius of 1.
    EXPECT_EQ(Physics2D::OverlapPoint({0.9f, 0.9f}), nullptr);  // inside the box around the disc only
    EXPECT_EQ(Physics2D::OverlapCircle({0.0f, 1.4f}, 0.5f), disc);
    // The centres are about 1.41 apart and the radii add up to 1.3; the hit above has 1.4 against
    // 1.5.
    EXPECT_EQ(Physics2D::OverlapCircle({1.0f, 1.0f}, 0.3f), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({5.0f, 0.0f}), zone);
    // The circle covers x = 0.5 to 4.5, reaching past the disc's edge at 1 and the zone's at 4.
    EXPECT_EQ(Physics2D::OverlapCircleAll({2.5f, 0.0f}, 2.0f).size(), 2u);

    Physics2D::SetQueriesHitTriggers(false);
    EXPECT_EQ(Physics2D::OverlapPoint({5.0f, 0.0f}), nullptr);
    Physics2D::SetQueriesHitTriggers(true);
    EXPECT_EQ(Physics2D::OverlapPoint({0.0f, 0.0f}, ~1), nullptr);  // disc is on layer 0
}

TEST_F(QueryTest, ABodilessColliderFollowsItsTransformAndItsScale) {
    auto* disc = Make("disc", {0.0f, 0.0f})->AddComponent<CircleCollider2D>();
    disc->SetRadius(0.5f);
    EXPECT_EQ(disc->attachedRigidbody(), nullptr);
    disc->transform()->SetPosition(Vector3(4.0f, 0.0f, 0.0f));
    disc->transform()->localScale = Vector3(3.0f, 1.0f, 1.0f);  // the circle takes the larger scale
    Step();
    EXPECT_TRUE(disc->OverlapPoint({5.4f, 0.0f}));
    // The radius is 0.5 * 3 = 1.5 in both directions, so y = 1.4 is inside although the y scale is
    // 1.
    EXPECT_TRUE(disc->OverlapPoint({4.0f, 1.4f}));
    EXPECT_FALSE(disc->OverlapPoint({0.0f, 0.0f}));
    const Rect box = disc->bounds();
    EXPECT_NEAR(box.xMin(), 2.5f, 1e-3f);
    EXPECT_NEAR(box.xMax(), 5.5f, 1e-3f);
}

}  // namespace
}  // namespace platform
