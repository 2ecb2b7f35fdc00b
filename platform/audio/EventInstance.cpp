/*
 * Forwards calls on a handle to AudioSystem, which holds all the state; the handle itself is just
 * three numbers. The queries resolve it through AudioSystem::Live each time and fall back to a
 * fixed answer when that gives null.
 */
#include "platform/audio/EventInstance.hpp"

#include "platform/audio/AudioSystem.hpp"

namespace platform {

bool EventInstance::IsValid() const {
    return AudioSystem::Live(slot_, generation_) != nullptr;
}

void EventInstance::Start() {
    AudioSystem::Start(*this);
}

void EventInstance::Stop(StopMode mode) {
    AudioSystem::Stop(*this, mode);
}

void EventInstance::Release() {
    AudioSystem::Release(*this);
}

// A released instance answers Stopped even while it is still playing out.
PlaybackState EventInstance::GetPlaybackState() const {
    const AudioSystem::Slot* slot = AudioSystem::Live(slot_, generation_);
    return slot == nullptr ? PlaybackState::Stopped : AudioSystem::RecordOf(*slot).state;
}

void EventInstance::SetParameterValue(std::string_view name, float value) {
    GetParameter(name).SetValue(value);
}

// Reads the record directly instead of going through GetParameter, so asking for an unknown name
// does not add it to the record.
float EventInstance::GetParameterValue(std::string_view name) const {
    const AudioSystem::Slot* slot = AudioSystem::Live(slot_, generation_);
    if (slot == nullptr) {
        return 0.0f;
    }
    const ParameterRecord* parameter = AudioSystem::RecordOf(*slot).Parameter(name);
    return parameter == nullptr ? 0.0f : parameter->value;
}

ParameterInstance EventInstance::GetParameter(std::string_view name) const {
    return AudioSystem::GetParameter(*this, name);
}

void EventInstance::SetVolume(float volume) {
    AudioSystem::SetVolume(*this, volume);
}

float EventInstance::GetVolume() const {
    const AudioSystem::Slot* slot = AudioSystem::Live(slot_, generation_);
    return slot == nullptr ? 0.0f : AudioSystem::RecordOf(*slot).volume;
}

// The view points at the recording's stored string, so it outlives the instance but not a reset.
std::string_view EventInstance::Path() const {
    const AudioSystem::Slot* slot = AudioSystem::Live(slot_, generation_);
    return slot == nullptr ? std::string_view() : AudioSystem::RecordOf(*slot).path;
}

}  // namespace platform
