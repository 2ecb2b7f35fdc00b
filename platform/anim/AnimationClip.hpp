#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/anim/AnimatedProperties.hpp"
#include "platform/anim/AnimationCurve.hpp"
#include "platform/engine/Color.hpp"
#include "platform/engine/MethodTable.hpp"

namespace platform {

class Sprite;

/// What a float track writes on its target object.
enum class AnimatedProperty {
    LocalPositionX,
    LocalPositionY,
    LocalPositionZ,
    LocalEulerZ,  ///< degrees
    LocalScaleX,
    LocalScaleY,
    ColorR,  ///< the SpriteRenderer's color channels
    ColorG,
    ColorB,
    ColorA,
    Field,  ///< a component field registered with AnimatedProperties
};

/// A named method called when playback passes `time` (seconds from the clip's start), on every component
/// of the animator's object that has it, with the optional argument.
struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
    MethodArg argument;
};

/// Keyframed tracks and events over a length in seconds, played by an Animator. Tracks name their target
/// by a path of child names below the animator's object ("" for the object itself, "Door/Left" for a
/// descendant). Clips are shared, immutable once authored, between every animator that plays them.
class AnimationClip {
  public:
    struct FloatTrack {
        std::string path;
        AnimatedProperty property;
        const AnimatedProperties::Field* field;  ///< set for AnimatedProperty::Field only
        AnimationCurve curve;
    };
    /// Values that switch at their keys: the value of the last key at or before a time (the first key's
    /// value before it).
    template <class V>
    struct StepTrack {
        std::string path;
        std::vector<std::pair<float, V>> keys;

        const V& ValueAt(float time) const {
            std::size_t at = 0;
            while (at + 1 < keys.size() && keys[at + 1].first <= time) {
                ++at;
            }
            return keys[at].second;
        }
    };

    /// A negative length is a programming error; a zero-length clip never loops.
    AnimationClip(std::string name, float length, bool loop = false);

    const std::string& name() const { return name_; }
    /// Seconds.
    float length() const { return length_; }
    bool isLooping() const { return loop_; }

    /// A float track on a transform or colour channel. Field is added through AddFieldTrack.
    AnimationClip& AddTrack(std::string path, AnimatedProperty property, AnimationCurve curve);
    /// Four colour-channel tracks on the target's SpriteRenderer through the given colours.
    AnimationClip& AddColorTrack(std::string path, std::initializer_list<std::pair<float, Color>> keys,
                                 Interpolation interpolation = Interpolation::Linear);
    /// A field of component T on the target, registered beforehand with AnimatedProperties::Register<T>.
    template <class T>
    AnimationClip& AddFieldTrack(std::string path, std::string_view field, AnimationCurve curve) {
        floats_.push_back(
            {std::move(path), AnimatedProperty::Field, &AnimatedProperties::Get<T>(field), std::move(curve)});
        return *this;
    }
    /// The target SpriteRenderer's sprite, switched at each key (a null sprite shows nothing).
    AnimationClip& AddSpriteTrack(std::string path,
                                  std::vector<std::pair<float, std::shared_ptr<Sprite>>> keys);
    /// The target object's active flag, switched at each key.
    AnimationClip& AddActiveTrack(std::string path, std::vector<std::pair<float, bool>> keys);
    /// An event at a time within [0, length]; events at one time fire in the order they were added.
    AnimationClip& AddEvent(float time, std::string functionName, MethodArg argument = {});

    const std::vector<FloatTrack>& floatTracks() const { return floats_; }
    const std::vector<StepTrack<std::shared_ptr<Sprite>>>& spriteTracks() const { return sprites_; }
    const std::vector<StepTrack<bool>>& activeTracks() const { return actives_; }
    /// In time order.
    const std::vector<AnimationEvent>& events() const { return events_; }

  private:
    template <class V>
    void CheckSteps(const std::vector<std::pair<float, V>>& keys) const;

    std::string name_;
    float length_;
    bool loop_;
    std::vector<FloatTrack> floats_;
    std::vector<StepTrack<std::shared_ptr<Sprite>>> sprites_;
    std::vector<StepTrack<bool>> actives_;
    std::vector<AnimationEvent> events_;
};

}  // namespace platform
