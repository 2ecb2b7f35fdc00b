#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/audio/AudioBackend.hpp"
#include "platform/audio/MasterMix.hpp"
#include "platform/audio/SynthVoice.hpp"

namespace platform {

/// Turns what AudioSystem reports into synthesized voices and mixes them, applying the master mix.
/// Knows nothing of SDL: the SDL backend calls it under its device lock, tests call it directly.
/// Instances start their family's sound (SoundCatalog::Classify); "PAN" pans an instance, "OFFON" times its
/// volume sets its level, and a cue parameter (SoundCatalog::CueFamily) rising above 0 plays its blip.
class VoiceMixer final : public AudioBackend {
  public:
    static constexpr int maxVoices = 32;

    /// sampleRate in Hz.
    explicit VoiceMixer(int sampleRate);

    void InstanceStarted(const InstanceRecord& instance) override;
    void InstanceStopped(const InstanceRecord& instance, float fadeSeconds) override;
    void InstanceReleased(const InstanceRecord& instance, float playOutSeconds) override;
    void ParameterChanged(const InstanceRecord& instance, std::string_view parameter, float previous,
                          float value) override;
    void VolumeChanged(const InstanceRecord& instance, float previous, float volume) override;
    void OneShotPlayed(std::string_view path, Vector3 position) override;
    void MixChanged(const MasterMix& mix) override;
    void Silence() override;

    /// Overwrites `frames` stereo frames (interleaved left, right) of `out` with the mix, each
    /// sample in [-1, 1]. Allocates nothing.
    void Render(float* out, int frames);

    int ActiveVoiceCount() const;
    /// Voices playing for the instance.
    int VoicesOf(std::uint32_t instanceId) const;
    int SampleRate() const { return sampleRate_; }
    void SetSampleRate(int sampleRate);
    const MasterMix& Mix() const { return mix_; }

    /// Pan in [-1, 1] for a sound at world x (world units from the screen's centre line).
    static float PanAt(float worldX);

  private:
    SynthVoice* Allocate();
    void Play(SoundKind kind, std::uint32_t key, float pan, float level);

    std::array<SynthVoice, maxVoices> voices_{};
    MasterMix mix_;
    int sampleRate_;
};

}  // namespace platform
