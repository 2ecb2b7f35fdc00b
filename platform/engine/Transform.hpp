#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/Quaternion.hpp"
#include "platform/engine/Vector3.hpp"

namespace platform {

enum class Space { World, Self };

/// Placement of a GameObject: local position, rotation and scale relative to its parent, and the ordered
/// children. World values are worked out from the parent chain on each read, so the local fields can be
/// written directly. Positions are world units, angles degrees.
class Transform : public Component {
  public:
    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale = Vector3::one();

    Vector3 position() const;
    void SetPosition(Vector3 worldPosition);
    Quaternion rotation() const;
    void SetRotation(Quaternion worldRotation);
    void SetPositionAndRotation(Vector3 worldPosition, Quaternion worldRotation);
    /// World scale as the product of the local scales up the chain (exact without skew).
    Vector3 lossyScale() const;
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    Vector3 localEulerAngles() const { return localRotation.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { localRotation = Quaternion::Euler(degrees); }
    /// The object's axes in world space.
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 forward() const { return rotation() * Vector3::forward(); }

    Transform* parent() const { return parent_; }
    /// Moves this under parent (nullptr: a root of its scene), as the last child. With worldPositionStays the
    /// world position, rotation and scale are kept, else the local ones. A parent in another scene moves the
    /// subtree there. Parenting to itself or a descendant is a logic error.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    bool IsChildOf(const Transform* ancestor) const;

    int childCount() const { return static_cast<int>(children_.size()); }
    /// Throws std::logic_error out of range.
    Transform* GetChild(int index) const;
    /// A direct child by name, or a path of names ("a/b"); nullptr when none.
    Transform* Find(std::string_view path) const;
    /// Position among its siblings (or among the scene's roots).
    int GetSiblingIndex() const;
    /// Clamped to the sibling range.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// Unparents every child (they become roots, keeping their world placement).
    void DetachChildren();

    Vector3 TransformPoint(Vector3 localPoint) const;
    Vector3 InverseTransformPoint(Vector3 worldPoint) const;
    /// Rotation only, no scale.
    Vector3 TransformDirection(Vector3 localDirection) const { return rotation() * localDirection; }
    Vector3 InverseTransformDirection(Vector3 worldDirection) const;
    /// Rotation and scale, no translation.
    Vector3 TransformVector(Vector3 localVector) const;
    Vector3 InverseTransformVector(Vector3 worldVector) const;

    /// Moves by translation, along the object's own axes (Self) or the world's.
    void Translate(Vector3 translation, Space relativeTo = Space::Self);
    /// Rotates by Euler angles in degrees, around the object's own axes (Self) or the world's.
    void Rotate(Vector3 eulerDegrees, Space relativeTo = Space::Self);
    void Rotate(Vector3 axis, float angleDegrees, Space relativeTo = Space::Self);

    const std::vector<Transform*>& children() const { return children_; }

  private:
    friend class GameObject;
    friend class Scene;
    friend class ComponentLifecycle;

  protected:
    Transform() = default;

  private:
    std::vector<Transform*>& Siblings();

    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace platform
