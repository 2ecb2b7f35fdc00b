#pragma once

#include "platform/engine/Component.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/engine/Vector2.hpp"

namespace platform {
class GameObject;
class Text;
class Transform;
}  // namespace platform

class MissionCompleteManager;

/// The player-level bar: a caption with the level, one or two rows of star slots (as many as the level
/// has) with the level's earned stars lit, and a bar image (child 0 of this object) whose opacity shows how
/// full the level is. The player record is the source of truth; a redraw rebuilds everything from it.
class PopulateMissionStars : public platform::Component {
  public:
    /// Neighbouring columns are this far apart.
    static constexpr float kColumn = 45.5f;
    static constexpr float kSingleRowY = -17.0f;
    static constexpr float kTopRowY = -1.0f;
    static constexpr float kBottomRowY = -35.0f;

    /// Read for levelNumStars.
    platform::Ref<MissionCompleteManager> missionsScript;
    /// Its children are the slots in index order: a slot's own image is the empty slot, its child 0 the
    /// lit star.
    platform::Ref<platform::GameObject> starContainer;
    platform::Ref<platform::Text> levelText;
    /// Stars lit by the current lighting pass.
    int activeStarsCount = 0;

    /// Redraws caption, slots, lit stars and bar for the player's level. A stored star count at or above
    /// the level's size is brought back to one short of full (and stored), so a redraw never lights more
    /// slots than the level has.
    void UpdateMissionLevel();
    /// Lights the player's current-level stars: the leftmost slots for an odd count, index order for an
    /// even one.
    void ActivateStarsByOrder(bool evenUneven);
    /// Whether the slot is among the leftmost S (a lower index first within a column); when it is, counts it
    /// and hides the slot's empty image.
    bool CanActivateStar(platform::Transform* star);
    /// The slot that takes the next star: the leftmost free slot of an odd bar, the first free one of an
    /// even bar. A full bar gives slot 0 and lights nothing. With activateStar, lights it and adds one to
    /// the player's current-level stars (stored at once).
    platform::Transform* NextStar(bool activateStar);
    /// Slots, among all of the container, whose lit star is shown.
    int ActiveStars() const;

    /// Slots of the player's current level (at least 1).
    int LevelSize() const;
    /// Local x and y of slot i of a bar of n slots, before the level-10 and level-12 shifts.
    static platform::Vector2 SlotPosition(int i, int n);

  private:
    int StarsToLight() const;
    bool SlotFree(platform::Transform* slot) const;
};
