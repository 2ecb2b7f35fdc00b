/*
 * Runs AdHandler against the sandbox ad service and checks that a show request gets one answer,
 * whether the ad plays, is skipped, fails, is replaced or cannot start. A test passes a callback
 * to a show; the service moves on only when its Update is called, and its states travel back
 * through AdHandler to that callback. SetUpAds must come before a show that is to reach the
 * service, since it activates the service, runs Setup and delivers the first fetches. The process
 * state is shared, so the fixture resets it before and after each test.
 */
#include "game/services/AdHandler.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/core/Game.hpp"
#include "game/models/Constants.hpp"
#include "game/services/ServiceDialogs.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/input/Device.hpp"
#include "platform/input/Input.hpp"
#include "platform/input/InputSystem.hpp"
#include "platform/process/ProcessState.hpp"
#include "platform/services/LocalAdMediation.hpp"

namespace {

using Format = platform::AdMediation::Format;
using platform::LocalAdMediation;

// Held as std::string so that the tags can be joined to "true@" and "false@" in the expected
// answers.
const std::string kRevive(Constants::INCENTIVIZED_EARN_REVIVE);
const std::string kVideoRevive(Constants::VIDEO_EARN_REVIVE);
const std::string kGifts(Constants::INCENTIVIZED_EARN_GIFTS);

// What one show's callback received, as "true@TAG".
struct Answers {
    std::vector<std::string> got;
    // The callback keeps a pointer to this object, so an Answers must outlive the show it was
    // given to. Recording a list, not just the last value, is what exposes a second answer.
    AdHandler::AdCallback Take() {
        return [this](bool success, const std::string& tag) {
            got.push_back((success ? "true@" : "false@") + tag);
        };
    }
};

// A handheld with the sandbox set up, its placements fetched; ads play for one second.
class AdHandlerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::ResetProcessState();
        Game::ResetForNewProcess();
        // On a desktop a show is answered without the service, so the tests of the service need a
        // handheld.
        platform::Device::SetDeviceType(platform::DeviceType::Handheld);
        ServiceDialogs::connectivityDialog = [this] { ++dialogs; };
    }
    // The dialog hook captures the fixture, so it has to be cleared before the fixture goes away.
    void TearDown() override {
        ServiceDialogs::connectivityDialog = nullptr;
        platform::ResetProcessState();
        Game::ResetForNewProcess();
    }

    // Activates the service, then sets AdHandler up over it. The ad length is forced to one second
    // whatever the caller passed, because the pump times in the tests are chosen for it.
    LocalAdMediation& SetUpAds(LocalAdMediation::Options options = {}) {
        options.adSeconds = 1.0f;
        auto& ads = static_cast<LocalAdMediation&>(
            platform::AdMediation::Activate(std::make_unique<LocalAdMediation>(std::move(options))));
        AdHandler::Setup();
        ads.Update(0.0f);  // the fetches come back
        return ads;
    }

    // Pumps the service for seconds of real time.
    static void Pump(LocalAdMediation& ads, float seconds) {
        // Steps at 60 frames a second with an inclusive bound, so the total slightly exceeds the
        // request: 2.0 seconds takes about 121 updates, enough for a one-second ad to end and its
        // placement to be fetched again.
        for (float t = 0; t <= seconds; t += 1.0f / 60.0f) {
            ads.Update(1.0f / 60.0f);
        }
    }

    int dialogs = 0;
};

TEST_F(AdHandlerTest, SetupStartsTheServiceAndFetchesThePlacementsInOrder) {
    LocalAdMediation& ads = SetUpAds();
    EXPECT_TRUE(AdHandler::isSetup);
    EXPECT_EQ(ads.startCount(), 1);
    // Compared as a whole list, so a changed order, an extra fetch or a dropped one fails. Each
    // format ends with its untagged placement, written as an empty tag.
    const std::vector<std::pair<Format, std::string>> expected = {
        {Format::Incentivized, std::string(Constants::INCENTIVIZED_DOUBLE_EARNED_ACORNS)},
        {Format::Incentivized, std::string(Constants::INCENTIVIZED_EARN_HEADSTART)},
        {Format::Incentivized, kRevive},
        {Format::Incentivized, kGifts},
        {Format::Incentivized, ""},
        {Format::Video, std::string(Constants::VIDEO_DOUBLE_EARNED_ACORNS)},
        {Format::Video, std::string(Constants::VIDEO_EARN_HEADSTART)},
        {Format::Video, kVideoRevive},
        {Format::Video, ""},
        {Format::Interstitial, ""},
    };
    EXPECT_EQ(ads.fetches(), expected);
    EXPECT_FALSE(ads.IsAvailable(Format::Video, kGifts))
        << "the gift tag is fetched for rewarded videos only";
}

struct ShowCase {
    // Used as the test's name, so it must be unique and hold only letters, digits and underscores.
    const char* name;
    Format format;
    // Left empty for the interstitial, which is requested with no tag and answers with an empty
    // one.
    std::string tag;
    // Skipped at once instead of played out.
    bool skip;
    bool failShows;
    // The full list of answers, so the number of them is checked along with the result.
    std::vector<std::string> expected;
};

class AdShowTable : public AdHandlerTest, public ::testing::WithParamInterface<ShowCase> {};

// Shows one ad in the given format and lets it finish, be skipped or fail. The answer must not
// arrive inside the show call; it comes from the states the service reports while it is pumped.
TEST_P(AdShowTable, AnswersOnceFromTheAdsStates) {
    const ShowCase& c = GetParam();
    LocalAdMediation::Options options;
    options.failShows = c.failShows;
    LocalAdMediation& ads = SetUpAds(options);
    Answers answers;
    if (c.format == Format::Incentivized) {
        AdHandler::ShowIncentivizedAd(c.tag, answers.Take());
    } else if (c.format == Format::Video) {
        AdHandler::ShowVideoAd(c.tag, answers.Take());
    } else {
        AdHandler::ShowInterstitialAd(std::nullopt, answers.Take());
    }
    EXPECT_TRUE(answers.got.empty()) << "the answer comes from the ad";
    if (c.skip) {
        // A show starts at the service's next update, so an update of zero seconds brings the ad
        // up before it is skipped.
        ads.Update(0.0f);
        ads.Skip();
    }
    Pump(ads, 2.0f);
    EXPECT_EQ(answers.got, c.expected);
    EXPECT_FALSE(AdHandler::muted());
    EXPECT_TRUE(ads.IsAvailable(c.format, c.tag)) << "fetched again for the next time";
}

// Rewarded and plain videos differ when cut short: a skipped rewarded ad answers "false@" with its
// tag, while a video closed early still answers "true@". Both answer false when the show itself
// fails.
INSTANTIATE_TEST_SUITE_P(
    States, AdShowTable,
    ::testing::Values(
        ShowCase{"RewardedPlayedOut", Format::Incentivized, kRevive, false, false, {"true@" + kRevive}},
        ShowCase{"RewardedSkipped", Format::Incentivized, kRevive, true, false, {"false@" + kRevive}},
        ShowCase{"RewardedFailing", Format::Incentivized, kRevive, false, true, {"false@" + kRevive}},
        ShowCase{"VideoPlayedOut", Format::Video, kVideoRevive, false, false, {"true@" + kVideoRevive}},
        ShowCase{"VideoClosedEarly", Format::Video, kVideoRevive, true, false, {"true@" + kVideoRevive}},
        ShowCase{"VideoFailing", Format::Video, kVideoRevive, false, true, {"false@" + kVideoRevive}},
        ShowCase{"InterstitialUntagged", Format::Interstitial, "", false, false, {"true@"}}),
    [](const ::testing::TestParamInfo<ShowCase>& param) { return std::string(param.param.name); });

TEST_F(AdHandlerTest, ALateStateOfTheSameFormatDoesNotAnswerAgain) {
    LocalAdMediation& ads = SetUpAds();
    Answers answers;
    AdHandler::ShowVideoAd(kVideoRevive, answers.Take());
    Pump(ads, 2.0f);
    ASSERT_EQ(answers.got.size(), 1u);
    // The listener is called directly to play a service that reports more states after the show
    // has been answered. By then the callback has been used, so neither state may reach it.
    AdHandler::videoAdListener()("hide", kVideoRevive);  // a second close from the service
    AdHandler::videoAdListener()("failed", kVideoRevive);
    EXPECT_EQ(answers.got.size(), 1u) << "no double reward";
}

TEST_F(AdHandlerTest, ANewShowAnswersTheOneItReplacesWithFailure) {
    LocalAdMediation& ads = SetUpAds();
    Answers first, second;
    AdHandler::ShowIncentivizedAd(kRevive, first.Take());
    AdHandler::ShowIncentivizedAd(kRevive, second.Take());
    // The first callback is answered inside the second show call, before any update has run.
    EXPECT_EQ(first.got, std::vector<std::string>{"false@" + kRevive});
    Pump(ads, 2.0f);
    // One ad's result goes to the newer callback alone; the replaced one keeps its single failure.
    EXPECT_EQ(first.got.size(), 1u);
    EXPECT_EQ(second.got.size(), 1u);
}

// Covers the three reasons a show is refused before an ad starts. Only being offline brings up the
// connectivity dialog.
TEST_F(AdHandlerTest, AShowThatCannotHappenAnswersFailureAtOnce) {
    struct Case {
        const char* name;
        bool online;
        bool setUp;
        std::string tag;
        int dialogs;
    };
    for (const Case& c :
         {Case{"offline", false, true, kRevive, 1}, Case{"not set up", true, false, kRevive, 0},
          Case{"no ad ready", true, true, "ZIBBET_NOT_A_PLACEMENT", 0}}) {
        SCOPED_TRACE(c.name);
        // The framework calls SetUp once per test, so each row repeats it, and TearDown below, to
        // start from a fresh process.
        SetUp();
        dialogs = 0;
        // Done while still online, so the offline row has its placement ready and can be refused
        // only for the lost connection.
        LocalAdMediation* ads = c.setUp ? &SetUpAds() : nullptr;
        platform::Device::SetInternetReachability(
            c.online ? platform::NetworkReachability::ReachableViaLocalAreaNetwork
                     : platform::NetworkReachability::NotReachable);
        Answers answers;
        AdHandler::ShowIncentivizedAd(c.tag, answers.Take());
        EXPECT_EQ(answers.got, std::vector<std::string>{"false@" + c.tag});
        EXPECT_EQ(dialogs, c.dialogs);
        // Reached only by the row with no ad ready: the missing placement is requested again,
        // which makes it the last fetch, and no show is started.
        if (ads != nullptr && c.online) {
            EXPECT_EQ(ads->fetches().back(), std::make_pair(Format::Incentivized, c.tag)) << "fetched again";
            EXPECT_TRUE(ads->shows().empty());
        }
        TearDown();
    }
}

TEST_F(AdHandlerTest, OnADesktopAShowSucceedsAtOnceExceptAnUntaggedInterstitial) {
    // Replaces the handheld chosen in SetUp. No service is activated here, so the answers cannot
    // come from one.
    platform::Device::SetDeviceType(platform::DeviceType::Desktop);
    Answers rewarded, interstitial;
    AdHandler::ShowIncentivizedAd(kRevive, rewarded.Take());
    EXPECT_EQ(rewarded.got, std::vector<std::string>{"true@" + kRevive});
    AdHandler::ShowInterstitialAd(std::nullopt, interstitial.Take());
    EXPECT_EQ(interstitial.got, std::vector<std::string>{"false@"})
        << "no service on a desktop: a failure, not silence";
    EXPECT_EQ(platform::AdMediation::Active(), nullptr) << "nothing was shown or started";
}

// Follows the mute flag along a one-second ad: off when the show is requested, on at the first
// update, still on half a second in, and off after another second, when the ad has ended and
// answered.
TEST_F(AdHandlerTest, TheSoundIsHeldDownFromTheShowUntilTheResult) {
    LocalAdMediation& ads = SetUpAds();
    Answers answers;
    AdHandler::ShowIncentivizedAd(kRevive, answers.Take());
    EXPECT_FALSE(AdHandler::muted());
    ads.Update(0.0f);
    EXPECT_TRUE(AdHandler::muted()) << "muted at \"show\"";
    Pump(ads, 0.5f);
    EXPECT_TRUE(AdHandler::muted());
    Pump(ads, 1.0f);
    EXPECT_FALSE(AdHandler::muted());
    EXPECT_EQ(answers.got.size(), 1u);
}

TEST_F(AdHandlerTest, TheBackKeyReachesTheServiceOnlyOnceSetUp) {
    platform::InputSystem::Install();
    platform::Scene scene("Ads");
    // The back key is read by AdHandler as a scene component, so it needs an object in a scene
    // that is ticked.
    scene.CreateGameObject("AdHandler")->AddComponent<AdHandler>();
    auto& ads =
        static_cast<LocalAdMediation&>(platform::AdMediation::Activate(std::make_unique<LocalAdMediation>()));
    // The key is released and a second frame run, so that the next call counts as a new press and
    // not as a key still held.
    const auto pressBack = [&scene] {
        platform::Input::InjectKeyDown(platform::KeyCode::Escape);
        scene.Tick(1.0f / 60.0f);
        platform::Input::InjectKeyUp(platform::KeyCode::Escape);
        scene.Tick(1.0f / 60.0f);
    };
    // The service is already active here, so the count of zero shows that it is Setup that opens
    // the way for the key.
    pressBack();
    EXPECT_EQ(ads.backPresses(), 0);
    AdHandler::Setup();
    pressBack();
    EXPECT_EQ(ads.backPresses(), 1);
}

}  // namespace
