/*
 * Paints the plate, the green glow and the star socket as textures and makes them available as
 * sprites. Register hands SpriteLibrary a name and a lambda for each, so a picture is painted when
 * its lambda is called, and a static flag lets the registration happen once. The painters share no
 * state, but plate and glow use the same texture size and the same inner rectangle, so the glow
 * covers exactly the steel inside the rim when both are drawn at one place. A change to one inner
 * rectangle needs the same change in the other.
 */
#include "game/art/LevelBarArt.hpp"

#include "game/art/ArtKit.hpp"
#include "game/art/ArtPalette.hpp"
#include "game/art/ArtTypes.hpp"
#include "game/art/SpriteLibrary.hpp"
#include "platform/render/Painter.hpp"

#include <cmath>
#include <numbers>
#include <vector>

namespace Art {

namespace {

// Walks ten corners in steps of 36 degrees, with the outer and inner radius in turn, which gives
// five points. The start at minus a quarter turn puts the first tip straight up, since y grows
// downwards.
PaintShape Star(Vector2 centre, float outer, float inner) {
    std::vector<Vector2> points;
    for (int i = 0; i < 10; ++i) {
        const float angle =
            -std::numbers::pi_v<float> * 0.5f + static_cast<float>(i) * std::numbers::pi_v<float> / 5.0f;
        const float radius = (i % 2 == 0) ? outer : inner;
        points.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
    }
    return PaintShape::Polygon(std::move(points));
}

}  // namespace

std::shared_ptr<platform::Texture2D> LevelBarArt::PaintPlate() {
    auto texture = platform::Texture2D::Create(kPlateWidth, kPlateHeight);
    Painter p(*texture);
    const PaintShape outer =
        PaintShape::RoundedRect({6.0f, 4.0f, kPlateWidth - 12.0f, kPlateHeight - 12.0f}, 26.0f);
    const PaintShape inner =
        PaintShape::RoundedRect({16.0f, 14.0f, kPlateWidth - 32.0f, kPlateHeight - 32.0f}, 18.0f);
    // The shape ends at y = 4 + 138 = 142 of 150, which leaves room below for the shadow that
    // falls 5 px lower.
    p.Shadow(outer, {0.0f, 5.0f}, 5.0f, ArtPalette::shadow);
    p.Fill(outer, Paint::Linear({0.0f, 4.0f}, {0.0f, kPlateHeight - 8.0f}, ArtPalette::brassLight,
                                ArtPalette::brassDark));
    ArtKit::BrushedMetal(p, inner, ArtPalette::steelDark, ArtPalette::steel, 41u);
    p.InnerShadow(inner, {0.0f, 4.0f}, 6.0f, Color(0.0f, 0.0f, 0.0f, 0.6f));
    p.Stroke(inner, 2.0f, ArtPalette::brassDark);
    p.Stroke(outer, 3.0f, ArtPalette::outline);
    for (const Vector2 at :
         {Vector2{26.0f, 24.0f}, Vector2{kPlateWidth - 26.0f, 24.0f}, Vector2{26.0f, kPlateHeight - 30.0f},
          Vector2{kPlateWidth - 26.0f, kPlateHeight - 30.0f}}) {
        ArtKit::Rivet(p, at, 5.0f);
    }
    texture->name = "level_plate";
    return texture;
}

std::shared_ptr<platform::Texture2D> LevelBarArt::PaintFill() {
    auto texture = platform::Texture2D::Create(kPlateWidth, kPlateHeight);
    Painter p(*texture);
    const PaintShape inner =
        PaintShape::RoundedRect({16.0f, 14.0f, kPlateWidth - 32.0f, kPlateHeight - 32.0f}, 18.0f);
    const Vector2 centre{kPlateWidth * 0.5f, kPlateHeight * 0.45f};
    // The radius of 231 px is longer than the 194 px from the centre to either side, so the glow
    // still has an alpha of about 0.41 there.
    p.Fill(inner, Paint::Radial(centre, kPlateWidth * 0.55f, Color(0.72f, 1.0f, 0.55f, 0.75f),
                                Color(0.18f, 0.55f, 0.1f, 0.35f)));
    p.InnerShadow(inner, {0.0f, -3.0f}, 8.0f, Color(0.85f, 1.0f, 0.7f, 0.6f));
    texture->name = "level_fill";
    return texture;
}

std::shared_ptr<platform::Texture2D> LevelBarArt::PaintSlot() {
    auto texture = platform::Texture2D::Create(kSlotSize, kSlotSize);
    Painter p(*texture);
    const float half = kSlotSize * 0.5f;
    // A star reaches less far down than up. With the shift of 1.5 the tips span y = 4.5 to about
    // 42.5, close to the middle of the 48 px square.
    const Vector2 centre{half, half + 1.5f};
    const PaintShape socket = Star(centre, half - 3.0f, (half - 3.0f) * 0.48f);
    p.Fill(socket,
           Paint::Linear({0.0f, 3.0f}, {0.0f, kSlotSize - 3.0f}, ArtPalette::ink, ArtPalette::steelDark));
    // Sunken: the lower facets catch the light, the upper ones are in shade.
    p.InnerShadow(socket, {0.0f, 3.0f}, 3.0f, Color(0.0f, 0.0f, 0.0f, 0.75f));
    p.Stroke(socket, 1.5f, ArtPalette::steelLight);
    texture->name = "level_slot";
    return texture;
}

void LevelBarArt::Register() {
    static bool done = false;
    if (done) {
        return;
    }
    done = true;
    SpriteLibrary::Register("level_plate", [] { return ArtKit::ToSprite(PaintPlate()); });
    SpriteLibrary::Register("level_fill", [] { return ArtKit::ToSprite(PaintFill()); });
    SpriteLibrary::Register("level_slot", [] { return ArtKit::ToSprite(PaintSlot()); });
}

}  // namespace Art
