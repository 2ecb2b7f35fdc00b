#pragma once

#include "platform/engine/Template.hpp"

namespace platform {
class Scene;
}  // namespace platform

class EnemyGen;
class EnvironmentController;

/// The hazards' part of the game scene: the hazard scheduler with its templates (three boulders with
/// their fragments, smoke trail, dust and warning mark; the lava geyser; the shark and the air bubble),
/// and the fire and smoke effects other parts put on the character and on rope pieces.
class HazardSceneParts {
  public:
    HazardSceneParts() = delete;

    /// Physics layer of boulders and jets. It passes through the default layer (the ropes, the walls and
    /// the gears) and meets the character.
    static constexpr int kLayerHazards = 17;
    /// Physics layer of boulder fragments: they meet everything, the walls and the clean-up zone below
    /// the screen included.
    static constexpr int kLayerFragments = 18;
    /// Where the scheduler sits: the geysers' centre lane and the height they rise from.
    static constexpr float kSchedulerX = 0.0f;
    static constexpr float kSchedulerY = -4.6f;

    /// Adds the scheduler (build it before the character's part, whose rope system hands it each new
    /// character) and takes over a character already built. Returns the scheduler.
    static EnemyGen& Build(platform::Scene& scene, EnvironmentController& controller);
    /// The scheduler alone, with its templates.
    static EnemyGen& BuildScheduler(platform::Scene& scene);
    /// Physics layers of the hazards.
    static void SetUpLayers(platform::Scene& scene);

    /// Boulder 0 to 2 (each its own look).
    static platform::Template BoulderTemplate(int variant);
    /// The lava geyser; the tutorial one waits to be triggered.
    static platform::Template GeyserTemplate(bool tutorial);
    /// The flame on a burnt character's body (its end lets the body fall free).
    static platform::Template BodyFireTemplate();
    /// The small flame on a burning rope piece.
    static platform::Template RopeFireTemplate();
    /// A rising smoke line.
    static platform::Template SmokeTrailTemplate();
    /// The shark: a root whose first child swims, bites and stuns.
    static platform::Template SharkTemplate();
    /// The air bubble: a root whose first child rises, carries the character and bursts.
    static platform::Template BubbleTemplate();

    /// The hazards' art and the fields their clips animate. Safe to call more than once.
    static void RegisterShared();
};
