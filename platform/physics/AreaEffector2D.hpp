#pragma once

#include "platform/engine/Component.hpp"

namespace platform {

class PhysicsWorld;

/// Where the effector's force is applied: a body's centre of mass, or the centre of each overlapping
/// collider (which also turns the body).
enum class EffectorForceTarget2D { Rigidbody, Collider };

/// Pushes every dynamic body that overlaps one of the colliders on its object marked usedByEffector
/// (normally triggers), once per physics step, before the step.
class AreaEffector2D : public Component {
  public:
    ~AreaEffector2D() override;

    /// Direction of the force, degrees counter-clockwise from +x; relative to the object's rotation unless
    /// useGlobalAngle.
    float forceAngle = 0.0f;
    bool useGlobalAngle = false;
    /// Newtons.
    float forceMagnitude = 0.0f;
    /// Each step the magnitude varies by a uniform amount in [-forceVariation, forceVariation], N.
    float forceVariation = 0.0f;
    /// Extra linear damping inside the area, 1/s.
    float drag = 0.0f;
    /// Extra angular damping inside the area, 1/s.
    float angularDrag = 0.0f;
    EffectorForceTarget2D forceTarget = EffectorForceTarget2D::Rigidbody;
    /// Only colliders on these layers are pushed, while useColliderMask.
    bool useColliderMask = true;
    int colliderMask = -1;

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class PhysicsWorld;

    void Apply(float dt);

    PhysicsWorld* world_ = nullptr;
    int registryIndex_ = -1;
    bool live_ = false;
};

}  // namespace platform
