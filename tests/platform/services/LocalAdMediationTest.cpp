/*
 * Checks the local ad sandbox by driving its pump by hand and comparing the states its listeners
 * hear. The usual path is fetch, pump, show, pump: requests take effect or are reported at the
 * next Update, so the tests often pump with zero seconds to deliver results without moving the
 * ad's clock. The fixture covers the sandbox alone, with two-second ads. The last test instead
 * activates it for the whole process and lets scene ticks pump it.
 */
#include "platform/services/LocalAdMediation.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Engine.hpp"
#include "platform/process/ProcessState.hpp"
#include "platform/services/AdMediationFrameSystem.hpp"

namespace platform::testing {
namespace {

using Format = AdMediation::Format;
using States = std::vector<std::string>;

// The sandbox, started, recording what each format's listener hears as "state@tag".
class LocalAdMediationTest : public ::testing::Test {
  protected:
    // Replaces any earlier sandbox, so a test can call it again with other options, though
    // adSeconds is always forced to 2. It leaves heard as it was, so states recorded before a
    // rebuild remain.
    void Build(LocalAdMediation::Options options = {}) {
        options.adSeconds = 2.0f;
        ads = std::make_unique<LocalAdMediation>(std::move(options));
        ads->Start("0123456789abcdef0123456789abcdef");
        // Each listener captures its own format, so a state delivered to the wrong format's
        // listener lands in the wrong list and fails the test. The format's numeric value is the
        // index, so it must stay within the three entries of heard.
        for (Format format : {Format::Incentivized, Format::Video, Format::Interstitial}) {
            ads->SetDisplayListener(format, [this, format](const std::string& state, const std::string& tag) {
                heard[static_cast<int>(format)].push_back(state + "@" + tag);
            });
        }
    }
    void SetUp() override { Build(); }

    // The zero-second pump completes the fetch without using up any playing time.
    void Ready(Format format, const std::string& tag) {
        ads->Fetch(format, tag);
        ads->Update(0.0f);
    }
    // Runs the pump for seconds of real time in 1/60 s frames.
    void Play(float seconds) {
        // The frame count rounds up, so 1.9 seconds takes about 114 frames.
        for (float t = 0; t < seconds; t += 1.0f / 60.0f) {
            ads->Update(1.0f / 60.0f);
        }
    }
    const States& Heard(Format format) { return heard[static_cast<int>(format)]; }

    std::unique_ptr<LocalAdMediation> ads;
    States heard[3];
};

// Walks one placement through its life, checking both sides of each pump: a fetch is not ready
// until Update, while a show consumes the ad at once but reports nothing yet.
TEST_F(LocalAdMediationTest, AFetchIsReadyAtTheNextPumpAndAShowUsesItUp) {
    ads->Fetch(Format::Video, "V");
    EXPECT_FALSE(ads->IsAvailable(Format::Video, "V"));
    ads->Update(0.0f);
    EXPECT_TRUE(ads->IsAvailable(Format::Video, "V"));
    EXPECT_FALSE(ads->IsAvailable(Format::Incentivized, "V")) << "placements are per format";
    ads->Show(Format::Video, "V");
    EXPECT_FALSE(ads->IsAvailable(Format::Video, "V"));
    EXPECT_TRUE(Heard(Format::Video).empty()) << "states wait for the pump";
}

TEST_F(LocalAdMediationTest, NoAdIsFoundWhenNotStartedOfflineOrWithoutFill) {
    struct Case {
        const char* name;
        bool start;
        bool online;
        const char* tag;
    };
    // Each case breaks a single condition and keeps the other two good, so a failure points at one
    // cause. "EMPTY" is the one tag listed in noFill.
    for (const Case& c : {Case{"not started", false, true, "T"}, Case{"offline", true, false, "T"},
                          Case{"no fill", true, true, "EMPTY"}}) {
        SCOPED_TRACE(c.name);
        LocalAdMediation::Options options;
        options.noFill = {"EMPTY"};
        // Copies the flag into the callback, so it does not depend on the loop variable.
        options.online = [online = c.online] { return online; };
        LocalAdMediation sandbox(options);
        if (c.start) {
            sandbox.Start("id");
        }
        sandbox.Fetch(Format::Incentivized, c.tag);
        sandbox.Update(0.0f);
        EXPECT_FALSE(sandbox.IsAvailable(Format::Incentivized, c.tag));
    }
}

struct StatesCase {
    const char* name;
    Format format;
    // How the ad ends: played out, skipped, or the back key.
    enum class End { Played, Skipped, Back } end;
    States expected;
};

// Joins the fixture to the parameter source, so each table row gets a freshly built sandbox and
// empty lists.
class AdStatesTable : public LocalAdMediationTest, public ::testing::WithParamInterface<StatesCase> {};

// Starts one ad, ends it in the way the row asks, then compares the full list of states, so an
// extra, missing or reordered state fails.
TEST_P(AdStatesTable, ReportsItsStatesInOrder) {
    const StatesCase& c = GetParam();
    Ready(c.format, "T");
    ads->Show(c.format, "T");
    ads->Update(0.0f);
    // An assert and not an expect, because the next line dereferences the optional.
    ASSERT_TRUE(ads->CurrentAd().has_value());
    EXPECT_EQ(ads->CurrentAd()->tag, "T");
    switch (c.end) {
        case StatesCase::End::Played:
            // Stops just short of the two-second length; the further 0.2 seconds takes the total
            // to about 2.1 and past the end.
            Play(1.9f);
            EXPECT_TRUE(ads->CurrentAd().has_value()) << "still playing before its time";
            Play(0.2f);
            break;
        case StatesCase::End::Skipped:
            ads->Skip();
            break;
        case StatesCase::End::Back:
            EXPECT_TRUE(ads->OnBackPressed());
            break;
    }
    // Delivers the states left pending by a skip or the back key. After a full play it adds no
    // time.
    ads->Update(0.0f);
    EXPECT_FALSE(ads->CurrentAd().has_value());
    EXPECT_EQ(Heard(c.format), c.expected);
    EXPECT_FALSE(ads->OnBackPressed()) << "no ad: the back key is not used";
}

// Rewarded rows carry a result state between audio_finished and hide, complete when played out and
// incomplete when skipped or backed out of. The other formats go straight to hide. The row name
// becomes part of the test name, so it must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Formats, AdStatesTable,
    ::testing::Values(StatesCase{"RewardedPlayed",
                                 Format::Incentivized,
                                 StatesCase::End::Played,
                                 {"show@T", "audio_starting@T", "audio_finished@T",
                                  "incentivized_result_complete@T", "hide@T"}},
                      StatesCase{"RewardedSkipped",
                                 Format::Incentivized,
                                 StatesCase::End::Skipped,
                                 {"show@T", "audio_starting@T", "audio_finished@T",
                                  "incentivized_result_incomplete@T", "hide@T"}},
                      StatesCase{"RewardedBackKey",
                                 Format::Incentivized,
                                 StatesCase::End::Back,
                                 {"show@T", "audio_starting@T", "audio_finished@T",
                                  "incentivized_result_incomplete@T", "hide@T"}},
                      StatesCase{"VideoPlayed",
                                 Format::Video,
                                 StatesCase::End::Played,
                                 {"show@T", "audio_starting@T", "audio_finished@T", "hide@T"}},
                      StatesCase{"InterstitialSkipped",
                                 Format::Interstitial,
                                 StatesCase::End::Skipped,
                                 {"show@T", "audio_starting@T", "audio_finished@T", "hide@T"}}),
    [](const ::testing::TestParamInfo<StatesCase>& param) { return std::string(param.param.name); });

// Covers two causes of failure: a tag that was never fetched, and a sandbox told to fail its
// shows. The second half fetches first, so a missing ad cannot be the reason, and it uses another
// format because the video list still holds the first failure.
TEST_F(LocalAdMediationTest, AShowThatCannotPlayFails) {
    ads->Show(Format::Video, "NOT_FETCHED");
    ads->Update(0.0f);
    EXPECT_EQ(Heard(Format::Video), States{"failed@NOT_FETCHED"});

    LocalAdMediation::Options failing;
    failing.failShows = true;
    Build(failing);
    Ready(Format::Incentivized, "T");
    ads->Show(Format::Incentivized, "T");
    ads->Update(0.0f);
    EXPECT_EQ(Heard(Format::Incentivized), States{"failed@T"});
    EXPECT_FALSE(ads->CurrentAd().has_value());
}

// Uses no fixture because it changes process-wide state, which it resets on entry and again at the
// end. Only scene ticks pump the sandbox here, so the ad can finish only if the frame system feeds
// it time that ignores the time scale.
TEST(LocalAdMediationFrame, TheFramePumpPlaysTheAdInRealTimeWhileTheGameIsFrozen) {
    ResetProcessState();
    LocalAdMediation::Options options;
    options.adSeconds = 1.0f;
    // The activated object is the one created here, which makes the downcast valid. The reference
    // is good only until the process state is reset.
    auto& sandbox = static_cast<LocalAdMediation&>(
        AdMediation::Activate(std::make_unique<LocalAdMediation>(std::move(options))));
    EXPECT_NE(SceneManager::GetSystem<AdMediationFrameSystem>(), nullptr);
    States heard;
    sandbox.Start("id");
    sandbox.SetDisplayListener(
        Format::Video, [&heard](const std::string& state, const std::string&) { heard.push_back(state); });
    Scene scene("Ads");
    Time::SetTimeScale(0.0f);
    sandbox.Fetch(Format::Video, "");
    scene.Tick(1.0f / 60.0f);
    ASSERT_TRUE(sandbox.IsAvailable(Format::Video, ""));
    sandbox.Show(Format::Video, "");
    // Seventy frames are about 1.17 seconds, enough for the one-second ad with some frames to
    // spare for starting it and delivering its last states.
    for (int frame = 0; frame < 70; ++frame) {
        scene.Tick(1.0f / 60.0f);
    }
    EXPECT_EQ(heard, (States{"show", "audio_starting", "audio_finished", "hide"}));
    ResetProcessState();
}

}  // namespace
}  // namespace platform::testing
