/*
 * Keeps one current entry per track and turns elapsed time into poses and collected events. Update
 * only moves the track times; Apply then poses the skeleton over the span since the previous apply
 * and appends the events for the caller to raise. Ending an entry follows a fixed order: it leaves
 * its track, is marked as ended, and only then has its end hook invoked, because that hook may
 * call back into this state. The shared data keeps the clips behind the raw pointers in the tracks
 * alive.
 */
#include "platform/anim/SkeletonAnimationState.hpp"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/anim/Skeleton.hpp"
#include "platform/anim/SkeletonClip.hpp"
#include "platform/anim/SkeletonData.hpp"
#include "platform/engine/Log.hpp"

namespace platform {

SkeletonAnimationState::SkeletonAnimationState(std::shared_ptr<const SkeletonData> data)
    : data_(std::move(data)) {
    if (!data_) {
        throw std::logic_error("SkeletonAnimationState: no skeleton data");
    }
}

SkeletonAnimationState::~SkeletonAnimationState() {
    // Entries kept by others read as ended; their hooks are not raised from a destructor.
    for (Track& track : tracks_) {
        if (track.current) {
            track.current->ended_ = true;
        }
    }
}

std::shared_ptr<SkeletonTrackEntry> SkeletonAnimationState::SetAnimation(int trackIndex,
                                                                         std::string_view animationName,
                                                                         bool loop) {
    if (trackIndex < 0) {
        throw std::logic_error("SkeletonAnimationState.SetAnimation: track " + std::to_string(trackIndex));
    }
    // Looked up before any track is touched, so an unknown name leaves the current animation
    // playing.
    const SkeletonClip* animation = data_->FindAnimation(animationName);
    if (animation == nullptr) {
        Log::Warning("Skeleton \"{}\": no animation \"{}\" to play", data_->name(), animationName);
        return nullptr;
    }
    return SetAnimation(trackIndex, *animation, loop);
}

std::shared_ptr<SkeletonTrackEntry> SkeletonAnimationState::SetAnimation(int trackIndex,
                                                                         const SkeletonClip& animation,
                                                                         bool loop) {
    if (trackIndex < 0) {
        throw std::logic_error("SkeletonAnimationState.SetAnimation: track " + std::to_string(trackIndex));
    }
    // Clips are compared by the identity of their data, so a clip of the same name from another
    // data object is refused.
    if (&animation.owner() != data_.get()) {
        throw std::logic_error("SkeletonAnimationState.SetAnimation: \"" + animation.name() +
                               "\" is an animation of other skeleton data");
    }
    // Tracks grow on demand: setting track 2 on an empty state makes tracks 0 and 1 as well, with
    // no entry.
    if (tracks_.size() <= static_cast<std::size_t>(trackIndex)) {
        tracks_.resize(static_cast<std::size_t>(trackIndex) + 1);
    }
    Track& track = tracks_[static_cast<std::size_t>(trackIndex)];
    auto entry = std::make_shared<SkeletonTrackEntry>(trackIndex, data_, animation, loop);
    std::shared_ptr<SkeletonTrackEntry> old = std::exchange(track.current, entry);
    if (!old) {
        return entry;
    }
    // Replacements add up until the next Apply: going from A to B to C in between leaves both A
    // and B to be reset.
    track.resets.push_back(&old->animation());
    old->ended_ = true;
    // Last: the handler may change this state, or destroy it.
    old->end.Invoke(*old);
    return entry;
}

void SkeletonAnimationState::ClearTrack(int trackIndex) {
    if (trackIndex < 0 || static_cast<std::size_t>(trackIndex) >= tracks_.size()) {
        return;
    }
    // Moving out empties the track before the hook runs. Nothing is added to resets, which is why
    // the pose stays.
    std::shared_ptr<SkeletonTrackEntry> old =
        std::move(tracks_[static_cast<std::size_t>(trackIndex)].current);
    if (old) {
        old->ended_ = true;
        old->end.Invoke(*old);
    }
}

void SkeletonAnimationState::ClearTracks() {
    // Every track is emptied and marked before the first hook runs, so a handler that sets an
    // animation can neither disturb the loop over tracks_ nor have its new entry cleared.
    std::vector<std::shared_ptr<SkeletonTrackEntry>> ended;
    for (Track& track : tracks_) {
        if (track.current) {
            track.current->ended_ = true;
            ended.push_back(std::move(track.current));
        }
    }
    for (const auto& entry : ended) {
        entry->end.Invoke(*entry);
    }
}

std::shared_ptr<SkeletonTrackEntry> SkeletonAnimationState::GetCurrent(int trackIndex) const {
    if (trackIndex < 0 || static_cast<std::size_t>(trackIndex) >= tracks_.size()) {
        return nullptr;
    }
    return tracks_[static_cast<std::size_t>(trackIndex)].current;
}

void SkeletonAnimationState::Update(float seconds) {
    // The factors multiply: 0.02 seconds at a state scale of 0.5 and an entry scale of 2 adds 0.02
    // to the track time. A negative factor counts as 0 and holds the time still.
    const double scaled = static_cast<double>(std::max(0.0f, seconds)) * std::max(0.0f, timeScale);
    for (Track& track : tracks_) {
        if (track.current) {
            track.current->trackTime_ += scaled * std::max(0.0f, track.current->timeScale);
        }
    }
}

void SkeletonAnimationState::Apply(Skeleton& skeleton, std::vector<Fired>& fired) {
    for (Track& track : tracks_) {
        // Resets come before the new clip, so values that only the old clip keyed return to setup
        // while the new clip's own keys still win.
        for (const SkeletonClip* replaced : track.resets) {
            replaced->SetKeyedToSetupPose(skeleton);
        }
        track.resets.clear();
        const std::shared_ptr<SkeletonTrackEntry>& entry = track.current;
        if (!entry) {
            continue;
        }
        scratch_.clear();
        entry->animation().Apply(skeleton, entry->lastTime_, entry->trackTime_, entry->loop, &scratch_);
        // The next span starts where this one stopped: after applying 0.5 to 0.6, the following
        // apply begins at 0.6.
        entry->lastTime_ = entry->trackTime_;
        for (SkeletonEvent& happened : scratch_) {
            happened.trackIndex = entry->trackIndex();
            // Sharing the entry keeps it valid for the caller even if a handler replaces it before
            // this event is raised.
            fired.push_back({entry, std::move(happened)});
        }
    }
}

}  // namespace platform
