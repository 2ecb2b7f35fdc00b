#include "platform/physics/PolygonCollider2D.hpp"

#include <utility>

#include "platform/physics/ConvexDecomposition.hpp"

namespace platform {

PolygonCollider2D::PolygonCollider2D() {
    // A unit square until the outline is set, so a bare collider still has a shape.
    SetPoints({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}});
}

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
    points_ = std::move(points);
    pieces_ = ConvexDecomposition::Decompose(points_);
    ShapeChanged();
}

void PolygonCollider2D::BuildShapes(std::vector<ColliderShape>& out) const {
    const Vector2 shift = offset();
    for (const auto& piece : pieces_) {
        ColliderShape polygon;
        polygon.kind = ColliderShape::Kind::Polygon;
        polygon.points.reserve(piece.size());
        for (Vector2 p : piece) {
            polygon.points.push_back(p + shift);
        }
        out.push_back(std::move(polygon));
    }
}

}  // namespace platform
