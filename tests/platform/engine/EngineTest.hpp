#pragma once

#include <gtest/gtest.h>

#include "platform/engine/SceneManager.hpp"
#include "platform/engine/Time.hpp"
#include "platform/process/ProcessState.hpp"

namespace platform {

/// Starts and ends every engine test from a clean process state: no scenes, no systems, clocks at 0.
/// Done in the constructor and destructor, so fixtures may hold scenes as members.
class EngineTest : public ::testing::Test {
  protected:
    EngineTest() { ResetProcessState(); }
    ~EngineTest() override { ResetProcessState(); }
};

}  // namespace platform
