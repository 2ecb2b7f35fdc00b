/*
 * Paints a dashed brass line and a red plate that points down at it, and registers both as
 * sprites. The painters name their own pictures, so registration only wraps them, with a centred
 * pivot for the line and a bottom pivot for the plate.
 */
#include "game/art/BestLineArt.hpp"

#include "game/art/ArtTypes.hpp"

#include "game/art/ArtKit.hpp"
#include "game/art/ArtPalette.hpp"
#include "game/art/SpriteLibrary.hpp"
#include "platform/render/Painter.hpp"

namespace Art {

std::shared_ptr<platform::Texture2D> BestLineArt::PaintLine() {
    auto texture = platform::Texture2D::Create(kLineWidth, kLineHeight);
    Painter p(*texture);
    const float h = kLineHeight;
    const float dash = 34.0f;
    const float gap = 14.0f;
    // Dashes start every 48 pixels from x = 4. The fifteenth starts at 676 and ends at 710; the
    // next would start at 724, past the width of 720, so no dash is cut off.
    for (float x = 4.0f; x < kLineWidth; x += dash + gap) {
        const PaintShape piece = PaintShape::RoundedRect({x, 5.0f, dash, h - 10.0f}, 4.0f);
        p.Shadow(piece, {0.0f, 2.0f}, 2.0f, Color(0.0f, 0.0f, 0.0f, 0.55f));
        p.Fill(piece, Paint::Linear({0.0f, 5.0f}, {0.0f, h - 5.0f},
                                    {{0.0f, ArtPalette::brassShine},
                                     {0.45f, ArtPalette::brassLight},
                                     {1.0f, ArtPalette::brass}}));
        p.Stroke(piece, 1.5f, ArtPalette::outline);
    }
    texture->name = "best_line";
    return texture;
}

std::shared_ptr<platform::Texture2D> BestLineArt::PaintTag() {
    auto texture = platform::Texture2D::Create(kTagWidth, kTagHeight);
    Painter p(*texture);
    const float w = kTagWidth;
    // 66 pixels. The plate spans y 4 to 70 and the notch starts at 66, so the two overlap by 4
    // pixels and join into one outline without a seam. The tip ends at y 82, leaving 2 pixels
    // below it.
    const float plateHeight = kTagHeight - 18.0f;
    // The plate, and below it a notch whose tip sits on the line.
    const PaintShape plate = PaintShape::RoundedRect({6.0f, 4.0f, w - 12.0f, plateHeight}, 14.0f)
                                 .Union(PaintShape::Polygon({{w * 0.5f - 14.0f, plateHeight},
                                                             {w * 0.5f + 14.0f, plateHeight},
                                                             {w * 0.5f, kTagHeight - 2.0f}}));
    p.Shadow(plate, {0.0f, 4.0f}, 4.0f, Color(0.0f, 0.0f, 0.0f, 0.5f));
    p.Fill(plate, Paint::Linear({0.0f, 4.0f}, {0.0f, plateHeight},
                                {{0.0f, ArtPalette::bannerRedLight},
                                 {0.5f, ArtPalette::bannerRed},
                                 {1.0f, ArtPalette::bannerRedDark}}));
    ArtKit::Bevel(p, plate, 2.5f);
    p.Stroke(plate, 2.5f, ArtPalette::outline);
    // The plate starts at y 4, so its middle is 33 + 4 = 37.
    ArtKit::Rivet(p, {16.0f, plateHeight * 0.5f + 4.0f}, 3.5f);
    ArtKit::Rivet(p, {w - 16.0f, plateHeight * 0.5f + 4.0f}, 3.5f);
    texture->name = "best_line_tag";
    return texture;
}

void BestLineArt::Register() {
    static bool done = false;
    if (done) {
        return;
    }
    // Painting waits until one of the functions below is called.
    done = true;
    SpriteLibrary::Register("best_line", [] { return ArtKit::ToSprite(PaintLine()); });
    // Pivot on the notch's tip, so the tag stands on the line.
    SpriteLibrary::Register("best_line_tag", [] { return ArtKit::ToSprite(PaintTag(), {0.5f, 0.0f}); });
}

}  // namespace Art
