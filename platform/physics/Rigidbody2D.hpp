#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/Vector2.hpp"
#include "platform/physics/TransformChainPose.hpp"

class b2Body;

namespace platform {

class Collider2D;
class PhysicsWorld;

/// How a body moves: by forces and contacts, only by code (velocity or placement), or not at all.
enum class RigidbodyType2D { Dynamic, Kinematic, Static };

/// Force: continuous, in newtons, over the next step. Impulse: a change of momentum at once, N s.
enum class ForceMode2D { Force, Impulse };

/// Freezes parts of a body's motion (flags).
enum class RigidbodyConstraints2D : int {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezePosition = 3,
    FreezeRotation = 4,
    FreezeAll = 7,
};

constexpr RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
    return static_cast<RigidbodyConstraints2D>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr RigidbodyConstraints2D operator&(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
    return static_cast<RigidbodyConstraints2D>(static_cast<int>(a) & static_cast<int>(b));
}

/// Kept for the game's scene data; transforms follow bodies once per physics step either way.
enum class RigidbodyInterpolation2D { None, Interpolate, Extrapolate };

/// Continuous detection keeps a fast body from tunnelling through other moving bodies.
enum class CollisionDetectionMode2D { Discrete, Continuous };

/// A 2D rigid body over Box2D. Its colliders are the Collider2D components on its object and on descendants
/// without a body of their own. Positions are world units (meters), angles degrees about z. The body follows
/// its transform when code moves the transform, and moves the transform after each physics step.
class Rigidbody2D : public Component {
  public:
    Rigidbody2D() = default;
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return bodyType_; }
    /// Changing the type stops the body (velocities become zero).
    void SetBodyType(RigidbodyType2D type);
    bool isKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }
    /// true: Kinematic, false: Dynamic.
    void SetIsKinematic(bool kinematic);

    /// Multiplies the world's gravity for this body; negative values make it rise.
    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);

    /// Mass in kg: the explicit value, or with useAutoMass the sum of collider area x density.
    float mass() const;
    /// Sets the explicit mass (kg, > 0), used while useAutoMass is off.
    void SetMass(float kilograms);
    bool useAutoMass() const { return useAutoMass_; }
    void SetUseAutoMass(bool automatic);
    /// Rotational inertia about the centre of mass, kg m².
    float inertia() const;
    /// Centre of mass in the body's local frame.
    Vector2 centerOfMass() const;
    Vector2 worldCenterOfMass() const;

    /// Linear damping, 1/s.
    float drag() const { return drag_; }
    void SetDrag(float drag);
    /// Angular damping, 1/s.
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);

    /// Linear velocity, m/s.
    Vector2 velocity() const;
    void SetVelocity(Vector2 velocity);
    /// Angular velocity, degrees per second, counter-clockwise positive.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    /// A body that is not simulated takes part in nothing (no contacts, no queries, no motion).
    bool simulated() const { return simulated_; }
    void SetSimulated(bool simulated);

    RigidbodyConstraints2D constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints2D constraints);
    bool freezeRotation() const;
    void SetFreezeRotation(bool freeze);

    RigidbodyInterpolation2D interpolation() const { return interpolation_; }
    void SetInterpolation(RigidbodyInterpolation2D interpolation) { interpolation_ = interpolation; }
    CollisionDetectionMode2D collisionDetectionMode() const { return collisionDetection_; }
    void SetCollisionDetectionMode(CollisionDetectionMode2D mode);

    /// World position of the body's origin (its object's position).
    Vector2 position() const;
    /// Teleports the body and its transform.
    void SetPosition(Vector2 position);
    /// World angle, degrees.
    float rotation() const;
    /// Turns the body and its transform at once, degrees.
    void SetRotation(float degrees);
    /// Moves the body to position during the next physics step, sweeping through what lies between.
    void MovePosition(Vector2 position);
    /// Turns the body to angle (degrees) during the next physics step.
    void MoveRotation(float degrees);

    /// Force in newtons at the centre of mass (or an impulse, N s).
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    /// An impulse in N s at the centre of mass.
    void AddImpulse(Vector2 impulse) { AddForce(impulse, ForceMode2D::Impulse); }
    /// Force (or impulse) applied at a world point, which also turns the body.
    void AddForceAtPosition(Vector2 force, Vector2 position, ForceMode2D mode = ForceMode2D::Force);
    /// Torque in N m (or an angular impulse, N m s), counter-clockwise positive.
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
    /// Velocity of the body's material at a world point, m/s.
    Vector2 GetPointVelocity(Vector2 worldPoint) const;

    void WakeUp();
    void Sleep();
    bool IsAwake() const;
    bool IsSleeping() const { return !IsAwake(); }
    /// The colliders attached to this body.
    std::vector<Collider2D*> GetAttachedColliders() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    friend class AreaEffector2D;
    friend class PhysicsWorld;
    friend class Collider2D;
    friend class Joint2D;

    b2Body* EnsureBody();
    void ApplyMass();
    void UpdateEnabled();
    void Release(bool silent);
    void WriteTransform(Vector2 position, float radians);
    bool PoseUnchanged() const;
    void RememberPose();

    PhysicsWorld* world_ = nullptr;
    b2Body* body_ = nullptr;
    int registryIndex_ = -1;
    bool live_ = false;
    bool released_ = false;

    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    float gravityScale_ = 1.0f;
    float mass_ = 1.0f;
    bool useAutoMass_ = false;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool simulated_ = true;
    RigidbodyConstraints2D constraints_ = RigidbodyConstraints2D::None;
    RigidbodyInterpolation2D interpolation_ = RigidbodyInterpolation2D::None;
    CollisionDetectionMode2D collisionDetection_ = CollisionDetectionMode2D::Discrete;
    Vector2 velocity_;              // until the body exists
    float angularVelocity_ = 0.0f;  // radians per second, until the body exists

    // The transform's world pose as last read or written, to tell when code moved it.
    float syncX_ = 0.0f;
    float syncY_ = 0.0f;
    float syncAngle_ = 0.0f;
    bool synced_ = false;
    // The body's pose after the last sync, to skip writing back bodies that did not move.
    float bodyX_ = 0.0f;
    float bodyY_ = 0.0f;
    float bodyAngle_ = 0.0f;
    int depth_ = 0;
    // The chain as when syncX_.. were set: while it holds, the pose need not be read again.
    TransformChainPose poseChain_;
    // Set by a write-back for the chain it remembered: the z it read back and the parent's rotation.
    bool written_ = false;
    float writtenZ_ = 0.0f;
    Quaternion parentRotation_;

    std::optional<Vector2> movePosition_;
    std::optional<float> moveRotation_;  // radians
    Vector2 velocityBeforeMove_;
    float angularVelocityBeforeMove_ = 0.0f;
    Vector2 positionBeforeStep_;
};

}  // namespace platform
