/*
 * Stores an animation as curves per bone, key lists per slot and a sorted event list, then writes
 * their values at a given time onto a skeleton. The Add methods turn bone and slot names into
 * indices of the owning data once, so playback works by index and accepts only skeletons built on
 * that same data. Apply wraps or clamps the time for the pose but hands the unwrapped times to
 * CollectEvents, which needs them to count loops. SetKeyedToSetupPose resets just the channels
 * that Apply would write.
 */
#include "platform/anim/SkeletonClip.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/anim/Skeleton.hpp"
#include "platform/anim/SkeletonData.hpp"

namespace platform {
namespace {

// A very short looping animation after a long frame raises the events of its latest loops only.
constexpr long long kMaxLoopsPerPass = 64;

// Both authoring methods for slot keys call this before they touch a timeline. KeyAt relies on
// there being at least one key, and ColorAt divides by the gap between neighbours, so equal times
// are refused as well as falling ones: 0, 0.5, 0.5 throws.
template <class V>
void CheckKeyTimes(const std::vector<std::pair<float, V>>& keys, const std::string& clip) {
    if (keys.empty()) {
        throw std::logic_error("SkeletonClip \"" + clip + "\": a timeline needs keys");
    }
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (keys[i].first <= keys[i - 1].first) {
            throw std::logic_error("SkeletonClip \"" + clip + "\": timeline keys must be in time order");
        }
    }
}

// The index of the last key at or before time (the first key before it).
template <class V>
std::size_t KeyAt(const std::vector<std::pair<float, V>>& keys, float time) {
    std::size_t at = 0;
    // The first key is not tested, so a time before it still gives index 0, and the bound stops
    // the walk on the last key. With keys at 0.5, 1 and 2, time 1.5 gives index 1.
    while (at + 1 < keys.size() && keys[at + 1].first <= time) {
        ++at;
    }
    return at;
}

Color ColorAt(const std::vector<std::pair<float, Color>>& keys, Interpolation interpolation, float time) {
    const std::size_t at = KeyAt(keys, time);
    // The last two tests cover times outside the keys: after the last key there is no neighbour to
    // blend with, and before the first one the blend factor would be negative, which an unclamped
    // lerp would extrapolate.
    if (interpolation == Interpolation::Constant || at + 1 >= keys.size() || time <= keys[at].first) {
        return keys[at].second;
    }
    const auto& [t0, c0] = keys[at];
    const auto& [t1, c1] = keys[at + 1];
    // With keys at 0.5 and 1.5, time 0.75 gives a factor of 0.25. The strict key order keeps the
    // divisor above zero.
    return Color::LerpUnclamped(c0, c1, (time - t0) / (t1 - t0));
}

}  // namespace

SkeletonClip::SkeletonClip(const SkeletonData& owner, std::string name, float duration)
    : owner_(&owner), name_(std::move(name)), duration_(duration) {
    // Written as a negated comparison so that NaN is refused too. The message uses name_ because
    // the name parameter has already been moved from.
    if (!(duration >= 0.0f)) {
        throw std::logic_error("SkeletonClip \"" + name_ + "\": the duration must not be negative");
    }
}

// Finds the bone's timeline or appends an empty one, so a bone has a single entry however many
// kinds of curve it gets. The reference points into bones_ and can dangle once another bone's
// timeline is appended, so callers use it at once and don't keep it.
SkeletonClip::BoneTimeline& SkeletonClip::BoneTimelineFor(std::string_view bone) {
    const int index = owner_->FindBoneIndex(bone);
    if (index < 0) {
        throw std::logic_error("SkeletonClip \"" + name_ + "\": no bone \"" + std::string(bone) + "\"");
    }
    for (BoneTimeline& timeline : bones_) {
        if (timeline.bone == index) {
            return timeline;
        }
    }
    bones_.push_back({});
    bones_.back().bone = index;
    return bones_.back();
}

// Works as BoneTimelineFor does, for slots: one entry per slot index, and a reference that is good
// only until slots_ grows.
SkeletonClip::SlotTimeline& SkeletonClip::SlotTimelineFor(std::string_view slot) {
    const int index = owner_->FindSlotIndex(slot);
    if (index < 0) {
        throw std::logic_error("SkeletonClip \"" + name_ + "\": no slot \"" + std::string(slot) + "\"");
    }
    for (SlotTimeline& timeline : slots_) {
        if (timeline.slot == index) {
            return timeline;
        }
    }
    slots_.push_back({});
    slots_.back().slot = index;
    return slots_.back();
}

SkeletonClip& SkeletonClip::AddRotate(std::string_view bone, AnimationCurve degrees) {
    BoneTimeline& timeline = BoneTimelineFor(bone);
    // An empty curve is refused here because Empty() is also how Apply and this check recognise a
    // bone without rotation keys.
    if (!timeline.rotation.Empty() || degrees.Empty()) {
        throw std::logic_error("SkeletonClip \"" + name_ +
                               "\": one rotation timeline with keys per bone (\"" + std::string(bone) +
                               "\")");
    }
    timeline.rotation = std::move(degrees);
    return *this;
}

SkeletonClip& SkeletonClip::AddTranslate(std::string_view bone, AnimationCurve x, AnimationCurve y) {
    BoneTimeline& timeline = BoneTimelineFor(bone);
    // Either axis being keyed blocks the whole call, so x and y must be given together: a clip
    // that has keyed x can't add y with a second call.
    if (!timeline.x.Empty() || !timeline.y.Empty()) {
        throw std::logic_error("SkeletonClip \"" + name_ + "\": one translation timeline per bone (\"" +
                               std::string(bone) + "\")");
    }
    timeline.x = std::move(x);
    timeline.y = std::move(y);
    return *this;
}

SkeletonClip& SkeletonClip::AddScale(std::string_view bone, AnimationCurve x, AnimationCurve y) {
    BoneTimeline& timeline = BoneTimelineFor(bone);
    if (!timeline.scaleX.Empty() || !timeline.scaleY.Empty()) {
        throw std::logic_error("SkeletonClip \"" + name_ + "\": one scale timeline per bone (\"" +
                               std::string(bone) + "\")");
    }
    timeline.scaleX = std::move(x);
    timeline.scaleY = std::move(y);
    return *this;
}

SkeletonClip& SkeletonClip::AddAttachmentKeys(std::string_view slot,
                                              std::vector<std::pair<float, std::string>> keys) {
    CheckKeyTimes(keys, name_);
    SlotTimeline& timeline = SlotTimelineFor(slot);
    if (!timeline.attachments.empty()) {
        throw std::logic_error("SkeletonClip \"" + name_ + "\": one attachment timeline per slot (\"" +
                               std::string(slot) + "\")");
    }
    for (auto& [time, attachmentName] : keys) {
        // Names are resolved to shared attachments now, so Apply does no lookup by name, and an
        // attachment must be in the data before a clip keys it.
        std::shared_ptr<const Attachment> attachment = owner_->GetAttachment(timeline.slot, attachmentName);
        // GetAttachment gives null both for "" and for an unknown name. Just the first is
        // legitimate, and its null is stored as the key that shows nothing.
        if (!attachment && !attachmentName.empty()) {
            throw std::logic_error("SkeletonClip \"" + name_ + "\": slot \"" + std::string(slot) +
                                   "\" has no attachment \"" + attachmentName + "\"");
        }
        timeline.attachments.emplace_back(time, std::move(attachment));
    }
    return *this;
}

SkeletonClip& SkeletonClip::AddColorKeys(std::string_view slot, std::vector<std::pair<float, Color>> keys,
                                         Interpolation interpolation) {
    CheckKeyTimes(keys, name_);
    SlotTimeline& timeline = SlotTimelineFor(slot);
    if (!timeline.colors.empty()) {
        throw std::logic_error("SkeletonClip \"" + name_ + "\": one colour timeline per slot (\"" +
                               std::string(slot) + "\")");
    }
    timeline.colors = std::move(keys);
    timeline.colorInterpolation = interpolation;
    return *this;
}

SkeletonClip& SkeletonClip::AddEvent(float time, std::string name, int intValue, float floatValue,
                                     std::string stringValue) {
    // The negated form also rejects NaN, which would break the sorted order that the search below
    // depends on.
    if (!(time >= 0.0f && time <= duration_)) {
        throw std::logic_error("SkeletonClip \"" + name_ + "\": event \"" + name + "\" lies outside [0, " +
                               std::to_string(duration_) + "]");
    }
    SkeletonEvent event;
    event.name = std::move(name);
    event.intValue = intValue;
    event.floatValue = floatValue;
    event.stringValue = std::move(stringValue);
    event.time = time;
    event.animationName = name_;
    // upper_bound finds the place after existing events of the same time, which keeps their order
    // of adding. With events at 0.1, 0.5 and 0.5, a new one at 0.5 goes last.
    const auto at = std::upper_bound(events_.begin(), events_.end(), time,
                                     [](float t, const SkeletonEvent& e) { return t < e.time; });
    events_.insert(at, std::move(event));
    return *this;
}

void SkeletonClip::Apply(Skeleton& skeleton, double lastTime, double time, bool loop,
                         std::vector<SkeletonEvent>* events) const {
    // Compares addresses, not names, because the stored indices mean something only in the owner's
    // own bone and slot lists.
    if (&skeleton.data() != owner_) {
        throw std::logic_error("SkeletonClip \"" + name_ + "\" belongs to the skeleton data \"" +
                               owner_->name() + "\", not \"" + skeleton.data().name() + "\"");
    }
    double sample = std::max(0.0, time);
    if (loop && duration_ > 0.0f) {
        // With a duration of 2, time 5 samples at 1, and time 4 samples at 0: an exact loop end
        // shows the start of the next pass, not the end of the last. The zero duration case is
        // kept out because fmod by zero gives NaN.
        sample = std::fmod(sample, static_cast<double>(duration_));
    } else {
        sample = std::min(sample, static_cast<double>(duration_));
    }
    // Narrowed to float only after wrapping, so a long-running loop keeps the precision of the
    // double.
    const auto at = static_cast<float>(sample);

    for (const BoneTimeline& timeline : bones_) {
        Bone& bone = *skeleton.bones()[static_cast<std::size_t>(timeline.bone)];
        const SkeletonData::BoneSetup& setup = bone.data().setup;
        if (!timeline.rotation.Empty()) {
            // Each value is computed from the setup pose and not from the bone's current one, so
            // applying the same time twice gives the same pose. A setup rotation of -10 with a
            // curve value of 25 gives 15. Channels without keys keep whatever they held before.
            bone.rotation = setup.rotation + timeline.rotation.Evaluate(at);
        }
        if (!timeline.x.Empty()) {
            bone.x = setup.x + timeline.x.Evaluate(at);
        }
        if (!timeline.y.Empty()) {
            bone.y = setup.y + timeline.y.Evaluate(at);
        }
        if (!timeline.scaleX.Empty()) {
            // Scale multiplies where the other channels add, so a key of 1 means the setup scale:
            // a setup of 2 with a key of 0.5 gives 1.
            bone.scaleX = setup.scaleX * timeline.scaleX.Evaluate(at);
        }
        if (!timeline.scaleY.Empty()) {
            bone.scaleY = setup.scaleY * timeline.scaleY.Evaluate(at);
        }
    }
    for (const SlotTimeline& timeline : slots_) {
        Slot& slot = *skeleton.slots()[static_cast<std::size_t>(timeline.slot)];
        if (!timeline.attachments.empty()) {
            const std::size_t key = KeyAt(timeline.attachments, at);
            // SetAttachment is called only when the key in force differs from what the slot shows,
            // not on each frame.
            if (slot.attachment() != timeline.attachments[key].second) {
                slot.SetAttachment(timeline.attachments[key].second);
            }
        }
        if (!timeline.colors.empty()) {
            // Colour keys replace the slot's colour outright; the setup colour plays no part.
            slot.color = ColorAt(timeline.colors, timeline.colorInterpolation, at);
        }
    }
    if (events != nullptr) {
        // Gets the unwrapped times, since the wrapped sample no longer tells how many loops went
        // by.
        CollectEvents(lastTime, time, loop, *events);
    }
}

void SkeletonClip::SetKeyedToSetupPose(Skeleton& skeleton) const {
    if (&skeleton.data() != owner_) {
        throw std::logic_error("SkeletonClip \"" + name_ + "\" belongs to other skeleton data");
    }
    for (const BoneTimeline& timeline : bones_) {
        Bone& bone = *skeleton.bones()[static_cast<std::size_t>(timeline.bone)];
        const SkeletonData::BoneSetup& setup = bone.data().setup;
        if (!timeline.rotation.Empty()) {
            bone.rotation = setup.rotation;
        }
        if (!timeline.x.Empty()) {
            bone.x = setup.x;
        }
        if (!timeline.y.Empty()) {
            bone.y = setup.y;
        }
        if (!timeline.scaleX.Empty()) {
            bone.scaleX = setup.scaleX;
        }
        if (!timeline.scaleY.Empty()) {
            bone.scaleY = setup.scaleY;
        }
    }
    for (const SlotTimeline& timeline : slots_) {
        Slot& slot = *skeleton.slots()[static_cast<std::size_t>(timeline.slot)];
        if (!timeline.attachments.empty()) {
            // The setup attachment is looked up by name at this point, and a name the slot has no
            // attachment for gives null.
            slot.SetAttachment(owner_->GetAttachment(timeline.slot, slot.data().attachmentName));
        }
        if (!timeline.colors.empty()) {
            slot.color = slot.data().color;
        }
    }
}

SkeletonEvent SkeletonClip::Completion() const {
    SkeletonEvent event;
    event.kind = SkeletonEvent::Kind::Complete;
    event.name = std::string(SkeletonEvent::kCompleteName);
    event.time = duration_;
    event.animationName = name_;
    return event;
}

void SkeletonClip::CollectEvents(double lastTime, double time, bool loop,
                                 std::vector<SkeletonEvent>& out) const {
    // Open at lastTime and closed at time, so when each call's lastTime is the previous call's
    // time, a key on the boundary is raised once.
    const auto due = [&](double t) { return t > lastTime && t <= time; };
    const double duration = duration_;
    // A looping clip of zero duration also goes this way, as dividing by its duration below would
    // fail. It completes once, when time 0 falls in the interval.
    if (!loop || duration_ <= 0.0f) {
        for (const SkeletonEvent& event : events_) {
            if (due(event.time)) {
                out.push_back(event);
            }
        }
        // Tested after the keys, so an event placed exactly at the end comes before the
        // completion.
        if (due(duration)) {
            out.push_back(Completion());
        }
        return;
    }
    const auto last = static_cast<long long>(std::floor(time / duration));
    // With duration 2, lastTime 1.5 and time 5, passes 0 to 2 are visited. An event at 0.5 is
    // raised for 2.5 and 4.5, and completions for 2 and 4; the event at 0.5 itself and the end at
    // 6 fall outside the interval.
    auto first = lastTime < 0.0 ? 0LL : static_cast<long long>(std::floor(lastTime / duration));
    first = std::max(first, last - kMaxLoopsPerPass);
    for (long long pass = first; pass <= last; ++pass) {
        const double start = static_cast<double>(pass) * duration;
        for (const SkeletonEvent& event : events_) {
            if (due(start + event.time)) {
                out.push_back(event);
            }
        }
        if (due(start + duration)) {
            out.push_back(Completion());
        }
    }
}

}  // namespace platform
