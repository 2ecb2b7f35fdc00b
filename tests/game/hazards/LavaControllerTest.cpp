/*
 * Runs kill floors through scene frames and checks their position, speed, sound and end of stage.
 * Each test adds floors through the rig, sets the climbed height, runs frames and reads the
 * floor's own fields. The expected positions follow y = distanceUp - height + yOffset, with
 * yOffset raised when y would fall below -10. A floor takes up its stage in its first frame, so
 * tests run one before they read stage values or overwrite the speed. Times count 60 frames to a
 * second.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/core/Game.hpp"
#include "game/hazards/LavaController.hpp"
#include "game/menus/TutorialHelpBird.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/SceneManager.hpp"
#include "platform/engine/Time.hpp"
#include "tests/game/hazards/KillFloorRig.hpp"

namespace {

class LavaControllerTest : public KillFloorSceneTest {
  protected:
    // Takes effect in the floors' next frame. The height is static, so it carries over between
    // table rows unless set again.
    static void SetHeight(float meters) { Game::animPoints.SetValue(meters); }
};

// Each stage ends where the next begins. The lowest starts at -20, so the rule of rising 20 meters
// above the stage start lets it rise as soon as the climb leaves 0.
TEST_F(LavaControllerTest, FirstFrameTakesItsKindFromTheStageTable) {
    struct Row {
        FloorKind kind;
        int lavaNumber;
        float startMeters;
        float killFloorMeters;
        const char* sound;
        bool pan;
    };
    const Row rows[] = {
        {FloorKind::Underground, 0, -20.0f, 100.0f, "event:/Gameplay/Enemies/LAVA", true},
        {FloorKind::Underwater, 1, 100.0f, 225.0f, "event:/Gameplay/Enemies/Bubbles", false},
        {FloorKind::Forest, 2, 225.0f, 455.0f, "event:/Gameplay/Enemies/Forest Fire", false},
        {FloorKind::Sky, 3, 455.0f, 700.0f, "event:/Gameplay/Enemies/Smoke", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(KillFloorRig::Name(row.kind));
        LavaController& floor = rig->AddFloor(row.kind, -8.0f);
        Frame();
        EXPECT_EQ(floor.lavaNumber, row.lavaNumber);
        EXPECT_FLOAT_EQ(floor.startMeters, row.startMeters);
        EXPECT_FLOAT_EQ(floor.killFloorMeters, row.killFloorMeters);
        EXPECT_FLOAT_EQ(floor.yOffset, -8.0f);
        EXPECT_EQ(floor.killFloorEv.Path(), row.sound);
        const platform::InstanceRecord* sound = platform::AudioSystem::Recording().Find(floor.killFloorEv);
        ASSERT_NE(sound, nullptr);
        EXPECT_TRUE(sound->WasStarted());
        // The first value written is the far end, 1. A floor at -8 would give (8 - 3.84) / 5.5,
        // about 0.76, so this is a start value and not one taken from the position.
        EXPECT_EQ(sound->Values("DISTANCE").front(), 1.0f);
        EXPECT_EQ(sound->Parameter("PAN") != nullptr, row.pan);
        EXPECT_EQ(floor.DeathType(), row.kind == FloorKind::Underwater ? "bubbles"
                                     : row.kind == FloorKind::Sky      ? "smoke"
                                                                       : "burn");
        // Removed at once so that the next row runs with a single floor in the scene.
        platform::Object::DestroyImmediate(floor.gameObject());
    }
}

TEST_F(LavaControllerTest, RegistersAsTheCurrentKillFloorInItsFirstFrame) {
    LavaController& floor = rig->AddFloor(FloorKind::Underground, -8.0f);
    Frame();
    EXPECT_EQ(rig->controller->currentKillFloor.Get(), &floor);
}

// From -9 the floor rises 1.25 in the first second and 1.75 in the next, a ratio of 1.4. A steady
// rise would fail the factor of 1.2 below.
TEST_F(LavaControllerTest, RisesEverFasterOnceTheClimbHasBegun) {
    LavaController& floor = rig->AddFloor(FloorKind::Underground, -8.0f, 1.0f, 0.5f);
    floor.canMove = true;
    SetHeight(1.0f);
    Frames(60);
    const float afterOne = KillFloorRig::Y(floor);
    Frames(60);
    const float afterTwo = KillFloorRig::Y(floor);
    // speed = 1 + 0.5 t; rise = t + 0.25 t²; the floor sits at rise - height + base.
    EXPECT_NEAR(floor.speed, 2.0f, 0.01f);
    EXPECT_NEAR(floor.distanceUp, 3.0f, 0.03f);
    EXPECT_NEAR(afterTwo, 3.0f - 1.0f - 8.0f, 0.03f);
    EXPECT_GT(afterTwo - afterOne, (afterOne - (-9.0f)) * 1.2f);
}

// The threshold is startMeters + 20, so 0 for Underground, 120 for Underwater and 475 for Sky; the
// rows stand on either side of it.
TEST_F(LavaControllerTest, StartsRisingOnlyTwentyMetersAboveItsStageStart) {
    struct Row {
        FloorKind kind;
        float height;
        bool rises;
    };
    const Row rows[] = {
        {FloorKind::Underground, 0.0f, false},  // no movement step at all at height 0
        {FloorKind::Underground, 0.5f, true},  {FloorKind::Underwater, 119.0f, false},
        {FloorKind::Underwater, 121.0f, true}, {FloorKind::Sky, 474.0f, false},
        {FloorKind::Sky, 476.0f, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(KillFloorRig::Name(row.kind)) + " at " + std::to_string(row.height));
        LavaController& floor = rig->AddFloor(row.kind, -8.0f, 1.0f, 0.5f);
        floor.canMove = true;
        SetHeight(row.height);
        Frames(60);
        // distanceUp is read instead of y, because y also changes with the height and yOffset.
        EXPECT_EQ(floor.distanceUp > 0.0f, row.rises);
        // Once moving, the speed grows whether or not the floor has begun to rise.
        EXPECT_EQ(floor.speed > 1.0f, row.height > 0.0f);
        platform::Object::DestroyImmediate(floor.gameObject());
    }
}

// Below the threshold of 120 distanceUp stays 0, so y would be -8 - 110 = -118. That is below -10,
// so the whole 110 goes into yOffset, and y is 102 - 110 = -8 again.
TEST_F(LavaControllerTest, ANewFloorAbsorbsTheWholeClimbAndStartsFromItsScenePosition) {
    LavaController& floor = rig->AddFloor(FloorKind::Underwater, -8.0f, 1.0f, 0.0f);
    floor.canMove = true;
    SetHeight(110.0f);
    Frame();
    EXPECT_FLOAT_EQ(KillFloorRig::Y(floor), -8.0f);
    EXPECT_FLOAT_EQ(floor.yOffset, -8.0f + 110.0f);
}

TEST_F(LavaControllerTest, WaitsJustBelowTheViewWhileTheClimbOutpacesIt) {
    LavaController& floor = rig->AddFloor(FloorKind::Underground, -8.0f, 0.0f, 0.0f);
    floor.canMove = true;
    float height = 0.0f;
    for (int i = 0; i < 10; ++i) {
        height += 0.5f;
        SetHeight(height);
        Frame();
    }
    // Placed at -8.5 ... -9.5, then -10.0 is not below -10 but -10.5 is: it stays at the last placement.
    EXPECT_FLOAT_EQ(KillFloorRig::Y(floor), -10.0f);
    // The six frames from height 2.5 to 5.0 each move 0.5 of climb into yOffset, 3 in all.
    EXPECT_FLOAT_EQ(floor.yOffset, -8.0f + 3.0f);
    // A rise faster than the climb shows it again at once.
    floor.speed = 120.0f;
    // One frame at speed 120 lifts the floor by 2, to 2 - 5 - 5 = -8. The climb already absorbed
    // stays in yOffset, so the floor comes up from -10 and not from -13.
    Frame();
    EXPECT_NEAR(KillFloorRig::Y(floor), 2.0f - 5.0f + -5.0f, 1e-4f);
}

TEST_F(LavaControllerTest, TheShieldHoldsTheRiseButNotTheSpeedGrowth) {
    LavaController& floor = rig->AddFloor(FloorKind::Underground, -8.0f, 1.0f, 0.6f);
    floor.canMove = true;
    SetHeight(1.0f);
    Frames(30);
    const float risen = floor.distanceUp;
    const float speedBefore = floor.speed;
    floor.pause = true;
    Frames(60);
    EXPECT_FLOAT_EQ(floor.distanceUp, risen);
    EXPECT_NEAR(floor.speed, speedBefore + 0.6f, 0.01f);
    floor.pause = false;
    Frame();
    // One frame adds about 1.91 / 60 = 0.032, so the second spent paused is not made up
    // afterwards.
    EXPECT_NEAR(floor.distanceUp - risen, floor.speed * kFrame, 1e-3f);
}

// The ramp aims at -0.1, so the speed crosses 0 before the two seconds are up. From 2 that takes 4
// / 2.1 = 1.905 s or 114.3 frames, so frame 115 ends it.
TEST_F(LavaControllerTest, TheStopRampBringsTheSpeedToZeroJustBeforeTwoSeconds) {
    struct Row {
        float speedAtDeath;
        int framesToZero;  // frames until the ramp clears stop
    };
    // speed = L(s, -0.1, t / 2) reaches 0 at t = 2s / (s + 0.1); a speed of 0 ends the ramp next frame.
    const Row rows[] = {{2.0f, 115}, {1.0f, 110}, {0.0f, 1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.speedAtDeath);
        LavaController& floor = rig->AddFloor(FloorKind::Underground, -6.0f, 0.0f, 0.5f);
        floor.canMove = true;
        SetHeight(1.0f);
        Frame();
        // Set right before Stop(), because a moving frame in between would add growth to it.
        floor.speed = row.speedAtDeath;
        floor.Stop();
        EXPECT_FLOAT_EQ(floor.endSpeed, row.speedAtDeath);
        EXPECT_FLOAT_EQ(floor.tempSpeed, row.speedAtDeath);
        const float y = KillFloorRig::Y(floor);
        int frames = 0;
        // Stop() only starts the ramp and the frames carry it out. The bound turns a ramp that
        // never ends into a failed count instead of a hang.
        while (floor.stop && frames < 200) {
            Frame();
            ++frames;
            // The floor stands still while the ramp runs.
            EXPECT_FLOAT_EQ(KillFloorRig::Y(floor), y);
        }
        EXPECT_EQ(frames, row.framesToZero);
        EXPECT_EQ(floor.speed, 0.0f);
        EXPECT_EQ(floor.stopAlpha, 0.0f);
        // Then it moves on at speed 0 and growing.
        Frames(60);
        EXPECT_NEAR(floor.speed, 0.5f, 0.01f);
        platform::Object::DestroyImmediate(floor.gameObject());
    }
}

// After the stop ramp has run out, Restart() leads through two phases: sinking until resumeSpeed
// turns true, then a ramp from 0 to the speed held at Stop(), over when restart turns false.
TEST_F(LavaControllerTest, TheReviveSinksTheFloorThenRegainsTheSpeedAtDeathOverTenSeconds) {
    struct Row {
        float yAtDeath;
        int sinkFrames;  // frames spent sinking before the speed ramp begins
    };
    // Sinking 2 units per second from -5 passes -9.5 after 2.25 s; a floor already below starts the ramp.
    const Row rows[] = {{-5.0f, 136}, {-9.8f, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.yAtDeath);
        // At height 1 the floor stands one unit below its base.
        LavaController& floor = rig->AddFloor(FloorKind::Underground, row.yAtDeath + 1.0f, 0.0f, 0.0f);
        floor.canMove = true;
        SetHeight(1.0f);
        Frame();
        floor.speed = 1.5f;
        floor.Stop();
        while (floor.stop) {
            Frame();
        }
        floor.Restart();
        int sinking = 0;
        while (!floor.resumeSpeed && sinking < 600) {
            Frame();
            // The frame that turns resumeSpeed true is not counted, so a floor already below -9.5
            // gives 0. From -5 it takes 135 frames to sink 4.5 units and one more to pass the
            // limit.
            if (!floor.resumeSpeed) {
                ++sinking;
            }
        }
        EXPECT_NEAR(sinking, row.sinkFrames, 1);
        EXPECT_LT(KillFloorRig::Y(floor), -9.4f);
        EXPECT_TRUE(floor.restart);
        // About half of the 600 ramp frames give 0.5 * 1.5 = 0.75. The 301 that follow run past
        // the end, where the speed must stop at 1.5.
        Frames(299);
        EXPECT_NEAR(floor.speed, 0.75f, 0.01f);
        EXPECT_TRUE(floor.restart);
        Frames(301);
        EXPECT_FLOAT_EQ(floor.speed, 1.5f);
        EXPECT_FALSE(floor.restart);
        EXPECT_TRUE(floor.resumeSpeed);
        platform::Object::DestroyImmediate(floor.gameObject());
    }
}

TEST_F(LavaControllerTest, AtTheEndOfItsStageTheFloorSinksAwayAndHandsOverItsSpeed) {
    std::vector<LavaController*> floors = rig->AddChain(-6.0f, 0.0f, 0.0f);
    LavaController& lava = *floors[0];
    LavaController& water = *floors[1];
    lava.canMove = true;
    SetHeight(90.0f);
    Frame();  // absorbs the climb: stays at -6
    lava.speed = 1.25f;
    // Both are copied now because lava is destroyed below: the reference then tests false, and the
    // sound handle still finds its record.
    const platform::Ref<platform::GameObject> lavaObject = lava.gameObject();
    const platform::EventInstance lavaSound = lava.killFloorEv;

    struct Step {
        float height;
        float y;
    };
    // From the end of the stage the floor sinks linearly to -10 over the next 10 meters.
    SetHeight(100.0f);
    // The first frame at 100 stores endY, from which the sinking is measured, and turns canMove
    // off.
    Frame();
    const float endY = lava.endY;
    EXPECT_TRUE(lava.end);
    EXPECT_FALSE(lava.canMove);
    // y = endY + (-10 - endY) * (height - 100) / 10. An endY of -6 would give -7 at 102.5 and -8
    // at 105.
    const Step steps[] = {{102.5f, endY + (-10.0f - endY) * 0.25f},
                          {105.0f, endY + (-10.0f - endY) * 0.5f},
                          {109.9f, endY + (-10.0f - endY) * 0.99f}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.height);
        SetHeight(step.height);
        Frame();
        EXPECT_NEAR(KillFloorRig::Y(lava), step.y, 1e-4f);
        EXPECT_FALSE(water.gameObject()->activeSelf());
    }
    SetHeight(110.0f);
    // This one frame destroys the old floor, wakes the next and passes on speed and canMove, so
    // lava must not be used from here on.
    Frame();
    EXPECT_FALSE(lavaObject);
    EXPECT_TRUE(water.gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(water.speed, 1.25f);
    EXPECT_TRUE(water.canMove);
    const platform::InstanceRecord* sound = platform::AudioSystem::Recording().Find(lavaSound);
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->Count(platform::LifecycleStep::StoppedWithFadeout), 1);
    EXPECT_TRUE(sound->released);

    // The next floor's first frame: it starts from its scene position, its stage from the old one's end.
    Frame();
    EXPECT_FLOAT_EQ(water.yOffset, -6.0f + 110.0f);
    EXPECT_FLOAT_EQ(KillFloorRig::Y(water), -6.0f);
    EXPECT_FLOAT_EQ(water.killFloorMeters, 225.0f);
    EXPECT_EQ(water.nextKillFloor.Get(), floors[2]->gameObject());
    EXPECT_EQ(rig->controller->currentKillFloor.Get(), &water);
}

// With no next floor the end of the stage leaves this one alive. The frame at 690 absorbs the
// climb, 700 marks the end with nothing sunk yet, and from 710 on the sinking is capped at -10.
TEST_F(LavaControllerTest, TheSkyFloorPastTheLastStageRestsAtMinusTen) {
    LavaController& sky = rig->AddFloor(FloorKind::Sky, -7.0f, 0.0f, 0.0f);
    sky.canMove = true;
    SetHeight(690.0f);
    Frame();
    for (const float height : {700.0f, 710.0f, 800.0f, 2000.0f}) {
        SCOPED_TRACE(height);
        SetHeight(height);
        Frame();
        EXPECT_FLOAT_EQ(KillFloorRig::Y(sky), height == 700.0f ? -7.0f : -10.0f);
        EXPECT_FALSE(sky.IsDestroyPending());
    }
}

// The distance is (-3.84 - y) / 5.5, held between 0 and 1. At -6.59 that is 2.75 / 5.5 = 0.5,
// while -2 and -9.9 lie beyond the two ends.
TEST_F(LavaControllerTest, TheSoundIsNearAsTheFloorComesIntoView) {
    struct Row {
        float y;
        float distance;
    };
    const Row rows[] = {{-2.0f, 0.0f}, {-3.84f, 0.0f}, {-6.59f, 0.5f}, {-9.34f, 1.0f}, {-9.9f, 1.0f}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.y);
        LavaController& floor = rig->AddFloor(FloorKind::Forest, row.y);
        Frame();
        EXPECT_NEAR(floor.distanceParam.GetValue(), row.distance, 1e-4f);
        platform::Object::DestroyImmediate(floor.gameObject());
    }
}

TEST_F(LavaControllerTest, AFloorThatKeepsItsDistanceAddsNoSoundValuesFrameByFrame) {
    LavaController& floor = rig->AddFloor(FloorKind::Forest, -6.59f);
    Frame();
    const platform::InstanceRecord* sound = platform::AudioSystem::Recording().Find(floor.killFloorEv);
    ASSERT_NE(sound, nullptr);
    const std::size_t values = sound->Values("DISTANCE").size();
    Frames(600);
    EXPECT_EQ(sound->Values("DISTANCE").size(), values) << "ten seconds at one place, no new values";
    EXPECT_NEAR(floor.distanceParam.GetValue(), 0.5f, 1e-4f);

    // Moving the transform directly takes the value from the middle of the range to its far end in
    // one step, so one write is enough.
    floor.transform()->localPosition.y = -9.34f;
    Frames(600);
    EXPECT_EQ(sound->Values("DISTANCE").size(), values + 1) << "a move is one new value";
    EXPECT_NEAR(floor.distanceParam.GetValue(), 1.0f, 1e-4f);
}

// Both floors get the same call, so SetPanParam itself has to pass over a sound without PAN.
TEST_F(LavaControllerTest, PanReachesOnlyTheUndergroundSound) {
    LavaController& lava = rig->AddFloor(FloorKind::Underground, -8.0f);
    LavaController& smoke = rig->AddFloor(FloorKind::Sky, -8.0f);
    Frame();
    lava.SetPanParam(-0.4f);
    smoke.SetPanParam(-0.4f);
    EXPECT_FLOAT_EQ(lava.killFloorEv.GetParameterValue("PAN"), -0.4f);
    EXPECT_EQ(platform::AudioSystem::Recording().Find(smoke.killFloorEv)->Parameter("PAN"), nullptr);
}

TEST_F(LavaControllerTest, TheTutorialRaiseBringsTheFloorIntoViewAndLetsTheTutorialGoOn) {
    platform::GameObject* tutorialObject = scene->CreateGameObject("Tutorial");
    auto* tutorial = tutorialObject->AddComponent<TutorialHelpBird>();
    tutorial->SetEnabled(false);  // only its flag is used here
    tutorial->continueTutorial = false;
    LavaController& floor = rig->AddFloor(FloorKind::Underground, -8.0f, 0.5f, 1.0f);
    floor.canMove = true;
    Game::inTutorial = true;
    SetHeight(1.0f);
    floor.CallMethod("iniRaiseLavaTutorial", static_cast<platform::Object*>(tutorial));
    int frames = 0;
    // The floor clears raiseLavaTut itself, here once it stands above -4, having started from -8 -
    // 1 = -9.
    while (floor.raiseLavaTut && frames < 600) {
        Frame();
        ++frames;
    }
    EXPECT_FALSE(floor.raiseLavaTut);
    EXPECT_TRUE(tutorial->continueTutorial);
    EXPECT_GT(KillFloorRig::Y(floor), -4.0f);
    EXPECT_LT(floor.raiseLavaMulti, 3.0f);
    // No speed growth in the tutorial.
    EXPECT_FLOAT_EQ(floor.speed, 0.5f);
}

// A floor that is held still never comes into view: once the raise has spent its speed the tutorial goes
// on all the same instead of waiting for ever.
TEST_F(LavaControllerTest, TheTutorialRaiseOfAFloorThatCannotMoveStillLetsTheTutorialGoOn) {
    platform::GameObject* tutorialObject = scene->CreateGameObject("Tutorial");
    auto* tutorial = tutorialObject->AddComponent<TutorialHelpBird>();
    tutorial->SetEnabled(false);
    tutorial->continueTutorial = false;
    LavaController& floor = rig->AddFloor(FloorKind::Underground, -8.0f, 0.5f, 1.0f);
    // With canMove off the floor cannot reach the view, which leaves the other way out: the
    // raise's speed running down to 0 after 3 / (1/3) = 9 seconds, about 540 frames.
    floor.canMove = false;
    Game::inTutorial = true;
    SetHeight(1.0f);
    floor.iniRaiseLavaTutorial(tutorial);
    int frames = 0;
    while (floor.raiseLavaTut && frames < 60 * 20) {
        Frame();
        ++frames;
    }
    EXPECT_FALSE(floor.raiseLavaTut);
    EXPECT_TRUE(tutorial->continueTutorial);
    EXPECT_LT(KillFloorRig::Y(floor), -4.0f) << "it never came into view";
    EXPECT_NEAR(frames / 60.0f, 9.0f, 0.2f) << "the raise's speed falls from 3 by a third per second";
}

}  // namespace
