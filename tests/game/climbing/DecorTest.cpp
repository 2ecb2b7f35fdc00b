/*
 * Exercises three pieces of scenery: a line drawn through child points to a sign, a steady spin,
 * and a turn made in timed steps. Each test builds its objects in a fresh scene, ticks it by hand
 * at 60 frames a second and reads back line positions or Euler angles. The time scale is
 * process-wide, so process state is reset on both sides of a test. The spin is held to scaled
 * time, while the stepwise turn must go on at a time scale of zero.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "game/climbing/Rotate.hpp"
#include "game/climbing/RotateBack.hpp"
#include "game/climbing/ropeSign.hpp"
#include "platform/anim/Tween.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/SceneManager.hpp"
#include "platform/engine/Time.hpp"
#include "platform/process/ProcessState.hpp"
#include "platform/render/LineRenderer.hpp"

namespace {

using platform::Vector3;

class DecorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::ResetProcessState();
        scene = std::make_unique<platform::Scene>("Decor");
    }
    void TearDown() override {
        // The scene goes first, so its objects are destroyed before the process-wide state is
        // reset.
        scene.reset();
        platform::ResetProcessState();
    }
    // Works in whole frames. Adding 0.5 before the cast rounds to nearest, so 2.0f / 60.0f gives
    // two ticks even if the product lands just under 2.
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) {
            scene->Tick(1.0f / 60.0f);
        }
    }

    std::unique_ptr<platform::Scene> scene;
};

TEST_F(DecorTest, ASignRopeRunsThroughItsPointsAndOnToTheSign) {
    platform::GameObject* holder = scene->CreateGameObject("SignHolder");
    platform::GameObject* sign = scene->CreateGameObject("Sign", holder->transform());
    sign->transform()->localPosition = {0.5f, -2.0f, 0.0f};
    platform::GameObject* ropeObject = scene->CreateGameObject("SignRope");
    auto* line = ropeObject->AddComponent<platform::LineRenderer>();
    // Five slots for three points: the points take 0 to 2 and the sign takes the last, 4. Slot 3
    // holds a marker value that must survive.
    line->SetPositionCount(5);
    line->SetPosition(3, {9.0f, 9.0f, 9.0f});
    for (int i = 0; i < 3; ++i) {
        scene->CreateGameObject("Point", ropeObject->transform())->transform()->localPosition = {
            0.1f * i, -0.4f * i, 0.0f};
    }
    ropeObject->AddComponent<ropeSign>()->Sign = sign->transform();
    Run(2.0f / 60.0f);

    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(line->GetPosition(i), Vector3(0.1f * i, -0.4f * i, 0.0f)) << i;
    }
    EXPECT_EQ(line->GetPosition(3), Vector3(9.0f, 9.0f, 9.0f));
    EXPECT_EQ(line->GetPosition(4), Vector3(0.5f, -2.0f, 0.0f));
}

TEST_F(DecorTest, ASpinTurnsAboutYInGameTimeKeepingItsOtherAngles) {
    platform::GameObject* wheel = scene->CreateGameObject("Wheel");
    wheel->transform()->SetEulerAngles({10.0f, 0.0f, 20.0f});
    wheel->AddComponent<Rotate>();
    // Thirty frames make half a second, so 50 degrees means a default speed of 100 degrees a
    // second.
    Run(0.5f);
    Vector3 angles = wheel->transform()->eulerAngles();
    EXPECT_NEAR(angles.x, 10.0f, 0.01f);
    EXPECT_NEAR(angles.y, 50.0f, 0.5f);
    EXPECT_NEAR(angles.z, 20.0f, 0.01f);

    platform::Time::SetTimeScale(0.0f);
    Run(0.5f);
    EXPECT_NEAR(wheel->transform()->eulerAngles().y, angles.y, 0.01f);
    platform::Time::SetTimeScale(1.0f);
}

TEST_F(DecorTest, AStepwiseTurnGoesOnWhileTheGameIsFrozen) {
    platform::Time::SetTimeScale(0.0f);
    platform::GameObject* cog = scene->CreateGameObject("Cog");
    // Kept inactive while the fields are set, so the component first becomes active with its
    // direction and step in place.
    cog->SetActive(false);
    auto* turn = cog->AddComponent<RotateBack>();
    turn->direction = 90.0f;
    turn->speed = 1.0f;
    cog->SetActive(true);
    Run(0.5f);
    // With 90 degrees per one-second step, 0.5 s gives 45, 1.5 s gives 135 and 2.5 s gives 225.
    // One frame turns 1.5 degrees, so the tolerance of 2 allows a frame of lag.
    EXPECT_NEAR(cog->transform()->eulerAngles().z, 45.0f, 2.0f);
    Run(1.0f);
    EXPECT_NEAR(cog->transform()->eulerAngles().z, 135.0f, 2.0f);
    Run(1.0f);
    EXPECT_NEAR(cog->transform()->eulerAngles().z, 225.0f, 2.0f);
    platform::Time::SetTimeScale(1.0f);
}

TEST_F(DecorTest, AStepwiseTurnWithAStepOfNoLengthStandsStill) {
    // NaN fails every ordered comparison, so a guard written only as step <= 0 would let it
    // through.
    for (const float step : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        platform::ScopedLogCapture log;
        platform::GameObject* cog = scene->CreateGameObject("StillCog");
        cog->SetActive(false);
        auto* turn = cog->AddComponent<RotateBack>();
        turn->direction = 90.0f;
        turn->speed = step;
        cog->SetActive(true);
        Run(0.5f);
        EXPECT_NEAR(cog->transform()->eulerAngles().z, 0.0f, 0.01f) << step;
        EXPECT_TRUE(log.Contains("StillCog")) << step;
    }
}

TEST_F(DecorTest, AStepTooShortForTheClockTurnsOncePerFrame) {
    Run(1.0f);  // the real clock is far enough from zero that a tiny step does not move it
    platform::GameObject* cog = scene->CreateGameObject("FastCog");
    cog->SetActive(false);
    auto* turn = cog->AddComponent<RotateBack>();
    turn->direction = 1.0f;
    turn->speed = 1e-12f;
    // Checks the premise: added to the clock, the step is lost in rounding, so the sum cannot show
    // that time has moved on.
    ASSERT_EQ(platform::Time::realtimeSinceStartup() + turn->speed, platform::Time::realtimeSinceStartup());
    cog->SetActive(true);
    Run(0.5f);
    // One degree a frame over 30 frames is about 30. The bounds rule out both a standstill and a
    // burst of many steps in a frame.
    const float z = cog->transform()->eulerAngles().z;
    EXPECT_GT(z, 20.0f);
    EXPECT_LT(z, 40.0f);
}

}  // namespace
