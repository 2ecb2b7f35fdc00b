#pragma once

#include "platform/engine/SceneSystem.hpp"

namespace platform {

/// The frame's render step (step 7, after LateUpdate): draws the frame through Graphics once per frame,
/// every frame in a window, on request headless. A process-wide system: install it once.
class RenderSystem : public SceneSystem {
  public:
    void Render(Scene& scene) override;

    /// Adds the render step to SceneManager's systems unless it is there already. Returns it.
    static RenderSystem& Install();
};

}  // namespace platform
