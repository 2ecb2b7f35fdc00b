/*
 * Paints the loading screen: a full-screen shaft and the two parts of its progress bar. Register
 * gives SpriteLibrary a lambda per picture, which calls the painter and turns the texture into a
 * sprite, with a pivot and slice borders where the bar needs them. The painters work from back to
 * front, so the order of their calls decides what covers what. Frame and fill are tied by size:
 * the frame's slot is 520 - 32 = 488 px wide and 72 - 32 = 40 px high, just the size of the fill's
 * texture.
 */
#include "game/art/LoaderArt.hpp"

#include "game/art/ArtTypes.hpp"

#include <algorithm>
#include <cmath>

#include "game/art/ArtKit.hpp"
#include "game/art/ArtPalette.hpp"
#include "game/art/SpriteLibrary.hpp"
#include "platform/render/PaintNoise.hpp"
#include "platform/render/Painter.hpp"

namespace Art {

namespace {

// A gear seen dimly through the haze: one flat colour with a faint lit rim.
void GhostGear(Painter& p, Vector2 c, float radius, int teeth, float phase, Color color) {
    // The hole of 0.3 radius leaves a ring. Of the five gears in the backdrop only the 70 px one
    // is below the limit of 80 and takes the smaller value in Cached.
    const PaintShape gear = PaintShape::Gear(c, radius, radius * 0.84f, teeth, phase)
                                .Subtract(PaintShape::Circle(c, radius * 0.3f))
                                .Cached(8.0f, radius > 80.0f ? 2.0f : 1.0f);
    p.Fill(gear, color);
    // The rim's alpha follows the gear's own, for example 0.85 * 0.35 = 0.30, so a fainter gear
    // gets a fainter edge.
    p.InnerShadow(gear, {0.0f, 3.0f}, 3.0f, Color(1.0f, 1.0f, 1.0f, color.a * 0.35f));
}

}  // namespace

std::shared_ptr<platform::Texture2D> LoaderArt::PaintBackdrop() {
    auto texture = platform::Texture2D::Create(kBackdropWidth, kBackdropHeight);
    Painter p(*texture);
    const float w = kBackdropWidth;
    const float h = kBackdropHeight;
    const PaintShape whole = PaintShape::Rectangle({0.0f, 0.0f, w, h});
    // Deep shaft: cold light from high above, fading into darkness, with drifting haze.
    p.Fill(whole, Paint::Custom([w, h](Vector2 q) {
               const float down = q.y / h;
               const float across = std::abs(q.x / w - 0.5f) * 2.0f;
               const float haze = platform::PaintNoise::Fractal(q.x / 220.0f, q.y / 160.0f, 3, 41u);
               // Brightness falls with depth and towards the sides. With a neutral haze of 0.5 the
               // top centre gets 0.9, a top corner 0.9 - 0.35 = 0.55 and the bottom centre 0. The
               // clamp is needed because LerpUnclamped would run past the dark colour: a bottom
               // corner comes to -0.35.
               const float light = std::clamp(
                   (1.0f - down) * 0.9f - across * across * 0.35f + (haze - 0.5f) * 0.25f, 0.0f, 1.0f);
               return Color::LerpUnclamped(Hex(0x07090D), Hex(0x2C3A4C), light);
           }));
    // Painted before the light shafts, so the light falls over the gears. The four larger ones run
    // past a side edge, the first from x = -70 to 310; only the 70 px gear lies whole in the
    // picture.
    GhostGear(p, {120.0f, 260.0f}, 190.0f, 16, 8.0f, Hex(0x0B0F15, 0.85f));
    GhostGear(p, {610.0f, 520.0f}, 150.0f, 12, 3.0f, Hex(0x0D1219, 0.85f));
    GhostGear(p, {180.0f, 900.0f}, 230.0f, 18, 0.0f, Hex(0x090C11, 0.9f));
    GhostGear(p, {640.0f, 1160.0f}, 170.0f, 14, 12.0f, Hex(0x080B10, 0.9f));
    GhostGear(p, {430.0f, 760.0f}, 70.0f, 9, 5.0f, Hex(0x111821, 0.8f));
    // Light shafts falling from the top.
    for (const float x : {220.0f, 410.0f, 560.0f}) {
        // The shaft leans right and widens from 70 px at the top to 170 px at the bottom. Its
        // light has faded to nothing at y = 1024, so no lower edge shows.
        const PaintShape ray =
            PaintShape::Polygon({{x - 30.0f, 0.0f}, {x + 40.0f, 0.0f}, {x + 160.0f, h}, {x - 10.0f, h}});
        p.Fill(ray,
               Paint::Linear({0.0f, 0.0f}, {0.0f, h * 0.8f}, Color(0.7f, 0.85f, 1.0f, 0.10f),
                             Color(0.7f, 0.85f, 1.0f, 0.0f)),
               platform::BlendMode::Additive);
    }
    // A warm glow where the climb ends, far above.
    p.Shadow(PaintShape::Ellipse({w * 0.5f, -40.0f}, {260.0f, 120.0f}), {0.0f, 0.0f}, 140.0f,
             Color(1.0f, 0.75f, 0.4f, 0.35f), platform::BlendMode::Additive);
    texture->name = "loader_backdrop";
    return texture;
}

std::shared_ptr<platform::Texture2D> LoaderArt::PaintFrame() {
    auto texture = platform::Texture2D::Create(kFrameWidth, kFrameHeight);
    Painter p(*texture);
    const float w = kFrameWidth;
    const float h = kFrameHeight;
    const PaintShape outer = PaintShape::RoundedRect({4.0f, 3.0f, w - 8.0f, h - 8.0f}, (h - 8.0f) * 0.5f);
    p.Shadow(outer, {0.0f, 3.0f}, 3.0f, Color(0.0f, 0.0f, 0.0f, 0.6f));
    ArtKit::BrushedMetal(p, outer, ArtPalette::steel, ArtPalette::steelShine, 23u);
    ArtKit::Bevel(p, outer, 3.0f);
    p.Stroke(outer, 3.0f, ArtPalette::outline);
    // The slot the fill glows in: sunk into the frame.
    const PaintShape slot = PaintShape::RoundedRect({16.0f, 14.0f, w - 32.0f, h - 32.0f}, (h - 32.0f) * 0.5f);
    p.Fill(slot, Paint::Linear({0.0f, 14.0f}, {0.0f, h - 18.0f}, Hex(0x05070A), Hex(0x1C232D)));
    p.InnerShadow(slot, {0.0f, 5.0f}, 4.0f, Color(0.0f, 0.0f, 0.0f, 0.8f));
    p.Stroke(slot, 2.0f, Color(1.0f, 1.0f, 1.0f, 0.12f));
    // The slot spans y = 14 to 54, so its middle is 34, which is h * 0.5 - 2. The rivets come last
    // because they sit across the slot's ends.
    ArtKit::Rivet(p, {18.0f, h * 0.5f - 2.0f}, 4.0f);
    ArtKit::Rivet(p, {w - 18.0f, h * 0.5f - 2.0f}, 4.0f);
    texture->name = "loading_bar_frame";
    return texture;
}

std::shared_ptr<platform::Texture2D> LoaderArt::PaintFill() {
    auto texture = platform::Texture2D::Create(kFillWidth, kFillHeight);
    Painter p(*texture);
    const float w = kFillWidth;
    const float h = kFillHeight;
    const PaintShape bar = PaintShape::RoundedRect({0.0f, 0.0f, w, h}, h * 0.5f);
    p.Fill(bar, Paint::Linear({0.0f, 0.0f}, {0.0f, h},
                              {{0.0f, ArtPalette::fillGreenLight},
                               {0.45f, ArtPalette::fillGreen},
                               {1.0f, ArtPalette::fillGreenDark}}));
    // Moving-belt stripes, then the glassy highlight along the top.
    p.SetClip(bar);
    // The second colour has zero alpha, so only every other stripe lightens the green.
    ArtKit::HazardStripes(p, bar, 14.0f, Color(1.0f, 1.0f, 1.0f, 0.16f), Color(1.0f, 1.0f, 1.0f, 0.0f));
    p.Fill(PaintShape::RoundedRect({h * 0.3f, 3.0f, w - h * 0.6f, h * 0.32f}, h * 0.16f),
           Paint::Linear({0.0f, 3.0f}, {0.0f, 3.0f + h * 0.32f}, Color(1.0f, 1.0f, 1.0f, 0.75f),
                         Color(1.0f, 1.0f, 1.0f, 0.1f)));
    p.ClearClip();
    p.InnerShadow(bar, {0.0f, -3.0f}, 3.0f, Color(0.0f, 0.25f, 0.0f, 0.6f));
    texture->name = "loading_bar_fill";
    return texture;
}

void LoaderArt::Register() {
    SpriteLibrary::Register("loader_backdrop", [] { return ArtKit::ToSprite(PaintBackdrop()); });
    SpriteLibrary::Register("loading_bar_frame", [] {
        // The 36 px borders hold the round ends and their rivets: the frame's curve ends at 4 + 32
        // = 36 and the slot's at 16 + 20 = 36, so stretching the middle leaves them in shape.
        return ArtKit::ToSprite(PaintFrame(), {0.5f, 0.5f}, {36.0f, 24.0f, 36.0f, 24.0f});
    });
    // Pivot on the left end: the bar grows to the right.
    SpriteLibrary::Register("loading_bar_fill", [] { return ArtKit::ToSprite(PaintFill(), {0.0f, 0.5f}); });
}

}  // namespace Art
