/*
 * Paints the five-pointed brass star and registers its painter under one sprite name. Star builds
 * the outline at full size and again smaller for the highlight, and PaintStar layers shadow,
 * brass, highlight, inner shade and rim. Later layers lie over earlier ones, so the order of the
 * calls sets the look.
 */
#include "game/art/MissionArt.hpp"

#include "game/art/ArtTypes.hpp"

#include <cmath>
#include <numbers>
#include <vector>

#include "game/art/ArtKit.hpp"
#include "game/art/ArtPalette.hpp"
#include "game/art/SpriteLibrary.hpp"
#include "platform/render/Painter.hpp"

namespace Art {

namespace {

PaintShape Star(Vector2 centre, float outer, float inner) {
    std::vector<Vector2> points;
    for (int i = 0; i < 10; ++i) {
        // Point up: the first tip sits straight above the centre (y grows downwards in pictures).
        const float angle =
            -std::numbers::pi_v<float> * 0.5f + static_cast<float>(i) * std::numbers::pi_v<float> / 5.0f;
        // Even steps are tips and odd steps are notches, 36 degrees apart.
        const float radius = (i % 2 == 0) ? outer : inner;
        points.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
    }
    return PaintShape::Polygon(std::move(points));
}

}  // namespace

std::shared_ptr<platform::Texture2D> MissionArt::PaintStar() {
    auto texture = platform::Texture2D::Create(kStarSize, kStarSize);
    Painter p(*texture);
    const float half = kStarSize * 0.5f;
    // The centre sits 3 px low because the star reaches further up than down: with radius 42
    // around y = 51, the top tip is at y = 9 and the two feet are near y = 85.
    const Vector2 centre{half, half + 3.0f};
    const PaintShape star = Star(centre, half - 6.0f, (half - 6.0f) * 0.48f);
    p.Shadow(star, {0.0f, 3.0f}, 3.0f, Color(0.0f, 0.0f, 0.0f, 0.5f));
    p.Fill(star,
           Paint::Linear({0.0f, 6.0f}, {0.0f, kStarSize - 6.0f}, ArtPalette::brassShine, ArtPalette::brass));
    // A bevel: the upper facets catch the light.
    p.Fill(Star(centre, (half - 6.0f) * 0.62f, (half - 6.0f) * 0.3f),
           Paint::Linear({0.0f, 20.0f}, {0.0f, kStarSize - 20.0f}, Color(1.0f, 1.0f, 1.0f, 0.55f),
                         Color(1.0f, 0.85f, 0.4f, 0.0f)));
    p.InnerShadow(star, {0.0f, -2.0f}, 2.0f, Color(0.45f, 0.25f, 0.05f, 0.5f));
    p.Stroke(star, 3.0f, ArtPalette::outline);
    texture->name = "mission_star";
    return texture;
}

void MissionArt::Register() {
    static bool done = false;
    if (done) {
        return;
    }
    done = true;
    SpriteLibrary::Register("mission_star", [] { return ArtKit::ToSprite(PaintStar()); });
}

}  // namespace Art
