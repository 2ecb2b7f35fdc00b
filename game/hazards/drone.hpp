#pragma once

#include <string>

#include "platform/audio/EventInstance.hpp"
#include "platform/audio/ParameterInstance.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/engine/Subscription.hpp"
#include "platform/engine/Template.hpp"

namespace platform {
class GameObject;
class SkeletonAnimation;
struct SkeletonEvent;
}  // namespace platform

class satelliteDebris;

/// One of the satellite's two drones. It raises and lowers its emitter for the ray (its skeleton's
/// "animEnd" events hand over between the animations) and explodes when the character, shielded or not,
/// bumps into it: the body is thrown back, the camera shakes, an unshielded live character is stunned and
/// the satellite loses its ray.
class drone : public platform::Component {
  public:
    static constexpr float kStunSeconds = 5.0f;
    static constexpr float kPush = 2000.0f;

    // Skeletal animation names (scene data): hovering, ray on, raising the emitter, lowering it.
    std::string Idle;
    std::string Attack;
    std::string iniAttack;
    std::string stopAttack;
    platform::Ref<platform::SkeletonAnimation> skeletonAnimation;
    platform::Ref<satelliteDebris> droneParent;
    /// Made where the drone blows up (scene data).
    platform::Template explosion;
    /// The body that bumped it.
    platform::Ref<platform::GameObject> raccoon;
    std::string droneSound = "event:/Gameplay/Enemies/Drones";
    platform::EventInstance droneEv;
    platform::ParameterInstance animationParam;
    platform::ParameterInstance attackParam;
    /// The loudness the satellite asks for, 0 to 1 (by how near the screen's centre it is).
    float volume = 1.0f;

    void Start() override;
    void OnCollisionEnter2D(const platform::Collision2D& collision) override;
    void OnDestroy() override;
    const platform::MethodTable& Methods() const override;

    void startAttack();
    void endAttack();
    void SetVolume(float value);

  private:
    void Play(const std::string& animation);
    void OnAnimationEvent(const platform::SkeletonEvent& e);

    platform::Subscription skeletonEvents_;
    bool exploded_ = false;
};
