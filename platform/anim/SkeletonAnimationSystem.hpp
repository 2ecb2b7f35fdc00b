#pragma once

#include <vector>

#include "platform/engine/Ref.hpp"
#include "platform/engine/SceneSystem.hpp"

namespace platform {

class Scene;
class SkeletonAnimation;

/// Frame step 6 of one scene: advances its enabled, active skeleton animations in the order they woke, each
/// by game or real time as its update mode says. Made on first use by Of(scene).
class SkeletonAnimationSystem : public SceneSystem {
  public:
    explicit SkeletonAnimationSystem(Scene& scene);

    /// The scene's system, made when it has none.
    static SkeletonAnimationSystem& Of(Scene& scene);

    /// Skeleton animations register themselves when they wake; registering twice is harmless.
    void Register(SkeletonAnimation& animation);

    void Animate(Scene& scene, float gameDt, float realDt) override;

  private:
    Scene* scene_;
    std::vector<Ref<SkeletonAnimation>> animations_;
};

}  // namespace platform
