#pragma once

#include <vector>

#include "app/Tour.hpp"

namespace app {

/// The tour's way through the store's clothes and more-acorns screens, from the open store: the clothes
/// screen on each of its categories through the tabs and category buttons, then the more-acorns and the
/// free-acorns screens.
class ShopTourStops {
  public:
    ShopTourStops() = delete;

    static std::vector<Tour::Stop> Stops();
};

}  // namespace app
