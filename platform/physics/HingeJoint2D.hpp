#pragma once

#include "platform/physics/Joint2D.hpp"
#include "platform/physics/JointAngleLimits2D.hpp"
#include "platform/physics/JointMotor2D.hpp"

namespace platform {

/// A pin: the two anchors stay together and the bodies turn freely, within limits when useLimits is on.
/// Angles are this body's turn relative to the connected body since the joint was made, degrees.
class HingeJoint2D : public Joint2D {
  public:
    HingeJoint2D() : Joint2D(true) {}

    bool useLimits() const { return useLimits_; }
    void SetUseLimits(bool use);
    JointAngleLimits2D limits() const { return limits_; }
    /// min and max may come in either order.
    void SetLimits(JointAngleLimits2D limits);
    bool useMotor() const { return useMotor_; }
    void SetUseMotor(bool use);
    JointMotor2D motor() const { return motor_; }
    void SetMotor(JointMotor2D motor);

    /// Current angle, degrees (0 without a joint).
    float jointAngle() const;
    /// Current turning speed, degrees per second.
    float jointSpeed() const;
    /// The angle between the bodies when the joint was made, degrees.
    float referenceAngle() const;

  protected:
    b2Joint* CreateJoint(b2World& world, b2Body& a, b2Body& b, const b2Vec2& anchorA,
                         const b2Vec2& anchorB) override;

  private:
    void ApplyLimits() const;
    void ApplyMotor() const;

    bool useLimits_ = false;
    JointAngleLimits2D limits_;
    bool useMotor_ = false;
    JointMotor2D motor_;
};

}  // namespace platform
