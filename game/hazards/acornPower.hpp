#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/engine/Color.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/engine/Routine.hpp"

namespace platform {
class ParticleSystem;
class Sprite;
}  // namespace platform

class PowerUpsGen;

/// A falling power-up capsule. It wears the look of the power it carries and breaks open when a live
/// character (tagged "Player" or "Shield") touches it: the power is taken, the two shell halves fly apart
/// and fade, and the capsule goes. A capsule that leaves the screen unopened is removed.
///
/// On the template root, beside a dynamic body, a polygon collider and a trail. Child 0 is half A (sprite,
/// animator, body, collider, particles; its child 1 more particles), half A's child 0 is half B (sprite,
/// body, collider, particles; its child 0 the icon, its child 1 particles); the root's children 1 and 2
/// are the opening bursts.
class acornPower : public platform::Component {
  public:
    /// Below this height, or this far to either side, a closed capsule is off the screen.
    static constexpr float kGoneBelowY = -8.0f;
    static constexpr float kGoneBesideX = 5.0f;
    /// Push of each half away from the contact point.
    static constexpr float kPushA = 35.0f;
    static constexpr float kPushB = 30.0f;
    /// The shells fade over this many seconds; the capsule goes a little after they are clear.
    static constexpr float kFadeSeconds = 1.0f;
    static constexpr float kFadeStep = 1.0f / 60.0f;
    static constexpr float kFadeEnd = -0.15f;
    static constexpr float kEmissionPerFade = 50.0f;

    using Skin = std::array<std::shared_ptr<platform::Sprite>, 3>;
    using Tints = std::array<platform::Color, 2>;
    /// Per power: the icon, half B and half A; and two colours (scene data).
    Skin Double, Slow, Shield, Magnet, Multi, Teleport;
    Tints Double_C, Slow_C, Shield_C, Magnet_C, Multi_C, Teleport_C;
    bool open = false;
    /// Half A's colour as it was in the first frame; its alpha fades.
    platform::Color acornColor = platform::Color::white();
    std::string powerUpId;
    platform::Ref<PowerUpsGen> powerUpGen;
    platform::Ref<platform::ParticleSystem> burst;
    platform::Ref<platform::ParticleSystem> burst2;

    void Start() override;
    void Update() override;
    void OnCollisionEnter2D(const platform::Collision2D& collision) override;

    /// Skins a new capsule for the power; called by the manager before the capsule's first frame. An id
    /// outside the six keeps the template's look.
    void Setup(PowerUpsGen* gen, const std::string& id);
    /// The shells fade over d seconds; the first step runs at once.
    platform::Routine FadeOut(float d);

  private:
    platform::GameObject* HalfA() const;
    platform::GameObject* HalfB() const;
    platform::GameObject* Icon() const;
};
