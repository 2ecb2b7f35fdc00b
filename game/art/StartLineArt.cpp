/*
 * Paints the start line in layers, from chequered strip through sheen to steel rails with rivets,
 * and registers the function that makes it a sprite.
 */
#include "game/art/StartLineArt.hpp"

#include "game/art/ArtTypes.hpp"

#include "game/art/ArtKit.hpp"
#include "game/art/ArtPalette.hpp"
#include "game/art/SpriteLibrary.hpp"
#include "platform/render/Painter.hpp"

namespace Art {

std::shared_ptr<platform::Texture2D> StartLineArt::PaintStartLine() {
    auto texture = platform::Texture2D::Create(kWidth, kHeight);
    Painter p(*texture);
    const float w = kWidth;
    const float cell = 18.0f;
    const float top = 12.0f;
    // Two rows of 18 pixel squares plus 2 pixels above and below give y = 12 to 52. The width
    // holds exactly 40 squares, so none is cut at the walls.
    const PaintShape strip = PaintShape::Rectangle({0.0f, top, w, 2.0f * cell + 4.0f});
    p.Shadow(strip, {0.0f, 4.0f}, 4.0f, Color(0.0f, 0.0f, 0.0f, 0.5f));
    p.Fill(strip, Paint::Custom([=](Vector2 q) {
               const int cx = static_cast<int>(q.x / cell);
               // The cast drops the fraction toward zero, so the 2 pixels above the first row,
               // slightly negative here, still count as row 0.
               const int cy = static_cast<int>((q.y - top - 2.0f) / cell);
               // Odd sums are dark: x = 20, y = 20 gives column 1, row 0, hence dark.
               const bool dark = ((cx + cy) & 1) != 0;
               return dark ? ArtPalette::ink : Hex(0xF4F1E8);
           }));
    // A sheen over the squares, brighter in the middle of the shaft.
    p.Fill(strip, Paint::Linear({0.0f, 0.0f}, {w, 0.0f},
                                {{0.0f, Color(0.0f, 0.0f, 0.0f, 0.35f)},
                                 {0.5f, Color(1.0f, 1.0f, 1.0f, 0.12f)},
                                 {1.0f, Color(0.0f, 0.0f, 0.0f, 0.35f)}}));
    // The rails cover y = 2 to 12 and 52 to 62, touching the strip.
    for (const float y : {2.0f, top + 2.0f * cell + 4.0f}) {
        // Six extra pixels on each side push the rounded corners out of the picture.
        const PaintShape rail = PaintShape::RoundedRect({-6.0f, y, w + 12.0f, 10.0f}, 4.0f);
        p.Shadow(rail, {0.0f, 2.0f}, 2.0f, Color(0.0f, 0.0f, 0.0f, 0.5f));
        p.Fill(rail,
               Paint::Linear({0.0f, y}, {0.0f, y + 10.0f}, ArtPalette::steelShine, ArtPalette::steelDark));
        p.Stroke(rail, 1.5f, ArtPalette::outline);
        for (float x = 20.0f; x < w; x += 60.0f) {
            ArtKit::Rivet(p, {x, y + 5.0f}, 2.6f);
        }
    }
    texture->name = "start_line";
    return texture;
}

void StartLineArt::Register() {
    SpriteLibrary::Register("start_line", [] { return ArtKit::ToSprite(PaintStartLine()); });
}

}  // namespace Art
