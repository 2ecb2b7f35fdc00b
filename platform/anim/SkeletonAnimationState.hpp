#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/anim/SkeletonEvent.hpp"
#include "platform/anim/SkeletonTrackEntry.hpp"
#include "platform/engine/Event.hpp"

namespace platform {

class Skeleton;
class SkeletonClip;
class SkeletonData;

/// Which animations play on a skeleton, by track (track 0 is the one the game uses; higher tracks apply
/// over lower ones). Update advances the tracks, Apply poses a skeleton and collects what the animations
/// raised, which the owner then hands to the entries' hooks and to `event`. Replacing an animation puts what
/// the old one keyed back to the setup pose before the new one applies; clearing a track leaves the pose.
class SkeletonAnimationState {
  public:
    /// An event collected by Apply, with the entry that raised it.
    struct Fired {
        std::shared_ptr<SkeletonTrackEntry> entry;
        SkeletonEvent event;
    };

    /// data shared; its animations are the ones that can be set.
    explicit SkeletonAnimationState(std::shared_ptr<const SkeletonData> data);
    ~SkeletonAnimationState();
    SkeletonAnimationState(const SkeletonAnimationState&) = delete;
    SkeletonAnimationState& operator=(const SkeletonAnimationState&) = delete;

    /// Multiplies every track's time; values below 0 count as 0.
    float timeScale = 1.0f;
    /// Every key an animation passes and every completion of a pass, in order.
    Event<const SkeletonEvent&> event;

    /// Starts the animation from its start on the track, replacing (and ending) what played there. A track
    /// below 0 is a logic error; an unknown name is logged and ignored (null).
    std::shared_ptr<SkeletonTrackEntry> SetAnimation(int trackIndex, std::string_view animationName,
                                                     bool loop);
    /// The animation must belong to this state's data (else a logic error).
    std::shared_ptr<SkeletonTrackEntry> SetAnimation(int trackIndex, const SkeletonClip& animation,
                                                     bool loop);
    /// Ends what plays on the track; the skeleton keeps its pose.
    void ClearTrack(int trackIndex);
    void ClearTracks();
    /// What plays on the track (shared), or null.
    std::shared_ptr<SkeletonTrackEntry> GetCurrent(int trackIndex) const;

    /// Advances every track by seconds.
    void Update(float seconds);
    /// Poses the skeleton (tracks in order) and appends what was raised since the last apply.
    void Apply(Skeleton& skeleton, std::vector<Fired>& fired);

  private:
    struct Track {
        std::shared_ptr<SkeletonTrackEntry> current;
        std::vector<const SkeletonClip*> resets;  // replaced animations whose keys go back to the setup pose
    };

    std::shared_ptr<const SkeletonData> data_;
    std::vector<Track> tracks_;
    std::vector<SkeletonEvent> scratch_;
};

}  // namespace platform
