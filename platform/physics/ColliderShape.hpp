#pragma once

#include <vector>

#include "platform/engine/Vector2.hpp"

namespace platform {

/// One primitive of a collider's outline, in the collider object's local space (offset applied, scale not).
struct ColliderShape {
    enum class Kind { Circle, Polygon, Edge };

    Kind kind = Kind::Circle;
    /// Circle centre.
    Vector2 center;
    /// Circle radius, local units.
    float radius = 0.0f;
    /// Polygon corners (convex, 3..8, counter-clockwise) or the two ends of an edge.
    std::vector<Vector2> points;
};

}  // namespace platform
