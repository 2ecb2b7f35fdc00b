#pragma once

#include "platform/engine/Color.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/engine/Vector3.hpp"

namespace platform {
class Animator;
class BoxCollider2D;
class Collider2D;
class GameObject;
class ParticleSystem;
class SpriteRenderer;
class TrailRenderer;
}  // namespace platform

class CoinsController;
class CoinsGen;
class ScoreController;

/// One acorn of the spawner's pool. Laid in a group it idles (gold while the gold-acorn power runs); the
/// living character's body or shield catches it, and it then flies to the acorn counter, where it is
/// credited to the score tally (twice if gold acorns ran when it was caught) before it returns to the
/// pool. The magnet's catcher makes it follow the character.
///
/// On the acorn's root, with a box trigger, a kinematic body, a trail and its flow particles; child 0 is
/// the body (animator and sprite; its child 0 and that child's child 0 carry the other two sprites), child
/// 1 the burst and child 2 the gold sparkle.
class AcornCoin : public platform::Component {
  public:
    /// The flight's clock starts here: the catch animation plays for 0.2 s before the acorn moves.
    static constexpr float kClockStart = -0.6f;
    /// The flight's clock runs this many times game time.
    static constexpr float kClockRate = 3.0f;
    /// Where the flight swings out to before it turns to the counter.
    static constexpr float kSwingX = 2.5f;
    /// World units the magnet pulls per frame.
    static constexpr float kPullStep = 0.2f;

    platform::Vector3 iniPos;
    /// The acorn counter.
    platform::Vector3 endPos{-1.5f, 5.0f, 3.0f};
    platform::Vector3 Pos{0.0f, 0.0f, 3.0f};
    platform::Vector3 scale{0.4f, 0.4f, 1.0f};
    /// The size of a laid acorn.
    platform::Vector3 endScale{0.27f, 0.27f, 1.0f};
    float time = kClockStart;
    platform::Color spriteColor = platform::Color::white();
    platform::Ref<platform::TrailRenderer> trail;
    bool begin = false;
    bool gotcha = false;
    /// Counts double: gold acorns ran at the catch.
    bool doubleA = false;
    /// Shows the gold look.
    bool doubleColor = false;
    /// The magnet pulls it.
    bool follow = false;
    /// What the magnet pulls it toward: the character root.
    platform::Ref<platform::GameObject> raccoon;
    platform::Ref<CoinsGen> coinGen;
    platform::Ref<platform::ParticleSystem> burst;
    platform::Ref<platform::ParticleSystem> flow;
    platform::Ref<platform::ParticleSystem> sparkle;
    platform::Ref<ScoreController> scoreCtrl;
    platform::Ref<platform::Animator> anim;
    platform::Ref<platform::SpriteRenderer> spriteR1;
    platform::Ref<platform::SpriteRenderer> spriteR2;
    platform::Ref<platform::SpriteRenderer> spriteR3;
    float easeY = 0.0f;
    platform::Ref<platform::Transform> acornBody;
    /// The group it was caught from.
    platform::Ref<CoinsController> groupScript;

    void Awake() override;
    void Update() override;
    void OnTriggerEnter2D(platform::Collider2D* other) override;
    const platform::MethodTable& Methods() const override;

    /// Back to the acorn pool, idle, plain and inactive.
    void Reset();
    /// The idle state of a laid acorn, gold or plain.
    void startIdle();

    /// The flight's easing along x: 0 at 0, 1 at 1, overshooting a little on the way.
    static float Ease(float u);

  private:
    void Catch();
    void Fly(float dt);
    void FollowGold();
    void Pull();
    void SetSpritesAlpha(float alpha);
    void Play(const char* state);
    bool GoldActive() const;
};
