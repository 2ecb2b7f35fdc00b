/*
 * Drives the animators and tweens of one scene once a frame. Animate advances the animators first
 * and the tweens after them, then drops finished or vanished entries in Compact. Until then
 * entries are only nulled or marked done, so indexes stay valid while callbacks add new ones.
 */
#include "platform/anim/AnimationSystem.hpp"

#include <algorithm>

#include "platform/anim/Animator.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"

namespace platform {

AnimationSystem::AnimationSystem(Scene& scene) : scene_(&scene) {}

AnimationSystem& AnimationSystem::Of(Scene& scene) {
    return scene.GetOrAddSystem<AnimationSystem>();
}

void AnimationSystem::Register(Animator& animator) {
    const Ref<Animator> ref(&animator);
    if (std::find(animators_.begin(), animators_.end(), ref) == animators_.end()) {
        animators_.push_back(ref);
    }
}

void AnimationSystem::AddTween(std::shared_ptr<Tween::State> tween) {
    tweens_.push_back(std::move(tween));
}

// Only marks the tweens done, so it does not disturb the loop in Animate when called from a
// callback; Compact removes them later. Tweens already done are not counted again.
int AnimationSystem::CancelTweens(const GameObject& target) {
    int cancelled = 0;
    for (const auto& tween : tweens_) {
        if (!tween->done && tween->hasTarget && tween->target == &target) {
            tween->done = true;
            ++cancelled;
        }
    }
    return cancelled;
}

int AnimationSystem::TweenCount(const GameObject& target) const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [&](const auto& tween) {
        return !tween->done && tween->hasTarget && tween->target == &target;
    }));
}

void AnimationSystem::Animate(Scene& scene, float gameDt, float realDt) {
    (void)scene;
    // Animators and tweens made during this step first move in the next frame.
    const std::size_t animatorCount = animators_.size();
    // Goes by index because a handler may register an animator and make the vector reallocate.
    for (std::size_t i = 0; i < animatorCount; ++i) {
        Animator* animator = animators_[i].Get();
        if (animator == nullptr) {
            continue;
        }
        Scene* home = animator->gameObject()->scene();
        // An animator whose object is in no scene is dropped here without being registered
        // elsewhere.
        if (home != scene_) {
            // Moved to another scene (kept across loads): that scene's system takes it from now on.
            animators_[i] = nullptr;
            if (home != nullptr) {
                Of(*home).Register(*animator);
            }
            continue;
        }
        if (animator->isActiveAndEnabled()) {
            animator->Advance(animator->updateMode == AnimatorUpdateMode::UnscaledTime ? realDt : gameDt);
        }
    }
    const std::size_t tweenCount = tweens_.size();
    for (std::size_t i = 0; i < tweenCount; ++i) {
        // The copied pointer keeps the tween alive and reachable even if its callback adds tweens
        // and moves the vector's storage.
        const std::shared_ptr<Tween::State> tween = tweens_[i];
        tween->Advance(gameDt, realDt);
    }
    Compact();
}

void AnimationSystem::Compact() {
    std::erase_if(animators_, [](const Ref<Animator>& animator) { return !animator; });
    std::erase_if(tweens_, [](const auto& tween) { return tween->done; });
}

}  // namespace platform
