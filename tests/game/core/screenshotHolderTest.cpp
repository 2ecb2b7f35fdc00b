#include "game/core/screenshotHolder.hpp"

#include "game/core/EnvironmentController.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/SceneManager.hpp"
#include "platform/process/ProcessState.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// The routing of both quads' fade-out events is exercised by the run controller's freeze tests.
TEST(screenshotHolderTest, FadeOutWithoutARunControllerIsAnError) {
    platform::ResetProcessState();
    ASSERT_EQ(EnvironmentController::GetInstance(), nullptr);
    platform::Scene scene("quad-only");
    auto* holder = scene.CreateGameObject("FreezeQuad")->AddComponent<screenshotHolder>();
    EXPECT_THROW(holder->CallMethod("StartFadeOut"), std::logic_error);
    holder->ui = true;
    EXPECT_THROW(holder->StartFadeOut(), std::logic_error);
}

}  // namespace
