/*
 * Keeps weak references to the skeleton animations of one scene and advances them by index once
 * per frame step. Advancing runs game handlers that can register, destroy or move animations, so
 * entries are only emptied during the loop and removed after it.
 */
#include "platform/anim/SkeletonAnimationSystem.hpp"

#include <algorithm>

#include "platform/anim/SkeletonAnimation.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"

namespace platform {

SkeletonAnimationSystem::SkeletonAnimationSystem(Scene& scene) : scene_(&scene) {}

SkeletonAnimationSystem& SkeletonAnimationSystem::Of(Scene& scene) {
    return scene.GetOrAddSystem<SkeletonAnimationSystem>();
}

void SkeletonAnimationSystem::Register(SkeletonAnimation& animation) {
    const Ref<SkeletonAnimation> ref(&animation);
    if (std::find(animations_.begin(), animations_.end(), ref) == animations_.end()) {
        animations_.push_back(ref);
    }
}

void SkeletonAnimationSystem::Animate(Scene& scene, float gameDt, float realDt) {
    (void)scene;
    // Skeletons made during this step first move in the next frame.
    const std::size_t count = animations_.size();
    for (std::size_t i = 0; i < count; ++i) {
        SkeletonAnimation* animation = animations_[i].Get();
        if (animation == nullptr) {
            continue;
        }
        Scene* home = animation->gameObject()->scene();
        // Emptied rather than erased, so the entries behind it keep their indexes and none is
        // skipped.
        if (home != scene_) {
            // Moved to another scene (kept across loads): that scene's system takes it from now on.
            animations_[i] = nullptr;
            if (home != nullptr) {
                Of(*home).Register(*animation);
            }
            continue;
        }
        if (animation->isActiveAndEnabled()) {
            animation->Advance(animation->updateMode == AnimatorUpdateMode::UnscaledTime ? realDt : gameDt);
        }
    }
    // Removes both destroyed animations and those handed to another scene, keeping the order of
    // the rest.
    std::erase_if(animations_, [](const Ref<SkeletonAnimation>& animation) { return !animation; });
}

}  // namespace platform
