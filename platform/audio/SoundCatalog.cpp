/*
 * Turns event paths and cue parameter names into sound families by fixed rules, tried from the
 * most specific prefix to a silent fallback. Classify settles snapshots and music by prefix, then
 * looks for an exact path, then falls back on the folder. VoiceMixer uses the result to pick a
 * voice and its gain, and SynthVoice asks IsLooping and Length when that voice should end, so
 * these two must agree on each family.
 */
#include "platform/audio/SoundCatalog.hpp"

#include <array>

namespace platform {
namespace {

// Holds no mix group, because Classify derives that from the path's prefix.
struct PathSound {
    std::string_view path;
    SoundFamily family;
};

// Events not listed here take the default of their folder. Events that are mostly driven by
// cue parameters (hit wall, deaths, boulders) stay silent when they start, so starting them at
// scene start is not heard.
constexpr std::array kExact{
    PathSound{"event:/Gameplay/General/BombGear", SoundFamily::Thump},
    PathSound{"event:/Gameplay/General/Hit Wall", SoundFamily::Silent},
    PathSound{"event:/Gameplay/General/Rope", SoundFamily::Swish},
    PathSound{"event:/Gameplay/General/Coin Acorn", SoundFamily::Coin},
    PathSound{"event:/Gameplay/General/ScoreLine", SoundFamily::Sparkle},
    PathSound{"event:/Gameplay/General/Revive", SoundFamily::Sparkle},
    PathSound{"event:/Gameplay/General/Headstart", SoundFamily::NoiseLoop},
    PathSound{"event:/Gameplay/General/Unconscious", SoundFamily::Warble},
    PathSound{"event:/Gameplay/General/Ambience", SoundFamily::Silent},
    PathSound{"event:/Gameplay/Deaths/Deaths", SoundFamily::Silent},
    PathSound{"event:/Gameplay/PowerUp/PowerUp", SoundFamily::Silent},
    PathSound{"event:/Gameplay/Enemies/Warning", SoundFamily::Warning},
    PathSound{"event:/Gameplay/Enemies/FIRE", SoundFamily::NoiseLoop},
    PathSound{"event:/Gameplay/Enemies/Wind", SoundFamily::NoiseLoop},
    PathSound{"event:/Gameplay/Enemies/Spikes", SoundFamily::Thump},
    PathSound{"event:/Gameplay/Enemies/Plant", SoundFamily::Click},
    PathSound{"event:/UI/General/Button click", SoundFamily::Click},
    PathSound{"event:/UI/General/Scroll", SoundFamily::Click},
    PathSound{"event:/UI/General/Slide", SoundFamily::Swish},
    PathSound{"event:/UI/General/Menu Exit", SoundFamily::Swish},
    PathSound{"event:/UI/General/StarsScore", SoundFamily::Sparkle},
    PathSound{"event:/UI/General/StarsScoreJump", SoundFamily::Chime},
    PathSound{"event:/UI/Store/Purchase_valid", SoundFamily::Success},
    PathSound{"event:/UI/Store/Purchase_invalid", SoundFamily::Refusal},
    PathSound{"event:/UI/Dresser/Smoke_FX", SoundFamily::Swish},
    PathSound{"event:/UI/Gifts/Prize", SoundFamily::Sparkle},
    PathSound{"event:/UI/Gifts/GiftGrowing", SoundFamily::Sparkle},
    PathSound{"event:/UI/Gifts/NoPrize", SoundFamily::Refusal},
    PathSound{"event:/UI/Gifts/GiftExplosion", SoundFamily::Thump},
    PathSound{"event:/UI/Gifts/ClawDropGift", SoundFamily::Thump},
    PathSound{"event:/UI/Gifts/BGEnter", SoundFamily::Swish},
    PathSound{"event:/UI/Gifts/BGExit", SoundFamily::Swish},
};

struct CueSound {
    std::string_view parameter;
    SoundFamily family;
};

// A parameter missing from this table makes no sound of its own when it changes.
constexpr std::array kCues{
    CueSound{"HIT", SoundFamily::Thump},    CueSound{"ROPE", SoundFamily::Swish},
    CueSound{"DEATHS", SoundFamily::Fall},  CueSound{"DIE", SoundFamily::Fall},
    CueSound{"BUBBLE", SoundFamily::Blip},  CueSound{"LIGHT", SoundFamily::Sparkle},
    CueSound{"POWERUP", SoundFamily::Blip}, CueSound{"IMPACT", SoundFamily::Thump},
    CueSound{"ATTACK", SoundFamily::Thump}, CueSound{"EXPLODE", SoundFamily::Thump},
};

bool StartsWith(std::string_view text, std::string_view prefix) {
    // substr shortens the count to what is there, so a text shorter than the prefix just compares
    // unequal.
    return text.substr(0, prefix.size()) == prefix;
}

bool EndsWith(std::string_view text, std::string_view suffix) {
    // The size test must come first: without it the subtraction would wrap round and substr would
    // throw.
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

}  // namespace

SoundKind SoundCatalog::Classify(std::string_view path) {
    if (StartsWith(path, "snapshot:/")) {
        return {SoundFamily::Silent, MixGroup::Effects};
    }
    // Decided before the table is searched, so a music path listed in kExact would have no effect.
    if (StartsWith(path, "event:/Music/")) {
        return {SoundFamily::Music, MixGroup::Music};
    }
    const MixGroup group = StartsWith(path, "event:/UI/") ? MixGroup::Ui : MixGroup::Effects;
    // Paths must match in full, including case and spaces. The first match wins.
    for (const PathSound& entry : kExact) {
        if (entry.path == path) {
            return {entry.family, group};
        }
    }
    if (group == MixGroup::Ui) {
        return {SoundFamily::Blip, group};
    }
    // Reached only by paths not in the table: "BombGear" also ends in "Gear" but has already
    // returned Thump, while other gears get Chime.
    if (StartsWith(path, "event:/Gameplay/General/") && EndsWith(path, "Gear")) {
        return {SoundFamily::Chime, group};
    }
    // Everything else (kill floors, creatures, boulders) is heard through its cues only, so the
    // long-lived hazard instances do not turn into a constant drone.
    return {SoundFamily::Silent, group};
}

// Silent doubles as the answer "not a cue", which VoiceMixer tests before it plays anything.
SoundFamily SoundCatalog::CueFamily(std::string_view parameter) {
    for (const CueSound& cue : kCues) {
        if (cue.parameter == parameter) {
            return cue.family;
        }
    }
    return SoundFamily::Silent;
}

// A family that loops is not ended by its length, only by Stop.
bool SoundCatalog::IsLooping(SoundFamily family) {
    return family == SoundFamily::Music || family == SoundFamily::NoiseLoop;
}

// SynthVoice ends a sound that does not loop once its age reaches this length, so a new one-time
// family without a case here would end before its first frame.
float SoundCatalog::Length(SoundFamily family) {
    switch (family) {
        case SoundFamily::Silent:
        case SoundFamily::Music:
        case SoundFamily::NoiseLoop:
            return 0.0f;
        case SoundFamily::Click:
            return 0.06f;
        case SoundFamily::Blip:
            return 0.15f;
        case SoundFamily::Swish:
            // Swish also stretches its swell over this length by dividing by it, so it must stay
            // above 0.
            return 0.25f;
        case SoundFamily::Chime:
            return 0.9f;
        case SoundFamily::Thump:
            return 0.35f;
        case SoundFamily::Coin:
            return 0.3f;
        case SoundFamily::Success:
            return 0.35f;
        case SoundFamily::Refusal:
            return 0.35f;
        case SoundFamily::Warning:
            // The second beep ends at 0.22 s, so a value below that would cut it off.
            return 0.3f;
        case SoundFamily::Sparkle:
            // The four notes start 0.06 s apart, the last at 0.18 s, which leaves it 0.32 s to
            // ring.
            return 0.5f;
        case SoundFamily::Fall:
            return 0.7f;
        case SoundFamily::Warble:
            return 0.6f;
    }
    return 0.0f;
}

}  // namespace platform
