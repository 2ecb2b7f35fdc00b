#pragma once

#include <string>

#include "platform/audio/EventInstance.hpp"
#include "platform/audio/ParameterInstance.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/engine/Subscription.hpp"
#include "platform/engine/Template.hpp"
#include "platform/engine/Vector3.hpp"

namespace platform {
class SkeletonAnimation;
class Transform;
struct SkeletonEvent;
}  // namespace platform

class EnemyGen;

/// The sky's bird. It glides down into the screen in one of three lanes, flaps up and glides on in turns
/// while the climb scrolls it away; touching the character or its shield blows it up into its gas cloud,
/// and a character (not the shield) that touches it loses half of the meters not yet shown. It lives on
/// the first child of its template's root, whose position carries the scroll.
///
/// Its object carries the skeleton, a kinematic body and a trigger.
class bigBird : public platform::Component {
  public:
    /// The bird's lanes, and where it enters.
    static constexpr float kLaneX = 2.0f;
    static constexpr float kEnterY = 6.5f;
    /// The skeleton's speed while it blows up.
    static constexpr float kBlowUpSpeed = 5.0f;

    // Skeletal animations (scene data): gliding down, flapping up, blowing up.
    std::string flyDown;
    std::string flyUp;
    std::string blowUp;
    platform::Ref<platform::SkeletonAnimation> skeletonAnimation;
    /// Its current local position.
    platform::Vector3 tempPos;
    /// Start and end of the current leg (local).
    platform::Vector3 iniPos;
    platform::Vector3 finalPos;
    /// World position of the template's root.
    platform::Vector3 basePos;
    /// Progress of the current leg, 0 to 1.
    float t = 0.0f;
    /// The current leg is a climb.
    bool fly = false;
    bool explode = false;
    /// The gas cloud left behind (scene data).
    platform::Template fart;
    std::string birdSound = "event:/Gameplay/Enemies/Birds";
    platform::EventInstance birdEv;
    platform::ParameterInstance animationParam;
    platform::ParameterInstance explodeParam;
    platform::ParameterInstance attackParam;
    std::string birdFastFlapSound = "event:/Gameplay/Enemies/BirdFastFlapps";
    platform::EventInstance birdFlapEv;
    platform::ParameterInstance offOnParam;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(platform::Collider2D* other) override;

    void flyUpwards();
    void OnAnimationEvent(const platform::SkeletonEvent& e);

    /// The scheduler whose live bird count the birds and their clouds keep: the live character's, or the
    /// run controller's when no character is up.
    static EnemyGen* Scheduler();

  private:
    platform::Transform* Root() const;

    platform::Subscription skeletonEvents_;
};
