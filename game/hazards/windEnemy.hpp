#pragma once

#include <string>

#include "game/hazards/HazardDeath.hpp"
#include "platform/audio/EventInstance.hpp"
#include "platform/audio/ParameterInstance.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Ref.hpp"

namespace platform {
class AreaEffector2D;
class ParticleSystem;
}  // namespace platform

class windSwirl;

/// The sky's wind gust: it swells for 4 s, pushes the character toward a wall of spikes with a force of
/// up to 250 N, blows for 1 to 7 s and dies down; swirls flicker in the air while it blows. The spikes
/// impale an alive, unshielded character; a gust that impaled nobody advances an achievement.
///
/// The scheduler places it at the centre turned a quarter about z. Its root carries the area effector with
/// its trigger and a kinematic body; child 0 the streaks (a particle system), children 1 and 2 the swirl
/// holders, child 3 the spike wall with its solid colliders and its animator ("spikesOut_anim").
class windEnemy : public platform::Component {
  public:
    /// The kill of the spikes.
    static const HazardDeath death;
    /// Full strength: the push in newtons, its variation, and the streaks' emission per second.
    static constexpr float kMaxForce = 250.0f;
    static constexpr float kMaxVariation = 50.0f;
    static constexpr float kMaxRate = 50.0f;

    platform::Ref<platform::ParticleSystem> wind;
    /// Strength factor, 0 to a little above 1; the push follows its square.
    float t = 0.0f;
    /// Swelling.
    bool start = true;
    /// Dying down.
    bool stop = false;
    /// The swirls have been started and not yet stopped.
    bool swirls = false;
    platform::Ref<windSwirl> swirlObj1;
    platform::Ref<windSwirl> swirlObj2;
    platform::Ref<platform::AreaEffector2D> windForce;
    /// 0 or 1: which way it blows.
    float direction = 0.0f;
    platform::Ref<platform::GameObject> spikes;
    bool impaled = false;
    std::string spikesSound = "event:/Gameplay/Enemies/Spikes";
    platform::EventInstance spikesEv;
    platform::ParameterInstance spikesParam;
    platform::ParameterInstance spikesPanParam;
    std::string windSound = "event:/Gameplay/Enemies/Wind";
    platform::EventInstance windEv;
    platform::ParameterInstance windPanParam;
    platform::ParameterInstance velocityParam;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnCollisionEnter2D(const platform::Collision2D& collision) override;
    const platform::MethodTable& Methods() const override;

    /// Starts the dying down (armed by name at full strength).
    void windStop();
    void StartSpikesSound();
    void PlayWarningSound();

    /// The push at strength t.
    static float ForceAt(float strength);

  private:
    void Mirror();
    void Apply();

    bool gone_ = false;
};
