#pragma once

#include <vector>

#include "app/Tour.hpp"

namespace app {

/// The tour's visit to the social side, from the game-over panel: its SHARE button opens the login
/// dialog (nobody is logged in on a fresh start); logging in to Facebook there and sharing again has the
/// photo booth take its picture and send it.
class SocialTourStops {
  public:
    SocialTourStops() = delete;

    static std::vector<Tour::Stop> Stops();
};

}  // namespace app
