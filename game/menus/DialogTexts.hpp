#pragma once

/// The texts of the keyed dialogs, in every language the game speaks.
class DialogTexts {
  public:
    DialogTexts() = delete;

    /// Adds each text a loaded table does not already have; safe to call more than once.
    static void Load();
};
