/*
 * Keeps a curve's keys sorted by time and works out its value at a time. The constructor and the
 * factory functions add their keys through AddKey, which keeps the order and refuses duplicates.
 * Evaluate depends on both: it finds the segment by binary search and divides by its length, which
 * is never zero for distinct times.
 */
#include "platform/anim/AnimationCurve.hpp"

#include <algorithm>
#include <stdexcept>

namespace platform {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) {
    for (const Keyframe& key : keys) {
        AddKey(key);
    }
}

AnimationCurve AnimationCurve::Linear(float time0, float value0, float time1, float value1) {
    return AnimationCurve{{time0, value0, 0.0f, 0.0f, Interpolation::Linear},
                          {time1, value1, 0.0f, 0.0f, Interpolation::Linear}};
}

// The keys take the default Smooth mode with zero tangents, so the curve leaves and arrives flat:
// from 0 to 1, a quarter of the way in time gives 0.15625.
AnimationCurve AnimationCurve::EaseInOut(float time0, float value0, float time1, float value1) {
    return AnimationCurve{{time0, value0}, {time1, value1}};
}

AnimationCurve AnimationCurve::Steps(std::initializer_list<std::pair<float, float>> steps) {
    AnimationCurve curve;
    for (const auto& [time, value] : steps) {
        curve.AddKey({time, value, 0.0f, 0.0f, Interpolation::Constant});
    }
    return curve;
}

void AnimationCurve::AddKey(const Keyframe& key) {
    auto at = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                               [](const Keyframe& k, float time) { return k.time < time; });
    if (at != keys_.end() && at->time == key.time) {
        throw std::logic_error("AnimationCurve: two keys at one time");
    }
    keys_.insert(at, key);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) {
        return 0.0f;
    }
    if (time <= keys_.front().time) {
        return keys_.front().value;
    }
    if (time >= keys_.back().time) {
        return keys_.back().value;
    }
    // Finds the first key strictly after the time, so a time exactly on a key belongs to the
    // segment starting there and a Constant step switches on its key. The end checks above
    // guarantee a key on both sides.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const float span = b.time - a.time;
    // With keys at 1 and 3 seconds, time 1.5 gives 0.25; a linear segment from 10 to 20 then
    // yields 12.5.
    const float s = (time - a.time) / span;
    switch (a.interpolation) {
        case Interpolation::Constant:
            return a.value;
        case Interpolation::Linear:
            return a.value + (b.value - a.value) * s;
        case Interpolation::Smooth:
            break;
    }
    // Cubic Hermite basis; tangents are per second, so they scale with the segment's length.
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

float AnimationCurve::EndTime() const {
    return keys_.empty() ? 0.0f : keys_.back().time;
}

}  // namespace platform
