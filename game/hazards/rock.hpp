#pragma once

#include "game/hazards/HazardDeath.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Ref.hpp"

namespace platform {
class Rigidbody2D;
}  // namespace platform

class EnemyGen;
class RacoonAnim;
class TutorialHelpBird;

/// A falling boulder. It hangs still (kinematic, no solid collider) until its warning mark starts it, then
/// falls with a random spin and push, kills the character it hits and shatters on any solid contact into
/// its three fragments. It drives its sound slot of the scheduler.
///
/// Children: 0, 1, 2 the fragments (inactive until the impact), 3 the smoke trail (a particle system whose
/// child 0 carries the swirly smoke line), then the dust object `smoke` and the warning mark.
class rock : public platform::Component {
  public:
    /// The kill of a boulder.
    static const HazardDeath death;

    platform::Ref<EnemyGen> enemyGen;
    /// The near miss has been counted.
    bool missed = false;
    /// Dust released at the impact (scene data).
    platform::Ref<platform::GameObject> smoke;
    /// A practice boulder of the tutorial: it never kills.
    bool tut = false;
    /// The tutorial has been told that this practice boulder was avoided.
    bool hit = false;
    platform::Ref<TutorialHelpBird> tutScript;
    /// Sound slot 0 to 4.
    int number = 0;
    platform::Ref<platform::Rigidbody2D> rigidBody;
    /// The run controller's character at creation.
    platform::Ref<RacoonAnim> raccoonScript;
    float maxV = 3.0f;

    void Awake() override;
    void FixedUpdate() override;
    void Update() override;
    void OnCollisionEnter2D(const platform::Collision2D& collision) override;
    void OnTriggerExit2D(platform::Collider2D* other) override;
    const platform::MethodTable& Methods() const override;

    /// Starts the fall (the warning mark's animation calls it).
    void rockStart();
    void PlayWarningSound();

  private:
    platform::Vector2 fallVelocity_;
    bool broken_ = false;
};
