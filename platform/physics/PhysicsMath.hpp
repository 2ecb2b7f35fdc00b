#pragma once

#include <cmath>

#include "platform/engine/Mathf.hpp"
#include "platform/engine/Quaternion.hpp"
#include "platform/engine/Vector3.hpp"

namespace platform {

/// Conversions between the engine's 3D placements and Box2D's planar poses (radians about z).
class PhysicsMath {
  public:
    /// The angle of a rotation about z, radians in (-pi, pi]: where it turns the x axis in the plane.
    static float AngleOf(Quaternion rotation) {
        const Vector3 right = rotation * Vector3::right();
        return std::atan2(right.y, right.x);
    }
    /// radians wrapped into (-pi, pi].
    static float WrapPi(float radians) {
        constexpr float twoPi = 2.0f * Mathf::PI;
        radians = std::fmod(radians, twoPi);
        if (radians > Mathf::PI) {
            radians -= twoPi;
        } else if (radians <= -Mathf::PI) {
            radians += twoPi;
        }
        return radians;
    }
    /// Quaternion::Euler(0, 0, radians * Rad2Deg) to the bit, without the trig of its two zero angles: its
    /// products with their identity leave x = y = +0, z = sin + 0 (so -0 turns +0) and w = cos.
    static Quaternion AboutZ(float radians) {
        const float degrees = radians * Mathf::Rad2Deg;
        const float half = degrees * Mathf::Deg2Rad * 0.5f;
        return {0.0f, 0.0f, std::sin(half) + 0.0f, std::cos(half)};
    }
    /// rotation turned about the world z axis so that AngleOf gives radians; a rotation about z alone is
    /// rebuilt exactly, any tilt about x or y is kept.
    static Quaternion WithAngle(Quaternion rotation, float radians) {
        if (std::fabs(rotation.x) < 1e-6f && std::fabs(rotation.y) < 1e-6f) {
            return AboutZ(radians);
        }
        const float delta = WrapPi(radians - AngleOf(rotation));
        return Quaternion::Normalize(Quaternion::AngleAxis(delta * Mathf::Rad2Deg, Vector3::forward()) *
                                     rotation);
    }
    /// True when two coordinates differ by more than float noise.
    static bool Moved(float a, float b) { return std::fabs(a - b) > 1e-5f * (1.0f + std::fabs(b)); }
    static bool Turned(float a, float b) { return std::fabs(WrapPi(a - b)) > 1e-5f; }
};

}  // namespace platform
