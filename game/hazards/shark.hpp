#pragma once

#include <string>

#include "game/hazards/HazardDeath.hpp"
#include "platform/audio/EventInstance.hpp"
#include "platform/audio/ParameterInstance.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/engine/Subscription.hpp"
#include "platform/engine/Vector3.hpp"

namespace platform {
class GameObject;
class SkeletonAnimation;
class Transform;
struct SkeletonEvent;
}  // namespace platform

/// The underwater shark. It first crosses the background at a random height, then, after a short pause,
/// dives straight down one of the three lanes: its open mouth swallows the character and carries it down,
/// its body stuns it. It lives on the first child of its template's root and moves, scales and turns that
/// root; the scheduler places the root off screen and the shark places itself. One swim per shark: it
/// removes itself at the end of its dive.
///
/// Its object carries the skeleton (drawn by the skeleton's own renderer), a solid polygon (the body) and
/// a circle trigger (the mouth), both off until the dive, and the tag "shark".
class shark : public platform::Component {
  public:
    /// The kill of the mouth.
    static const HazardDeath death;

    /// The open-mouth animation of its skeleton (scene data).
    std::string eat;
    platform::Ref<platform::SkeletonAnimation> skeletonAnimation;
    /// Start and end of the current pass, root-local.
    platform::Vector3 posIni;
    platform::Vector3 posFinal;
    /// The root's scale at the dive.
    platform::Vector3 posTemp;
    /// The background pass runs from x 6 to x -6.
    bool side = false;
    /// Progress of the current pass, 0 to 1.
    float t = 0.0f;
    /// Progress of pulling the swallowed character into the mouth, 0 to 1.
    float v = 0.0f;
    /// The dive has begun.
    bool attack = false;
    /// The background pass is running.
    bool swimming = true;
    bool mouthOpen = false;
    /// It has swallowed the character.
    bool eating = false;
    /// The swallowed character's "Player"-tagged object.
    platform::Ref<platform::GameObject> raccoon;
    /// Local positions of the swallowed character at the bite and inside the mouth.
    platform::Vector3 iniPos;
    platform::Vector3 finalPos;
    std::string sharkSound = "event:/Gameplay/Enemies/Sharks";
    platform::EventInstance sharksEv;
    platform::ParameterInstance distanceParam;
    platform::ParameterInstance attackParam;
    /// Its body has bumped the character.
    bool achv = false;
    /// Where the renderer draws once the dive begins (scene data): the pass swims behind the shaft.
    std::string diveSortingLayer = "Game";
    int diveSortingOrder = 0;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(platform::Collider2D* other) override;
    void OnCollisionEnter2D(const platform::Collision2D& collision) override;
    const platform::MethodTable& Methods() const override;

    /// Starts the dive (armed by name at the end of the background pass).
    void initAttack();
    /// Skeleton events: "openMouth" and "closeMouth" drive "ATTACK".
    void OnAnimationEvent(const platform::SkeletonEvent& e);

  private:
    platform::Transform* Root() const;
    void Swim(float dt);
    void Dive(float dt);
    void EndDive();
    void PullIn(float dt);
    void SetColliders(bool enabled);
    void UpdateDistance();

    platform::Subscription skeletonEvents_;
};
