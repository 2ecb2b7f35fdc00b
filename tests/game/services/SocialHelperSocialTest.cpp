/*
 * Checks the social-network side of SocialHelper: logging in and out, the dialogs shown for
 * results, rewarded sharing, invitations and screenshots. Most tests initialise it over a
 * FakeSocialProfile, make a request, then raise the service's result events by hand and look at
 * the dialogs and callbacks that follow. The dialogs are replaced by hooks that only record. A
 * second fixture adds a data folder and a scene, for what must reach the store or survive a
 * restart. The reset of shared state around each test also drops any share still waiting.
 */
#include "game/services/SocialHelper.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/core/Game.hpp"
#include "game/core/OptionsManager.hpp"
#include "game/savedata/PersistentDataManager.hpp"
#include "game/savedata/SecurePlayerPrefs.hpp"
#include "game/services/ServiceDialogs.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/input/Device.hpp"
#include "platform/process/ProcessState.hpp"
#include "platform/render/Graphics.hpp"
#include "platform/services/LocalSocialProfile.hpp"
#include "platform/text/Localisation.hpp"
#include "platform/ui/RichText.hpp"
#include "tests/game/savedata/TempPrefs.hpp"
#include "tests/game/services/FakeSocialProfile.hpp"
#include "tests/support/CaseName.hpp"

namespace {

using platform::Provider;
using platform::SocialActionType;

class SocialHelperSocialTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::ResetProcessState();
        Game::ResetForNewProcess();
        // All three hooks add to one list, so a test can check both which dialogs came up and in
        // what order. The smile dialog adds its title there and keeps its full contents in
        // dialogs.
        ServiceDialogs::connectivityDialog = [this] { shown.push_back("connectivity"); };
        ServiceDialogs::loginDialog = [this] { shown.push_back("login"); };
        ServiceDialogs::smileDialog = [this](const ServiceDialogs::Dialog& dialog) {
            dialogs.push_back(dialog);
            shown.push_back(dialog.title);
        };
    }
    // The hooks capture the fixture, so they are removed before it is destroyed.
    void TearDown() override {
        ServiceDialogs::connectivityDialog = nullptr;
        ServiceDialogs::loginDialog = nullptr;
        ServiceDialogs::smileDialog = nullptr;
        platform::ResetProcessState();
        Game::ResetForNewProcess();
    }

    // The bridge initialised over a fake social service.
    FakeSocialProfile& Initialized() {
        auto& fake = static_cast<FakeSocialProfile&>(
            platform::SocialProfile::Activate(std::make_unique<FakeSocialProfile>()));
        // The fake must already be active here, so that SocialHelper subscribes to its events. The
        // "initialize" line is then cleared to leave only the test's own requests.
        SocialHelper::Initialize();
        fake.calls.clear();
        return fake;
    }

    // A share whose callback writes what it heard into `heard`.
    static std::function<void(bool)> Recorder(std::vector<std::string>& heard, std::string name) {
        // The list is captured by reference and must outlive the callback; the name is copied, so
        // that one list can tell several shares apart.
        return [&heard, name](bool posted) { heard.push_back(name + (posted ? ":true" : ":false")); };
    }

    std::vector<std::string> shown;
    std::vector<ServiceDialogs::Dialog> dialogs;
};

struct NetworkCase {
    // Must match the provider's printed name, because the expected request lines are built from
    // it.
    std::string name;
    Provider provider;
    std::string payload;
};

class SocialLoginPerNetwork : public SocialHelperSocialTest,
                              public ::testing::WithParamInterface<NetworkCase> {};

// Takes one network through a full round. The active provider is worked out from the service's
// login state, so it appears when the flag is set and disappears after the logout.
TEST_P(SocialLoginPerNetwork, LogsInOnceLogsOutAndBecomesTheActiveProvider) {
    const NetworkCase& c = GetParam();
    FakeSocialProfile& fake = Initialized();
    EXPECT_EQ(SocialHelper::GetActiveProvider(), std::nullopt);
    EXPECT_EQ(SocialHelper::GetLoginPayload(c.provider), c.payload);

    SocialHelper::Login(c.provider);
    EXPECT_EQ(fake.calls, std::vector<std::string>{"login " + c.name + " " + c.payload});
    // The fake does not log in by itself, so the success is played here.
    fake.SetLoggedIn(c.provider, true);
    EXPECT_EQ(SocialHelper::GetActiveProvider(), c.provider);

    fake.calls.clear();
    SocialHelper::Login(c.provider);
    EXPECT_TRUE(fake.calls.empty()) << "already logged in: nothing is sent";

    SocialHelper::Logout(c.provider);
    EXPECT_EQ(fake.calls, std::vector<std::string>{"logout " + c.name});
    EXPECT_EQ(SocialHelper::GetActiveProvider(), std::nullopt);
    EXPECT_TRUE(shown.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Networks, SocialLoginPerNetwork,
    ::testing::Values(NetworkCase{"FACEBOOK", Provider::FACEBOOK, "FACEBOOK_HELLO_@_ZIBBET_THE_GORVANE"},
                      NetworkCase{"TWITTER", Provider::TWITTER, "TWITTER_HELLO_@_ZIBBET_THE_GORVANE"}),
    [](const auto& testInfo) { return testsupport::CaseName(testInfo.param.name); });

TEST_F(SocialHelperSocialTest, FacebookIsTheActiveProviderWhenBothAreLoggedIn) {
    FakeSocialProfile& fake = Initialized();
    // Twitter is logged in first, so the switch to Facebook shows a fixed preference and not
    // simply the earliest login.
    fake.SetLoggedIn(Provider::TWITTER, true);
    EXPECT_EQ(SocialHelper::GetActiveProvider(), Provider::TWITTER);
    fake.SetLoggedIn(Provider::FACEBOOK, true);
    EXPECT_EQ(SocialHelper::GetActiveProvider(), Provider::FACEBOOK);
}

TEST_F(SocialHelperSocialTest, ALoginBeforeInitializeOnlyWarns) {
    auto& fake = static_cast<FakeSocialProfile&>(
        platform::SocialProfile::Activate(std::make_unique<FakeSocialProfile>()));
    platform::ScopedLogCapture log;
    SocialHelper::Login(Provider::FACEBOOK);
    EXPECT_TRUE(fake.calls.empty());
    EXPECT_TRUE(log.Contains("SocialHelper not initialized.")) << log.Joined();
}

TEST_F(SocialHelperSocialTest, AnotherNetworkHasNoLoginPayload) {
    try {
        // The value 7 matches neither network. If nothing is thrown, FAIL is reached; an exception
        // of another type is not caught here and fails the test as well.
        SocialHelper::GetLoginPayload(static_cast<Provider>(7));
        FAIL() << "no payload for an unknown network";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Only Facebook and Twitter are currently supported");
    }
}

TEST_F(SocialHelperSocialTest, InitializeSubscribesTheResultsOnceAndStartsTheService) {
    FakeSocialProfile& fake = static_cast<FakeSocialProfile&>(
        platform::SocialProfile::Activate(std::make_unique<FakeSocialProfile>()));
    SocialHelper::Initialize();
    SocialHelper::Initialize();
    EXPECT_EQ(fake.calls, std::vector<std::string>{"initialize"});
    // Raised once after two calls to Initialize: a second subscription would show the dialog
    // twice.
    fake.loginCancelled.Invoke(Provider::FACEBOOK, false, "");
    EXPECT_EQ(shown, std::vector<std::string>{":/"});
}

// Each result handler's dialog: title, message, buttons.
struct ResultCase {
    std::string name;
    // Takes the fake as an argument because the rows are built before any test has created one.
    std::function<void(FakeSocialProfile&)> raise;
    // Empty when the result must not show a dialog at all.
    std::optional<ServiceDialogs::Dialog> dialog;
};

class SocialResultDialog : public SocialHelperSocialTest, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(SocialResultDialog, ShowsItsTextsOrNothing) {
    const ResultCase& c = GetParam();
    // The failed-action dialog takes its message and button from these two keys, so known texts
    // are added for it to find. The expected texts of the other dialogs are plain English in the
    // table.
    platform::Localisation::Add("en-US", "social_action_failed", "It failed");
    platform::Localisation::Add("en-US", "ok", "OK!");
    FakeSocialProfile& fake = Initialized();
    c.raise(fake);
    if (!c.dialog) {
        EXPECT_TRUE(dialogs.empty());
        return;
    }
    // The four texts are compared but not the button actions; the retry action has a test of its
    // own below.
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].title, c.dialog->title);
    EXPECT_EQ(dialogs[0].message, c.dialog->message);
    EXPECT_EQ(dialogs[0].positive, c.dialog->positive);
    EXPECT_EQ(dialogs[0].negative, c.dialog->negative);
}

// At namespace scope, so the lambdas in the table can use it without a capture.
const platform::UserProfile kAda{Provider::TWITTER, "id", "Ada", ""};

// The boolean in the login events marks an automatic login. It silences a finished and a failed
// login, but a cancelled one shows its dialog either way. The reason "why" appears in none of the
// dialogs.
INSTANTIATE_TEST_SUITE_P(
    Results, SocialResultDialog,
    ::testing::Values(
        ResultCase{"LoginFinished", [](FakeSocialProfile& f) { f.loginFinished.Invoke(kAda, false, "p"); },
                   ServiceDialogs::Dialog{":)", "Yaiii!\nWelcome Ada", "Okay", "", {}, {}}},
        ResultCase{"AutomaticLoginFinished",
                   [](FakeSocialProfile& f) { f.loginFinished.Invoke(kAda, true, "p"); }, std::nullopt},
        ResultCase{"LoginCancelled",
                   [](FakeSocialProfile& f) { f.loginCancelled.Invoke(Provider::FACEBOOK, false, "p"); },
                   ServiceDialogs::Dialog{
                       ":/", "Oh... Come on. \nWe won't post anything to your wall!", "Cool", "", {}, {}}},
        ResultCase{"AutomaticLoginCancelled",
                   [](FakeSocialProfile& f) { f.loginCancelled.Invoke(Provider::FACEBOOK, true, "p"); },
                   ServiceDialogs::Dialog{
                       ":/", "Oh... Come on. \nWe won't post anything to your wall!", "Cool", "", {}, {}}},
        ResultCase{"LoginFailed",
                   [](FakeSocialProfile& f) { f.loginFailed.Invoke(Provider::TWITTER, "why", false, "p"); },
                   ServiceDialogs::Dialog{
                       ":/", "Sometin' went wrong pal!", "Try again", "Hm...  Never mind", {}, {}}},
        ResultCase{"AutomaticLoginFailed",
                   [](FakeSocialProfile& f) { f.loginFailed.Invoke(Provider::TWITTER, "why", true, "p"); },
                   std::nullopt},
        ResultCase{"ActionFailed",
                   [](FakeSocialProfile& f) {
                       f.socialActionFailed.Invoke(Provider::FACEBOOK, SocialActionType::INVITE, "why", "p");
                   },
                   ServiceDialogs::Dialog{":(", "It failed", "OK!", "", {}, {}}},
        ResultCase{"ActionFinished",
                   [](FakeSocialProfile& f) {
                       f.socialActionFinished.Invoke(Provider::FACEBOOK, SocialActionType::UPLOAD_IMAGE, "p");
                   },
                   std::nullopt}),
    [](const auto& testInfo) { return testsupport::CaseName(testInfo.param.name); });

TEST_F(SocialHelperSocialTest, TryAgainLogsInToTheSameNetworkAgain) {
    FakeSocialProfile& fake = Initialized();
    fake.loginFailed.Invoke(Provider::TWITTER, "why", false, "p");
    ASSERT_EQ(dialogs.size(), 1u);
    ASSERT_TRUE(dialogs[0].onPositive);
    // Declining needs no action, so the second button has a label but no callback.
    EXPECT_FALSE(dialogs[0].onNegative);
    // Runs the button's action directly, since the hook only records the dialog. The network in
    // the new request must be the one that failed.
    dialogs[0].onPositive();
    EXPECT_EQ(fake.calls, std::vector<std::string>{"login TWITTER TWITTER_HELLO_@_ZIBBET_THE_GORVANE"});
}

// The player's name comes from the network and is placed in a message that is parsed as rich text.
// If its tags took effect, the parse would give a bold, red "Eve" in a run of its own instead of
// one plain run.
TEST_F(SocialHelperSocialTest, MarkupInTheNameIsShownAsTyped) {
    FakeSocialProfile& fake = Initialized();
    fake.loginFinished.Invoke({Provider::FACEBOOK, "id", "<color=red><b>Eve</b>", ""}, false, "");
    ASSERT_EQ(dialogs.size(), 1u);
    platform::RichText::Run base;
    const auto runs = platform::RichText::Parse(dialogs[0].message, base);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, "Yaiii!\nWelcome <color=red><b>Eve</b>");
    EXPECT_FALSE(runs[0].bold);
    EXPECT_EQ(runs[0].color, base.color);
}

// Neither share may wait for a result that will not come. With no provider the login dialog is
// shown, with no connection the connectivity one, and the callback hears false inside the call.
TEST_F(SocialHelperSocialTest, AShareWithoutALoginOrANetworkHearsFalseAtOnce) {
    FakeSocialProfile& fake = Initialized();
    std::vector<std::string> heard;
    SocialHelper::ShareWithReward(SocialHelper::GetActiveProvider(), Recorder(heard, "a"));
    EXPECT_EQ(shown, std::vector<std::string>{"login"});
    fake.SetLoggedIn(Provider::TWITTER, true);
    platform::Device::SetInternetReachability(platform::NetworkReachability::NotReachable);
    SocialHelper::ShareWithReward(SocialHelper::GetActiveProvider(), Recorder(heard, "b"));
    EXPECT_EQ(shown, (std::vector<std::string>{"login", "connectivity"}));
    EXPECT_EQ(heard, (std::vector<std::string>{"a:false", "b:false"}));
    EXPECT_TRUE(fake.calls.empty());
    // No callback may be left behind, or a story reported later would pay a share that was already
    // refused.
    EXPECT_FALSE(SocialHelper::ShareWithRewardCallback);
}

// The callback is the reward, so it must run only when the shared story is reported as posted, and
// only once.
TEST_F(SocialHelperSocialTest, APostedShareIsPaidOnce) {
    FakeSocialProfile& fake = Initialized();
    fake.SetLoggedIn(Provider::FACEBOOK, true);
    std::vector<std::string> heard;
    SocialHelper::ShareWithReward(Provider::FACEBOOK, Recorder(heard, "a"));
    EXPECT_EQ(fake.calls, std::vector<std::string>{"story FACEBOOK SHARE_APP_HELLO_@_ZIBBET_THE_GORVANE"});
    EXPECT_EQ(fake.lastStory.message, "I'm loving this game!");
    EXPECT_EQ(fake.lastStory.caption, "Come join us!");
    EXPECT_TRUE(heard.empty()) << "paid when the story is reported, not when asked";

    // Two near misses: the right action with another payload, then the right payload with another
    // action. Both must match before the reward is given.
    fake.socialActionFinished.Invoke(Provider::FACEBOOK, SocialActionType::UPDATE_STORY, "another payload");
    fake.socialActionFinished.Invoke(Provider::FACEBOOK, SocialActionType::INVITE,
                                     SocialHelper::SHARE_APP_PAYLOAD);
    EXPECT_TRUE(heard.empty());
    fake.socialActionFinished.Invoke(Provider::FACEBOOK, SocialActionType::UPDATE_STORY,
                                     SocialHelper::SHARE_APP_PAYLOAD);
    // The same report a second time finds the callback already used, so the list below still holds
    // one entry.
    fake.socialActionFinished.Invoke(Provider::FACEBOOK, SocialActionType::UPDATE_STORY,
                                     SocialHelper::SHARE_APP_PAYLOAD);
    EXPECT_EQ(heard, std::vector<std::string>{"a:true"});
    EXPECT_TRUE(shown.empty());
}

TEST_F(SocialHelperSocialTest, AnEarlierShareNeverPaysALaterOne) {
    FakeSocialProfile& fake = Initialized();
    fake.SetLoggedIn(Provider::FACEBOOK, true);
    std::vector<std::string> heard;
    // The first share fails; its callback is told so and is gone.
    SocialHelper::ShareWithReward(Provider::FACEBOOK, Recorder(heard, "a"));
    // A failure ends the share as surely as a success: the callback hears false, and the dialog
    // for failed actions is shown too.
    fake.socialActionFailed.Invoke(Provider::FACEBOOK, SocialActionType::UPDATE_STORY, "why",
                                   SocialHelper::SHARE_APP_PAYLOAD);
    EXPECT_EQ(heard, std::vector<std::string>{"a:false"});
    EXPECT_EQ(shown, std::vector<std::string>{":("});
    // A success that arrives after the failure has no callback left to pay.
    fake.socialActionFinished.Invoke(Provider::FACEBOOK, SocialActionType::UPDATE_STORY,
                                     SocialHelper::SHARE_APP_PAYLOAD);
    EXPECT_EQ(heard, std::vector<std::string>{"a:false"});

    // Two shares in flight: the first one's answer does not pay the second's callback.
    SocialHelper::ShareWithReward(Provider::FACEBOOK, Recorder(heard, "b"));
    // Takes the place of the waiting callback "b", which hears nothing from here on, not even
    // false.
    SocialHelper::ShareWithReward(Provider::FACEBOOK, Recorder(heard, "c"));
    // With two shares in flight the first report is counted against "b" and pays nobody. The
    // second report belongs to "c" and pays it, although both carry the same payload.
    fake.socialActionFinished.Invoke(Provider::FACEBOOK, SocialActionType::UPDATE_STORY,
                                     SocialHelper::SHARE_APP_PAYLOAD);
    EXPECT_EQ(heard, std::vector<std::string>{"a:false"});
    fake.socialActionFinished.Invoke(Provider::FACEBOOK, SocialActionType::UPDATE_STORY,
                                     SocialHelper::SHARE_APP_PAYLOAD);
    EXPECT_EQ(heard, (std::vector<std::string>{"a:false", "c:true"}));
}

TEST_F(SocialHelperSocialTest, InvitingSendsTheInvitationAfterTheChecks) {
    FakeSocialProfile& fake = Initialized();
    SocialHelper::InviteFriendsWithReward(SocialHelper::GetActiveProvider());
    EXPECT_EQ(shown, std::vector<std::string>{"login"});
    fake.SetLoggedIn(Provider::TWITTER, true);
    SocialHelper::InviteFriendsWithReward(Provider::TWITTER);
    // A single line in the list also shows that the attempt without a login sent nothing.
    EXPECT_EQ(fake.calls, std::vector<std::string>{"invite TWITTER INVITE_HELLO_@_ZIBBET_THE_GORVANE"});
}

// With the real local service over a data folder: the whole round of a login through the frame pump.
class SocialHelperLocalTest : public TempPrefs {
  protected:
    void SetUp() override {
        platform::ResetProcessState();
        Game::ResetForNewProcess();
        // The store is opened after the process reset, so that the reset does not undo it.
        TempPrefs::SetUp();
        ServiceDialogs::smileDialog = [this](const ServiceDialogs::Dialog& d) {
            messages.push_back(d.message);
        };
    }
    void TearDown() override {
        ServiceDialogs::smileDialog = nullptr;
        // The scene is destroyed before the process state is reset, so its components go while the
        // state they use is still there.
        scene.reset();
        platform::ResetProcessState();
        Game::ResetForNewProcess();
        TempPrefs::TearDown();
    }
    std::unique_ptr<platform::Scene> scene = std::make_unique<platform::Scene>("Game");
    std::vector<std::string> messages;
};

TEST_F(SocialHelperLocalTest, ALoginWelcomesThePlayerAndARestartRestoresItQuietly) {
    // No service has been activated, so Initialize starts the local one over the open store.
    SocialHelper::Initialize();
    ASSERT_NE(platform::SocialProfile::Active(), nullptr);
    SocialHelper::Login(Provider::TWITTER);
    // One frame is enough: it pumps the service, which answers the login and raises the welcome.
    scene->Tick(1.0f / 60.0f);
    EXPECT_EQ(SocialHelper::GetActiveProvider(), Provider::TWITTER);
    EXPECT_EQ(messages, std::vector<std::string>{"Yaiii!\nWelcome Player"});

    // A new process over the same folder: logged in still, and no second welcome.
    platform::ResetProcessState();
    Game::ResetForNewProcess();
    // The reset stands for the end of the process, so the store is opened again from the same
    // path; the saved login can come only from there.
    platform::PlayerPrefs::Open(PrefsPath());
    scene = std::make_unique<platform::Scene>("Game");
    SocialHelper::Initialize();
    scene->Tick(1.0f / 60.0f);
    EXPECT_EQ(SocialHelper::GetActiveProvider(), Provider::TWITTER);
    // Still the one message from the first run: the restored login is an automatic one and shows
    // no welcome.
    EXPECT_EQ(messages.size(), 1u);
}

TEST_F(SocialHelperLocalTest, AFailedLoginSwitchesAStoredLoginSettingOff) {
    platform::GameObject* object = scene->CreateGameObject("PersistentData");
    PersistentDataManager* data = object->AddComponent<PersistentDataManager>();
    object->AddComponent<OptionsManager>();
    // Both settings start switched on, so the test can show that only the one of the failing
    // network changes.
    data->AvailableSettings.push_back({"ZIBBET_SETTINGS_IDS_FACEBOOK_LOGIN", "fb", std::nullopt, true});
    data->AvailableSettings.push_back({"ZIBBET_SETTINGS_IDS_TWITTER_LOGIN", "tw", std::nullopt, true});
    auto& fake = static_cast<FakeSocialProfile&>(
        platform::SocialProfile::Activate(std::make_unique<FakeSocialProfile>()));
    SocialHelper::Initialize();
    // Raised as an automatic login: that keeps the dialog away, but the setting is switched off
    // all the same.
    fake.loginFailed.Invoke(Provider::FACEBOOK, "why", true, "");

    EXPECT_FALSE(OptionsManager::GetInstance()->GetSettingByID("ZIBBET_SETTINGS_IDS_FACEBOOK_LOGIN").active);
    EXPECT_TRUE(OptionsManager::GetInstance()->GetSettingByID("ZIBBET_SETTINGS_IDS_TWITTER_LOGIN").active);
    // Reads the store itself, because the change must be saved and not just made in the manager's
    // memory.
    const auto stored = SecurePlayerPrefs::GetString("ZIBBET_SETTINGS_IDS_FACEBOOK_LOGIN");
    EXPECT_NE(stored.find("false"), std::string::npos) << stored;
    EXPECT_TRUE(messages.empty()) << "an automatic login's failure shows nothing";
}

TEST_F(SocialHelperLocalTest, TheCurrentScreenGoesOnlyToFacebook) {
    // The size of this surface becomes part of the picture's name, as 32x24.
    platform::Graphics::InitHeadless(32, 24);
    platform::Graphics::CaptureFrame((folder / "drawn.png").string());
    auto& fake = static_cast<FakeSocialProfile&>(
        platform::SocialProfile::Activate(std::make_unique<FakeSocialProfile>()));
    SocialHelper::Initialize();
    fake.calls.clear();
    // Twitter alone makes it the active provider, yet no upload may follow: a screenshot depends
    // on the Facebook login, not on the active provider.
    fake.SetLoggedIn(Provider::TWITTER, true);
    SocialHelper::ShareCurrentScreenShot();
    EXPECT_TRUE(fake.calls.empty()) << "logged in to Twitter only";

    // The clock is fixed so that the file name is known: 5 March 2024 at 14:00 becomes
    // 2024-03-05_14-00-00.
    platform::Device::SetLocalNow(std::chrono::local_days{std::chrono::year{2024} / 3 / 5} +
                                  std::chrono::hours{14});
    fake.SetLoggedIn(Provider::FACEBOOK, true);
    SocialHelper::ShareCurrentScreenShot();
    EXPECT_EQ(fake.calls, std::vector<std::string>{"upload FACEBOOK screen_32x24_2024-03-05_14-00-00.png "
                                                   "UPLOAD_SCREENSHOTE_APP_HELLO_@_ZIBBET_THE_GORVANE"});
    // The fake records the upload without reading the picture, so the file itself is checked for
    // separately.
    EXPECT_TRUE(std::filesystem::exists(folder / "screenshots" / "screen_32x24_2024-03-05_14-00-00.png"));
}

}  // namespace
