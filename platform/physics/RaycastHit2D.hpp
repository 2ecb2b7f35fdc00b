#pragma once

#include "platform/engine/Vector2.hpp"

namespace platform {

class Collider2D;
class Rigidbody2D;
class Transform;

/// The result of a ray cast: the first collider hit, or an empty hit (false) when nothing was hit.
struct RaycastHit2D {
    /// The collider hit, or nullptr. Valid until the next frame at most.
    Collider2D* collider = nullptr;
    /// Its body, or nullptr.
    Rigidbody2D* rigidbody = nullptr;
    /// The transform of the body's object, else of the collider's.
    Transform* transform = nullptr;
    /// World point where the ray meets the surface.
    Vector2 point;
    /// Surface normal at point.
    Vector2 normal;
    /// Distance from the ray's origin to point, world units.
    float distance = 0.0f;
    /// distance divided by the length of the cast.
    float fraction = 0.0f;

    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace platform
