/*
 * Checks the games-service side of SocialHelper: signing in, achievements, scores and the
 * service's own screens. Most tests put a FakeGamesService in place, initialise SocialHelper over
 * it, and compare the requests that reach the fake with the events that come back. An answer is
 * seen only once the service is flushed or updated, unless the fake is in sync mode. SocialHelper
 * and the service are shared by the whole process, so the fixture resets them around each test.
 */
#include "game/services/SocialHelper.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "game/core/Game.hpp"
#include "game/services/GPSConstants.hpp"
#include "game/services/ServiceDialogs.hpp"
#include "platform/config/DeploymentConfig.hpp"
#include "platform/engine/Log.hpp"
#include "platform/input/Device.hpp"
#include "platform/process/ProcessState.hpp"
#include "platform/services/LocalGamesService.hpp"
#include "platform/storage/KeyValueStore.hpp"
#include "tests/game/services/FakeGamesService.hpp"
#include "tests/support/TempFolder.hpp"

namespace {

using platform::GamesService;

// Every outcome raised on the four events, as "event:value".
class Outcomes {
  public:
    // Subscribes to all four events into one list, so a test sees the order across events as well
    // as their values. Only what is raised after construction is recorded.
    Outcomes() {
        Watch(SocialHelper::OnGamesLoginFinished(), "login");
        Watch(SocialHelper::OnAchievementUnlocked(), "unlock");
        Watch(SocialHelper::OnAchievementProgress(), "progress");
        Watch(SocialHelper::OnScoreReported(), "score");
    }
    std::vector<std::string> seen;

  private:
    void Watch(platform::Event<const BoolEventArgs&>& event, std::string name) {
        // The handler captures this object's address, so a recorder must not be copied or moved
        // while it is subscribed.
        tokens_.push_back(event.Subscribe([this, name](const BoolEventArgs& args) {
            seen.push_back(name + ":" + (args.value ? "true" : "false"));
        }));
    }
    // Declared after the list, so the subscriptions are destroyed first and never outlive the
    // vector they write to.
    std::vector<platform::Subscription> tokens_;
};

class SocialHelperServiceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::ResetProcessState();
        Game::ResetForNewProcess();
        // A short id that the score test can recognise; TearDown puts the usual one back because
        // the value is shared by the whole process.
        GPSConstants::leaderboard_best_scores = "board";
    }
    void TearDown() override {
        ServiceDialogs::connectivityDialog = nullptr;
        platform::ResetProcessState();
        Game::ResetForNewProcess();
        GPSConstants::leaderboard_best_scores = "leaderboard_best_scores";
    }

    // The bridge initialised over a fake service in the given sign-in state.
    FakeGamesService& Initialized(bool signedIn, bool sync = false) {
        // Activated before Initialize, which otherwise starts the local service itself.
        auto& fake =
            static_cast<FakeGamesService&>(GamesService::Activate(std::make_unique<FakeGamesService>()));
        fake.signedIn = signedIn;
        fake.sync = sync;
        SocialHelper::Initialize();
        // Initialize sends a sign-in of its own. Its answer is delivered and its entry cleared
        // here, so a test sees only the requests it makes.
        fake.Flush();
        fake.calls.clear();
        return fake;
    }
};

TEST_F(SocialHelperServiceTest, InitializeStartsTheLocalServiceAndOneSignIn) {
    platform::testing::TempFolder folder;
    // The local service keeps its file in the folder of the open store, so the store is opened in
    // a temporary folder first.
    platform::PlayerPrefs::Open(folder / "prefs.sqlite");
    // Made before Initialize so that the login answer is not missed.
    Outcomes outcomes;
    SocialHelper::Initialize();
    ASSERT_NE(GamesService::Active(), nullptr);
    EXPECT_TRUE(SocialHelper::Initialized);
    EXPECT_EQ(SocialHelper::GetSocialPlatform(), "Local");
    EXPECT_TRUE(std::filesystem::exists(folder / platform::LocalGamesService::kFileName));
    EXPECT_FALSE(SocialHelper::IsGamesAuthenticated()) << "the answer comes at the service's pump";
    EXPECT_TRUE(outcomes.seen.empty());

    GamesService::Active()->Update();
    EXPECT_TRUE(SocialHelper::IsGamesAuthenticated());
    EXPECT_EQ(outcomes.seen, std::vector<std::string>{"login:true"});

    SocialHelper::Initialize();
    // Pumped again, so that a second sign-in, if one had been sent, would show up as a second
    // login event.
    GamesService::Active()->Update();
    EXPECT_EQ(outcomes.seen, std::vector<std::string>{"login:true"}) << "a second Initialize does nothing";
    platform::PlayerPrefs::Close();
}

TEST_F(SocialHelperServiceTest, ADeploymentThatStartsSignedOutIsRefusedAtSignIn) {
    platform::testing::TempFolder folder;
    platform::PlayerPrefs::Open(folder / "prefs.sqlite");
    // Set before Initialize, because the sign-in that it refuses starts there.
    SocialHelper::SetDeployment(
        platform::DeploymentConfig::FromText(R"({"gamesServiceSignedOut":true})", "test"));
    Outcomes outcomes;
    SocialHelper::Initialize();
    GamesService::Active()->Update();
    EXPECT_FALSE(SocialHelper::IsGamesAuthenticated());
    EXPECT_EQ(outcomes.seen, std::vector<std::string>{"login:false"});
    // An empty configuration is put back so that the signed-out switch does not carry over into
    // later tests.
    SocialHelper::SetDeployment(platform::DeploymentConfig::FromText("{}", "test"));
    platform::PlayerPrefs::Close();
}

// A report made while signed out is answered locally: its event is raised as false before the call
// returns, and the request is still kept in the log that Requests returns.
TEST_F(SocialHelperServiceTest, ReportsWhileSignedOutRaiseFalseAtOnceAndSendNothing) {
    FakeGamesService& service = Initialized(false);
    Outcomes outcomes;
    EXPECT_FALSE(SocialHelper::UnlockAchievement("titanic", "Achievement: TITANIC"));
    SocialHelper::ProgressAchivement("bbq", 1, 25, "Achievement: BBQ");
    SocialHelper::ReportHighscore(500.0f);
    EXPECT_EQ(outcomes.seen, (std::vector<std::string>{"unlock:false", "progress:false", "score:false"}));
    EXPECT_TRUE(service.calls.empty());
    EXPECT_EQ(SocialHelper::Requests().size(), 3u) << "kept in the debug log all the same";
}

// An unlock is sent as progress of 100 percent, while step progress is sent as an increment. For 3
// of 25 steps the amount sent is 3, the plain step count and not a percentage.
TEST_F(SocialHelperServiceTest, ReportsWhileSignedInGoOutAndRaiseTheServicesAnswer) {
    FakeGamesService& service = Initialized(true);
    Outcomes outcomes;
    SocialHelper::UnlockAchievement("titanic", "Achievement: TITANIC");
    SocialHelper::ProgressAchivement("gears", 0, 10000, "Achievement: GEARS_NINJA");
    SocialHelper::ProgressAchivement("bbq", 3, 25, "");
    ASSERT_EQ(service.calls.size(), 3u);
    EXPECT_EQ(service.calls[0].what, "progress");
    EXPECT_EQ(service.calls[0].id, "titanic");
    EXPECT_EQ(service.calls[0].amount, 100.0);
    EXPECT_EQ(service.calls[1].what, "increment");
    EXPECT_EQ(service.calls[1].amount, 0.0) << "no steps are still sent";
    EXPECT_EQ(service.calls[2].amount, 3.0);
    EXPECT_TRUE(outcomes.seen.empty()) << "answers wait for the service";

    // Changed after the three requests were sent but before they are answered, so all three come
    // back false, in the order they were made.
    service.answer = false;
    service.Flush();
    EXPECT_EQ(outcomes.seen, (std::vector<std::string>{"unlock:false", "progress:false", "progress:false"}));
}

// The return value and the event can differ. In sync mode both follow the answer; when the answer
// comes later the call has already returned false, and the event alone reports the success.
TEST_F(SocialHelperServiceTest, AnUnlockIsTrueOnlyWhenTheServiceAnsweredBeforeTheCallReturned) {
    FakeGamesService& service = Initialized(true, /*sync=*/true);
    Outcomes outcomes;
    EXPECT_TRUE(SocialHelper::UnlockAchievement("titanic", ""));
    service.answer = false;
    EXPECT_FALSE(SocialHelper::UnlockAchievement("titanic", ""));

    service.sync = false;
    service.answer = true;
    EXPECT_FALSE(SocialHelper::UnlockAchievement("titanic", ""))
        << "a late success no longer reaches the caller";
    service.Flush();
    EXPECT_EQ(outcomes.seen, (std::vector<std::string>{"unlock:true", "unlock:false", "unlock:true"}));
}

TEST_F(SocialHelperServiceTest, ScoresAreTruncatedTowardZeroToTheBestScoresBoard) {
    FakeGamesService& service = Initialized(true);
    // The negative value tells truncation from rounding down: -5.7 becomes -5, where a floor would
    // give -6.
    for (float score : {12399.9f, 0.0f, -5.7f, 12345.0f}) {
        SocialHelper::ReportHighscore(score);
    }
    EXPECT_EQ(service.scores, (std::vector<std::int64_t>{12399, 0, -5, 12345}));
    ASSERT_FALSE(service.calls.empty());
    EXPECT_EQ(service.calls[0].id, "board");
}

TEST_F(SocialHelperServiceTest, AScoreThatIsNotAFiniteNumberIsNotSent) {
    FakeGamesService& service = Initialized(true);
    Outcomes outcomes;
    const float inf = std::numeric_limits<float>::infinity();
    // 1e30 is finite, but far above the largest 64-bit integer, about 9.2e18, and converting it
    // would be undefined. It is therefore refused along with the infinities and the value that is
    // not a number.
    for (float score : {std::nanf(""), inf, -inf, 1e30f}) {
        SocialHelper::ReportHighscore(score);
    }
    EXPECT_TRUE(service.scores.empty());
    EXPECT_EQ(outcomes.seen, std::vector<std::string>(4, "score:false"));
}

// Tries both screens in three states. Offline, each call shows the connectivity dialog; signed
// out, a sign-in is started instead of a screen; only online and signed in do the screens open.
TEST_F(SocialHelperServiceTest, ServiceScreensOpenOnlyWhenOnlineAndSignedIn) {
    struct Case {
        const char* name;
        bool online;
        bool signedIn;
        bool opened;
        // Counted per call; two screens are tried, so the check below doubles it.
        int dialogs;
        bool signInStarted;
    };
    for (const Case& c :
         {Case{"offline", false, true, false, 1, false}, Case{"signed out", true, false, false, 0, true},
          Case{"signed in", true, true, true, 0, false}}) {
        SCOPED_TRACE(c.name);
        // Each row needs its own fresh process and service, so the fixture's steps are run by
        // hand. The matching TearDown also drops the dialog hook, which refers to a counter local
        // to this pass.
        SetUp();
        FakeGamesService& service = Initialized(c.signedIn);
        int dialogs = 0;
        ServiceDialogs::connectivityDialog = [&dialogs] { ++dialogs; };
        platform::Device::SetInternetReachability(
            c.online ? platform::NetworkReachability::ReachableViaLocalAreaNetwork
                     : platform::NetworkReachability::NotReachable);
        EXPECT_EQ(SocialHelper::ShowAchievementsUI(), c.opened);
        EXPECT_EQ(SocialHelper::ShowLeaderboardUI(), c.opened);
        EXPECT_EQ(dialogs, 2 * c.dialogs);
        EXPECT_EQ(service.screens.size(), c.opened ? 2u : 0u);
        // The calls were cleared after initialising, so an authenticate entry here can only come
        // from asking for a screen.
        const bool signInStarted = !service.calls.empty() && service.calls[0].what == "authenticate";
        EXPECT_EQ(signInStarted, c.signInStarted);
        TearDown();
    }
}

TEST_F(SocialHelperServiceTest, BeforeInitialisationNothingReachesTheServiceOrTheEvents) {
    auto& service =
        static_cast<FakeGamesService&>(GamesService::Activate(std::make_unique<FakeGamesService>()));
    // Signed in on purpose: the refusals below then come from the skipped Initialize and not from
    // the sign-in state.
    service.signedIn = true;
    Outcomes outcomes;
    platform::ScopedLogCapture log;
    EXPECT_FALSE(SocialHelper::IsGamesAuthenticated());
    SocialHelper::GamesAuthenticate();
    SocialHelper::UnlockAchievement("titanic", "");
    SocialHelper::ReportHighscore(1.0f);
    EXPECT_TRUE(service.calls.empty());
    EXPECT_TRUE(outcomes.seen.empty());
    // One warning for each of the four calls above, the plain query included.
    EXPECT_EQ(log.Lines().size(), 4u);
    EXPECT_TRUE(log.Contains("SocialHelper not initialized."));
}

TEST_F(SocialHelperServiceTest, VerboseLinesAreWrittenOnlyBehindTheSwitch) {
    for (bool enabled : {false, true}) {
        SCOPED_TRACE(enabled ? "on" : "off");
        SetUp();
        // Set after SetUp, which resets the process, and before Initialized, whose first line is
        // among those checked.
        SocialHelper::LogEnabled = enabled;
        platform::ScopedLogCapture log;
        FakeGamesService& service = Initialized(true);
        SocialHelper::UnlockAchievement("titanic", "Achievement: TITANIC");
        SocialHelper::ProgressAchivement("bbq", 1, 25, "Achievement: BBQ");
        SocialHelper::ReportHighscore(10.0f);
        // The outcome lines are written when the answers arrive, so the fake has to be flushed
        // before the log is searched.
        service.Flush();
        for (const char* line :
             {"[SocialHelper] Initializing.", "[SocialHelper] OnGamesLoginFinished(True).",
              "Achievement: TITANIC OnAchievementUnlocked(True).",
              "Achievement: BBQ OnAchievementProgress(True).", "[SocialHelper] OnScoreReported(True)."}) {
            // One check serves both passes: each line must be present with the switch on and
            // absent with it off.
            EXPECT_EQ(log.Contains(line), enabled) << line;
        }
        SocialHelper::LogEnabled = false;
        TearDown();
    }
}

}  // namespace
