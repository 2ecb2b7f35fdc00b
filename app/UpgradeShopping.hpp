#pragma once

#include <optional>
#include <vector>

#include "platform/engine/Vector2.hpp"

class UpgradesTabScript;

namespace app {

/// Where the demo player's finger goes to buy power-up levels with acorns to spare: from the game-over
/// panel into the store, onto an affordable row's buy button, and back out. Screen points in pixels.
class UpgradeShopping {
  public:
    /// Acorns kept back for a revive when shopping.
    static constexpr int kReserve = 200;

    /// The next tap of a shopping trip, or none when there is nothing to buy: the game-over panel's store
    /// button when one of the rows at the top of the list is affordable with the reserve kept; in the open
    /// store, such a row's buy button while it is in view, else the back button.
    static std::optional<platform::Vector2> NextTap();
    /// Whether the store panel is up and free for a press.
    static bool StoreOpen();
    /// The row at that index of the upgrades screen, or null.
    static UpgradesTabScript* Row(int index);
    /// Whether the row's next level is affordable with the reserve kept.
    static bool Affordable(const UpgradesTabScript& row);
    /// Whether to take the revive offered at `height` (m) with `owned` revives in hand: an owned one
    /// always; one paid for in acorns only once the climb is into the stage before the last (the last of
    /// `stageMeters` but one), where a second life can carry it to the top.
    static bool TakeRevive(int owned, float height, const std::vector<float>& stageMeters);
};

}  // namespace app
