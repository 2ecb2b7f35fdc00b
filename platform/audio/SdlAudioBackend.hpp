#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/audio/AudioBackend.hpp"
#include "platform/audio/VoiceMixer.hpp"

namespace platform {

/// Plays the synthesized sounds of a VoiceMixer through SDL2's default audio output (float stereo,
/// by callback). Every call from the main thread takes the device lock briefly.
class SdlAudioBackend final : public AudioBackend {
  public:
    /// Opens the default output device (SDL_AUDIODRIVER chooses the driver). Null, after one log
    /// line, when SDL audio cannot start or no device opens.
    static std::unique_ptr<SdlAudioBackend> Open();
    /// Closes the device.
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    void InstanceStarted(const InstanceRecord& instance) override;
    void InstanceStopped(const InstanceRecord& instance, float fadeSeconds) override;
    void InstanceReleased(const InstanceRecord& instance, float playOutSeconds) override;
    void ParameterChanged(const InstanceRecord& instance, std::string_view parameter, float previous,
                          float value) override;
    void VolumeChanged(const InstanceRecord& instance, float previous, float volume) override;
    void OneShotPlayed(std::string_view path, Vector3 position) override;
    void MixChanged(const MasterMix& mix) override;
    void Silence() override;

    int ActiveVoiceCount() const;
    /// The rate the device runs at, in Hz.
    int SampleRate() const;

  private:
    class DeviceLock;
    SdlAudioBackend(std::uint32_t device, std::unique_ptr<VoiceMixer> mixer);

    std::uint32_t device_;
    std::unique_ptr<VoiceMixer> mixer_;  // on the heap: the audio callback holds its address
};

}  // namespace platform
