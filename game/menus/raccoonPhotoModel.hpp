#pragma once

#include <string>

#include "platform/engine/Component.hpp"
#include "platform/engine/Ref.hpp"

namespace platform {
class SkeletonAnimation;
class SkeletonClip;
}  // namespace platform

/// The photo booth's posed character: holds its skeleton in one pose of an animation, every frame it is
/// active and whenever the booth is about to take its picture.
class raccoonPhotoModel : public platform::Component {
  public:
    /// Seconds into the pose animation at which the model is held.
    float fill = 0.0f;
    /// The pose animation, by name in the model's skeleton data.
    std::string fillAnimationName;
    /// Found once by name; null until then.
    const platform::SkeletonClip* fillAnimation = nullptr;
    platform::Ref<platform::SkeletonAnimation> skeletonRenderer;

    void Start() override;
    void Update() override;
    /// Puts the skeleton in the pose; nothing while the animation is not found (looked for again next
    /// time) or there is no skeleton.
    void Pose();
};
