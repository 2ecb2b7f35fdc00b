#pragma once

namespace platform {
class Camera;
class Scene;
}  // namespace platform

class EnvironmentController;
class HandTrail;
class SpeedEffect;

/// The screen effects of the climb: the speed lines that fall past the shaft as it climbs, and the trail
/// of the player's finger, drawn by the UI camera over the climb and under the menus.
class EffectsSceneParts {
  public:
    EffectsSceneParts() = delete;

    /// Where the speed lines start: just above the play view (world units).
    static constexpr float kSpeedLinesY = 4.0f;
    static constexpr float kSpeedLinesHalfWidth = 3.4f;

    struct Effects {
        SpeedEffect* speedLines;
        HandTrail* handTrail;
    };

    /// Both effects; the trail follows fingers through uiCamera, which draws it.
    static Effects Build(platform::Scene& scene, platform::Camera& uiCamera);
    /// In a debug build, the developer's debugger (doing nothing until set otherwise) wired to the run
    /// controller and the power-up dropper, and a frame-rate label, switched off; a release build adds
    /// nothing.
    static void AddDebugAids(platform::Scene& scene, EnvironmentController& controller);
};
