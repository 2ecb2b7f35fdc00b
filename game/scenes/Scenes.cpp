/*
 * Gives the scene manager each scene's name and build function; the loader goes first because
 * order counts.
 */
#include "game/scenes/Scenes.hpp"

#include "game/scenes/GameScene.hpp"
#include "game/scenes/LoaderScene.hpp"
#include "platform/engine/SceneManager.hpp"

void Scenes::Register() {
    platform::SceneManager::AddScene(LoaderScene::kName, &LoaderScene::Build);
    platform::SceneManager::AddScene(GameScene::kName, &GameScene::Build);
}
