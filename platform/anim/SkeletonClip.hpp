#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/anim/AnimationCurve.hpp"
#include "platform/anim/SkeletonEvent.hpp"
#include "platform/engine/Color.hpp"

namespace platform {

class Attachment;
class Skeleton;
class SkeletonData;

/// One animation of a SkeletonData, by name: timelines over its bones and slots and event keys, over a
/// duration in seconds. Bone values are relative to the setup pose: rotation keys are degrees added to it,
/// translation keys world units added to it, scale keys factors of it. Slot timelines set the attachment
/// (by name, "" for none) and the colour. Each timeline holds its first key's value before that key and
/// its last key's value after the last. Made by SkeletonData::AddAnimation and immutable once authored.
class SkeletonClip {
  public:
    /// Made by SkeletonData::AddAnimation; owner outlives the clip. A negative duration is a logic error.
    SkeletonClip(const SkeletonData& owner, std::string name, float duration);

    const std::string& name() const { return name_; }
    /// Seconds.
    float duration() const { return duration_; }
    /// The data whose bones and slots the timelines address.
    const SkeletonData& owner() const { return *owner_; }

    /// One timeline of each kind per bone or slot; a second one, or an unknown name, is a logic error.
    SkeletonClip& AddRotate(std::string_view bone, AnimationCurve degrees);
    /// An empty curve leaves that axis alone.
    SkeletonClip& AddTranslate(std::string_view bone, AnimationCurve x, AnimationCurve y);
    /// An empty curve leaves that axis alone.
    SkeletonClip& AddScale(std::string_view bone, AnimationCurve x, AnimationCurve y);
    /// Keys in time order; each name must be an attachment the slot already has, or "".
    SkeletonClip& AddAttachmentKeys(std::string_view slot, std::vector<std::pair<float, std::string>> keys);
    /// Keys in time order; Constant holds each colour until the next key, anything else blends linearly.
    SkeletonClip& AddColorKeys(std::string_view slot, std::vector<std::pair<float, Color>> keys,
                               Interpolation interpolation = Interpolation::Linear);
    /// A key within [0, duration]; keys at one time are raised in the order they were added.
    SkeletonClip& AddEvent(float time, std::string name, int intValue = 0, float floatValue = 0.0f,
                           std::string stringValue = {});

    /// In time order.
    const std::vector<SkeletonEvent>& events() const { return events_; }

    /// Poses the skeleton at time (looping wraps it into the duration, otherwise it stops at the end).
    /// With events, appends in order the keys passed in (lastTime, time] and a completion for each pass
    /// that ended there; a negative lastTime starts a fresh pass that includes the keys at 0. Times are
    /// seconds since the animation started, not wrapped. A skeleton of other data is a logic error.
    void Apply(Skeleton& skeleton, double lastTime, double time, bool loop,
               std::vector<SkeletonEvent>* events) const;
    /// Puts what this animation keys (and only that) back to the setup pose.
    void SetKeyedToSetupPose(Skeleton& skeleton) const;

  private:
    struct BoneTimeline {
        int bone = 0;
        AnimationCurve rotation;
        AnimationCurve x, y;
        AnimationCurve scaleX, scaleY;
    };
    struct SlotTimeline {
        int slot = 0;
        std::vector<std::pair<float, std::shared_ptr<const Attachment>>> attachments;
        std::vector<std::pair<float, Color>> colors;
        Interpolation colorInterpolation = Interpolation::Linear;
    };

    BoneTimeline& BoneTimelineFor(std::string_view bone);
    SlotTimeline& SlotTimelineFor(std::string_view slot);
    void CollectEvents(double lastTime, double time, bool loop, std::vector<SkeletonEvent>& out) const;
    SkeletonEvent Completion() const;

    const SkeletonData* owner_;
    std::string name_;
    float duration_;
    std::vector<BoneTimeline> bones_;
    std::vector<SlotTimeline> slots_;
    std::vector<SkeletonEvent> events_;
};

}  // namespace platform
