#pragma once

#include "game/models/Player.hpp"
#include "platform/engine/Component.hpp"

#include <optional>

/// Owner of the player record while the game scene lives: loads or creates it in Setup and stores it
/// again on every change.
class PlayerManager : public platform::Component {
  public:
    /// The level tables hold this many levels, 0 to MAX_LEVEL.
    static constexpr int LEVEL_COUNT = 15;
    static constexpr int MIN_LEVEL = 0;
    static constexpr int MAX_LEVEL = LEVEL_COUNT - 1;

    /// Set at creation, cleared when this one is destroyed.
    static PlayerManager* instance;

    /// Absent until Setup has run.
    std::optional<Models::Player> Player;

    /// None before the game scene's player object has been created.
    static PlayerManager* GetInstance() { return instance; }

    /// Reads the stored record; one that is missing, empty, fails its check or does not parse is
    /// replaced by a new record (level 0, 0 stars), stored at once. The level read back is kept within
    /// MIN_LEVEL..MAX_LEVEL and a negative star count reads as 0.
    void Setup();
    /// Stores the record. Throws std::logic_error("Serializing null Player") before Setup.
    void Persist();
    /// Change one field and store the record; before Setup they throw as Persist does.
    void SetLevel(int level);
    void SetCurrentLevelStars(int stars);
    /// The record's fields; std::logic_error before Setup.
    int GetLevel() const;
    int GetCurrentLevelStars() const;

    void Awake() override;
    void OnDestroy() override;

  private:
    const Models::Player& Record() const;
};
