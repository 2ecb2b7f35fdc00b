/*
 * Converts between local and world placement by walking parent pointers, and edits the hierarchy
 * those walks follow. Points climb from this transform to the root, while the inverse conversion
 * undoes the levels from the root down. The world setters use these to turn world input into local
 * fields, and SetParent reads world values, relinks, then solves for new local ones. A transform
 * is listed in its parent's children_ or, without a parent, in its scene's roots_; Siblings picks
 * the list from the current parent_, so the link and the list must change together.
 */
#include "platform/engine/Transform.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

#include "platform/engine/ComponentLifecycle.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Scene.hpp"

namespace platform {
namespace {

// Chains deeper than this fall back to the recursive form (same results, only slower).
constexpr std::size_t kChainBuffer = 32;

// Division that leaves an axis at 0 instead of producing inf / NaN for a zero scale.
Vector3 DivideSafe(Vector3 v, Vector3 scale) {
    return {scale.x != 0.0f ? v.x / scale.x : 0.0f, scale.y != 0.0f ? v.y / scale.y : 0.0f,
            scale.z != 0.0f ? v.z / scale.z : 0.0f};
}

}  // namespace

Vector3 Transform::position() const {
    return parent_ != nullptr ? parent_->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vector3 worldPosition) {
    localPosition = parent_ != nullptr ? parent_->InverseTransformPoint(worldPosition) : worldPosition;
}

Quaternion Transform::rotation() const {
    if (parent_ == nullptr) {
        return localRotation;
    }
    // Folded from the root down, the order the recursive definition multiplies in, so the result is
    // the same to the bit; loops instead of calls because reads up deep chains are a frame's hot path.
    std::array<const Transform*, kChainBuffer> chain;
    std::size_t count = 0;
    for (const Transform* level = this; level != nullptr; level = level->parent_) {
        // The buffer is full and a level is still left. With 33 levels, this one is split off and
        // the parent's chain of 32 then fits.
        if (count == chain.size()) {
            return parent_->rotation() * localRotation;
        }
        chain[count++] = level;
    }
    Quaternion world = chain[count - 1]->localRotation;
    // The root's rotation is already in world, so i runs from count - 2 down to 0. Three levels
    // give chain[2] * chain[1] * chain[0].
    for (std::size_t i = count - 1; i-- > 0;) {
        world = world * chain[i]->localRotation;
    }
    return world;
}

void Transform::SetRotation(Quaternion worldRotation) {
    // World is parent * local, so local is inverse(parent) * world. Normalizing keeps the rounding
    // of that product from building up over repeated sets; a root stores the given value
    // unchanged.
    localRotation = parent_ != nullptr
                        ? Quaternion::Normalize(Quaternion::Inverse(parent_->rotation()) * worldRotation)
                        : worldRotation;
}

void Transform::SetPositionAndRotation(Vector3 worldPosition, Quaternion worldRotation) {
    SetPosition(worldPosition);
    SetRotation(worldRotation);
}

Vector3 Transform::lossyScale() const {
    return parent_ != nullptr ? Vector3::Scale(parent_->lossyScale(), localScale) : localScale;
}

// The list depends on parent_ and, for a root, on the object's scene, so a call before a change of
// either may return a different list than a call after it.
std::vector<Transform*>& Transform::Siblings() {
    return parent_ != nullptr ? parent_->children_ : gameObject()->scene()->roots_;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) {
        return;
    }
    GameObject* object = gameObject();
    if (object->destroying_ || (parent != nullptr && parent->gameObject()->destroying_)) {
        Log::Warning("SetParent ignored: \"{}\" or its new parent is being destroyed", object->name());
        return;
    }
    // The walk starts at the new parent itself, so parenting to oneself is caught too. It runs
    // before any list is touched, so the throw leaves the hierarchy as it was; a cycle would make
    // the parent walks endless.
    for (const Transform* ancestor = parent; ancestor != nullptr; ancestor = ancestor->parent_) {
        if (ancestor == this) {
            throw std::logic_error("SetParent: \"" + object->name() +
                                   "\" cannot be parented to itself or to one of its children");
        }
    }
    // These depend on the old parent chain, so they must be read before parent_ changes.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();
    const bool wasActive = object->activeInHierarchy();

    // The removal needs the old parent_ and scene to find the right list, and the push_back below
    // needs the new ones. Swapping either with the assignment would leave this in the wrong list.
    std::erase(Siblings(), this);
    // Without a new parent the object stays in its current scene and becomes a root there.
    Scene* target = parent != nullptr ? parent->gameObject()->scene() : object->scene();
    if (target != object->scene()) {
        ComponentLifecycle::MoveSubtree(*object, *target);
    }
    parent_ = parent;
    Siblings().push_back(this);

    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        const Vector3 parentScale = parent_ != nullptr ? parent_->lossyScale() : Vector3::one();
        // A world scale of 6 under a parent scale of 2 becomes a local scale of 3. An axis where
        // the parent's scale is 0 has no solution and keeps its local value.
        localScale = {parentScale.x != 0.0f ? worldScale.x / parentScale.x : localScale.x,
                      parentScale.y != 0.0f ? worldScale.y / parentScale.y : localScale.y,
                      parentScale.z != 0.0f ? worldScale.z / parentScale.z : localScale.z};
    }
    // The new parent chain can switch the object on or off without its own flag changing. The
    // refresh comes last, when links and placement are final.
    if (wasActive != object->activeInHierarchy()) {
        ComponentLifecycle::RefreshSubtree(*object);
    }
}

Transform* Transform::root() const {
    const Transform* top = this;
    while (top->parent_ != nullptr) {
        top = top->parent_;
    }
    return const_cast<Transform*>(top);
}

// A transform counts as a child of itself, since the walk starts at this; a null ancestor gives
// false.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t != nullptr; t = t->parent_) {
        if (t == ancestor) {
            return true;
        }
    }
    return false;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        throw std::logic_error("Transform child out of bounds: " + std::to_string(index) + " of " +
                               std::to_string(childCount()) + " on \"" + gameObject()->name() + "\"");
    }
    return children_[static_cast<std::size_t>(index)];
}

// Each name is looked up among direct children and the first match is final: if two children are
// named "a" and only the second holds "b", "a/b" finds nothing.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        // Empty parts are skipped, so "/a//b/" finds the same child as "a/b".
        if (part.empty()) {
            continue;
        }
        const Transform* next = nullptr;
        for (const Transform* child : current->children_) {
            if (child->gameObject()->name() == part) {
                next = child;
                break;
            }
        }
        if (next == nullptr) {
            return nullptr;
        }
        current = next;
    }
    // A path without names never leaves this, which counts as nothing found.
    return current == this ? nullptr : const_cast<Transform*>(current);
}

int Transform::GetSiblingIndex() const {
    auto& siblings = const_cast<Transform*>(this)->Siblings();
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

// The index refers to the list after this has been taken out: in A, B, C, moving A to index 1
// gives B, A, C.
void Transform::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    std::erase(siblings, this);
    const int clamped = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + clamped, this);
}

void Transform::SetAsLastSibling() {
    // The size is one past the last valid index; the clamp after the removal brings it back to the
    // end.
    SetSiblingIndex(static_cast<int>(Siblings().size()));
}

void Transform::DetachChildren() {
    while (!children_.empty()) {
        children_.back()->SetParent(nullptr, true);
    }
}

Vector3 Transform::TransformPoint(Vector3 localPoint) const {
    Vector3 point = localPoint;
    for (const Transform* level = this; level != nullptr; level = level->parent_) {
        // Scale, then rotation, then translation. With position (1, 0, 0), scale 2 and no
        // rotation, the point (3, 0, 0) becomes (7, 0, 0) in the parent's space.
        point = level->localPosition + level->localRotation * Vector3::Scale(level->localScale, point);
    }
    return point;
}

Vector3 Transform::InverseTransformPoint(Vector3 worldPoint) const {
    // From the root down, as the recursive definition applies the levels.
    std::array<const Transform*, kChainBuffer> chain;
    std::size_t count = 0;
    for (const Transform* level = this; level != nullptr; level = level->parent_) {
        if (count == chain.size()) {
            // For a chain deeper than the buffer, the parent brings the point into its own space
            // and only this level is undone here.
            const Vector3 inParent = parent_->InverseTransformPoint(worldPoint);
            return DivideSafe(Quaternion::Inverse(localRotation) * (inParent - localPosition), localScale);
        }
        chain[count++] = level;
    }
    Vector3 point = worldPoint;
    for (std::size_t i = count; i-- > 0;) {
        const Transform* level = chain[i];
        // Undoes TransformPoint in reverse order: translation, rotation, scale. An axis scaled by
        // 0 comes back as 0, so its original coordinate is lost.
        point = DivideSafe(Quaternion::Inverse(level->localRotation) * (point - level->localPosition),
                           level->localScale);
    }
    return point;
}

Vector3 Transform::InverseTransformDirection(Vector3 worldDirection) const {
    return Quaternion::Inverse(rotation()) * worldDirection;
}

Vector3 Transform::TransformVector(Vector3 localVector) const {
    Vector3 vector = localVector;
    for (const Transform* level = this; level != nullptr; level = level->parent_) {
        vector = level->localRotation * Vector3::Scale(level->localScale, vector);
    }
    return vector;
}

Vector3 Transform::InverseTransformVector(Vector3 worldVector) const {
    // The ancestors are undone first. No position is subtracted, because a vector has no place.
    const Vector3 inParent = parent_ != nullptr ? parent_->InverseTransformVector(worldVector) : worldVector;
    return DivideSafe(Quaternion::Inverse(localRotation) * inParent, localScale);
}

void Transform::Translate(Vector3 translation, Space relativeTo) {
    // TransformDirection leaves scale out, so the distance moved is in world units even for a
    // scaled object.
    SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::Rotate(Vector3 eulerDegrees, Space relativeTo) {
    const Quaternion turn = Quaternion::Euler(eulerDegrees);
    if (relativeTo == Space::Self) {
        // Multiplying the turn on the right applies it around the object's own axes; on the left,
        // as below, around the world's.
        localRotation = Quaternion::Normalize(localRotation * turn);
    } else {
        SetRotation(Quaternion::Normalize(turn * rotation()));
    }
}

void Transform::Rotate(Vector3 axis, float angleDegrees, Space relativeTo) {
    const Quaternion turn = Quaternion::AngleAxis(angleDegrees, axis);
    if (relativeTo == Space::Self) {
        localRotation = Quaternion::Normalize(localRotation * turn);
    } else {
        SetRotation(Quaternion::Normalize(turn * rotation()));
    }
}

}  // namespace platform
