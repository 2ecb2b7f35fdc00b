/*
 * Ties a slot to its data, skeleton and bone; the pointers are set first because SetToSetupPose
 * reads through them.
 */
#include "platform/anim/SkeletonSlot.hpp"

#include "platform/anim/Skeleton.hpp"

namespace platform {

Slot::Slot(const SkeletonData::SlotData& data, Skeleton& skeleton, Bone& bone)
    : data_(&data), skeleton_(&skeleton), bone_(&bone) {
    SetToSetupPose();
}

void Slot::SetToSetupPose() {
    color = data_->color;
    attachment_ = skeleton_->data().GetAttachment(data_->index, data_->attachmentName);
}

}  // namespace platform
