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
    /// current upgrade level in the economy. The economy's errors reach the caller: std::logic_error when it
    /// is not running (the game scene starts it in its first frame) or when the good has no upgrade chain.
    float getPowerUpDuration(const platform::VirtualItem& good);
    /// The same for the catalogue good with that id. An id the catalogue lacks, or one that names a currency
    /// or a currency pack, throws platform::VirtualItemNotFoundException; without a running economy the
    /// economy's std::logic_error reaches the caller.
    float getPowerUpDuration(const std::string& itemId);

    /// The duration rule on its own: the level is converted, times the multiplier, times the base, plus
    /// the base, all in float.
    static float DurationRule(float baseDuration, float durationMultiplier, int level);
};
