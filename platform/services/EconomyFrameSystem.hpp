#pragma once

#include "platform/engine/SceneSystem.hpp"

namespace platform {

/// The economy's pump in the frame: a process system that calls Economy::Update at step 1 of every frame,
/// so economy events reach their handlers on the main thread before Start and Update run.
/// Economy::Initialize registers it; it does nothing while the economy is shut down.
class EconomyFrameSystem : public SceneSystem {
  public:
    void SampleInput(Scene& scene) override;
};

}  // namespace platform
