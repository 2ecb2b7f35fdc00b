#pragma once

#include <optional>

#include "platform/engine/Vector2.hpp"

namespace app {

/// Where the demo player's finger goes to open its gifts on the claw machine of the home screen: the
/// gifts button, then each gift once it lies on the platform, and the gifts button again to close the
/// machine when none is left. Screen points in pixels.
class GiftOpening {
  public:
    /// Every this many game overs the player opens its gifts before the next run.
    static constexpr int kEveryGameOvers = 2;

    /// The next tap of a visit to the machine, or none when there is nothing to do there now: `wanted`
    /// opens the machine while gifts are owned; an open machine is seen through to its end.
    static std::optional<platform::Vector2> NextTap(bool wanted);
    /// Whether the machine is open.
    static bool MachineOpen();
};

}  // namespace app
