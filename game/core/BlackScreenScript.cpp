/*
 * Carries out the steps that door and fade animations trigger by name through the table in
 * Methods. Most steps act on the shared EnvironmentController, so it must exist, with its menu and
 * camera set, before the animations run. Restart instead resets the global run state and reloads
 * the scene.
 */
#include "game/core/BlackScreenScript.hpp"

#include "game/core/EnvironmentController.hpp"
#include "game/core/Game.hpp"
#include "game/menus/MainMenuManager.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/SceneManager.hpp"
#include "platform/engine/Time.hpp"
#include "platform/render/Camera.hpp"

void BlackScreenScript::MainMenuShow() {
    platform::GameObject* menu = EnvironmentController::GetInstance()->mainMenu.Get();
    if (auto* animator = menu->GetComponent<platform::Animator>()) {
        animator->SetEnabled(true);
    }
    // The home content has to stay the first child of the menu, because it is found by position.
    platform::GameObject* home = menu->transform()->GetChild(0)->gameObject();
    if (!home->activeSelf()) {
        home->SetActive(true);
    }
}

void BlackScreenScript::MainMenuStart() {
    EnvironmentController::GetInstance()->StartHome();
    gameObject()->SetActive(false);
    if (doorCamera) {
        doorCamera->SetEnabled(false);
    }
}

// The shared steps come first because they still use this object and its doorCamera.
void BlackScreenScript::MainMenuStart2() {
    MainMenuStart();
    platform::Object::Destroy(gameObject());
}

void BlackScreenScript::StartGame() {
    EnvironmentController* controller = EnvironmentController::GetInstance();
    // The lock is optional: without a menu manager or a lock the door is still hidden.
    if (auto* menu = controller->mainMenu->GetComponent<MainMenuManager>();
        menu != nullptr && menu->screenLock) {
        menu->screenLock->SetActive(false);
    }
    gameObject()->SetActive(false);
}

void BlackScreenScript::DisabeMainCamera() {
    EnvironmentController::GetInstance()->mainCamera->SetEnabled(false);
}

void BlackScreenScript::EnableMainCamera() {
    EnvironmentController::GetInstance()->RestoreNormalCullingMask();
}

void BlackScreenScript::StopLoadingSound() {
    EnvironmentController::GetInstance()->SetSoundLoadingParameter(false);
}

void BlackScreenScript::Restart() {
    // Fresh masks for the heights: the new scene starts from 0 whatever the old run reached.
    Game::points = SafeFloat(0.0f);
    Game::animPoints = SafeFloat(0.0f);
    // The time scale is global, not part of the scene, so a run that ended frozen would otherwise
    // leave the new one frozen.
    platform::Time::SetTimeScale(1.0f);
    // Loading by the active scene's own name keeps this independent of which scene is running.
    platform::SceneManager::LoadScene(platform::SceneManager::GetActiveScene().name());
}

const platform::MethodTable& BlackScreenScript::Methods() const {
    static const auto table = platform::MethodTable::Of<BlackScreenScript>({
        {"MainMenuShow", &BlackScreenScript::MainMenuShow},
        {"MainMenuStart", &BlackScreenScript::MainMenuStart},
        {"MainMenuStart2", &BlackScreenScript::MainMenuStart2},
        {"StartGame", &BlackScreenScript::StartGame},
        {"DisabeMainCamera", &BlackScreenScript::DisabeMainCamera},
        {"EnableMainCamera", &BlackScreenScript::EnableMainCamera},
        {"StopLoadingSound", &BlackScreenScript::StopLoadingSound},
        {"Restart", &BlackScreenScript::Restart},
    });
    return table;
}
