#pragma once

#include "platform/engine/SceneSystem.hpp"

namespace platform {

/// Puts Input::Sample into the frame (step 1). A process-wide system: add it once with Install.
class InputSystem : public SceneSystem {
  public:
    /// Adds the system to SceneManager unless it is there already. Returns it.
    static InputSystem& Install();

    /// Samples with the frame's real time.
    void SampleInput(Scene& scene) override;
};

}  // namespace platform
