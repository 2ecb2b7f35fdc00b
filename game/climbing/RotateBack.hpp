#pragma once

#include "platform/engine/Component.hpp"
#include "platform/engine/Routine.hpp"

/// A stepwise turn about z that goes on while the game is frozen: every `speed` real seconds the object
/// turns another `direction` degrees, linearly over that step.
class RotateBack : public platform::Component {
  public:
    /// Degrees added per step (scene data).
    float direction = 0.0f;
    /// Real seconds of one step (scene data).
    float speed = 1.0f;

    void Awake() override;
    const platform::MethodTable& Methods() const override;

    /// One step, after which the next one starts; runs without end.
    platform::Routine Rotate(float seconds);
    /// Ends in the first frame in which the real time since start-up reaches its start plus delay.
    platform::Routine WaitForRealSeconds(float delay);
};
