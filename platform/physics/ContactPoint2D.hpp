#pragma once

#include "platform/engine/Vector2.hpp"

namespace platform {

/// One point where two colliders touch, in world units, as seen by one of them.
struct ContactPoint2D {
    /// World position of the point.
    Vector2 point;
    /// Unit normal pointing from the other collider toward this one.
    Vector2 normal;
    /// Distance between the surfaces at the point; negative while they overlap.
    float separation = 0.0f;
};

}  // namespace platform
