/*
 * Links a bone into its parent and gives it the setup pose, then answers queries from the
 * placement that the skeleton last worked out. Resetting the pose changes only local values; the
 * placement stays old until the next UpdateWorldTransform.
 */
#include "platform/anim/SkeletonBone.hpp"

#include <cmath>

#include "platform/anim/Skeleton.hpp"
#include "platform/engine/Mathf.hpp"
#include "platform/engine/Transform.hpp"

namespace platform {

Bone::Bone(const SkeletonData::BoneData& data, Skeleton& skeleton, Bone* parent)
    : data_(&data), skeleton_(&skeleton), parent_(parent) {
    if (parent_ != nullptr) {
        parent_->children_.push_back(this);
    }
    SetToSetupPose();
}

void Bone::SetToSetupPose() {
    const SkeletonData::BoneSetup& setup = data_->setup;
    x = setup.x;
    y = setup.y;
    rotation = setup.rotation;
    scaleX = setup.scaleX;
    scaleY = setup.scaleY;
}

float Bone::skeletonRotation() const {
    // Ranges from -180 to 180: an x axis of (0, 1) gives 90.
    return std::atan2(c_, a_) * Mathf::Rad2Deg;
}

Vector3 Bone::WorldPosition() const {
    if (const Transform* owner = skeleton_->owner()) {
        return owner->TransformPoint({worldX_, worldY_, 0.0f});
    }
    return {worldX_, worldY_, 0.0f};
}

}  // namespace platform
