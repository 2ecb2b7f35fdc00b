#pragma once

#include <cstdint>
#include <string_view>

#include "platform/audio/ParameterInstance.hpp"

namespace platform {

/// Where an instance is in its life. A new instance is Stopped until it is started.
enum class PlaybackState { Playing, Stopping, Stopped };

/// How Stop ends an instance: at once, or fading out over AudioSystem::fadeOutSeconds of real time.
enum class StopMode { Immediate, AllowFadeout };

/// A cheap, copyable handle to one sound instance made by AudioSystem::CreateInstance. A
/// default-constructed handle, a released one and one from before AudioSystem::Reset are invalid:
/// every call on them does nothing and every query answers 0 / Stopped. Main thread only.
class EventInstance {
  public:
    EventInstance() = default;

    bool IsValid() const;
    /// Plays from the start (restarts when already playing).
    void Start();
    void Stop(StopMode mode);
    /// Lets the instance play out and frees it afterwards; later calls on this handle do nothing.
    void Release();
    PlaybackState GetPlaybackState() const;

    /// Sets a named parameter; every call is recorded, even when the value is unchanged.
    /// An empty name throws std::logic_error; a NaN or infinite value is logged and ignored.
    void SetParameterValue(std::string_view name, float value);
    /// The parameter's current value; 0 when it was never set or the handle is invalid.
    float GetParameterValue(std::string_view name) const;
    /// A handle to the named parameter, for setting it often without a lookup by name.
    /// Invalid when this handle is invalid; an empty name throws std::logic_error.
    ParameterInstance GetParameter(std::string_view name) const;

    /// Scales the instance's whole sound, on top of its parameters; clamped to [0, 1] (1 when made).
    /// Every call is recorded; a NaN or infinite value is logged and ignored.
    void SetVolume(float volume);
    /// The volume set last; 0 when the handle is invalid.
    float GetVolume() const;

    /// The event path it was made from; empty when invalid.
    std::string_view Path() const;

    friend bool operator==(const EventInstance&, const EventInstance&) = default;

  private:
    friend class AudioSystem;
    friend class AudioRecording;
    EventInstance(std::uint32_t slot, std::uint32_t generation, std::uint32_t record)
        : slot_(slot), generation_(generation), record_(record) {}

    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;  // 0 never names a live instance
    std::uint32_t record_ = 0;      // its entry in the recording, kept after release
};

}  // namespace platform
