/*
 * Brings up two settings confirmations for the tour and answers them "no" with simulated taps.
 * Each stop pairs an approach step, which makes at most one tap or list move or else waits, with a
 * showing test that asks whether the right dialog is up and at rest. No progress is kept here:
 * every step reads the open dialogs and the settings rows afresh, so a step can be run again from
 * whatever state it finds. A dialog is recognised by its localised message.
 */
#include "app/SettingsTourStops.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/ScreenPoint.hpp"
#include "game/menus/BasicModalController.hpp"
#include "game/menus/ModalOptionsManager.hpp"
#include "game/menus/ModalsManager.hpp"
#include "game/menus/OptionsTabScript.hpp"
#include "game/models/Constants.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/text/Localisation.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/EventTrigger.hpp"
#include "platform/ui/RectTransform.hpp"

namespace app {

namespace {

// The dialog up and not leaving; null when there is none.
BasicModalController* OpenDialog() {
    // The children are walked from last to first, so of several open dialogs the last in the list
    // wins. One that is leaving is passed over, so it is neither tapped nor taken for the dialog
    // wanted.
    const ModalsManager* registry = ModalsManager::GetInstance();
    if (registry == nullptr) {
        return nullptr;
    }
    const platform::Transform* dialogs = registry->transform();
    for (int i = dialogs->childCount() - 1; i >= 0; --i) {
        auto* dialog = dialogs->GetChild(i)->GetComponent<BasicModalController>();
        if (dialog != nullptr && !dialog->isLeaving()) {
            return dialog;
        }
    }
    return nullptr;
}

// The key is looked up with Has before the texts are compared, so a key without a text counts as
// not being asked.
bool Asking(std::string_view messageKey) {
    const BasicModalController* dialog = OpenDialog();
    return dialog != nullptr && platform::Localisation::Has(std::string(messageKey)) &&
           dialog->Message == platform::Localisation::Get(std::string(messageKey));
}

// The dialog has come in and stands still.
bool Settled(const BasicModalController& dialog) {
    // Without an animator there is no entry to wait for.
    if (!dialog.anim) {
        return true;
    }
    // Only the entry state "modalIn" can hold the answer back: at a normalizedTime of 0.6 the
    // dialog is still coming in, at 1.0 it has arrived, and in another state it counts as settled
    // at once.
    const platform::AnimatorStateInfo info = dialog.anim->GetCurrentAnimatorStateInfo(0);
    return !info.IsName("modalIn") || info.normalizedTime >= 1.0f;
}

// Taps the row's button once it is shown on the settings screen; the list is first scrolled to bring the
// row to the well's middle, where a finger's drag would bring it.
void TapRow(Tour& hands, std::string_view id) {
    ModalOptionsManager* screen = ModalOptionsManager::GetInstance();
    if (screen != nullptr && screen->content) {
        platform::RectTransform* list = screen->content.Get();
        const platform::Transform* rows = list->transform();
        for (int i = 0; i < rows->childCount(); ++i) {
            const auto* row = rows->GetChild(i)->GetComponent<OptionsTabScript>();
            if (row == nullptr || row->option() == nullptr || row->option()->itemID != id) {
                continue;
            }
            // The list's place with the row in the well's middle, as far as the list goes.
            const auto* viewport = platform::RectTransform::Of(rows->parent()->gameObject());
            // With a list whose yMax is 0 and height 1000 in a viewport of 600, top is 0 and
            // bottom 400. A row at y -500 gives -300 + 500 = 200; one at -100 gives -200, which is
            // held at 0. A list shorter than the viewport gets bottom equal to top, which keeps
            // the clamp's range valid.
            const float top = -list->rect().yMax();
            const float bottom = top + std::max(0.0f, list->rect().height - viewport->rect().height);
            const float wanted =
                std::clamp(-0.5f * viewport->rect().height - row->transform()->localPosition.y, top, bottom);
            // Moving the list and tapping never share a call. A list more than one unit off is
            // moved and the call ends in the wait below; a later call finds it in place and taps.
            if (std::fabs(list->anchoredPosition().y - wanted) > 1.0f) {
                list->SetAnchoredPosition({list->anchoredPosition().x, wanted});
            } else if (const auto at = row->active ? ScreenPoint::Of(row->button.Get()) : std::nullopt) {
                hands.TapScreen(*at);
                return;
            }
            break;
        }
    }
    // Reached when the screen or row is not there, the list has just been moved, or the button
    // cannot be tapped yet.
    hands.Wait(0.1f);
}

// The approach and showing functions keep the two string views, not copies of their text, so the
// text behind id and messageKey must outlive the stop.
Tour::Stop Confirmation(std::string name, std::string_view id, std::string_view messageKey) {
    return {.name = std::move(name),
            .approach =
                [id, messageKey](Tour& hands) {
                    // Another dialog first goes away with its "no".
                    if (OpenDialog() != nullptr && !Asking(messageKey)) {
                        // This is how the battery stop gets rid of the graphics dialog. A dialog
                        // that is not a settings confirmation is refused with false and is only
                        // waited for.
                        if (!SettingsTourStops::CloseConfirmation(hands)) {
                            hands.Wait(0.1f);
                        }
                        return;
                    }
                    if (OpenDialog() == nullptr) {
                        TapRow(hands, id);
                    } else {
                        // The wanted dialog is already up and only has to settle; a tap now could
                        // answer it.
                        hands.Wait(0.1f);
                    }
                },
            .showing =
                [messageKey] {
                    const BasicModalController* dialog = OpenDialog();
                    return dialog != nullptr && Asking(messageKey) && Settled(*dialog);
                },
            .limitSeconds = 10.0f};
}

}  // namespace

std::vector<Tour::Stop> SettingsTourStops::ConfirmationStops() {
    // Graphics is on by default, so its dialog offers to lower them.
    return {Confirmation("settings-graphics", Constants::SETTINGS_IDS_GRAPHICS, "change_graphics"),
            Confirmation("settings-battery", Constants::SETTINGS_IDS_BATTERY, "change_battery")};
}

// Besides the two messages the stops ask for, this accepts "change_graphics_activate", so a
// graphics dialog with that text is closed too. Other dialogs are left alone.
bool SettingsTourStops::CloseConfirmation(Tour& hands) {
    const BasicModalController* dialog = OpenDialog();
    const bool settings =
        Asking("change_graphics") || Asking("change_graphics_activate") || Asking("change_battery");
    if (dialog == nullptr || !settings || !dialog->buttonNegative) {
        return false;
    }
    if (const auto at = ScreenPoint::Of(dialog->buttonNegative.Get())) {
        hands.TapScreen(*at);
    } else {
        hands.Wait(0.1f);
    }
    // True means that a settings confirmation was up and this step has been spent on it, even if
    // the button had no screen point and the hands only waited.
    return true;
}

}  // namespace app
