#pragma once

#include "platform/engine/Component.hpp"
#include "platform/engine/Ref.hpp"

namespace platform {
class Camera;
class TextLabel;
}  // namespace platform

/// The revive offer after a death: a world button that shows for a few seconds of game time. A tap on
/// it brings the character back once per scene; letting it run out leads to the game-over step.
class ReviveButton : public platform::Component {
  public:
    /// Seconds of game time the offer stays up.
    static constexpr float kShowSeconds = 3.0f;
    /// Half the side of the tap box around the button's centre (world units).
    static constexpr float kTapHalfSize = 0.95f;
    /// Seconds from the offer's expiry to the game-over step.
    static constexpr float kRestartAfterExpiry = 1.0f;

    /// The revive of this scene was taken.
    bool used = false;
    /// Shows the owned count or the price; may be absent.
    platform::Ref<platform::TextLabel> label;
    /// The camera taps are read through; the main camera when absent.
    platform::Ref<platform::Camera> tapCamera;

    void Update() override;
    const platform::MethodTable& Methods() const override;

    /// Reads what the player owns and what a revive costs, and writes the label.
    void Setup();
    /// A revive is owned or affordable with the wallet plus this life's acorns.
    bool CanRevive() const;
    /// Destroys the offer when no revive can be had; otherwise shows it and starts its clock.
    void Begin();
    /// The offer accepts taps now.
    bool IsOffering() const { return offering_; }
    /// The time ran out: the offer hides and the run ends.
    void Expire();

  private:
    void Take();

    int owned_ = 0;
    int price_ = 0;
    bool priced_ = false;
    bool offering_ = false;
};
