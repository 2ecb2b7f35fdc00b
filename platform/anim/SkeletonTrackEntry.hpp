#pragma once

#include <memory>
#include <string>

#include "platform/engine/Event.hpp"

namespace platform {

class SkeletonClip;
class SkeletonData;

/// One animation playing on a track of a SkeletonAnimationState, from SetAnimation until it is replaced or
/// the track is cleared. Shared (std::shared_ptr) with whoever keeps it; it stays readable after it ends.
class SkeletonTrackEntry {
  public:
    /// data keeps the animation alive.
    SkeletonTrackEntry(int trackIndex, std::shared_ptr<const SkeletonData> data,
                       const SkeletonClip& animation, bool loop);

    int trackIndex() const { return trackIndex_; }
    const SkeletonClip& animation() const { return *animation_; }
    const std::string& animationName() const;

    /// Changing it takes effect from the next update.
    bool loop;
    /// Multiplies the state's time scale for this entry; values below 0 count as 0.
    float timeScale = 1.0f;

    /// Seconds played since it started (not wrapped by loops).
    float trackTime() const { return static_cast<float>(trackTime_); }
    /// Where in the animation it stands: wrapped when looping, held at the end otherwise.
    float animationTime() const;
    /// True once a pass has been played to the end.
    bool isComplete() const;
    /// True from the moment it was replaced or cleared.
    bool ended() const { return ended_; }

    /// Raised (after the pose of that frame is applied) at the end of each pass.
    Event<SkeletonTrackEntry&> complete;
    /// Raised once, when the entry is replaced or its track cleared.
    Event<SkeletonTrackEntry&> end;

  private:
    friend class SkeletonAnimationState;

    int trackIndex_;
    std::shared_ptr<const SkeletonData> data_;
    const SkeletonClip* animation_;
    double trackTime_ = 0.0;
    double lastTime_ = -1.0;  // where the last apply left it; negative before the first (keys at 0 count)
    bool ended_ = false;
};

}  // namespace platform
