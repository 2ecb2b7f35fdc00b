#pragma once

#include "platform/engine/Component.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/engine/Vector2.hpp"

namespace platform {
class Rigidbody2D;
}  // namespace platform

class EnemyGen;

/// A meteorite hurled down with a random spin. On its first solid contact, with anything, it stuns a live,
/// unshielded character it hit for 3.5 s and bursts into its three pieces, which fly out from where it
/// broke and stay in the world for a while. One that meets nothing goes once it is far below the screen.
///
/// Children: 0, 1, 2 the pieces (inactive until the burst).
class meteorite : public platform::Component {
  public:
    static constexpr float kStunSeconds = 3.5f;
    static constexpr int kPieces = 3;
    static constexpr float kBurstImpulse = 500.0f;

    /// Set by the spawner.
    platform::Ref<EnemyGen> enemyGen;

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const platform::Collision2D& collision) override;

  private:
    platform::Ref<platform::Rigidbody2D> body_;
    /// The velocity before the step: by the time a contact is reported the bounce has changed it.
    platform::Vector2 fallVelocity_;
    bool burst_ = false;
};
