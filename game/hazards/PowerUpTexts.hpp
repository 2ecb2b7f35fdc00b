#pragma once

/// The power-up names the banner shows (the catalogue's name keys), in every language the game speaks.
class PowerUpTexts {
  public:
    PowerUpTexts() = delete;

    /// Adds each name a loaded table does not already have; safe to call more than once.
    static void Load();
};
