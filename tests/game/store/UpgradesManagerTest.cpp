#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "game/models/UpgradeInfo.hpp"
#include "game/store/UpgradesManager.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/SceneManager.hpp"
#include "platform/process/ProcessState.hpp"
#include "platform/services/Economy.hpp"
#include "tests/game/store/EconomyFolder.hpp"

namespace {

const std::string kAcorn = "ZIBBET_STORE_IDS_ACORN_CURRENCY";
const std::string kDiamond = "ZIBBET_STORE_IDS_DIAMOND_ACORN_CURRENCY";
const std::string kProtection = "ZIBBET_STORE_IDS_UPGRADE_PROTECTION";
const std::string kHeadStart = "ZIBBET_STORE_IDS_UPGRADE_HEADSTART";
const std::string kDropMore = "ZIBBET_STORE_IDS_UPGRADE_DROP_MORE";

std::string Level(const std::string& good, int n) {
    return good + "_LVL_" + std::to_string(n);
}

// A power-up with its record and six levels: 100 acorns each, the last 10 diamond acorns.
void AddPowerUp(platform::EconomyCatalogue& catalogue, const std::string& id, float base, float multiplier) {
    Models::UpgradeInfo info;
    info.baseDuration = base;
    info.durationMultiplier = multiplier;
    const std::string description = info.ToJson();
    catalogue.goods.push_back(
        platform::VirtualItem::SingleUseGood(id, description, id, platform::Purchase::Virtual(kAcorn, 10)));
    for (int n = 1; n <= 6; ++n) {
        catalogue.goods.push_back(platform::VirtualItem::UpgradeLevel(
            id, n < 6 ? Level(id, n + 1) : "", n > 1 ? Level(id, n - 1) : "", id, description, Level(id, n),
            n < 6 ? platform::Purchase::Virtual(kAcorn, 100) : platform::Purchase::Virtual(kDiamond, 10)));
    }
}

platform::EconomyCatalogue PowerUps() {
    platform::EconomyCatalogue catalogue;
    catalogue.version = 1;
    catalogue.currencies = {platform::VirtualItem::Currency("Acorn", "", kAcorn),
                            platform::VirtualItem::Currency("Diamond Acorn", "", kDiamond)};
    AddPowerUp(catalogue, kProtection, 4.0f, 0.25f);
    AddPowerUp(catalogue, kHeadStart, 100.0f, 0.3f);
    AddPowerUp(catalogue, kDropMore, 10.0f, 1.25f);
    return catalogue;
}

class UpgradesManagerTest : public EconomyFolder {
  protected:
    void SetUp() override {
        EconomyFolder::SetUp();
        platform::ResetProcessState();
        scene = std::make_unique<platform::Scene>("Game");
        manager = scene->CreateGameObject("UpgradesManager")->AddComponent<UpgradesManager>();
    }

    void TearDown() override {
        scene.reset();
        platform::ResetProcessState();
        EconomyFolder::TearDown();
    }

    std::unique_ptr<platform::Scene> scene;
    UpgradesManager* manager = nullptr;
};

TEST_F(UpgradesManagerTest, RegistersInItsFirstFrameAndLeavesWithItsScene) {
    EXPECT_EQ(UpgradesManager::GetInstance(), nullptr);
    scene->Tick(1.0f / 60.0f);
    EXPECT_EQ(UpgradesManager::GetInstance(), manager);
    scene.reset();
    EXPECT_EQ(UpgradesManager::GetInstance(), nullptr);
}

TEST_F(UpgradesManagerTest, DurationGrowsWithTheLevelTheEconomyKeeps) {
    StartEconomy(PowerUps());
    struct Case {
        const std::string* id;
        int level;
        float expected;
    };
    const Case cases[] = {
        {&kProtection, 3, 7.0f},   // seconds
        {&kHeadStart, 6, 280.0f},  // meters
        {&kDropMore, 0, 10.0f},
        {&kDropMore, 6, 85.0f},
    };
    for (const Case& c : cases) {
        platform::Economy::RemoveUpgrades(*c.id);
        if (c.level > 0) {
            platform::Economy::GiveItem(Level(*c.id, c.level), 1);
        }
        ASSERT_EQ(platform::Economy::GetGoodUpgradeLevel(*c.id), c.level);
        EXPECT_FLOAT_EQ(manager->getPowerUpDuration(*c.id), c.expected) << *c.id << " level " << c.level;
        EXPECT_FLOAT_EQ(manager->getPowerUpDuration(platform::Economy::GetItemByItemId(*c.id)), c.expected)
            << *c.id << " level " << c.level;
    }
}

TEST_F(UpgradesManagerTest, UpgradeBuysTheNextLevelOrRefusesWhatThePlayerCannotPay) {
    StartEconomy(PowerUps());
    const platform::VirtualItem& protection = platform::Economy::GetItemByItemId(kProtection);
    platform::Economy::GiveItem(kAcorn, 150);

    EXPECT_TRUE(manager->Upgrade(protection));
    EXPECT_EQ(platform::Economy::GetGoodUpgradeLevel(kProtection), 1);
    EXPECT_EQ(platform::Economy::GetItemBalance(kAcorn), 50);

    EXPECT_FALSE(manager->Upgrade(protection));
    EXPECT_EQ(platform::Economy::GetGoodUpgradeLevel(kProtection), 1);
    EXPECT_EQ(platform::Economy::GetItemBalance(kAcorn), 50);

    // Level 6 is paid in diamond acorns; any failure but the price reaches the caller.
    platform::Economy::GiveItem(Level(kProtection, 5), 1);
    EXPECT_FALSE(manager->Upgrade(protection));
    platform::Economy::GiveItem(kDiamond, 10);
    EXPECT_TRUE(manager->Upgrade(protection));
    EXPECT_EQ(platform::Economy::GetGoodUpgradeLevel(kProtection), 6);
    EXPECT_THROW(manager->Upgrade(protection), std::logic_error);
}

TEST_F(UpgradesManagerTest, WithoutTheCataloguesRecordThePowerUpsBaseIsUsed) {
    struct Case {
        const char* id;
        float base;
    };
    const Case cases[] = {
        {"ZIBBET_STORE_IDS_UPGRADE_PROTECTION", 4.0f}, {"ZIBBET_STORE_IDS_UPGRADE_GOLD_ACORN", 10.0f},
        {"ZIBBET_STORE_IDS_UPGRADE_MULTI_COG", 5.0f},  {"ZIBBET_STORE_IDS_UPGRADE_SLOW_MO", 3.0f},
        {"ZIBBET_STORE_IDS_UPGRADE_MAGNET", 10.0f},    {"ZIBBET_STORE_IDS_UPGRADE_TELEPORT", 5.0f},
        {"ZIBBET_STORE_IDS_UPGRADE_DROP_MORE", 10.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(manager->getPowerUpDuration(c.id), c.base) << c.id;
    }
    EXPECT_THROW(manager->getPowerUpDuration("ZIBBET_STORE_IDS_REVIVE_NEW"), std::logic_error);

    // A running economy whose catalogue lacks the power-up falls back the same way.
    StartEconomy(PowerUps());
    EXPECT_FLOAT_EQ(manager->getPowerUpDuration("ZIBBET_STORE_IDS_UPGRADE_MAGNET"), 10.0f);
}

}  // namespace
