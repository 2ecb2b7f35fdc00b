#pragma once

#include "platform/engine/Component.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/Vector3.hpp"

/// Shakes its object (the main camera) in x and y by smooth noise around the play framing, full for the
/// first half of the duration and damped to rest over the second half, then puts it back at (0, 0, -10).
/// Runs in game time, so a shake waits while the game is frozen.
class PerlinShake : public platform::Component {
  public:
    /// Seconds.
    float duration = 0.5f;
    /// Noise units travelled over the whole shake.
    float speed = 1.0f;
    /// World units.
    float magnitude = 0.1f;
    /// No effect; set in the scene to try a shake.
    bool test = false;

    /// Stores the values and starts a new shake in place of any running one (which is not put back).
    void PlayShake(float shakeDuration, float shakeSpeed, float shakeMagnitude);
    /// A shake with the current field values.
    void PlayShakeTest();

    platform::Routine Shake();
    const platform::MethodTable& Methods() const override;

  private:
    float elapsed_ = 0.0f;
    platform::Vector3 originalCamPos_{0.0f, 0.0f, -10.0f};
    float randomStart_ = 0.0f;
    float percentComplete_ = 0.0f;
    float damper_ = 0.0f;
    float alpha_ = 0.0f;
    float x_ = 0.0f;
    float y_ = 0.0f;
};
