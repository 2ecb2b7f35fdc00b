#pragma once

#include <vector>

#include "platform/engine/Vector2.hpp"

namespace platform {

/// Splits simple polygons into convex pieces that Box2D can hold: ear clipping into triangles, then
/// Hertel-Mehlhorn merging across diagonals while the result stays convex and small enough.
class ConvexDecomposition {
  public:
    /// The most corners Box2D keeps in one polygon.
    static constexpr int kMaxVertices = 8;

    /// Convex, counter-clockwise pieces of at most maxVertices corners covering the polygon (either winding;
    /// repeated and collinear corners are dropped). A self-intersecting outline keeps the pieces found before
    /// clipping got stuck, and a warning is logged. Fewer than 3 usable corners give no piece.
    static std::vector<std::vector<Vector2>> Decompose(const std::vector<Vector2>& polygon,
                                                       int maxVertices = kMaxVertices);
    /// Shoelace area: positive for counter-clockwise corners.
    static float SignedArea(const std::vector<Vector2>& polygon);
    /// True for a counter-clockwise convex polygon with no reflex corner.
    static bool IsConvex(const std::vector<Vector2>& polygon);
};

}  // namespace platform
