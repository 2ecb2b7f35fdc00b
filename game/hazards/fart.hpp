#pragma once

#include "game/hazards/HazardDeath.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Vector3.hpp"

/// The gas cloud a bird leaves when it blows up. It drifts down with the climb and poisons an alive
/// character that enters it; it goes when its particles are gone, and only then gives up the bird's place
/// in the scheduler's live bird count.
///
/// Its root carries the trigger and a kinematic body; its first child the cloud's particle system.
class fart : public platform::Component {
  public:
    /// The kill of the gas.
    static const HazardDeath death;

    /// Its world position.
    platform::Vector3 tempPos;

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(platform::Collider2D* other) override;

  private:
    bool gone_ = false;
};
