/*
 * Keeps the Box2D joint in line with the component's settings. Setters that change the anchors,
 * the connected body or the collision flag only throw the joint away; Build makes it afresh,
 * bringing the anchors into body frames with each object's scale and leaving the joint type to
 * CreateJoint. The world is looked up at the first enable and kept; disabling removes the joint
 * but does not unregister the component, which the destructor does.
 */
#include "platform/physics/Joint2D.hpp"

#include <box2d/box2d.h>

#include <stdexcept>

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/Rigidbody2D.hpp"

namespace platform {
namespace {

Vector2 PlanarScale(const Transform* transform) {
    const Vector3 scale = transform->lossyScale();
    return {scale.x, scale.y};
}

float Unscale(float value, float scale) {
    // A zero scale gives 0 rather than infinity; Build multiplies the scale back in, and the
    // result is 0 either way.
    return scale != 0.0f ? value / scale : 0.0f;
}

}  // namespace

Joint2D::~Joint2D() {
    // world_ is null if the component was never enabled.
    if (world_ != nullptr) {
        DestroyJoint();
        PhysicsWorld::Unregister(world_->joints_, this);
    }
}

void Joint2D::OnEnable() {
    live_ = true;
    if (world_ == nullptr) {
        world_ = &PhysicsWorld::Of(*gameObject()->scene());
    }
    PhysicsWorld::Register(world_->joints_, this);
}

void Joint2D::OnDisable() {
    live_ = false;
    DestroyJoint();
}

void Joint2D::OnDestroy() {
    DestroyJoint();
}

Rigidbody2D* Joint2D::OwnBody() const {
    for (Rigidbody2D* rb : GetComponents<Rigidbody2D>()) {
        if (!rb->released_) {
            return rb;
        }
    }
    return nullptr;
}

Rigidbody2D* Joint2D::attachedRigidbody() const {
    return OwnBody();
}

void Joint2D::SetConnectedBody(Rigidbody2D* body) {
    connectedBody_ = body;
    // Remembers that a body was asked for, so Build can tell a lost body from a joint meant for a
    // fixed world point.
    hasConnectedBody_ = body != nullptr;
    orphaned_ = false;
    Rebuild();
}

void Joint2D::SetEnableCollision(bool enable) {
    enableCollision_ = enable;
    Rebuild();
}

void Joint2D::SetAnchor(Vector2 anchor) {
    anchor_ = anchor;
    Rebuild();
}

void Joint2D::SetConnectedAnchor(Vector2 anchor) {
    connectedAnchor_ = anchor;
    autoConfigureConnectedAnchor_ = false;
    Rebuild();
}

void Joint2D::SetAutoConfigureConnectedAnchor(bool automatic) {
    autoConfigureConnectedAnchor_ = automatic;
    Rebuild();
}

Vector2 Joint2D::connectedAnchor() const {
    // Once the joint exists, connectedAnchor_ holds what Build worked out.
    return autoConfigureConnectedAnchor_ && joint_ == nullptr ? MeetingAnchor() : connectedAnchor_;
}

Vector2 Joint2D::MeetingAnchor() const {
    const Vector3 world = transform()->TransformPoint(Vector3(anchor_.x, anchor_.y, 0.0f));
    const Rigidbody2D* other = connectedBody_.Get();
    if (other == nullptr) {
        return {world.x, world.y};
    }
    const Vector3 local = other->transform()->InverseTransformPoint(world);
    return {local.x, local.y};
}

Vector2 Joint2D::reactionForce() const {
    if (joint_ == nullptr) {
        return Vector2::zero();
    }
    // Box2D keeps impulses and needs the inverse step time to turn them into a force.
    const b2Vec2 force = joint_->GetReactionForce(world_->lastInvDt_);
    return {force.x, force.y};
}

float Joint2D::reactionTorque() const {
    return joint_ != nullptr ? joint_->GetReactionTorque(world_->lastInvDt_) : 0.0f;
}

void Joint2D::Rebuild() {
    DestroyJoint();
}

void Joint2D::DestroyJoint() {
    if (joint_ != nullptr && world_ != nullptr) {
        world_->world_->DestroyJoint(joint_);
    }
    joint_ = nullptr;
}

// Drops the pointer without calling DestroyJoint, so it is for joints that Box2D has already
// removed or that were never made.
void Joint2D::Orphan() {
    orphaned_ = true;
    joint_ = nullptr;
    if (!IsDestroyPending()) {
        Destroy(this);
    }
}

void Joint2D::Build() {
    Rigidbody2D* own = OwnBody();
    if (own == nullptr) {
        throw std::logic_error("The joint on \"" + name() + "\" needs a Rigidbody2D on the same object");
    }
    Rigidbody2D* other = connectedBody_.Get();
    if (hasConnectedBody_ && other == nullptr) {
        Orphan();  // the connected body went away before the joint was ever made
        return;
    }
    if (other == own) {
        throw std::logic_error("The joint on \"" + name() + "\" is connected to its own body");
    }
    b2Body* bodyB = own->EnsureBody();
    b2Body* bodyA = other != nullptr ? other->EnsureBody() : world_->ground_;
    const Vector2 ownScale = PlanarScale(own->transform());
    // Box2D bodies carry no scale, so it is multiplied in here: anchor (1, 0.5) at scale 2 becomes
    // (2, 1).
    const b2Vec2 anchorB(anchor_.x * ownScale.x, anchor_.y * ownScale.y);
    const b2Vec2 worldAnchor = bodyB->GetWorldPoint(anchorB);
    b2Vec2 anchorA;
    if (other != nullptr) {
        const Vector2 otherScale = PlanarScale(other->transform());
        if (autoConfigureConnectedAnchor_) {
            const b2Vec2 local = bodyA->GetLocalPoint(worldAnchor);
            // Stored without the scale, which is applied again just below: 3 in the body's frame
            // at scale 2 is kept as 1.5 and gives 3.
            connectedAnchor_ = {Unscale(local.x, otherScale.x), Unscale(local.y, otherScale.y)};
        }
        anchorA.Set(connectedAnchor_.x * otherScale.x, connectedAnchor_.y * otherScale.y);
    } else {
        if (autoConfigureConnectedAnchor_) {
            connectedAnchor_ = {worldAnchor.x, worldAnchor.y};
        }
        anchorA.Set(connectedAnchor_.x, connectedAnchor_.y);  // the anchor body sits at the origin
    }
    joint_ = CreateJoint(*world_->world_, *bodyA, *bodyB, anchorA, anchorB);
    // Lets code that holds only the b2Joint get back to this component.
    joint_->GetUserData().pointer = reinterpret_cast<uintptr_t>(this);
}

}  // namespace platform
