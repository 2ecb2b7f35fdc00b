#pragma once

#include <string>

#include "game/store/GiftPrize.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/engine/Subscription.hpp"
#include "platform/engine/Vector2.hpp"
#include "platform/engine/Vector3.hpp"

namespace platform {
class Button;
class GameObject;
class Image;
}  // namespace platform
class GiftsManager;
class MainMenuManager;
class giftImage;

/// A gift on the claw machine's platform: tapped, it trembles, then bursts open; one gift is taken from
/// the balance, a prize is drawn from the machine's tables and given, and the prize display shows it.
///
/// Animator states: "Tremble" (ends with OpenGift), "Blow" (calls BlowGift). The prize display and the
/// smoke are detached at the opening, so they outlive the gift.
class GiftController : public platform::Component {
  public:
    platform::Ref<MainMenuManager> mainMenuManager;
    platform::Ref<GiftsManager> giftsManager;
    /// The smoke puff, a particle object among the gift's children.
    platform::Ref<platform::GameObject> smoke;
    /// The four paper corners; child 0 of each holds a particle system.
    platform::Ref<platform::Image> tlImg, trImg, blImg, brImg;
    /// The central piece (the bow), with the button that opens the gift.
    platform::Ref<platform::GameObject> button;
    /// The prize display (with a giftImage).
    platform::Ref<platform::GameObject> imageWraper;
    /// The golden look's sparkles.
    platform::Ref<platform::GameObject> shinies;
    int currentGiftId = -1;
    /// Tremble progress, 0 to 1, driven by "Tremble".
    float t = 0.0f;
    bool isTrembling = false;
    platform::Vector2 StartPos{};
    platform::Vector2 EndPos{0.0f, 510.0f};
    platform::Vector3 StartRot{};
    platform::Vector3 EndRot{};
    platform::Vector3 StartScale{1.0f, 1.0f, 1.0f};
    platform::Vector3 EndScale{1.25f, 1.25f, 1.25f};
    bool goldGift = false;
    /// The bow's click listener, which ends with the gift.
    platform::Subscription tapClick;

    void Start() override;
    void Update() override;
    const platform::MethodTable& Methods() const override;

    /// The gift's button can be tapped, or not.
    void SetTappable(bool tappable);
    /// The tap: the gift trembles, the platform lowers and the claw leaves.
    void TouchGift();
    /// The end of "Tremble": the gift opens and its prize is given.
    void OpenGift();
    /// The event in "Blow": the burst, the backdrop and the prize display.
    void BlowGift();
    void DestroyGift();
    void PressSound();
    void GrowSound();

    /// The prize of the opening, once opened.
    const GiftPrize::Outcome& outcome() const { return outcome_; }

  private:
    GiftPrize::Outcome outcome_;
};
