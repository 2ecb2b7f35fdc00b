#pragma once

#include "platform/engine/SceneSystem.hpp"

namespace platform {

/// The ad service's pump in the frame: calls the active AdMediation's Update with the frame's real time
/// at step 1 of every frame, so an ad plays on while the game is frozen and its states reach the game on
/// the main thread.
class AdMediationFrameSystem : public SceneSystem {
  public:
    void SampleInput(Scene& scene) override;
};

}  // namespace platform
