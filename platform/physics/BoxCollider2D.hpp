#pragma once

#include "platform/engine/Vector2.hpp"
#include "platform/physics/Collider2D.hpp"

namespace platform {

/// An axis-aligned box in its object's space (it turns and scales with the transform).
class BoxCollider2D : public Collider2D {
  public:
    /// Width and height, local units.
    Vector2 size() const { return size_; }
    void SetSize(Vector2 size);

  protected:
    void BuildShapes(std::vector<ColliderShape>& out) const override;

  private:
    Vector2 size_{1.0f, 1.0f};
};

}  // namespace platform
