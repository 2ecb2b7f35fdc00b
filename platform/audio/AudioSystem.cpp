/*
 * Turns calls on handles into state changes, log entries and backend notices. A handle names a
 * slot and a generation; Live resolves it, and the slot leads to the instance's record, which
 * holds its playback state. Calls that change an instance update the record first and then tell
 * the backend, if there is one. Update runs the slot timers, ends fades and play-outs, and frees
 * released instances. Freed slots are reused under a new generation, so old handles stop matching.
 */
#include "platform/audio/AudioSystem.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/SdlAudioBackend.hpp"
#include "platform/engine/Log.hpp"

namespace platform {

struct AudioSystem::Slot {
    std::uint32_t generation = 1;
    // Id of the instance's record in the recording. A reused slot gets a new record, while the old
    // one stays in the log.
    std::uint32_t record = 0;
    bool live = false;
    // Seconds left of the fade-out while Stopping, or of the play-out while released and Playing.
    float timer = 0.0f;
};

struct AudioSystem::State {
    AudioRecording recording;
    // Indexed by a handle's slot number. Entries are reused but not removed, which keeps each
    // slot's generation moving forward. Growth can move them, so a Slot pointer must not be held
    // across CreateInstance.
    std::vector<Slot> slots;
    std::vector<std::uint32_t> freeSlots;
    int liveCount = 0;
    // Null while the recording backend is in use, so each notice is guarded by a null check.
    std::unique_ptr<AudioBackend> backend;
    AudioBackendKind kind = AudioBackendKind::Recording;
    MasterMix mix;
    double now = 0.0;  // double so that hours of frames do not lose small steps

    float Time() const { return static_cast<float>(now); }
};

AudioSystem::State& AudioSystem::S() {
    static State state;
    return state;
}

namespace {

bool StartsWith(std::string_view text, std::string_view prefix) {
    // substr cuts the count to the text's length, so a text shorter than the prefix compares
    // unequal instead of reading past its end.
    return text.substr(0, prefix.size()) == prefix;
}

// Fades are counted down in float steps; this keeps 30 steps of 1/60 s from missing 0.5 s.
constexpr float kTimerEpsilon = 1e-5f;

}  // namespace

void AudioSystem::CheckPath(std::string_view path) {
    for (std::string_view prefix : {std::string_view("event:/"), std::string_view("snapshot:/")}) {
        // The size check demands a name after the prefix: "event:/" alone has the prefix's 7
        // characters and is refused.
        if (StartsWith(path, prefix) && path.size() > prefix.size()) {
            return;
        }
    }
    throw std::logic_error("AudioSystem: not an event path: \"" + std::string(path) + "\"");
}

EventInstance AudioSystem::CreateInstance(std::string_view path) {
    CheckPath(path);
    State& s = S();
    std::uint32_t index;
    if (!s.freeSlots.empty()) {
        // The last slot freed is reused first. Its generation was already raised when it was
        // freed, so handles to its former instance do not match the new one.
        index = s.freeSlots.back();
        s.freeSlots.pop_back();
    } else {
        index = static_cast<std::uint32_t>(s.slots.size());
        s.slots.emplace_back();
    }
    Slot& slot = s.slots[index];
    const InstanceRecord& record = s.recording.AddInstance(path, s.Time(), index, slot.generation);
    slot.record = record.id;
    slot.live = true;
    slot.timer = 0.0f;
    ++s.liveCount;
    return EventInstance(index, slot.generation, record.id);
}

void AudioSystem::PlayOneShot(std::string_view path, Vector3 position) {
    CheckPath(path);
    State& s = S();
    s.recording.AddOneShot(path, position, s.Time());
    if (s.backend) {
        s.backend->OneShotPlayed(path, position);
    }
}

void AudioSystem::Update(float realDt) {
    State& s = S();
    const float dt = realDt > 0.0f ? realDt : 0.0f;  // also turns NaN into 0
    s.now += dt;
    for (std::uint32_t i = 0; i < s.slots.size(); ++i) {
        Slot& slot = s.slots[i];
        if (!slot.live) {
            continue;
        }
        InstanceRecord& record = RecordOf(slot);
        // Only two cases use the timer: a fade-out, and a released instance playing out. An
        // instance that plays without being released has no time limit here, and its timer is not
        // touched.
        const bool timed = record.state == PlaybackState::Stopping ||
                           (record.state == PlaybackState::Playing && record.released);
        if (timed) {
            slot.timer -= dt;
            if (slot.timer <= kTimerEpsilon) {
                record.state = PlaybackState::Stopped;
                s.recording.AddStep(record, LifecycleStep::Ended, s.Time());
                if (s.backend) {
                    s.backend->InstanceStopped(record, 0.0f);
                }
            }
        }
        // Release frees stopped instances itself, so this catches those whose fade or play-out
        // ended just above. An unreleased instance that finished fading keeps its slot and can be
        // started again.
        if (record.released && record.state == PlaybackState::Stopped) {
            Free(i);
        }
    }
}

void AudioSystem::UseRecordingBackend() {
    State& s = S();
    s.backend.reset();
    s.kind = AudioBackendKind::Recording;
}

bool AudioSystem::UseSdlBackend() {
    State& s = S();
    if (s.kind == AudioBackendKind::Sdl) {
        return true;
    }
    std::unique_ptr<SdlAudioBackend> sdl = SdlAudioBackend::Open();
    if (!sdl) {
        // A failed open also drops a custom backend that was in use, so the state matches the
        // false result: no output and kind Recording.
        UseRecordingBackend();
        return false;
    }
    s.backend = std::move(sdl);
    s.kind = AudioBackendKind::Sdl;
    // The mix may have changed before this output existed, and MixChanged is otherwise sent only
    // on a change or a reset.
    s.backend->MixChanged(s.mix);
    return true;
}

void AudioSystem::UseBackend(std::unique_ptr<AudioBackend> backend) {
    // Checked before any state is touched, so the current backend survives the exception.
    if (!backend) {
        throw std::logic_error("AudioSystem::UseBackend: no backend given");
    }
    State& s = S();
    s.backend = std::move(backend);
    s.kind = AudioBackendKind::Custom;
    s.backend->MixChanged(s.mix);
}

AudioBackendKind AudioSystem::Backend() {
    return S().kind;
}

const AudioRecording& AudioSystem::Recording() {
    return S().recording;
}

const MasterMix& AudioSystem::Mix() {
    return S().mix;
}

int AudioSystem::LiveInstanceCount() {
    return S().liveCount;
}

float AudioSystem::Now() {
    return S().Time();
}

// Slots are kept and their generations raised, not cleared. Fresh slots would start again at
// generation 1 and old handles could match new instances.
void AudioSystem::Reset() {
    State& s = S();
    if (s.backend) {
        // Sounds are ended while the records and their strings still exist; recording.Clear below
        // destroys them.
        s.backend->Silence();
    }
    s.freeSlots.clear();
    // Runs downwards so that slot 0 ends on top of the free stack. With three slots the pushes are
    // 2, 1, 0, and new instances then take 0, 1, 2 as they would at start-up.
    for (std::uint32_t i = static_cast<std::uint32_t>(s.slots.size()); i-- > 0;) {
        Slot& slot = s.slots[i];
        slot.live = false;
        // On wrap-around the generation skips 0, which is reserved for default handles: 4294967295
        // is followed by 1.
        slot.generation = slot.generation + 1 == 0 ? 1 : slot.generation + 1;
        s.freeSlots.push_back(i);
    }
    s.liveCount = 0;
    s.recording.Clear();
    s.now = 0.0;
    s.mix = MasterMix();
    if (s.backend) {
        s.backend->MixChanged(s.mix);
    }
}

// Resolves a handle for the calls made through it. A released instance answers null even while it
// still sounds, so after Release only Update and Reset affect it.
AudioSystem::Slot* AudioSystem::Live(std::uint32_t slot, std::uint32_t generation) {
    State& s = S();
    if (generation == 0 || slot >= s.slots.size()) {
        return nullptr;
    }
    Slot& found = s.slots[slot];
    if (!found.live || found.generation != generation || RecordOf(found).released) {
        return nullptr;
    }
    return &found;
}

InstanceRecord& AudioSystem::RecordOf(const Slot& slot) {
    return S().recording.Instance(slot.record);
}

// Reached from Release for a stopped instance and from Update for one that has ended. Raising the
// generation invalidates all copies of the handle at once, while the recording can still find the
// record, because it kept the generation used at creation.
void AudioSystem::Free(std::uint32_t index) {
    State& s = S();
    Slot& slot = s.slots[index];
    RecordOf(slot).freed = true;
    slot.live = false;
    slot.generation = slot.generation + 1 == 0 ? 1 : slot.generation + 1;
    s.freeSlots.push_back(index);
    --s.liveCount;
}

void AudioSystem::Start(const EventInstance& instance) {
    Slot* slot = Live(instance.slot_, instance.generation_);
    if (slot == nullptr) {
        return;
    }
    State& s = S();
    InstanceRecord& record = RecordOf(*slot);
    record.state = PlaybackState::Playing;
    // Starting during a fade-out cancels it: the state is Playing again, so Update no longer
    // counts the timer.
    slot->timer = 0.0f;
    s.recording.AddStep(record, LifecycleStep::Started, s.Time());
    if (s.backend) {
        s.backend->InstanceStarted(record);
    }
}

void AudioSystem::Stop(const EventInstance& instance, StopMode mode) {
    Slot* slot = Live(instance.slot_, instance.generation_);
    if (slot == nullptr) {
        return;
    }
    State& s = S();
    InstanceRecord& record = RecordOf(*slot);
    const bool immediate = mode == StopMode::Immediate;
    // Logged before the state check, so a stop on an already stopped instance is recorded but not
    // passed to the backend.
    s.recording.AddStep(
        record, immediate ? LifecycleStep::StoppedImmediately : LifecycleStep::StoppedWithFadeout, s.Time());
    if (record.state == PlaybackState::Stopped) {
        return;
    }
    // Also cuts short a fade that is under way. The timer needs no clearing, since Update ignores
    // it once the state is Stopped.
    if (immediate) {
        record.state = PlaybackState::Stopped;
        if (s.backend) {
            s.backend->InstanceStopped(record, 0.0f);
        }
    } else if (record.state == PlaybackState::Playing) {
        // A second fade-out request while fading keeps the first fade's end.
        record.state = PlaybackState::Stopping;
        slot->timer = fadeOutSeconds;
        if (s.backend) {
            s.backend->InstanceStopped(record, fadeOutSeconds);
        }
    }
}

void AudioSystem::Release(const EventInstance& instance) {
    Slot* slot = Live(instance.slot_, instance.generation_);
    if (slot == nullptr) {
        return;
    }
    State& s = S();
    InstanceRecord& record = RecordOf(*slot);
    // From here Live refuses the handle, so the slot and record must be fetched before this.
    record.released = true;
    s.recording.AddStep(record, LifecycleStep::Released, s.Time());
    switch (record.state) {
        case PlaybackState::Stopped:
            Free(instance.slot_);
            break;
        case PlaybackState::Playing:
            // Update counts this down because the record is now both Playing and released. An
            // instance released while fading keeps its timer instead: with 0.3 s of fade left it
            // ends after 0.3 s, not 2 s.
            slot->timer = playOutSeconds;
            if (s.backend) {
                s.backend->InstanceReleased(record, playOutSeconds);
            }
            break;
        case PlaybackState::Stopping:
            break;  // ends with its fade
    }
}

void AudioSystem::SetParameter(std::uint32_t slotIndex, std::uint32_t generation, std::uint32_t index,
                               float value) {
    Slot* slot = Live(slotIndex, generation);
    if (slot == nullptr) {
        return;
    }
    State& s = S();
    InstanceRecord& record = RecordOf(*slot);
    if (index >= record.parameters.size()) {
        return;
    }
    ParameterRecord& parameter = record.parameters[index];
    // Refused before logging, so neither the history nor the mix takes in a NaN or infinity.
    if (!std::isfinite(value)) {
        Log::Warning("audio: ignored a non-finite value for \"{}\" of \"{}\"", parameter.name, record.path);
        return;
    }
    // Read before AddChange overwrites it. For a parameter set for the first time this is 0.
    const float previous = parameter.value;
    s.recording.AddChange(parameter, s.Time(), value);
    // The mix is shared by all instances of the snapshot path, so the latest set wins. The backend
    // gets MixChanged first, then the ordinary ParameterChanged.
    if (record.path == MasterMix::snapshotPath) {
        s.mix.Set(parameter.name, value);
        if (s.backend) {
            s.backend->MixChanged(s.mix);
        }
    }
    if (s.backend) {
        s.backend->ParameterChanged(record, parameter.name, previous, value);
    }
}

void AudioSystem::SetVolume(const EventInstance& instance, float volume) {
    Slot* slot = Live(instance.slot_, instance.generation_);
    if (slot == nullptr) {
        return;
    }
    State& s = S();
    InstanceRecord& record = RecordOf(*slot);
    if (!std::isfinite(volume)) {
        Log::Warning("audio: ignored a non-finite volume for \"{}\"", record.path);
        return;
    }
    const float previous = record.volume;
    // The clamped value is logged, not the one asked for: 1.5 is recorded as 1 and -0.2 as 0.
    s.recording.AddVolume(record, s.Time(), std::clamp(volume, 0.0f, 1.0f));
    if (s.backend) {
        s.backend->VolumeChanged(record, previous, record.volume);
    }
}

ParameterInstance AudioSystem::GetParameter(const EventInstance& instance, std::string_view name) {
    // Tested before the handle, so an empty name throws even on an invalid one.
    if (name.empty()) {
        throw std::logic_error("AudioSystem: a parameter needs a name");
    }
    Slot* slot = Live(instance.slot_, instance.generation_);
    if (slot == nullptr) {
        return {};
    }
    // Adds the parameter when it is missing, so a lookup alone leaves an entry with value 0 and no
    // history. Later sets through the returned handle go straight to this index.
    const std::uint32_t index = S().recording.ParameterIndex(RecordOf(*slot), name);
    return ParameterInstance(instance.slot_, instance.generation_, index);
}

}  // namespace platform
