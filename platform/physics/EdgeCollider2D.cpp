/*
 * Turns a chain of n corners into at most n - 1 separate edge shapes, shifted by the collider's
 * offset.
 */
#include "platform/physics/EdgeCollider2D.hpp"

#include <cstddef>
#include <utility>

namespace platform {

EdgeCollider2D::EdgeCollider2D() : points_{{-0.5f, 0.0f}, {0.5f, 0.0f}} {}

void EdgeCollider2D::SetPoints(std::vector<Vector2> points) {
    points_ = std::move(points);
    ShapeChanged();
}

void EdgeCollider2D::BuildShapes(std::vector<ColliderShape>& out) const {
    const Vector2 shift = offset();
    // Written as i + 1 < size because size - 1 would wrap around for an empty list; fewer than two
    // corners give no shapes.
    for (std::size_t i = 0; i + 1 < points_.size(); ++i) {
        if ((points_[i + 1] - points_[i]).SqrMagnitude() < 1e-12f) {
            continue;  // a repeated corner makes no segment
        }
        ColliderShape edge;
        edge.kind = ColliderShape::Kind::Edge;
        edge.points = {points_[i] + shift, points_[i + 1] + shift};
        out.push_back(std::move(edge));
    }
}

}  // namespace platform
