#pragma once

#include <functional>
#include <vector>

#include "platform/engine/Rect.hpp"
#include "platform/engine/Vector2.hpp"

namespace platform {

class Texture2D;

/// A 2D shape for the painter, held as a signed distance in pixels (negative inside, positive outside),
/// which gives every fill, outline, shadow and glow a smooth, anti-aliased edge. Coordinates are the
/// painter's: pixels from the top-left corner of the picture, y down. Shapes are cheap values to copy.
class PaintShape {
  public:
    using Distance = std::function<float(Vector2)>;

    /// bounds must hold every point at distance <= 0 (the painter never looks outside it).
    PaintShape(Distance distance, Rect bounds);

    float DistanceAt(Vector2 point) const { return distance_(point); }
    const Rect& bounds() const { return bounds_; }

    static PaintShape Circle(Vector2 center, float radius);
    static PaintShape Ellipse(Vector2 center, Vector2 radii);
    /// Corner radius is clamped to half the smaller side.
    static PaintShape RoundedRect(Rect rect, float cornerRadius);
    static PaintShape Rectangle(Rect rect) { return RoundedRect(rect, 0.0f); }
    /// Any simple or self-intersecting polygon (even-odd); at least three points.
    static PaintShape Polygon(std::vector<Vector2> points);
    /// A segment with round ends: a thick line from a to b.
    static PaintShape Capsule(Vector2 a, Vector2 b, float radius);
    /// A gear outline: teeth trapezoids on a root circle, rotated by phaseDegrees.
    static PaintShape Gear(Vector2 center, float outerRadius, float rootRadius, int teeth,
                           float phaseDegrees = 0.0f);
    /// The inside of a coverage mask (its alpha >= 0.5), placed with the mask's top-left corner at topLeft.
    /// The distance field is computed once, so outlines and shadows of text or any picture are cheap.
    static PaintShape FromMask(const Texture2D& mask, Vector2 topLeft);

    PaintShape Union(const PaintShape& other) const;
    PaintShape Subtract(const PaintShape& other) const;
    PaintShape Intersect(const PaintShape& other) const;
    /// Grown outward by amount pixels (shrunk for a negative amount), corners rounding.
    PaintShape Grown(float amount) const;
    PaintShape Translated(Vector2 offset) const;
    /// The same shape with its distances worked out once on a grid of step pixels (bounds grown by margin)
    /// and read back smoothly: much faster for a complex shape drawn in several passes. A step of 2 rounds
    /// sharp corners by about a pixel. Beyond the margin the distance is only approximate.
    PaintShape Cached(float margin = 16.0f, float step = 1.0f) const;

  private:
    Distance distance_;
    Rect bounds_;
};

}  // namespace platform
