#pragma once

#include "game/models/MissionType.hpp"
#include "platform/text/JsonError.hpp"
#include "platform/text/JsonFwd.hpp"

#include <string>

namespace Models {

/// One goal of the player; stored as JSON under its itemID.
class Mission {
  public:
    std::string itemID;
    std::string descriptionKey;
    /// 1, 2 or 3: its level list and the stars it earns.
    int level = 0;
    /// Progress; may pass maxValue by the overshoot of the step that completed it.
    int value = 0;
    int maxValue = 0;
    MissionType type = MissionType::COMBOS;
    bool isActive = false;
    bool persistent = false;
    bool reset = false;
    bool isCompleted = false;

    /// Adds `amount` unless already at the target; returns whether the mission is completed.
    bool Increament(int amount);
    /// Progress back to 0, unless completed.
    void Reset();
    /// Takes the definition of the catalogue row `mission` (same id) and clamps the progress to it.
    /// Returns whether any definition field changed; false and no change for another id or itself.
    bool resolveConflict(const Mission& mission);

    std::string ToString() const;

    bool operator==(const Mission&) const = default;
};

void to_json(platform::Json& json, const Mission& mission);
void from_json(const platform::Json& json, Mission& mission);

}  // namespace Models
