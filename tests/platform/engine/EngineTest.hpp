#pragma once

#include <gtest/gtest.h>

#include "platform/engine/SceneManager.hpp"
#include "platform/engine/Time.hpp"

namespace platform {

/// Starts and ends every engine test from a clean process state: no scenes, no systems, clocks at 0.
/// Done in the constructor and destructor, so fixtures may hold scenes as members.
class EngineTest : public ::testing::Test {
  protected:
    EngineTest() {
        SceneManager::Reset();
        Time::Reset();
    }
    ~EngineTest() override {
        SceneManager::Reset();
        Time::Reset();
    }
};

}  // namespace platform
