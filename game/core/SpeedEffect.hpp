#pragma once

#include "platform/engine/Component.hpp"
#include "platform/engine/Ref.hpp"

namespace platform {
class ParticleSystem;
}  // namespace platform

/// Speed lines: the particle system on the same object falls faster, lives shorter and emits more the
/// faster the displayed height climbs. It follows the climb one frame late.
class SpeedEffect : public platform::Component {
  public:
    /// The displayed height last frame.
    float oldAnimPoints = 0.0f;
    /// Climb per frame x 100.
    float velocity = 0.0f;
    /// The effect level, from last frame's velocity (0 standing still, 1 at full speed).
    float tempFloat = 0.0f;
    /// The particle system on the same object, taken in the first frame.
    platform::Ref<platform::ParticleSystem> part;
    /// The emission rate last set, particles per second.
    float rate = 0.0f;

    /// The particle settings for an effect level (clamped to [0, 1]).
    struct Settings {
        float gravityModifier;
        float startLifetime;
        float rateOverTime;
    };
    static Settings SettingsFor(float level);

    void Start() override;
    void Update() override;
};
