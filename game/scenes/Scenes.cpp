#include "game/scenes/Scenes.hpp"

#include "game/scenes/GameScene.hpp"
#include "platform/engine/SceneManager.hpp"

void Scenes::Register() {
    platform::SceneManager::AddScene(GameScene::kName, &GameScene::Build);
}
