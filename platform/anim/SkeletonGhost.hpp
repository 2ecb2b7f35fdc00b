#pragma once

#include <memory>

#include "platform/anim/SkeletonGhostTrail.hpp"
#include "platform/engine/Color.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Ref.hpp"

namespace platform {

class Material;

/// A trail of fading copies of the pose of the SkeletonAnimation on its object: while ghostingEnabled, a copy
/// is taken every spawnInterval seconds of game time (the first at once) after the frame's animation, and
/// fades out over fadeTime. The copies are drawn by a SkeletonGhostTrail on an object of their own, one
/// sorting order behind the skeleton; they keep fading after ghosting is turned off and go with this
/// component (or when it is disabled).
class SkeletonGhost : public Component {
  public:
    bool ghostingEnabled = false;
    /// Game seconds between copies.
    float spawnInterval = 1.0f / 30.0f;
    /// Game seconds a copy takes to fade out.
    float fadeTime = 0.25f;
    /// Tint of the copies; alpha is their starting opacity.
    Color color{0.5f, 0.8f, 1.0f, 0.6f};
    /// The most copies shown at once.
    int maximumGhosts = 10;
    /// Shared; what the copies draw with (null: the default material).
    std::shared_ptr<Material> ghostMaterial;

    /// Copies shown now.
    int ghostCount() const;
    /// The object drawing the copies, or nullptr before the first copy.
    SkeletonGhostTrail* trail() const { return trail_.Get(); }

    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void Spawn();

    Ref<SkeletonGhostTrail> trail_;
    float sinceSpawn_ = 0.0f;
    bool wasEnabled_ = false;
};

}  // namespace platform
