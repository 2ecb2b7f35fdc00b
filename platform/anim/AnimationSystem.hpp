#pragma once

#include <memory>
#include <vector>

#include "platform/anim/Tween.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/engine/SceneSystem.hpp"

namespace platform {

class Animator;
class GameObject;
class Scene;

/// Frame step 6 of one scene: advances its enabled, active animators (in the order they woke), each by
/// game or real time as its update mode says, then its tweens. Made on first use by Of(scene).
class AnimationSystem : public SceneSystem {
  public:
    explicit AnimationSystem(Scene& scene);

    /// The scene's system, made when it has none.
    static AnimationSystem& Of(Scene& scene);

    /// Animators register themselves when they wake; registering twice is harmless.
    void Register(Animator& animator);
    void AddTween(std::shared_ptr<Tween::State> tween);
    /// Ends the tweens of the object without their completion callbacks; returns how many.
    int CancelTweens(const GameObject& target);
    int TweenCount(const GameObject& target) const;

    void Animate(Scene& scene, float gameDt, float realDt) override;

  private:
    void Compact();

    Scene* scene_;
    std::vector<Ref<Animator>> animators_;
    std::vector<std::shared_ptr<Tween::State>> tweens_;
};

}  // namespace platform
