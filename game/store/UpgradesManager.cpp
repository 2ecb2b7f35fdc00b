/*
 * Buys upgrade levels and converts a good's level into its effective value. The id overload
 * resolves the good and passes it on; the other reads base and multiplier from the description,
 * the level from the economy, and applies DurationRule.
 */
#include "game/store/UpgradesManager.hpp"

#include "game/models/UpgradeInfo.hpp"
#include "platform/services/Economy.hpp"

#include <stdexcept>
#include <string_view>

UpgradesManager* UpgradesManager::instance = nullptr;

void UpgradesManager::Start() {
    instance = this;
}

void UpgradesManager::OnDestroy() {
    // A newer component may already have registered itself, so only this one's own registration is
    // cleared.
    if (instance == this) {
        instance = nullptr;
    }
}

bool UpgradesManager::Upgrade(const platform::VirtualItem& good) {
    try {
        platform::Economy::UpgradeGood(good.itemId);
    } catch (const platform::InsufficientFundsException&) {
        return false;
    }
    return true;
}

float UpgradesManager::getPowerUpDuration(const platform::VirtualItem& good) {
    // Only a power-up's levels are valued by the rule; any other good's description is not its record.
    if (platform::Economy::GetFirstUpgradeForVirtualGood(good.itemId) == nullptr) {
        throw std::logic_error("UpgradesManager: '" + good.itemId + "' is not a power-up");
    }
    const Models::UpgradeInfo info = Models::UpgradeInfo::FromJson(good.description);
    return DurationRule(info.baseDuration, info.durationMultiplier,
                        platform::Economy::GetGoodUpgradeLevel(good.itemId));
}

float UpgradesManager::getPowerUpDuration(const std::string& itemId) {
    const platform::VirtualItem& item = platform::Economy::GetItemByItemId(itemId);
    if (!item.IsGood()) {
        throw platform::VirtualItemNotFoundException("good id", itemId);
    }
    return getPowerUpDuration(item);
}

// With base 10, multiplier 0.2 and level 3, the result is 10 + 0.6 x 10 = 16; level 0 gives the
// base. Regrouping the float steps could change the rounding.
float UpgradesManager::DurationRule(float baseDuration, float durationMultiplier, int level) {
    const float levelValue = static_cast<float>(level);
    const float perLevel = levelValue * durationMultiplier;
    const float added = perLevel * baseDuration;
    return baseDuration + added;
}
