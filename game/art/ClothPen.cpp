/*
 * Paints one cloth in layers: each call moves its shape to the anchor, draws it on the picture
 * and, where needed and where a mask exists, marks the same area there in white or black. Later
 * calls cover earlier ones on both surfaces, so pieces have to be painted from back to front.
 * Shadows and gloss go to the picture only and leave the mask as it was.
 */
#include "game/art/ClothPen.hpp"

#include <algorithm>

#include "game/art/ArtPalette.hpp"

namespace Art {

namespace {

Color Scaled(Color c, float s) {
    return {std::clamp(c.r * s, 0.0f, 1.0f), std::clamp(c.g * s, 0.0f, 1.0f), std::clamp(c.b * s, 0.0f, 1.0f),
            c.a};
}

Color Toward(Color c, Color to, float t) {
    return Color::LerpUnclamped(c, to, t);
}

// The outline takes the piece's own darkest shade, so dark clothes do not look drawn in ink.
Color OutlineOf(Color base) {
    return Toward(Scaled(base, 0.32f), ArtPalette::outline, 0.55f);
}

}  // namespace

ClothPen::ClothPen(Painter& picture, Painter* mask, Vector2 anchor)
    : picture_(picture), mask_(mask), anchor_(anchor) {}

// Undyed shapes are painted black rather than skipped: a buckle laid over dyed cloth has to wipe
// out the white beneath it, or the chosen colour would tint it too.
void ClothPen::Mark(const PaintShape& placed, bool dyed) {
    if (mask_ != nullptr) {
        mask_->Fill(placed, dyed ? Color::white() : Color(0.0f, 0.0f, 0.0f, 1.0f));
    }
}

void ClothPen::Piece(const PaintShape& shape, Color base, bool dyed, float outline) {
    const PaintShape placed = Placed(shape);
    const platform::Rect b = placed.bounds();
    const Color colour = dyed ? kDye : base;
    picture_.Shadow(placed, {0.0f, 2.0f}, 3.0f, Color(0.0f, 0.0f, 0.0f, 0.28f));
    picture_.Fill(placed, Paint::Linear({b.x, b.y}, {b.x + b.width * 0.35f, b.y + b.height},
                                        Toward(colour, Color::white(), 0.22f), Scaled(colour, 0.78f)));
    picture_.InnerShadow(placed, {-1.5f, -2.5f}, 3.5f, Color(0.0f, 0.0f, 0.0f, 0.22f));
    picture_.InnerShadow(placed, {1.0f, 1.5f}, 2.5f, Color(1.0f, 1.0f, 1.0f, 0.2f));
    // Grown by half the outline, so a 2 px outline widens the mark by 1 px all round. The black
    // mask stroke below must come after this, or the white of a dyed piece would cover it.
    Mark(placed.Grown(outline * 0.5f), dyed);
    if (outline > 0.0f) {
        picture_.Stroke(placed, outline, dyed ? Color(0.22f, 0.22f, 0.24f, 1.0f) : OutlineOf(base));
        if (mask_ != nullptr) {
            // The outline stays dark whatever the colour.
            mask_->Stroke(placed, outline, Color(0.0f, 0.0f, 0.0f, 1.0f));
        }
    }
}

void ClothPen::Fill(const PaintShape& shape, Color color, bool dyed) {
    const PaintShape placed = Placed(shape);
    picture_.Fill(placed, color);
    Mark(placed, dyed);
}

void ClothPen::Line(Vector2 from, Vector2 to, float width, Color color, bool dyed) {
    // Passes the shape on unplaced, as Fill adds the anchor itself. A width of 6 gives a capsule
    // radius of 3.
    Fill(PaintShape::Capsule(from, to, width * 0.5f), color, dyed);
}

void ClothPen::Metal(const PaintShape& shape, Color base, float outline) {
    const PaintShape placed = Placed(shape);
    const platform::Rect b = placed.bounds();
    picture_.Shadow(placed, {0.0f, 1.5f}, 2.0f, Color(0.0f, 0.0f, 0.0f, 0.3f));
    // The light falls off slowly down to 45 percent of the height, then drops to the dark shade
    // within the next tenth; that sharp step makes the surface look polished.
    picture_.Fill(placed, Paint::Linear({b.x, b.y}, {b.x, b.y + b.height},
                                        {{0.0f, Toward(base, Color::white(), 0.55f)},
                                         {0.45f, base},
                                         {0.55f, Scaled(base, 0.7f)},
                                         {1.0f, Toward(base, Color::white(), 0.2f)}}));
    picture_.InnerShadow(placed, {1.0f, 1.0f}, 1.5f, Color(1.0f, 1.0f, 1.0f, 0.45f));
    // The grown mark is already black, so unlike in Piece the outline needs no mask stroke of its
    // own.
    Mark(placed.Grown(outline * 0.5f), false);
    if (outline > 0.0f) {
        picture_.Stroke(placed, outline, OutlineOf(base));
    }
}

void ClothPen::Glass(const PaintShape& shape, Color tint, float outline) {
    const PaintShape placed = Placed(shape);
    const platform::Rect b = placed.bounds();
    picture_.Fill(placed, Paint::Linear({b.x, b.y}, {b.x + b.width, b.y + b.height},
                                        Toward(tint, Color::white(), 0.35f), tint));
    // A diagonal reflection across the top-left.
    picture_.SetClip(placed);
    picture_.Fill(PaintShape::Polygon({{b.x, b.y + b.height * 0.55f},
                                       {b.x + b.width * 0.55f, b.y},
                                       {b.x + b.width * 0.8f, b.y},
                                       {b.x, b.y + b.height * 0.85f}}),
                  Color(1.0f, 1.0f, 1.0f, 0.35f));
    picture_.ClearClip();
    Mark(placed, false);
    if (outline > 0.0f) {
        picture_.Stroke(placed, outline, ArtPalette::outline);
    }
}

void ClothPen::Shine(const PaintShape& shape, float strength) {
    const PaintShape placed = Placed(shape);
    const platform::Rect b = placed.bounds();
    // On a 40 by 20 shape the gloss centres 12 px in and 5 px down, and fades out 24 px from
    // there.
    picture_.Fill(placed, Paint::Radial({b.x + b.width * 0.3f, b.y + b.height * 0.25f},
                                        std::max(b.width, b.height) * 0.6f, Color(1.0f, 1.0f, 1.0f, strength),
                                        Color(1.0f, 1.0f, 1.0f, 0.0f)));
}

void ClothPen::Clip(const PaintShape& shape) {
    const PaintShape placed = Placed(shape);
    picture_.SetClip(placed);
    if (mask_ != nullptr) {
        mask_->SetClip(placed);
    }
}

void ClothPen::Unclip() {
    picture_.ClearClip();
    if (mask_ != nullptr) {
        mask_->ClearClip();
    }
}

}  // namespace Art
