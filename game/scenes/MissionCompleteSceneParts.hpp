#pragma once

#include "platform/engine/Vector2.hpp"

#include <array>
#include <string_view>

namespace platform {
class GameObject;
class Scene;
class Transform;
}  // namespace platform

class MissionCompleteManager;
class PopulateMissionStars;

/// The player levels' part of the game scene: the level bar (on the home screen and on the
/// mission-complete screen) and the level tables the bar and the level prizes read.
class MissionCompleteSceneParts {
  public:
    MissionCompleteSceneParts() = delete;

    /// Slots each bar holds: the largest level.
    static constexpr int kSlots = 15;
    /// Star slots of each player level.
    static constexpr std::array<int, 15> kLevelNumStars = {3, 3, 4, 4, 5, 5, 6, 7, 8, 9, 9, 10, 11, 12, 13};
    /// Each level's prize kind and amount.
    static constexpr std::array<std::string_view, 15> kLevelPrizeName = {
        "goldAcorn", "gift",        "goldAcorn", "gift",         "clothes",
        "goldAcorn", "specialGift", "gift",      "clothes",      "diamondAcorn",
        "goldAcorn", "specialGift", "clothes",   "diamondAcorn", "clothes"};
    static constexpr std::array<int, 15> kLevelPrizeNumber = {100, 1, 200, 2, 1, 300, 1, 3,
                                                              1,   1, 500, 2, 1, 2,   1};

    /// The mission-complete screen on root (which already carries the mission service): the screen's
    /// component, its hidden panel with the three mission frames, the flying stars, the level bar, the
    /// ray backdrop and the prize picture. Returns the screen.
    static MissionCompleteManager* AddScreen(platform::Scene& scene, platform::GameObject& root);
    /// Writes the level tables into the screen.
    static void SetLevelTables(MissionCompleteManager& screen);
    /// A level bar under parent at a position from an anchor, reading its sizes from screen (may be set
    /// later). Its own
    /// image is the plate, child 0 the fill whose opacity shows the level, then the caption and the slots.
    static PopulateMissionStars* AddLevelBar(platform::Scene& scene, platform::Transform* parent,
                                             MissionCompleteManager* screen, platform::Vector2 anchor,
                                             platform::Vector2 position);
};
