#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

namespace platform {

/// How a curve goes from one key to the next.
enum class Interpolation {
    Smooth,    ///< cubic Hermite through the keys' tangents (zero tangents ease in and out)
    Linear,    ///< straight line, tangents ignored
    Constant,  ///< holds the key's value until the next key
};

/// One key of a curve. Tangents are slopes in value units per second; `interpolation` shapes the
/// segment that starts at this key.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
    Interpolation interpolation = Interpolation::Smooth;
};

/// A float over time through keyframes; before the first key and after the last it holds their values.
class AnimationCurve {
  public:
    AnimationCurve() = default;
    /// Keys in any order; two keys at one time are a programming error.
    AnimationCurve(std::initializer_list<Keyframe> keys);

    /// A straight line from (time0, value0) to (time1, value1).
    static AnimationCurve Linear(float time0, float value0, float time1, float value1);
    /// An ease in and out from (time0, value0) to (time1, value1).
    static AnimationCurve EaseInOut(float time0, float value0, float time1, float value1);
    /// A step curve: each (time, value) holds until the next one.
    static AnimationCurve Steps(std::initializer_list<std::pair<float, float>> steps);

    /// Inserts a key in time order; a key at a time already keyed is a programming error.
    void AddKey(const Keyframe& key);
    float Evaluate(float time) const;

    const std::vector<Keyframe>& Keys() const { return keys_; }
    bool Empty() const { return keys_.empty(); }
    /// Time of the last key (0 when empty).
    float EndTime() const;

  private:
    std::vector<Keyframe> keys_;
};

}  // namespace platform
