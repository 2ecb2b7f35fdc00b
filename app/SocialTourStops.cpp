/*
 * Takes the tour from the SHARE button to the login dialog, and on to the picture the photo booth
 * makes. The second stop carries on from the dialog the first has opened: its approach picks one
 * move from whatever dialog is up, confirming the login or the result, and otherwise presses SHARE
 * once a provider is active. That press is made only once, which a flag kept between steps
 * ensures.
 */
#include "app/SocialTourStops.hpp"

#include "app/ScreenPoint.hpp"
#include "game/core/EnvironmentController.hpp"
#include "game/menus/BasicModalController.hpp"
#include "game/menus/ModalsManager.hpp"
#include "game/menus/raccoonPhotoBooth.hpp"
#include "game/services/SocialHelper.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/render/Camera.hpp"
#include "platform/ui/EventTrigger.hpp"

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

namespace app {
namespace {

// The dialog on top, when one is up and made from the template of that key.
BasicModalController* DialogUp(std::string_view key) {
    // Only the last child counts as the top, so a dialog of this key beneath another one is not
    // found. The name must match in full: the key "LoginModal" finds "LoginModal(Clone)".
    ModalsManager* registry = ModalsManager::GetInstance();
    if (registry == nullptr || registry->transform()->childCount() == 0) {
        return nullptr;
    }
    platform::GameObject* top =
        registry->transform()->GetChild(registry->transform()->childCount() - 1)->gameObject();
    return top->name() == std::string(key) + "(Clone)" ? top->GetComponent<BasicModalController>() : nullptr;
}

// A dialog on its way out still counts while it is a child of the registry, so callers wait until
// the last one is gone.
bool AnyDialogUp() {
    ModalsManager* registry = ModalsManager::GetInstance();
    return registry != nullptr && registry->transform()->childCount() > 0;
}

// Searched by name at each call; empty when the button has no point on the screen.
std::optional<platform::Vector2> ShareButton() {
    return ScreenPoint::Of(platform::GameObject::Find("ShareButton"));
}

// The file of the booth's latest picture; empty before it has taken one.
std::filesystem::path BoothPicture() {
    EnvironmentController* controller = EnvironmentController::GetInstance();
    if (controller == nullptr || !controller->photoboothCam) {
        return {};
    }
    const auto* booth = controller->photoboothCam->gameObject()->GetComponent<raccoonPhotoBooth>();
    // A path alone is not enough: the file must also exist, so a path set before its picture is
    // written still gives an empty result.
    return booth != nullptr && !booth->path.empty() && std::filesystem::exists(booth->path)
               ? std::filesystem::path(booth->path)
               : std::filesystem::path();
}

// Taps a dialog button when it is on the screen; the hands rest otherwise.
void TapOrWait(Tour& hands, const platform::EventTrigger* button) {
    if (const auto at = ScreenPoint::Of(button)) {
        hands.TapScreen(*at);
    } else {
        hands.Wait(0.1f);
    }
}

}  // namespace

std::vector<Tour::Stop> SocialTourStops::Stops() {
    std::vector<Tour::Stop> stops;
    stops.push_back({.name = "login-dialog",
                     .approach =
                         [](Tour& hands) {
                             // SHARE is tapped only with no dialog up, so a repeated step does not
                             // tap it again behind the login dialog.
                             if (const auto share = ShareButton(); share && !AnyDialogUp()) {
                                 hands.TapScreen(*share);
                             } else {
                                 hands.Wait(0.1f);
                             }
                         },
                     .showing = [] { return DialogUp("LoginModal") != nullptr; },
                     .limitSeconds = 10.0f,
                     .settleSeconds = 1.5f});
    // Held by a shared pointer so that copies of the approach function see the same flag. It is
    // not reset once set; a new call of Stops() makes a fresh one.
    const auto shared = std::make_shared<bool>(false);
    stops.push_back({.name = "photo-booth",
                     .approach =
                         [shared](Tour& hands) {
                             // Open dialogs come before SHARE, so a tap is never aimed at the
                             // button while one of these two is on top. The flag is set only when
                             // the button has a screen point, so a step that finds none does not
                             // use up the single press.
                             if (BasicModalController* login = DialogUp("LoginModal")) {
                                 TapOrWait(hands, login->buttonPositive.Get());
                             } else if (BasicModalController* result = DialogUp("SmileModal")) {
                                 TapOrWait(hands, result->buttonPositive.Get());
                             } else if (SocialHelper::GetActiveProvider() && !*shared && ShareButton()) {
                                 *shared = true;
                                 hands.TapScreen(*ShareButton());
                             } else {
                                 // The hands rest here while no provider is active yet, and after
                                 // the one press until the picture is there or a dialog comes up.
                                 hands.Wait(0.1f);
                             }
                         },
                     .showing = [] { return !BoothPicture().empty() && !AnyDialogUp(); },
                     .limitSeconds = 15.0f,
                     .settleSeconds = 0.3f,
                     // What the booth made, not the screen behind it.
                     .pictureFile = BoothPicture});
    return stops;
}

}  // namespace app
