#pragma once

#include "platform/engine/Color.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Ref.hpp"

namespace platform {
class Camera;
class SpriteRenderer;
class TextLabel;
class Transform;
}  // namespace platform

/// The revive offer after a death: a world button that shows for a few seconds of game time with the
/// revives owned or, when none is, the price in acorns. A tap inside its square buys one when needed,
/// consumes one and starts the revive effect; letting it run out leads to the game-over step.
///
/// Its object's child 0 is the face (a sprite) whose children are an icon sprite, the count label, the
/// price label (with an acorn sprite as its child 0) and the effect sprite; children 1 and 2 are the
/// effects shown on use.
class ReviveButton : public platform::Component {
  public:
    /// Seconds of game time the offer stays up.
    static constexpr float kShowSeconds = 3.0f;
    /// Half the side of the tap box around the button's centre (world units).
    static constexpr float kTapHalfSize = 0.95f;
    /// Seconds from the offer's expiry to the game-over step.
    static constexpr float kRestartAfterExpiry = 1.0f;

    /// Revives owned when the offer was set up.
    int powerCount = 0;
    /// Acorns one revive costs, from the catalogue; 0 when the catalogue has no price for it.
    int powerPrice = 0;
    /// The revive of this scene was taken. Outlives the hidden offer: later deaths read it.
    bool used = false;
    /// The revive was paid for or consumed.
    bool revived = false;
    /// The revive was bought with acorns at the tap (none was owned).
    bool bought = false;
    /// Taps are accepted.
    bool canPush = false;
    /// The colours follow alphaButton.
    bool fade = false;
    /// Driven by the offer's animations, 0 to 1.
    float alphaButton = 0.0f;
    /// Labels and sprites; the effect.
    platform::Color alphaColor{1.0f, 1.0f, 1.0f, 0.0f};
    platform::Color alphaColor2{1.0f, 0.0f, 0.0f, 0.0f};
    /// Found at set-up under the face.
    platform::Ref<platform::TextLabel> number;
    platform::Ref<platform::TextLabel> buy;
    platform::Ref<platform::SpriteRenderer> effect;
    /// The centre of the tap square; the offer itself when absent.
    platform::Ref<platform::Transform> button;
    /// The camera taps are read through; the main camera when absent.
    platform::Ref<platform::Camera> tapCamera;

    void Update() override;
    const platform::MethodTable& Methods() const override;

    /// Reads what the player owns and what a revive costs, and dresses the offer.
    void Setup();
    /// A revive is owned, or the wallet plus this life's uncredited acorns pay for one.
    bool CanRevive() const;
    /// Destroys the offer when no revive can be had; otherwise shows it and starts its clock.
    void Begin();
    /// ReviveHide after time seconds of game time.
    void InitHide(float time);
    /// Takes the revive: buys one when none is owned and consumes one. A refused purchase changes nothing.
    void PushButton();
    /// Closes the window; when nothing was taken the game-over step follows.
    void ReviveHide();
    /// Animation events: the colours stop following alphaButton; the hide has played out.
    void stopFade();
    void DestroyHeadStart();

    /// The window is open: the offer shows and accepts taps.
    bool IsOffering() const;

  private:
    void FindParts();
    void ApplyColours();
    bool priced_ = false;
};
