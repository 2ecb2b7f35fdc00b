#include "game/core/BlackScreenScript.hpp"

#include <gtest/gtest.h>

#include "game/core/Game.hpp"
#include "game/core/GameState.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/SceneManager.hpp"
#include "platform/engine/Time.hpp"
#include "platform/process/ProcessState.hpp"

namespace {

TEST(BlackScreenScriptTest, RestartZeroesTheHeightsResetsTimeAndReloadsInTheStoredMode) {
    platform::ResetProcessState();
    int builds = 0;
    platform::SceneManager::AddScene("Game", [&builds](platform::Scene& scene) {
        ++builds;
        scene.CreateGameObject("Fade")->AddComponent<BlackScreenScript>();
    });
    platform::SceneManager::LoadScene("Game");
    platform::Ref<platform::GameObject> fade = platform::GameObject::Find("Fade");

    Game::points = SafeFloat(123.5f);
    Game::animPoints = SafeFloat(120.25f);
    platform::Time::SetTimeScale(0.0f);
    GameState::State = "Restart";

    fade->GetComponent<BlackScreenScript>()->Restart();

    EXPECT_EQ(Game::points.GetValue(), 0.0f);
    EXPECT_EQ(Game::animPoints.GetValue(), 0.0f);
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
    EXPECT_EQ(builds, 2);
    EXPECT_FALSE(fade) << "the old scene is gone";
    EXPECT_EQ(GameState::State, "Restart") << "the mode written before the fade survives";

    platform::ResetProcessState();
    Game::ResetForNewProcess();
}

}  // namespace
