#pragma once

/// The free offers' texts (titles, descriptions, earn captions and the no-ad dialog), in every language
/// the game speaks.
class FreeOfferTexts {
  public:
    FreeOfferTexts() = delete;

    /// Adds each text a loaded table does not already have; safe to call more than once.
    static void Load();
};
