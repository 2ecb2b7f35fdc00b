#pragma once

#include "platform/engine/Template.hpp"

namespace platform {
class GameObject;
class Scene;
}  // namespace platform

class EnvironmentController;
class LavaController;

/// The kill floors' part of the game scene: the root "KillFloor" with its four floors in stage order
/// (underground lava with its rolling surface, underwater water, forest fire, sky smoke), each with its
/// trigger, its look and its sound; only the underground floor starts active. A character the lava or the
/// forest fire burns gets the hazards' body flame.
class KillFloorSceneParts {
  public:
    KillFloorSceneParts() = delete;

    /// Where the floors wait at the start of a run (world y), below the view.
    static constexpr float kStartY = -9.0f;
    /// The floors' top line, local to the floor: the floor counts as out of view at y -5.5.
    static constexpr float kTopY = -1.0f;
    /// Depth of the lava surface's strips below its top line.
    static constexpr float kSurfaceDepth = 0.6f;
    /// Half the width the floors cover (world units).
    static constexpr float kHalfWidth = 3.6f;
    /// Rise speed at the start of a run (units per second) and its growth per second, per stage.
    static constexpr float kStartSpeed = 0.9f;
    static constexpr float kSpeedGrowth[4] = {0.012f, 0.014f, 0.016f, 0.018f};
    /// Frames between the surface's random waves, minus one.
    static constexpr int kWaveFrames = 75;

    /// Adds the floors and wires them to the run controller (its lava) and to the rope system's character
    /// when they exist. Returns the underground floor.
    static LavaController& Build(platform::Scene& scene, EnvironmentController& controller);
    /// The "KillFloor" root with its four floors, wired to each other only.
    static platform::GameObject& BuildKillFloor(platform::Scene& scene);

    /// One strip of the lava surface (a MeshFilter and a MeshRenderer); the surface gives the mesh and
    /// the material.
    static platform::Template SurfaceStripTemplate(int variant);
};
