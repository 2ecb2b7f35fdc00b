/*
 * Drives a Box2D revolute joint, with degrees outside and radians inside. Each setter stores its
 * value first and then pushes it into the joint if one exists; otherwise CreateJoint picks the
 * stored values up later. Limits and motor change in place, so the joint is not remade and its
 * zero angle stays.
 */
#include "platform/physics/HingeJoint2D.hpp"

#include <box2d/box2d.h>

#include <algorithm>

#include "platform/engine/Mathf.hpp"

namespace platform {
namespace {

// The cast holds because CreateJoint below makes nothing but revolute joints.
b2RevoluteJoint* Revolute(b2Joint* joint) {
    return static_cast<b2RevoluteJoint*>(joint);
}

}  // namespace

void HingeJoint2D::SetUseLimits(bool use) {
    useLimits_ = use;
    ApplyLimits();
}

void HingeJoint2D::SetLimits(JointAngleLimits2D limits) {
    limits_ = limits;
    ApplyLimits();
}

void HingeJoint2D::SetUseMotor(bool use) {
    useMotor_ = use;
    ApplyMotor();
}

void HingeJoint2D::SetMotor(JointMotor2D motor) {
    motor_ = motor;
    ApplyMotor();
}

float HingeJoint2D::jointAngle() const {
    return joint() != nullptr ? Revolute(joint())->GetJointAngle() * Mathf::Rad2Deg : 0.0f;
}

float HingeJoint2D::jointSpeed() const {
    return joint() != nullptr ? Revolute(joint())->GetJointSpeed() * Mathf::Rad2Deg : 0.0f;
}

float HingeJoint2D::referenceAngle() const {
    return joint() != nullptr ? Revolute(joint())->GetReferenceAngle() * Mathf::Rad2Deg : 0.0f;
}

void HingeJoint2D::ApplyLimits() const {
    if (joint() == nullptr) {
        return;
    }
    b2RevoluteJoint* hinge = Revolute(joint());
    // Box2D requires lower <= upper, so limits of 30 and -45 are passed as -45 and 30.
    hinge->SetLimits(std::min(limits_.min, limits_.max) * Mathf::Deg2Rad,
                     std::max(limits_.min, limits_.max) * Mathf::Deg2Rad);
    hinge->EnableLimit(useLimits_);
}

void HingeJoint2D::ApplyMotor() const {
    if (joint() == nullptr) {
        return;
    }
    b2RevoluteJoint* hinge = Revolute(joint());
    hinge->SetMotorSpeed(motor_.motorSpeed * Mathf::Deg2Rad);
    hinge->SetMaxMotorTorque(motor_.maxMotorTorque);
    hinge->EnableMotor(useMotor_);
}

b2Joint* HingeJoint2D::CreateJoint(b2World& world, b2Body& a, b2Body& b, const b2Vec2& anchorA,
                                   const b2Vec2& anchorB) {
    b2RevoluteJointDef def;
    def.bodyA = &a;
    def.bodyB = &b;
    def.localAnchorA = anchorA;
    def.localAnchorB = anchorB;
    // Makes the present pose angle zero: with a at 20 degrees and b at 50 the reference is 30, and
    // turning b to 60 reads as 10. A rebuilt joint starts from zero again.
    def.referenceAngle = b.GetAngle() - a.GetAngle();
    def.collideConnected = enableCollision();
    def.enableLimit = useLimits_;
    def.lowerAngle = std::min(limits_.min, limits_.max) * Mathf::Deg2Rad;
    def.upperAngle = std::max(limits_.min, limits_.max) * Mathf::Deg2Rad;
    def.enableMotor = useMotor_;
    def.motorSpeed = motor_.motorSpeed * Mathf::Deg2Rad;
    def.maxMotorTorque = motor_.maxMotorTorque;
    return world.CreateJoint(&def);
}

}  // namespace platform
