#pragma once

/// The texts of the player levels and their prizes, in every language the game speaks.
class LevelTexts {
  public:
    LevelTexts() = delete;

    /// Adds each text a loaded table does not already have; safe to call more than once.
    static void Load();
};
