/*
 * Turns the running play time of a track entry into a position within its clip. The time itself is
 * only read here, never advanced.
 */
#include "platform/anim/SkeletonTrackEntry.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/anim/SkeletonClip.hpp"

namespace platform {

SkeletonTrackEntry::SkeletonTrackEntry(int trackIndex, std::shared_ptr<const SkeletonData> data,
                                       const SkeletonClip& animation, bool loop_)
    : loop(loop_), trackIndex_(trackIndex), data_(std::move(data)), animation_(&animation) {}

const std::string& SkeletonTrackEntry::animationName() const {
    return animation_->name();
}

float SkeletonTrackEntry::animationTime() const {
    const double duration = animation_->duration();
    // At track time 5 a clip of 2 seconds stands at 1 when looping and at 2 otherwise. The
    // duration check keeps fmod from dividing by zero.
    if (loop && duration > 0.0) {
        return static_cast<float>(std::fmod(trackTime_, duration));
    }
    return static_cast<float>(std::min(trackTime_, duration));
}

bool SkeletonTrackEntry::isComplete() const {
    return trackTime_ >= animation_->duration();
}

}  // namespace platform
