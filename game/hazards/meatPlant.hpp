#pragma once

#include <string>

#include "game/hazards/HazardDeath.hpp"
#include "platform/audio/EventInstance.hpp"
#include "platform/audio/ParameterInstance.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Quaternion.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/engine/Subscription.hpp"
#include "platform/engine/Vector3.hpp"

namespace platform {
class Animator;
class CircleCollider2D;
class Collider2D;
class PolygonCollider2D;
class SkeletonAnimation;
class Transform;
struct SkeletonEvent;
}  // namespace platform

class EnemyGen;

/// The carnivorous plant of the forest. It rises from below in one of three lanes with its mouth open,
/// bites a short while after the rise and swallows the character if it is still in its mouth, then sinks
/// back and removes itself; a plant that went hungry advances an achievement. It lives on the first child
/// of its template's root, places that root itself and pushes it down while the climb is fast.
///
/// Its object carries the skeleton (whose root bone's first child, the mouth bone, holds the two jaw
/// colliders as its first and second child), an animator ("start_anim" the rise, "attack_anim" the bite's
/// body motion), a kinematic body and the mouth, a circle trigger.
class meatPlant : public platform::Component {
  public:
    /// The kill of the bite.
    static const HazardDeath death;
    /// The plant's lanes and the height its root waits at.
    static constexpr float kLaneX = 1.7f;
    static constexpr float kRootY = -8.6f;

    // Skeletal animations (scene data): chewing, mouth closed at rest, the bite, mouth open waiting.
    std::string eat;
    std::string idle;
    std::string attack;
    std::string idleAttack;
    platform::Ref<platform::SkeletonAnimation> skeletonAnimation;
    /// The character is in the mouth.
    bool caughtRaccoon = false;
    bool attacking = false;
    /// The bite caught the character.
    bool eatAttack = false;
    bool toPoison = false;
    /// Sinking away.
    bool movingOut = false;
    /// Start and end of the current blend, local positions and rotations.
    platform::Vector3 tempPos;
    platform::Vector3 finalPos;
    platform::Quaternion tempRot;
    platform::Quaternion finalRot;
    platform::Ref<platform::Animator> anim;
    /// Factor of the current blend.
    float t = 0.0f;
    /// The "Player"-tagged object that entered the mouth.
    platform::Ref<platform::GameObject> raccoon;
    platform::Ref<platform::CircleCollider2D> colliderMouth;
    /// The closed jaws; off until a bite catches.
    platform::Ref<platform::PolygonCollider2D> mouthCollider1;
    platform::Ref<platform::PolygonCollider2D> mouthCollider2;
    platform::Ref<platform::GameObject> poison;
    platform::Ref<platform::GameObject> plant;
    /// The scheduler; set by the spawner.
    platform::Ref<EnemyGen> enemyGen;
    /// The collider that last entered the mouth.
    platform::Ref<platform::Collider2D> lastCollider;
    /// Follows the climb speed (from the end of the rise).
    bool compensateVelocity = false;
    /// World position of the template's root.
    platform::Vector3 basePos;
    /// It swallowed the character.
    bool eaten = false;
    std::string plantSound = "event:/Gameplay/Enemies/Plant";
    platform::EventInstance plantEv;
    platform::ParameterInstance animationParam;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(platform::Collider2D* other) override;
    void OnTriggerExit2D(platform::Collider2D* other) override;
    const platform::MethodTable& Methods() const override;

    /// Animation events: the rise begins, the rise has ended.
    void startPlant();
    void endStart();
    /// The bite (armed by name).
    void Attack();
    /// Sinks away; only from the rest or the chewing animation.
    void exitIdle();
    void OnAnimationEvent(const platform::SkeletonEvent& e);

    /// The mouth bone: the first child of the skeleton's root bone.
    platform::Transform* MouthBone() const;

  private:
    platform::Transform* Root() const;
    void SetJaws(bool closed);
    void PlaySound(float animation);

    platform::Subscription skeletonEvents_;
};
