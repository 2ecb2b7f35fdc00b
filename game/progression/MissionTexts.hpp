#pragma once

#include <string_view>

/// The texts of the missions: every description key of the catalogue, "of" for the progress rows, and
/// the toast's and home list's titles, in every language the game speaks.
class MissionTexts {
  public:
    MissionTexts() = delete;

    /// Adds each text a loaded table does not already have; safe to call more than once.
    static void Load();
    /// Whether both languages have a text for key.
    static bool HasEveryLanguage(std::string_view key);
};
