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
    /// An approach that first presses the back key once, when `when` holds, and then goes on as `then`:
    /// for the states where the key must do nothing.
    static std::function<void(Tour&)> PressOnceThen(std::function<bool()> when,
                                                    std::function<void(Tour&)> then);
};

}  // namespace app
