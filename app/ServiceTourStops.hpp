#pragma once

#include <vector>

#include "app/Tour.hpp"

namespace app {

/// The tour's stops at the outside services' own screens: the games service's achievements and
/// leaderboard, and the sandbox ad (on a handheld only). They come last, from the game-over panel.
class ServiceTourStops {
  public:
    ServiceTourStops() = delete;

    static std::vector<Tour::Stop> Stops();
};

}  // namespace app
