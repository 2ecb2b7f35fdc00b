#pragma once

#include <string_view>

#include "platform/audio/AudioRecording.hpp"
#include "platform/audio/MasterMix.hpp"
#include "platform/engine/Vector3.hpp"

namespace platform {

/// What AudioSystem tells the output that makes the sound. AudioSystem has already recorded each
/// change when it calls these, so a record passed in shows the new state. Called on the main thread.
/// With no output (the recording backend) nothing is called.
class AudioBackend {
  public:
    virtual ~AudioBackend() = default;

    /// The instance was started, or restarted while playing.
    virtual void InstanceStarted(const InstanceRecord& instance) = 0;
    /// The instance stops over fadeSeconds of real time (0: at once). Also called with 0 when a
    /// fade-out or a released instance's play-out ends.
    virtual void InstanceStopped(const InstanceRecord& instance, float fadeSeconds) = 0;
    /// The instance was released while playing and plays on for playOutSeconds at most.
    virtual void InstanceReleased(const InstanceRecord& instance, float playOutSeconds) = 0;
    virtual void ParameterChanged(const InstanceRecord& instance, std::string_view parameter, float previous,
                                  float value) = 0;
    /// The instance's volume (0 to 1) changed.
    virtual void VolumeChanged(const InstanceRecord& instance, float previous, float volume) = 0;
    virtual void OneShotPlayed(std::string_view path, Vector3 position) = 0;
    /// The master snapshot's parameters changed the mix.
    virtual void MixChanged(const MasterMix& mix) = 0;
    /// Every sound ends at once (AudioSystem::Reset).
    virtual void Silence() = 0;
};

}  // namespace platform
