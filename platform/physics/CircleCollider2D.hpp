#pragma once

#include "platform/physics/Collider2D.hpp"

namespace platform {

/// A circle collider. The radius may change at run time; contacts carry on without new enters.
class CircleCollider2D : public Collider2D {
  public:
    /// Local units, before the transform's largest scale.
    float radius() const { return radius_; }
    /// Negative values are treated as 0.
    void SetRadius(float radius);

  protected:
    void BuildShapes(std::vector<ColliderShape>& out) const override;

  private:
    float radius_ = 0.5f;
};

}  // namespace platform
