/*
 * Paints the rope and its fittings: a tiling strand, a hook, a flame, a smoke puff and a short
 * frayed end. The strand is computed pixel by pixel and the others are mostly layered shapes,
 * where later layers cover earlier ones. PaintStub reuses PaintLine's pixels, so a change to the
 * strand's look or size carries over to the stub. Register runs its body once and gives the
 * SpriteLibrary lambdas that paint and wrap the textures, some with a pivot of their own.
 */
#include "game/art/RopeArt.hpp"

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

constexpr float kPi = platform::Mathf::PI;
constexpr Color kHempLight = Hex(0xE2C089);
constexpr Color kHemp = Hex(0xB98E52);
constexpr Color kHempDark = Hex(0x6E4D24);

}  // namespace

std::shared_ptr<platform::Texture2D> RopeArt::PaintLine() {
    auto texture = platform::Texture2D::Create(kLineWidth, kLineHeight);
    texture->name = "rope_line";
    texture->wrapMode = platform::TextureWrapMode::Repeat;
    Painter p(*texture);
    const float w = static_cast<float>(kLineWidth);
    const float h = static_cast<float>(kLineHeight);
    // Two strands twisted round each other: diagonal bands whose period fits the tile, so it repeats
    // without a seam; shaded round across the rope's width.
    p.Fill(PaintShape::Rectangle({0.0f, 2.0f, w, h - 4.0f}), Paint::Custom([=](Vector2 q) {
               // The strand fills the rows from 2 to 18 of 20, and across runs from 0 to 1 over
               // them, so the sine below is brightest along the rope's middle.
               const float across = (q.y - 2.0f) / (h - 4.0f);
               // A strand is 16 pixels long, so four fit the 64 pixel tile exactly; the factor 1.4
               // slants them. Adding w leaves the phase alone, as it is four whole periods. At
               // (10, 5) the sum is 81, the remainder 1 and twist 0.0625, just past a groove.
               const float twist = std::fmod(q.x + q.y * 1.4f + w, w / 4.0f) / (w / 4.0f);
               // Each strand bulges between two grooves.
               const float bulge = std::sin(twist * kPi);
               const float round = std::sin(across * kPi);
               // The blend stays between 0.15 and 1, so the unclamped lerp cannot overshoot. On
               // the centre line it is 1 at a strand's crest and about 0.45 in a groove; at the
               // rope's edges it drops to 0.15.
               Color c = Color::LerpUnclamped(kHempDark, kHempLight,
                                              0.15f + 0.85f * round * (0.35f + 0.65f * bulge));
               const float fibre = platform::PaintNoise::Value(q.x / 1.2f, q.y / 3.0f, 3u, kLineWidth) - 0.5f;
               c.r += fibre * 0.1f;
               c.g += fibre * 0.1f;
               c.b += fibre * 0.08f;
               return c;
           }));
    // These two dark lines cover y 1 to 2.6 and 17.4 to 19, straddling the strand's hard edges at
    // 2 and 18.
    p.Fill(PaintShape::Rectangle({0.0f, 1.0f, w, 1.6f}), Hex(0x3C2810, 0.8f));
    p.Fill(PaintShape::Rectangle({0.0f, h - 2.6f, w, 1.6f}), Hex(0x3C2810, 0.8f));
    return texture;
}

std::shared_ptr<platform::Texture2D> RopeArt::PaintHook() {
    auto texture = platform::Texture2D::Create(56, 64);
    texture->name = "rope_hook";
    Painter p(*texture);
    // A steel plate bolted to the beam above, a shackle, and the ring the rope is tied to.
    const PaintShape plate = PaintShape::RoundedRect({6.0f, 2.0f, 44.0f, 16.0f}, 4.0f);
    p.Shadow(plate, {0.0f, 3.0f}, 3.0f, Color(0.0f, 0.0f, 0.0f, 0.5f));
    ArtKit::BrushedMetal(p, plate, ArtPalette::steelDark, ArtPalette::steelShine, 17u);
    ArtKit::Bevel(p, plate, 2.0f);
    p.Stroke(plate, 1.8f, ArtPalette::outline);
    ArtKit::Rivet(p, {13.0f, 10.0f}, 3.2f);
    ArtKit::Rivet(p, {43.0f, 10.0f}, 3.2f);

    // Cutting the smaller rounded box out of the larger leaves a loop with walls 4 pixels thick.
    // Its top starts at y 14, over the plate's lower edge at 18, so the two look joined.
    const PaintShape shackle = PaintShape::RoundedRect({21.0f, 14.0f, 14.0f, 22.0f}, 6.0f)
                                   .Subtract(PaintShape::RoundedRect({25.0f, 18.0f, 6.0f, 14.0f}, 3.0f));
    p.Shadow(shackle, {1.0f, 2.0f}, 2.0f, Color(0.0f, 0.0f, 0.0f, 0.5f));
    p.Fill(shackle,
           Paint::Linear({21.0f, 0.0f}, {35.0f, 0.0f}, ArtPalette::steelShine, ArtPalette::steelDark));
    p.Stroke(shackle, 1.5f, ArtPalette::outline);

    // The ring's top is at y 35 and the shackle's bottom at 36, so they overlap by a pixel. The
    // sprite's pivot in Register depends on this centre at y 47.
    const PaintShape ring =
        PaintShape::Circle({28.0f, 47.0f}, 12.0f).Subtract(PaintShape::Circle({28.0f, 47.0f}, 7.0f));
    p.Shadow(ring, {1.0f, 2.0f}, 2.0f, Color(0.0f, 0.0f, 0.0f, 0.5f));
    p.Fill(ring, Paint::Radial({23.0f, 41.0f}, 16.0f, ArtPalette::brassShine, ArtPalette::brassDark));
    p.Stroke(ring, 1.6f, ArtPalette::outline);
    // The rope's knot on the ring's bottom.
    const PaintShape knot = PaintShape::Ellipse({28.0f, 58.0f}, {6.0f, 5.0f});
    p.Fill(knot, Paint::Radial({26.0f, 56.0f}, 7.0f, kHempLight, kHempDark));
    p.Stroke(knot, 1.2f, Hex(0x3C2810));
    return texture;
}

std::shared_ptr<platform::Texture2D> RopeArt::PaintFire() {
    auto texture = platform::Texture2D::Create(32, 44);
    texture->name = "rope_fire";
    Painter p(*texture);
    // A flame is a circle resting on base with a triangle on top. The outer one has its circle
    // centred at (16, 29) with radius 13 and its tip at about (18, 0); moving the tip by 8% of the
    // width makes the flame lean.
    const auto flame = [](float cx, float base, float width, float height) {
        return PaintShape::Circle({cx, base - width * 0.5f}, width * 0.5f)
            .Union(PaintShape::Polygon({{cx - width * 0.5f, base - width * 0.55f},
                                        {cx + width * 0.08f, base - height},
                                        {cx + width * 0.5f, base - width * 0.55f}}));
    };
    const PaintShape outer = flame(16.0f, 42.0f, 26.0f, 42.0f).Cached(4.0f);
    p.Shadow(outer, {0.0f, 0.0f}, 5.0f, Color(1.0f, 0.45f, 0.05f, 0.55f), platform::BlendMode::Additive);
    // Alpha falls from 1 at the base to 0 at the tip, so the flame dissolves upwards. The smaller,
    // yellower flame is then laid over it.
    p.Fill(outer, Paint::Linear({0.0f, 42.0f}, {0.0f, 0.0f}, Hex(0xE8461C), Hex(0xFF9A2E, 0.0f)));
    const PaintShape inner = flame(16.0f, 41.0f, 15.0f, 26.0f).Cached(4.0f);
    p.Fill(inner, Paint::Linear({0.0f, 41.0f}, {0.0f, 14.0f}, Hex(0xFFE27A), Hex(0xFFB13B, 0.3f)));
    return texture;
}

std::shared_ptr<platform::Texture2D> RopeArt::PaintSmokePuff() {
    auto texture = platform::Texture2D::Create(96, 56);
    texture->name = "rope_smoke_puff";
    Painter p(*texture);
    PaintShape cloud = PaintShape::Circle({48.0f, 30.0f}, 18.0f);
    const Vector2 lobes[] = {{26.0f, 34.0f}, {70.0f, 34.0f}, {36.0f, 22.0f},
                             {60.0f, 22.0f}, {14.0f, 38.0f}, {82.0f, 38.0f}};
    const float radii[] = {13.0f, 13.0f, 13.0f, 12.0f, 8.0f, 8.0f};
    for (int i = 0; i < 6; ++i) {
        // Joining the circles into one shape before filling lets the gradient and the inner shadow
        // run over the cloud as a whole, without rims where lobes overlap. The radii pair with the
        // lobes by index, and the loop's 6 must match both arrays.
        cloud = cloud.Union(PaintShape::Circle(lobes[i], radii[i]));
    }
    cloud = cloud.Cached(8.0f);
    p.Fill(cloud, Paint::Linear({0.0f, 6.0f}, {0.0f, 52.0f}, Color(1.0f, 1.0f, 1.0f, 0.95f),
                                Color(0.72f, 0.74f, 0.8f, 0.85f)));
    p.InnerShadow(cloud, {0.0f, -4.0f}, 6.0f, Color(0.35f, 0.38f, 0.45f, 0.35f));
    return texture;
}

std::shared_ptr<platform::Texture2D> RopeArt::PaintStub() {
    // The line's strand turned upright, with a frayed end at the bottom.
    const auto line = PaintLine();
    auto texture = platform::Texture2D::Create(kLineHeight, 48);
    texture->name = "rope_stub";
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < kLineHeight; ++x) {
            // A quarter turn: the stub's x picks the line's row, its y the line's column. Going
            // two columns per row squeezes the twist to half its length, and the modulo wraps at y
            // 32, so row 40 reads column 16. The wrap relies on the line tiling.
            texture->SetPixel(x, y, line->GetPixel((y * 2) % kLineWidth, kLineHeight - 1 - x));
        }
    }
    Painter p(*texture);
    for (int i = 0; i < 4; ++i) {
        // The loose fibres start at x 5, 8.5, 12 and 15.5 and lean left and right in turn, which
        // keeps their ends between 3.5 and 17 in the 20 pixel width.
        const float x = 5.0f + 3.5f * static_cast<float>(i);
        p.Fill(PaintShape::Capsule({x, 40.0f}, {x + (i % 2 == 0 ? -1.5f : 1.5f), 46.0f}, 1.1f), kHemp);
    }
    return texture;
}

void RopeArt::Register() {
    static bool done = false;
    if (done) {
        return;
    }
    done = true;
    SpriteLibrary::Register("rope_line", [] { return ArtKit::ToSprite(PaintLine()); });
    // The hook hangs from its plate; its origin is the ring, where the rope is tied.
    SpriteLibrary::Register("rope_hook", [] { return ArtKit::ToSprite(PaintHook(), {0.5f, 0.27f}); });
    // Pivot heights count up from the bottom, while the painters' y runs down. The hook's 0.27 is
    // its ring at y 47 of 64, and 0.1 here is y 39.6 of 44, just above the flame's base at 42.
    SpriteLibrary::Register("rope_fire", [] { return ArtKit::ToSprite(PaintFire(), {0.5f, 0.1f}); });
    SpriteLibrary::Register("rope_smoke_puff", [] { return ArtKit::ToSprite(PaintSmokePuff()); });
    SpriteLibrary::Register("rope_stub", [] { return ArtKit::ToSprite(PaintStub(), {0.5f, 0.0f}); });
}

}  // namespace Art
