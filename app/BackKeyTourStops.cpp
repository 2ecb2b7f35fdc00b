/*
 * Drives the back key through dialogs during the tour by polling live state rather than
 * remembering what was opened. The last child under the modals registry counts as the top dialog,
 * and the stops choose between pressing back and waiting from it. The exit stop's approach opens
 * the dialog, and its showing test then holds once the entrance animation is over.
 */
#include "app/BackKeyTourStops.hpp"

#include <memory>
#include <string>
#include <utility>

#include "game/menus/BasicModalController.hpp"
#include "game/menus/ModalsManager.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/text/Localisation.hpp"

namespace app {

namespace {

// The dialog on top, whether or not it is leaving; null when there is none.
BasicModalController* TopDialog() {
    const ModalsManager* registry = ModalsManager::GetInstance();
    if (registry == nullptr || registry->transform()->childCount() == 0) {
        return nullptr;
    }
    const platform::Transform* dialogs = registry->transform();
    return dialogs->GetChild(dialogs->childCount() - 1)->GetComponent<BasicModalController>();
}

// The exit dialog has come in and stands still.
bool ExitDialogShowing() {
    const BasicModalController* dialog = TopDialog();
    // The dialog is recognised by its localised title, so a language without the "exit" key never
    // matches.
    if (dialog == nullptr || dialog->isLeaving() || !platform::Localisation::Has("exit") ||
        dialog->Title != platform::Localisation::Get("exit")) {
        return false;
    }
    if (!dialog->anim) {
        return true;
    }
    const platform::AnimatorStateInfo info = dialog->anim->GetCurrentAnimatorStateInfo(0);
    // Any state other than "modalIn" counts as settled; within it, a normalizedTime of 0.6 is
    // still moving and 1.0 is done.
    return !info.IsName("modalIn") || info.normalizedTime >= 1.0f;
}

}  // namespace

bool BackKeyTourStops::DialogUp() {
    return TopDialog() != nullptr;
}

bool BackKeyTourStops::CloseDialog(Tour& hands) {
    const BasicModalController* dialog = TopDialog();
    if (dialog == nullptr) {
        return false;
    }
    // A dialog already leaving still counts as up, so wait instead of sending a second back press.
    if (dialog->isLeaving()) {
        hands.Wait(0.1f);
    } else {
        hands.PressBack();
    }
    return true;
}

std::function<void(Tour&)> BackKeyTourStops::PressOnceThen(std::function<bool()> when,
                                                           std::function<void(Tour&)> then) {
    // The flag is shared because copying a std::function copies its captures; every copy must see
    // the same single press.
    return [pressed = std::make_shared<bool>(false), when = std::move(when),
            then = std::move(then)](Tour& hands) {
        if (!*pressed && when()) {
            *pressed = true;
            hands.PressBack();
            return;
        }
        then(hands);
    };
}

Tour::Stop BackKeyTourStops::ExitDialog(std::function<bool()> atHome) {
    return {.name = "exit-dialog",
            .approach =
                [atHome = std::move(atHome)](Tour& hands) {
                    // Once a dialog is up, this stops pressing, since another back press could
                    // close it again.
                    if (!DialogUp() && atHome()) {
                        hands.PressBack();
                    } else {
                        hands.Wait(0.1f);
                    }
                },
            .showing = ExitDialogShowing,
            .limitSeconds = 10.0f,
            .settleSeconds = 0.2f};
}

}  // namespace app
