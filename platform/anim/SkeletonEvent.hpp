#pragma once

#include <string>
#include <string_view>

namespace platform {

/// What an animation raised while it played: a key placed in it, or the end of one of its passes.
struct SkeletonEvent {
    enum class Kind {
        Key,       ///< an event key the animation passed
        Complete,  ///< the animation finished a pass (each loop of a looping one, once otherwise)
    };

    /// The name of every completion, so handlers that only look at names can tell them apart.
    static constexpr std::string_view kCompleteName = "<complete>";

    Kind kind = Kind::Key;
    std::string name;
    int intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;
    /// Seconds from the animation's start (its duration for a completion).
    float time = 0.0f;
    /// The animation that raised it, and its track.
    std::string animationName;
    int trackIndex = 0;
};

}  // namespace platform
