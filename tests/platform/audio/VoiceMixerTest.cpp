#include "platform/audio/VoiceMixer.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/audio/AudioSystem.hpp"
#include "tests/platform/audio/AudioTestSupport.hpp"

namespace platform {
namespace {

constexpr int kRate = 8000;

// The mixer plays as the system's output, so these tests drive it the way the game does.
class VoiceMixerTest : public testing::AudioTest {
  protected:
    void SetUp() override {
        AudioTest::SetUp();
        auto owned = std::make_unique<VoiceMixer>(kRate);
        mixer = owned.get();
        AudioSystem::UseBackend(std::move(owned));
    }

    // Peak of each channel over the last half of `seconds` of mixing.
    struct Peaks {
        float left = 0.0f;
        float right = 0.0f;
        float Max() const { return std::max(left, right); }
    };
    Peaks Mix(float seconds) {
        std::vector<float> out(2 * static_cast<std::size_t>(seconds * kRate));
        mixer->Render(out.data(), static_cast<int>(out.size() / 2));
        Peaks p;
        for (std::size_t i = out.size() / 2; i + 1 < out.size(); i += 2) {
            p.left = std::max(p.left, std::fabs(out[i]));
            p.right = std::max(p.right, std::fabs(out[i + 1]));
        }
        return p;
    }

    VoiceMixer* mixer = nullptr;  // owned by AudioSystem until TearDown
};

TEST_F(VoiceMixerTest, AStartedInstancePlaysUntilStopped) {
    EventInstance music = AudioSystem::CreateInstance("event:/Music/Music");
    EXPECT_EQ(mixer->ActiveVoiceCount(), 0);
    music.Start();
    EXPECT_EQ(mixer->VoicesOf(RecordOf(music).id), 1);
    EXPECT_GT(Mix(0.5f).Max(), 0.01f);

    music.Stop(StopMode::AllowFadeout);
    Mix(AudioSystem::fadeOutSeconds + 0.05f);
    EXPECT_EQ(mixer->ActiveVoiceCount(), 0);
    EXPECT_EQ(Mix(0.2f).Max(), 0.0f);
}

TEST_F(VoiceMixerTest, MasterSnapshotMutesEachGroupOnItsOwn) {
    EventInstance music = AudioSystem::CreateInstance("event:/Music/Music");
    music.Start();
    EventInstance master = AudioSystem::CreateInstance("snapshot:/MasterSound");
    master.SetParameterValue("SOUND", 0.0f);
    master.Start();

    EXPECT_GT(Mix(0.5f).Max(), 0.01f);  // sound off leaves the music
    master.SetParameterValue("MUSIC", 0.0f);
    EXPECT_LT(Mix(0.5f).Max(), 1e-4f);

    master.SetParameterValue("SOUND", 1.0f);
    AudioSystem::PlayOneShot("event:/UI/General/Button click");
    EXPECT_GT(Mix(0.04f).Max(), 0.01f);  // effects are back while the music stays muted
}

TEST_F(VoiceMixerTest, ACueRisingAboveZeroPlaysItsBlipOnce) {
    EventInstance hit = AudioSystem::CreateInstance("event:/Gameplay/General/Hit Wall");
    ParameterInstance param = hit.GetParameter("HIT");
    hit.Start();
    EXPECT_EQ(mixer->ActiveVoiceCount(), 0);  // the instance itself is silent

    param.SetValue(1.0f);
    EXPECT_EQ(mixer->ActiveVoiceCount(), 1);
    param.SetValue(1.0f);  // no rise, no second thump
    EXPECT_EQ(mixer->ActiveVoiceCount(), 1);
    hit.SetParameterValue("AMB", 3.0f);  // not a cue
    EXPECT_EQ(mixer->ActiveVoiceCount(), 1);
    param.SetValue(0.0f);
    param.SetValue(1.0f);
    EXPECT_EQ(mixer->ActiveVoiceCount(), 2);
}

TEST_F(VoiceMixerTest, OffOnSetsALoopsLevel) {
    EventInstance fire = AudioSystem::CreateInstance("event:/Gameplay/Enemies/FIRE");
    fire.SetParameterValue("OFFON", 0.0f);
    fire.Start();
    EXPECT_LT(Mix(0.3f).Max(), 1e-4f);
    fire.SetParameterValue("OFFON", 1.0f);
    EXPECT_GT(Mix(0.3f).Max(), 0.01f);
}

TEST_F(VoiceMixerTest, AVolumeScalesALoopOnTopOfItsOffOn) {
    // The fire is a noisy loop: its loudness is measured as the mean power over a stretch.
    auto power = [this] {
        std::vector<float> out(2 * static_cast<std::size_t>(0.5f * kRate));
        mixer->Render(out.data(), static_cast<int>(out.size() / 2));
        double sum = 0.0;
        for (std::size_t i = out.size() / 2; i < out.size(); ++i) {
            sum += static_cast<double>(out[i]) * out[i];
        }
        return std::sqrt(sum / static_cast<double>(out.size() / 2));
    };
    // Each measure restarts the loop, so all of them hear the same stretch of it.
    EventInstance fire = AudioSystem::CreateInstance("event:/Gameplay/Enemies/FIRE");
    fire.Start();
    const double full = power();
    ASSERT_GT(full, 0.001);
    fire.SetVolume(0.5f);
    fire.Start();
    EXPECT_NEAR(power(), full * 0.5, full * 0.1);
    // "OFFON" set afterwards keeps the volume.
    fire.SetParameterValue("OFFON", 1.0f);
    fire.Start();
    EXPECT_NEAR(power(), full * 0.5, full * 0.1);
    // A playing loop follows a new volume.
    fire.SetVolume(0.0f);
    EXPECT_LT(power(), 1e-4);
}

TEST_F(VoiceMixerTest, OneShotsPanByTheirWorldX) {
    AudioSystem::PlayOneShot("event:/Gameplay/General/Revive", {3.0f, 0.0f, 0.0f});
    const Peaks right = Mix(0.2f);
    EXPECT_GT(right.right, 0.01f);
    EXPECT_LT(right.left, right.right * 0.01f);
    Mix(SoundCatalog::Length(SoundFamily::Sparkle));  // let the first one end

    AudioSystem::PlayOneShot("event:/Gameplay/General/Revive", {-3.0f, 0.0f, 0.0f});
    const Peaks left = Mix(0.2f);
    EXPECT_LT(left.right, left.left * 0.01f);
}

TEST_F(VoiceMixerTest, AReleasedLoopFadesOverItsPlayOutAndIsCutAtItsEnd) {
    EventInstance headstart = AudioSystem::CreateInstance("event:/Gameplay/General/Headstart");
    headstart.Start();
    const std::uint32_t id = RecordOf(headstart).id;
    headstart.Release();
    Mix(0.5f);
    EXPECT_EQ(mixer->VoicesOf(id), 1);
    AudioSystem::Update(AudioSystem::playOutSeconds);
    EXPECT_EQ(mixer->VoicesOf(id), 0);
}

TEST_F(VoiceMixerTest, ShortSoundsGiveWayWhenEveryVoiceIsTakenButLoopsStay) {
    EventInstance music = AudioSystem::CreateInstance("event:/Music/Music");
    music.Start();
    for (int i = 0; i < VoiceMixer::maxVoices + 10; ++i) {
        AudioSystem::PlayOneShot("event:/UI/General/Button click");
    }
    EXPECT_EQ(mixer->ActiveVoiceCount(), VoiceMixer::maxVoices);
    EXPECT_EQ(mixer->VoicesOf(RecordOf(music).id), 1);
}

TEST_F(VoiceMixerTest, ResetSilencesEverything) {
    AudioSystem::CreateInstance("event:/Music/Music").Start();
    AudioSystem::PlayOneShot("event:/UI/Gifts/Prize");
    AudioSystem::Reset();
    EXPECT_EQ(mixer->ActiveVoiceCount(), 0);
}

}  // namespace
}  // namespace platform
