#pragma once

#include <cstdint>
#include <vector>

#include "platform/anim/SkeletonData.hpp"
#include "platform/engine/Quaternion.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/engine/Vector2.hpp"
#include "platform/engine/Vector3.hpp"

namespace platform {

class Skeleton;

/// One bone of a Skeleton: a local pose that animations write, and its placement in skeleton space (the
/// space of the skeleton's object) worked out by Skeleton::UpdateWorldTransform. A skeleton made for an
/// object also gives each bone a child object named after it (nested like the bones), whose transform it
/// keeps in step, so other objects and physics can hang on bones. A bone that follows its transform (the
/// ragdoll sets this) takes its placement from that object instead. Owned by its Skeleton.
class Bone {
  public:
    /// Made by its Skeleton, in the setup pose; data and parent outlive it.
    Bone(const SkeletonData::BoneData& data, Skeleton& skeleton, Bone* parent);
    Bone(const Bone&) = delete;
    Bone& operator=(const Bone&) = delete;

    const SkeletonData::BoneData& data() const { return *data_; }
    const std::string& name() const { return data_->name; }
    Skeleton& skeleton() const { return *skeleton_; }
    /// nullptr for the root.
    Bone* parent() const { return parent_; }
    const std::vector<Bone*>& children() const { return children_; }

    // Local pose relative to the parent bone: world units, degrees counter-clockwise, factors.
    float x = 0.0f;
    float y = 0.0f;
    float rotation = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;

    void SetToSetupPose();

    // Placement in skeleton space as of the last UpdateWorldTransform: the bone's x axis is (a, c), its
    // y axis (b, d).
    float a() const { return a_; }
    float b() const { return b_; }
    float c() const { return c_; }
    float d() const { return d_; }
    /// The bone's origin in skeleton space.
    Vector2 skeletonPosition() const { return {worldX_, worldY_}; }
    /// Degrees of the bone's x axis in skeleton space.
    float skeletonRotation() const;
    /// A point of the bone's space in skeleton space.
    Vector2 LocalToSkeleton(Vector2 local) const {
        return {a_ * local.x + b_ * local.y + worldX_, c_ * local.x + d_ * local.y + worldY_};
    }
    /// The bone's origin in world space, through the skeleton's object (skeleton space without one).
    Vector3 WorldPosition() const;

    /// The bone's object's transform, or nullptr (no object, or it was destroyed).
    Transform* transform() const { return transform_.Get(); }
    bool followsTransform() const { return followsTransform_; }
    /// On: the bone is placed by its transform (moved by physics or code), and animations only change its
    /// local pose. Without a transform the bone keeps its last placement.
    void SetFollowsTransform(bool follows) { followsTransform_ = follows; }

  private:
    friend class Skeleton;

    const SkeletonData::BoneData* data_;
    Skeleton* skeleton_;
    Bone* parent_;
    std::vector<Bone*> children_;
    Ref<Transform> transform_;
    bool followsTransform_ = false;
    float a_ = 1.0f, b_ = 0.0f, c_ = 0.0f, d_ = 1.0f;
    float worldX_ = 0.0f, worldY_ = 0.0f;
    // What the rotation last turned into, kept while its bits hold: most bones keep theirs frame to frame.
    bool turnRead_ = false;
    std::uint32_t turnBits_ = 0;
    float cosine_ = 1.0f, sine_ = 0.0f;
    Quaternion turn_;
};

}  // namespace platform
