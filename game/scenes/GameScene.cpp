#include "game/scenes/GameScene.hpp"

#include "game/core/OptionsManager.hpp"
#include "game/savedata/PersistentDataManager.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"

void GameScene::Build(platform::Scene& scene) {
    // Saved data first: every later component may read a setting in its own creation step.
    platform::GameObject* saved = scene.CreateGameObject("PersistentData");
    saved->AddComponent<PersistentDataManager>();
    saved->AddComponent<OptionsManager>();
}
