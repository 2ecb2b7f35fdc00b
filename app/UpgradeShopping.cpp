/*
 * Works out where to press next on a shopping trip, reading the live menu objects afresh on each
 * call and keeping no state between calls. NextTap first asks StoreOpen: inside the store it picks
 * a row to buy or the way out; outside it checks the same rows through Row and Affordable before
 * going in. TakeRevive stands apart and works from its arguments alone.
 */
#include "app/UpgradeShopping.hpp"
#include "app/ScreenPoint.hpp"

#include <array>
#include <string>

#include "game/core/EnvironmentController.hpp"
#include "game/menus/ContentAnim.hpp"
#include "game/menus/MainMenuManager.hpp"
#include "game/models/Constants.hpp"
#include "game/progression/endGameController.hpp"
#include "game/scenes/MenuSceneParts.hpp"
#include "game/store/StoreUpgradesManager.hpp"
#include "game/store/UpgradesTabScript.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/services/Economy.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/RectTransformUtility.hpp"

namespace app {

namespace {

// The rows that show at the top of the list when the store opens.
constexpr int kRowsInView = 3;

MainMenuManager* Menu() {
    EnvironmentController* controller = EnvironmentController::GetInstance();
    return controller != nullptr && controller->mainMenu
               ? controller->mainMenu->GetComponent<MainMenuManager>()
               : nullptr;
}

std::optional<platform::Vector2> OnScreen(const platform::Button* button) {
    return ScreenPoint::Of(button);
}

// Finds the upgrades screen by position: the second child of the store panel's first child. If
// those children change order this can turn null, and then Row finds no rows and nothing is
// bought.
StoreUpgradesManager* Screen() {
    const MainMenuManager* menu = Menu();
    if (menu == nullptr || !menu->StorePanel || menu->StorePanel->transform()->childCount() == 0) {
        return nullptr;
    }
    const platform::Transform* plate = menu->StorePanel->transform()->GetChild(0);
    return plate->childCount() > 1 ? plate->GetChild(1)->gameObject()->GetComponent<StoreUpgradesManager>()
                                   : nullptr;
}

}  // namespace

// The index must not be negative, as just the upper end is checked. Past the last row the answer
// is null, so NextTap can ask for kRowsInView rows of a shorter list.
UpgradesTabScript* UpgradeShopping::Row(int index) {
    const StoreUpgradesManager* screen = Screen();
    if (screen == nullptr || !screen->content || index >= screen->content->transform()->childCount()) {
        return nullptr;
    }
    return screen->content->transform()->GetChild(index)->gameObject()->GetComponent<UpgradesTabScript>();
}

bool UpgradeShopping::Affordable(const UpgradesTabScript& row) {
    if (!row.Good || !platform::Economy::IsInitialized()) {
        return false;
    }
    const platform::VirtualItem* next = UpgradesTabScript::GetCurrentUpgrade(row.Good->itemId);
    if (next == nullptr) {
        return false;
    }
    const int balance = platform::Economy::GetItemBalance(next->purchase.currencyItemId);
    // The reserve counts only against acorn prices: a level at 300 acorns needs 500 in hand, one
    // at 300 of another currency needs 300.
    const int reserve = next->purchase.currencyItemId == Constants::STORE_ACORN_CURRENCY_ID ? kReserve : 0;
    return balance >= next->purchase.amount + reserve;
}

// With stages at 100, 250 and 400 m, an unowned revive is taken from 250 m up. The size test must
// come first, since size() - 2 would wrap around for a shorter list.
bool UpgradeShopping::TakeRevive(int owned, float height, const std::vector<float>& stageMeters) {
    if (owned > 0 || stageMeters.size() < 2) {
        return true;
    }
    return height >= stageMeters[stageMeters.size() - 2];
}

bool UpgradeShopping::StoreOpen() {
    const MainMenuManager* menu = Menu();
    const auto* switcher =
        menu != nullptr && menu->StorePanel ? menu->StorePanel->GetComponent<ContentAnim>() : nullptr;
    // While input is disabled the store counts as closed; NextTap then falls through to its
    // game-over branch, which gives no tap for the same reason.
    return switcher != nullptr && menu->StorePanel->activeInHierarchy() && switcher->active &&
           !menu->disableInput;
}

std::optional<platform::Vector2> UpgradeShopping::NextTap() {
    const MainMenuManager* menu = Menu();
    if (menu == nullptr) {
        return std::nullopt;
    }
    if (StoreOpen()) {
        for (int i = 0; i < kRowsInView; ++i) {
            const UpgradesTabScript* row = Row(i);
            if (row != nullptr && row->active && Affordable(*row)) {
                return OnScreen(row->button.Get());
            }
        }
        return OnScreen(menu->storeBackButton.Get());
    }
    // Menu() can only give a menu through a live controller, so this one is not null.
    const EnvironmentController* controller = EnvironmentController::GetInstance();
    const auto* over =
        controller->overPanel ? controller->overPanel->GetComponent<endGameController>() : nullptr;
    if (over == nullptr || !controller->overPanel->activeInHierarchy() || !over->IsShown() ||
        menu->disableInput) {
        return std::nullopt;
    }
    for (int i = 0; i < kRowsInView; ++i) {
        if (const UpgradesTabScript* row = Row(i); row != nullptr && Affordable(*row)) {
            return OnScreen(MenuSceneParts::StoreButtonIn(*controller->overPanel));
        }
    }
    return std::nullopt;
}

}  // namespace app
