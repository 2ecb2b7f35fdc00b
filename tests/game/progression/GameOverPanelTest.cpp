// The game-over panel in the real game scene: the entry step's order and the card it ends on, the video
// pay-outs, the frame-rate verdict, the slider and the clothes bar, the rating question's replies, the
// counting coin and the replay dialog.
#include "game/art/SpriteLibrary.hpp"
#include "game/core/ScoreController.hpp"
#include "game/menus/ModalsManager.hpp"
#include "game/menus/specialBackground.hpp"
#include "game/models/Constants.hpp"
#include "game/progression/DummyCoin.hpp"
#include "game/progression/MissionCompleteManager.hpp"
#include "game/progression/MissionManager.hpp"
#include "game/progression/ReplayModalController.hpp"
#include "game/progression/endGameController.hpp"
#include "game/savedata/SecurePlayerPrefs.hpp"
#include "game/services/SocialHelper.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/services/Economy.hpp"
#include "platform/services/LocalAdMediation.hpp"
#include "platform/services/LocalRatingPrompt.hpp"
#include "platform/storage/KeyValueStore.hpp"
#include "platform/text/Localisation.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "tests/game/scenes/GameSceneFixture.hpp"
#include "tests/support/CaseName.hpp"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using Request = SocialHelper::Request;

// Each test first loads a real run, then sets up the rating prompt, the ads and the stored values
// it needs, and then enters the panel with Controller().screenFade() or calls one panel method
// directly. The helpers reach the panel through the controller, so none of them may be used before
// StartRun has loaded the scene.
class GameOverPanelBase : public GameSceneFixture {
  protected:
    // A "Restart" load: the run starts without the home screen; the mission service is set up.
    void StartRun() {
        LoadGame("Restart");
        ASSERT_TRUE(RunUntil([] { return Game::inGame; }, 5.0f)) << "the run never started";
        RunSeconds(0.5f);
        // Setup runs only when no mission service exists yet, so one that is already there keeps
        // its state.
        if (MissionManager::GetInstance() == nullptr) {
            Controller().missionComplete->GetComponent<MissionManager>()->Setup();
        }
        // Requests recorded while the run was starting are dropped here, because the step test
        // compares the recorded order from its first entry.
        SocialHelper::ClearRequests();
    }

    static endGameController& Panel() { return *Controller().overPanel->GetComponent<endGameController>(); }
    // Searches direct children only and returns the first match, or null when the panel has no
    // card of that name.
    static platform::GameObject* Card(std::string_view name) {
        for (int i = 0; i < Panel().transform()->childCount(); ++i) {
            platform::GameObject* child = Panel().transform()->GetChild(i)->gameObject();
            if (child->name() == name) {
                return child;
            }
        }
        return nullptr;
    }
    // A missing card counts as down, so a wrong name shows up only where a test expects the card
    // to be up.
    static bool CardUp(std::string_view name) {
        const platform::GameObject* card = Card(name);
        return card != nullptr && card->activeSelf();
    }

    // A prompt in the data folder that asks at the run's end, or one that will not for a long while.
    void UsePrompt(bool asks) {
        const auto path = platform::PlayerPrefs::Store().Path().parent_path() / "rating-test.sqlite";
        // The prompt service takes ownership; prompt_ only observes the same object so that a test
        // can read its counters after the replies.
        prompt_ = &static_cast<platform::LocalRatingPrompt&>(
            platform::RatingPrompt::Activate(std::make_unique<platform::LocalRatingPrompt>(
                path, platform::LocalRatingPrompt::Options{asks ? 1 : 100})));
    }
    // The sandbox ad service with an ad ready for each of the tags.
    static void ReadyAds(platform::AdMediation::Format format, const std::vector<std::string_view>& tags) {
        // An active service is kept and only gets more tags. The offer test relies on this: its
        // second call adds a rewarded video beside the plain one that is already ready.
        platform::AdMediation* ads = platform::AdMediation::Active();
        if (ads == nullptr) {
            ads = &platform::AdMediation::Activate(std::make_unique<platform::LocalAdMediation>());
            ads->Start("test");
        }
        for (std::string_view tag : tags) {
            ads->Fetch(format, std::string(tag));
        }
        // A zero-length update lets the service handle the fetches without any game time passing.
        ads->Update(0.0f);
    }
    static void StoreBest(float meters) {
        SecurePlayerPrefs::SetFloat(Constants::KEYS_HIGHSCORE, meters, Constants::SECURE_INDEX_SETTINGS);
    }
    static int Balance(std::string_view item) { return platform::Economy::GetItemBalance(std::string(item)); }

    // Null until UsePrompt has run, and not owned.
    platform::LocalRatingPrompt* prompt_ = nullptr;
    platform::ScopedLogCapture quiet_;
};

// The entry step, case by case.
enum class Offer { Neither, Rating, Video, RatingAndVideo };

struct StepCase {
    const char* name;
    bool missionCompleted;
    bool newBest;
    Offer offer;
};

class GameOverStepTest : public GameOverPanelBase, public ::testing::WithParamInterface<StepCase> {};

// Sets up one combination, enters the panel, and then checks the requests sent, the values stored,
// the first card shown and finally the results that follow it.
TEST_P(GameOverStepTest, ReportsStoresAndSavesInOrderThenShowsOneCard) {
    const StepCase c = GetParam();
    StartRun();
    UsePrompt(c.offer == Offer::Rating || c.offer == Offer::RatingAndVideo);
    if (c.offer == Offer::Video || c.offer == Offer::RatingAndVideo) {
        ReadyAds(platform::AdMediation::Format::Incentivized, {Constants::INCENTIVIZED_EARN_REVIVE});
        // 46 is the lowest whole draw that yields an offer, so the video does not depend on
        // chance.
        Panel().offerDraw = [] { return 46; };
    }
    MissionManager& missions = *MissionManager::GetInstance();
    Models::Mission* first = missions.activeMission1;
    ASSERT_NE(first, nullptr);
    if (c.missionCompleted) {
        // Adding the mission's full maxValue completes it in one call, which puts the
        // mission-complete screen ahead of the panel.
        missions.IncrementMission(first->type, first->maxValue);
    }
    // A persistent mission part way through: the panel stores its progress.
    Models::Mission* persistent = nullptr;
    // Takes the first persistent mission that is still open among the three levels. There may be
    // none, in which case the later check on saved progress is skipped.
    for (int level = 1; level <= 3 && persistent == nullptr; ++level) {
        Models::Mission* m = missions.GetActiveMissionByLevel(level);
        if (m != nullptr && m->persistent && !m->isCompleted) {
            persistent = m;
        }
    }
    if (persistent != nullptr) {
        // The 1 is what the saved text is searched for further down.
        persistent->value = 1;
    }
    // The stored best as the scene found it at its start.
    StoreBest(c.newBest ? 10.0f : 50.0f);
    // No height is really climbed here, so the starting best, the new-best flag and the height
    // have to be set by hand and must agree with each other before the fade starts.
    Controller().scoreCtrl->initHighScore = SafeFloat(c.newBest ? 10.0f : 50.0f);
    ScoreController::hasNewHighscore = c.newBest;
    Game::animPoints = SafeFloat(30.25f);

    Controller().screenFade();
    if (c.missionCompleted) {
        EXPECT_FALSE(Controller().overPanel->activeSelf()) << "the mission-complete screen comes first";
        // The screen runs in real time; it ends by itself within its bound.
        for (int frame = 0; frame < static_cast<int>(MissionCompleteManager::kLongestSeconds * 60.0f) &&
                            !Controller().overPanel->activeSelf();
             ++frame) {
            // One frame at a time, so the loop stops on the very frame the panel comes up and the
            // checks see it fresh.
            RunFrames(1);
        }
        ASSERT_TRUE(Controller().overPanel->activeSelf()) << "the screen hands over to the panel";
    }

    // Achievements first, then the leaderboard score.
    const std::vector<std::string> expected = {"Achievement: GEARS_NINJA", "Achievement: MASTER_CLIMBER",
                                               "Achievement: QUENDARIX_1", "Achievement: QUENDARIX_2",
                                               "Achievement: QUENDARIX_3", "score"};
    // Only the score and three families of achievements are collected. Other requests may come in
    // between without breaking the comparison, but the order of the collected ones must match
    // exactly.
    std::vector<std::string> seen;
    for (const Request& r : SocialHelper::Requests()) {
        if (r.kind == Request::Kind::Highscore) {
            seen.push_back("score");
            // The leaderboard takes hundredths of a metre: 30.25 x 100 = 3025.
            EXPECT_FLOAT_EQ(r.score, 3025.0f);
        } else if (r.label.starts_with("Achievement: GEARS") || r.label.starts_with("Achievement: MASTER") ||
                   r.label.starts_with("Achievement: QUENDARIX")) {
            seen.push_back(r.label);
        }
    }
    EXPECT_EQ(seen, expected) << c.name;
    for (const Request& r : SocialHelper::Requests()) {
        if (r.label == "Achievement: MASTER_CLIMBER") {
            EXPECT_EQ(r.steps, 12) << "30.25 m x 10000 / 25000, truncated";
        }
    }

    // The stored best changes only when it is beaten: 30.25 replaces 10, while 50 stays.
    EXPECT_FLOAT_EQ(ScoreController::GetPersistedHighscore(), c.newBest ? 30.25f : 50.0f) << c.name;
    EXPECT_EQ(Panel().highScoreTxt->text, c.newBest ? "BEST 30.25m" : "BEST 50.00m") << c.name;
    EXPECT_EQ(Panel().scoreTxt->text, "30.25m");
    if (persistent != nullptr) {
        EXPECT_NE(SecurePlayerPrefs::GetString(persistent->itemID).find("\"value\":1"), std::string::npos)
            << "the active missions are saved: " << SecurePlayerPrefs::GetString(persistent->itemID);
    }

    const bool rating = c.offer == Offer::Rating || c.offer == Offer::RatingAndVideo;
    // Long enough for the first card to come in, yet short of any reply, so exactly one of the
    // three cards should be up.
    RunSeconds(0.6f);
    EXPECT_EQ(Panel().hasRateModal, rating) << c.name;
    EXPECT_EQ(CardUp("RateQuestion"), rating) << c.name;
    EXPECT_EQ(CardUp("AdIncentive"), c.offer == Offer::Video) << c.name << ": no video in a rating run";
    // The background belongs to the video offer alone; neither the rating question nor the results
    // switch it on.
    EXPECT_EQ(Panel().background->gameObject()->activeSelf(), c.offer == Offer::Video) << c.name;
    const bool resultsAtOnce = c.offer == Offer::Neither;
    EXPECT_EQ(Panel().IsShown(), resultsAtOnce) << c.name;
    EXPECT_EQ(CardUp("Results"), resultsAtOnce) << c.name;

    // Whatever came first, the results follow its out-animation.
    if (rating) {
        // Any of the three replies would close the question; this one stands for them, and
        // RatingReplyTest covers each.
        Panel().remindButton->onClick.Invoke();
    } else if (c.offer == Offer::Video) {
        Panel().closeAdButton->onClick.Invoke();
    }
    RunSeconds(1.0f);
    EXPECT_TRUE(Panel().IsShown()) << c.name;
    EXPECT_TRUE(CardUp("Results")) << c.name;
    EXPECT_FALSE(CardUp("RateQuestion"));
    EXPECT_FALSE(CardUp("AdIncentive"));
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 0.0f) << "the results freeze the game behind them";
    EXPECT_EQ(Panel().newHighScore->activeSelf(), c.newBest) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GameOverStepTest,
    ::testing::Values(StepCase{"plain", false, false, Offer::Neither},
                      StepCase{"best and rating", false, true, Offer::Rating},
                      StepCase{"video", false, false, Offer::Video},
                      StepCase{"rating wins over video", false, false, Offer::RatingAndVideo},
                      StepCase{"mission and best", true, true, Offer::Neither},
                      StepCase{"mission and video", true, false, Offer::Video}),
    [](const ::testing::TestParamInfo<StepCase>& param) { return testsupport::CaseName(param.param.name); });

// Single-case tests need a fixture without a parameter, which keeps this class apart from the
// parameterised ones.
class GameOverPanelTest : public GameOverPanelBase {
  protected:
    // The panel up with the results, as after a plain run.
    void ReachResults() {
        // With the prompt set not to ask and no ad made ready, nothing stands between the fade and
        // the results. The helper returns void because the ASSERT macros can only leave a void
        // function.
        StartRun();
        UsePrompt(false);
        Controller().screenFade();
        RunSeconds(0.6f);
        ASSERT_TRUE(Panel().IsShown());
    }
};

TEST_F(GameOverPanelTest, TheOfferDrawNeedsMoreThan45AndPrefersRewardedVideos) {
    StartRun();
    endGameController& panel = Panel();
    int draw = 45;
    // The lambda reads draw by reference, so changing the local variable later changes the panel's
    // next draw.
    panel.offerDraw = [&draw] { return draw; };
    EXPECT_FALSE(panel.RandomizeRewardVideoTag()) << "no ad service at all";
    ReadyAds(platform::AdMediation::Format::Video, {Constants::VIDEO_EARN_HEADSTART});
    EXPECT_FALSE(panel.RandomizeRewardVideoTag()) << "a draw of 45 gives no offer";
    draw = 46;
    ASSERT_TRUE(panel.RandomizeRewardVideoTag());
    // rewardVideo tells the two ad formats apart: false for a plain video, true for a rewarded
    // one.
    EXPECT_FALSE(panel.rewardVideo);
    EXPECT_EQ(panel.randomRewardVideoTag, Constants::VIDEO_EARN_HEADSTART) << "the one plain video ready";
    ReadyAds(platform::AdMediation::Format::Incentivized, {Constants::INCENTIVIZED_DOUBLE_EARNED_ACORNS});
    // Repeated because the tag is picked at random: an even pick between the two ready videos
    // would come out rewarded five times running only once in 32 tries.
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(panel.RandomizeRewardVideoTag());
        EXPECT_TRUE(panel.rewardVideo) << "a rewarded video beats a plain one";
        EXPECT_EQ(panel.randomRewardVideoTag, Constants::INCENTIVIZED_DOUBLE_EARNED_ACORNS);
    }
    // The draw also dresses the card, so title and picture must already match the last tag drawn.
    EXPECT_EQ(panel.rewardTitle->text, "X2");
    EXPECT_EQ(panel.rewardImage->sprite, Art::SpriteLibrary::Get("Acorns Icons/bagAcorns"));
}

// The same seed is used twice, once to learn the first value and once with 20 offer draws in
// between. The values agree only if those draws took nothing from the shared source. offerDraw is
// left alone so that the panel's own draw is the one tested.
TEST_F(GameOverPanelTest, TheOfferDrawLeavesTheGamesRandomSourceAlone) {
    StartRun();
    ReadyAds(platform::AdMediation::Format::Incentivized, {Constants::INCENTIVIZED_EARN_REVIVE});
    platform::Random::InitState(77);
    const float expected = platform::Random::Value();
    platform::Random::InitState(77);
    for (int i = 0; i < 20; ++i) {
        Panel().RandomizeRewardVideoTag();
    }
    EXPECT_EQ(platform::Random::Value(), expected) << "a seeded climb must not depend on how its runs ended";
}

TEST_F(GameOverPanelTest, AWatchedVideoPaysWhatItsTagSays) {
    // gain is the expected change in the balance of item. The rows cover a doubling, a doubling of
    // nothing, two packs worth one item each, and a video that was not finished and so pays
    // nothing.
    struct PayCase {
        std::string_view tag;
        bool success;
        int earned;
        std::string_view item;
        int gain;
        const char* title;
        const char* picture;
    };
    const PayCase cases[] = {
        {Constants::INCENTIVIZED_DOUBLE_EARNED_ACORNS, true, 30, Constants::STORE_ACORN_CURRENCY_ID, 30, "X2",
         "Acorns Icons/bagAcorns"},
        {Constants::VIDEO_DOUBLE_EARNED_ACORNS, true, 0, Constants::STORE_ACORN_CURRENCY_ID, 0, "X2",
         "Acorns Icons/bagAcorns"},
        {Constants::INCENTIVIZED_EARN_HEADSTART, true, 30, Constants::STORE_HEADSTART_ID, 1, "+1",
         "Acorns Icons/headstartPack"},
        {Constants::VIDEO_EARN_REVIVE, true, 30, Constants::STORE_REVIVE_ID, 1, "+1",
         "Acorns Icons/revivePack"},
        {Constants::INCENTIVIZED_EARN_REVIVE, false, 30, Constants::STORE_REVIVE_ID, 0, "+1",
         "Acorns Icons/revivePack"},
    };
    ReachResults();
    endGameController& panel = Panel();
    for (const PayCase& c : cases) {
        const std::string tag(c.tag);
        panel.IncentivizedTagSwitch(tag);
        EXPECT_EQ(panel.rewardTitle->text, c.title) << tag;
        EXPECT_EQ(panel.rewardImage->sprite, Art::SpriteLibrary::Get(c.picture)) << tag;
        // All cases share one panel, and a paid-out case leaves the button off, so it is switched
        // on again before each.
        panel.btnShowAd->interactable = true;
        // These two feed the texts. In the first row 30 earned on top of 500 gives "60 Acorns" and
        // "Collected: 560 Acorns".
        panel.earnedAcorns = c.earned;
        panel.iniTotalAcorns = 500;
        // A marker text: if it is still there after the payout, the panel did not rewrite the
        // acorn line.
        panel.acornsText->text = "before";
        const int acorns = Balance(Constants::STORE_ACORN_CURRENCY_ID);
        // Balances carry over from case to case, so only differences are compared.
        const int before = Balance(c.item);
        panel.OnIncentivizedAdFinished(c.success, tag);
        EXPECT_EQ(Balance(c.item) - before, c.gain) << tag;
        if (c.item != Constants::STORE_ACORN_CURRENCY_ID) {
            EXPECT_EQ(Balance(Constants::STORE_ACORN_CURRENCY_ID), acorns) << tag << ": no acorns for a pack";
        }
        EXPECT_EQ(panel.btnShowAd->interactable, !c.success)
            << tag << ": a paid-out offer cannot be watched again";
        // KindOf treats the rewarded and the plain doubling tag alike. The row with 0 earned
        // passes through here too: its gain is 0, but its texts are still written, as 0 and 500.
        if (c.success && endGameController::KindOf(tag) == endGameController::RewardKind::DoubleAcorns) {
            EXPECT_EQ(panel.acornsText->text, std::to_string(c.earned * 2) + " Acorns") << tag;
            EXPECT_EQ(panel.coinsTxt->text, "Collected: " + std::to_string(500 + c.earned * 2) + " Acorns")
                << tag;
        } else {
            EXPECT_EQ(panel.acornsText->text, "before") << tag;
        }
    }
}

TEST_F(GameOverPanelTest, TheWatchButtonPlaysTheVideoAndTheCoinCountsTheDoubledAcornsUp) {
    StartRun();
    UsePrompt(false);
    ReadyAds(platform::AdMediation::Format::Incentivized, {Constants::INCENTIVIZED_DOUBLE_EARNED_ACORNS});
    Panel().offerDraw = [] { return 99; };
    // Set before the fade, so that the panel enters with 30 acorns from the run to double.
    Controller().scoreCtrl->rowAcorns = SafeFloat(30.0f);
    Controller().screenFade();
    RunSeconds(0.6f);
    ASSERT_TRUE(CardUp("AdIncentive"));
    // Read after the panel has entered, so the gain of 30 checked next is the video's share alone.
    const int before = Balance(Constants::STORE_ACORN_CURRENCY_ID);
    Panel().btnShowAd->onClick.Invoke();  // on this desktop the video answers at once
    EXPECT_EQ(Balance(Constants::STORE_ACORN_CURRENCY_ID) - before, 30);
    platform::GameObject* coin = FindAny("DummyCoin(Clone)");
    ASSERT_NE(coin, nullptr) << "a doubled reward spins the counting coin";
    // The coin hangs two levels below the panel object, inside one of its children.
    EXPECT_EQ(coin->transform()->parent()->parent()->gameObject(), Panel().gameObject());
    RunSeconds(0.4f);
    EXPECT_TRUE(Panel().IsShown()) << "the offer's out-animation opens the results";
    ASSERT_TRUE(RunUntil([] { return FindAny("DummyCoin(Clone)") == nullptr; }, 3.0f))
        << "the coin removes itself";
    // The final text is checked only after the coin has gone, since the coin is still counting
    // until then. It ends on 30 x 2 = 60, with the label in its colour tag.
    EXPECT_EQ(Panel().coinsTxt->text, "<#ffb900>Collected:</color> 60 Acorns");
}

// The first fields set up the settings and the run's samples; the last three hold what must be
// left after the panel has judged the run twice.
struct FpsCase {
    const char* name;
    bool analyzer;
    int samples;
    float average;
    bool graphics;
    int count;
    // Afterwards.
    bool graphicsAfter;
    bool analyzerAfter;
    int countAfter;
};

class FrameRateVerdictTest : public GameOverPanelBase, public ::testing::WithParamInterface<FpsCase> {};

TEST_P(FrameRateVerdictTest, JudgesTheRunOnceByItsSamples) {
    const FpsCase c = GetParam();
    StartRun();
    SecurePlayerPrefs::SetBoolean(Constants::SETTINGS_IDS_FPS_ANALYZER, c.analyzer);
    SecurePlayerPrefs::SetInt(Constants::SETTINGS_IDS_ANALYZER_COUNT, c.count);
    // A reference to the live option, so a change made by the verdict is seen through it without a
    // second lookup.
    Models::SettingsOption& graphics =
        OptionsManager::GetInstance()->GetSettingByID(Constants::SETTINGS_IDS_GRAPHICS);
    graphics.active = c.graphics;
    Controller().totalFrameCount = c.samples;
    Controller().avgFps = c.average;

    // The expected values hold after both calls. In the "good" case the count goes from 8 to 9; if
    // the second call judged again, it would go further.
    Panel().AvaliateAverageFps();
    Panel().AvaliateAverageFps();  // the results open again after a visit to the store
    EXPECT_EQ(graphics.active, c.graphicsAfter) << c.name;
    EXPECT_EQ(SecurePlayerPrefs::GetBoolean(Constants::SETTINGS_IDS_FPS_ANALYZER), c.analyzerAfter) << c.name;
    EXPECT_EQ(SecurePlayerPrefs::GetInt(Constants::SETTINGS_IDS_ANALYZER_COUNT), c.countAfter) << c.name;
    // Checked only where the verdict itself turned the option off, because the change in memory
    // must also reach the stored settings.
    if (c.graphics && !c.graphicsAfter) {
        EXPECT_NE(SecurePlayerPrefs::GetString(Constants::SETTINGS_IDS_GRAPHICS).find("\"active\":false"),
                  std::string::npos)
            << "the switched-off graphics are stored";
    }
}

// A slow run turns graphics off and ends the analysis with the count still at 2; if graphics were
// already off, it just counts on to 3. With 9 already counted, the next good run ends the analysis
// and leaves the count at 9.
INSTANTIATE_TEST_SUITE_P(
    Cases, FrameRateVerdictTest,
    ::testing::Values(FpsCase{"analyser off", false, 40, 20.0f, true, 0, true, false, 0},
                      FpsCase{"no samples", true, 0, 0.0f, true, 2, true, true, 2},
                      FpsCase{"slow with graphics", true, 40, 30.0f, true, 2, false, false, 2},
                      FpsCase{"slow without graphics", true, 40, 30.0f, false, 2, false, true, 3},
                      FpsCase{"good", true, 40, 60.0f, true, 8, true, true, 9},
                      FpsCase{"tenth good run", true, 40, 60.0f, true, 9, true, false, 9}),
    [](const ::testing::TestParamInfo<FpsCase>& param) { return testsupport::CaseName(param.param.name); });

// The marker travels from -175 to 175 by the share of the current stage climbed. Underwater runs
// from 100 to 225 m, so 162.5 m is 62.5 / 125 = 0.5, which is x = 0. Heights past the stage's end,
// such as 800 m in the sky, stop at 175.
TEST_F(GameOverPanelTest, TheSliderPlacesTheMarkerBetweenTheStageIcons) {
    struct SliderCase {
        GameStage stage;
        float height;
        std::vector<float> meters;
        float markerX;
        int prevIcon;  // -1: the scene's image is left
        int nextIcon;
    };
    const SliderCase cases[] = {
        {GameStage::UNDERGROUND, 50.0f, {100.0f, 225.0f, 455.0f, 700.0f}, 0.0f, -1, -1},
        {GameStage::UNDERWATER, 162.5f, {100.0f, 225.0f, 455.0f, 700.0f}, 0.0f, 1, 2},
        {GameStage::SKY, 800.0f, {100.0f, 225.0f, 455.0f, 700.0f}, 175.0f, 3, 4},
        {GameStage::SPACE, 900.0f, {100.0f, 225.0f, 455.0f, 700.0f}, 175.0f, 3, 4},
        // Stages without length: reached, not divided by zero.
        {GameStage::UNDERGROUND, 0.0f, {0.0f, 225.0f, 455.0f, 700.0f}, 175.0f, -1, -1},
        {GameStage::UNDERWATER, 100.0f, {100.0f, 100.0f, 455.0f, 700.0f}, 175.0f, 1, 2},
    };
    StartRun();
    endGameController& panel = Panel();
    const std::shared_ptr<platform::Sprite> sceneIcon = panel.prevLvl->sprite;
    for (const SliderCase& c : cases) {
        // An earlier case may have changed the left icon, so the scene's own is put back; the
        // underground cases expect it to be left untouched.
        panel.prevLvl->sprite = sceneIcon;
        Game::gameStage = c.stage;
        Game::animPoints = SafeFloat(c.height);
        Controller().stageMeters = c.meters;
        panel.CreateSlider();
        const float x = panel.raccoonHead->localPosition.x;
        // Stops here when a stage without length yields NaN or infinity, before that value spreads
        // into the checks on the backing colour.
        ASSERT_TRUE(std::isfinite(x)) << static_cast<int>(c.stage) << " at " << c.height;
        EXPECT_NEAR(x, c.markerX, 0.01f) << static_cast<int>(c.stage) << " at " << c.height;
        EXPECT_EQ(panel.prevLvl->sprite,
                  c.prevIcon < 0 ? sceneIcon : Art::SpriteLibrary::Get(panel.icons[c.prevIcon]));
        if (c.nextIcon >= 0) {
            EXPECT_EQ(panel.nextLvl->sprite, Art::SpriteLibrary::Get(panel.icons[c.nextIcon]));
        }
        // Turns the marker's place back into a share from 0 to 1. The backing fades with it from
        // 0.11 to 0.38, so a marker in the middle gives 0.245.
        const float f = (x + 175.0f) / 350.0f;
        const auto* backing =
            panel.gameover->transform()->GetChild(0)->gameObject()->GetComponent<platform::Image>();
        EXPECT_NEAR(backing->color.a, 0.11f + (0.38f - 0.11f) * f, 0.001f);
    }
}

// The first text counts up to the stage's end: 225 - 200.5 = 24.50 m. Space has no next stage to
// count towards, so there a fixed localised text is expected instead.
TEST_F(GameOverPanelTest, TheStageTextCountsTheMetresToTheNextStageAndNamesSpace) {
    StartRun();
    Game::gameStage = GameStage::UNDERWATER;
    Game::animPoints = SafeFloat(200.5f);
    Controller().screenFade();
    EXPECT_EQ(Panel().levelTxt->text, "24.50m left in the deep water");
    RunSeconds(0.6f);
    Game::gameStage = GameStage::SPACE;
    // Called directly after the stage was changed, to have the text written again for the new
    // stage.
    Panel().endAnim();
    EXPECT_EQ(Panel().levelTxt->text, platform::Localisation::Get("gameOver_lvlSpace"));
}

TEST_F(GameOverPanelTest, TheClothesBarShowsHowNearTheBonusIs) {
    struct BarCase {
        int balance;
        std::string text;
        platform::Color button;
        float alpha;
    };
    const BarCase cases[] = {
        {300, "Clothes bonus ready!", endGameController::kBonusFullColor, 0.376f},
        {250, "Clothes bonus ready!", endGameController::kBonusFullColor, 0.376f},
        {1, "Only 249 acorns to a new cloth", endGameController::kBonusShortColor, 0.13f + 0.246f / 250.0f},
        {0, "Collect 250 acorns for a new cloth", endGameController::kBonusShortColor, 0.13f},
    };
    StartRun();
    endGameController& panel = Panel();
    const std::string acorns(Constants::STORE_ACORN_CURRENCY_ID);
    for (const BarCase& c : cases) {
        // The balance is emptied first so that the amount given is exactly the case's balance,
        // whatever the previous case left.
        platform::Economy::TakeItem(acorns, Balance(acorns));
        platform::Economy::GiveItem(acorns, c.balance);
        panel.CreateClothesBar();
        EXPECT_EQ(panel.clothesTxt->text, c.text) << c.balance;
        const auto* button =
            panel.clothesButton->transform()->GetChild(0)->gameObject()->GetComponent<platform::Image>();
        EXPECT_EQ(button->color, c.button) << c.balance;
        const auto* bar =
            panel.clothesBonus->transform()->GetChild(0)->gameObject()->GetComponent<platform::Image>();
        // One acorn adds 0.246 / 250, about 0.00098, so the tolerance of 0.0005 still tells a
        // balance of 1 from 0.
        EXPECT_NEAR(bar->color.a, c.alpha, 0.0005f) << c.balance;
    }
}

// The parameter is an index into the array of buttons in the test: 0 rates, 1 asks for a reminder
// and 2 declines for good.
class RatingReplyTest : public GameOverPanelBase, public ::testing::WithParamInterface<int> {};

TEST_P(RatingReplyTest, EachButtonPassesItsReplyAndOpensTheResults) {
    StartRun();
    UsePrompt(true);
    Controller().screenFade();
    RunSeconds(0.6f);
    ASSERT_TRUE(CardUp("RateQuestion"));
    platform::Button* buttons[] = {Panel().rateButton.Get(), Panel().remindButton.Get(),
                                   Panel().neverButton.Get()};
    // Opened just before the presses so that only lines logged by the replies are searched.
    platform::ScopedLogCapture log;
    buttons[GetParam()]->onClick.Invoke();
    buttons[(GetParam() + 1) % 3]->onClick.Invoke();  // a second answer to the same question is not taken
    const bool remind = GetParam() == 1;
    // Rating and declining both settle the question and keep the one counted event. A reminder
    // leaves it open and sets the count back to 0, so the prompt can ask again later.
    EXPECT_EQ(prompt_->Settled(), !remind);
    EXPECT_EQ(prompt_->EventsCounted(), remind ? 0 : 1);
    // Only the rate button tries to open a store. When "never" was pressed first, the second press
    // is on rate, so this line also shows that the late answer was dropped.
    EXPECT_EQ(log.Contains("no store to open"), GetParam() == 0);
    RunSeconds(0.6f);
    EXPECT_TRUE(Panel().IsShown());
}

INSTANTIATE_TEST_SUITE_P(Replies, RatingReplyTest, ::testing::Values(0, 1, 2));

TEST_F(GameOverPanelTest, TheReplayButtonOpensTheReplayDialogAndItsCloseButtonShutsIt) {
    ReachResults();
    ModalsManager& registry = *ModalsManager::GetInstance();
    // Open dialogs are children of the registry, so its child count tells whether one is up; it
    // must start at 0 for the next check to mean anything.
    ASSERT_EQ(registry.transform()->childCount(), 0);
    Panel().replayButton->onClick.Invoke();
    ASSERT_EQ(registry.transform()->childCount(), 1);
    auto* dialog = registry.transform()->GetChild(0)->gameObject()->GetComponent<ReplayModalController>();
    ASSERT_NE(dialog, nullptr);
    dialog->CloseButton();
    // The dialog does not have to vanish at once; it gets up to two seconds to leave the registry.
    EXPECT_TRUE(RunUntil([&] { return registry.transform()->childCount() == 0; }, 2.0f));
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 0.0f) << "the game stays frozen behind the panel";
}

}  // namespace
