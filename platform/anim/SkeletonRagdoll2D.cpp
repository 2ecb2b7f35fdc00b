/*
 * Walks the bone tree breadth first from a starting bone and puts a body and a box on each bone's
 * object, hinged to the body of its parent. Each bone is then set to follow its transform, and
 * what was added is recorded in parts_, the starting bone first. Remove goes through that record
 * backwards and releases the bones, provided the skeleton is still the one they came from.
 */
#include "platform/anim/SkeletonRagdoll2D.hpp"

#include <algorithm>
#include <cmath>

#include "platform/anim/Skeleton.hpp"
#include "platform/anim/SkeletonAnimation.hpp"
#include "platform/engine/Log.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/HingeJoint2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"

namespace platform {

Skeleton* SkeletonRagdoll2D::CurrentSkeleton() const {
    const auto* animation = GetComponent<SkeletonAnimation>();
    return animation != nullptr ? animation->skeleton() : nullptr;
}

void SkeletonRagdoll2D::Start() {
    if (applyOnStart) {
        Apply();
    }
    onInitialized.Invoke(*this);
}

void SkeletonRagdoll2D::Apply() {
    if (isActive()) {
        return;
    }
    // Entries can remain from an earlier run whose starting body has been destroyed; they must not
    // mix with the new ones.
    parts_.clear();
    Skeleton* skeleton = CurrentSkeleton();
    if (skeleton == nullptr) {
        Log::Warning("SkeletonRagdoll2D on \"{}\": no skeleton to turn into bodies", name());
        return;
    }
    Bone* start = startingBoneName.empty() ? skeleton->rootBone() : skeleton->FindBone(startingBoneName);
    if (start == nullptr) {
        Log::Warning("SkeletonRagdoll2D on \"{}\": no bone \"{}\" to start at", name(), startingBoneName);
        return;
    }
    skeleton_ = skeleton;
    // Bodies are made at the transforms: place the bones where the pose is now.
    skeleton->UpdateWorldTransform();
    const int layer = colliderLayer >= 0 ? colliderLayer : gameObject()->layer();

    struct Pending {
        Bone* bone;
        int depth;
        Rigidbody2D* parentBody;
    };
    std::vector<Pending> pending{{start, 0, nullptr}};
    // An index and a copy of the item are used because the push_back below can reallocate the
    // list, which would invalidate iterators and references. A parent is handled before its
    // children, so its body exists when their hinges connect to it.
    for (std::size_t next = 0; next < pending.size(); ++next) {
        const Pending item = pending[next];
        Transform* transform = item.bone->transform();
        if (transform == nullptr) {
            continue;  // its object is gone, and with it the objects below
        }
        GameObject* object = transform->gameObject();
        object->SetLayer(layer);
        auto* body = object->AddComponent<Rigidbody2D>();
        body->SetGravityScale(gravityScale);
        // With the default values the masses by depth are 20, 8 and 3.2; the lower bound keeps
        // deep bones from reaching zero.
        body->SetMass(
            std::max(0.001f, rootMass * std::pow(massFalloffFactor, static_cast<float>(item.depth))));
        auto* collider = object->AddComponent<BoxCollider2D>();
        const float length = std::max(0.0f, item.bone->data().setup.length);
        // The box runs from the bone's origin to its tip: length 1 and thickness 0.125 give a 1 by
        // 0.125 box centred at x 0.5. A bone without length gets a square centred on its origin.
        collider->SetSize({std::max(length, thickness), thickness});
        collider->SetOffset({length * 0.5f, 0.0f});
        HingeJoint2D* joint = nullptr;
        // The starting bone has no parent body and so stays without a hinge, free to fall.
        if (item.parentBody != nullptr) {
            joint = object->AddComponent<HingeJoint2D>();
            joint->SetConnectedBody(item.parentBody);
            joint->SetEnableCollision(enableJointCollision);
            joint->SetUseLimits(true);
            joint->SetLimits({-rotationLimit, rotationLimit});
        }
        item.bone->SetFollowsTransform(true);
        parts_.push_back({item.bone->data().index, item.bone->name(), body, collider, joint});
        for (Bone* child : item.bone->children()) {
            pending.push_back({child, item.depth + 1, body});
        }
    }
}

void SkeletonRagdoll2D::Remove() {
    // Joints before the bodies they tie.
    for (auto part = parts_.rbegin(); part != parts_.rend(); ++part) {
        DestroyImmediate(part->joint.Get());
        DestroyImmediate(part->collider.Get());
        DestroyImmediate(part->body.Get());
    }
    // Part indices mean something only in the skeleton they were taken from; if the animation has
    // another one by now, its bones are left alone.
    if (Skeleton* skeleton = CurrentSkeleton(); skeleton != nullptr && skeleton == skeleton_) {
        for (const Part& part : parts_) {
            if (part.bone < static_cast<int>(skeleton->bones().size())) {
                skeleton->bones()[static_cast<std::size_t>(part.bone)]->SetFollowsTransform(false);
            }
        }
    }
    parts_.clear();
    skeleton_ = nullptr;
}

bool SkeletonRagdoll2D::isActive() const {
    // The starting bone's body stands for the whole ragdoll, being the first recorded.
    return !parts_.empty() && parts_.front().body.Get() != nullptr;
}

Rigidbody2D* SkeletonRagdoll2D::RootRigidbody() const {
    return parts_.empty() ? nullptr : parts_.front().body.Get();
}

Rigidbody2D* SkeletonRagdoll2D::GetRigidbody(std::string_view boneName) const {
    for (const Part& part : parts_) {
        if (part.name == boneName) {
            return part.body.Get();
        }
    }
    return nullptr;
}

}  // namespace platform
