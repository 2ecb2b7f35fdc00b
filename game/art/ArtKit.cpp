/*
 * Provides the shared drawing steps for metal parts and the helpers that create, name, wrap and
 * cut pictures. The drawing methods layer shadow, fill, shading and outline in that order, because
 * each layer covers part of the one before. Sizes are mostly fractions of a radius, with lower
 * limits on line widths so small parts keep a visible edge. Nothing is kept between calls: the
 * result depends on the arguments and on what the painter already holds.
 */
#include "game/art/ArtKit.hpp"

#include "game/art/ArtTypes.hpp"

#include <algorithm>
#include <cmath>

#include "game/art/ArtPalette.hpp"
#include "platform/render/PaintNoise.hpp"

namespace Art {

void ArtKit::Rivet(Painter& painter, Vector2 center, float radius) {
    const PaintShape head = PaintShape::Circle(center, radius);
    painter.Shadow(head, {radius * 0.25f, radius * 0.45f}, radius * 0.5f, {0.0f, 0.0f, 0.0f, 0.55f});
    // The gradient is centred up and to the left, about 0.53 radii from the middle. The farthest
    // rim point is then about 1.53 radii away, so a gradient of 1.6 radii comes close to its dark
    // end there.
    painter.Fill(head, Paint::Radial(center - Vector2(radius * 0.35f, radius * 0.4f), radius * 1.6f,
                                     {{0.0f, ArtPalette::steelShine},
                                      {0.35f, ArtPalette::steelLight},
                                      {1.0f, ArtPalette::steelDark}}));
    // The 1 pixel floor holds up to a radius of about 5.5; a rivet of radius 3 would otherwise get
    // a 0.54 pixel edge.
    painter.Stroke(head, std::max(1.0f, radius * 0.18f), Hex(0x14171C, 0.85f));
    painter.Fill(PaintShape::Circle(center - Vector2(radius * 0.35f, radius * 0.38f), radius * 0.22f),
                 Color(1.0f, 1.0f, 1.0f, 0.7f));
}

void ArtKit::BrushedMetal(Painter& painter, const PaintShape& shape, Color dark, Color light, unsigned seed) {
    const float top = shape.bounds().yMin();
    // At least 1, because the colour function divides by it.
    const float height = std::max(1.0f, shape.bounds().height);
    painter.Fill(shape,
                 Paint::Custom([=](Vector2 p) { return BrushedMetalAt(p, top, height, dark, light, seed); }));
}

// The height must not be zero. A point outside the span continues the same light ramp until the
// clamp stops it.
Color ArtKit::BrushedMetalAt(Vector2 p, float top, float height, Color dark, Color light, unsigned seed) {
    // Noise is stretched 36 times further along x than along y (90 against 2.5), which turns its
    // spots into streaks.
    const float streak = platform::PaintNoise::Fractal(p.x / 90.0f, p.y / 2.5f, 2, seed);
    const float grain = platform::PaintNoise::Value(p.x / 3.0f, p.y / 3.0f, seed + 7u);
    const float light01 = 0.75f - 0.35f * (p.y - top) / height;  // light from above
    // With both noises at 0.5 this gives 0.525 at the top and 0.28 at the bottom. The clamp is
    // needed because the blend below does not limit its factor.
    const float t = std::clamp(light01 * 0.7f + (streak - 0.5f) * 0.35f + (grain - 0.5f) * 0.06f, 0.0f, 1.0f);
    return Color::LerpUnclamped(dark, light, t);
}

// Two inner shadows with opposite offsets make the edge. Strength scales their opacity and leaves
// the width to depth.
void ArtKit::Bevel(Painter& painter, const PaintShape& shape, float depth, float strength) {
    painter.InnerShadow(shape, {depth, depth}, depth, Color(1.0f, 1.0f, 1.0f, 0.35f * strength));
    painter.InnerShadow(shape, {-depth, -depth}, depth, Color(0.0f, 0.0f, 0.0f, 0.45f * strength));
}

void ArtKit::Gear(Painter& painter, Vector2 center, float radius, int teeth, float phaseDegrees, Color dark,
                  Color mid, Color light) {
    const float root = radius * 0.84f;
    PaintShape body = PaintShape::Gear(center, radius, root, teeth, phaseDegrees);
    // Spoke windows between the rim and the hub.
    auto window = [&](int i) {
        // Five windows 72 degrees apart turn with the teeth. With y down, phase 0 puts the first
        // one straight below the centre. They reach from 0.30 to 0.64 of the radius, which leaves
        // solid metal around the hub (0.2) and below the teeth (0.84).
        const float a = (phaseDegrees + 90.0f + 72.0f * static_cast<float>(i)) * 3.14159265f / 180.0f;
        return PaintShape::Circle(center + Vector2(std::cos(a), std::sin(a)) * (radius * 0.47f),
                                  radius * 0.17f);
    };
    PaintShape holes = window(0);
    for (int i = 1; i < 5; ++i) {
        holes = holes.Union(window(i));
    }
    // The finished outline is used again for the shadow, the fill, the bevel and the final stroke.
    body = body.Subtract(holes).Cached(radius * 0.2f, radius > 60.0f ? 2.0f : 1.0f);
    painter.Shadow(body, {radius * 0.04f, radius * 0.07f}, radius * 0.05f, {0.0f, 0.0f, 0.0f, 0.55f});
    painter.Fill(body, Paint::Radial(center - Vector2(radius * 0.3f, radius * 0.35f), radius * 1.5f,
                                     {{0.0f, light}, {0.45f, mid}, {1.0f, dark}}));
    // Machined rings: a groove inside the teeth and a raised hub.
    painter.Stroke(PaintShape::Circle(center, root * 0.9f), std::max(1.5f, radius * 0.03f),
                   Color(0.0f, 0.0f, 0.0f, 0.25f));
    painter.Stroke(PaintShape::Circle(center, root * 0.9f - radius * 0.03f), std::max(1.0f, radius * 0.015f),
                   Color(1.0f, 1.0f, 1.0f, 0.25f));
    Bevel(painter, body, std::max(1.5f, radius * 0.035f));
    const PaintShape hub = PaintShape::Circle(center, radius * 0.2f);
    painter.Shadow(hub, {0.0f, radius * 0.03f}, radius * 0.04f, {0.0f, 0.0f, 0.0f, 0.5f});
    painter.Fill(hub, Paint::Radial(center - Vector2(radius * 0.06f, radius * 0.08f), radius * 0.28f,
                                    {{0.0f, ArtPalette::brassShine}, {0.5f, light}, {1.0f, mid}}));
    painter.Stroke(hub, std::max(1.5f, radius * 0.02f), dark);
    painter.Fill(PaintShape::Circle(center, radius * 0.07f), Hex(0x2A1B0C));
    painter.Stroke(body, std::max(2.0f, radius * 0.025f), ArtPalette::outline);
}

void ArtKit::HazardStripes(Painter& painter, const PaintShape& shape, float stripeWidth, Color a, Color b) {
    painter.Fill(shape, Paint::Custom([=](Vector2 p) {
                     // The stripe width must be above zero. For width 10 the sum x + y = 0 gives
                     // colour b, 5 an even mix and 10 colour a; then it repeats every 20. The
                     // pattern is symmetric around zero, so taking the absolute value keeps it
                     // unbroken for negative coordinates.
                     const float band = std::fmod(std::abs(p.x + p.y), 2.0f * stripeWidth);
                     // Soft, one-pixel transitions between stripes.
                     const float t = std::clamp(
                         std::min(band, 2.0f * stripeWidth - band) - stripeWidth * 0.5f + 0.5f, 0.0f, 1.0f);
                     return Color::LerpUnclamped(b, a, t);
                 }));
}

std::shared_ptr<platform::Texture2D> ArtKit::Picture(int width, int height, std::string name) {
    auto texture = platform::Texture2D::Create(width, height);
    texture->name = std::move(name);
    return texture;
}

std::shared_ptr<platform::Sprite> ArtKit::Named(std::shared_ptr<platform::Texture2D> texture,
                                                std::string name, Vector2 pivot) {
    // Renames the picture passed in, not a copy, so other holders of it see the new name. It must
    // not be null.
    texture->name = std::move(name);
    return ToSprite(std::move(texture), pivot);
}

std::shared_ptr<platform::Sprite> ArtKit::ToSprite(std::shared_ptr<platform::Texture2D> texture,
                                                   Vector2 pivot, platform::Vector4 border) {
    return platform::Sprite::Create(std::move(texture), pivot, kPixelsPerUnit, border);
}

std::shared_ptr<platform::Texture2D> ArtKit::Crop(const platform::Texture2D& source, int x, int y, int width,
                                                  int height) {
    auto part = platform::Texture2D::Create(width, height);
    auto out = part->MutablePixels();
    const auto in = source.pixels();
    for (int row = 0; row < height; ++row) {
        for (int col = 0; col < width; ++col) {
            // Positions outside the source take the nearest edge pixel: cutting 4 columns from x =
            // 8 of a picture 10 wide reads columns 8, 9, 9, 9. The source must have at least one
            // pixel.
            const int sx = std::clamp(x + col, 0, source.width() - 1);
            const int sy = std::clamp(y + row, 0, source.height() - 1);
            out[static_cast<std::size_t>(row) * width + col] =
                in[static_cast<std::size_t>(sy) * source.width() + sx];
        }
    }
    return part;
}

}  // namespace Art
