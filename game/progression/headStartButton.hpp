#pragma once

#include "platform/engine/Color.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/engine/Vector3.hpp"

namespace platform {
class Camera;
class ParticleSystem;
class SpriteRenderer;
class TextLabel;
class Transform;
}  // namespace platform

class CogGen;

/// The head-start offer at the start of a normal run: a world button with the head starts owned or, when
/// none is, the price in acorns. A tap inside its square buys one when needed, consumes one and flies the
/// character up the climb by the head-start upgrade's distance, with a wind and a tinted background. The
/// first gear tap of the run hides an untaken offer.
///
/// Its object's child 0 is the face (a sprite) whose children are the count label, the price label (with
/// an acorn sprite as its child 0) and the effect sprite; child 1 is the wind, child 2 the flight's
/// background sprite, children 3 and 4 the effects shown on use.
class headStartButton : public platform::Component {
  public:
    /// Half the side of the tap square around the button's centre (world units).
    static constexpr float kTapHalfSize = 0.5f;
    /// The offer's price before the head-start upgrade, and what each upgrade level adds to it.
    static constexpr int kBasePrice = 200;
    static constexpr int kPricePerLevel = 30;

    /// Head starts owned at set-up.
    int powerCount = 0;
    /// Acorns the offer shows, is tested against and charges.
    int price = kBasePrice;
    /// The flight's distance in meters, set when the offer is taken.
    float meters = 0.0f;
    /// The climb's maximum speed during the flight.
    float speed = 10.0f;
    bool canPush = false;
    /// The colours follow alphaButton.
    bool fade = false;
    /// Driven by the offer's animations, 0 to 1.
    float alphaButton = 0.0f;
    platform::Color alphaColor{1.0f, 1.0f, 1.0f, 0.0f};
    platform::Color alphaColor2{0.0f, 0.68f, 1.0f, 0.0f};
    /// The flight background's tint and its strength.
    platform::Color bkgColor{1.0f, 1.0f, 1.0f, 0.0f};
    float alpha = 0.0f;
    /// The world point of the last touch tested.
    platform::Vector3 mPos;
    /// The head start was taken in this scene; a flight was launched.
    bool taken = false;
    /// It was bought with acorns at the tap (none was owned).
    bool bought = false;

    /// Found at set-up.
    platform::Ref<platform::SpriteRenderer> effect;
    platform::Ref<platform::SpriteRenderer> bkg;
    platform::Ref<platform::ParticleSystem> wind;
    platform::Ref<platform::TextLabel> number;
    platform::Ref<platform::TextLabel> buy;
    /// Scene data: the gear field, the centre of the tap square (the offer itself when absent) and the
    /// object holding the stage kill floors in stage order.
    platform::Ref<CogGen> cogGen;
    platform::Ref<platform::Transform> button;
    platform::Ref<platform::GameObject> killFloor;
    /// The run controller's game camera; the main camera when absent.
    platform::Ref<platform::Camera> mainCamera;

    void Update() override;
    /// A flight ends with its scene: the next scene must not start in one.
    void OnDestroy() override;
    const platform::MethodTable& Methods() const override;

    /// Reads what the player owns and what the offer costs, and dresses the offer.
    void Setup();
    /// A head start is owned or the acorn balance pays the price.
    bool CanHeadStart() const;
    /// Destroys the offer when no head start can be had; otherwise shows it and accepts taps.
    void Begin();
    /// Takes the head start. A refused purchase changes nothing and the offer stays open.
    void PushButton();
    /// Stops taps and plays the hide animation; nothing once taps are stopped.
    void HeadStartHide();
    /// Animation events: the colours stop following alphaButton; the hide has played out.
    void stopFade();
    void DestroyHeadStart();
    /// Drops the kill floors of the stages a flight of that many meters passes, and lets the first floor
    /// it does not pass rise.
    void VerifyAndValidateKillFloor(float flightMeters);

    /// The offer shows and accepts taps.
    bool IsOffering() const;
    /// The offer's price at a head-start upgrade level, from the good's catalogue price.
    static int PriceAtLevel(int cataloguePrice, int level);

  private:
    void FindParts();
    void ApplyColours();
    bool Charge();
    float FlightMeters() const;
};
