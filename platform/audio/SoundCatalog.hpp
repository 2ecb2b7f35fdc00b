#pragma once

#include <string_view>

namespace platform {

/// The synthesized sounds the SDL backend can play; each event path maps to one of them.
enum class SoundFamily {
    Silent,     // snapshots, and events whose sound comes only from their cue parameters
    Music,      // a soft looping tune
    NoiseLoop,  // a quiet looping hiss (fire, wind, rushing air)
    Click,
    Blip,
    Swish,
    Chime,  // gear links
    Thump,  // hazards, impacts
    Coin,
    Success,
    Refusal,
    Warning,
    Sparkle,
    Fall,    // deaths
    Warble,  // stunned
};

/// Which master-mix gain a sound obeys.
enum class MixGroup { Music, Effects, Ui };

/// What an event path sounds like and which gain it obeys.
struct SoundKind {
    SoundFamily family = SoundFamily::Silent;
    MixGroup group = MixGroup::Effects;
};

/// Maps event paths and cue parameters to synthesized sounds. Pure functions, no state.
class SoundCatalog {
  public:
    /// The sound an instance or one-shot of `path` plays when it starts.
    static SoundKind Classify(std::string_view path);
    /// The blip a cue parameter plays when its value rises above 0 ("HIT", "ROPE", ...);
    /// Silent for parameters that are not cues.
    static SoundFamily CueFamily(std::string_view parameter);
    /// True for sounds that repeat until stopped.
    static bool IsLooping(SoundFamily family);
    /// Length in seconds of a sound that does not loop (0 for loops and Silent).
    static float Length(SoundFamily family);
};

}  // namespace platform
