#pragma once

#include "platform/engine/SceneSystem.hpp"

namespace platform {

class Scene;

/// Runs the current EventSystem of its scene in the frame's input step, after Input::Sample (process
/// systems run before scene systems), so components see this frame's UI hits in Update.
class EventSystemHook : public SceneSystem {
  public:
    explicit EventSystemHook(Scene& scene) : scene_(&scene) {}

    void SampleInput(Scene& scene) override;

  private:
    Scene* scene_;
};

}  // namespace platform
