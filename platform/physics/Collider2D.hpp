#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/Rect.hpp"
#include "platform/engine/Vector2.hpp"
#include "platform/physics/ColliderShape.hpp"
#include "platform/physics/PhysicsMaterial2D.hpp"
#include "platform/physics/TransformChainPose.hpp"

class b2Body;
class b2Fixture;

namespace platform {

class PhysicsWorld;
class Rigidbody2D;

/// Base of the 2D colliders. A collider belongs to the nearest Rigidbody2D on its object or an ancestor;
/// without one it is static (a body of its own that follows its transform). Sizes follow the transform's
/// scale. Disabling a collider (or its object) removes it from the world; exits are sent at that moment.
class Collider2D : public Component {
  public:
    ~Collider2D() override;

    /// A trigger reports overlaps (OnTriggerEnter2D / Exit) and does not push.
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    /// Local offset of the shape from the object's origin, before scale.
    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 offset);
    /// kg per square unit; counts toward a body's mass only with useAutoMass.
    float density() const { return density_; }
    void SetDensity(float density);
    PhysicsMaterial2D sharedMaterial() const { return material_; }
    void SetSharedMaterial(PhysicsMaterial2D material);
    float friction() const { return material_.friction; }
    float bounciness() const { return material_.bounciness; }
    /// An AreaEffector2D on the same object acts through this collider.
    bool usedByEffector() const { return usedByEffector_; }
    void SetUsedByEffector(bool used) { usedByEffector_ = used; }

    /// The body this collider moves with, or nullptr for a static collider.
    Rigidbody2D* attachedRigidbody() const;
    /// World-space box around the shapes as placed at the last step or change; empty when not in the world.
    Rect bounds() const;
    /// True while this collider and other touch (or overlap, with a trigger), as of the last step.
    bool IsTouching(const Collider2D* other) const;
    /// True while this collider touches any collider whose object's layer is in layerMask.
    bool IsTouchingLayers(int layerMask = -1) const;
    /// True when the world point lies inside one of the shapes.
    bool OverlapPoint(Vector2 point) const;
    /// Box2D shapes currently in the world (a concave polygon has several).
    int shapeCount() const { return static_cast<int>(fixtures_.size()); }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  protected:
    Collider2D() = default;

    /// Appends the outline in local space (offset applied, scale not).
    virtual void BuildShapes(std::vector<ColliderShape>& out) const = 0;
    /// Call after a change of geometry: the shapes in the world follow at once.
    void ShapeChanged();

  private:
    friend class ContactDispatcher;
    friend class PhysicsWorld;
    friend class Rigidbody2D;
    friend class AreaEffector2D;

    struct Touch {
        Collider2D* other;
        int count;  // touching fixture pairs
    };
    struct Mapping {
        // local point p goes to (m00 p.x + m01 p.y + tx, m10 p.x + m11 p.y + ty) in the body's frame
        float m00 = 1.0f, m01 = 0.0f, m10 = 0.0f, m11 = 1.0f, tx = 0.0f, ty = 0.0f;
    };

    b2Body* body() const;
    Rigidbody2D* FindRigidbody(std::vector<const Transform*>* chain) const;
    bool AttachmentStale(std::uint64_t version) const;
    void Attach();
    void Detach();
    void CreateFixtures();
    void DestroyFixtures(bool silent = false);
    void UpdateShapes(bool force);
    Mapping ComputeMapping() const;
    void SyncOwnBody();
    void RefilterIfLayerChanged();
    int AddTouch(Collider2D* other);
    int RemoveTouch(Collider2D* other);
    // Disabled, or its body is: on its way out of the world.
    bool BeingRemoved() const;

    PhysicsWorld* world_ = nullptr;
    int registryIndex_ = -1;
    bool live_ = false;

    bool isTrigger_ = false;
    Vector2 offset_;
    float density_ = 1.0f;
    PhysicsMaterial2D material_;
    bool usedByEffector_ = false;

    Rigidbody2D* attached_ = nullptr;
    b2Body* ownBody_ = nullptr;
    std::vector<b2Fixture*> fixtures_;
    std::vector<const Transform*> chain_;  // ancestors up to the body's transform (or the root)
    std::uint64_t attachVersion_ = 0;
    Mapping mapping_;
    int layer_ = 0;
    float ownX_ = 0.0f, ownY_ = 0.0f, ownAngle_ = 0.0f;
    TransformChainPose ownPose_;  // the chain as when ownX_.. were read
    std::vector<Touch> touching_;
};

}  // namespace platform
