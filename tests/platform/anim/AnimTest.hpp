#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/Scene.hpp"
#include "platform/engine/SceneManager.hpp"
#include "platform/engine/Time.hpp"
#include "platform/process/ProcessState.hpp"

namespace platform {

/// A clean process state and one standalone scene per test; frames of fixed real length.
class AnimTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetProcessState();
        scene = std::make_unique<Scene>("anim");
    }
    void TearDown() override {
        scene.reset();
        ResetProcessState();
    }

    /// Runs frames of frameSeconds real time each.
    void Run(int frames, float frameSeconds = 0.25f) {
        for (int i = 0; i < frames; ++i) {
            scene->Tick(frameSeconds);
        }
    }

    std::unique_ptr<Scene> scene;
};

}  // namespace platform
