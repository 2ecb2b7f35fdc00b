/*
 * Supplies Collider2D with a single circle centred on the offset, and pushes a new radius into the
 * shapes already in the world.
 */
#include "platform/physics/CircleCollider2D.hpp"

#include <algorithm>

namespace platform {

void CircleCollider2D::SetRadius(float radius) {
    radius_ = std::max(radius, 0.0f);
    ShapeChanged();
}

void CircleCollider2D::BuildShapes(std::vector<ColliderShape>& out) const {
    ColliderShape circle;
    circle.kind = ColliderShape::Kind::Circle;
    circle.center = offset();
    circle.radius = radius_;
    out.push_back(std::move(circle));
}

}  // namespace platform
