/*
 * Checks the two overlays that stand over the game, the games service screen and the sandbox ad,
 * inside the loaded scene. Requests go in through the static calls of SocialHelper and AdHandler,
 * a few frames pass, and the overlay's own fields tell what it shows. Sign-in takes frames and
 * must be complete before the lists are opened. The ad tests also need a handheld device, chosen
 * before the scene loads, and they follow the game's silence through the recorded sound mix.
 */
#include "game/scenes/GamesServiceSceneParts.hpp"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "game/services/AdHandler.hpp"
#include "game/services/GPSConstants.hpp"
#include "game/services/GamesServiceScreen.hpp"
#include "game/services/SandboxAdScreen.hpp"
#include "game/services/SocialHelper.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/services/LocalAdMediation.hpp"
#include "platform/services/LocalGamesService.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/RectTransformUtility.hpp"
#include "platform/ui/Text.hpp"
#include "tests/game/scenes/GameSceneFixture.hpp"

namespace {

using Screen = platform::GamesService::Screen;

class GamesServiceScenePartsTest : public GameSceneFixture {
  protected:
    // Looked up by name on each call, so no pointer is kept from one scene load to the next.
    static GamesServiceScreen& GamesScreen() {
        platform::GameObject* object = FindAny("GamesServiceScreen");
        EXPECT_NE(object, nullptr);
        return *object->GetComponent<GamesServiceScreen>();
    }
    static SandboxAdScreen& AdScreen() {
        platform::GameObject* object = FindAny("SandboxAdScreen");
        EXPECT_NE(object, nullptr);
        return *object->GetComponent<SandboxAdScreen>();
    }
    // Taps a button of the overlay where a finger would.
    static void TapButton(const platform::Button& button) {
        const auto* rect = button.GetComponent<platform::RectTransform>();
        const std::array<platform::Vector3, 4> corners = rect->GetWorldCorners();
        // The point has to be worked out with the event camera of the button's own root canvas,
        // not with the game's camera. The middle of two opposite corners is the button's centre.
        const platform::Vector2 point = platform::RectTransformUtility::WorldToScreenPoint(
            button.GetComponentInParent<platform::Canvas>()->rootCanvas()->eventCamera(),
            (corners[0] + corners[2]) * 0.5f);
        // Tap runs two frames, one for the touch and one for the release, so callers can check
        // some results at once.
        Tap(point);
    }
    static float Advertise() {
        const platform::InstanceRecord* mix =
            platform::AudioSystem::Recording().LastInstanceOf("snapshot:/MasterSound");
        // Gives -1 both when no mix was started and when the parameter was never set, so neither
        // case can pass for 0 (game heard) or 1 (game silent).
        return mix != nullptr ? mix->LastValue("ADVERTISE").value_or(-1.0f) : -1.0f;
    }
    // Home on a handheld, with the ads set up and the games service signed in.
    void ReachHandheldHome() {
        // Must come before ReachHome, because the scene's creation steps run inside the load and
        // the ads have to be set up by the end of it.
        platform::Device::SetDeviceType(platform::DeviceType::Handheld);
        ReachHome();
        ASSERT_TRUE(AdHandler::isSetup);
        // Sign-in completes over some frames, so it is waited for and not checked once.
        ASSERT_TRUE(RunUntil([] { return SocialHelper::IsGamesAuthenticated(); }));
    }
};

TEST_F(GamesServiceScenePartsTest, TheAchievementsScreenListsWhatTheServiceKeepsAndItsCloseButtonHidesIt) {
    ReachHome();
    ASSERT_TRUE(RunUntil([] { return SocialHelper::IsGamesAuthenticated(); }));
    auto* service = dynamic_cast<platform::LocalGamesService*>(platform::GamesService::Active());
    // The cast gives null if another kind of service is active, and the test needs the local one
    // for its store path.
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(service->StorePath().parent_path(), folder) << "kept in the data folder";
    const std::string first = GPSConstants::achievement_titanic;
    // Progress of 100 unlocks the achievement, which accounts for the 1 in the "1 of 37 unlocked"
    // expected below.
    service->ReportProgress(first, 100.0, nullptr);

    GamesServiceScreen& screen = GamesScreen();
    EXPECT_FALSE(screen.screen->activeSelf());
    EXPECT_TRUE(SocialHelper::ShowAchievementsUI());
    RunFrames(1);
    ASSERT_EQ(screen.openScreen(), Screen::Achievements);
    EXPECT_TRUE(screen.screen->activeInHierarchy());
    // All 37 have a row although one is unlocked, so locked achievements are listed too.
    EXPECT_EQ(screen.rowTitles().size(), 37u);
    EXPECT_EQ(screen.subtitle->text, "1 of 37 unlocked");
    // The home screen behind is armed for tap-to-play, so this tap would start a run if it got
    // through; the frames after it give such a run time to begin.
    TapEmptyScreen();
    RunFrames(30);
    EXPECT_FALSE(Game::inGame) << "the screen takes the touches meant for the game behind it";
    EXPECT_EQ(screen.openScreen(), Screen::Achievements);

    TapButton(*screen.closeButton);
    EXPECT_FALSE(screen.openScreen().has_value());
    EXPECT_FALSE(screen.screen->activeSelf());
}

TEST_F(GamesServiceScenePartsTest, TheLeaderboardShowsTheBestScoresAsHeights) {
    ReachHome();
    ASSERT_TRUE(RunUntil([] { return SocialHelper::IsGamesAuthenticated(); }));
    // The lower score goes in first, so the expected list also proves the order, best at the top.
    // Scores are shown divided by 100: 98765 reads as 987.65 m and 1234 as 12.34 m.
    SocialHelper::ReportHighscore(1234.0f);
    SocialHelper::ReportHighscore(98765.0f);
    RunFrames(1);
    EXPECT_TRUE(SocialHelper::ShowLeaderboardUI());
    GamesServiceScreen& screen = GamesScreen();
    ASSERT_EQ(screen.openScreen(), Screen::Leaderboard);
    ASSERT_EQ(screen.rowTitles().size(), 2u);
    platform::Transform* content = screen.content->transform();
    std::vector<std::string> heights;
    for (int i = 0; i < content->childCount(); ++i) {
        // Each row keeps its height in a child named Detail; a missing one ends the test before it
        // is read.
        platform::Transform* detail = content->GetChild(i)->Find("Detail");
        ASSERT_NE(detail, nullptr);
        heights.push_back(detail->gameObject()->GetComponent<platform::Text>()->text);
    }
    EXPECT_EQ(heights, (std::vector<std::string>{"987.65 m", "12.34 m"}));
}

TEST_F(GamesServiceScenePartsTest, ARewardedVideoMutesTheGameShowsTheSandboxAdAndItsSkipEarnsNothing) {
    ReachHandheldHome();
    // The starting value is pinned at 0, so the 1 seen later comes from the ad and not from an
    // earlier state.
    ASSERT_EQ(Advertise(), 0.0f);
    std::vector<std::string> answers;
    // The callback writes to a local list by reference, so the list has to outlive the ad. Each
    // answer is stored as result and tag in one string.
    AdHandler::ShowIncentivizedAd(std::string(Constants::INCENTIVIZED_EARN_REVIVE),
                                  [&answers](bool success, const std::string& tag) {
                                      answers.push_back((success ? "true@" : "false@") + tag);
                                  });
    RunFrames(2);
    SandboxAdScreen& ad = AdScreen();
    ASSERT_TRUE(ad.showing());
    EXPECT_TRUE(ad.screen->activeInHierarchy());
    EXPECT_EQ(ad.kind->text, "REWARDED VIDEO");
    EXPECT_EQ(Advertise(), 1.0f) << "the game is silent under the ad";

    TapButton(*ad.skipButton);
    RunFrames(2);
    // Comparing the whole list proves there was exactly one answer, a failure with the tag it was
    // asked for.
    EXPECT_EQ(answers, std::vector<std::string>{"false@" + std::string(Constants::INCENTIVIZED_EARN_REVIVE)});
    EXPECT_EQ(Advertise(), 0.0f);
    EXPECT_FALSE(ad.showing());
    EXPECT_FALSE(ad.screen->activeSelf());
}

TEST_F(GamesServiceScenePartsTest, AVideoPlayedToTheEndSucceedsAndBringsTheSoundBack) {
    ReachHandheldHome();
    int successes = 0;
    // Counts successes only: a failed video leaves 0, and a success reported twice would give 2,
    // so both miss the expected 1.
    AdHandler::ShowVideoAd(std::string(Constants::VIDEO_EARN_REVIVE),
                           [&successes](bool success, const std::string&) { successes += success ? 1 : 0; });
    RunFrames(2);
    EXPECT_EQ(Advertise(), 1.0f);
    // Nothing is tapped here; the ad has to end by itself within ten seconds of frames.
    ASSERT_TRUE(RunUntil([] { return !AdScreen().showing(); }, 10.0f));
    // Two more frames let the answer and the restored sound come through before they are checked.
    RunFrames(2);
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(Advertise(), 0.0f);
}

}  // namespace
