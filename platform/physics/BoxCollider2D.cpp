/*
 * Supplies Collider2D with a box outline, one four-corner polygon centred on the offset, and
 * updates the live shapes when the size changes.
 */
#include "platform/physics/BoxCollider2D.hpp"

#include <cmath>

namespace platform {

void BoxCollider2D::SetSize(Vector2 size) {
    // A size of (-2, 1) is stored as (2, 1).
    size_ = {std::fabs(size.x), std::fabs(size.y)};
    ShapeChanged();
}

void BoxCollider2D::BuildShapes(std::vector<ColliderShape>& out) const {
    const Vector2 half = size_ * 0.5f;
    const Vector2 c = offset();
    ColliderShape box;
    box.kind = ColliderShape::Kind::Polygon;
    box.points = {{c.x - half.x, c.y - half.y},
                  {c.x + half.x, c.y - half.y},
                  {c.x + half.x, c.y + half.y},
                  {c.x - half.x, c.y + half.y}};
    out.push_back(std::move(box));
}

}  // namespace platform
