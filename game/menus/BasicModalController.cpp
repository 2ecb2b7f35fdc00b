/*
 * Runs a dialog from its texts to its destruction. Create stores the texts, hooks the buttons and
 * calls Invalidate, which draws them; a click or the back key then raises leaving_ and calls
 * Leave, which returns the freeze and plays the exit, and DestroyModal removes the object.
 * leaving_ makes the exit happen once, and holdsFreeze_ makes sure the registry's freeze is
 * released once, by Leave or by OnDestroy.
 */
#include "game/menus/BasicModalController.hpp"

#include "game/core/EnvironmentController.hpp"
#include "game/core/Extensions.hpp"
#include "game/menus/ModalsManager.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/input/Input.hpp"
#include "platform/ui/EventTrigger.hpp"
#include "platform/ui/Text.hpp"

#include <utility>

const platform::MethodTable& BasicModalController::Methods() const {
    static const auto table = platform::MethodTable::Of<BasicModalController>({
        {"OutAnimation", &BasicModalController::OutAnimation},
        {"DestroyModal", &BasicModalController::DestroyModal},
        {"OkayOneShot", &BasicModalController::OkayOneShot},
        {"CancelOneShot", &BasicModalController::CancelOneShot},
        {"Invalidate", &BasicModalController::Invalidate},
    });
    return table;
}

void BasicModalController::AddClickEntry(platform::EventTrigger& trigger, std::function<void()> steps) {
    platform::EventTrigger::Entry entry;
    entry.eventID = platform::EventTriggerType::PointerClick;
    // The token has to be kept in listeners_, because the listener lasts as long as its token
    // does.
    listeners_.push_back(
        entry.callback.AddListener([this, steps = std::move(steps)](platform::BaseEventData&) {
            // A second tap while the dialog leaves must not run an action again (a second reward).
            if (leaving_) {
                return;
            }
            steps();
        }));
    trigger.triggers.push_back(std::move(entry));
}

void BasicModalController::Create(const std::string& title, const std::string& message,
                                  const std::string& positiveText, const std::string& negativeText,
                                  Action positiveAction, Action negativeAction) {
    Title = title;
    Message = message;
    ButtonPositiveText = positiveText;
    ButtonNegativeText = negativeText;
    if (buttonPositive) {
        // The action is moved into the listener, so it outlives this call; it may be empty and is
        // tested before it runs.
        AddClickEntry(*buttonPositive, [this, action = std::move(positiveAction)] {
            // The caller's action runs while the dialog is still up.
            leaving_ = true;
            if (action) {
                action();
            }
            Leave();
            OkayOneShot();
        });
    }
    if (buttonNegative) {
        AddClickEntry(*buttonNegative, [this, action = std::move(negativeAction)] {
            // Raised before the action runs, so an action that itself calls OutAnimation finds the
            // dialog leaving and Leave is not run twice.
            leaving_ = true;
            if (action) {
                action();
            }
            Leave();
            CancelOneShot();
        });
    }
    Invalidate();
}

void BasicModalController::Invalidate() {
    if (tmpTitle) {
        tmpTitle->text = Title;
    }
    if (tmpMessage) {
        tmpMessage->text = Message;
    }
    // An empty positive text keeps the template's own label.
    if (tmpButtonPositive && !ButtonPositiveText.empty()) {
        tmpButtonPositive->text = ButtonPositiveText;
    }
    // The negative button is hidden here, before the visibility test below, so that a dialog with
    // one text already counts as having a lone button.
    if (tmpButtonNegative) {
        if (ButtonNegativeText.empty()) {
            if (buttonNegative) {
                buttonNegative->gameObject()->SetActive(false);
            }
        } else {
            tmpButtonNegative->text = ButtonNegativeText;
        }
    }
    const bool positiveShown = buttonPositive && buttonPositive->isActiveAndEnabled();
    const bool negativeShown = buttonNegative && buttonNegative->isActiveAndEnabled();
    // With one button left, x becomes 0 and the other coordinates stay: a button at (-120, -80)
    // moves to (0, -80).
    if (positiveShown && !negativeShown) {
        platform::Transform* button = buttonPositive->transform();
        button->localPosition = Extensions::WithX(button->localPosition, 0.0f);
    }
    platform::AudioSystem::PlayOneShot("event:/UI/General/Slide", transform()->position());
}

void BasicModalController::Start() {
    // Create has already drawn the texts if it was called; this pass also serves a dialog whose
    // texts were set without it.
    Invalidate();
}

void BasicModalController::Update() {
    if (platform::Input::GetKeyDown(platform::KeyCode::Escape)) {
        OutAnimation();
    }
}

void BasicModalController::OutAnimation() {
    if (leaving_) {
        return;
    }
    leaving_ = true;
    Leave();
}

void BasicModalController::Leave() {
    // The flag drops before the registry is called, so OnDestroy later finds nothing to give back
    // and the freeze is not released a second time.
    if (holdsFreeze_) {
        holdsFreeze_ = false;
        if (registry_) {
            registry_->ReleaseFreeze();
        }
    }
    if (anim) {
        anim->Play("modalOut");
    }
    platform::AudioSystem::PlayOneShot("event:/UI/General/Slide", transform()->position());
}

void BasicModalController::DestroyModal() {
    // A dialog that came from the registry is destroyed by it; one without a registry destroys its
    // own object.
    if (registry_) {
        registry_->DestroyModal(this);
    } else {
        platform::Object::Destroy(gameObject());
    }
}

void BasicModalController::OkayOneShot() {
    platform::AudioSystem::PlayOneShot("event:/UI/Store/Purchase_valid", transform()->position());
}

void BasicModalController::CancelOneShot() {
    platform::AudioSystem::PlayOneShot("event:/UI/Store/Purchase_invalid", transform()->position());
}

void BasicModalController::OnDestroy() {
    // A dialog destroyed without leaving still gives back its hold on the freeze; a scene that unloads
    // takes the freeze with it.
    const platform::Scene* scene = gameObject()->scene();
    if (holdsFreeze_ && registry_ && scene != nullptr && scene->isLoaded()) {
        holdsFreeze_ = false;
        registry_->ReleaseFreeze();
    }
}
