#pragma once

/// The texts of the gifts and their prizes, in every language the game speaks.
class GiftTexts {
  public:
    GiftTexts() = delete;

    /// Adds each text a loaded table does not already have; safe to call more than once.
    static void Load();
};
