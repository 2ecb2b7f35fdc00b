/*
 * Inspects the triangles an image produces, without drawing them. Each test sets an image's type
 * and options, has PopulateMesh fill a UIMesh, and examines its area, vertices or coverage. For
 * partly filled images the area shows that the right amount is kept, and a pair of sample points
 * shows that it is the right part.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "UiFixture.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/render/Texture2D.hpp"

namespace platform::uitest {
namespace {

// Works out on which side of each edge the point lies, from the sign of a cross product. The point
// is inside when the signs do not conflict, so either winding works and a point on an edge counts
// as inside.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    auto side = [](Vector2 p1, Vector2 p2, Vector2 p3) {
        return (p1.x - p3.x) * (p2.y - p3.y) - (p2.x - p3.x) * (p1.y - p3.y);
    };
    const float d1 = side(p, a, b);
    const float d2 = side(p, b, c);
    const float d3 = side(p, c, a);
    const bool negative = d1 < 0 || d2 < 0 || d3 < 0;
    const bool positive = d1 > 0 || d2 > 0 || d3 > 0;
    return !(negative && positive);
}

bool Covers(const UIMesh& mesh, Vector2 point) {
    // Takes three indices at a time. Writing the bound as i + 2 avoids subtracting from an
    // unsigned size, which would wrap for an empty mesh.
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        if (InTriangle(point, mesh.vertices[mesh.indices[i]].position,
                       mesh.vertices[mesh.indices[i + 1]].position,
                       mesh.vertices[mesh.indices[i + 2]].position)) {
            return true;
        }
    }
    return false;
}

struct FillCase {
    const char* name;
    Image::FillMethod method;
    int origin;
    bool clockwise;
    // The fraction of the rect's area to show, from 0 to 1.
    float amount;
    Vector2 covered;    // a point of the 200 x 100 rect (centred on 0) that must show
    Vector2 uncovered;  // and one that must not
};

void PrintTo(const FillCase& c, std::ostream* os) {
    *os << c.name;
}

class FilledImage : public UiFixture, public ::testing::WithParamInterface<FillCase> {};

TEST_P(FilledImage, ShowsTheAmountFromItsOrigin) {
    const FillCase& c = GetParam();
    Image* image = AddImage("gauge", {0, 0}, {200, 100});
    image->type = Image::Type::Filled;
    image->fillMethod = c.method;
    image->fillOrigin = c.origin;
    image->fillClockwise = c.clockwise;
    image->fillAmount = c.amount;

    UIMesh mesh;
    image->PopulateMesh(mesh);
    // The full rect is 20000 square units, so a quarter must give 5000, for radial fills as well.
    EXPECT_NEAR(mesh.Area(), 200.0f * 100.0f * c.amount, 1.0f);
    EXPECT_TRUE(Covers(mesh, c.covered));
    EXPECT_FALSE(Covers(mesh, c.uncovered));
}

using M = Image::FillMethod;
// The points sit on either side of the expected cut. A quarter from the right shows x from 50 to
// 100, so 80 is covered and 20 is not. The radial90 halves are split by a diagonal of the rect,
// since half the area has to remain. A full fill leaves no gap inside, so its uncovered point, at
// y = 60, lies above the rect, which ends at 50.
INSTANTIATE_TEST_SUITE_P(
    Cases, FilledImage,
    ::testing::Values(FillCase{"horizontalFromLeft", M::Horizontal, 0, true, 0.5f, {-60, 0}, {60, 0}},
                      FillCase{"horizontalFromRight", M::Horizontal, 1, true, 0.25f, {80, 40}, {20, 0}},
                      FillCase{"verticalFromBottom", M::Vertical, 0, true, 0.5f, {0, -30}, {0, 30}},
                      FillCase{"verticalFromTop", M::Vertical, 1, true, 0.5f, {0, 30}, {0, -30}},
                      // From the bottom, clockwise on screen: the left half first.
                      FillCase{"radial360BottomClockwise", M::Radial360, 0, true, 0.5f, {-60, 0}, {60, 0}},
                      FillCase{"radial360BottomCounter", M::Radial360, 0, false, 0.5f, {60, 0}, {-60, 0}},
                      FillCase{"radial360TopQuarter", M::Radial360, 2, true, 0.25f, {60, 30}, {-60, 30}},
                      FillCase{"radial360Full", M::Radial360, 1, true, 1.0f, {95, -45}, {0, 60}},
                      FillCase{
                          "radial90BottomLeftClockwise", M::Radial90, 0, true, 0.5f, {-90, 40}, {90, -40}},
                      FillCase{"radial90TopRightCounter", M::Radial90, 2, false, 0.5f, {-90, 40}, {90, -40}},
                      FillCase{"radial180BottomClockwise", M::Radial180, 0, true, 0.5f, {-60, 0}, {60, 0}},
                      FillCase{"radial180LeftClockwise", M::Radial180, 1, true, 0.5f, {0, 40}, {0, -40}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(UiFixture, EmptyFillDrawsNothing) {
    Image* image = AddImage("gauge", {0, 0}, {200, 100});
    image->type = Image::Type::Filled;
    image->fillAmount = 0.0f;
    UIMesh mesh;
    image->PopulateMesh(mesh);
    // A zero amount yields no triangles at all, not ones of zero size.
    EXPECT_TRUE(mesh.indices.empty());
}

TEST_F(UiFixture, SlicedImageKeepsItsBorders) {
    auto texture = Texture2D::Create(30, 30);
    // The last argument is the border, 10 pixels on each side of a 30 pixel texture, which leaves
    // a 10 x 10 centre.
    auto sprite = Sprite::Create(texture, {0.5f, 0.5f}, 100.0f, {10, 10, 10, 10});
    Image* frame = AddImage("frame", {0, 0}, {400, 100});
    frame->sprite = sprite;
    frame->type = Image::Type::Sliced;

    UIMesh mesh;
    frame->PopulateMesh(mesh);
    // Nine patches with four vertices each, none shared between patches. ASSERT stops the test
    // before the indexing below if there are fewer.
    ASSERT_EQ(mesh.vertices.size(), 9u * 4u);
    // The bottom-left corner: 10 units of rect for 10 pixels of sprite, a third of its uv.
    EXPECT_EQ(mesh.vertices[2].position, Vector2(-190, -40));
    // The first patch starts at the rect's corner, (-200, -50), so its far corner is 10 units
    // further on each axis.
    EXPECT_EQ(mesh.vertices[2].uv, Vector2(1.0f / 3.0f, 1.0f / 3.0f));
    EXPECT_NEAR(mesh.Area(), 400.0f * 100.0f, 1e-2f);

    frame->fillCenter = false;
    // Emptied so that nothing of the first mesh can enter the second area.
    mesh.Clear();
    frame->PopulateMesh(mesh);
    // Without the centre only the frame remains: 40000 minus 380 x 80 = 30400 leaves 9600.
    EXPECT_NEAR(mesh.Area(), 400.0f * 100.0f - 380.0f * 80.0f, 1e-2f);
}

TEST_F(UiFixture, PreserveAspectFitsTheSpriteAroundThePivot) {
    auto texture = Texture2D::Create(20, 10);
    Image* icon = AddImage("icon", {0, 0}, {100, 100});
    icon->sprite = Sprite::Create(texture);
    // The sprite is twice as wide as high, so in a 100 x 100 rect it becomes 100 x 50, centred on
    // the pivot: y runs from -25 to 25.
    icon->preserveAspect = true;
    UIMesh mesh;
    icon->PopulateMesh(mesh);
    EXPECT_EQ(mesh.vertices[0].position, Vector2(-50, -25));
    EXPECT_EQ(mesh.vertices[2].position, Vector2(50, 25));
}

}  // namespace
}  // namespace platform::uitest
