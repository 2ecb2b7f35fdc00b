/*
 * Paints the home screen's logo in layers, back to front: two gears, a ribbon banner, then the
 * lettering. Banner and Letters draw on the painter that PaintLogo passes them and place
 * everything from the canvas width and height, so their order decides what covers what. Register
 * leaves the painting to a callback that the sprite library runs on the main thread.
 */
#include "game/art/TitleArt.hpp"

#include "game/art/ArtTypes.hpp"

#include <algorithm>

#include "game/art/ArtKit.hpp"
#include "game/art/ArtPalette.hpp"
#include "game/art/SpriteLibrary.hpp"
#include "platform/render/Painter.hpp"
#include "platform/render/TextRasterizer.hpp"

namespace Art {

namespace {

// Draws both tails with their folds first and the front last, so the front hides the tails' inner
// ends. On the 680 x 300 canvas top is 102, bottom 222 and mid 162.
void Banner(Painter& p, float w, float h) {
    const float top = h * 0.34f;
    const float bottom = h * 0.74f;
    const float mid = (top + bottom) * 0.5f;
    // Tails behind the ends, folded under, with a notch cut in each.
    for (int side = 0; side < 2; ++side) {
        // s mirrors the offsets, so one set of numbers serves both ends. The left tail runs from x
        // 6 to 116 with its notch at x 40; the right one runs from 674 to 564 with its notch at
        // 640. Both reach 6 px under the front, which starts 110 px in.
        const float s = side == 0 ? 1.0f : -1.0f;
        const float edge = side == 0 ? 6.0f : w - 6.0f;
        const float inner = edge + s * 110.0f;
        const PaintShape tail = PaintShape::Polygon({{edge, top + 24.0f},
                                                     {inner, top + 24.0f},
                                                     {inner, bottom + 24.0f},
                                                     {edge, bottom + 24.0f},
                                                     {edge + s * 34.0f, mid + 24.0f}});
        p.Shadow(tail, {0.0f, 6.0f}, 6.0f, Color(0.0f, 0.0f, 0.0f, 0.45f));
        p.Fill(tail, Paint::Linear({0.0f, top}, {0.0f, bottom + 24.0f}, ArtPalette::bannerRed,
                                   ArtPalette::bannerRedDark));
        p.Stroke(tail, 4.0f, ArtPalette::outline);
        // The fold: a dark triangle where the tail turns under the front.
        const float foldX = side == 0 ? 76.0f : w - 76.0f;
        const PaintShape fold = PaintShape::Polygon(
            {{foldX, bottom}, {foldX + s * 40.0f, bottom}, {foldX + s * 40.0f, bottom + 24.0f}});
        p.Fill(fold, Hex(0x4A0E0E));
        p.Stroke(fold, 3.0f, ArtPalette::outline);
    }
    // The middle of both long edges is lifted 16 px, which bends the ribbon upwards while its
    // height stays the same.
    const PaintShape front = PaintShape::Polygon({{110.0f, top},
                                                  {w * 0.5f, top - 16.0f},
                                                  {w - 110.0f, top},
                                                  {w - 110.0f, bottom},
                                                  {w * 0.5f, bottom - 16.0f},
                                                  {110.0f, bottom}});
    p.Shadow(front, {0.0f, 8.0f}, 8.0f, Color(0.0f, 0.0f, 0.0f, 0.5f));
    p.Fill(front, Paint::Linear({0.0f, top - 16.0f}, {0.0f, bottom},
                                {{0.0f, ArtPalette::bannerRedLight},
                                 {0.5f, ArtPalette::bannerRed},
                                 {1.0f, ArtPalette::bannerRedDark}}));
    // Stitching along both edges.
    p.SetClip(front);
    // t is 0 at the canvas middle and grows towards the sides, so the dashes follow the lifted
    // edges. In the middle the top row lies at 102 - 16 + 9 = 95, 9 px inside the edge at 86. The
    // row starts at x 90, outside the front: the clip drops that dash and trims the next, which
    // begins at 108.
    for (float x = 90.0f; x < w - 90.0f; x += 18.0f) {
        const float t = std::abs(x / w - 0.5f) * 2.0f;
        const float yTop = top - 16.0f * (1.0f - t) + 9.0f;
        const float yBottom = bottom - 16.0f * (1.0f - t) - 9.0f;
        p.Fill(PaintShape::Capsule({x, yTop}, {x + 8.0f, yTop}, 1.6f), Color(1.0f, 0.85f, 0.7f, 0.55f));
        p.Fill(PaintShape::Capsule({x, yBottom}, {x + 8.0f, yBottom}, 1.6f), Color(1.0f, 0.85f, 0.7f, 0.55f));
    }
    // The clip has to end here, because Letters uses the same painter and would otherwise be
    // confined to the ribbon's front.
    p.ClearClip();
    p.InnerShadow(front, {0.0f, -4.0f}, 4.0f, Color(0.0f, 0.0f, 0.0f, 0.35f));
    p.Stroke(front, 4.0f, ArtPalette::outline);
}

// Renders the word once as a mask and builds each layer from that one shape, so the outline, ring
// and fill stay aligned.
void Letters(Painter& p, float w, float h) {
    platform::TextRasterizer::Style style;
    style.fontSize = 112;
    style.fontStyle = platform::FontStyle::Bold;
    const auto mask = platform::TextRasterizer::Render("GORVANE", style);
    if (!mask) {
        return;  // no font: the banner alone (already logged)
    }
    // Centred on the ribbon, a little high so the ribbon shows more below the letters.
    const Vector2 at((w - static_cast<float>(mask->width())) * 0.5f, h * 0.5f - mask->height() * 0.58f);
    const PaintShape letters = PaintShape::FromMask(*mask, at);
    // The layers go from widest to narrowest. The outline reaches 9 px past the letters and the
    // ring covers the inner 3.5 px of that, so 5.5 px of dark edge stay visible.
    const PaintShape outline = letters.Grown(9.0f);
    // The brass gradient spans 20 to 82 percent of the mask's height instead of all of it, so its
    // colour stops fall closer together. The stops at 0.42 and 0.55 put a quick change from light
    // to darker brass near the middle.
    const float top = at.y + mask->height() * 0.2f;
    const float bottom = at.y + mask->height() * 0.82f;
    p.Shadow(outline, {0.0f, 10.0f}, 6.0f, Color(0.0f, 0.0f, 0.0f, 0.6f));
    p.Fill(outline, ArtPalette::outline);
    // A thin bright ring inside the dark outline makes the letters pop off the banner.
    p.Fill(letters.Grown(3.5f), ArtPalette::brassDark);
    p.Fill(letters, Paint::Linear({0.0f, top}, {0.0f, bottom},
                                  {{0.0f, ArtPalette::brassShine},
                                   {0.42f, ArtPalette::brassLight},
                                   {0.55f, ArtPalette::brass},
                                   {1.0f, ArtPalette::brassDark}}));
    p.InnerShadow(letters, {0.0f, 4.0f}, 3.0f, Color(1.0f, 1.0f, 1.0f, 0.55f));
    p.InnerShadow(letters, {0.0f, -5.0f}, 4.0f, Color(0.35f, 0.16f, 0.0f, 0.6f));
}

}  // namespace

std::shared_ptr<platform::Texture2D> TitleArt::PaintLogo() {
    auto texture = platform::Texture2D::Create(kWidth, kHeight);
    Painter p(*texture);
    const float w = kWidth;
    const float h = kHeight;
    ArtKit::Gear(p, {58.0f, h * 0.3f}, 50.0f, 10, 10.0f, ArtPalette::brassDark, ArtPalette::brass,
                 ArtPalette::brassLight);
    ArtKit::Gear(p, {w - 58.0f, h * 0.3f}, 50.0f, 10, 0.0f, ArtPalette::brassDark, ArtPalette::brass,
                 ArtPalette::brassLight);
    // The banner goes over the gears, and the letters go over both.
    Banner(p, w, h);
    Letters(p, w, h);
    texture->name = "title_logo";
    return texture;
}

void TitleArt::Register() {
    // The lettering goes through the font library, which is not thread-safe.
    SpriteLibrary::Register(
        "title_logo", [] { return ArtKit::ToSprite(PaintLogo()); }, SpriteLibrary::Runs::OnMainThread);
}

}  // namespace Art
