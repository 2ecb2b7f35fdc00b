/*
 * Paints an upright air gauge as three pictures of one size, so the dark tube, the column of air
 * and the glass with its caps line up when laid over each other. The two shape helpers at the top
 * fix the geometry, and the three painters draw from it or from the same constants. Registering
 * hands over functions that paint when they are called, so registering draws nothing itself.
 */
#include "game/art/AirGaugeArt.hpp"

#include "game/art/ArtKit.hpp"
#include "game/art/ArtPalette.hpp"
#include "game/art/ArtTypes.hpp"
#include "game/art/SpriteLibrary.hpp"

namespace Art {

namespace {

constexpr float kW = static_cast<float>(AirGaugeArt::kWidth);
constexpr float kCenterX = kW * 0.5f;
constexpr float kTubeHalf = 15.0f;

// The air column, set 3 pixels in from the tube at each side and 6 at each end. With the current
// constants it covers x 16 to 40 and y 46 to 354.
PaintShape Inside() {
    return PaintShape::RoundedRect(
        {kCenterX - kTubeHalf + 3.0f, AirGaugeArt::kInnerTop, 2.0f * (kTubeHalf - 3.0f),
         AirGaugeArt::kInnerBottom - AirGaugeArt::kInnerTop},
        9.0f);
}

// The glass outline, x 13 to 43 and y 40 to 360. The corner radius equals half the width, which
// makes both ends full half circles.
PaintShape Tube() {
    return PaintShape::RoundedRect({kCenterX - kTubeHalf, AirGaugeArt::kInnerTop - 6.0f, 2.0f * kTubeHalf,
                                    AirGaugeArt::kInnerBottom - AirGaugeArt::kInnerTop + 12.0f},
                                   kTubeHalf);
}

// Draws one brass end cap, 48 pixels wide and centred on the tube. The shadow goes down first, so
// the metal covers all of it but the part that sticks out; the rivets come last, at half the cap's
// height.
void Cap(Painter& p, float top, float height) {
    const PaintShape cap = PaintShape::RoundedRect({kCenterX - 24.0f, top, 48.0f, height}, 8.0f);
    p.Shadow(cap, {0.0f, 2.0f}, 3.0f, ArtPalette::shadow);
    ArtKit::BrushedMetal(p, cap, ArtPalette::brassDark, ArtPalette::brassLight, 17u);
    ArtKit::Bevel(p, cap, 3.0f);
    p.Stroke(cap, 2.0f, ArtPalette::outline);
    ArtKit::Rivet(p, {kCenterX - 15.0f, top + height * 0.5f}, 3.0f);
    ArtKit::Rivet(p, {kCenterX + 15.0f, top + height * 0.5f}, 3.0f);
}

}  // namespace

std::shared_ptr<platform::Texture2D> AirGaugeArt::PaintBack() {
    auto texture = ArtKit::Picture(AirGaugeArt::kWidth, AirGaugeArt::kHeight, "air_gauge_back");
    Painter p(*texture);
    p.Fill(Tube(), Paint::Linear({kCenterX - kTubeHalf, 0.0f}, {kCenterX + kTubeHalf, 0.0f},
                                 Color(0.03f, 0.09f, 0.16f, 0.92f), Color(0.06f, 0.16f, 0.26f, 0.92f)));
    return texture;
}

std::shared_ptr<platform::Texture2D> AirGaugeArt::PaintFill() {
    auto texture = ArtKit::Picture(AirGaugeArt::kWidth, AirGaugeArt::kHeight, "air_gauge_fill");
    Painter p(*texture);
    // Pale where the air is fresh (the top of the tube), deeper blue toward the bottom, rounder across.
    const PaintShape inside = Inside();
    p.Fill(inside, Paint::Linear({0.0f, kInnerTop}, {0.0f, kInnerBottom}, Hex(0xD8F6FF), Hex(0x2F9BE0)));
    p.InnerShadow(inside, {4.0f, 0.0f}, 4.0f, Color(0.0f, 0.15f, 0.35f, 0.45f));
    // Air pockets rising in the column.
    for (int i = 0; i < 9; ++i) {
        // Nine rings 33 pixels apart, from y 70 to y 334, so they stay inside the column. The x
        // position cycles through 23, 28 and 33.
        const float y = kInnerTop + 24.0f + static_cast<float>(i) * 33.0f;
        const float x = kCenterX + ((i % 3) - 1) * 5.0f;
        p.Stroke(PaintShape::Circle({x, y}, 2.5f + static_cast<float>(i % 2)), 1.0f,
                 Color(1.0f, 1.0f, 1.0f, 0.6f));
    }
    return texture;
}

std::shared_ptr<platform::Texture2D> AirGaugeArt::PaintFrame() {
    auto texture = ArtKit::Picture(AirGaugeArt::kWidth, AirGaugeArt::kHeight, "air_gauge_frame");
    Painter p(*texture);
    const PaintShape tube = Tube();
    // The glass: a shine down its left side and a thin rim.
    p.Fill(PaintShape::Capsule({kCenterX - 8.0f, kInnerTop + 8.0f}, {kCenterX - 8.0f, kInnerBottom - 8.0f},
                               2.5f),
           Color(1.0f, 1.0f, 1.0f, 0.35f));
    p.Stroke(tube, 3.0f, Color(0.75f, 0.9f, 1.0f, 0.85f));
    p.Stroke(tube.Grown(2.0f), 1.5f, ArtPalette::outline);
    // The scale: a long tick each quarter, short ones between.
    for (int i = 1; i < 8; ++i) {
        // Divides the inner height of 308 pixels by eight. Even steps are the quarters: i = 2
        // gives y 123, i = 4 gives 200 and i = 6 gives 277.
        const float y = kInnerTop + (kInnerBottom - kInnerTop) * static_cast<float>(i) / 8.0f;
        const float length = i % 2 == 0 ? 9.0f : 5.0f;
        p.Fill(
            PaintShape::Capsule({kCenterX + kTubeHalf - length, y}, {kCenterX + kTubeHalf - 2.0f, y}, 1.0f),
            Color(1.0f, 1.0f, 1.0f, 0.7f));
    }
    // The caps are drawn after the glass because they hide its rounded ends: they span y 8 to 42
    // and 358 to 392, overlapping the tube by 2 pixels each. The air column still ends 4 pixels
    // short of them.
    Cap(p, 8.0f, 34.0f);
    Cap(p, kInnerBottom + 4.0f, 34.0f);
    // The full end carries a little bubble, so the gauge reads as air.
    const Vector2 mark(kCenterX, 25.0f);
    // Centred on the upper cap (8 + 34 / 2 = 25), between its two rivets.
    p.Fill(PaintShape::Circle(mark, 8.0f), Color(0.75f, 0.93f, 1.0f, 0.9f));
    p.Stroke(PaintShape::Circle(mark, 8.0f), 1.5f, ArtPalette::outline);
    p.Fill(PaintShape::Ellipse(mark + Vector2(-3.0f, -3.0f), {2.5f, 1.8f}), Color(1.0f, 1.0f, 1.0f, 0.95f));
    return texture;
}

void AirGaugeArt::Register() {
    static bool done = false;
    if (done) {
        return;
    }
    done = true;
    SpriteLibrary::Register("air_gauge_back", [] { return ArtKit::Named(PaintBack(), "air_gauge_back"); });
    SpriteLibrary::Register("air_gauge_fill", [] { return ArtKit::Named(PaintFill(), "air_gauge_fill"); });
    SpriteLibrary::Register("air_gauge_frame", [] { return ArtKit::Named(PaintFrame(), "air_gauge_frame"); });
}

}  // namespace Art
