#pragma once

#include "platform/engine/Vector3.hpp"

namespace platform {

/// An axis-aligned box in world units: a centre and half sizes.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    /// size is the full size (twice the extents).
    constexpr Bounds(Vector3 center_, Vector3 size) : center(center_), extents(size * 0.5f) {}

    constexpr Vector3 size() const { return extents * 2.0f; }
    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }
    void SetMinMax(Vector3 min, Vector3 max);
    /// Grows to hold the point.
    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);
    /// Inside or on the faces.
    bool Contains(Vector3 point) const;
    /// True when the boxes touch or overlap.
    bool Intersects(const Bounds& other) const;
};

}  // namespace platform
