#pragma once

#include "platform/engine/Component.hpp"
#include "platform/engine/Ref.hpp"

class GiftsManager;
class MainMenuManager;

/// The claw of the gift machine: its animations call the delivery's steps through these events, and
/// while it rolls it feeds its speed to the menu's scroll sound.
class clawController : public platform::Component {
  public:
    platform::Ref<GiftsManager> giftsManager;
    platform::Ref<MainMenuManager> mainMenuManager;
    /// Driven by the claw's animations.
    float rpm = 0.0f;
    bool rolling = false;

    void Update() override;
    const platform::MethodTable& Methods() const override;

    void AnimDropGift();
    void AnimGetNewGift();
    void AnimRaiseBasePlatform();
    void AnimVerifyNewGift();
    void AnimActivateGift();
    void EnterSound();
    void ExitSound();
    void DropSound();
};
