#pragma once

#include "platform/physics/Joint2D.hpp"

namespace platform {

/// Keeps the anchors at distance; with maxDistanceOnly it is a rope: they may come closer, never further.
class DistanceJoint2D : public Joint2D {
  public:
    DistanceJoint2D() : Joint2D(false) {}

    /// World units; while autoConfigureDistance is on and the joint is not made yet, the anchors' distance
    /// now.
    float distance() const;
    /// Also turns autoConfigureDistance off.
    void SetDistance(float distance);
    /// When on, the distance is the anchors' distance when the joint is made.
    bool autoConfigureDistance() const { return autoConfigureDistance_; }
    void SetAutoConfigureDistance(bool automatic);
    bool maxDistanceOnly() const { return maxDistanceOnly_; }
    void SetMaxDistanceOnly(bool maxOnly);

  protected:
    b2Joint* CreateJoint(b2World& world, b2Body& a, b2Body& b, const b2Vec2& anchorA,
                         const b2Vec2& anchorB) override;

  private:
    void ApplyLengths() const;

    float distance_ = 1.0f;
    bool autoConfigureDistance_ = true;
    bool maxDistanceOnly_ = false;
};

}  // namespace platform
