/*
 * Paints the backdrop in one pass from the farthest layer to the nearest: wall, stage, curtains,
 * valance, frame. The order matters, because later layers hide the joints and raw ends of earlier
 * ones. Sizes are mostly fractions of the picture's width and height, while trims and outlines are
 * fixed in pixels. The registered painter wraps the result in a sprite.
 */
#include "game/art/PhotoBoothArt.hpp"

#include "game/art/ArtTypes.hpp"

#include "game/art/ArtKit.hpp"
#include "game/art/ArtPalette.hpp"
#include "game/art/SpriteLibrary.hpp"
#include "platform/render/Painter.hpp"

namespace Art {

std::shared_ptr<platform::Texture2D> PhotoBoothArt::PaintBackdrop() {
    auto texture = ArtKit::Picture(kWidth, kHeight, "photo_booth_backdrop");
    Painter p(*texture);
    const float w = static_cast<float>(kWidth);
    const float h = static_cast<float>(kHeight);
    const float stageTop = h * 0.78f;
    // The wall, lit from a spot above the model's side.
    p.Fill(PaintShape::Rectangle({0.0f, 0.0f, w, stageTop}),
           Paint::Radial({w * 0.36f, h * 0.35f}, w * 0.62f,
                         {{0.0f, Hex(0xFFE3A8)}, {0.55f, Hex(0xE39A52)}, {1.0f, Hex(0x6E3420)}}));
    // The stage planks.
    p.Fill(PaintShape::Rectangle({0.0f, stageTop, w, h - stageTop}),
           Paint::Linear({0.0f, stageTop}, {0.0f, h}, Hex(0x9A6235), Hex(0x4A2A16)));
    for (int i = 1; i < 8; ++i) {
        // Seams start 48 pixels apart and spread toward the viewer: each foot moves outward by 35%
        // of its distance from the middle. The first goes from x = 48 to -2.4, the fourth stays
        // upright at 192.
        const float x = w * static_cast<float>(i) / 8.0f;
        p.Fill(PaintShape::Capsule({x, stageTop}, {x + (x - w * 0.5f) * 0.35f, h}, 0.8f),
               Paint::Solid(Hex(0x2E1A0E, 0.55f)));
    }
    // Painted after the seams so that it covers their upper ends and the joint between wall and
    // stage.
    p.Fill(PaintShape::Rectangle({0.0f, stageTop - 3.0f, w, 6.0f}),
           Paint::Linear({0.0f, stageTop - 3.0f}, {0.0f, stageTop + 3.0f}, ArtPalette::brassLight,
                         ArtPalette::brassDark));
    // Curtains gathered at both sides, folds as darker stripes.
    for (const bool left : {true, false}) {
        const float edge = left ? 0.0f : w;
        const float reach = w * 0.16f;
        // inner lies on the picture's side of edge, so inner - edge is negative on the right. The
        // gradient and the folds rely on that sign to run inward on both sides.
        const float inner = left ? edge + reach : edge - reach;
        const PaintShape curtain = PaintShape::Polygon({{edge, 0.0f},
                                                        {inner + (left ? 18.0f : -18.0f), 0.0f},
                                                        {inner, stageTop * 0.55f},
                                                        {inner + (left ? -14.0f : 14.0f), stageTop},
                                                        {edge, stageTop}});
        p.Shadow(curtain, {left ? 4.0f : -4.0f, 0.0f}, 6.0f, Color(0.0f, 0.0f, 0.0f, 0.45f));
        p.Fill(curtain, Paint::Linear({edge, 0.0f}, {inner, 0.0f}, ArtPalette::bannerRedDark,
                                      ArtPalette::bannerRedLight));
        for (int fold = 1; fold < 4; ++fold) {
            // Folds stand at quarters of the reach. On the left the last is at x = 46.1, just
            // within the curtain's narrowest point, 47.4 at the stage.
            const float x = edge + (inner - edge) * static_cast<float>(fold) / 4.0f;
            p.Fill(PaintShape::Capsule({x, 0.0f}, {x, stageTop}, 1.5f), Paint::Solid(Hex(0x5A1010, 0.45f)));
        }
        p.Stroke(curtain, 2.0f, ArtPalette::outline);
    }
    // A valance across the top.
    const PaintShape valance = PaintShape::Rectangle({0.0f, 0.0f, w, 22.0f});
    p.Fill(valance,
           Paint::Linear({0.0f, 0.0f}, {0.0f, 22.0f}, ArtPalette::bannerRedLight, ArtPalette::bannerRed));
    for (int i = 0; i < 12; ++i) {
        // Centres are 32 pixels apart and the radius is about 14.8, so the scallops hang side by
        // side with a narrow gap. Their upper halves merge into the valance, which has the same
        // red at its lower edge.
        const float x = w * (static_cast<float>(i) + 0.5f) / 12.0f;
        p.Fill(PaintShape::Circle({x, 22.0f}, w / 26.0f), Paint::Solid(ArtPalette::bannerRed));
    }
    // The brass frame.
    const PaintShape frame = PaintShape::Rectangle({3.0f, 3.0f, w - 6.0f, h - 6.0f});
    // The frame comes after the cloth, which runs right to the picture's borders, and the rivets
    // come last to sit on the brass.
    p.Stroke(frame, 6.0f, ArtPalette::brass);
    p.Stroke(PaintShape::Rectangle({0.5f, 0.5f, w - 1.0f, h - 1.0f}), 1.5f, ArtPalette::outline);
    p.Stroke(PaintShape::Rectangle({7.0f, 7.0f, w - 14.0f, h - 14.0f}), 1.5f, ArtPalette::brassDark);
    for (const Vector2 corner : {Vector2(8.0f, 8.0f), Vector2(w - 8.0f, 8.0f), Vector2(8.0f, h - 8.0f),
                                 Vector2(w - 8.0f, h - 8.0f)}) {
        ArtKit::Rivet(p, corner, 4.0f);
    }
    return texture;
}

void PhotoBoothArt::Register() {
    SpriteLibrary::Register(
        "photo_booth_backdrop", [] { return ArtKit::ToSprite(PaintBackdrop()); },
        SpriteLibrary::Runs::WhenAsked);
}

}  // namespace Art
