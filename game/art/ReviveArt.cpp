/*
 * Paints the light of a revive: a burst of additive rays and glow, and a golden elliptical ring.
 * Each painter builds its texture from the class's size constants and names it, and Register wraps
 * the painters in lambdas that the SpriteLibrary receives under the same names. Within a painter
 * the order of the layers matters, as later fills and strokes land on earlier ones.
 */
#include "game/art/ReviveArt.hpp"

#include "game/art/ArtKit.hpp"
#include "game/art/ArtPalette.hpp"
#include "game/art/ArtTypes.hpp"
#include "game/art/SpriteLibrary.hpp"
#include "platform/render/Painter.hpp"

#include <cmath>
#include <numbers>
#include <vector>

namespace Art {

std::shared_ptr<platform::Texture2D> ReviveArt::PaintBurst() {
    auto texture = platform::Texture2D::Create(kBurstSize, kBurstSize);
    Painter p(*texture);
    const float half = kBurstSize * 0.5f;
    const Vector2 c(half, half);
    // Twelve soft rays under the glow, alternating long and short.
    constexpr int kRays = 12;
    for (int i = 0; i < kRays; ++i) {
        const float angle = static_cast<float>(i) * 2.0f * std::numbers::pi_v<float> / kRays;
        // With half at 128, even rays reach 122.9 pixels and odd ones 92.2, at steps of 30
        // degrees. The radial paint below uses this same length, so short rays fade out at their
        // own tips too.
        const float length = (i % 2 == 0 ? 0.96f : 0.72f) * half;
        const float spread = 0.11f;
        std::vector<Vector2> ray = {c,
                                    c + Vector2(std::cos(angle - spread), std::sin(angle - spread)) * length,
                                    c + Vector2(std::cos(angle + spread), std::sin(angle + spread)) * length};
        p.Fill(PaintShape::Polygon(std::move(ray)),
               Paint::Radial(c, length, Color(1.0f, 0.93f, 0.6f, 0.75f), Color(1.0f, 0.8f, 0.3f, 0.0f)),
               platform::BlendMode::Additive);
    }
    // The glow's radius is 79.4 pixels, less than the short rays' 92.2, so both kinds of ray stick
    // out beyond it.
    p.Fill(PaintShape::Circle(c, half * 0.62f),
           Paint::Radial(c, half * 0.62f,
                         {{0.0f, Color(1.0f, 1.0f, 0.95f, 1.0f)},
                          {0.35f, Color(1.0f, 0.9f, 0.55f, 0.8f)},
                          {1.0f, Color(1.0f, 0.75f, 0.25f, 0.0f)}}),
           platform::BlendMode::Additive);
    texture->name = "revive_burst";
    return texture;
}

std::shared_ptr<platform::Texture2D> ReviveArt::PaintHalo() {
    auto texture = platform::Texture2D::Create(kHaloWidth, kHaloHeight);
    Painter p(*texture);
    const Vector2 c(kHaloWidth * 0.5f, kHaloHeight * 0.5f);
    const Vector2 radii(kHaloWidth * 0.5f - 8.0f, kHaloHeight * 0.5f - 8.0f);
    const PaintShape ring = PaintShape::Ellipse(c, radii);
    p.Stroke(ring, 12.0f, Color(1.0f, 0.85f, 0.35f, 0.35f));  // glow
    p.Stroke(ring, 6.0f,
             Paint::Linear({0.0f, c.y - radii.y}, {0.0f, c.y + radii.y}, Hex(0xFFF3B0), Hex(0xD99A1E)));
    // Moved up 1.5 and shrunk by 2, this thin line has its top 0.5 pixels inside the ring's centre
    // line but its bottom 3.5 inside, so the shine hugs the upper edge.
    p.Stroke(PaintShape::Ellipse(c - Vector2(0.0f, 1.5f), radii - Vector2(2.0f, 2.0f)), 1.5f,
             Color(1.0f, 1.0f, 1.0f, 0.8f));
    texture->name = "revive_halo";
    return texture;
}

void ReviveArt::Register() {
    SpriteLibrary::Register("revive_burst", [] { return ArtKit::ToSprite(PaintBurst()); });
    SpriteLibrary::Register("revive_halo", [] { return ArtKit::ToSprite(PaintHalo()); });
}

}  // namespace Art
