#pragma once

#include <vector>

#include "platform/engine/Vector2.hpp"
#include "platform/physics/Collider2D.hpp"

namespace platform {

/// An open chain of line segments (two-sided, no area, so it never counts toward a body's mass).
class EdgeCollider2D : public Collider2D {
  public:
    EdgeCollider2D();

    /// The chain's corners, local units, offset not applied; at least two make a segment.
    const std::vector<Vector2>& points() const { return points_; }
    void SetPoints(std::vector<Vector2> points);

  protected:
    void BuildShapes(std::vector<ColliderShape>& out) const override;

  private:
    std::vector<Vector2> points_;
};

}  // namespace platform
