/*
 * Passes the claw's animation events on to the gift machine and plays the claw's sounds. It keeps
 * no record of the delivery's progress, so the order of the steps comes from whoever calls the
 * events, and a gift step without a giftsManager does nothing.
 */
#include "game/store/clawController.hpp"

#include "game/menus/MainMenuManager.hpp"
#include "game/store/GiftsManager.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/engine/MethodTable.hpp"

// Events find these methods by their text, so renaming a method here means changing the name in
// whatever calls it too.
const platform::MethodTable& clawController::Methods() const {
    using C = clawController;
    static const auto table = platform::MethodTable::Of<C>({
        {"AnimDropGift", &C::AnimDropGift},
        {"AnimGetNewGift", &C::AnimGetNewGift},
        {"AnimRaiseBasePlatform", &C::AnimRaiseBasePlatform},
        {"AnimVerifyNewGift", &C::AnimVerifyNewGift},
        {"AnimActivateGift", &C::AnimActivateGift},
        {"EnterSound", &C::EnterSound},
        {"ExitSound", &C::ExitSound},
        {"DropSound", &C::DropSound},
    });
    return table;
}

// The speed is sent every frame while rolling; once rolling is cleared nothing more is sent, not
// even a closing zero.
void clawController::Update() {
    if (rolling && mainMenuManager) {
        mainMenuManager->SetScrollSoundEffectParam(rpm);
    }
}

void clawController::AnimDropGift() {
    if (giftsManager) {
        giftsManager->DropGift();
    }
}

void clawController::AnimGetNewGift() {
    if (giftsManager) {
        giftsManager->InstantiateNewGift();
    }
}

void clawController::AnimRaiseBasePlatform() {
    if (giftsManager) {
        giftsManager->RaiseBasePlatform();
    }
}

void clawController::AnimVerifyNewGift() {
    if (giftsManager) {
        giftsManager->VerifyNewGift();
    }
}

void clawController::AnimActivateGift() {
    if (giftsManager) {
        giftsManager->TurnGiftInteractable();
    }
}

void clawController::EnterSound() {
    platform::AudioSystem::PlayOneShot("event:/UI/Gifts/ClawEnter");
}

void clawController::ExitSound() {
    platform::AudioSystem::PlayOneShot("event:/UI/Gifts/ClawExit");
}

void clawController::DropSound() {
    platform::AudioSystem::PlayOneShot("event:/UI/Gifts/ClawDropGift");
}
