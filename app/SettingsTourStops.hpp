#pragma once

#include <vector>

#include "app/Tour.hpp"

namespace app {

/// The settings screen's two confirmations, visited right after the screen itself: the graphics one
/// (answered "no" on the way on) and the battery saver's, which the next stop closes.
class SettingsTourStops {
  public:
    SettingsTourStops() = delete;

    static std::vector<Tour::Stop> ConfirmationStops();
    /// Taps "no" on a settings confirmation that is up; false when none is.
    static bool CloseConfirmation(Tour& hands);
};

}  // namespace app
