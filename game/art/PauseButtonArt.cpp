/*
 * Paints the button from back to front, each layer covering part of the one before, and registers
 * a painter that wraps the finished texture in a sprite. The layers are placed from the centre and
 * radius computed first, so they stay aligned when either changes.
 */
#include "game/art/PauseButtonArt.hpp"

#include "game/art/ArtTypes.hpp"

#include "game/art/ArtKit.hpp"
#include "game/art/ArtPalette.hpp"
#include "game/art/SpriteLibrary.hpp"
#include "platform/render/Painter.hpp"

namespace Art {

std::shared_ptr<platform::Texture2D> PauseButtonArt::PaintButton() {
    auto texture = platform::Texture2D::Create(kSize, kSize);
    Painter p(*texture);
    // The centre is (64, 61) and the radius 54, so the ring ends at y = 115. That leaves 13 pixels
    // below it for the shadow, which drops by 5.
    const Vector2 c(kSize * 0.5f, kSize * 0.5f - 3.0f);
    const float r = kSize * 0.5f - 10.0f;
    const PaintShape ring = PaintShape::Circle(c, r);
    p.Shadow(ring, {0.0f, 5.0f}, 4.0f, Color(0.0f, 0.0f, 0.0f, 0.6f));
    p.Fill(ring,
           Paint::Linear({0.0f, c.y - r}, {0.0f, c.y + r}, ArtPalette::brassLight, ArtPalette::brassDark));
    p.Stroke(ring, 3.0f, ArtPalette::outline);
    // A radius of 45 leaves 9 pixels of brass showing around the face.
    const PaintShape face = PaintShape::Circle(c, r - 9.0f);
    p.Fill(face, Paint::Radial(c - Vector2(0.0f, r * 0.4f), r * 1.3f,
                               {{0.0f, ArtPalette::buttonTealLight},
                                {0.45f, ArtPalette::buttonTeal},
                                {1.0f, ArtPalette::buttonTealDark}}));
    p.InnerShadow(face, {0.0f, -4.0f}, 4.0f, Color(0.0f, 0.0f, 0.0f, 0.35f));
    p.Stroke(face, 2.0f, Color(0.0f, 0.1f, 0.1f, 0.8f));
    // Two bars, raised off the face.
    for (const float dx : {-13.0f, 13.0f}) {
        const PaintShape bar = PaintShape::RoundedRect({c.x + dx - 7.0f, c.y - 21.0f, 14.0f, 42.0f}, 5.0f);
        p.Shadow(bar, {0.0f, 3.0f}, 2.0f, Color(0.0f, 0.2f, 0.2f, 0.6f));
        p.Fill(bar, Paint::Linear({0.0f, c.y - 21.0f}, {0.0f, c.y + 21.0f}, Color::white(), Hex(0xD8EFEC)));
        p.Stroke(bar, 2.0f, Hex(0x0E3F3A, 0.9f));
    }
    // Gloss across the upper half.
    const PaintShape gloss = PaintShape::Ellipse(c - Vector2(0.0f, r * 0.45f), {r * 0.72f, r * 0.38f});
    // The white is fully clear at about y = 56, just above the ellipse's lower end at 57, so the
    // gloss shows no edge there.
    p.Fill(gloss, Paint::Linear({0.0f, c.y - r * 0.85f}, {0.0f, c.y - r * 0.1f},
                                Color(1.0f, 1.0f, 1.0f, 0.5f), Color(1.0f, 1.0f, 1.0f, 0.0f)));
    texture->name = "pause_button";
    return texture;
}

void PauseButtonArt::Register() {
    SpriteLibrary::Register("pause_button", [] { return ArtKit::ToSprite(PaintButton()); });
}

}  // namespace Art
