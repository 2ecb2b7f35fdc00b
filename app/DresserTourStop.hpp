#pragma once

#include <functional>

#include "app/Tour.hpp"

namespace app {

/// The tour's look at a dressed raccoon: at home, the hands are given six clothes, one for each slot, and
/// put them on, so the clothes' pictures can be judged on the character.
class DresserTourStop {
  public:
    /// homeShowing: the home screen is up and fully drawn.
    static Tour::Stop Dressed(std::function<bool()> homeShowing);
};

}  // namespace app
