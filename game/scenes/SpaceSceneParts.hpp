#pragma once

#include "platform/engine/Template.hpp"

class EnemyGen;

/// The space hazards' part of the game scene: the satellite debris with its two drones and their electric
/// ray, the meteorites with their pieces, and the drones' explosion.
class SpaceSceneParts {
  public:
    SpaceSceneParts() = delete;

    /// Where the drones hover beside the satellite, and the ray's height between them (satellite-local).
    static constexpr float kDroneX = 1.45f;
    static constexpr float kDroneY = 0.95f;

    /// Hands the scheduler its satellite and its three meteorites.
    static void Attach(EnemyGen& gen);

    /// The satellite: children 0 and 1 the drones, 2 the ray.
    static platform::Template SatelliteTemplate();
    /// Meteorite 0 to 2 (each its own look), with its three pieces as children 0 to 2.
    static platform::Template MeteoriteTemplate(int variant);
    /// Sparks and smoke where a drone blew up; it removes itself.
    static platform::Template ExplosionTemplate();

    /// The space hazards' art. Safe to call more than once.
    static void RegisterShared();
};
