#pragma once

#include <memory>

#include "game/climbing/CogType.hpp"
#include "platform/engine/Template.hpp"

namespace platform {
class AnimatorController;
class Scene;
}  // namespace platform

class CogGen;
class EnvironmentController;

/// The gear field's part of the game scene: the field with its wall holders, its pools filled with gears
/// and bombs, the gear and bomb templates, the smoke puffs and the wall light on the side walls.
class GearSceneParts {
  public:
    GearSceneParts() = delete;

    /// Spawn columns of the two walls (world x): the gears stand half inside the walls.
    static constexpr float kLeftX = -3.0f;
    static constexpr float kRightX = 3.0f;
    /// Gears and bombs made ready in the pools at load, so a run makes none.
    static constexpr int kPooledGears = 40;
    static constexpr int kPooledBombs = 8;

    /// Adds the field to the scene and wires it to the run controller, the score tally and swipe input on
    /// the controller's object, the rope system, the start line, the tutorial and the side walls (a root
    /// object "Walls") that exist. Returns the field.
    static CogGen& Build(platform::Scene& scene, EnvironmentController& controller);
    /// The field alone, with its scene data and filled pools, wired to nothing but the side walls.
    static CogGen& BuildField(platform::Scene& scene);

    /// An ordinary gear of one kind: base, mover (movement animator), holder, gear (with its face,
    /// rotation and colour animators), inner wheel, pinion, particles and combo label.
    static platform::Template GearTemplate(CogType kind);
    static platform::Template BombTemplate();
    static platform::Template SmokeTemplate();
    /// The per-wall controllers, in the order the field keeps them: rotation left, rotation right,
    /// movement left, movement right.
    static std::shared_ptr<const platform::AnimatorController> RotationController(bool left);
    static std::shared_ptr<const platform::AnimatorController> MovementController(bool left);
};
