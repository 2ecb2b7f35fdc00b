/*
 * Paints a fan of rays and a round glow, both centred in square textures and fading to zero alpha
 * at their outer edge. Register gives the SpriteLibrary one lambda per picture; a lambda runs its
 * painter and turns the texture into a sprite through ArtKit::ToSprite. The painters share no
 * state, so they can run in either order.
 */
#include "game/art/RayBackdropArt.hpp"

#include "game/art/ArtKit.hpp"
#include "game/art/ArtPalette.hpp"
#include "game/art/ArtTypes.hpp"
#include "game/art/SpriteLibrary.hpp"
#include "platform/render/Painter.hpp"

#include <cmath>
#include <numbers>
#include <vector>

namespace Art {

std::shared_ptr<platform::Texture2D> RayBackdropArt::PaintRays() {
    auto texture = platform::Texture2D::Create(kRaysSize, kRaysSize);
    Painter p(*texture);
    const float half = kRaysSize * 0.5f;
    const Vector2 c(half, half);
    // Wedges that widen outwards; every other one is paler, so the turn reads even on a still frame.
    constexpr float kStep = 2.0f * std::numbers::pi_v<float> / kRays;
    for (int i = 0; i < kRays; ++i) {
        const float angle = static_cast<float>(i) * kStep;
        // With 16 rays the step is 22.5 degrees and the spread 6.3 degrees to either side, so a
        // wedge covers 12.6 degrees and leaves a 9.9 degree gap.
        const float spread = kStep * 0.28f;
        const float length = half * 0.99f;
        std::vector<Vector2> ray = {
            c + Vector2(std::cos(angle), std::sin(angle)) * 6.0f,
            c + Vector2(std::cos(angle - spread), std::sin(angle - spread)) * length,
            c + Vector2(std::cos(angle + spread), std::sin(angle + spread)) * length,
        };
        // The alternation closes cleanly round the circle because kRays is even; an odd count
        // would put two strong rays side by side.
        const float strength = i % 2 == 0 ? 0.85f : 0.55f;
        p.Fill(PaintShape::Polygon(std::move(ray)),
               Paint::Radial(c, length,
                             {{0.0f, Color(1.0f, 0.97f, 0.8f, strength)},
                              {0.55f, Color(1.0f, 0.84f, 0.4f, strength * 0.7f)},
                              {1.0f, Color(1.0f, 0.72f, 0.2f, 0.0f)}}));
    }
    texture->name = "special_rays";
    return texture;
}

std::shared_ptr<platform::Texture2D> RayBackdropArt::PaintGlow() {
    auto texture = platform::Texture2D::Create(kGlowSize, kGlowSize);
    Painter p(*texture);
    const float half = kGlowSize * 0.5f;
    const Vector2 c(half, half);
    // The gradient reaches zero alpha at the circle's own radius, which touches the texture's
    // edge, so no hard rim shows.
    p.Fill(PaintShape::Circle(c, half), Paint::Radial(c, half,
                                                      {{0.0f, Color(1.0f, 1.0f, 0.92f, 0.95f)},
                                                       {0.3f, Color(1.0f, 0.9f, 0.55f, 0.7f)},
                                                       {1.0f, Color(1.0f, 0.75f, 0.3f, 0.0f)}}));
    texture->name = "special_glow";
    return texture;
}

void RayBackdropArt::Register() {
    SpriteLibrary::Register("special_rays", [] { return ArtKit::ToSprite(PaintRays()); });
    SpriteLibrary::Register("special_glow", [] { return ArtKit::ToSprite(PaintGlow()); });
}

}  // namespace Art
