#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/Event.hpp"
#include "platform/engine/Ref.hpp"

namespace platform {

class BoxCollider2D;
class HingeJoint2D;
class Rigidbody2D;
class Skeleton;

/// Lets the skeleton of the SkeletonAnimation on its object go limp: Apply puts on each bone's object, from
/// the starting bone down, a dynamic Rigidbody2D, a thin BoxCollider2D along the bone and (below the
/// starting bone) a limited HingeJoint2D to the parent bone's body at the bone's origin. From then on those
/// bones follow physics while slots keep animating; Remove takes the bodies away and hands the bones back
/// to the animations. The bodies start at rest where the pose puts them.
class SkeletonRagdoll2D : public Component {
  public:
    /// Applies the ragdoll in Start. The character applies it itself at death.
    bool applyOnStart = false;
    /// The bone the ragdoll starts at; "" for the root.
    std::string startingBoneName;
    /// Gravity scale of every bone body, as Apply sets it.
    float gravityScale = 1.0f;
    /// World units across each bone's collider (also the size of a bone without length).
    float thickness = 0.125f;
    /// Degrees each hinge may turn either way from the pose at Apply.
    float rotationLimit = 20.0f;
    /// kg of the starting bone's body; each level below weighs massFalloffFactor times its parent.
    float rootMass = 20.0f;
    float massFalloffFactor = 0.4f;
    /// Whether bones joined by a hinge collide with each other.
    bool enableJointCollision = false;
    /// Layer of the bone objects (0..31), or -1 for this object's layer.
    int colliderLayer = -1;

    /// Raised in Start, after applyOnStart.
    Event<SkeletonRagdoll2D&> onInitialized;

    /// Without a skeleton, or an unknown starting bone, it logs and does nothing; applied already: nothing.
    void Apply();
    /// Destroys the bodies, colliders and joints at once; the bones follow their animations again.
    void Remove();
    /// True between Apply and Remove while the bodies exist.
    bool isActive() const;
    /// The starting bone's body, or nullptr when not applied.
    Rigidbody2D* RootRigidbody() const;
    /// The named bone's body, or nullptr (not applied, or not a ragdoll bone).
    Rigidbody2D* GetRigidbody(std::string_view boneName) const;

    void Start() override;

  private:
    struct Part {
        int bone = 0;
        std::string name;
        Ref<Rigidbody2D> body;
        Ref<BoxCollider2D> collider;
        Ref<HingeJoint2D> joint;
    };

    Skeleton* CurrentSkeleton() const;

    std::vector<Part> parts_;
    const Skeleton* skeleton_ = nullptr;  // only compared, to tell whether the bones are still those
};

}  // namespace platform
