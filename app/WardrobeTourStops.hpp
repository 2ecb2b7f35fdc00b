#pragma once

#include <vector>

#include "app/Tour.hpp"

namespace app {

/// The tour's way through the wardrobe, from the home screen after the store: the wardrobe on each
/// category, then the colour picker of a cloth with colours. A player who owns no clothes is given a few
/// through the economy first, so that the pictures show tiles.
class WardrobeTourStops {
  public:
    WardrobeTourStops() = delete;

    static std::vector<Tour::Stop> Stops();
};

}  // namespace app
