#pragma once

#include "platform/engine/SceneSystem.hpp"

namespace platform {

/// The social-profile service's pump in the frame: calls the active SocialProfile's Update at step 1 of
/// every frame, so its results reach the game on the main thread before Start and Update run.
class SocialProfileFrameSystem : public SceneSystem {
  public:
    void SampleInput(Scene& scene) override;
};

}  // namespace platform
