#pragma once

#include "game/art/ArtTypes.hpp"
#include "platform/render/PaintShape.hpp"
#include "platform/render/Painter.hpp"

namespace Art {

/// Paints one cloth around its slot's anchor: shapes are given in pixels from the anchor (y down) and land
/// on the picture and, for a cloth with colours, on its mask, which is white where the chosen colour goes.
/// Dyed parts are painted in light greys, so the colour the cloth shader multiplies in keeps their shading.
class ClothPen {
  public:
    /// Both painters borrowed; mask null for a cloth without colours. anchor: the anchor's pixel.
    ClothPen(Painter& picture, Painter* mask, Vector2 anchor);

    /// A shaded piece with a soft shadow under it and an outline; dyed ones ignore base.
    void Piece(const PaintShape& shape, Color base, bool dyed = false, float outline = 2.0f);
    /// A flat fill on top of what is there (stripes, spots, seams); dyed ones take greys (kDye and darker).
    void Fill(const PaintShape& shape, Color color, bool dyed = false);
    /// A round-ended line.
    void Line(Vector2 from, Vector2 to, float width, Color color, bool dyed = false);
    /// A polished piece (gold, silver, glass rims) with a glint.
    void Metal(const PaintShape& shape, Color base, float outline = 1.6f);
    /// Clear or tinted glass with a reflection.
    void Glass(const PaintShape& shape, Color tint, float outline = 2.2f);
    /// A soft white gloss over the top-left of a shape.
    void Shine(const PaintShape& shape, float strength = 0.45f);
    /// Later strokes stay inside shape until Unclip.
    void Clip(const PaintShape& shape);
    void Unclip();

    /// The light greys of dyed fabric.
    static constexpr Color kDye{0.97f, 0.97f, 0.97f, 1.0f};

  private:
    PaintShape Placed(const PaintShape& shape) const { return shape.Translated(anchor_); }
    // Marks (dyed) or unmarks what the shape covers on the mask.
    void Mark(const PaintShape& placed, bool dyed);

    Painter& picture_;
    Painter* mask_;
    Vector2 anchor_;
};

}  // namespace Art
