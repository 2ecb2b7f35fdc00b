#pragma once

#include <gtest/gtest.h>

#include "platform/audio/AudioSystem.hpp"
#include "platform/process/ProcessState.hpp"

namespace platform::testing {

// Every audio test starts from a fresh system on the recording backend and leaves it so.
class AudioTest : public ::testing::Test {
  protected:
    void SetUp() override {
        AudioSystem::UseRecordingBackend();
        ResetProcessState();
    }
    void TearDown() override {
        AudioSystem::UseRecordingBackend();
        ResetProcessState();
    }

    // Advances the audio clock in frames of 1/60 s.
    static void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            AudioSystem::Update(1.0f / 60.0f);
        }
    }

    static const InstanceRecord& RecordOf(const EventInstance& instance) {
        const InstanceRecord* record = AudioSystem::Recording().Find(instance);
        if (record == nullptr) {
            throw std::logic_error("no record for this handle");
        }
        return *record;
    }
};

}  // namespace platform::testing
