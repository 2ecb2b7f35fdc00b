#include "game/store/UpgradesManager.hpp"

#include "game/models/UpgradeInfo.hpp"
#include "platform/services/Economy.hpp"

#include <stdexcept>
#include <string_view>

UpgradesManager* UpgradesManager::instance = nullptr;

namespace {

struct PowerUpBase {
    std::string_view itemId;
    float baseDuration;
    float durationMultiplier;
};

// The values the run relies on, for as long as no catalogue with the power-up records is registered
// with the economy (it is not started in every build).
constexpr PowerUpBase kPowerUpBases[] = {
    {"ZIBBET_STORE_IDS_UPGRADE_PROTECTION", 4.0f, 0.25f},
    {"ZIBBET_STORE_IDS_UPGRADE_GOLD_ACORN", 10.0f, 0.15f},
    {"ZIBBET_STORE_IDS_UPGRADE_MULTI_COG", 5.0f, 0.1f},
    {"ZIBBET_STORE_IDS_UPGRADE_SLOW_MO", 3.0f, 0.3f},
    {"ZIBBET_STORE_IDS_UPGRADE_MAGNET", 10.0f, 0.17f},
    {"ZIBBET_STORE_IDS_UPGRADE_TELEPORT", 5.0f, 0.25f},
    {"ZIBBET_STORE_IDS_UPGRADE_DROP_MORE", 10.0f, 1.25f},
};

float FallbackDuration(const std::string& itemId) {
    for (const PowerUpBase& powerUp : kPowerUpBases) {
        if (powerUp.itemId == itemId) {
            return UpgradesManager::DurationRule(powerUp.baseDuration, powerUp.durationMultiplier, 0);
        }
    }
    throw std::logic_error("UpgradesManager: no power-up \"" + itemId + "\"");
}

}  // namespace

void UpgradesManager::Start() {
    instance = this;
}

void UpgradesManager::OnDestroy() {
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
    const Models::UpgradeInfo info = Models::UpgradeInfo::FromJson(good.description);
    const int level =
        platform::Economy::IsInitialized() ? platform::Economy::GetGoodUpgradeLevel(good.itemId) : 0;
    return DurationRule(info.baseDuration, info.durationMultiplier, level);
}

float UpgradesManager::getPowerUpDuration(const std::string& itemId) {
    if (!platform::Economy::IsInitialized()) {
        return FallbackDuration(itemId);
    }
    const platform::VirtualItem* good = nullptr;
    try {
        good = &platform::Economy::GetItemByItemId(itemId);
    } catch (const platform::VirtualItemNotFoundException&) {
        return FallbackDuration(itemId);
    }
    return getPowerUpDuration(*good);
}

float UpgradesManager::DurationRule(float baseDuration, float durationMultiplier, int level) {
    const float levelValue = static_cast<float>(level);
    const float perLevel = levelValue * durationMultiplier;
    const float added = perLevel * baseDuration;
    return baseDuration + added;
}
