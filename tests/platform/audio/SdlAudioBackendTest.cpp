/*
 * Checks the SDL output behind AudioSystem without needing a sound card. SDL_AUDIODRIVER selects
 * SDL's dummy driver, or a name that makes opening fail, and must be set before the backend is
 * opened. One test goes through AudioSystem, one calls the backend directly, and one shows that a
 * failed open leaves the recording backend in use.
 */
#include "platform/audio/SdlAudioBackend.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/audio/AudioSystem.hpp"
#include "platform/engine/Log.hpp"
#include "tests/platform/audio/AudioTestSupport.hpp"

namespace platform {
namespace {

// Sets SDL_AUDIODRIVER for one test and puts the old value back after it.
class ScopedDriver {
  public:
    explicit ScopedDriver(const char* driver) {
        // The old value is copied into a string because setenv may invalidate the pointer that
        // getenv returned. If the variable was not set, old_ stays empty and the destructor unsets
        // it again.
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) {
            old_ = old;
        }
        setenv("SDL_AUDIODRIVER", driver, 1);
    }
    ~ScopedDriver() {
        if (old_) {
            setenv("SDL_AUDIODRIVER", old_->c_str(), 1);
        } else {
            unsetenv("SDL_AUDIODRIVER");
        }
    }
    ScopedDriver(const ScopedDriver&) = delete;
    ScopedDriver& operator=(const ScopedDriver&) = delete;

  private:
    std::optional<std::string> old_;
};

class SdlAudioBackendTest : public testing::AudioTest {};

TEST_F(SdlAudioBackendTest, TheDummyDriverPlaysAndTheRecordingStillRecords) {
    ScopedDriver driver("dummy");
    ASSERT_TRUE(AudioSystem::UseSdlBackend());
    EXPECT_EQ(AudioSystem::Backend(), AudioBackendKind::Sdl);

    EventInstance music = AudioSystem::CreateInstance("event:/Music/Music");
    music.SetParameterValue("TRANSITION", 1.0f);
    music.Start();
    AudioSystem::PlayOneShot("event:/UI/General/Button click", {1.0f, 2.0f, 0.0f});
    AudioSystem::Update(1.0f / 60.0f);
    music.Stop(StopMode::AllowFadeout);
    music.Release();
    // This single step is as long as the whole fade, so the stopped and released instance must be
    // freed by the end of it.
    AudioSystem::Update(AudioSystem::fadeOutSeconds);

    const InstanceRecord* record = AudioSystem::Recording().LastInstanceOf("event:/Music/Music");
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->freed);
    EXPECT_EQ(record->LastValue("TRANSITION"), 1.0f);
    EXPECT_EQ(AudioSystem::Recording().OneShots().size(), 1u);

    AudioSystem::UseRecordingBackend();
    EXPECT_EQ(AudioSystem::Backend(), AudioBackendKind::Recording);
}

TEST_F(SdlAudioBackendTest, StartedSoundsTakeVoicesOnTheDevice) {
    ScopedDriver driver("dummy");
    std::unique_ptr<SdlAudioBackend> backend = SdlAudioBackend::Open();
    ASSERT_NE(backend, nullptr);
    EXPECT_GT(backend->SampleRate(), 0);

    InstanceRecord music;
    music.path = "event:/Music/Music";
    backend->InstanceStarted(music);
    EXPECT_EQ(backend->ActiveVoiceCount(), 1);
    // A fade of 0 s must give the voice back at once, with no rendering in between.
    backend->InstanceStopped(music, 0.0f);
    EXPECT_EQ(backend->ActiveVoiceCount(), 0);
}

TEST_F(SdlAudioBackendTest, WithoutADeviceItLogsOnceAndKeepsRecording) {
    ScopedDriver driver("no-such-driver");
    ScopedLogCapture log;

    EXPECT_FALSE(AudioSystem::UseSdlBackend());

    EXPECT_EQ(log.Lines().size(), 1u);
    // The recording backend that SetUp chose is still in place, so the one-shot below is recorded
    // as usual.
    EXPECT_EQ(AudioSystem::Backend(), AudioBackendKind::Recording);
    AudioSystem::PlayOneShot("event:/UI/General/Slide");
    EXPECT_EQ(AudioSystem::Recording().OneShots().size(), 1u);
}

}  // namespace
}  // namespace platform
