/*
 * Paints a pointing glove from a few simple shapes and registers it as a sprite that is painted on
 * request. PaintHand works from back to front, and its parts hide each other's joins, so the
 * drawing order matters as much as the coordinates.
 */
#include "game/art/TutorialHandArt.hpp"

#include "game/art/ArtTypes.hpp"

#include "game/art/ArtKit.hpp"
#include "game/art/ArtPalette.hpp"
#include "game/art/SpriteLibrary.hpp"
#include "platform/render/Painter.hpp"

namespace Art {

std::shared_ptr<platform::Texture2D> TutorialHandArt::PaintHand() {
    auto texture = platform::Texture2D::Create(kWidth, kHeight);
    Painter p(*texture);
    const Color glove = Color::white();
    const Color shade = Hex(0xD9DEE8);
    const Color line = ArtPalette::outline;
    // The pointing finger, the fist below it, the thumb across the front.
    const PaintShape finger = PaintShape::Capsule({40.0f, 16.0f}, {40.0f, 62.0f}, 11.0f);
    const PaintShape fist = PaintShape::RoundedRect({22.0f, 52.0f, 54.0f, 46.0f}, 16.0f);
    const PaintShape thumb = PaintShape::Capsule({30.0f, 70.0f}, {58.0f, 62.0f}, 9.0f);
    const PaintShape cuff = PaintShape::RoundedRect({26.0f, 94.0f, 46.0f, 24.0f}, 6.0f);
    // Shadows go down before any part is filled, so none of them darkens the glove itself.
    for (const PaintShape* part : {&cuff, &fist, &finger}) {
        p.Shadow(*part, {3.0f, 4.0f}, 3.0f, Color(0.0f, 0.0f, 0.0f, 0.45f));
    }
    p.Fill(cuff, Paint::Linear({0.0f, 94.0f}, {0.0f, 118.0f}, ArtPalette::buttonTealLight,
                               ArtPalette::buttonTealDark));
    p.Stroke(cuff, 3.0f, line);
    // The finger follows the fist because its lower end, down to y 73, overlaps the fist's top at
    // y 52. One gradient from x 20 to 80 serves both, so their shading lines up.
    for (const PaintShape* part : {&fist, &finger}) {
        p.Fill(*part, Paint::Linear({20.0f, 0.0f}, {80.0f, 0.0f}, glove, shade));
        p.Stroke(*part, 3.0f, line);
    }
    // Knuckle creases of the curled fingers.
    for (const float y : {66.0f, 78.0f}) {
        p.Stroke(PaintShape::Capsule({60.0f, y}, {72.0f, y}, 0.5f), 2.0f, Hex(0x8A93A6));
    }
    // The thumb comes after the creases and the finger: it covers the finger's round lower end and
    // the left part of the upper crease.
    p.Fill(thumb, Paint::Linear({0.0f, 60.0f}, {0.0f, 80.0f}, glove, shade));
    p.Stroke(thumb, 3.0f, line);
    // A nail shine on the finger tip.
    p.Fill(PaintShape::Ellipse({37.0f, 20.0f}, {4.0f, 6.0f}), Color(1.0f, 1.0f, 1.0f, 0.9f));
    texture->name = "tutorial_hand";
    return texture;
}

void TutorialHandArt::Register() {
    SpriteLibrary::Register(
        "tutorial_hand", [] { return ArtKit::ToSprite(PaintHand()); }, SpriteLibrary::Runs::WhenAsked);
}

}  // namespace Art
