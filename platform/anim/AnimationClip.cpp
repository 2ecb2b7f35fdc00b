/*
 * Builds an animation clip track by track. Each Add method checks its input, where it has a rule
 * to check, before storing anything, so a throw leaves the clip as it was, and returns the clip so
 * calls can be chained. Curves, sprite steps, active steps and events go into separate lists.
 */
#include "platform/anim/AnimationClip.hpp"

#include <algorithm>
#include <stdexcept>

namespace platform {

// A clip of zero length never loops, whatever the caller asks. The negated comparison also rejects
// a NaN length.
AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : name_(std::move(name)), length_(length), loop_(loop && length > 0.0f) {
    if (!(length >= 0.0f)) {
        throw std::logic_error("AnimationClip \"" + name_ + "\": the length must not be negative");
    }
}

// A field track needs a registered field to write to, and this method stores a null one, so that
// kind is refused.
AnimationClip& AnimationClip::AddTrack(std::string path, AnimatedProperty property, AnimationCurve curve) {
    if (property == AnimatedProperty::Field) {
        throw std::logic_error("AnimationClip \"" + name_ + "\": field tracks are added with AddFieldTrack");
    }
    floats_.push_back({std::move(path), property, nullptr, std::move(curve)});
    return *this;
}

// Splits the colour into four float curves with the same key times, one track per channel. The
// path is copied because all four tracks need it.
AnimationClip& AnimationClip::AddColorTrack(std::string path,
                                            std::initializer_list<std::pair<float, Color>> keys,
                                            Interpolation interpolation) {
    AnimationCurve channels[4];
    for (const auto& [time, color] : keys) {
        const float values[4] = {color.r, color.g, color.b, color.a};
        for (int i = 0; i < 4; ++i) {
            channels[i].AddKey({time, values[i], 0.0f, 0.0f, interpolation});
        }
    }
    const AnimatedProperty properties[4] = {AnimatedProperty::ColorR, AnimatedProperty::ColorG,
                                            AnimatedProperty::ColorB, AnimatedProperty::ColorA};
    for (int i = 0; i < 4; ++i) {
        floats_.push_back({path, properties[i], nullptr, std::move(channels[i])});
    }
    return *this;
}

// Times must strictly rise, so keys at 0, 0.1 and 0.1 are refused. Key times are not compared with
// the clip's length.
template <class V>
void AnimationClip::CheckSteps(const std::vector<std::pair<float, V>>& keys) const {
    if (keys.empty()) {
        throw std::logic_error("AnimationClip \"" + name_ + "\": a step track needs at least one key");
    }
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (!(keys[i - 1].first < keys[i].first)) {
            throw std::logic_error("AnimationClip \"" + name_ + "\": step keys must be in rising time order");
        }
    }
}

AnimationClip& AnimationClip::AddSpriteTrack(std::string path,
                                             std::vector<std::pair<float, std::shared_ptr<Sprite>>> keys) {
    CheckSteps(keys);
    sprites_.push_back({std::move(path), std::move(keys)});
    return *this;
}

AnimationClip& AnimationClip::AddActiveTrack(std::string path, std::vector<std::pair<float, bool>> keys) {
    CheckSteps(keys);
    actives_.push_back({std::move(path), std::move(keys)});
    return *this;
}

// Both ends of the clip are allowed, so an event may sit exactly at 0 or at the length.
AnimationClip& AnimationClip::AddEvent(float time, std::string functionName, MethodArg argument) {
    if (!(time >= 0.0f && time <= length_)) {
        throw std::logic_error("AnimationClip \"" + name_ + "\": event \"" + functionName +
                               "\" lies outside the clip");
    }
    if (functionName.empty()) {
        throw std::logic_error("AnimationClip \"" + name_ + "\": an event needs a method name");
    }
    // Keeps the events sorted by time. The new one goes after any with an equal time, so two
    // events added at 0.5 stay in the order they were added.
    auto at = std::upper_bound(events_.begin(), events_.end(), time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    events_.insert(at, AnimationEvent{time, std::move(functionName), std::move(argument)});
    return *this;
}

}  // namespace platform
