#pragma once

namespace platform {

/// Surface values of a collider.
struct PhysicsMaterial2D {
    /// Coulomb friction coefficient, usually 0..1.
    float friction = 0.4f;
    /// Restitution: 0 no bounce, 1 a perfect bounce.
    float bounciness = 0.0f;
};

}  // namespace platform
