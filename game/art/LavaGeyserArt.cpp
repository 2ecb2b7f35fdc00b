/*
 * Paints the lava geyser's pool, bubble, glow, jet and spark, and registers them by name. Molten
 * supplies the heat colours of the pool, bubble and jet, so a change there recolours all three.
 * The pool and jet are built in layers whose order matters: glow behind, hot fill, cooling
 * patches, inner shading, then the outline over the edges. Register guards itself, so repeated
 * calls do nothing.
 */
#include "game/art/LavaGeyserArt.hpp"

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

// Molten colour by heat 0 (cooling red) to 1 (white-hot).
Color Molten(float heat) {
    // Clamped so that callers can add noise without keeping count; the jet's core asks for more
    // than 1 and simply stays white-hot. Both halves meet at the same orange, so there is no seam
    // at 0.5. A heat of 0.25 is halfway from red to orange.
    heat = std::clamp(heat, 0.0f, 1.0f);
    if (heat < 0.5f) {
        return Color::Lerp(Hex(0x8E1A08), Hex(0xF2601A), heat * 2.0f);
    }
    return Color::Lerp(Hex(0xF2601A), Hex(0xFFF1B0), (heat - 0.5f) * 2.0f);
}

}  // namespace

std::shared_ptr<platform::Texture2D> LavaGeyserArt::PaintPool() {
    auto texture = ArtKit::Picture(140, 70, "lava_pool");
    Painter p(*texture);
    // A wide low ellipse with a narrower one set 8 pixels higher, which gives the pool a raised
    // middle. The same shape serves every layer, so glow, fills and outline share one edge.
    const PaintShape mound = PaintShape::Ellipse({70.0f, 44.0f}, {64.0f, 22.0f})
                                 .Union(PaintShape::Ellipse({70.0f, 36.0f}, {40.0f, 22.0f}))
                                 .Cached(8.0f, 1.0f);
    p.Shadow(mound, {0.0f, 0.0f}, 10.0f, Color(1.0f, 0.35f, 0.05f, 0.55f), platform::BlendMode::Additive);
    p.Fill(mound, Paint::Custom([](Vector2 q) {
               const float n = PaintNoise::Fractal(q.x / 12.0f, q.y / 9.0f, 3, 31u);
               // Core is 1 at the middle column and 0 from 60 pixels out. It also scales the
               // noise, so the rim holds a steady 0.25 while the middle flickers up to 1. At x =
               // 100 core is 0.5, and noise of 0.5 gives a heat of about 0.49.
               const float core = 1.0f - std::clamp(std::abs(q.x - 70.0f) / 60.0f, 0.0f, 1.0f);
               return Molten(0.25f + 0.55f * core * n + 0.2f * core);
           }));
    // Dark crust plates floating on the surface, glowing seams between them.
    p.Fill(mound, Paint::Custom([](Vector2 q) {
               const float n = PaintNoise::Fractal(q.x / 10.0f, q.y / 7.0f, 3, 77u);
               // Noise up to 0.52 leaves the lava bare, and from 0.70 the plate reaches its cap of
               // 0.9, so a little heat still shows through. The seed differs from the fill's, so
               // plates don't follow the hot spots.
               const float a = std::clamp((n - 0.52f) * 5.0f, 0.0f, 0.9f);
               return Color(0.17f, 0.07f, 0.05f, a);
           }));
    p.InnerShadow(mound, {0.0f, -3.0f}, 3.0f, Color(1.0f, 0.85f, 0.4f, 0.5f));
    p.Stroke(mound, 2.0f, Hex(0x2A0C06));
    return texture;
}

std::shared_ptr<platform::Texture2D> LavaGeyserArt::PaintBubble() {
    auto texture = ArtKit::Picture(48, 48, "lava_bubble");
    Painter p(*texture);
    const PaintShape ball = PaintShape::Circle({24.0f, 24.0f}, 19.0f);
    // The gradient starts up and left of the ball's centre, under the highlight, so the bubble
    // looks round and lit from that side.
    p.Fill(ball, Paint::Radial({18.0f, 17.0f}, 26.0f,
                               {{0.0f, Molten(1.0f)}, {0.5f, Molten(0.6f)}, {1.0f, Molten(0.15f)}}));
    p.Fill(PaintShape::Ellipse({17.0f, 15.0f}, {6.0f, 3.5f}), Color(1.0f, 1.0f, 0.9f, 0.6f));
    p.Stroke(ball, 1.8f, Hex(0x3A1006));
    return texture;
}

std::shared_ptr<platform::Texture2D> LavaGeyserArt::PaintGlow() {
    auto texture = ArtKit::Picture(160, 160, "lava_glow");
    Painter p(*texture);
    // Alpha falls to 0 exactly at the circle's radius, so no rim is visible. The stop at 0.45
    // makes it drop quickly at first and then trail off.
    p.Fill(PaintShape::Circle({80.0f, 80.0f}, 79.0f),
           Paint::Radial({80.0f, 80.0f}, 79.0f,
                         {{0.0f, Color(1.0f, 0.62f, 0.22f, 0.9f)},
                          {0.45f, Color(1.0f, 0.38f, 0.08f, 0.45f)},
                          {1.0f, Color(0.8f, 0.12f, 0.02f, 0.0f)}}));
    return texture;
}

std::shared_ptr<platform::Texture2D> LavaGeyserArt::PaintJet() {
    const float w = static_cast<float>(kJetWidth);
    const float h = static_cast<float>(kJetHeight);
    auto texture = ArtKit::Picture(kJetWidth, kJetHeight, "lava_jet");
    Painter p(*texture);
    // A column that rises narrow from its foot (the bottom of the picture) and bursts into a ragged crown.
    const PaintShape column =
        PaintShape::Polygon(
            {{w * 0.5f - 16.0f, h - 2.0f}, {w * 0.5f + 16.0f, h - 2.0f}, {w - 10.0f, 60.0f}, {10.0f, 60.0f}})
            .Union(PaintShape::Circle({w * 0.5f, 50.0f}, 34.0f))
            .Union(PaintShape::Circle({w * 0.5f - 22.0f, 34.0f}, 18.0f))
            .Union(PaintShape::Circle({w * 0.5f + 20.0f, 28.0f}, 17.0f))
            .Cached(10.0f, 2.0f);
    p.Shadow(column, {0.0f, 0.0f}, 12.0f, Color(1.0f, 0.4f, 0.05f, 0.6f), platform::BlendMode::Additive);
    p.Fill(column, Paint::Custom([w](Vector2 q) {
               // Distance from the middle line, 0 there and 1 at the sides of the picture. The
               // noise is stretched about five times longer in y than in x, so it forms streaks
               // running up the jet.
               const float across = std::abs(q.x - w * 0.5f) / (w * 0.5f);
               const float streak = PaintNoise::Fractal(q.x / 7.0f, q.y / 38.0f, 3, 61u);
               // The middle starts above 1 so that it stays nearly white even where the noise
               // lowers it; at the sides the base heat is down to 0.15.
               return Molten(1.05f - across * 0.9f + (streak - 0.5f) * 0.45f);
           }));
    // Darker cooling streaks toward the edges, running up the column.
    p.Fill(column, Paint::Custom([w](Vector2 q) {
               const float across = std::abs(q.x - w * 0.5f) / (w * 0.5f);
               const float n = PaintNoise::Fractal(q.x / 6.0f, q.y / 45.0f, 3, 19u);
               // Multiplying by across keeps the core clear of dark streaks. Noise of 0.7 halfway
               // out gives 0.15 * 4 * 0.5 = 0.3, and 0.7 is the most that can cover the heat
               // beneath.
               const float a = std::clamp((n - 0.55f) * 4.0f * across, 0.0f, 0.7f);
               return Color(0.3f, 0.05f, 0.02f, a);
           }));
    p.InnerShadow(column, {3.0f, 0.0f}, 5.0f, Color(0.3f, 0.03f, 0.0f, 0.5f));
    p.Stroke(column, 2.0f, Hex(0x3A0E05));
    return texture;
}

std::shared_ptr<platform::Texture2D> LavaGeyserArt::PaintSpark() {
    auto texture = ArtKit::Picture(24, 24, "lava_spark");
    Painter p(*texture);
    // Like the glow, the colour reaches zero alpha at the circle's edge, so the spark ends softly
    // and needs no outline.
    p.Fill(PaintShape::Circle({12.0f, 12.0f}, 11.5f), Paint::Radial({12.0f, 12.0f}, 11.5f,
                                                                    {{0.0f, Color(1.0f, 0.95f, 0.7f, 1.0f)},
                                                                     {0.4f, Color(1.0f, 0.55f, 0.15f, 0.85f)},
                                                                     {1.0f, Color(0.9f, 0.2f, 0.0f, 0.0f)}}));
    return texture;
}

void LavaGeyserArt::Register() {
    static bool done = false;
    if (done) {
        return;
    }
    done = true;
    SpriteLibrary::Register("lava_pool", [] { return ArtKit::Named(PaintPool(), "lava_pool"); });
    SpriteLibrary::Register("lava_bubble", [] { return ArtKit::Named(PaintBubble(), "lava_bubble"); });
    SpriteLibrary::Register("lava_glow", [] { return ArtKit::Named(PaintGlow(), "lava_glow"); });
    // The jet stands on its foot: scaling it in y grows it upward.
    SpriteLibrary::Register("lava_jet", [] { return ArtKit::Named(PaintJet(), "lava_jet", {0.5f, 0.0f}); });
    SpriteLibrary::Register("lava_spark", [] { return ArtKit::Named(PaintSpark(), "lava_spark"); });
}

}  // namespace Art
