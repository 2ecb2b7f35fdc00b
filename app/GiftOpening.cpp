/*
 * Works out where the hands should tap next to open the player's gifts. NextTap keeps no state:
 * each call reads the menu and the machine as they are now and gives one screen point, or none
 * when there is nothing to tap yet. Called repeatedly, it leads from opening the machine through
 * the gifts to closing it.
 */
#include "app/GiftOpening.hpp"
#include "app/ScreenPoint.hpp"

#include <array>

#include "game/core/EnvironmentController.hpp"
#include "game/menus/MainMenuManager.hpp"
#include "game/store/GiftController.hpp"
#include "game/store/GiftsManager.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/RectTransformUtility.hpp"

namespace app {
namespace {

// Null when there is no environment controller or it has no main menu, so callers must check.
MainMenuManager* Menu() {
    EnvironmentController* controller = EnvironmentController::GetInstance();
    return controller != nullptr && controller->mainMenu
               ? controller->mainMenu->GetComponent<MainMenuManager>()
               : nullptr;
}

std::optional<platform::Vector2> OnScreen(const platform::Button* button) {
    return ScreenPoint::Of(button);
}

const platform::Button* GiftsButton(const MainMenuManager& menu) {
    if (!menu.MainModal) {
        return nullptr;
    }
    for (platform::Button* button : menu.MainModal->GetComponentsInChildren<platform::Button>()) {
        if (button->gameObject()->name() == "GiftsButton") {
            return button;
        }
    }
    return nullptr;
}

}  // namespace

bool GiftOpening::MachineOpen() {
    const MainMenuManager* menu = Menu();
    return menu != nullptr && menu->isGiftsPressed;
}

std::optional<platform::Vector2> GiftOpening::NextTap(bool wanted) {
    const MainMenuManager* menu = Menu();
    if (menu == nullptr || !menu->giftsManager || menu->disableInput) {
        return std::nullopt;
    }
    const GiftsManager& machine = *menu->giftsManager;
    // The wanted argument counts only here, while the machine is closed. Once it is open, the taps
    // go on until it can be closed.
    if (!menu->isGiftsPressed) {
        return wanted && GiftsManager::GiftCount() > 0 && !menu->disableTapToPlay
                   ? OnScreen(GiftsButton(*menu))
                   : std::nullopt;
    }
    // A gift is tapped while its currentGiftId is below 0. After that, or when its button has no
    // screen point, the answer is to wait, because a spawned gift also rules out closing.
    if (machine.spawnedGift) {
        if (const auto* gift = machine.spawnedGift->GetComponent<GiftController>();
            gift != nullptr && gift->button && gift->currentGiftId < 0) {
            if (const auto at = OnScreen(gift->button->GetComponent<platform::Button>())) {
                return at;
            }
        }
    }
    // Nothing on the platform and nothing left to open: the machine closes.
    if (machine.giftDismissable && GiftsManager::GiftCount() == 0 && !machine.spawnedGift) {
        // The button that opened the machine also closes it.
        return OnScreen(GiftsButton(*menu));
    }
    return std::nullopt;
}

}  // namespace app
