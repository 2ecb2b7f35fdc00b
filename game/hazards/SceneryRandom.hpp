#pragma once

#include "platform/engine/Random.hpp"

/// The random stream of the scenery: which tile a backdrop layer shows when it wraps, its random tints,
/// its flips, and which help tip a sign shows. It is kept apart from the game's own source, so a seeded run
/// plays the same however often the scenery draws (that follows the scroll and the art).
class SceneryRandom {
  public:
    SceneryRandom() = delete;

    static platform::RandomStream& Stream();
    /// Back to its sequence at the start of a process.
    static void Reset();
};
