#pragma once

#include <vector>

#include "app/Tour.hpp"

namespace app {

/// The tour's way through the mission-complete screen: the run's easy mission is completed for it and the
/// player's level bar is one star short of full, so the end of the run flies the mission's star into the
/// bar, the level goes up and the level's prize shows in the prize display.
class MissionTourStops {
  public:
    MissionTourStops() = delete;

    /// While a run is under way: completes the active level-1 mission and leaves the player's bar one star
    /// short of full; asking again changes nothing. Nothing outside a run.
    static void ArrangeLevelUp();
    /// The mission-complete screen with its stars on their way, then the level's prize on show.
    static std::vector<Tour::Stop> Stops();
};

}  // namespace app
