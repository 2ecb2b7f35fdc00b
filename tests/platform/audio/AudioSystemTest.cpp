/*
 * Drives an audio system that plays no sound here but records what is asked of it, and checks
 * event instances, parameters, volumes, one-shots and the master mix against that recording. A
 * test creates an instance by path, acts through its handle, moves the clock with Update or
 * RunFrames, and then reads either the handle or the instance's record. The two can differ: a
 * released handle goes dead at once, while the record stays readable and shows the sound playing
 * out. State is static, so Reset returns the clock to zero and empties the recording.
 */
#include "platform/audio/AudioSystem.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Log.hpp"
#include "tests/platform/audio/AudioTestSupport.hpp"

namespace platform {
namespace {

using testing::AudioTest;

constexpr std::string_view kMusic = "event:/Music/Music";
constexpr std::string_view kAmbience = "event:/Gameplay/General/Ambience";

// Drops the times and sequence numbers, so that a lifecycle can be compared with a plain list of
// steps.
std::vector<LifecycleStep> Steps(const InstanceRecord& record) {
    std::vector<LifecycleStep> steps;
    for (const LifecycleEvent& e : record.lifecycle) {
        steps.push_back(e.step);
    }
    return steps;
}

class AudioSystemTest : public AudioTest {};

TEST_F(AudioSystemTest, NewInstanceIsValidStoppedAndRecorded) {
    // Moves the clock off zero first, so that the creation time in the record is told apart from a
    // default of 0.
    AudioSystem::Update(0.25f);
    EventInstance music = AudioSystem::CreateInstance(kMusic);

    EXPECT_TRUE(music.IsValid());
    EXPECT_EQ(music.GetPlaybackState(), PlaybackState::Stopped);
    EXPECT_EQ(music.Path(), kMusic);
    ASSERT_EQ(AudioSystem::Recording().InstancesOf(kMusic).size(), 1u);
    const InstanceRecord& record = RecordOf(music);
    EXPECT_EQ(record.path, kMusic);
    EXPECT_FLOAT_EQ(record.createdAt, 0.25f);
    EXPECT_FALSE(record.WasStarted());
    EXPECT_EQ(AudioSystem::LiveInstanceCount(), 1);
}

TEST_F(AudioSystemTest, StopAtOnceEndsPlayingImmediately) {
    EventInstance music = AudioSystem::CreateInstance(kMusic);
    music.Start();
    EXPECT_EQ(music.GetPlaybackState(), PlaybackState::Playing);

    music.Stop(StopMode::Immediate);

    EXPECT_EQ(music.GetPlaybackState(), PlaybackState::Stopped);
    // An immediate stop is one step; unlike a fade-out, it is not followed by an Ended step.
    EXPECT_EQ(Steps(RecordOf(music)),
              (std::vector<LifecycleStep>{LifecycleStep::Started, LifecycleStep::StoppedImmediately}));
    EXPECT_TRUE(music.IsValid());  // stopping does not free: the handle may start it again
}

TEST_F(AudioSystemTest, FadeOutIsStoppingUntilTheFadeTimeOfRealTimeHasPassed) {
    EventInstance music = AudioSystem::CreateInstance(kMusic);
    music.Start();
    music.Stop(StopMode::AllowFadeout);
    EXPECT_EQ(music.GetPlaybackState(), PlaybackState::Stopping);

    // 0.5 s of fade in frames of 1/60 s: 29 frames are short of it, the 30th reaches it.
    ASSERT_FLOAT_EQ(AudioSystem::fadeOutSeconds, 0.5f);
    RunFrames(29);
    EXPECT_EQ(music.GetPlaybackState(), PlaybackState::Stopping);
    RunFrames(1);
    EXPECT_EQ(music.GetPlaybackState(), PlaybackState::Stopped);

    const InstanceRecord& record = RecordOf(music);
    EXPECT_EQ(Steps(record),
              (std::vector<LifecycleStep>{LifecycleStep::Started, LifecycleStep::StoppedWithFadeout,
                                          LifecycleStep::Ended}));
    // Start and stop both happened at time 0, so the end is stamped with the length of the fade.
    EXPECT_NEAR(record.lifecycle.back().time, 0.5f, 1e-4f);
}

// Each case starts a fade at 0, makes its call at 0.3 s and looks again at 0.55 s. The first fade
// would end at 0.5 s and one begun by the call at 0.8 s, so finding the instance stopped after a
// second fade-out shows that the first fade kept its timing. A restart drops the fade altogether.
TEST_F(AudioSystemTest, CallsDuringAFadeOut) {
    struct Case {
        const char* name;
        void (*during)(EventInstance&);
        PlaybackState rightAfter;
        PlaybackState later;  // past the first fade's end (0.5 s), short of a fade begun at 0.3 s
    };
    const Case cases[] = {
        {"immediate stop", [](EventInstance& e) { e.Stop(StopMode::Immediate); }, PlaybackState::Stopped,
         PlaybackState::Stopped},
        {"second fade-out", [](EventInstance& e) { e.Stop(StopMode::AllowFadeout); }, PlaybackState::Stopping,
         PlaybackState::Stopped},
        {"restart", [](EventInstance& e) { e.Start(); }, PlaybackState::Playing, PlaybackState::Playing},
    };
    for (const Case& c : cases) {
        AudioSystem::Reset();
        EventInstance e = AudioSystem::CreateInstance(kAmbience);
        e.Start();
        e.Stop(StopMode::AllowFadeout);
        AudioSystem::Update(0.3f);
        c.during(e);
        EXPECT_EQ(e.GetPlaybackState(), c.rightAfter) << c.name;
        AudioSystem::Update(0.25f);
        EXPECT_EQ(e.GetPlaybackState(), c.later) << c.name;
    }
}

// The request appears in the record, but there is nothing to fade, so the instance does not pass
// through the Stopping state.
TEST_F(AudioSystemTest, StopOnAStoppedInstanceIsRecordedButChangesNothing) {
    EventInstance logs = AudioSystem::CreateInstance("event:/Gameplay/Enemies/Logs");
    logs.Stop(StopMode::AllowFadeout);
    EXPECT_EQ(logs.GetPlaybackState(), PlaybackState::Stopped);
    EXPECT_EQ(RecordOf(logs).Count(LifecycleStep::StoppedWithFadeout), 1);
}

TEST_F(AudioSystemTest, ReleasedPlayingInstancePlaysOutThenIsFreed) {
    EventInstance music = AudioSystem::CreateInstance(kMusic);
    music.Start();
    music.Release();

    EXPECT_FALSE(music.IsValid());
    // The record is found through the released handle, and the reference stays usable across the
    // updates below, where it shows the later changes of state.
    const InstanceRecord& record = RecordOf(music);
    EXPECT_EQ(record.state, PlaybackState::Playing);
    EXPECT_TRUE(record.released);
    EXPECT_EQ(AudioSystem::LiveInstanceCount(), 1);

    // Stops 0.1 s short of the play-out time; the next update of 0.2 s goes 0.1 s past it. The
    // instance counts as live until then, although its handle is already dead.
    AudioSystem::Update(AudioSystem::playOutSeconds - 0.1f);
    EXPECT_EQ(record.state, PlaybackState::Playing);
    EXPECT_FALSE(record.freed);

    AudioSystem::Update(0.2f);
    EXPECT_EQ(record.state, PlaybackState::Stopped);
    EXPECT_TRUE(record.freed);
    EXPECT_EQ(record.Count(LifecycleStep::Ended), 1);
    EXPECT_EQ(AudioSystem::LiveInstanceCount(), 0);
}

TEST_F(AudioSystemTest, ReleaseFreesAStoppedInstanceAtOnceAndAFadingOneAfterItsFade) {
    EventInstance stopped = AudioSystem::CreateInstance(kAmbience);
    stopped.Release();
    // Freed without any update, because an instance that was never started has nothing left to
    // play.
    EXPECT_TRUE(RecordOf(stopped).freed);

    EventInstance fading = AudioSystem::CreateInstance(kAmbience);
    fading.Start();
    fading.Stop(StopMode::AllowFadeout);
    fading.Release();
    EXPECT_FALSE(RecordOf(fading).freed);
    // An update of exactly the fade time is enough: the instance is freed in the same update that
    // ends its fade.
    AudioSystem::Update(AudioSystem::fadeOutSeconds);
    EXPECT_TRUE(RecordOf(fading).freed);
    EXPECT_EQ(AudioSystem::LiveInstanceCount(), 0);
}

TEST_F(AudioSystemTest, CallsOnAReleasedHandleDoNothing) {
    EventInstance deaths = AudioSystem::CreateInstance("event:/Gameplay/Deaths/Deaths");
    // Fetched while the instance is valid, to show that a parameter handle goes dead together with
    // the instance it came from.
    ParameterInstance rope = deaths.GetParameter("ROPE");
    deaths.Start();
    deaths.SetParameterValue("DEATHS", 2.0f);
    deaths.Release();
    const InstanceRecord& record = RecordOf(deaths);
    // Counted after the release and before the calls on the dead handle, so any step those calls
    // added would show.
    const std::size_t steps = record.lifecycle.size();

    deaths.Start();
    deaths.Stop(StopMode::Immediate);
    deaths.Release();
    deaths.SetParameterValue("DEATHS", 3.0f);
    rope.SetValue(1.0f);

    EXPECT_EQ(record.lifecycle.size(), steps);
    EXPECT_EQ(record.Values("DEATHS"), std::vector<float>{2.0f});
    EXPECT_TRUE(record.Values("ROPE").empty());
    EXPECT_EQ(record.state, PlaybackState::Playing);  // still playing out
    // The dead handle answers Stopped and 0, although the record above says the sound is still
    // playing and holds the value 2.
    EXPECT_EQ(deaths.GetPlaybackState(), PlaybackState::Stopped);
    EXPECT_EQ(deaths.GetParameterValue("DEATHS"), 0.0f);
    EXPECT_FALSE(rope.IsValid());
    EXPECT_EQ(rope.GetValue(), 0.0f);
    EXPECT_TRUE(deaths.Path().empty());
    EXPECT_FALSE(deaths.GetParameter("ROPE").IsValid());
}

// A handle that never had an instance takes every call quietly and answers with Stopped, zero or
// an invalid handle. None of these calls may create a record.
TEST_F(AudioSystemTest, DefaultHandlesAreInert) {
    EventInstance none;
    ParameterInstance noParameter;

    none.Start();
    none.Stop(StopMode::AllowFadeout);
    none.SetParameterValue("RPM", 1.0f);
    none.Release();
    noParameter.SetValue(4.0f);

    EXPECT_FALSE(none.IsValid());
    EXPECT_EQ(none.GetPlaybackState(), PlaybackState::Stopped);
    EXPECT_EQ(none.GetParameterValue("RPM"), 0.0f);
    EXPECT_FALSE(none.GetParameter("RPM").IsValid());
    EXPECT_FALSE(noParameter.IsValid());
    EXPECT_EQ(noParameter.GetValue(), 0.0f);
    EXPECT_TRUE(noParameter.Name().empty());
    EXPECT_EQ(AudioSystem::Recording().Find(none), nullptr);
    EXPECT_TRUE(AudioSystem::Recording().Instances().empty());
}

TEST_F(AudioSystemTest, AnOldHandleStaysInvalidWhenItsSlotIsReused) {
    EventInstance first = AudioSystem::CreateInstance(kAmbience);
    // Never started, so it is freed at once and its slot is open to the next instance.
    first.Release();
    EventInstance second = AudioSystem::CreateInstance(kMusic);

    EXPECT_FALSE(first.IsValid());
    // If handles were told apart by slot alone, these two calls would start the second instance
    // and set its parameter.
    first.Start();
    first.SetParameterValue("RPM", 1.0f);
    EXPECT_EQ(second.GetPlaybackState(), PlaybackState::Stopped);
    EXPECT_TRUE(RecordOf(second).parameters.empty());
    EXPECT_EQ(RecordOf(first).path, kAmbience);  // the old handle still finds its own history
    EXPECT_NE(first, second);
}

TEST_F(AudioSystemTest, EveryParameterValueIsKeptInOrderWithItsTime) {
    EventInstance snapshot = AudioSystem::CreateInstance("snapshot:/MasterSound");
    snapshot.SetParameterValue("MENU", 1.0f);
    AudioSystem::Update(0.5f);
    snapshot.SetParameterValue("MENU", 1.0f);  // unchanged values are recorded too
    AudioSystem::Update(0.25f);
    snapshot.SetParameterValue("MENU", 0.0f);

    const ParameterRecord* menu = RecordOf(snapshot).Parameter("MENU");
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->history.size(), 3u);
    EXPECT_EQ(RecordOf(snapshot).Values("MENU"), (std::vector<float>{1.0f, 1.0f, 0.0f}));
    EXPECT_FLOAT_EQ(menu->history[0].time, 0.0f);
    EXPECT_FLOAT_EQ(menu->history[1].time, 0.5f);
    EXPECT_FLOAT_EQ(menu->history[2].time, 0.75f);
    EXPECT_EQ(snapshot.GetParameterValue("MENU"), 0.0f);
    // A parameter that was never set reads as 0, the same as one set to 0; the history tells the
    // two apart.
    EXPECT_EQ(snapshot.GetParameterValue("PAUSE"), 0.0f);  // never set
}

// The game sets some parameters every frame: hours of play must not grow the recording.
TEST_F(AudioSystemTest, ALongSessionKeepsTheLatestValuesAndOneShotsWithinTheLimit) {
    constexpr std::size_t kLimit = AudioRecording::kHistoryLimit;
    EventInstance ambience = AudioSystem::CreateInstance(kAmbience);
    // Many times the limit and not a multiple of it, so that old entries are dropped repeatedly
    // and the end falls somewhere between two such drops.
    const std::size_t writes = kLimit * 10 + 7;
    for (std::size_t i = 0; i < writes; ++i) {
        ambience.SetParameterValue("speed", static_cast<float>(i));
        AudioSystem::PlayOneShot("event:/UI/Store/Purchase_valid");
    }

    const std::vector<float> kept = RecordOf(ambience).Values("speed");
    // The history may hold anything from half the limit up to the limit, which leaves room for
    // dropping old entries in blocks.
    ASSERT_GE(kept.size(), kLimit / 2);
    ASSERT_LE(kept.size(), kLimit);
    for (std::size_t i = 0; i < kept.size(); ++i) {
        // The values written are their own indices, so the tail can be worked out: if 20 were kept
        // out of 107 writes, they would be 87 to 106.
        ASSERT_EQ(kept[i], static_cast<float>(writes - kept.size() + i)) << "the newest values, in order";
    }
    EXPECT_EQ(ambience.GetParameterValue("speed"), static_cast<float>(writes - 1));
    const auto& shots = AudioSystem::Recording().OneShots();
    EXPECT_GE(shots.size(), kLimit / 2);
    EXPECT_LE(shots.size(), kLimit);
    // Sequence numbers still rise from front to back after the oldest one-shots have been dropped.
    EXPECT_LT(shots.front().sequence, shots.back().sequence);
}

// The game keeps one instance per gear sound for a whole run and starts it on every link.
TEST_F(AudioSystemTest, AnInstanceStartedAgainAndAgainKeepsItsLatestStepsWithinTheLimit) {
    constexpr std::size_t kLimit = AudioRecording::kHistoryLimit;
    EventInstance gear = AudioSystem::CreateInstance("event:/Gameplay/General/FireGear");
    // Two steps are recorded for each play, so the lifecycle passes its limit even sooner than a
    // history with one entry per round.
    const std::size_t plays = kLimit * 10 + 3;
    for (std::size_t i = 0; i < plays; ++i) {
        gear.Start();
        gear.Stop(StopMode::Immediate);
        AudioSystem::Update(0.01f);
    }

    const InstanceRecord* record = AudioSystem::Recording().Find(gear);
    ASSERT_NE(record, nullptr);
    const std::vector<LifecycleEvent>& kept = record->lifecycle;
    ASSERT_GE(kept.size(), kLimit / 2);
    ASSERT_LE(kept.size(), kLimit);
    EXPECT_EQ(kept.back().step, LifecycleStep::StoppedImmediately);
    // The clock moves after each stop, so the last one is stamped with plays - 1 updates of 0.01
    // s. The tolerance covers the rounding error that builds up over so many additions.
    EXPECT_NEAR(kept.back().time, 0.01f * static_cast<float>(plays - 1), 0.05f) << "the newest steps";
    for (std::size_t i = 1; i < kept.size(); ++i) {
        ASSERT_NE(kept[i].step, kept[i - 1].step) << "starts and stops alternate, none lost in the tail";
        // Nothing but these steps is recorded in this test, so neighbours must be exactly one
        // apart; a gap would mean a step was dropped from the middle.
        ASSERT_EQ(kept[i].sequence, kept[i - 1].sequence + 1);
    }
    EXPECT_EQ(AudioSystem::Recording().Instances().size(), 1u);
}

// Values set on two instances of one path merge by when they were set, not instance by instance:
// b, a, b gives 1, 2, 3. The 9 belongs to another path and must stay out.
TEST_F(AudioSystemTest, HistoryAndLastValueAcrossInstancesOfAPathFollowTheOrderOfSetting) {
    EventInstance a = AudioSystem::CreateInstance("event:/Gameplay/Enemies/Rocks");
    EventInstance b = AudioSystem::CreateInstance("event:/Gameplay/Enemies/Rocks");
    EventInstance other = AudioSystem::CreateInstance("event:/Gameplay/Enemies/Logs");
    b.SetParameterValue("IMPACT", 1.0f);
    a.SetParameterValue("IMPACT", 2.0f);
    other.SetParameterValue("IMPACT", 9.0f);
    b.SetParameterValue("IMPACT", 3.0f);

    std::vector<float> values;
    for (const ParameterChange& c :
         AudioSystem::Recording().ParameterHistory("event:/Gameplay/Enemies/Rocks", "IMPACT")) {
        values.push_back(c.value);
    }
    EXPECT_EQ(values, (std::vector<float>{1.0f, 2.0f, 3.0f}));
    EXPECT_EQ(AudioSystem::Recording().LastValue("event:/Gameplay/Enemies/Rocks", "IMPACT"), 3.0f);
    // A parameter never set on the path gives no value here, whereas reading it through an
    // instance handle gives 0.
    EXPECT_EQ(AudioSystem::Recording().LastValue("event:/Gameplay/Enemies/Rocks", "DISTANCE"), std::nullopt);
    EXPECT_EQ(AudioSystem::Recording().LastInstanceOf("event:/Gameplay/Enemies/Rocks"), &RecordOf(b));
}

TEST_F(AudioSystemTest, AParameterHandleIsLookedUpOnceAndSetsTheSameParameter) {
    EventInstance ambience = AudioSystem::CreateInstance(kAmbience);
    ParameterInstance rpm = ambience.GetParameter("RPM");

    ASSERT_TRUE(rpm.IsValid());
    EXPECT_EQ(rpm.Name(), "RPM");
    EXPECT_EQ(rpm.GetValue(), 0.0f);
    EXPECT_TRUE(RecordOf(ambience).Values("RPM").empty());  // looked up, not set
    // A second lookup gives an equal handle to the same parameter.
    EXPECT_EQ(ambience.GetParameter("RPM"), rpm);

    rpm.SetValue(0.25f);
    // Set by name between two writes through the handle. All three must land in one history in
    // order, and the record must hold a single parameter.
    ambience.SetParameterValue("RPM", 0.5f);
    rpm.SetValue(0.75f);

    EXPECT_EQ(ambience.GetParameterValue("RPM"), 0.75f);
    EXPECT_EQ(rpm.GetValue(), 0.75f);
    EXPECT_EQ(RecordOf(ambience).Values("RPM"), (std::vector<float>{0.25f, 0.5f, 0.75f}));
    ASSERT_EQ(RecordOf(ambience).parameters.size(), 1u);
}

// Both calls happen at time 0, so their times cannot order them; the sequence number, counted
// across both kinds of entry, does.
TEST_F(AudioSystemTest, LifecycleAndParametersShareOneOrder) {
    EventInstance ambience = AudioSystem::CreateInstance(kAmbience);
    ambience.SetParameterValue("AMB", 1.0f);
    ambience.Start();
    const InstanceRecord& record = RecordOf(ambience);
    EXPECT_LT(record.Parameter("AMB")->history[0].sequence, record.lifecycle[0].sequence);
}

TEST_F(AudioSystemTest, ANonFiniteValueIsLoggedAndIgnored) {
    EventInstance ambience = AudioSystem::CreateInstance(kAmbience);
    ambience.SetParameterValue("RPM", 0.5f);
    // Opened after the valid write, so the two lines counted below come from the two refused
    // values.
    ScopedLogCapture log;

    ambience.SetParameterValue("RPM", std::numeric_limits<float>::quiet_NaN());
    ambience.SetParameterValue("RPM", std::numeric_limits<float>::infinity());

    EXPECT_EQ(ambience.GetParameterValue("RPM"), 0.5f);
    EXPECT_EQ(RecordOf(ambience).Values("RPM"), std::vector<float>{0.5f});
    EXPECT_EQ(log.Lines().size(), 2u);
    EXPECT_TRUE(log.Contains("RPM"));
}

TEST_F(AudioSystemTest, AVolumeIsClampedRecordedInOrderAndInertOnDeadHandles) {
    EventInstance ufo = AudioSystem::CreateInstance("event:/Gameplay/Enemies/Ovnis");
    // A new instance starts at full volume, while a dead or default handle reads 0, as the end of
    // the test shows.
    EXPECT_EQ(ufo.GetVolume(), 1.0f);
    ScopedLogCapture log;
    ufo.SetVolume(0.25f);
    // Values beyond the range are clamped to 0 and 1 and recorded as clamped, without a log line.
    // NaN is refused instead: it leaves the volume as it was, adds no entry and logs the one line
    // counted below.
    ufo.SetVolume(3.0f);
    ufo.SetVolume(-1.0f);
    ufo.SetVolume(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(ufo.GetVolume(), 0.0f);
    const InstanceRecord& record = RecordOf(ufo);
    ASSERT_EQ(record.volumes.size(), 3u);
    EXPECT_EQ(record.volumes[0].value, 0.25f);
    EXPECT_EQ(record.volumes[1].value, 1.0f);
    EXPECT_EQ(record.volumes[2].value, 0.0f);
    EXPECT_EQ(log.Lines().size(), 1u);
    // The volume does not touch the parameters.
    EXPECT_TRUE(record.parameters.empty());

    ufo.Release();
    ufo.SetVolume(0.5f);
    EXPECT_EQ(ufo.GetVolume(), 0.0f);
    EXPECT_EQ(record.volumes.size(), 3u);
    EventInstance none;
    none.SetVolume(0.5f);
    EXPECT_EQ(none.GetVolume(), 0.0f);
}

// A path needs the lower-case prefix event:/ or snapshot:/ with something after it; the other
// forms here leave out the slash, the prefix or the name, or use capitals. The throw comes before
// anything is recorded, so at the end the recording holds just the one valid instance.
TEST_F(AudioSystemTest, MalformedPathsAndEmptyParameterNamesAreProgrammingErrors) {
    for (std::string_view path :
         {"", "event:/", "snapshot:/", "Music/Music", "event:Music", "EVENT:/Music"}) {
        EXPECT_THROW(AudioSystem::CreateInstance(path), std::logic_error) << path;
        EXPECT_THROW(AudioSystem::PlayOneShot(path, {}), std::logic_error) << path;
    }
    EventInstance music = AudioSystem::CreateInstance(kMusic);
    EXPECT_THROW(music.SetParameterValue("", 1.0f), std::logic_error);
    EXPECT_THROW(music.GetParameter(""), std::logic_error);
    EXPECT_EQ(AudioSystem::Recording().Instances().size(), 1u);
    EXPECT_TRUE(AudioSystem::Recording().OneShots().empty());
}

TEST_F(AudioSystemTest, OneShotsKeepTheirPathPositionAndTime) {
    AudioSystem::PlayOneShot("event:/UI/Store/Purchase_valid", {1.5f, -2.0f, 0.0f});
    AudioSystem::Update(0.5f);
    AudioSystem::PlayOneShot("event:/Gameplay/General/Revive", {0.0f, 3.0f, -1.0f});
    AudioSystem::PlayOneShot("event:/UI/Store/Purchase_valid");

    const auto& all = AudioSystem::Recording().OneShots();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[1].path, "event:/Gameplay/General/Revive");
    EXPECT_EQ(all[1].position, Vector3(0.0f, 3.0f, -1.0f));
    EXPECT_FLOAT_EQ(all[1].time, 0.5f);

    const auto valid = AudioSystem::Recording().OneShotsOf("event:/UI/Store/Purchase_valid");
    ASSERT_EQ(valid.size(), 2u);
    EXPECT_EQ(valid[0].position, Vector3(1.5f, -2.0f, 0.0f));
    // Without a position, a one-shot is placed at the origin.
    EXPECT_EQ(valid[1].position, Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_LT(valid[0].sequence, valid[1].sequence);
    EXPECT_EQ(AudioSystem::LiveInstanceCount(), 0);  // a one-shot leaves no instance behind
}

TEST_F(AudioSystemTest, ManyInstancesAreAllFreedAndTheirRecordsKept) {
    constexpr int kCount = 5000;
    for (int i = 0; i < kCount; ++i) {
        EventInstance plant = AudioSystem::CreateInstance("event:/Gameplay/Enemies/Plant");
        // Cycles through 1, 2, 3, 4, so the eighth instance, at index 7, gets 7 % 4 + 1 = 4, which
        // is checked at the end.
        plant.SetParameterValue("ANIMATION", static_cast<float>(i % 4 + 1));
        plant.Start();
        plant.Release();
        // Moves the clock 50 times in all, so the instances start at different times and do not
        // all end together.
        if (i % 100 == 0) {
            AudioSystem::Update(0.1f);
        }
    }
    // One whole play-out time from here is enough even for the instances started since the clock
    // last moved.
    AudioSystem::Update(AudioSystem::playOutSeconds);

    EXPECT_EQ(AudioSystem::LiveInstanceCount(), 0);
    const auto plants = AudioSystem::Recording().InstancesOf("event:/Gameplay/Enemies/Plant");
    // Freeing an instance does not remove its record, so there is still one for each instance
    // created.
    ASSERT_EQ(plants.size(), static_cast<std::size_t>(kCount));
    for (const InstanceRecord* r : plants) {
        ASSERT_TRUE(r->freed);
    }
    EXPECT_EQ(plants[7]->LastValue("ANIMATION"), 4.0f);
}

TEST_F(AudioSystemTest, ResetInvalidatesHandlesAndClearsTheRecording) {
    EventInstance music = AudioSystem::CreateInstance(kMusic);
    music.Start();
    ParameterInstance transition = music.GetParameter("TRANSITION");
    AudioSystem::PlayOneShot("event:/UI/General/Slide");
    AudioSystem::Update(1.0f);

    // The instance is still referred to by two handles at this point; Reset has to make both
    // invalid, not just clear the lists.
    AudioSystem::Reset();

    EXPECT_FALSE(music.IsValid());
    EXPECT_FALSE(transition.IsValid());
    EXPECT_EQ(AudioSystem::Recording().Find(music), nullptr);
    EXPECT_TRUE(AudioSystem::Recording().Instances().empty());
    EXPECT_TRUE(AudioSystem::Recording().OneShots().empty());
    EXPECT_EQ(AudioSystem::LiveInstanceCount(), 0);
    EXPECT_EQ(AudioSystem::Now(), 0.0f);

    // A new instance in the old one's slot does not answer to the old handle.
    EventInstance next = AudioSystem::CreateInstance(kMusic);
    EXPECT_TRUE(next.IsValid());
    EXPECT_FALSE(music.IsValid());
    // The new instance has the same path as the old one, so a match here would mean that the old
    // handle had picked up the new record.
    EXPECT_EQ(AudioSystem::Recording().Find(music), nullptr);
}

TEST_F(AudioSystemTest, TheClockOnlyMovesForward) {
    AudioSystem::Update(0.5f);
    // A negative or NaN step is ignored. Adding the NaN would have turned the clock into NaN for
    // good.
    AudioSystem::Update(-1.0f);
    AudioSystem::Update(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(AudioSystem::Now(), 0.5f);
}

// The same parameter set on another snapshot leaves the mix equal to a default one; on the master
// snapshot, SOUND at 0 silences the effects and leaves the music at full gain.
TEST_F(AudioSystemTest, OnlyTheMasterSnapshotDrivesTheMix) {
    EventInstance slowMotion = AudioSystem::CreateInstance("snapshot:/SlowMotion");
    slowMotion.SetParameterValue("SOUND", 0.0f);
    EXPECT_EQ(AudioSystem::Mix(), MasterMix());

    EventInstance master = AudioSystem::CreateInstance("snapshot:/MasterSound");
    master.SetParameterValue("SOUND", 0.0f);
    EXPECT_EQ(AudioSystem::Mix().EffectsGain(), 0.0f);
    EXPECT_EQ(AudioSystem::Mix().MusicGain(), 1.0f);

    // The values hold after the snapshot is gone, so a scene reload does not blast sound for a frame.
    master.Stop(StopMode::Immediate);
    // Stopped before the release, so the instance is freed at once and the mix can no longer be
    // reading its values from it.
    master.Release();
    EXPECT_EQ(AudioSystem::Mix().EffectsGain(), 0.0f);
}

}  // namespace
}  // namespace platform
