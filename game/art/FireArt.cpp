/*
 * Paints the fire's sprites, the flame frames and a glowing ember, and registers each under its
 * own name. The frame number sets only the sway of the tongues and the noise seed, so the frames
 * differ in lean and mottling while the base stays in place.
 */
#include "game/art/FireArt.hpp"

#include "game/art/ArtTypes.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/art/ArtKit.hpp"
#include "game/art/ArtPalette.hpp"
#include "game/art/SpriteLibrary.hpp"
#include "platform/render/PaintNoise.hpp"
#include "platform/render/Painter.hpp"

namespace Art {

namespace {

// A tongue of flame: a teardrop from a round base up to a tip that leans by `lean` pixels.
PaintShape Tongue(Vector2 base, float radius, float height, float lean) {
    const Vector2 tip(base.x + lean, base.y - height);
    // The waist, 45 percent up, takes only 40 percent of the lean, so the tongue bends more
    // towards its tip. With base (32, 74), height 68 and lean 5 it lies at (34, 43.4) and the tip
    // at (37, 6).
    const Vector2 waist(base.x + lean * 0.4f, base.y - height * 0.45f);
    return PaintShape::Circle(base, radius)
        .Union(PaintShape::Polygon({{base.x - radius, base.y},
                                    {waist.x - radius * 0.7f, waist.y},
                                    tip,
                                    {waist.x + radius * 0.7f, waist.y},
                                    {base.x + radius, base.y}}))
        .Grown(1.0f);
}

}  // namespace

std::shared_ptr<platform::Texture2D> FireArt::PaintFlame(int frame) {
    auto texture = platform::Texture2D::Create(64, 96);
    texture->name = "fire_flame";
    Painter p(*texture);
    // Frame 0 leans 5 px left, frame 1 stands upright and frame 2 leans 5 px right.
    const float sway = static_cast<float>(frame - 1) * 5.0f;
    const PaintShape outer = Tongue({32.0f, 74.0f}, 19.0f, 68.0f, sway)
                                 .Union(Tongue({22.0f, 78.0f}, 11.0f, 40.0f, sway - 8.0f))
                                 .Union(Tongue({43.0f, 78.0f}, 10.0f, 36.0f, sway + 7.0f))
                                 .Cached(8.0f, 1.0f);
    // The bright core follows only 60 percent of the sway, so it moves less than the flame around
    // it.
    const PaintShape inner = Tongue({32.0f, 78.0f}, 11.0f, 42.0f, sway * 0.6f);
    p.Shadow(outer, {0.0f, 0.0f}, 7.0f, Color(1.0f, 0.45f, 0.05f, 0.55f), platform::BlendMode::Additive);
    const unsigned seed = 71u + static_cast<unsigned>(frame) * 13u;
    p.Fill(outer, Paint::Custom([seed](Vector2 q) {
               const float n = PaintNoise::Fractal(q.x / 9.0f, q.y / 14.0f, 2, seed);
               // Runs from 0 at y 8 to 1 at y 88, so the flame is redder at the tip and more
               // orange at the base. Height weighs 0.8 and noise 0.2, enough to break up the
               // smooth gradient.
               const float t = std::clamp((q.y - 8.0f) / 80.0f, 0.0f, 1.0f);
               const Color c = Color::Lerp(Hex(0xE8361A), Hex(0xFF9A1E), t * 0.8f + n * 0.2f);
               return Color(c.r, c.g, c.b, 0.95f);
           }));
    p.Fill(inner, Paint::Linear({32.0f, 36.0f}, {32.0f, 90.0f}, Hex(0xFFD34A), Hex(0xFFF6D0)));
    p.InnerShadow(outer, {0.0f, 2.0f}, 3.0f, Color(1.0f, 0.9f, 0.5f, 0.35f));
    return texture;
}

std::shared_ptr<platform::Texture2D> FireArt::PaintEmber() {
    auto texture = platform::Texture2D::Create(16, 16);
    texture->name = "fire_ember";
    Painter p(*texture);
    // Alpha reaches 0 right at the circle's radius of 7.5, so the ember fades out without a
    // visible rim.
    p.Fill(PaintShape::Circle({8.0f, 8.0f}, 7.5f),
           Paint::Radial({8.0f, 8.0f}, 7.5f,
                         {{0.0f, Color(1.0f, 0.96f, 0.75f, 1.0f)}, {1.0f, Color(1.0f, 0.4f, 0.05f, 0.0f)}}));
    return texture;
}

void FireArt::Register() {
    static bool done = false;
    // A second call returns here, so the sprites are not registered again.
    if (done) {
        return;
    }
    done = true;
    for (int frame = 0; frame < kFlameFrames; ++frame) {
        const std::string name = "fire_flame_" + std::to_string(frame);
        SpriteLibrary::Register(name, [frame, name] {
            auto texture = PaintFlame(frame);
            texture->name = name;
            // The flame stands on its base.
            return ArtKit::ToSprite(std::move(texture), {0.5f, 0.15f});
        });
    }
    SpriteLibrary::Register("fire_ember", [] { return ArtKit::ToSprite(PaintEmber()); });
}

}  // namespace Art
