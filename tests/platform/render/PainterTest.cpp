/*
 * Paints shapes on small canvases in memory and checks single pixels, so no device is needed. A
 * shape answers with a signed distance to its outline, and the painter turns that distance into
 * coverage for fills, strokes and shadows; the shape tests check the distances themselves.
 * Coordinates are in pixels with centres at .5, which is why the expected values below are worked
 * out from x + 0.5 and row + 0.5. The last test covers the noise functions, which stand apart from
 * the painter.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "platform/render/PaintNoise.hpp"
#include "platform/render/Painter.hpp"
#include "platform/render/Texture2D.hpp"

namespace platform {
namespace {

// Painter rows count from the top; GetPixel from the bottom.
Color32 Top(const Texture2D& t, int x, int row) {
    // The pixels lie row after row, so (26, 16) on a 32 wide canvas is index 16 * 32 + 26 = 538.
    // Nothing checks the range; callers must stay inside the canvas.
    return t.pixels()[static_cast<std::size_t>(row) * t.width() + x];
}

TEST(PainterTest, FilledCircleHasASolidInsideAndASoftEdge) {
    Texture2D canvas(32, 32);
    Painter painter(canvas);
    painter.Fill(PaintShape::Circle({16.5f, 16.5f}, 10.0f), Color::red());
    EXPECT_EQ(Top(canvas, 16, 16), Color32(255, 0, 0, 255));
    // The centre of this pixel is (16.5, 3.5), 13 from the middle and so 3 outside the radius of
    // 10.
    EXPECT_EQ(Top(canvas, 16, 3).a, 0);
    EXPECT_EQ(Top(canvas, 1, 1).a, 0);
    // The pixel whose centre lies on the circle is half covered.
    const Color32 edge = Top(canvas, 26, 16);  // centre at x = 26.5, 10 from the middle
    EXPECT_GT(edge.a, 60);
    EXPECT_LT(edge.a, 200);
    EXPECT_EQ(edge.r, 255);  // straight alpha: the colour itself stays red
}

TEST(PainterTest, StrokeOutlinesWithoutFilling) {
    Texture2D canvas(32, 32);
    Painter painter(canvas);
    painter.Stroke(PaintShape::RoundedRect({4.0f, 4.0f, 24.0f, 24.0f}, 4.0f), 2.0f, Color::white());
    EXPECT_EQ(Top(canvas, 16, 16).a, 0);
    // The outline runs at 4. Row 4 has its centre at 4.5, within the stroke of width 2, while row
    // 1 at 1.5 is 2.5 away and stays empty.
    EXPECT_GT(Top(canvas, 16, 4).a, 100);
    EXPECT_GT(Top(canvas, 4, 16).a, 100);
    EXPECT_EQ(Top(canvas, 16, 1).a, 0);
}

TEST(PainterTest, GradientsRunBetweenTheirStops) {
    Texture2D canvas(20, 4);
    Painter painter(canvas);
    painter.Fill(PaintShape::Rectangle({0.0f, 0.0f, 20.0f, 4.0f}),
                 Paint::Linear({0.0f, 0.0f}, {20.0f, 0.0f}, Color::black(), Color::white()));
    // Colours are taken at pixel centres, so the ends are not pure: 0.5 / 20 gives about 6, 10.5 /
    // 20 about 134 and 19.5 / 20 about 249.
    EXPECT_LT(Top(canvas, 0, 1).r, 16);
    EXPECT_GT(Top(canvas, 19, 1).r, 240);
    EXPECT_NEAR(Top(canvas, 10, 1).r, 134, 8);

    Texture2D round(21, 21);
    Painter radial(round);
    radial.Fill(PaintShape::Circle({10.5f, 10.5f}, 10.0f),
                Paint::Radial({10.5f, 10.5f}, 10.0f,
                              {{0.0f, Color::white()}, {0.5f, Color::red()}, {1.0f, Color::red()}}));
    EXPECT_GT(Top(round, 10, 10).g, 200);
    // Row 3 is 7 from the middle, 0.7 of the radius. That lies between two red stops, so the
    // colour is flat with no white left in it.
    EXPECT_EQ(Top(round, 10, 3), Color32(255, 0, 0, 255));
}

TEST(PainterTest, ShadowSitsBehindAtItsOffsetAndInnerShadowShadesTheFarEdge) {
    Texture2D canvas(40, 40);
    Painter painter(canvas);
    const PaintShape box = PaintShape::Rectangle({8.0f, 8.0f, 16.0f, 16.0f});
    // The shadow goes first so that the fill covers it. Moved by 6, it spans 14 to 30, and pixel
    // (27, 27) is inside it but beyond the box, which ends at 24.
    painter.Shadow(box, {6.0f, 6.0f}, 3.0f, {0.0f, 0.0f, 0.0f, 0.8f});
    painter.Fill(box, Color::white());
    EXPECT_EQ(Top(canvas, 16, 16), Color32(255, 255, 255, 255));
    EXPECT_GT(Top(canvas, 27, 27).a, 100);  // below right of the box: shadow
    EXPECT_EQ(Top(canvas, 4, 4).a, 0);      // above left: none

    // The unshaded part is the box moved down by 4, from row 12 on. Row 9 is in the box but above
    // that part and darkens; row 20 is well inside it.
    painter.InnerShadow(box, {0.0f, 4.0f}, 1.0f, Color::black());
    EXPECT_LT(Top(canvas, 16, 9).r, 100);   // the top inner edge darkens
    EXPECT_GT(Top(canvas, 16, 20).r, 250);  // the rest stays
}

TEST(PainterTest, BlendModesMultiplyAndAdd) {
    Texture2D canvas(4, 1);
    Painter painter(canvas);
    painter.Clear({0.5f, 0.5f, 0.5f, 1.0f});
    // On a grey of 0.5, multiplying gives 0.25, 0.5 and 0, adding gives 0.5 + 0.25 = 0.75, and
    // half covered white gives 0.25 + 0.5 = 0.75. Pixel 3 is left alone to show that no blend
    // spills over.
    painter.Blend(0, 0, {0.5f, 1.0f, 0.0f, 1.0f}, 1.0f, BlendMode::Multiply);
    painter.Blend(1, 0, {0.25f, 0.25f, 0.25f, 1.0f}, 1.0f, BlendMode::Additive);
    painter.Blend(2, 0, Color::white(), 0.5f, BlendMode::Alpha);
    // Colour channels may be one step off from rounding; alpha must match exactly.
    auto near = [](Color32 a, Color32 b) {
        return std::abs(a.r - b.r) <= 1 && std::abs(a.g - b.g) <= 1 && std::abs(a.b - b.b) <= 1 && a.a == b.a;
    };
    EXPECT_TRUE(near(Top(canvas, 0, 0), {64, 128, 0, 255}));
    EXPECT_TRUE(near(Top(canvas, 1, 0), {191, 191, 191, 255}));
    EXPECT_TRUE(near(Top(canvas, 2, 0), {191, 191, 191, 255}));
    EXPECT_TRUE(near(Top(canvas, 3, 0), {128, 128, 128, 255}));
}

TEST(PaintShapeTest, DistancesOfTheBasicShapes) {
    struct Case {
        const char* name;
        PaintShape shape;
        Vector2 point;
        float distance;
    };
    // Distances are negative inside and positive outside. The rounded corner is measured from the
    // arc's centre at (3, 3): (-1, -1) is sqrt(32) away, less the radius of 3. In the subtract
    // case the point is 3 deep in the removed circle, so it counts as 3 outside the result.
    const Case cases[] = {
        {"circle centre", PaintShape::Circle({0, 0}, 5), {0, 0}, -5.0f},
        {"circle outside", PaintShape::Circle({0, 0}, 5), {8, 0}, 3.0f},
        {"rect side", PaintShape::Rectangle({0, 0, 10, 4}), {5, -3}, 3.0f},
        {"rect inside", PaintShape::Rectangle({0, 0, 10, 4}), {5, 1}, -1.0f},
        {"rounded corner", PaintShape::RoundedRect({0, 0, 10, 10}, 3), {-1, -1}, std::sqrt(32.0f) - 3.0f},
        {"triangle inside", PaintShape::Polygon({{0, 0}, {10, 0}, {0, 10}}), {2, 2}, -2.0f},
        {"triangle outside", PaintShape::Polygon({{0, 0}, {10, 0}, {0, 10}}), {-3, 5}, 3.0f},
        {"capsule end", PaintShape::Capsule({0, 0}, {10, 0}, 2), {13, 0}, 1.0f},
        {"ellipse tip", PaintShape::Ellipse({0, 0}, {8, 2}), {10, 0}, 2.0f},
        {"union", PaintShape::Circle({0, 0}, 2).Union(PaintShape::Circle({10, 0}, 2)), {10, 0}, -2.0f},
        {"subtract", PaintShape::Circle({0, 0}, 5).Subtract(PaintShape::Circle({0, 0}, 3)), {0, 0}, 3.0f},
        {"grown", PaintShape::Circle({0, 0}, 5).Grown(2), {8, 0}, 1.0f},
        {"translated", PaintShape::Circle({0, 0}, 1).Translated({5, 5}), {5, 5}, -1.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.shape.DistanceAt(c.point), c.distance, 0.05f) << c.name;
    }
    // Two points enclose no area, so a polygon refuses them.
    EXPECT_THROW(PaintShape::Polygon({{0, 0}, {1, 1}}), std::logic_error);
}

TEST(PaintShapeTest, MaskShapeFollowsThePictureItCameFrom) {
    Texture2D mask(40, 40);
    Painter(mask).Fill(PaintShape::Circle({20.0f, 20.0f}, 10.0f), Color::white());
    // The offset places the mask's left edge at x = 100, which moves the circle's middle from 20
    // to 120.
    const PaintShape fromMask = PaintShape::FromMask(mask, {100.0f, 0.0f});
    const PaintShape circle = PaintShape::Circle({120.0f, 20.0f}, 10.0f);
    // Near the edge, where outlines and shadows look, the distance is within a pixel; deep inside it is
    // only known to be deep.
    const Vector2 points[] = {{130, 20}, {127, 27}, {128, 20}, {135, 20}, {120, 33}, {150, 20}};
    for (const Vector2& p : points) {
        EXPECT_NEAR(fromMask.DistanceAt(p), circle.DistanceAt(p), 0.75f) << p.x << "," << p.y;
    }
    EXPECT_LT(fromMask.DistanceAt({120, 20}), -8.0f);
    // An outline of the mask lies on the circle's edge.
    Texture2D out(160, 40);
    Painter(out).Stroke(fromMask, 2.0f, Color::white());

    // x = 130 is the circle's right edge, 120 + 10; the middle stays empty because only the
    // outline is stroked.
    EXPECT_GT(Top(out, 130, 20).a, 100);
    EXPECT_EQ(Top(out, 120, 20).a, 0);
}

TEST(PaintNoiseTest, RepeatsAcrossItsPeriodAndStaysInRange) {
    // The uneven steps sample many places between whole numbers. Only y is shifted by the period
    // of 4, so repetition is checked in that direction alone.
    for (float y = 0.0f; y < 4.0f; y += 0.37f) {
        for (float x = 0.0f; x < 4.0f; x += 0.41f) {
            EXPECT_NEAR(PaintNoise::Fractal(x, y, 3, 7u, 0, 4), PaintNoise::Fractal(x, y + 4.0f, 3, 7u, 0, 4),
                        1e-5f);
            const float v = PaintNoise::Fractal(x, y, 4, 9u);
            EXPECT_GE(v, 0.0f);
            EXPECT_LE(v, 1.0f);
        }
    }
    // The same point under two seeds must differ; noise that ignored its seed would pass all the
    // checks above.
    EXPECT_NE(PaintNoise::Value(1.5f, 1.5f, 1u), PaintNoise::Value(1.5f, 1.5f, 2u));
}

}  // namespace
}  // namespace platform
