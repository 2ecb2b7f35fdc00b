#pragma once

#include <memory>
#include <string>

#include "platform/anim/SkeletonData.hpp"
#include "platform/engine/Color.hpp"

namespace platform {

class Attachment;
class Bone;
class Skeleton;

/// One slot of a Skeleton: what it shows on its bone (an attachment or nothing) and its colour, which tints
/// that attachment. Owned by its Skeleton.
class Slot {
  public:
    /// Made by its Skeleton, in the setup pose; data and bone outlive it.
    Slot(const SkeletonData::SlotData& data, Skeleton& skeleton, Bone& bone);
    Slot(const Slot&) = delete;
    Slot& operator=(const Slot&) = delete;

    const SkeletonData::SlotData& data() const { return *data_; }
    const std::string& name() const { return data_->name; }
    Skeleton& skeleton() const { return *skeleton_; }
    Bone& bone() const { return *bone_; }

    /// Multiplies the attachment's colour and the skeleton's.
    Color color = Color::white();

    /// Shared; null when the slot shows nothing.
    const std::shared_ptr<const Attachment>& attachment() const { return attachment_; }
    /// Shows the attachment (shared; null clears the slot). Any attachment may go on any slot.
    void SetAttachment(std::shared_ptr<const Attachment> attachment) { attachment_ = std::move(attachment); }
    /// The setup attachment and colour.
    void SetToSetupPose();

  private:
    const SkeletonData::SlotData* data_;
    Skeleton* skeleton_;
    Bone* bone_;
    std::shared_ptr<const Attachment> attachment_;
};

}  // namespace platform
