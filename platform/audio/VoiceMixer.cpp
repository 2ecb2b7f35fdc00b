/*
 * Keeps a fixed set of voices, starts and steers them as audio events arrive, and sums them into
 * one stereo buffer in Render. Voices find their instance by key, while one-shots and cues use key
 * 0 and play out on their own. There is no locking here, so a caller that renders on another
 * thread must keep events and Render apart.
 */
#include "platform/audio/VoiceMixer.hpp"

#include <algorithm>

namespace platform {
namespace {

// Voice keys are instance ids + 1, so that 0 can mean "not bound to an instance".
std::uint32_t KeyOf(const InstanceRecord& instance) {
    return instance.id + 1;
}

float ParameterOr(const InstanceRecord& instance, std::string_view name, float fallback) {
    const ParameterRecord* p = instance.Parameter(name);
    return p == nullptr ? fallback : p->value;
}

// An instance's voice level: its "OFFON" times its volume.
float LevelOf(const InstanceRecord& instance) {
    // An instance without "OFFON" plays at its volume alone.
    return ParameterOr(instance, "OFFON", 1.0f) * instance.volume;
}

// A restarted sound cuts its old voice this quickly, so the cut does not click.
constexpr float kRestartFadeSeconds = 0.01f;

// Half the width of the play area in world units; sounds at the walls pan fully.
constexpr float kHalfWidth = 3.0f;

}  // namespace

VoiceMixer::VoiceMixer(int sampleRate) : sampleRate_(std::max(sampleRate, 1)) {}

void VoiceMixer::SetSampleRate(int sampleRate) {
    sampleRate_ = std::max(sampleRate, 1);
}

float VoiceMixer::PanAt(float worldX) {
    // A sound at x = -1.5 gets pan -0.5.
    return std::clamp(worldX / kHalfWidth, -1.0f, 1.0f);
}

void VoiceMixer::InstanceStarted(const InstanceRecord& instance) {
    const std::uint32_t key = KeyOf(instance);
    for (SynthVoice& v : voices_) {
        if (v.IsActive() && v.Key() == key) {
            v.Stop(kRestartFadeSeconds);
        }
    }
    // The old voice is still fading, so the restarted sound normally gets another voice and the
    // two overlap briefly.
    Play(SoundCatalog::Classify(instance.path), key, ParameterOr(instance, "PAN", 0.0f), LevelOf(instance));
}

void VoiceMixer::InstanceStopped(const InstanceRecord& instance, float fadeSeconds) {
    const std::uint32_t key = KeyOf(instance);
    for (SynthVoice& v : voices_) {
        if (v.IsActive() && v.Key() == key) {
            v.Stop(fadeSeconds);
        }
    }
}

void VoiceMixer::InstanceReleased(const InstanceRecord& instance, float playOutSeconds) {
    // Short sounds finish by themselves; loops fade over the play-out.
    const std::uint32_t key = KeyOf(instance);
    for (SynthVoice& v : voices_) {
        if (v.IsActive() && v.Key() == key && v.IsLooping()) {
            v.Stop(playOutSeconds);
        }
    }
}

void VoiceMixer::ParameterChanged(const InstanceRecord& instance, std::string_view parameter, float previous,
                                  float value) {
    const std::uint32_t key = KeyOf(instance);
    if (parameter == "PAN" || parameter == "OFFON") {
        for (SynthVoice& v : voices_) {
            if (v.IsActive() && v.Key() == key) {
                if (parameter == "PAN") {
                    v.SetPan(value);
                } else {
                    // Uses the new value passed in, not the one in the record.
                    v.SetLevel(value * instance.volume);
                }
            }
        }
        return;
    }
    const SoundFamily cue = SoundCatalog::CueFamily(parameter);
    // Only a rise from 0 or below plays the cue: 0 to 1 sounds, 1 to 2 does not, and the value
    // must fall back before it can sound again.
    if (cue != SoundFamily::Silent && previous <= 0.0f && value > 0.0f) {
        const MixGroup group = SoundCatalog::Classify(instance.path).group;
        // Key 0 keeps the cue ringing if its instance is stopped or restarted, while the group
        // still comes from the instance's path.
        Play({cue, group}, 0, ParameterOr(instance, "PAN", 0.0f), 1.0f);
    }
}

void VoiceMixer::VolumeChanged(const InstanceRecord& instance, float /*previous*/, float /*volume*/) {
    const std::uint32_t key = KeyOf(instance);
    for (SynthVoice& v : voices_) {
        if (v.IsActive() && v.Key() == key) {
            // Reads the volume from the record, which must therefore already hold the new value.
            v.SetLevel(LevelOf(instance));
        }
    }
}

void VoiceMixer::OneShotPlayed(std::string_view path, Vector3 position) {
    Play(SoundCatalog::Classify(path), 0, PanAt(position.x), 1.0f);
}

void VoiceMixer::MixChanged(const MasterMix& mix) {
    // Playing voices glide to the new gains from the next Render on.
    mix_ = mix;
}

void VoiceMixer::Silence() {
    for (SynthVoice& v : voices_) {
        v.Stop(0.0f);
    }
}

void VoiceMixer::Render(float* out, int frames) {
    // Voices add to the buffer, so it must be cleared first.
    std::fill(out, out + 2 * frames, 0.0f);
    for (SynthVoice& v : voices_) {
        v.Render(out, frames, mix_.Gain(v.Kind().group));
    }
    for (int i = 0; i < 2 * frames; ++i) {
        // The sum of many voices can exceed full scale, so it is limited only after all have been
        // added.
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
    }
}

int VoiceMixer::ActiveVoiceCount() const {
    return static_cast<int>(
        std::count_if(voices_.begin(), voices_.end(), [](const SynthVoice& v) { return v.IsActive(); }));
}

int VoiceMixer::VoicesOf(std::uint32_t instanceId) const {
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [instanceId](const SynthVoice& v) {
        return v.IsActive() && v.Key() == instanceId + 1;
    }));
}

void VoiceMixer::Play(SoundKind kind, std::uint32_t key, float pan, float level) {
    if (kind.family == SoundFamily::Silent) {
        return;
    }
    // With no voice to be had, the sound is dropped.
    if (SynthVoice* v = Allocate()) {
        v->Start(kind, key, pan, level, sampleRate_);
    }
}

SynthVoice* VoiceMixer::Allocate() {
    SynthVoice* oldest = nullptr;
    for (SynthVoice& v : voices_) {
        if (!v.IsActive()) {
            return &v;
        }
        // Only short sounds are taken over; a loop would not come back.
        if (!v.IsLooping() && (oldest == nullptr || v.Age() > oldest->Age())) {
            oldest = &v;
        }
    }
    // Null when each voice holds an active loop.
    return oldest;
}

}  // namespace platform
