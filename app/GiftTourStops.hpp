#pragma once

#include <functional>
#include <vector>

#include "app/Tour.hpp"

namespace app {

/// The tour's way through the gift claw machine: the machine open with a gift on its platform, then the
/// prize of that gift. A player with no gifts is given a few through the economy first.
class GiftTourStops {
  public:
    GiftTourStops() = delete;

    /// backHome: one step back to the armed home screen; false once there.
    static std::vector<Tour::Stop> Stops(std::function<bool(Tour&)> backHome);
};

}  // namespace app
