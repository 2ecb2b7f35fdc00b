#pragma once

#include "platform/engine/Component.hpp"

#include <string>

namespace platform {
struct VirtualItem;
}

/// The upgrade rules of the game scene: buys a power-up's next level and turns its level into the
/// power-up's value (seconds, meters for the head start, the drop-interval figure for drop more).
class UpgradesManager : public platform::Component {
  public:
    /// Set in the component's first frame; each load of the game scene replaces it.
    static UpgradesManager* instance;

    /// The registered component; null before its first frame.
    static UpgradesManager* GetInstance() { return instance; }

    void Start() override;
    void OnDestroy() override;

    /// Buys the good's next upgrade level through the economy. False when the player cannot afford it
    /// (nothing changes); any other economy failure reaches the caller.
    bool Upgrade(const platform::VirtualItem& good);

    /// base + (level x multiplier) x base in single precision, from the good's description record and its
    /// current upgrade level (0 when the economy is not running).
    float getPowerUpDuration(const platform::VirtualItem& good);
    /// The same for the catalogue good with that id. Without a running economy, or when its catalogue has no
    /// such good, the power-up's base value at level 0 is used; an id that names no power-up is a
    /// std::logic_error.
    float getPowerUpDuration(const std::string& itemId);

    /// The duration rule on its own: the level is converted, times the multiplier, times the base, plus
    /// the base, all in float.
    static float DurationRule(float baseDuration, float durationMultiplier, int level);
};
