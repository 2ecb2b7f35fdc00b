#pragma once

#include <vector>

#include "platform/engine/Vector2.hpp"
#include "platform/physics/Collider2D.hpp"

namespace platform {

/// A polygon collider from one closed outline (either winding, concave allowed). Box2D only holds convex
/// pieces of up to 8 corners, so the outline is split (see ConvexDecomposition).
class PolygonCollider2D : public Collider2D {
  public:
    PolygonCollider2D();

    /// The outline, local units, offset not applied.
    const std::vector<Vector2>& points() const { return points_; }
    void SetPoints(std::vector<Vector2> points);
    /// The convex pieces the outline was split into, local units, offset not applied.
    const std::vector<std::vector<Vector2>>& pieces() const { return pieces_; }

  protected:
    void BuildShapes(std::vector<ColliderShape>& out) const override;

  private:
    std::vector<Vector2> points_;
    std::vector<std::vector<Vector2>> pieces_;
};

}  // namespace platform
