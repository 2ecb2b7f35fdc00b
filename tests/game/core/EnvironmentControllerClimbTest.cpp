#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/EnvironmentController.hpp"
#include "game/core/Game.hpp"
#include "game/core/ScoreController.hpp"
#include "game/progression/GiftManager.hpp"
#include "game/savedata/SecurePlayerPrefs.hpp"
#include "game/scenes/ScoreSceneParts.hpp"
#include "game/services/SocialHelper.hpp"
#include "game/services/ZibAnalytics.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/render/ParticleSystem.hpp"
#include "platform/render/TextLabel.hpp"
#include "tests/game/core/EnvironmentControllerScene.hpp"

namespace {

// The run controller with the score's part of the scene beside it, in its first frame.
class EnvironmentControllerClimbTest : public EnvironmentControllerScene {
  protected:
    static constexpr std::initializer_list<float> kThresholds = {100.0f, 250.0f, 450.0f, 700.0f};

    void SetUp() override {
        EnvironmentControllerScene::SetUp();
        ResetRun();
    }
    void TearDown() override {
        EnvironmentControllerScene::TearDown();
        ResetRun();
    }
    static void ResetRun() {
        Game::points = SafeFloat();
        Game::animPoints = SafeFloat();
        Game::currentVelocity = 0.0f;
        Game::headStart = false;
        Game::changePoints = 0.0f;
        ScoreController::hasNewHighscore = false;
        SocialHelper::ClearRequests();
        ZibAnalytics::ClearSentEvents();
    }

    // best: the stored best score (none when 0).
    EnvironmentController& Start(SceneSetup setup = {.stageMeters = kThresholds}, float best = 0.0f) {
        Load(setup);
        if (best > 0.0f) {
            SecurePlayerPrefs::SetFloat(Constants::KEYS_HIGHSCORE, best, Constants::SECURE_INDEX_SETTINGS);
        }
        tally = &ScoreSceneParts::Build(*scene, *env);
        Frame();
        return *env;
    }

    // The displayed height, and a target that differs from it unless still is set.
    static void Show(float meters, bool still = false) {
        Game::animPoints = SafeFloat(meters);
        Game::points = SafeFloat(still ? meters : meters + 5.0f);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Frame();
        }
    }

    static std::vector<std::string> Unlocked() {
        std::vector<std::string> labels;
        for (const SocialHelper::Request& request : SocialHelper::Requests()) {
            if (request.kind != SocialHelper::Request::Kind::Highscore) {
                labels.push_back(request.label);
            }
        }
        return labels;
    }

    static std::vector<std::string> LevelsStarted() {
        std::vector<std::string> levels;
        for (const ZibAnalytics::CustomEvent& event : ZibAnalytics::SentEvents()) {
            if (event.name == "OnLevelStarted") {
                levels.push_back(event.Field("levelName"));
            }
        }
        return levels;
    }

    ScoreController* tally = nullptr;
};

TEST_F(EnvironmentControllerClimbTest, AStageChangesOnlyStrictlyAboveItsThreshold) {
    EnvironmentController& controller = Start();
    ASSERT_EQ(controller.currentStageMetersIndex, 0);
    Show(100.0f);
    Frame();
    EXPECT_EQ(Game::gameStage, GameStage::UNDERGROUND);
    EXPECT_EQ(controller.currentStageMetersIndex, 0);

    Show(100.01f);
    Frame();
    EXPECT_EQ(Game::gameStage, GameStage::UNDERWATER);
    EXPECT_EQ(controller.currentStageMetersIndex, 1);
    EXPECT_NEAR(Game::changePoints, 100.01f, 1e-3f);
}

TEST_F(EnvironmentControllerClimbTest, FarPastEveryThresholdTheStagesAdvanceOneAFrameToSpace) {
    const std::size_t giftsBefore = GiftManager::GetInstance()->draws().size();
    // A best above the climb: no new-best gift chance mixes with the stages' ones.
    EnvironmentController& controller = Start({.stageMeters = kThresholds}, 5000.0f);
    Show(701.0f);

    const std::vector<GameStage> stages = {GameStage::UNDERWATER, GameStage::FOREST, GameStage::SKY,
                                           GameStage::SPACE, GameStage::SPACE};
    const std::vector<int> indices = {1, 2, 3, -1, -1};
    for (std::size_t i = 0; i < stages.size(); ++i) {
        Frame();
        EXPECT_EQ(Game::gameStage, stages[i]) << "frame " << i + 1;
        EXPECT_EQ(controller.currentStageMetersIndex, indices[i]) << "frame " << i + 1;
    }

    EXPECT_EQ(LevelsStarted(), (std::vector<std::string>{"UNDERWATER", "FOREST", "SKY", "SPACE"}));
    EXPECT_EQ(Sound("event:/Gameplay/General/Ambience").Values("AMB"), (std::vector<float>{1, 2, 3, 4, 5}));
    EXPECT_EQ(Unlocked(),
              (std::vector<std::string>{"Achievement: SCUBA_RACCOON", "Achievement: WILD_RACCOON",
                                        "Achievement: FLYING_RACCOON", "Achievement: SPACE_RACCOON",
                                        "Achievement: SPACE_TRAVELER"}));
    EXPECT_EQ(SocialHelper::Requests().back().kind, SocialHelper::Request::Kind::Progress);
    EXPECT_EQ(SocialHelper::Requests().back().steps, 1);

    const auto& draws = GiftManager::GetInstance()->draws();
    ASSERT_EQ(draws.size(), giftsBefore + 4);
    const std::vector<float> chances = {0.1f, 0.15f, 0.2f, 0.25f};
    for (std::size_t i = 0; i < chances.size(); ++i) {
        EXPECT_EQ(draws[giftsBefore + i].probability, chances[i]);
    }
}

TEST_F(EnvironmentControllerClimbTest, InSpaceTheStageStepChangesNothing) {
    Start();
    Game::gameStage = GameStage::SPACE;
    const std::size_t gifts = GiftManager::GetInstance()->draws().size();
    Game::NextStage();
    EXPECT_EQ(Game::gameStage, GameStage::SPACE);
    EXPECT_TRUE(SocialHelper::Requests().empty());
    EXPECT_EQ(GiftManager::GetInstance()->draws().size(), gifts);
    EXPECT_EQ(Sound("event:/Gameplay/General/Ambience").Values("AMB"), (std::vector<float>{1}));
}

TEST_F(EnvironmentControllerClimbTest, WithNoThresholdsTheRunNeverChangesStage) {
    // Without the score's part: the height meter needs a threshold.
    EnvironmentController& controller = Load({});
    Frame();
    EXPECT_EQ(controller.currentStageMetersIndex, -1);
    Show(5000.0f);
    Frame();
    EXPECT_EQ(Game::gameStage, GameStage::UNDERGROUND);
}

TEST_F(EnvironmentControllerClimbTest, TheDebugStartSetsTheNextThresholdAndTheReloadReturnsToTheFirstStage) {
    EnvironmentController& controller = Start();
    controller.AddToCurrentStageMetersIndex(2);
    Show(300.0f);
    Frame();
    EXPECT_EQ(Game::gameStage, GameStage::UNDERGROUND) << "300 m is below the third threshold";
    Show(451.0f);
    Frame();
    EXPECT_EQ(Game::gameStage, GameStage::UNDERWATER);
    EXPECT_EQ(controller.currentStageMetersIndex, 3);
    EXPECT_THROW(controller.AddToCurrentStageMetersIndex(4), std::logic_error);

    scene.reset();
    EXPECT_EQ(Game::gameStage, GameStage::UNDERGROUND);
}

TEST_F(EnvironmentControllerClimbTest, TheBestLineAppearsEightMetersBeforeTheBestAndMovesWithTheDisplay) {
    EnvironmentController& controller = Start({.stageMeters = kThresholds}, 100.0f);
    Show(91.9f);
    Frame();
    EXPECT_FALSE(controller.bestLine);

    Show(92.0f);
    Frame();
    ASSERT_TRUE(controller.bestLine);
    EXPECT_TRUE(controller.lineSent);
    platform::Transform* bestLine = controller.bestLine->transform();
    // Placed at y 6, then moved by this frame's 0.1 m.
    EXPECT_NEAR(bestLine->position().y, 5.9f, 1e-3f);
    EXPECT_EQ(bestLine->position().z, 1.0f);
    const platform::Transform* label = bestLine->GetChild(0)->GetChild(0)->GetChild(0);
    EXPECT_EQ(label->GetComponent<platform::TextLabel>()->text, "100.00m");

    Show(92.0f, true);
    Frames(5);
    EXPECT_NEAR(bestLine->position().y, 5.9f, 1e-3f) << "a display at rest leaves the line where it is";

    Show(93.5f);
    Frame();
    EXPECT_NEAR(bestLine->position().y, 4.4f, 1e-3f);
}

TEST_F(EnvironmentControllerClimbTest, NoBestLineWithoutAStoredBest) {
    EnvironmentController& controller = Start();
    for (const float meters : {1.0f, 5.0f, 50.0f}) {
        Show(meters);
        Frame();
    }
    EXPECT_FALSE(controller.bestLine);
    EXPECT_FALSE(controller.lineSent);
}

TEST_F(EnvironmentControllerClimbTest, TheNewBestCelebratesOnceAndTheLineGoesBelowTheScreen) {
    EnvironmentController& controller = Start({.stageMeters = kThresholds}, 20.0f);
    Show(11.9f);
    Frame();
    Show(12.0f);
    Frame();
    ASSERT_TRUE(controller.bestLine);
    platform::GameObject* holder = controller.bestLine->transform()->GetChild(0)->gameObject();
    EXPECT_FALSE(holder->GetComponent<platform::Animator>()->enabled());

    Show(20.5f);
    Frames(2);
    ASSERT_TRUE(ScoreController::hasNewHighscore);
    EXPECT_TRUE(holder->GetComponent<platform::Animator>()->enabled());
    const auto* sparks = holder->transform()->GetChild(1)->GetComponent<platform::ParticleSystem>();
    EXPECT_EQ(sparks->particleCount(), 80);
    const auto shots = platform::AudioSystem::Recording().OneShotsOf("event:/Gameplay/General/ScoreLine");
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].position.y, 0.0f);

    Show(21.0f);
    Frame();
    EXPECT_EQ(platform::AudioSystem::Recording().OneShotsOf("event:/Gameplay/General/ScoreLine").size(), 1u);

    // Placed at 5.9 with 12 m shown: at 29.8 m it is at -11.9, at 30 m below -12 and gone.
    Show(29.8f);
    Frame();
    EXPECT_TRUE(controller.bestLine);
    Show(30.0f);
    Frame();
    EXPECT_FALSE(controller.bestLine);
    Show(40.0f);
    Frame();
    EXPECT_FALSE(controller.bestLine) << "one line per scene";
}

TEST_F(EnvironmentControllerClimbTest, FrameRateSamplesCountRealSecondsEvenInSlowMotion) {
    EnvironmentController& controller = Start();
    controller.calculateFps = true;
    platform::Time::SetTimeScale(0.5f);
    RunRealSeconds(2.0f);
    // Real frames of 1/60 s: the device runs at 60 whatever the game's time scale (a sample keeps the
    // time over its quarter second but not its frames, so it reads a little under). Game seconds would
    // read about twice that.
    EXPECT_GE(controller.totalFrameCount, 7);
    EXPECT_GT(controller.avgFps, 55.0f);
    EXPECT_LT(controller.avgFps, 61.0f);
    EXPECT_GT(controller.fps, 55.0f);
    EXPECT_LT(controller.fps, 61.0f);
}

TEST_F(EnvironmentControllerClimbTest, WithTheAnalyserStoredOffTheAverageStaysZero) {
    EnvironmentController& controller = Start({.mode = "Home", .stageMeters = kThresholds});
    SecurePlayerPrefs::SetBoolean(Constants::SETTINGS_IDS_FPS_ANALYZER, false);
    controller.StartGame();
    RunRealSeconds(3.0f);
    ASSERT_TRUE(Game::inGame) << "the camera has arrived";
    EXPECT_FALSE(controller.calculateFps);
    EXPECT_EQ(controller.avgFps, 0.0f);
}

TEST_F(EnvironmentControllerClimbTest, TheAmbienceHearsTheSpeedFactor) {
    Start();
    tally->velocity = 1.5f;
    Frames(2);
    EXPECT_NEAR(Sound("event:/Gameplay/General/Ambience").LastValue("RPM").value_or(-1.0f), 0.5f, 1e-6f);
}

TEST_F(EnvironmentControllerClimbTest, TheHeadStartSoundFadesWhenTheFlightSlowsAndGoesFiveSecondsLater) {
    EnvironmentController& controller = Start();
    Game::headStart = true;
    controller.PlayHeadstartSound();
    tally->addHeadStartPoints(60.0f, 10.0f);
    const platform::InstanceRecord& sound = Sound("event:/Gameplay/General/Headstart");
    EXPECT_TRUE(sound.WasStarted());
    EXPECT_EQ(sound.Values("OFFON"), (std::vector<float>{1}));

    int frames = 0;
    while (sound.Values("OFFON").size() < 2 && frames < 60 * 30) {
        Frame();
        ++frames;
    }
    ASSERT_EQ(sound.Values("OFFON"), (std::vector<float>{1, 0}));
    EXPECT_GE(Game::animPoints.GetValue(), 30.0f) << "not before half the head start is shown";

    RunRealSeconds(4.9f);
    EXPECT_EQ(sound.Count(platform::LifecycleStep::StoppedImmediately), 0);
    RunRealSeconds(0.2f);
    EXPECT_EQ(sound.Count(platform::LifecycleStep::StoppedImmediately), 1);
    EXPECT_TRUE(sound.released);
    RunRealSeconds(5.0f);
    EXPECT_EQ(sound.Values("OFFON").size(), 2u) << "once per scene";
}

// At home with tap-to-play armed, at half speed; the tap starts the run.
TEST_F(EnvironmentControllerClimbTest, TheStartLineComesAfterSevenTenthsOfAGameSecond) {
    Start({.mode = "Home", .stageMeters = kThresholds});
    Frame();
    menu->disableTapToPlay = false;
    platform::Time::SetTimeScale(0.5f);
    env->StartDismissing();
    ASSERT_TRUE(env->moveCamera);
    // 0.7 s of game time is 1.4 s of real time.
    RunRealSeconds(1.35f);
    EXPECT_FALSE(line->gameObject()->activeSelf());
    RunRealSeconds(0.1f);
    EXPECT_TRUE(line->gameObject()->activeSelf());
}

TEST_F(EnvironmentControllerClimbTest, TheTutorialStartsHalfAGameSecondAfterTheStartLineStep) {
    Start({.mode = "Home", .tutorial = true, .stageMeters = kThresholds});
    Frame();
    menu->disableTapToPlay = false;
    platform::Time::SetTimeScale(0.5f);
    env->StartDismissing();
    RunRealSeconds(2.35f);
    EXPECT_FALSE(tutorial->activeSelf());
    EXPECT_FALSE(line->gameObject()->activeSelf()) << "the tutorial hides the start line";
    RunRealSeconds(0.1f);
    EXPECT_TRUE(tutorial->activeSelf());
    EXPECT_TRUE(Game::inTutorial);
}

}  // namespace
