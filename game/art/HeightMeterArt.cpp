/*
 * Paints three textures in code and gives SpriteLibrary a callable for each key. Every painter
 * creates a texture at the header's size, draws back to front with a Painter and returns it, and
 * Register turns the results into sprites. The painters share no state, but their sizes are
 * linked: the fill is as wide as the slot in the frame, and the rope's strands must fit its width
 * a whole number of times.
 */
#include "game/art/HeightMeterArt.hpp"

#include "game/art/ArtTypes.hpp"

#include <cmath>

#include "game/art/ArtKit.hpp"
#include "game/art/ArtPalette.hpp"
#include "game/art/SpriteLibrary.hpp"
#include "platform/render/Painter.hpp"

namespace Art {

std::shared_ptr<platform::Texture2D> HeightMeterArt::PaintFrame() {
    auto texture = platform::Texture2D::Create(kFrameWidth, kFrameHeight);
    Painter p(*texture);
    const float w = kFrameWidth;
    const float h = kFrameHeight;
    const PaintShape body = PaintShape::RoundedRect({2.0f, 2.0f, w - 4.0f, h - 6.0f}, (h - 6.0f) * 0.5f);
    p.Shadow(body, {0.0f, 3.0f}, 3.0f, Color(0.0f, 0.0f, 0.0f, 0.5f));
    ArtKit::BrushedMetal(p, body, ArtPalette::steelDark, ArtPalette::steelLight, 41u);
    ArtKit::Bevel(p, body, 2.0f);
    p.Stroke(body, 2.0f, ArtPalette::outline);
    // The slot the fill runs in.
    const PaintShape slot = PaintShape::RoundedRect({14.0f, 8.0f, w - 28.0f, h - 18.0f}, (h - 18.0f) * 0.5f);
    // The slot is 340 - 28 = 312 wide and 44 - 18 = 26 high, so the 312 x 22 fill spans it end to
    // end and, when centred, leaves 2 pixels above and below. Change these insets and the fill
    // size together.
    p.Fill(slot, ArtPalette::ink);
    p.InnerShadow(slot, {0.0f, 3.0f}, 3.0f, Color(0.0f, 0.0f, 0.0f, 0.8f));
    texture->name = "meter_frame";
    return texture;
}

std::shared_ptr<platform::Texture2D> HeightMeterArt::PaintFill() {
    auto texture = platform::Texture2D::Create(kFillWidth, kFillHeight);
    Painter p(*texture);
    const float w = kFillWidth;
    const float h = kFillHeight;
    const PaintShape bar = PaintShape::RoundedRect({0.0f, 0.0f, w, h}, h * 0.5f);
    // Warm at the bottom of the climb, bright gold near the top.
    p.Fill(bar, Paint::Linear(
                    {0.0f, 0.0f}, {w, 0.0f},
                    {{0.0f, ArtPalette::copper}, {0.6f, ArtPalette::brass}, {1.0f, ArtPalette::brassLight}}));
    // Keeps the stripes and gloss inside the bar's round ends. The second stripe colour has zero
    // alpha, so the gradient shows between the pale stripes.
    p.SetClip(bar);
    ArtKit::HazardStripes(p, bar, 10.0f, Color(1.0f, 1.0f, 1.0f, 0.14f), Color(1.0f, 1.0f, 1.0f, 0.0f));
    p.Fill(PaintShape::RoundedRect({h * 0.3f, 2.0f, w - h * 0.6f, h * 0.3f}, h * 0.15f),
           Paint::Linear({0.0f, 2.0f}, {0.0f, 2.0f + h * 0.3f}, Color(1.0f, 1.0f, 1.0f, 0.7f),
                         Color(1.0f, 1.0f, 1.0f, 0.05f)));
    p.ClearClip();
    p.InnerShadow(bar, {0.0f, -2.0f}, 2.0f, Color(0.3f, 0.1f, 0.0f, 0.6f));
    texture->name = "meter_fill";
    return texture;
}

std::shared_ptr<platform::Texture2D> HeightMeterArt::PaintRope() {
    auto texture = platform::Texture2D::Create(kRopeWidth, kRopeHeight);
    Painter p(*texture);
    const float w = kRopeWidth;
    const float h = kRopeHeight;
    const Color fibre = Hex(0xC9A26A);
    const Color fibreDark = Hex(0x7A5A30);
    p.Fill(PaintShape::Rectangle({0.0f, 1.0f, w, h - 2.0f}), fibreDark);
    // Slanted strands, whole periods across the width so the strip repeats without a seam.
    const float period = w / 4.0f;
    p.Fill(PaintShape::Rectangle({0.0f, 1.0f, w, h - 2.0f}), Paint::Custom([=](Vector2 q) {
               // The period is 64 / 4 = 16, so x = 0 and x = 64 give the same phase on a row. The
               // added period keeps fmod's argument positive above y = 1, where the slant term is
               // negative.
               const float phase = std::fmod(q.x + (q.y - 1.0f) * 0.8f + period, period) / period;
               // At y = 1, x = 0 gives ridge 0 (dark) and x = 8 gives ridge 1 (light). Squaring
               // narrows the highlight: x = 4 gives 0.5, then 0.25.
               const float ridge = 1.0f - std::fabs(phase - 0.5f) * 2.0f;
               return Color::LerpUnclamped(fibreDark, fibre, ridge * ridge);
           }));
    p.Fill(PaintShape::Rectangle({0.0f, 0.0f, w, 1.5f}), ArtPalette::outline);
    p.Fill(PaintShape::Rectangle({0.0f, h - 1.5f, w, 1.5f}), ArtPalette::outline);
    texture->name = "meter_rope";
    texture->wrapMode = platform::TextureWrapMode::Repeat;
    return texture;
}

void HeightMeterArt::Register() {
    static bool done = false;
    if (done) {
        return;
    }
    done = true;
    SpriteLibrary::Register("meter_frame", [] { return ArtKit::ToSprite(PaintFrame()); });
    // Pivot on the left end: the bar fills to the right.
    SpriteLibrary::Register("meter_fill", [] { return ArtKit::ToSprite(PaintFill(), {0.0f, 0.5f}); });
    SpriteLibrary::Register("meter_rope", [] { return ArtKit::ToSprite(PaintRope()); });
}

}  // namespace Art
