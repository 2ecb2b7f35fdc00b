#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/audio/AudioBackend.hpp"
#include "platform/audio/AudioRecording.hpp"
#include "platform/audio/EventInstance.hpp"
#include "platform/audio/MasterMix.hpp"
#include "platform/engine/Vector3.hpp"

namespace platform {

enum class AudioBackendKind { Recording, Sdl, Custom };

/// The process-wide sound system, a static facade (main thread only). Instances are made from
/// event paths ("event:/...") and snapshot paths ("snapshot:/..."); everything done to them and
/// every one-shot is recorded (Recording()) whichever backend plays. The recording backend, the
/// default, makes no sound. Time is the real time handed to Update, so headless runs are repeatable.
class AudioSystem {
  public:
    /// Length in real seconds of a StopMode::AllowFadeout stop.
    static constexpr float fadeOutSeconds = 0.5f;
    /// A released instance that is still playing sounds on for this many real seconds, then ends.
    static constexpr float playOutSeconds = 2.0f;

    /// A new, stopped instance of the path. A path that does not start with "event:/" or
    /// "snapshot:/" followed by a name throws std::logic_error.
    static EventInstance CreateInstance(std::string_view path);
    /// Plays a fire-and-forget sound of the path at a world position (world units). Paths as above.
    static void PlayOneShot(std::string_view path, Vector3 position = {});
    /// Advances fades and play-outs by realDt real seconds (negative counts as 0); once per frame.
    static void Update(float realDt);

    /// Makes no sound from now on (the default).
    static void UseRecordingBackend();
    /// Plays through the default SDL audio device. When none can be opened, logs one line, stays
    /// on the recording backend and returns false. Meant to be chosen once, at start.
    static bool UseSdlBackend();
    /// Plays through the given output (owned from now on); for tests and tools.
    static void UseBackend(std::unique_ptr<AudioBackend> backend);
    static AudioBackendKind Backend();

    static const AudioRecording& Recording();
    /// The mix the master snapshot's parameters ask for now (the latest values set on any
    /// "snapshot:/MasterSound" instance; full gain before any).
    static const MasterMix& Mix();
    /// Instances made and not yet freed (a released instance is freed when its sound has ended).
    static int LiveInstanceCount();
    /// Real seconds summed from Update since start or the last Reset.
    static float Now();

    /// Back to the start-up state: every handle becomes invalid, sounds end, the recording and the
    /// clock are cleared, the mix is at full gain. The backend stays. For tests and new runs.
    static void Reset();

  private:
    friend class EventInstance;
    friend class ParameterInstance;

    struct Slot;
    struct State;
    static State& S();
    static Slot* Live(std::uint32_t slot, std::uint32_t generation);
    static InstanceRecord& RecordOf(const Slot& slot);
    static void Start(const EventInstance& instance);
    static void Stop(const EventInstance& instance, StopMode mode);
    static void Release(const EventInstance& instance);
    static void SetParameter(std::uint32_t slot, std::uint32_t generation, std::uint32_t index, float value);
    static void SetVolume(const EventInstance& instance, float volume);
    static ParameterInstance GetParameter(const EventInstance& instance, std::string_view name);
    static void Free(std::uint32_t slot);
    static void CheckPath(std::string_view path);
};

}  // namespace platform
