#pragma once

#include "platform/engine/Template.hpp"

class EnemyGen;

/// The forest's and the sky's hazards as scene data: the falling logs with their pieces, trail, flame and
/// dust; the carnivorous plant; the bird with its gas cloud; the wind gust with its streaks, swirls and
/// spike wall; and the space UFO with its beam.
class ForestSkySceneParts {
  public:
    ForestSkySceneParts() = delete;

    static constexpr int kLogVariants = 2;

    /// Gives the scheduler the templates of these hazards.
    static void Equip(EnemyGen& gen);

    /// Log 0 or 1 (each its own look).
    static platform::Template LogTemplate(int variant);
    /// The plant: a root whose first child rises, bites and sinks.
    static platform::Template PlantTemplate();
    /// The bird: a root whose first child flies.
    static platform::Template BirdTemplate();
    static platform::Template GasTemplate();
    static platform::Template WindTemplate();
    /// The UFO: a root whose first child flies, with the beam as that child's first child.
    static platform::Template OvniTemplate();

    /// The art of these hazards. Safe to call more than once.
    static void RegisterShared();
};
