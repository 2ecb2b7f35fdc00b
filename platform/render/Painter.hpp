#pragma once

#include <optional>

#include "platform/engine/Color.hpp"
#include "platform/engine/Rect.hpp"
#include "platform/engine/Vector2.hpp"
#include "platform/render/BlendMode.hpp"
#include "platform/render/Paint.hpp"
#include "platform/render/PaintShape.hpp"

namespace platform {

class Texture2D;

/// Draws into a Texture2D on the CPU, for art made in code: anti-aliased fills and outlines of shapes,
/// gradients, soft shadows, inner shading, glows and images, composited with straight alpha.
/// Coordinates are pixels from the top-left corner of the picture, y down, as in an image editor.
/// The painter borrows the texture; the texture must outlive it.
class Painter {
  public:
    explicit Painter(Texture2D& target);

    int width() const;
    int height() const;
    Texture2D& target() { return target_; }

    void Clear(Color color = Color::clear());
    void Fill(const PaintShape& shape, const Paint& paint, BlendMode mode = BlendMode::Alpha);
    void Fill(const PaintShape& shape, Color color, BlendMode mode = BlendMode::Alpha) {
        Fill(shape, Paint::Solid(color), mode);
    }
    /// An outline of the given width in pixels, centred on the shape's edge.
    void Stroke(const PaintShape& shape, float width, const Paint& paint, BlendMode mode = BlendMode::Alpha);
    void Stroke(const PaintShape& shape, float width, Color color, BlendMode mode = BlendMode::Alpha) {
        Stroke(shape, width, Paint::Solid(color), mode);
    }
    /// A soft copy of the shape moved by offset: a drop shadow, or a glow with no offset (and Additive).
    /// softness is the width of the soft edge in pixels.
    void Shadow(const PaintShape& shape, Vector2 offset, float softness, Color color,
                BlendMode mode = BlendMode::Alpha);
    /// Shading inside the shape along the edges the offset points away from (an inset shadow): with
    /// offset (0, 4) the top inner edge darkens. Use a light colour for a rim highlight.
    void InnerShadow(const PaintShape& shape, Vector2 offset, float softness, Color color,
                     BlendMode mode = BlendMode::Alpha);
    /// Draws a picture with its top-left corner at topLeft, tinted (multiplied) by tint.
    void DrawImage(const Texture2D& image, Vector2 topLeft, Color tint = Color::white(),
                   BlendMode mode = BlendMode::Alpha);
    /// Draws a picture scaled into destination, sampled bilinearly.
    void DrawImage(const Texture2D& image, Rect destination, Color tint = Color::white(),
                   BlendMode mode = BlendMode::Alpha);

    /// Every later operation only covers the inside of clip (with its soft edge), until ClearClip.
    void SetClip(const PaintShape& clip) { clip_ = clip; }
    void ClearClip() { clip_.reset(); }

    /// Composites one colour over a pixel (x right, y down), scaled by coverage 0..1.
    void Blend(int x, int y, Color color, float coverage, BlendMode mode = BlendMode::Alpha);

  private:
    template <class CoverageAt, class ColorAt>
    void Cover(const Rect& area, const CoverageAt& coverageAt, const ColorAt& colorAt, BlendMode mode);

    Texture2D& target_;
    std::optional<PaintShape> clip_;
};

}  // namespace platform
