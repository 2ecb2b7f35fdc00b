/*
 * Feeds one stored length into a Box2D distance joint, as a fixed length or as an upper bound
 * only. Changes of length or rope mode go straight into a live joint; without one they wait in the
 * fields until CreateJoint reads them.
 */
#include "platform/physics/DistanceJoint2D.hpp"

#include <box2d/box2d.h>

#include <algorithm>

#include "platform/engine/Transform.hpp"

namespace platform {

float DistanceJoint2D::distance() const {
    // Once the joint is made, distance_ holds the length CreateJoint measured, so only the time
    // before needs the transforms.
    if (!autoConfigureDistance_ || isConnected()) {
        return distance_;
    }
    const Vector3 own = transform()->TransformPoint(Vector3(anchor().x, anchor().y, 0.0f));
    const Vector2 at = connectedAnchor();
    const Rigidbody2D* other = connectedBody();
    const Vector3 far = other != nullptr ? other->transform()->TransformPoint(Vector3(at.x, at.y, 0.0f))
                                         : Vector3(at.x, at.y, 0.0f);
    return Vector2::Distance({own.x, own.y}, {far.x, far.y});
}

void DistanceJoint2D::SetDistance(float distance) {
    distance_ = std::max(distance, 0.0f);
    autoConfigureDistance_ = false;
    ApplyLengths();
}

void DistanceJoint2D::SetAutoConfigureDistance(bool automatic) {
    autoConfigureDistance_ = automatic;
    // The length is measured only in CreateJoint, so the joint has to be made anew.
    Rebuild();
}

void DistanceJoint2D::SetMaxDistanceOnly(bool maxOnly) {
    maxDistanceOnly_ = maxOnly;
    ApplyLengths();
}

void DistanceJoint2D::ApplyLengths() const {
    if (joint() == nullptr) {
        return;
    }
    auto* rope = static_cast<b2DistanceJoint*>(joint());
    // Box2D clamps each bound against the other: open the range first, then close it.
    rope->SetMinLength(0.0f);
    // Going from 5 to 2, a minimum still at 5 would hold the maximum at 5.
    rope->SetMaxLength(distance_);
    rope->SetMinLength(maxDistanceOnly_ ? 0.0f : distance_);
    rope->SetLength(distance_);
}

b2Joint* DistanceJoint2D::CreateJoint(b2World& world, b2Body& a, b2Body& b, const b2Vec2& anchorA,
                                      const b2Vec2& anchorB) {
    if (autoConfigureDistance_) {
        // Overwrites the stored length, so turning the automatic mode off later keeps the measured
        // one.
        distance_ = (a.GetWorldPoint(anchorA) - b.GetWorldPoint(anchorB)).Length();
    }
    b2DistanceJointDef def;
    def.bodyA = &a;
    def.bodyB = &b;
    def.localAnchorA = anchorA;
    def.localAnchorB = anchorB;
    def.length = distance_;
    def.minLength = maxDistanceOnly_ ? 0.0f : distance_;
    def.maxLength = distance_;
    def.stiffness = 0.0f;  // rigid at the limits
    def.damping = 0.0f;
    def.collideConnected = enableCollision();
    return world.CreateJoint(&def);
}

}  // namespace platform
