#pragma once

#include <vector>

#include "app/Tour.hpp"

namespace app {

/// What the tour needs of the outside services' own screens: the games service's achievements and
/// leaderboard, which the home screen's extras open, and the sandbox ad (on a handheld only), which comes
/// last, from the game-over panel.
class ServiceTourStops {
  public:
    ServiceTourStops() = delete;

    /// Whether the games service's achievements (or else leaderboard) screen is open.
    static bool ScreenOpen(bool achievements);
    /// Taps the close button of an open games-service screen; false when none is open.
    static bool CloseOpenScreen(Tour& hands);
    static std::vector<Tour::Stop> AdStops();
};

}  // namespace app
