/*
 * Builds two tour stops that work the gift machine through taps on the screen, each made of an
 * approach step and a test that tells when its screen is showing. The first stop gets home, sees
 * that gifts are owned and taps the gifts button; it is reached when a tappable gift waits. The
 * second taps that gift until a prize display has grown in. It cannot open the machine itself, so
 * the first stop has to come before it. The helpers look the scene's objects up afresh on each
 * call, so no pointer is kept between steps.
 */
#include "app/GiftTourStops.hpp"
#include "app/ScreenPoint.hpp"

#include <array>
#include <optional>
#include <string>
#include <utility>

#include "game/core/EnvironmentController.hpp"
#include "game/menus/MainMenuManager.hpp"
#include "game/models/Constants.hpp"
#include "game/store/GiftController.hpp"
#include "game/store/GiftsManager.hpp"
#include "game/store/giftImage.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/services/Economy.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/RectTransformUtility.hpp"

namespace app {
namespace {

// Null while the controller, its main menu object or the menu component is absent; callers take
// that as not ready yet and wait.
MainMenuManager* Menu() {
    EnvironmentController* controller = EnvironmentController::GetInstance();
    return controller != nullptr && controller->mainMenu
               ? controller->mainMenu->GetComponent<MainMenuManager>()
               : nullptr;
}

GiftsManager* Machine() {
    MainMenuManager* menu = Menu();
    return menu != nullptr ? menu->giftsManager.Get() : nullptr;
}

std::optional<platform::Vector2> OnScreen(const platform::GameObject* object) {
    return ScreenPoint::Of(object);
}

// An object that is null, hidden or off any canvas has no screen point. A short wait then takes
// the place of the tap, and a later step can try again.
void Tap(Tour& hands, const platform::GameObject* object) {
    if (const auto at = OnScreen(object)) {
        hands.TapScreen(*at);
    } else {
        hands.Wait(0.1f);
    }
}

// The gift on the platform, once it can be tapped.
GiftController* WaitingGift() {
    GiftsManager* machine = Machine();
    GiftController* gift = machine != nullptr && machine->spawnedGift
                               ? machine->spawnedGift->GetComponent<GiftController>()
                               : nullptr;
    // A gift counts as waiting only while its currentGiftId is negative: at 0 or above it is
    // passed over, even if its button is still there.
    if (gift == nullptr || !gift->button || gift->currentGiftId >= 0) {
        return nullptr;
    }
    const auto* button = gift->button->GetComponent<platform::Button>();
    return button != nullptr && button->interactable ? gift : nullptr;
}

// A prize display that has grown in.
bool PrizeShowing() {
    GiftsManager* machine = Machine();
    if (machine == nullptr || !machine->giftBase) {
        return false;
    }
    for (giftImage* display : machine->giftBase->GetComponentsInChildren<giftImage>()) {
        const auto* animator = display->GetComponent<platform::Animator>();
        // A display without an animator cannot show that it has finished growing, so it is skipped
        // and the others are still looked at.
        if (animator == nullptr) {
            continue;
        }
        const platform::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
        // A normalizedTime of 1.0 is one full play of the state, so a display at 0.5 is still half
        // grown and does not count.
        if (info.IsName("ShowImage") && info.normalizedTime >= 1.0f) {
            return true;
        }
    }
    return false;
}

// Runs before each tap on the gifts button, so the count check is what keeps repeated steps from
// adding more gifts to a player who has some.
void GiveGiftsIfNone() {
    if (GiftsManager::GiftCount() > 0) {
        return;
    }
    platform::Economy::GiveItem(std::string(Constants::STORE_GIFT_ID), 2);
    platform::Economy::GiveItem(std::string(Constants::STORE_GOLDEN_GIFT_ID), 1);
}

}  // namespace

std::vector<Tour::Stop> GiftTourStops::Stops(std::function<bool(Tour&)> backHome) {
    std::vector<Tour::Stop> stops;
    stops.push_back({.name = "gifts",
                     .approach =
                         [backHome = std::move(backHome)](Tour& hands) {
                             MainMenuManager* menu = Menu();
                             // Tested before backHome, so that once the gifts button has been
                             // pressed neither a step home nor a second tap disturbs the opening
                             // machine.
                             if (menu == nullptr || menu->disableInput || menu->isGiftsPressed) {
                                 hands.Wait(0.1f);
                                 return;
                             }
                             // True means a step towards home was just made, so this approach ends
                             // here; gifts are given only once home is reached.
                             if (backHome(hands)) {
                                 return;
                             }
                             GiveGiftsIfNone();
                             // The button is found by its object's name among the modal's
                             // children. Without a modal or a match the result is null, which Tap
                             // turns into a wait.
                             Tap(hands, menu->MainModal ? [&]() -> const platform::GameObject* {
                                 for (auto* button : menu->MainModal->GetComponentsInChildren<platform::Button>()) {
                                     if (button->gameObject()->name() == "GiftsButton") {
                                         return button->gameObject();
                                     }
                                 }
                                 return nullptr;
                             }()
                                                        : nullptr);
                         },
                     .showing = [] { return WaitingGift() != nullptr; },
                     .limitSeconds = 15.0f,
                     .settleSeconds = 0.3f});
    stops.push_back({.name = "gift-prize",
                     .approach =
                         [](Tour& hands) {
                             // The gift stops waiting once it has an id or its button is disabled,
                             // so from then on this step only passes time until the prize shows.
                             if (GiftController* gift = WaitingGift()) {
                                 Tap(hands, gift->button.Get());
                             } else {
                                 hands.Wait(0.1f);
                             }
                         },
                     .showing = PrizeShowing,
                     .limitSeconds = 15.0f,
                     .settleSeconds = 0.2f});
    return stops;
}

}  // namespace app
