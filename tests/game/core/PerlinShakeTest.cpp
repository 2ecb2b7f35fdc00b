/*
 * Checks a camera shake that keeps full strength for half its duration, then fades and leaves the
 * camera at its rest position. The fixture places a camera in a scene, and the tests step fixed
 * frames and measure its offset from rest. A shake advances with scaled game time, and starting
 * another replaces the one still running.
 */
#include "game/core/PerlinShake.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/engine/Random.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/Time.hpp"
#include "platform/process/ProcessState.hpp"

namespace {

class PerlinShakeTest : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.0f / 60.0f;
    const platform::Vector3 rest{0.0f, 0.0f, -10.0f};

    void SetUp() override {
        platform::ResetProcessState();
        // A fixed seed makes anything drawn from this source repeat from run to run, so the limits
        // below are tested against the same motion.
        platform::Random::InitState(5);
        scene = std::make_unique<platform::Scene>("Game");
        camera = scene->CreateGameObject("Main Camera");
        camera->transform()->localPosition = rest;
        shake = camera->AddComponent<PerlinShake>();
        scene->Tick(kFrame);
    }
    void TearDown() override {
        scene.reset();
        platform::ResetProcessState();
    }
    platform::Vector3 Offset() const { return camera->transform()->position() - rest; }
    // The magnitude limits x and y separately, so the larger of the two is measured rather than
    // the vector's length.
    float Size() const { return std::max(std::fabs(Offset().x), std::fabs(Offset().y)); }

    std::unique_ptr<platform::Scene> scene;
    platform::GameObject* camera = nullptr;
    PerlinShake* shake = nullptr;
};

TEST_F(PerlinShakeTest, HoldsForHalfTheDurationThenDampsToRest) {
    shake->PlayShake(0.4f, 20.0f, 0.16f);
    EXPECT_EQ(shake->duration, 0.4f);
    EXPECT_EQ(shake->speed, 20.0f);
    EXPECT_EQ(shake->magnitude, 0.16f);

    float firstHalf = 0.0f;
    float elapsed = 0.0f;
    while (elapsed < 0.4f) {
        scene->Tick(kFrame);
        elapsed += kFrame;
        EXPECT_EQ(Offset().z, 0.0f);
        // Full strength for the first half, then at most what the damper leaves.
        const float damper = 1.0f - std::clamp(2.0f * (elapsed + kFrame) / 0.4f - 1.0f, 0.0f, 1.0f);
        if (elapsed + kFrame <= 0.2f) {
            firstHalf = std::max(firstHalf, Size());
            EXPECT_LE(Size(), 0.16f + 1e-6f);
        } else {
            EXPECT_LE(Size(), 0.16f * std::max(damper, 0.0f) + 1e-5f) << elapsed;
        }
    }
    EXPECT_GT(firstHalf, 0.02f) << "it did shake";
    // Spare frames let the shake finish even if its clock and this loop's sum round differently.
    for (int i = 0; i < 3; ++i) {
        scene->Tick(kFrame);
    }
    EXPECT_EQ(camera->transform()->position(), rest);

    // Over: nothing moves the camera any more.
    camera->transform()->SetPosition({1.0f, 2.0f, -10.0f});
    scene->Tick(kFrame);
    EXPECT_EQ(camera->transform()->position(), (platform::Vector3{1.0f, 2.0f, -10.0f}));
}

TEST_F(PerlinShakeTest, ANewShakeReplacesTheRunningOne) {
    // Thirty seconds is far longer than this test runs, so the first shake would still be moving
    // the camera if it had not been replaced.
    shake->PlayShake(30.0f, 20.0f, 0.5f);
    for (int i = 0; i < 10; ++i) {
        scene->Tick(kFrame);
    }
    ASSERT_GT(Size(), 0.0f);

    shake->PlayShake(0.1f, 7.0f, 0.01f);
    EXPECT_EQ(shake->duration, 0.1f);
    EXPECT_LE(Size(), 0.01f + 1e-6f)
        << "moved by the new shake at once, not first put back and not by the old";
    // Twelve frames are 0.2 seconds, twice the new shake's duration.
    for (int i = 0; i < 12; ++i) {
        scene->Tick(kFrame);
    }
    EXPECT_EQ(camera->transform()->position(), rest);
    for (int i = 0; i < 30; ++i) {
        scene->Tick(kFrame);
    }
    EXPECT_EQ(camera->transform()->position(), rest) << "the long first shake no longer runs";
}

TEST_F(PerlinShakeTest, PausesWhileTheGameIsFrozen) {
    shake->PlayShake(0.4f, 20.0f, 0.16f);
    scene->Tick(kFrame);
    const platform::Vector3 held = camera->transform()->position();
    platform::Time::SetTimeScale(0.0f);
    // Sixty frames would be a full second, longer than the whole shake, so an unchanged position
    // shows that its clock stood still.
    for (int i = 0; i < 60; ++i) {
        scene->Tick(kFrame);
    }
    EXPECT_EQ(camera->transform()->position(), held);
    platform::Time::SetTimeScale(1.0f);
    // Forty frames are about 0.67 seconds, enough to finish the 0.4-second shake from where it was
    // held.
    for (int i = 0; i < 40; ++i) {
        scene->Tick(kFrame);
    }
    EXPECT_EQ(camera->transform()->position(), rest);
}

}  // namespace
