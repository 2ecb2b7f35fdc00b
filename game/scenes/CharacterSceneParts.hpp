#pragma once

#include "platform/engine/Template.hpp"

namespace platform {
class GameObject;
class Scene;
class Transform;
}  // namespace platform

class EnemyGen;
class EnvironmentController;
class RopeGen;
class SwipeController;

/// The character's part of the game scene: the swipe input on the main camera, the shaft walls the
/// character bumps into, the rope system with its templates (the character, its rope's hook and
/// links, the fire on a burning link, the gear ropes and their smoke puffs), which builds the character on
/// its rope as it is created, and the underwater air gauge the run controller makes for the character.
///
/// Build it before the gear field's part (which takes the swipe input and the rope system it finds).
class CharacterSceneParts {
  public:
    CharacterSceneParts() = delete;

    /// Physics layers: the character's root, its root during a teleport or the revive shield, and the
    /// limp body's bones (which only meet the walls).
    static constexpr int kLayerCharacter = 8;
    static constexpr int kLayerShielded = 15;
    static constexpr int kLayerRagdoll = 13;
    /// The rope system's place: the ropes hang from x 0.
    static constexpr float kRopeX = 0.0f;
    /// The walls' faces toward the shaft (world x, either side).
    static constexpr float kWallFaceX = 2.35f;

    /// Adds everything to the scene and wires it to the run controller: its swipe input and rope system,
    /// with the kill floor and the hazard scheduler when the scene has them. The controller gets the live
    /// character from the rope system's creation step. Returns the rope system.
    static RopeGen& Build(platform::Scene& scene, EnvironmentController& controller);
    /// The rope system alone (with its four holders), which builds its character at once; the swipe input
    /// it hands the character to must already be in the scene, if there is one. The kill floor and the
    /// hazard scheduler may be absent.
    static RopeGen& BuildRopeSystem(platform::Scene& scene, platform::Transform* lava = nullptr,
                                    EnemyGen* enemyGen = nullptr);
    /// The swipe input, with the play area and the teleport area of the play framing.
    static SwipeController& AddSwipeInput(platform::GameObject& mainCamera);
    /// The two wall colliders, tagged "Collision_L" and "Collision_R".
    static void AddWalls(platform::Scene& scene);
    /// Which layers the character's bodies meet.
    static void SetUpLayers(platform::Scene& scene);

    static platform::Template CharacterTemplate();
    static platform::Template RopeTemplate();
    static platform::Template GearRopeTemplate();
    static platform::Template HookTemplate();
    static platform::Template PieceTemplate();
    static platform::Template GearPieceTemplate();
    static platform::Template FireTemplate();
    static platform::Template SmokeTemplate();
    /// The underwater air gauge: a tube whose fill ("_time", the air used up) drains as the breath runs
    /// out; its animator fades it in, and out in the state "endAirGauge".
    static platform::Template AirGaugeTemplate();
    /// The bounds a floating character meets in space, above and below the view.
    static platform::Template SpaceCollidersTemplate();

    /// The materials' effects: "Gorvane/Raccoon" (the fire glow, burn and air looks), "Gorvane/Rope"
    /// (a rope drawn in and out by "_time" and "_inverse", tinted by "_Color", its strand repeated
    /// "_segments" times) and "Gorvane/AirGauge" (the gauge's column cut to the air left, 1 - "_time",
    /// reddening as it runs low). Safe to call more than once.
    static void RegisterShaders();
};
