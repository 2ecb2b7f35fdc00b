#pragma once

/// The game's scene list.
class Scenes {
  public:
    /// Adds the game's scenes to the scene manager, in build order: the loader (0), then the game (1).
    static void Register();
};
