/*
 * Drives the run's score tally through a small scene built from real saved-data, mission and
 * gear-field components. Two heights carry the state: Game::points is the target, which scoring
 * raises at once, and Game::animPoints is the displayed height, which the frames move towards it.
 * Both are process-wide, so the fixture clears them before and after a test. A test usually ticks
 * once to get the tally's first frame out of the way, then scores or sets a height, ticks again
 * and reads labels, mission reports, social requests or the wallet.
 */
#include "game/core/ScoreController.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/climbing/CogGen.hpp"
#include "game/core/Game.hpp"
#include "game/core/OptionsManager.hpp"
#include "game/models/Constants.hpp"
#include "game/progression/GiftManager.hpp"
#include "game/progression/MissionManager.hpp"
#include "game/savedata/PersistentDataManager.hpp"
#include "game/savedata/SecurePlayerPrefs.hpp"
#include "game/services/SocialHelper.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Random.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/Time.hpp"
#include "platform/process/ProcessState.hpp"
#include "platform/render/TextLabel.hpp"
#include "platform/services/Economy.hpp"
#include "platform/storage/KeyValueStore.hpp"
#include "platform/text/Localisation.hpp"
#include "platform/text/NumberFormat.hpp"
#include "platform/ui/Text.hpp"
#include "tests/game/savedata/TempPrefs.hpp"

namespace {

// Seconds of scene time per tick, so a loop of 60 * 20 frames covers twenty seconds.
constexpr float kFrame = 1.0f / 60.0f;
const std::string kAcorns(Constants::STORE_ACORN_CURRENCY_ID);

// The tally on its own: saved data and settings, the mission service, an empty gear field and the five
// labels. The tally's first frame has not run yet.
class ScoreControllerTest : public TempPrefs {
  protected:
    void SetUp() override {
        TempPrefs::SetUp();
        // Clears the static heights and flags before a component exists, so nothing left by an
        // earlier test is picked up when the scene wakes.
        ResetRun();
        // A fixed seed repeats the same random parts from run to run. The tests still check
        // ranges, so they do not depend on the exact draws.
        platform::Random::InitState(7);
        scene = std::make_unique<platform::Scene>("Game");

        platform::GameObject* data = scene->CreateGameObject("PersistentData");
        data->AddComponent<PersistentDataManager>();
        options = data->AddComponent<OptionsManager>();
        // With the tutorial on, a new best draws no gift chance, so it is off by default here and
        // the one test about that case turns it on again.
        options->GetSettingByID(Constants::SETTINGS_IDS_TUTORIAL).active = false;

        missions = scene->CreateGameObject("MissionComplete")->AddComponent<MissionManager>();
        missions->Setup();

        // An empty field: its walls, pools and smoke holders hold nothing.
        platform::GameObject* field = scene->CreateGameObject("CogGen");
        // The named children are created before CogGen is attached, so they are already there
        // whenever it looks for them.
        for (const char* part : {"LeftSide", "RightSide", "Gears", "Bombs", "Smokes", "SmokePool"}) {
            scene->CreateGameObject(part, field->transform());
        }
        gears = field->AddComponent<CogGen>();

        platform::GameObject* tallyObject = scene->CreateGameObject("Main Camera");
        tally = tallyObject->AddComponent<ScoreController>();
        // The references are assigned after AddComponent but before the first tick. The tally can
        // use them from its first frame on, not while it is being created.
        tally->cogGenerator = gears;
        tally->pointsTxt = Label("Height");
        tally->highScoreTxt = Label("Best");
        tally->acornsTxt = Label("Acorns");
        tally->totalAcornsTxt = Label("Total");
        tally->highscoreBoard = scene->CreateGameObject("HomeBest")->AddComponent<platform::Text>();
    }

    void TearDown() override {
        // The scene goes first, while the process state its components use still exists; the base
        // class then ends what it set up first.
        scene.reset();
        ResetRun();
        TempPrefs::TearDown();
    }

    static void ResetRun() {
        platform::ResetProcessState();
        Game::ResetForNewProcess();
    }

    platform::TextLabel* Label(const std::string& name) {
        return scene->CreateGameObject(name)->AddComponent<platform::TextLabel>();
    }

    void Frame() { scene->Tick(kFrame); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Frame();
        }
    }

    // The target height, which jumps with a scoring while Shown() catches up over later frames.
    // Both are read back from masked storage, hence the small tolerances in the comparisons.
    static float Points() { return Game::points.GetValue(); }
    static float Shown() { return Game::animPoints.GetValue(); }

    int Reported(MissionType type) const { return missions->ReportedAmount(type); }

    // Counts requests, not distinct achievements: asking twice for the same unlock gives 2.
    static int Unlocks(const std::string& label) {
        return static_cast<int>(
            std::count_if(SocialHelper::Requests().begin(), SocialHelper::Requests().end(),
                          [&](const SocialHelper::Request& r) {
                              return r.kind == SocialHelper::Request::Kind::Unlock && r.label == label;
                          }));
    }

    // Owns the objects behind the raw pointers below, which are valid only until TearDown resets
    // it.
    std::unique_ptr<platform::Scene> scene;
    OptionsManager* options = nullptr;
    MissionManager* missions = nullptr;
    CogGen* gears = nullptr;
    ScoreController* tally = nullptr;
};

TEST_F(ScoreControllerTest, AChainRaisesTheComboToTenAndEachScoringAddsTheComboPlusASmallRandomPart) {
    Frame();
    // Ten links and one more: the combo stops at 10 and the eleventh scores 10 again.
    const std::vector<float> combos = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10};
    for (std::size_t i = 0; i < combos.size(); ++i) {
        SCOPED_TRACE("scoring " + std::to_string(i + 1));
        const float before = Points();
        EXPECT_EQ(tally->addPoints(false), combos[i]);
        // The gain is the combo plus 0.01 to 0.1, so the third link must add between 3.01 and 3.1.
        // The extra 1e-4 absorbs float and masking error.
        const float gain = Points() - before;
        EXPECT_GE(gain, combos[i] + 0.01f - 1e-4f);
        EXPECT_LE(gain, combos[i] + 0.1f + 1e-4f);
        EXPECT_NEAR(tally->newPoints.GetValue(), gain, 1e-4f);
    }
    // The link count runs on past the combo's limit: eleven links, although the combo stays at 10.
    EXPECT_EQ(tally->gearsLinked, 11);
    EXPECT_TRUE(gears->comboActive);
    EXPECT_EQ(Reported(MissionType::COMBOS), 11);
    // The whole-number part of every gain: the combos themselves.
    EXPECT_EQ(Reported(MissionType::DISTANCE_TOTAL), 65);
}

TEST_F(ScoreControllerTest, KeepingTheComboScoresItAgainAndAtZeroAddsOnlyTheRandomPart) {
    Frame();
    EXPECT_EQ(tally->addPoints(true), 0.0f);
    EXPECT_GE(Points(), 0.01f - 1e-5f);
    EXPECT_LE(Points(), 0.1f + 1e-5f);

    // Two ordinary scorings bring the combo to 2. The keeping call below then scores 2 again
    // instead of moving on to 3.
    tally->addPoints(false);
    tally->addPoints(false);
    const float before = Points();
    EXPECT_EQ(tally->addPoints(true), 2.0f);
    EXPECT_GE(Points() - before, 2.01f - 1e-4f);
    EXPECT_LE(Points() - before, 2.1f + 1e-4f);
}

TEST_F(ScoreControllerTest, TheWallLightRisesLessWithEveryComboAndStopsOnceFull) {
    Frame();
    struct Case {
        // Used only in the failure message. The chain itself supplies the combo, so the cases must
        // start at 1 and stay in order.
        float combo;
        float step;
    };
    // 0.25 at combo 2, 0.035 less per combo after it; combo 1 adds nothing.
    const std::vector<Case> cases = {{1, 0.0f}, {2, 0.25f}, {3, 0.215f}, {4, 0.18f}, {5, 0.145f}, {6, 0.11f}};
    for (const Case& c : cases) {
        const float before = gears->alpha2;
        tally->addPoints(false);
        EXPECT_NEAR(gears->alpha2 - before, c.step, 1e-5f) << "combo " << c.combo;
    }
    // The steps so far add up to 0.9, so none was cut short. Combo 7 would add 0.075, which must
    // not push a full light past 1.
    gears->alpha2 = 1.0f;
    tally->addPoints(false);
    EXPECT_EQ(gears->alpha2, 1.0f) << "a full light takes no more";
}

TEST_F(ScoreControllerTest, ResetComboEndsTheChainAndResetsTheComboMission) {
    Frame();
    tally->addPoints(false);
    tally->addPoints(false);
    tally->ResetCombo();
    EXPECT_EQ(tally->combo, 0.0f);
    EXPECT_FALSE(gears->comboActive);
    EXPECT_EQ(gears->alpha2, 0.0f);
    // back() on an empty list is undefined, so the test stops here if nothing was reported.
    ASSERT_FALSE(missions->reports.empty());
    EXPECT_TRUE(missions->reports.back().reset);
    EXPECT_EQ(missions->reports.back().type, MissionType::COMBOS);
    EXPECT_EQ(tally->addPoints(false), 1.0f) << "the next tap starts a new chain";
}

TEST_F(ScoreControllerTest, DistanceAchievementsUnlockInTheirBandsAndDistanceMissionsCountOncePerRun) {
    Frame();
    struct Case {
        // Height put on display for the case. The three counts after it are running totals: the
        // unlock is requested again by each scoring inside the band, at 100 and at 120, while a
        // distance mission reports once.
        float shown;
        int stairway1;
        int distance;
        int distance225;
    };
    // Judged on the height shown when the frame's step began; the band is inclusive.
    const std::vector<Case> cases = {
        {99.9f, 0, 0, 0},  {100.0f, 1, 1, 0}, {120.0f, 2, 1, 0},
        {120.5f, 2, 1, 0}, {230.0f, 2, 1, 1}, {240.0f, 2, 1, 1},
    };
    for (const Case& c : cases) {
        Game::animPoints = SafeFloat(c.shown);
        // With the target equal to the display there is no lag to climb, so the frame leaves the
        // chosen height in place for the scoring to judge.
        Game::points = Game::animPoints;
        Frame();
        tally->addPoints(false);
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(Unlocks("Achievement: STAIRWAY_TO_HEAVEN_1"), c.stairway1);
        EXPECT_EQ(Reported(MissionType::DISTANCE), c.distance);
        EXPECT_EQ(Reported(MissionType::DISTANCE_225), c.distance225);
    }
    // Only the display moves; the target stays near 246. The height shown is what counts, so the
    // higher goals are still reached.
    Game::animPoints = SafeFloat(710.0f);
    Frame();
    tally->addPoints(false);
    EXPECT_EQ(Unlocks("Achievement: STAIRWAY_TO_HEAVEN_2"), 1);
    EXPECT_EQ(Reported(MissionType::DISTANCE_455), 1);
}

TEST_F(ScoreControllerTest, TheBombTakesHalfThePendingMetersRoundedHalfToEven) {
    Frame();
    struct Case {
        float pending;
        int taken;
    };
    // 3 halves to 1.5 and 5 to 2.5, and both round to 2, while 7 halves to 3.5 and rounds to 4.
    // With the target below the display nothing is taken, so no meters are handed back.
    const std::vector<Case> cases = {{3.0f, 2}, {5.0f, 2}, {0.8f, 0}, {7.0f, 4}, {0.0f, 0}, {-2.0f, 0}};
    for (const Case& c : cases) {
        Game::animPoints = SafeFloat(50.0f);
        Game::points = SafeFloat(50.0f + c.pending);
        EXPECT_EQ(tally->RemovePoints(), c.taken) << c.pending << " m pending";
        // Only the target pays: 53 with 2 taken becomes 51, and the display stays at 50.
        EXPECT_NEAR(Points(), 50.0f + c.pending - static_cast<float>(c.taken), 1e-3f) << c.pending;
        EXPECT_NEAR(Shown(), 50.0f, 1e-3f);
    }
}

TEST_F(ScoreControllerTest, TheDisplayWaitsForTheFirstScoringThenEasesUpWithoutPassingTheTarget) {
    Frame();
    // Written directly instead of through addPoints, so there are ten meters to climb but no
    // scoring that would start the display.
    Game::points = SafeFloat(10.0f);
    Frames(30);
    EXPECT_EQ(Shown(), 0.0f) << "nothing scored yet: the world stands still";

    tally->addPoints(false);
    const float target = Points();
    float last = Shown();
    float fastest = 0.0f;
    // The rate limit falls with the lag, so the last meters take their time.
    for (int i = 0; i < 60 * 20; ++i) {
        Frame();
        // Heights are masked: a rewrite may read back a float step lower.
        ASSERT_GE(Shown(), last - 2e-4f);
        ASSERT_LE(Shown(), target + 1e-4f);
        // The tally's rate is half the displayed meters per second.
        EXPECT_NEAR(Game::currentVelocity, tally->velocity, 0.0f);
        // Turns the meters gained in one frame into the tally's unit, half-meters per second, so
        // the result can be compared with the speed limit.
        fastest = std::max(fastest, (Shown() - last) / kFrame / 2.0f);
        last = Shown();
    }
    EXPECT_NEAR(Shown(), target, 1e-3f);
    // The lag at the start allows at most Lerp(0.25, 3, lag / 40) half-meters per second.
    EXPECT_LE(fastest, 0.25f + 2.75f * target / 40.0f + 1e-3f);
    EXPECT_GT(fastest, 0.5f);
    EXPECT_NEAR(Game::currentVelocity, 0.0f, 1e-3f);
}

TEST_F(ScoreControllerTest, SpeedFollowsTheLagUpToThreeAtFortyMeters) {
    Frame();
    // The display stands still until something has been scored, so one scoring must come before
    // the speed can follow the lag.
    tally->addPoints(false);
    struct Case {
        float lag;
        float speed;
    };
    // The speed is 0.25 + 2.75 * lag / 40 with the fraction capped at 1: 20 m behind gives 0.25 +
    // 1.375 = 1.625, and 80 m gives no more than 40 m.
    const std::vector<Case> cases = {{0.0f, 0.25f}, {20.0f, 1.625f}, {40.0f, 3.0f}, {80.0f, 3.0f}};
    for (const Case& c : cases) {
        Game::animPoints = SafeFloat(100.0f);
        Game::points = SafeFloat(100.0f + c.lag);
        Frame();
        EXPECT_NEAR(tally->Speed, c.speed, 1e-4f) << c.lag << " m behind";
    }
}

TEST_F(ScoreControllerTest, TheHeightLabelShowsTheHeightAsItStoodBeforeTheFramesStep) {
    Frame();
    tally->addPoints(false);
    Frames(20);
    // The label is written before the display moves, so the next frame prints this height and not
    // the one it ends on.
    const float before = Shown();
    Frame();
    EXPECT_EQ(tally->pointsTxt->text, platform::FormatFixed(before, 2) + "m");
    EXPECT_GT(Shown(), before);
}

TEST_F(ScoreControllerTest, TheDisplayHaltsWhileTheGameIsFrozen) {
    Frame();
    tally->addPoints(false);
    // Ten frames cover at most about 0.11 m of a target at least 1.01 m up, so the freeze falls in
    // the middle of the climb and a display that kept moving would show.
    Frames(10);
    const float shown = Shown();
    platform::Time::SetTimeScale(0.0f);
    Frames(30);
    EXPECT_NEAR(Shown(), shown, 2e-4f);
}

TEST_F(ScoreControllerTest, AHeadStartClimbsAtItsOwnSpeedAndEndsOnceSlowPastHalfItsMeters) {
    Frame();
    // The field has no gears to place: its spawn loop starts with placing suspended.
    gears->stop = true;
    // The flag is raised by the caller; addHeadStartPoints supplies the meters and the speed.
    Game::headStart = true;
    tally->addHeadStartPoints(200.0f, 10.0f);
    EXPECT_EQ(tally->duration, 1.5f);
    int frames = 0;
    // The limit of 3600 frames, one minute, turns a head start that does not end into a failed
    // assertion instead of a hang.
    while (Game::headStart && frames < 60 * 60) {
        EXPECT_FALSE(gears->gameStarted);
        Frame();
        ++frames;
        // The lag rule would cap the speed at 3 even with 200 m to go, so a reading of 10 shows
        // that the rule is bypassed.
        EXPECT_EQ(tally->Speed, 10.0f) << "the offer's speed holds while the head start flies";
    }
    ASSERT_FALSE(Game::headStart);
    // Two conditions end the head start together: at least half of the 200 m shown, and a velocity
    // below 2.
    EXPECT_GE(Shown(), 100.0f);
    EXPECT_LT(Game::currentVelocity, 2.0f);
    EXPECT_TRUE(gears->gameStarted) << "spawning starts when the head start ends";
    // The smoothing stays slow for the rest of the scene.
    tally->addPoints(false);
    EXPECT_EQ(tally->duration, 1.5f);
}

TEST_F(ScoreControllerTest, AHeadStartDoesNotEndBeforeHalfItsMetersAreShown) {
    Frame();
    Game::headStart = true;
    tally->addHeadStartPoints(200.0f, 10.0f);
    // The slowness condition holds from the beginning, so only the half-way rule can keep the head
    // start alive.
    Game::currentVelocity = 0.0f;
    // At speed 10 a frame climbs at most 20 / 60, about 0.33 m, so a frame that starts below 99 m
    // cannot reach the 100 m where ending is allowed.
    while (Shown() < 99.0f) {
        Frame();
        ASSERT_TRUE(Game::headStart) << "ended at " << Shown() << " m";
    }
}

TEST_F(ScoreControllerTest, AtDeathTheDisplayComesToRestOnTheSixtyFirstFrameAndThePendingMetersAreLost) {
    Frame();
    tally->addPoints(false);
    // Leaves about 60 m pending, far more than the stop can cover, so there are meters left to
    // lose.
    Game::points = SafeFloat(60.0f);
    Frame();
    tally->stop = true;
    tally->Speed = 3.0f;
    int frames = 0;
    while (tally->stop && frames < 200) {
        Frame();
        ++frames;
    }
    // The tally clears its own stop flag when the display has come to rest; the loop's limit of
    // 200 only guards against a flag that stays set.
    EXPECT_EQ(frames, 61);
    EXPECT_LT(Shown(), 59.0f);
    // The target is pulled down to the display, not the display up to the target, and the speed
    // set before the stop is kept.
    EXPECT_NEAR(Points(), Shown(), 2e-4f);
    EXPECT_EQ(tally->Speed, 3.0f);
}

TEST_F(ScoreControllerTest, TheStoredBestIsReadAtTheFirstFrameAndOneThatFailsItsCheckReadsZero) {
    struct Case {
        bool stored;
        bool tampered;
        float expected;
    };
    for (const Case& c : std::vector<Case>{{false, false, 0.0f}, {true, false, 123.5f}, {true, true, 0.0f}}) {
        platform::PlayerPrefs::DeleteKey(Constants::KEYS_HIGHSCORE);
        if (c.stored) {
            SecurePlayerPrefs::SetFloat(Constants::KEYS_HIGHSCORE, 123.5f, Constants::SECURE_INDEX_SETTINGS);
        }
        if (c.tampered) {
            // A plain write bypasses SecurePlayerPrefs, so the value no longer matches its check.
            // The reader then returns 0, neither the 999 nor the earlier 123.5.
            platform::PlayerPrefs::SetFloat(Constants::KEYS_HIGHSCORE, 999.0f);
        }
        EXPECT_EQ(ScoreController::GetPersistedHighscore(), c.expected)
            << "stored " << c.stored << ", tampered " << c.tampered;
    }
}

TEST_F(ScoreControllerTest, TheFirstFrameShowsTheStoredBestAndClearsTheNewBestFlag) {
    platform::Localisation::Add("en-US", "best_score", "Best");
    platform::Localisation::Add("en-US", "best_score_main", "BEST SCORE");
    SecurePlayerPrefs::SetFloat(Constants::KEYS_HIGHSCORE, 100.0f, Constants::SECURE_INDEX_SETTINGS);
    // The flag is static and outlives a scene, so it is set here to prove that the first frame
    // clears it.
    ScoreController::hasNewHighscore = true;
    Frame();
    EXPECT_EQ(tally->initHighScore.GetValue(), 100.0f);
    EXPECT_FALSE(ScoreController::hasNewHighscore);
    EXPECT_EQ(tally->highScoreTxt->text, "Best: 100.00");
    // The board carries size and colour tags and the unit m, while the label above shows the bare
    // number.
    EXPECT_EQ(tally->highscoreBoard->text, "BEST SCORE\n <size=50><#ffb900>100.00m");
    EXPECT_EQ(tally->acornsTxt->text, "0");
}

TEST_F(ScoreControllerTest, PassingTheBestSetsTheFlagAndDrawsTheGiftChanceOnce) {
    platform::Localisation::Add("en-US", "best_score", "Best");
    SecurePlayerPrefs::SetFloat(Constants::KEYS_HIGHSCORE, 5.0f, Constants::SECURE_INDEX_SETTINGS);
    Frame();
    // Draws are counted from here because the gift manager is a shared instance and may already
    // hold some.
    const std::size_t draws = GiftManager::GetInstance()->draws().size();

    Game::animPoints = SafeFloat(5.0f);
    Frame();
    EXPECT_FALSE(ScoreController::hasNewHighscore) << "equal is not a new best";

    Game::animPoints = SafeFloat(5.5f);
    // Two more frames above the old best must not draw again: the chance belongs to the moment of
    // passing it.
    Frames(3);
    EXPECT_TRUE(ScoreController::hasNewHighscore);
    EXPECT_EQ(tally->highScoreTxt->text, "Best: 5.50");
    ASSERT_EQ(GiftManager::GetInstance()->draws().size(), draws + 1);
    EXPECT_EQ(GiftManager::GetInstance()->draws().back().probability, 0.2f);
}

TEST_F(ScoreControllerTest, TheNewBestLabelFollowsTheHeightAndComesBackAfterAnotherWrite) {
    platform::Localisation::Add("en-US", "best_score", "Best");
    SecurePlayerPrefs::SetFloat(Constants::KEYS_HIGHSCORE, 5.0f, Constants::SECURE_INDEX_SETTINGS);
    Frame();
    Game::animPoints = SafeFloat(6.25f);
    Frame();
    ASSERT_EQ(tally->highScoreTxt->text, "Best: 6.25");

    // Same height: a label written over meanwhile shows the best again.
    tally->highScoreTxt->text = "elsewhere";
    Frame();
    EXPECT_EQ(tally->highScoreTxt->text, "Best: 6.25");

    // Same height, new wording.
    tally->highscoreLE = "Record";
    Frame();
    EXPECT_EQ(tally->highScoreTxt->text, "Record: 6.25");

    Game::animPoints = SafeFloat(7.5f);
    Frame();
    EXPECT_EQ(tally->highScoreTxt->text, "Record: 7.50");
}

TEST_F(ScoreControllerTest, NoGiftChanceForANewBestWhileTheTutorialIsOn) {
    options->GetSettingByID(Constants::SETTINGS_IDS_TUTORIAL).active = true;
    Frame();
    const std::size_t draws = GiftManager::GetInstance()->draws().size();
    // Nothing is stored, so the best is 0 and a single meter already beats it.
    Game::animPoints = SafeFloat(1.0f);
    Frame();
    EXPECT_TRUE(ScoreController::hasNewHighscore);
    EXPECT_EQ(GiftManager::GetInstance()->draws().size(), draws);
}

TEST_F(ScoreControllerTest, TheBestIsStoredOnlyWithANewBestButTheLeaderboardAlwaysHearsTheHeight) {
    SecurePlayerPrefs::SetFloat(Constants::KEYS_HIGHSCORE, 50.0f, Constants::SECURE_INDEX_SETTINGS);
    Frame();
    Game::animPoints = SafeFloat(40.0f);
    Frame();
    tally->PersistHighscore();
    EXPECT_EQ(ScoreController::GetPersistedHighscore(), 50.0f);
    ASSERT_FALSE(SocialHelper::Requests().empty());
    EXPECT_EQ(SocialHelper::Requests().back().kind, SocialHelper::Request::Kind::Highscore);
    // The leaderboard takes hundredths of a meter: 40 m is sent as 4000, even though the stored
    // best of 50 stays.
    EXPECT_NEAR(SocialHelper::Requests().back().score, 4000.0f, 0.01f);

    Game::animPoints = SafeFloat(62.25f);
    // A frame must see the new height first, since that is where the new-best flag is set;
    // persisting then writes the best.
    Frame();
    tally->PersistHighscore();
    EXPECT_EQ(ScoreController::GetPersistedHighscore(), 62.25f);
    EXPECT_NEAR(SocialHelper::Requests().back().score, 6225.0f, 0.01f);
}

TEST_F(ScoreControllerTest, AcornLabelsCountThisRunAndTheWalletLessPayments) {
    Frame();  // the saved-data owner starts the economy
    platform::Economy::GiveItem(kAcorns, 300);
    platform::Economy::Update();  // its ready event: the tally reads the wallet
    EXPECT_EQ(tally->getIniTotalAcorns(), 300);
    EXPECT_EQ(tally->totalAcornsTxt->text, "Total: 300");

    // The flag doubles the acorn: false adds 1 and true adds 2, which makes 3 for the run and 303
    // for the total.
    tally->incrementRowAcorns(false);
    tally->incrementRowAcorns(true);
    EXPECT_EQ(tally->getRowAcorns(), 3);
    EXPECT_EQ(tally->acornsTxt->text, "3");
    EXPECT_EQ(tally->totalAcornsTxt->text, "Total: 303");

    // Changes only the total on display. The wallet is untouched, as the balance of 303 further
    // down shows.
    tally->changeIniTotalAcorns(-200);
    EXPECT_EQ(tally->totalAcornsTxt->text, "Total: 103");

    // The revive offer credits the first life; the new life counts from 0 and the label adds both lives.
    tally->setFirstTryAcornsAndResetRowAcorns();
    EXPECT_EQ(tally->getFirstTryAcorns(), 3);
    EXPECT_EQ(tally->getRowAcorns(), 0);
    EXPECT_EQ(platform::Economy::GetItemBalance(kAcorns), 303);
    tally->incrementRowAcorns(false);
    EXPECT_EQ(tally->acornsTxt->text, "4");

    // Credits only the second life's single acorn. The first three are already in the wallet, so
    // it ends at 304 and not 307.
    tally->saveRowAcorns();
    EXPECT_EQ(platform::Economy::GetItemBalance(kAcorns), 304);
}

TEST_F(ScoreControllerTest, TheWalletArrivesWithTheStoreReadyEventAfterTheFirstFrame) {
    Frame();
    EXPECT_EQ(tally->getIniTotalAcorns(), 0);
    // The balance is in place before Update raises the ready event, because the tally reads the
    // wallet on that event.
    platform::Economy::GiveItem(kAcorns, 42);
    platform::Economy::Update();
    EXPECT_EQ(tally->getIniTotalAcorns(), 42);
    EXPECT_EQ(tally->totalAcornsTxt->text, "Total: 42");
}

TEST_F(ScoreControllerTest, AcornsEarnedWhileTheEconomyIsDownAreLoggedNotThrown) {
    Frame();
    // Comes after the first frame, because that frame starts the economy.
    platform::Economy::Shutdown();
    tally->incrementRowAcorns(false);
    // Capturing starts just before the save, so the message must come from the save itself.
    platform::ScopedLogCapture log;
    EXPECT_NO_THROW(tally->saveRowAcorns());
    EXPECT_TRUE(log.Contains("not credited"));
}

}  // namespace
