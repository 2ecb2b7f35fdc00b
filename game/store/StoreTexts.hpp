#pragma once

/// The store's texts (the upgrades screen's labels, the power-ups' names and descriptions, the tabs and
/// the counters), in every language the game speaks.
class StoreTexts {
  public:
    StoreTexts() = delete;

    /// Adds each text a loaded table does not already have; safe to call more than once.
    static void Load();
};
