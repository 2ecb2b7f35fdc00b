#include <gtest/gtest.h>

#include <memory>

#include "game/core/Game.hpp"
#include "game/core/SpeedEffect.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/process/ProcessState.hpp"
#include "platform/render/ParticleSystem.hpp"

namespace {

class SpeedEffectTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::ResetProcessState();
        Game::ResetForNewProcess();
        scene = std::make_unique<platform::Scene>("Speed");
        platform::GameObject* object = scene->CreateGameObject("SpeedLines");
        particles = object->AddComponent<platform::ParticleSystem>();
        effect = object->AddComponent<SpeedEffect>();
    }
    void TearDown() override {
        scene.reset();
        Game::ResetForNewProcess();
        platform::ResetProcessState();
    }
    // One frame in which the displayed height is at height.
    void FrameAt(float height) {
        Game::animPoints = SafeFloat(height);
        scene->Tick(1.0f / 60.0f);
    }

    std::unique_ptr<platform::Scene> scene;
    platform::ParticleSystem* particles = nullptr;
    SpeedEffect* effect = nullptr;
};

struct CurveCase {
    const char* name;
    float velocity;  // climb per frame x 100
    float gravity;
    float lifetime;
    float rate;
};

TEST_F(SpeedEffectTest, TheLinesFollowTheClimbingSpeedAlongTheirCurve) {
    const CurveCase cases[] = {
        {"standing still", 0.0f, 0.25f, 3.5f, 0.0f},
        {"slow, below the threshold", 3.0f, 0.25f, 3.5f, 0.0f},
        {"half way", 5.5f, 1.625f, 2.25f, 7.5f},
        {"full speed", 8.0f, 3.0f, 1.0f, 15.0f},
        {"beyond full speed", 40.0f, 3.0f, 1.0f, 15.0f},
        {"falling back", -20.0f, 0.25f, 3.5f, 0.0f},
    };
    float height = 10.0f;
    for (const CurveCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Two frames at this speed: the first measures it, the second shows it.
        for (int i = 0; i < 3; ++i) {
            height += c.velocity / 100.0f;
            FrameAt(height);
        }
        // Heights are stored masked, so a frame's climb comes back a little off.
        EXPECT_NEAR(particles->main.gravityModifier, c.gravity, 0.01f);
        EXPECT_NEAR(particles->main.startLifetime.constant(), c.lifetime, 0.01f);
        EXPECT_NEAR(particles->emission.rateOverTime, c.rate, 0.05f);
    }
}

TEST_F(SpeedEffectTest, TheLinesLagTheClimbByOneFrame) {
    FrameAt(50.0f);
    FrameAt(50.0f);
    FrameAt(50.08f);  // a full-speed frame: measured now, not shown yet
    EXPECT_NEAR(particles->emission.rateOverTime, 0.0f, 1e-3f);
    FrameAt(50.08f);  // standing again: last frame's speed shows
    EXPECT_NEAR(particles->emission.rateOverTime, 15.0f, 0.05f);
    FrameAt(50.08f);
    EXPECT_NEAR(particles->emission.rateOverTime, 0.0f, 1e-3f);
}

TEST_F(SpeedEffectTest, AClimbAlreadyHighAtTheFirstFrameIsNoBurstOfSpeed) {
    FrameAt(400.0f);
    FrameAt(400.0f);
    EXPECT_NEAR(particles->emission.rateOverTime, 0.0f, 1e-3f);
}

}  // namespace
