#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/EventInstance.hpp"
#include "platform/engine/Vector3.hpp"

namespace platform {

/// One call on an instance, or the end of its sound.
enum class LifecycleStep {
    Started,
    StoppedImmediately,
    StoppedWithFadeout,
    Released,
    Ended,  // a fade-out or a released instance's play-out has finished
};

/// A lifecycle step with its time (real seconds summed from AudioSystem::Update) and its place in
/// the order of everything recorded.
struct LifecycleEvent {
    LifecycleStep step;
    float time;
    std::uint64_t sequence;
};

/// One value set on a parameter.
struct ParameterChange {
    float time;
    float value;
    std::uint64_t sequence;
};

/// A parameter of one instance: its current value and the values set on it, in order (the latest
/// AudioRecording::kHistoryLimit at least). A parameter looked up but never set has an empty history
/// and the value 0.
struct ParameterRecord {
    std::string_view name;
    float value = 0.0f;
    std::vector<ParameterChange> history;
};

/// Everything that happened to one instance. Kept after the instance is released and freed.
struct InstanceRecord {
    std::uint32_t id = 0;  // its index in AudioRecording::Instances()
    std::string_view path;
    float createdAt = 0.0f;
    PlaybackState state = PlaybackState::Stopped;
    bool released = false;
    bool freed = false;                       // released and no longer sounding
    std::vector<LifecycleEvent> lifecycle;    // in order; the latest AudioRecording::kHistoryLimit at least
    std::vector<ParameterRecord> parameters;  // in the order they were first used
    /// Scale of the whole sound, 0 to 1, and every volume set, in order (kept as parameter histories are).
    float volume = 1.0f;
    std::vector<ParameterChange> volumes;

    /// Number of times the step is in the kept lifecycle.
    int Count(LifecycleStep step) const;
    bool WasStarted() const { return Count(LifecycleStep::Started) > 0; }
    const ParameterRecord* Parameter(std::string_view name) const;
    /// The last value set on the parameter; nothing when it was never set.
    std::optional<float> LastValue(std::string_view name) const;
    /// Every value set on the parameter, in order.
    std::vector<float> Values(std::string_view name) const;
};

/// A one-shot sound played at a position.
struct OneShotRecord {
    std::string_view path;
    Vector3 position;
    float time;
    std::uint64_t sequence;
};

/// The log of every instance and one-shot since start (or the last AudioSystem::Reset), kept by
/// AudioSystem whichever backend plays. Paths and names are stored once; the string_views it
/// hands out stay valid until the next reset. The mutating calls are AudioSystem's.
class AudioRecording {
  public:
    /// An instance's lifecycle, a parameter's history and the one-shots keep at least the latest
    /// kHistoryLimit / 2 entries and never more than kHistoryLimit: older ones are dropped, so long
    /// sessions do not grow. Instance records are all kept: the game makes a few dozen per run.
    static constexpr std::size_t kHistoryLimit = 4096;

    const std::deque<InstanceRecord>& Instances() const { return instances_; }
    /// Instances of the path, in creation order.
    std::vector<const InstanceRecord*> InstancesOf(std::string_view path) const;
    /// The newest instance of the path; null when there is none.
    const InstanceRecord* LastInstanceOf(std::string_view path) const;
    /// The record behind a handle, also after it was released; null for a default handle or a
    /// handle from before the last reset.
    const InstanceRecord* Find(const EventInstance& instance) const;

    const std::vector<OneShotRecord>& OneShots() const { return oneShots_; }
    std::vector<OneShotRecord> OneShotsOf(std::string_view path) const;

    /// The last value set on the parameter of any instance of the path; nothing when none was set.
    std::optional<float> LastValue(std::string_view path, std::string_view parameter) const;
    /// Every value set on the parameter on any instance of the path, in the order they were set.
    std::vector<ParameterChange> ParameterHistory(std::string_view path, std::string_view parameter) const;

    // Used by AudioSystem.
    std::string_view Intern(std::string_view text);
    InstanceRecord& AddInstance(std::string_view path, float time, std::uint32_t slot,
                                std::uint32_t generation);
    InstanceRecord& Instance(std::uint32_t id) { return instances_[id]; }
    void AddStep(InstanceRecord& instance, LifecycleStep step, float time);
    /// Index of the parameter in instance.parameters, added (value 0) when missing.
    std::uint32_t ParameterIndex(InstanceRecord& instance, std::string_view name);
    void AddChange(ParameterRecord& parameter, float time, float value);
    void AddVolume(InstanceRecord& instance, float time, float volume);
    void AddOneShot(std::string_view path, Vector3 position, float time);
    void Clear();

  private:
    struct Owner {
        std::uint32_t slot;
        std::uint32_t generation;
    };

    std::deque<InstanceRecord> instances_;
    std::vector<Owner> owners_;  // which handle made each instance, for Find
    std::vector<OneShotRecord> oneShots_;
    std::set<std::string, std::less<>> strings_;
    std::uint64_t sequence_ = 0;
};

}  // namespace platform
