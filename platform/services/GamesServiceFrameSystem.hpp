#pragma once

#include "platform/engine/SceneSystem.hpp"

namespace platform {

/// The games service's pump in the frame: calls the active GamesService's Update at step 1 of every
/// frame, so its completions reach the game on the main thread before Start and Update run.
class GamesServiceFrameSystem : public SceneSystem {
  public:
    void SampleInput(Scene& scene) override;
};

}  // namespace platform
