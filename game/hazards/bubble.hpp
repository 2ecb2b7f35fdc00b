#pragma once

#include <vector>

#include "platform/engine/Color.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/engine/Vector3.hpp"

namespace platform {
class Animator;
class Collider2D;
class GameObject;
}  // namespace platform

class EnemyGen;

/// An air bubble of the underwater stage. It rises from below; the character that swims into it is carried
/// inside (its air meter recovers there) until its breath is full, it leaves, or the stage ends, and then
/// the bubble bursts. Anything else that touches it bursts it shortly after, except the walls and the
/// magnet's catcher. It pulses the scheduler's air-bubbles sound and keeps its live count.
///
/// Sits on the template root's child, with an animator ("bubbleCollide_anim", "bubbleBurst_anim", whose end
/// calls evDestroy), a sprite renderer and a circle trigger; it moves and scales the root.
class bubble : public platform::Component {
  public:
    /// Rising speed, world units per second, and the heights of its sound cue and of its way out.
    static constexpr float kRiseSpeed = 1.25f;
    static constexpr float kSoundCueY = -7.0f;
    static constexpr float kGoneY = 7.0f;
    /// Where it settles over the character's body, and how fast (0.4 s in all).
    static constexpr float kAboveBody = 1.2f;
    static constexpr float kSettleRate = 2.5f;
    /// Trigger radius once the character is inside, in the bubble's own units.
    static constexpr float kCarryRadius = 0.85f;
    /// Seconds between a foreign touch and the burst.
    static constexpr float kTouchBurstDelay = 0.2f;

    platform::Ref<platform::Animator> anim;
    platform::Vector3 tempPos;
    platform::Vector3 tempScale;
    platform::Vector3 finalScale{1.3f, 1.3f, 1.0f};
    /// The character is (or was) inside: the bubble no longer rises.
    bool stop = false;
    /// Progress of the settling move, 0 to 1.
    float t = 0.0f;
    platform::Vector3 raccoonPos;
    /// The character's body (the first child of its root).
    platform::Ref<platform::GameObject> raccoon;
    bool bursting = false;
    bool startSound = false;
    /// Scene data: the tints at entry, halfway and settled.
    std::vector<platform::Color> Colors;
    platform::Ref<EnemyGen> enemyGen;

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(platform::Collider2D* other) override;
    void OnTriggerExit2D(platform::Collider2D* other) override;
    const platform::MethodTable& Methods() const override;

    /// Bursts the bubble once; safe to call again and while bursting.
    void initBurst();
    /// The end of the burst animation.
    void evDestroy();

  private:
    platform::GameObject* Root() const;
    void Carry(float dt);
    void Tint();
    /// Lowers the scheduler's count and removes the bubble, the first time only.
    void GoAway();

    bool gone_ = false;
};
