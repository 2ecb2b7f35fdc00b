/*
 * Tests colliders built from point lists, from the bare geometry up to bodies resting on them.
 * ConvexDecomposition is checked first, on a shared table of outlines: its pieces must be convex,
 * small enough and add up to the outline's area. The same L then goes through PolygonCollider2D in
 * a stepped scene, under a mirrored scale and after its points are replaced. An EdgeCollider2D
 * chain is last, with a ball settling in its valley.
 */
#include <cmath>
#include <vector>

#include "PhysicsTestSupport.hpp"
#include "platform/physics/ConvexDecomposition.hpp"
#include "platform/physics/EdgeCollider2D.hpp"
#include "platform/physics/PolygonCollider2D.hpp"

namespace platform {
namespace {

struct Outline {
    const char* name;
    std::vector<Vector2> points;
};

// Other tests pick entries by position, 0 for the L and 2 for the U, so new outlines belong at the
// end.
std::vector<Outline> Outlines() {
    std::vector<Vector2> circle;
    for (int i = 0; i < 20; ++i) {
        const float a = static_cast<float>(i) * 2.0f * Mathf::PI / 20.0f;
        circle.push_back({std::cos(a), std::sin(a)});
    }
    std::vector<Vector2> star;
    for (int i = 0; i < 10; ++i) {
        const float a = static_cast<float>(i) * 2.0f * Mathf::PI / 10.0f;
        // With tips at radius 2, an inner corner would lie on the straight line between its
        // neighbouring tips at about 0.76; 0.7 is below that, so the star really is concave.
        const float r = i % 2 == 0 ? 2.0f : 0.7f;
        star.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return {
        {"L", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}},
        {"L clockwise", {{0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}, {0, 0}}},
        {"U", {{0, 0}, {3, 0}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}},
        {"star", star},
        {"20-gon", circle},
        {"collinear and repeated corners", {{0, 0}, {1, 0}, {2, 0}, {2, 0}, {2, 2}, {0, 2}}},
    };
}

TEST(ConvexDecompositionTest, PiecesAreConvexSmallAndCoverTheOutline) {
    for (const Outline& outline : Outlines()) {
        const auto pieces = ConvexDecomposition::Decompose(outline.points);
        ASSERT_FALSE(pieces.empty()) << outline.name;
        float area = 0.0f;
        for (const auto& piece : pieces) {
            EXPECT_LE(piece.size(), static_cast<std::size_t>(ConvexDecomposition::kMaxVertices))
                << outline.name;
            EXPECT_TRUE(ConvexDecomposition::IsConvex(piece)) << outline.name;
            // The signed area is summed without fabs, so a piece wound the other way would
            // subtract and fail the total.
            area += ConvexDecomposition::SignedArea(piece);
        }
        // The clockwise L has the opposite sign to the plain one, hence fabs on the outline: both
        // must give pieces totalling 3.
        EXPECT_NEAR(area, std::fabs(ConvexDecomposition::SignedArea(outline.points)), 1e-4f) << outline.name;
    }
}

TEST(ConvexDecompositionTest, MergesBackIntoFewPieces) {
    // Two pieces suffice for an L, three for a U; a convex square stays whole.
    EXPECT_EQ(ConvexDecomposition::Decompose(Outlines()[0].points).size(), 2u);
    EXPECT_EQ(ConvexDecomposition::Decompose(Outlines()[2].points).size(), 3u);
    EXPECT_EQ(ConvexDecomposition::Decompose({{0, 0}, {1, 0}, {1, 1}, {0, 1}}).size(), 1u);
    // Three points on one line enclose no area, so there is nothing to return.
    EXPECT_TRUE(ConvexDecomposition::Decompose({{0, 0}, {1, 0}, {2, 0}}).empty());
}

using PolygonColliderTest = PhysicsTest;

TEST_F(PolygonColliderTest, AConcaveLCollidesOnItsConcaveSide) {
    // An L whose notch is the square (1..2, 1..2); its convex hull would fill that notch.
    auto* l = Make("L", {0.0f, 0.0f})->AddComponent<PolygonCollider2D>();
    l->SetPoints(Outlines()[0].points);
    EXPECT_EQ(l->shapeCount(), 2);
    EXPECT_FALSE(l->OverlapPoint({1.5f, 1.5f}));
    EXPECT_TRUE(l->OverlapPoint({1.5f, 0.5f}));
    EXPECT_TRUE(l->OverlapPoint({0.5f, 1.5f}));

    Rigidbody2D* pebble = Ball("pebble", {1.5f, 1.8f}, 0.2f);
    // 60 steps are 1.2 s, while the 0.6 fall from 1.8 to 1.2 takes about 0.35 s, which leaves time
    // to settle.
    Step(60);
    // It drops into the notch and rests on the arm's top at y = 1.
    EXPECT_NEAR(pebble->position().y, 1.2f, 0.02f);
    EXPECT_NEAR(pebble->position().x, 1.5f, 0.02f);
}

TEST_F(PolygonColliderTest, FollowsTheTransformsScaleAndNewPoints) {
    GameObject* object = Make("shape", {0.0f, 0.0f});
    object->transform()->localScale = Vector3(-2.0f, 1.0f, 1.0f);  // mirrored and stretched
    auto* shape = object->AddComponent<PolygonCollider2D>();
    shape->SetPoints(Outlines()[0].points);
    // Undoing the scale halves and negates x: (-3, 0.5) is the L's own (1.5, 0.5), in its lower
    // arm, (-3, 1.5) is in the notch and (1, 0.5) is left of the outline.
    EXPECT_TRUE(shape->OverlapPoint({-3.0f, 0.5f}));
    EXPECT_FALSE(shape->OverlapPoint({-3.0f, 1.5f}));
    EXPECT_FALSE(shape->OverlapPoint({1.0f, 0.5f}));

    shape->SetPoints({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    EXPECT_EQ(shape->shapeCount(), 1);
    // World x = -1.5 is 0.75 in the new unit square. World x = -3 is 1.5, which only the old L
    // covered, so a leftover shape would show here.
    EXPECT_TRUE(shape->OverlapPoint({-1.5f, 0.5f}));
    EXPECT_FALSE(shape->OverlapPoint({-3.0f, 0.5f}));
}

TEST_F(PolygonColliderTest, AnEdgeChainHoldsABallInItsValley) {
    auto* valley = Make("valley", {0.0f, 0.0f})->AddComponent<EdgeCollider2D>();
    valley->SetPoints(
        {{-3.0f, 2.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, {3.0f, 2.0f}});  // a repeated corner is skipped
    // Four points make three segments; the one between the repeated corners has no length, which
    // leaves two.
    EXPECT_EQ(valley->shapeCount(), 2);
    Rigidbody2D* ball = Ball("ball", {1.0f, 3.0f}, 0.3f);
    Step(250);
    EXPECT_NEAR(ball->position().x, 0.0f, 0.05f);
    // Resting against both slopes (gradient 2/3): the centre sits r / cos(atan(2/3)) above the corner.
    EXPECT_NEAR(ball->position().y, 0.3f * std::sqrt(1.0f + 4.0f / 9.0f), 0.03f);
}

}  // namespace
}  // namespace platform
