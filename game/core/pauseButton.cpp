/*
 * Polls the first touch and turns a fresh press on the sprite into a Pause call on the menu
 * manager. Start borrows the camera from the run controller, and Update uses it to bring the touch
 * into the sprite's world units, so presses do nothing while the camera is unset.
 */
#include "game/core/pauseButton.hpp"

#include "game/core/EnvironmentController.hpp"
#include "game/core/Game.hpp"
#include "game/menus/MainMenuManager.hpp"
#include "platform/input/Input.hpp"
#include "platform/render/Camera.hpp"

namespace {
// Half the square's side in world units: a sprite at x = 2 takes touches between 1.5 and 2.5.
constexpr float kHalfSize = 0.5f;
}

void pauseButton::Start() {
    if (EnvironmentController* controller = EnvironmentController::GetInstance()) {
        mainCamera = controller->mainCamera;
    }
}

void pauseButton::Update() {
    if (platform::Input::touchCount() < 1 || !button || !button->gameObject()->activeInHierarchy()) {
        return;
    }
    if (!Game::canPause || Game::inTutorial) {
        return;
    }
    const platform::Touch touch = platform::Input::GetTouch(0);
    // Only the frame in which the touch begins counts, so a finger slid onto the sprite does not
    // pause.
    if (touch.phase != platform::TouchPhase::Began || !mainCamera) {
        return;
    }
    mPos = mainCamera->ScreenToWorldPoint({touch.position.x, touch.position.y, 0.0f});
    const platform::Vector3 at = button->position();
    // Strictly inside: a touch on the edge belongs to the game, not to the button.
    if (mPos.x > at.x - kHalfSize && mPos.x < at.x + kHalfSize && mPos.y > at.y - kHalfSize &&
        mPos.y < at.y + kHalfSize) {
        PushButton();
    }
}

void pauseButton::PushButton() {
    manager->Pause();
}

const platform::MethodTable& pauseButton::Methods() const {
    static const auto table =
        platform::MethodTable::Of<pauseButton>({{"PushButton", &pauseButton::PushButton}});
    return table;
}
