/*
 * Stores the log of instances, parameter and volume changes, lifecycle steps and one-shots, and
 * answers queries by scanning it. An instance's id is its index in instances_, and owners_ grows
 * in step with it, so Find can check a handle against the slot and generation that made the
 * record. Steps, changes and one-shots all draw from one counter, sequence_, which orders them
 * across instances even when their times are equal. Records hold views into strings_, so Clear
 * empties everything together.
 */
#include "platform/audio/AudioRecording.hpp"

#include <algorithm>

namespace platform {

int InstanceRecord::Count(LifecycleStep step) const {
    return static_cast<int>(std::count_if(lifecycle.begin(), lifecycle.end(),
                                          [step](const LifecycleEvent& e) { return e.step == step; }));
}

// The pointer leads into the parameters vector, so adding another parameter to this instance
// through ParameterIndex can invalidate it.
const ParameterRecord* InstanceRecord::Parameter(std::string_view name) const {
    for (const ParameterRecord& p : parameters) {
        if (p.name == name) {
            return &p;
        }
    }
    return nullptr;
}

std::optional<float> InstanceRecord::LastValue(std::string_view name) const {
    const ParameterRecord* p = Parameter(name);
    // ParameterIndex adds an entry on lookup alone, so an entry can exist with no history. That
    // case must answer nothing rather than the entry's default 0.
    if (p == nullptr || p->history.empty()) {
        return std::nullopt;
    }
    return p->history.back().value;
}

std::vector<float> InstanceRecord::Values(std::string_view name) const {
    std::vector<float> values;
    if (const ParameterRecord* p = Parameter(name)) {
        values.reserve(p->history.size());
        for (const ParameterChange& c : p->history) {
            values.push_back(c.value);
        }
    }
    return values;
}

// The pointers stay good while more instances are added, because a deque does not move its
// elements when it grows at the end. Clear invalidates them.
std::vector<const InstanceRecord*> AudioRecording::InstancesOf(std::string_view path) const {
    std::vector<const InstanceRecord*> found;
    for (const InstanceRecord& r : instances_) {
        if (r.path == path) {
            found.push_back(&r);
        }
    }
    return found;
}

const InstanceRecord* AudioRecording::LastInstanceOf(std::string_view path) const {
    for (auto it = instances_.rbegin(); it != instances_.rend(); ++it) {
        if (it->path == path) {
            return &*it;
        }
    }
    return nullptr;
}

const InstanceRecord* AudioRecording::Find(const EventInstance& instance) const {
    // Rejects default handles, whose generation is 0, and handles whose record index lies past the
    // end of a log that was cleared and is now shorter.
    if (instance.generation_ == 0 || instance.record_ >= owners_.size()) {
        return nullptr;
    }
    const Owner& owner = owners_[instance.record_];
    // After a reset the same index can belong to a new instance. A handle {slot 0, generation 1,
    // record 0} then meets an owner {0, 2} and is refused.
    if (owner.slot != instance.slot_ || owner.generation != instance.generation_) {
        return nullptr;
    }
    return &instances_[instance.record_];
}

std::vector<OneShotRecord> AudioRecording::OneShotsOf(std::string_view path) const {
    std::vector<OneShotRecord> found;
    for (const OneShotRecord& r : oneShots_) {
        if (r.path == path) {
            found.push_back(r);
        }
    }
    return found;
}

std::optional<float> AudioRecording::LastValue(std::string_view path, std::string_view parameter) const {
    const ParameterChange* last = nullptr;
    for (const InstanceRecord& r : instances_) {
        if (r.path != path) {
            continue;
        }
        const ParameterRecord* p = r.Parameter(parameter);
        // The newest instance need not hold the latest value, as older ones can still be set. If
        // instance 0 was set at sequence 9 and instance 1 at sequence 5, instance 0's value wins.
        // Times would not decide it, since calls between two updates share one time.
        if (p != nullptr && !p->history.empty() &&
            (last == nullptr || p->history.back().sequence > last->sequence)) {
            last = &p->history.back();
        }
    }
    if (last == nullptr) {
        return std::nullopt;
    }
    return last->value;
}

std::vector<ParameterChange> AudioRecording::ParameterHistory(std::string_view path,
                                                              std::string_view parameter) const {
    std::vector<ParameterChange> changes;
    for (const InstanceRecord& r : instances_) {
        if (r.path != path) {
            continue;
        }
        if (const ParameterRecord* p = r.Parameter(parameter)) {
            changes.insert(changes.end(), p->history.begin(), p->history.end());
        }
    }
    // The histories were appended instance by instance, so they are merged here by sequence.
    // Sequence numbers are unique, so the sort need not be stable.
    std::sort(changes.begin(), changes.end(),
              [](const ParameterChange& a, const ParameterChange& b) { return a.sequence < b.sequence; });
    return changes;
}

// A set keeps each string in its own node, so views returned earlier survive later insertions. The
// transparent comparator lets the lookup run without building a std::string first.
std::string_view AudioRecording::Intern(std::string_view text) {
    auto it = strings_.find(text);
    if (it == strings_.end()) {
        it = strings_.emplace(text).first;
    }
    return *it;
}

InstanceRecord& AudioRecording::AddInstance(std::string_view path, float time, std::uint32_t slot,
                                            std::uint32_t generation) {
    InstanceRecord& r = instances_.emplace_back();
    // The id is taken after the append: the first record gets 1 - 1 = 0. The push to owners_ below
    // must stay paired with this append, or Find would compare handles with the wrong owner.
    r.id = static_cast<std::uint32_t>(instances_.size() - 1);
    r.path = Intern(path);
    r.createdAt = time;
    owners_.push_back({slot, generation});
    return r;
}

// Returns an index rather than a pointer because the vector may reallocate as parameters are
// added. Entries are only appended, so an index stays right for the life of the record.
std::uint32_t AudioRecording::ParameterIndex(InstanceRecord& instance, std::string_view name) {
    for (std::size_t i = 0; i < instance.parameters.size(); ++i) {
        if (instance.parameters[i].name == name) {
            return static_cast<std::uint32_t>(i);
        }
    }
    instance.parameters.push_back({Intern(name), 0.0f, {}});
    return static_cast<std::uint32_t>(instance.parameters.size() - 1);
}

namespace {

// Drops the older half once a log reaches its limit, so a value set every frame of a session hours
// long costs a bounded amount of memory, at an amortised constant cost per entry.
template <class T>
void KeepRecent(std::vector<T>& log, std::size_t limit) {
    // Must run before the append. With a limit of 4096, a full log drops its oldest 2048 entries
    // and the append leaves 2049, so the size never passes the limit.
    if (log.size() >= limit) {
        log.erase(log.begin(), log.begin() + static_cast<std::ptrdiff_t>(limit / 2));
    }
}

}  // namespace

void AudioRecording::AddStep(InstanceRecord& instance, LifecycleStep step, float time) {
    // The game keeps a few instances for a whole run and starts them on every gear and rope.
    KeepRecent(instance.lifecycle, kHistoryLimit);
    // The counter is raised before use, so the first entry after start or Clear has sequence 1.
    instance.lifecycle.push_back({step, time, ++sequence_});
}

void AudioRecording::AddChange(ParameterRecord& parameter, float time, float value) {
    parameter.value = value;
    KeepRecent(parameter.history, kHistoryLimit);
    parameter.history.push_back({time, value, ++sequence_});
}

void AudioRecording::AddVolume(InstanceRecord& instance, float time, float volume) {
    instance.volume = volume;
    KeepRecent(instance.volumes, kHistoryLimit);
    instance.volumes.push_back({time, volume, ++sequence_});
}

void AudioRecording::AddOneShot(std::string_view path, Vector3 position, float time) {
    KeepRecent(oneShots_, kHistoryLimit);
    oneShots_.push_back({Intern(path), position, time, ++sequence_});
}

void AudioRecording::Clear() {
    instances_.clear();
    owners_.clear();
    oneShots_.clear();
    strings_.clear();
    sequence_ = 0;
}

}  // namespace platform
