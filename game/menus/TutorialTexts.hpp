#pragma once

/// The first-run tutorial's hints, in every language the game speaks.
class TutorialTexts {
  public:
    TutorialTexts() = delete;

    /// Adds each text a loaded table does not already have; safe to call more than once.
    static void Load();
};
