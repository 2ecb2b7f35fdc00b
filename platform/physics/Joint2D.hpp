#pragma once

#include "platform/engine/Component.hpp"
#include "platform/engine/Mathf.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/engine/Vector2.hpp"
#include "platform/physics/Rigidbody2D.hpp"

class b2Body;
class b2Joint;
class b2World;
struct b2Vec2;

namespace platform {

class PhysicsWorld;

/// Base of the joints: ties the Rigidbody2D on the joint's own object to connectedBody (or to a fixed world
/// point when there is none). The Box2D joint is made at the next physics step after a change and removed
/// at once when the joint is disabled. A joint whose body or connected body goes away is destroyed (its Refs
/// read null after the frame). Anchors are in each object's local space and follow its scale.
class Joint2D : public Component {
  public:
    ~Joint2D() override;

    /// The body on the joint's own object, or nullptr when there is none yet.
    Rigidbody2D* attachedRigidbody() const;
    /// The other body, or nullptr for a fixed world point.
    Rigidbody2D* connectedBody() const { return connectedBody_.Get(); }
    void SetConnectedBody(Rigidbody2D* body);
    /// Whether the two bodies still collide with each other.
    bool enableCollision() const { return enableCollision_; }
    void SetEnableCollision(bool enable);

    /// Local point on this object.
    Vector2 anchor() const { return anchor_; }
    void SetAnchor(Vector2 anchor);
    /// Local point on the connected body, or a world point when there is none. Setting it turns
    /// autoConfigureConnectedAnchor off; while that is on, it reads where the anchor lies now.
    Vector2 connectedAnchor() const;
    void SetConnectedAnchor(Vector2 anchor);
    /// When on, the connected anchor is worked out when the joint is made, so that both anchors meet.
    bool autoConfigureConnectedAnchor() const { return autoConfigureConnectedAnchor_; }
    void SetAutoConfigureConnectedAnchor(bool automatic);

    /// Newtons; above this reaction force the joint breaks and is destroyed. Infinity: never.
    float breakForce() const { return breakForce_; }
    void SetBreakForce(float force) { breakForce_ = force; }
    /// Newton meters; as breakForce, for the reaction torque.
    float breakTorque() const { return breakTorque_; }
    void SetBreakTorque(float torque) { breakTorque_ = torque; }

    /// Reaction force of the last step, N.
    Vector2 reactionForce() const;
    /// Reaction torque of the last step, N m.
    float reactionTorque() const;
    /// True while the Box2D joint exists.
    bool isConnected() const { return joint_ != nullptr; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  protected:
    /// Hinges meet their anchors by default; distance joints keep the connected anchor they are given.
    explicit Joint2D(bool autoConfigureConnectedAnchor)
        : autoConfigureConnectedAnchor_(autoConfigureConnectedAnchor) {}

    /// Makes the Box2D joint between a (the connected body or the world's anchor body) and b (own body),
    /// with the anchors in each body's frame.
    virtual b2Joint* CreateJoint(b2World& world, b2Body& a, b2Body& b, const b2Vec2& anchorA,
                                 const b2Vec2& anchorB) = 0;
    /// Throws the joint away; it is made again at the next step.
    void Rebuild();
    b2Joint* joint() const { return joint_; }

  private:
    friend class PhysicsWorld;

    Rigidbody2D* OwnBody() const;
    /// The connected anchor that meets the anchor where both objects stand now.
    Vector2 MeetingAnchor() const;
    void Build();
    void DestroyJoint();
    void Orphan();

    PhysicsWorld* world_ = nullptr;
    int registryIndex_ = -1;
    bool live_ = false;
    bool orphaned_ = false;
    b2Joint* joint_ = nullptr;

    Ref<Rigidbody2D> connectedBody_;
    bool hasConnectedBody_ = false;
    bool enableCollision_ = false;
    Vector2 anchor_;
    Vector2 connectedAnchor_;
    bool autoConfigureConnectedAnchor_ = true;
    float breakForce_ = Mathf::Infinity;
    float breakTorque_ = Mathf::Infinity;
};

}  // namespace platform
