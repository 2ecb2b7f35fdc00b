/*
 * Checks the debugging aids inside the real game scene: that they exist in debug builds alone,
 * that their default settings leave a run as it was, and what each setting changes. The scene is
 * built first and the settings are made before its first frame, since that is when the debugger
 * applies its start stage and stored best. Two groups at the end need no game scene and test the
 * power ids and the frame rate label on their own. Everything after the first test compiles only
 * with the aids switched on.
 */
#include <gtest/gtest.h>

#include "game/core/DebugAids.hpp"
#include "game/savedata/SecurePlayerPrefs.hpp"
#include "tests/game/scenes/GameSceneFixture.hpp"

#if GORVANE_DEBUG_AIDS
#include "game/climbing/RacoonAnim.hpp"
#include "game/core/FPS.hpp"
#include "game/core/raccoonDebugger.hpp"
#include "game/hazards/LavaController.hpp"
#include "game/hazards/PowerUpsGen.hpp"
#include "game/progression/MissionCompleteManager.hpp"
#include "game/progression/MissionManager.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/render/TextLabel.hpp"
#endif

namespace {

class raccoonDebuggerTest : public GameSceneFixture {
  protected:
    // The scene built, its first frame not yet run: the debugger's settings still count.
    void Build(float storedBest = 42.0f) {
        LoadGame("Home");
        // Stored after the load but before any frame, so a debugger that overwrites the best does
        // so after this value and is noticed.
        SecurePlayerPrefs::SetFloat(Constants::KEYS_HIGHSCORE, storedBest, Constants::SECURE_INDEX_SETTINGS);
    }
};

// Both builds compile this: the aids are there exactly when the build is a debug one.
TEST_F(raccoonDebuggerTest, TheSceneHasTheAidsExactlyInADebugBuild) {
    Build();
    // Gives the aids, where they exist, the chance to act, so that the stored best is checked
    // after their first frames.
    RunFrames(2);
    const bool debugBuild =
#ifdef NDEBUG
        false;
#else
        true;
#endif
    // The aids' own switch is compared with NDEBUG, so a build setup in which the two disagree
    // fails here.
    EXPECT_EQ(DebugAids::kBuilt, debugBuild);
    EXPECT_EQ(FindAny("Debugger") != nullptr, debugBuild);
    EXPECT_EQ(FindAny("FrameRate") != nullptr, debugBuild);
    EXPECT_FLOAT_EQ(SecurePlayerPrefs::GetFloat(Constants::KEYS_HIGHSCORE), 42.0f)
        << "the best was overwritten";
}

#if GORVANE_DEBUG_AIDS

class raccoonDebuggerSceneTest : public raccoonDebuggerTest {
  protected:
    raccoonDebugger& Debugger() {
        platform::GameObject* object = FindAny("Debugger");
        // An ASSERT can't be used in a function that returns a value, so a missing debugger is
        // reported here and the dereference below then ends the run.
        EXPECT_NE(object, nullptr);
        return *object->GetComponent<raccoonDebugger>();
    }
    // The layer that matters belongs to the parent of the object carrying the character script, so
    // the tests read and set it there.
    static platform::GameObject& CharacterRoot() {
        return *Controller().raccoonScript->transform()->parent()->gameObject();
    }
};

TEST_F(raccoonDebuggerSceneTest, TheRunControllerAndTheDropperKnowTheDebugger) {
    Build();
    raccoonDebugger& debugger = Debugger();
    // No frame has run yet, so the links must already be made while the scene is being built.
    EXPECT_EQ(Controller().debugScript.Get(), &debugger);
    EXPECT_EQ(Controller().powerUpGen->debugScript.Get(), &debugger);
}

TEST_F(raccoonDebuggerSceneTest, ItsDefaultsChangeNothing) {
    Build();
    RunFrames(3);
    EXPECT_EQ(Game::animPoints.GetValue(), 0.0f);
    EXPECT_EQ(Game::gameStage, GameStage::UNDERGROUND);
    EXPECT_EQ(CharacterRoot().layer(), raccoonDebugger::kCharacterLayer);
    EXPECT_FLOAT_EQ(SecurePlayerPrefs::GetFloat(Constants::KEYS_HIGHSCORE), 42.0f);
    EXPECT_FALSE(Debugger().UseDebugUpdate());
    // A count of zero and a false UseDebugUpdate are the neutral answers that let missions and
    // power-ups go their normal way.
    EXPECT_EQ(Debugger().GetNumberOfDebugMissions(), 0);
}

TEST_F(raccoonDebuggerSceneTest, ASpaceStartBeginsAMeterBelowSpaceWithTheSkyFloorWaiting) {
    Build();
    // The start stage is applied in the first frame, so setting it any later would not move the
    // start.
    Debugger().stage = GameStage::SPACE;
    platform::GameObject* floors = Find("KillFloor");
    ASSERT_NE(floors, nullptr);
    ASSERT_EQ(floors->transform()->childCount(), 4);
    platform::GameObject* first = floors->transform()->GetChild(0)->gameObject();
    platform::GameObject* sky = floors->transform()->GetChild(3)->gameObject();
    // A start this high destroys the first floor. The Ref can still be asked about it afterwards,
    // while the plain pointer would dangle.
    const platform::Ref<platform::GameObject> firstRef(first);
    RunFrames(2);
    // The climb begins one metre short of the threshold at index 3. The stage is therefore still
    // SKY, and the index already points at the border to space.
    EXPECT_NEAR(Game::animPoints.GetValue(), Controller().stageMeters[3] - 1.0f, 1e-3f);
    EXPECT_NEAR(Game::points.GetValue(), Controller().stageMeters[3] - 1.0f, 1e-3f);
    EXPECT_EQ(Game::gameStage, GameStage::SKY);
    EXPECT_EQ(Controller().currentStageMetersIndex, 3);
    EXPECT_TRUE(sky->activeSelf());
    auto* floor = sky->GetComponent<LavaController>();
    ASSERT_NE(floor, nullptr);
    // The waiting floor must also be the one the run controller drives; merely being active is not
    // enough.
    EXPECT_EQ(Controller().currentKillFloor.Get(), floor);
    EXPECT_TRUE(floor->canMove);
    EXPECT_LT(floor->speed, 0.01f) << "it starts its rise from a standstill";
    EXPECT_FALSE(firstRef) << "the first stage's floor is gone";
}

TEST_F(raccoonDebuggerSceneTest, GodModeHoldsTheCharacterOnItsOwnLayerUntilTurnedOff) {
    Build();
    Debugger().godMode = true;
    RunFrames(1);
    EXPECT_EQ(CharacterRoot().layer(), raccoonDebugger::kGodModeLayer);
    CharacterRoot().SetLayer(raccoonDebugger::kCharacterLayer);  // a teleport's end puts it back
    RunFrames(1);
    // The layer is back after one frame, so god mode has to be enforced continuously and not just
    // at the moment it is switched on.
    EXPECT_EQ(CharacterRoot().layer(), raccoonDebugger::kGodModeLayer);
    Debugger().godMode = false;
    RunFrames(1);
    EXPECT_EQ(CharacterRoot().layer(), raccoonDebugger::kCharacterLayer);
}

TEST_F(raccoonDebuggerSceneTest, ASetBestOfZeroOrMoreIsStored) {
    Build(42.0f);
    // Zero is the edge case: it is a real value to store and must not be taken for "leave the best
    // alone".
    Debugger().setHighScore = 0.0f;
    RunFrames(1);
    EXPECT_FLOAT_EQ(SecurePlayerPrefs::GetFloat(Constants::KEYS_HIGHSCORE), 0.0f);
}

TEST_F(raccoonDebuggerSceneTest, ForcedMissionsPassTheActiveEasyMissionOffAsDoneAtGameOver) {
    // The same run is played twice, unforced first, so the differences at the end can come only
    // from the forced missions.
    for (const bool forced : {false, true}) {
        SCOPED_TRACE(forced ? "forced" : "as played");
        ReachHome();
        LoadGame("Restart");
        // The missions are forced once the run is under way; a run that has not begun within five
        // seconds fails here.
        ASSERT_TRUE(RunUntil([] { return Game::inGame; }, 5.0f));
        if (forced) {
            Debugger().CompleteMissions();
        }
        EXPECT_EQ(Debugger().GetNumberOfDebugMissions(), forced ? 2 : 0);
        Models::Mission* easy = MissionManager::GetInstance()->GetActiveMissionByLevel(1);
        ASSERT_NE(easy, nullptr);
        // The mission is truly unfinished, so its retirement below must come from the debugger's
        // count of 2 and not from play.
        ASSERT_FALSE(easy->isCompleted);
        // Goes straight to the game-over step, which spares the test from having to make the
        // character die.
        Controller().screenFade();
        auto* screen = Controller().missionComplete->GetComponent<MissionCompleteManager>();
        EXPECT_EQ(screen->IsShown(), forced);
        EXPECT_EQ(easy->isActive, !forced) << "the easy mission is retired only when forced";
    }
}

TEST(raccoonDebuggerPowers, TheForcedPowerIsTheStoreIdOfItsKind) {
    using Type = raccoonDebugger::PowerUpType;
    // The last entry is a number outside the listed kinds, which must fall back to the gold acorn
    // id and not return an empty one.
    const struct {
        Type type;
        const char* id;
    } cases[] = {
        {Type::DOUBLE_ACORNS, "ZIBBET_STORE_IDS_UPGRADE_GOLD_ACORN"},
        {Type::MAGNET, "ZIBBET_STORE_IDS_UPGRADE_MAGNET"},
        {Type::MULTI_GEAR, "ZIBBET_STORE_IDS_UPGRADE_MULTI_COG"},
        {Type::SHIELD, "ZIBBET_STORE_IDS_UPGRADE_PROTECTION"},
        {Type::SLOW_MOTION, "ZIBBET_STORE_IDS_UPGRADE_SLOW_MO"},
        {Type::TELEPORT, "ZIBBET_STORE_IDS_UPGRADE_TELEPORT"},
        {static_cast<Type>(17), "ZIBBET_STORE_IDS_UPGRADE_GOLD_ACORN"},
    };
    platform::Scene scene("Powers");
    raccoonDebugger& debugger = *scene.CreateGameObject("Debugger")->AddComponent<raccoonDebugger>();
    for (const auto& c : cases) {
        debugger.powerType = c.type;
        EXPECT_EQ(debugger.GetPowerUpType(), c.id) << static_cast<int>(c.type);
        // Naming one kind switches the debug path on, and ALL, checked after the loop, switches it
        // off again.
        EXPECT_TRUE(debugger.UseDebugUpdate());
    }
    debugger.powerType = Type::ALL;
    EXPECT_FALSE(debugger.UseDebugUpdate());
}

TEST(FrameRateLabel, TheRateShowsWithTwoDecimalsInItsBandsColour) {
    // The cases sit on the edges of the bands: 10.0 already belongs to yellow and 30.0 to green,
    // while 29.99 is still yellow. The text keeps two decimals even for whole rates.
    const struct {
        float rate;
        const char* text;
        platform::Color color;
    } cases[] = {
        {9.5f, "9.50 FPS", {1.0f, 0.0f, 0.0f, 1.0f}},
        {29.99f, "29.99 FPS", {1.0f, 0.92f, 0.016f, 1.0f}},
        {30.0f, "30.00 FPS", {0.0f, 1.0f, 0.0f, 1.0f}},
        {10.0f, "10.00 FPS", {1.0f, 0.92f, 0.016f, 1.0f}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FPS::Format(c.rate), c.text);
        EXPECT_EQ(FPS::ColorFor(c.rate), c.color) << c.rate;
    }
}

TEST(FrameRateLabel, TheLabelShowsTheMeanRateOfEachHalfSecond) {
    platform::ResetProcessState();
    {
        platform::Scene scene("Rate");
        platform::GameObject* object = scene.CreateGameObject("FrameRate");
        auto* label = object->AddComponent<platform::TextLabel>();
        object->AddComponent<FPS>();
        // Frame times that add up exactly: a quarter of a second at 8 frames per second shows nothing yet.
        for (int i = 0; i < 3; ++i) {
            // Three frames add up to 0.375 s, short of the half second, so the label must stay
            // empty.
            scene.Tick(0.125f);
        }
        EXPECT_EQ(label->text, "");
        // The fourth frame completes 0.5 s, and 4 frames / 0.5 s = 8. Eighths are exact in binary,
        // so the sum meets the limit without rounding.
        scene.Tick(0.125f);
        EXPECT_EQ(label->text, "8.00 FPS");
        EXPECT_EQ(label->color, platform::Color(1.0f, 0.0f, 0.0f, 1.0f));
        // The next half second runs at 32: the old frames no longer count.
        for (int i = 0; i < 16; ++i) {
            // Sixteen frames of 1/32 s make another 0.5 s, and 16 / 0.5 = 32. Had the first four
            // frames still counted, 20 frames in one second would show a yellow 20.00.
            scene.Tick(0.03125f);
        }
        EXPECT_EQ(label->text, "32.00 FPS");
        EXPECT_EQ(label->color, platform::Color(0.0f, 1.0f, 0.0f, 1.0f));
    }
    platform::ResetProcessState();
}

#endif

}  // namespace
