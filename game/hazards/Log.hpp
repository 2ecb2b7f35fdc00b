#pragma once

#include "game/hazards/HazardDeath.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Quaternion.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/engine/Vector2.hpp"

namespace platform {
class Rigidbody2D;
}  // namespace platform

class EnemyGen;
class RacoonAnim;

/// A falling log of the forest. It drops with the spin and push the scheduler gives it, falls faster when
/// the climb is fast, kills an alive, unshielded character it hits and breaks on any solid contact into its
/// three pieces with a smoke trail. It drives its slot of the scheduler's log sounds.
///
/// Children: 0, 1, 2 the pieces (inactive until the impact, tagged "woodPiece"), 3 the smoke trail (a
/// particle system whose child 0 carries the swirly smoke line), then the flame `fire` and the dust `smoke`.
class Log : public platform::Component {
  public:
    /// The kill of a log.
    static const HazardDeath death;

    /// The flame decoration; held upright while the log spins (scene data).
    platform::Ref<platform::GameObject> fire;
    /// The flame's world rotation: none.
    platform::Quaternion rot;
    /// Dust released at the impact (scene data).
    platform::Ref<platform::GameObject> smoke;
    platform::Ref<EnemyGen> enemyGen;
    /// Sound slot 0 to 4.
    int number = 0;
    platform::Ref<platform::Rigidbody2D> rigidBody;
    float maxVel = 3.0f;
    /// The run controller's character at creation.
    platform::Ref<RacoonAnim> raccoonScript;

    void Awake() override;
    void FixedUpdate() override;
    void Update() override;
    void OnCollisionEnter2D(const platform::Collision2D& collision) override;

    /// The scheduler's hand-over right after it made the log: its sound slot starts.
    void logStart(int logNumber, EnemyGen* enemyGenScript);

  private:
    platform::Vector2 fallVelocity_;
    bool broken_ = false;
};
