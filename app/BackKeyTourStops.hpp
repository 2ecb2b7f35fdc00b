#pragma once

#include <functional>

#include "app/Tour.hpp"

namespace app {

/// The phone's back key on the tour: the exit dialog it opens at the armed home screen, and the dialogs
/// it closes again on the way on.
class BackKeyTourStops {
  public:
    BackKeyTourStops() = delete;

    /// "exit-dialog": the back key pressed at home (while `atHome` holds) and the question it asks.
    static Tour::Stop ExitDialog(std::function<bool()> atHome);
    /// A dialog on screen: the back key closes it, or the hands wait while it leaves; false when none is up.
    static bool CloseDialog(Tour& hands);
    /// A dialog is on screen or still leaving.
    static bool DialogUp();
};

}  // namespace app
