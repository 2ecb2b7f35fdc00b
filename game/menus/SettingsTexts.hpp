#pragma once

/// The settings screen's texts: the rows' titles and the confirmations, in every language the game speaks.
class SettingsTexts {
  public:
    SettingsTexts() = delete;

    /// Adds each text a loaded table does not already have; safe to call more than once.
    static void Load();
};
