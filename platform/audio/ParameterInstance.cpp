/*
 * Looks up the live slot afresh on each call instead of keeping a pointer into AudioSystem's
 * records, so a slot that is no longer live is noticed before its record is read.
 */
#include "platform/audio/ParameterInstance.hpp"

#include "platform/audio/AudioSystem.hpp"

namespace platform {

bool ParameterInstance::IsValid() const {
    const AudioSystem::Slot* slot = AudioSystem::Live(slot_, generation_);
    // The null test must come first, because the slot is dereferenced to reach its list.
    return slot != nullptr && index_ < AudioSystem::RecordOf(*slot).parameters.size();
}

void ParameterInstance::SetValue(float value) {
    AudioSystem::SetParameter(slot_, generation_, index_, value);
}

float ParameterInstance::GetValue() const {
    return IsValid() ? AudioSystem::RecordOf(*AudioSystem::Live(slot_, generation_)).parameters[index_].value
                     : 0.0f;
}

std::string_view ParameterInstance::Name() const {
    return IsValid() ? AudioSystem::RecordOf(*AudioSystem::Live(slot_, generation_)).parameters[index_].name
                     : std::string_view();
}

}  // namespace platform
