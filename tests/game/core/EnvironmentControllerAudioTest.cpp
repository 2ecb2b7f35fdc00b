#include "game/core/EnvironmentController.hpp"

#include "tests/game/core/EnvironmentControllerScene.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using platform::LifecycleStep;

class EnvironmentControllerAudioTest : public EnvironmentControllerScene {};

std::vector<std::string> ParameterNames(const platform::InstanceRecord& record) {
    std::vector<std::string> names;
    for (const platform::ParameterRecord& parameter : record.parameters) {
        names.emplace_back(parameter.name);
    }
    return names;
}

// The sequence number of the instance's first start.
std::uint64_t StartedAt(const platform::InstanceRecord& record) {
    for (const platform::LifecycleEvent& event : record.lifecycle) {
        if (event.step == LifecycleStep::Started) {
            return event.sequence;
        }
    }
    return 0;
}

TEST_F(EnvironmentControllerAudioTest, FirstFrameStartsMusicAmbienceAndTheMasterMixInOrder) {
    LoadAndStart({.mode = "Home"});

    const platform::InstanceRecord& music = Sound("event:/Music/Music");
    EXPECT_EQ(music.LastValue("TRANSITION"), 1.0f);
    EXPECT_EQ(music.state, platform::PlaybackState::Playing);

    const platform::InstanceRecord& ambience = Sound("event:/Gameplay/General/Ambience");
    EXPECT_EQ(ambience.LastValue("RPM"), 0.0f);
    EXPECT_EQ(ambience.LastValue("AMB"), 1.0f);
    EXPECT_EQ(ambience.state, platform::PlaybackState::Playing);

    const platform::InstanceRecord& mix = Sound("snapshot:/MasterSound");
    EXPECT_EQ(ParameterNames(mix), (std::vector<std::string>{"SOUND", "MUSIC", "PAUSE", "LOADING",
                                                             "ADVERTISE", "MENU", "AMBIENCE"}));
    const std::vector<float> values = {1.0f, 1.0f, 0.0f, 1.0f, 0.0f, 1.0f, 0.0f};
    for (std::size_t i = 0; i < values.size(); ++i) {
        ASSERT_EQ(mix.parameters[i].history.size(), 1u) << mix.parameters[i].name;
        EXPECT_EQ(mix.parameters[i].value, values[i]) << mix.parameters[i].name;
        // Every parameter is set before the snapshot starts.
        EXPECT_LT(mix.parameters[i].history.front().sequence, StartedAt(mix)) << mix.parameters[i].name;
    }
}

TEST_F(EnvironmentControllerAudioTest, SoundAndMusicFollowTheirSettings) {
    EnvironmentController& controller = LoadAndStart({.sound = false, .music = true});
    EXPECT_EQ(Mix("SOUND"), 0.0f);
    EXPECT_EQ(Mix("MUSIC"), 1.0f);

    OptionsManager::GetInstance()->GetSettingByID(Constants::SETTINGS_IDS_SOUND).active = true;
    OptionsManager::GetInstance()->GetSettingByID(Constants::SETTINGS_IDS_MUSIC).active = false;
    controller.SetSoundParameter();
    controller.SetMusicParameter();
    EXPECT_EQ(Mix("SOUND"), 1.0f);
    EXPECT_EQ(Mix("MUSIC"), 0.0f);
}

struct SetterCase {
    const char* parameter;
    std::function<void(EnvironmentController&, bool)> set;
};

TEST_F(EnvironmentControllerAudioTest, BoolSettersWriteOneForOnAndAdvertiseTheOpposite) {
    EnvironmentController& controller = LoadAndStart({.mode = "Home"});
    const SetterCase cases[] = {
        {"PAUSE", [](EnvironmentController& c, bool on) { c.SetSoundPauseParameter(on); }},
        {"LOADING", [](EnvironmentController& c, bool on) { c.SetSoundLoadingParameter(on); }},
        {"MENU", [](EnvironmentController& c, bool on) { c.SetSoundMenuParameter(on); }},
        {"AMBIENCE", [](EnvironmentController& c, bool on) { c.SetSoundAmbienceParameter(on); }},
    };
    for (const SetterCase& c : cases) {
        SCOPED_TRACE(c.parameter);
        c.set(controller, true);
        EXPECT_EQ(Mix(c.parameter), 1.0f);
        c.set(controller, false);
        EXPECT_EQ(Mix(c.parameter), 0.0f);
    }

    controller.SetSoundAdvertiseParameter(false);
    EXPECT_EQ(Mix("ADVERTISE"), 1.0f);
    controller.SetSoundAdvertiseParameter(true);
    EXPECT_EQ(Mix("ADVERTISE"), 0.0f);
}

TEST_F(EnvironmentControllerAudioTest, SettersWriteEvenAnUnchangedValue) {
    EnvironmentController& controller = LoadAndStart({.mode = "Home"});
    controller.SetSoundMenuParameter(true);
    controller.SetSoundMenuParameter(true);
    EXPECT_EQ(Sound("snapshot:/MasterSound").Values("MENU"), (std::vector<float>{1.0f, 1.0f, 1.0f}));
}

TEST_F(EnvironmentControllerAudioTest, MusicTransitionTakesTheValueAsItIs) {
    EnvironmentController& controller = LoadAndStart({.mode = "Home"});
    controller.SetMusicTransitionParameter(2.0f);
    EXPECT_EQ(Sound("event:/Music/Music").LastValue("TRANSITION"), 2.0f);
    env->CallMethod("SetMusicTransitionParameter", 0.25f);
    EXPECT_EQ(Sound("event:/Music/Music").LastValue("TRANSITION"), 0.25f);
}

TEST_F(EnvironmentControllerAudioTest, DestructionFadesOutAndReleasesTheControllersSounds) {
    LoadAndStart({.mode = "Home"});
    scene.reset();
    for (const char* path :
         {"event:/Music/Music", "event:/Gameplay/General/Ambience", "snapshot:/MasterSound"}) {
        SCOPED_TRACE(path);
        const platform::InstanceRecord& record = Sound(path);
        EXPECT_EQ(record.Count(LifecycleStep::StoppedWithFadeout), 1);
        EXPECT_TRUE(record.released);
    }
}

TEST_F(EnvironmentControllerAudioTest, RestartMusicStoppedAtStartUpIsNotTouchedAgain) {
    LoadAndStart({.mode = "Restart"});
    scene.reset();
    const platform::InstanceRecord& music = Sound("event:/Music/Music");
    EXPECT_EQ(music.Count(LifecycleStep::StoppedImmediately), 1);
    EXPECT_EQ(music.Count(LifecycleStep::StoppedWithFadeout), 0);
    EXPECT_EQ(music.Count(LifecycleStep::Released), 1);
}

}  // namespace
