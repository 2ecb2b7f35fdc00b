/*
 * Checks how long power-ups last and how their upgrades are bought, by running the manager against
 * a real economy kept in a database file in the test's folder. The fixture puts one manager into a
 * standalone scene but leaves the economy stopped. A test that needs it therefore calls Initialize
 * itself, which lets another test look at lookups without one. Levels and balances live in the
 * economy and not in the manager, so the tests change them there and then read the result through
 * the manager or the economy.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/models/Constants.hpp"
#include "game/store/StoreAssets.hpp"
#include "game/store/UpgradesManager.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/SceneManager.hpp"
#include "platform/process/ProcessState.hpp"
#include "platform/services/Economy.hpp"
#include "tests/game/store/EconomyFolder.hpp"

namespace {

// Built as strings because the constants are string views, while the economy calls and the
// comparisons below work on std::string.
const std::string kAcorn(Constants::STORE_ACORN_CURRENCY_ID);
const std::string kDiamond(Constants::STORE_DIAMOND_ACORN_CURRENCY_ID);

// Every power-up of the catalogue: the six that drop, then the three that never do.
std::vector<std::string> PowerUps() {
    // Taken by copy, so the insert below cannot change the shared catalogue.
    std::vector<std::string> ids = StoreAssets::UPGRADES_CATEGORY.itemIds;
    ids.insert(ids.end(), StoreAssets::UPGRADES_NC_CATEGORY.itemIds.begin(),
               StoreAssets::UPGRADES_NC_CATEGORY.itemIds.end());
    return ids;
}

// Makes the balance of the currency exactly amount.
void SetBalance(const std::string& currency, int amount) {
    // Emptying the balance first makes the result independent of what earlier steps left: with 30
    // held and 100 asked for, 30 are taken and 100 given.
    platform::Economy::TakeItem(currency, platform::Economy::GetItemBalance(currency));
    platform::Economy::GiveItem(currency, amount);
}

class UpgradesManagerTest : public EconomyFolder {
  protected:
    void SetUp() override {
        EconomyFolder::SetUp();
        // Clears process-wide state before the scene exists, so a manager registered by an earlier
        // test cannot show up here.
        platform::ResetProcessState();
        scene = std::make_unique<platform::Scene>("Game");
        manager = scene->CreateGameObject("UpgradesManager")->AddComponent<UpgradesManager>();
    }

    void TearDown() override {
        // The scene goes first, while the state its components registered in is still there; the
        // rest is undone in the reverse order of SetUp.
        scene.reset();
        platform::ResetProcessState();
        EconomyFolder::TearDown();
    }

    std::unique_ptr<platform::Scene> scene;
    // Owned by the scene, so it dangles once a test resets the scene and may then only be
    // compared.
    UpgradesManager* manager = nullptr;
};

TEST_F(UpgradesManagerTest, RegistersInItsFirstFrameAndLeavesWithItsScene) {
    EXPECT_EQ(UpgradesManager::GetInstance(), nullptr);
    // Creating the component is not enough to register it; GetInstance stays null until this first
    // frame has run.
    scene->Tick(1.0f / 60.0f);
    EXPECT_EQ(UpgradesManager::GetInstance(), manager);
    scene.reset();
    EXPECT_EQ(UpgradesManager::GetInstance(), nullptr);
}

TEST_F(UpgradesManagerTest, DurationGrowsWithTheLevelTheEconomyKeeps) {
    platform::Economy::Initialize(StoreAssets(), folder / "economy.sqlite");
    struct Case {
        std::string_view id;
        int level;
        float expected;
    };
    // The expected values rise from a base at level 0. Protection starts at 4, reads 7 at level 3
    // and 10 at level 6, so one unit per level. Level 0 means no upgrade has been given.
    const Case cases[] = {
        {Constants::STORE_UPGRADE_PROTECTION_ID, 0, 4.0f},
        {Constants::STORE_UPGRADE_PROTECTION_ID, 3, 7.0f},
        {Constants::STORE_UPGRADE_PROTECTION_ID, 6, 10.0f},
        {Constants::STORE_UPGRADE_GOLD_ACORN_ID, 0, 10.0f},
        {Constants::STORE_UPGRADE_GOLD_ACORN_ID, 6, 19.0f},
        {Constants::STORE_UPGRADE_MULTI_COG_ID, 0, 5.0f},
        {Constants::STORE_UPGRADE_MULTI_COG_ID, 6, 8.0f},
        {Constants::STORE_UPGRADE_SLOW_MO_ID, 0, 3.0f},
        {Constants::STORE_UPGRADE_SLOW_MO_ID, 6, 8.4f},
        {Constants::STORE_UPGRADE_MAGNET_ID, 0, 10.0f},
        {Constants::STORE_UPGRADE_MAGNET_ID, 6, 20.2f},
        {Constants::STORE_UPGRADE_TELEPORT_ID, 0, 5.0f},
        {Constants::STORE_UPGRADE_TELEPORT_ID, 6, 12.5f},
        {Constants::STORE_UPGRADE_HEADSTART_ID, 0, 100.0f},
        {Constants::STORE_UPGRADE_HEADSTART_ID, 6, 280.0f},
        {Constants::STORE_UPGRADE_DROP_MORE_ID, 0, 10.0f},
        {Constants::STORE_UPGRADE_DROP_MORE_ID, 6, 85.0f},
    };
    for (const Case& c : cases) {
        const std::string id(c.id);
        // Drops the level the previous case gave, so a level 0 case really starts without
        // upgrades.
        platform::Economy::RemoveUpgrades(id);
        if (c.level > 0) {
            // The level item is given directly, without buying the ones below it: level 3 of a
            // power-up is one item whose id ends in _LVL_3.
            platform::Economy::GiveItem(id + "_LVL_" + std::to_string(c.level), 1);
        }
        // Stops the test if the economy does not hold the intended level, since the durations
        // below would then say nothing.
        ASSERT_EQ(platform::Economy::GetGoodUpgradeLevel(id), c.level);
        EXPECT_FLOAT_EQ(manager->getPowerUpDuration(id), c.expected) << id << " level " << c.level;
        // The overload that takes the item must agree with the one that takes its id.
        EXPECT_FLOAT_EQ(manager->getPowerUpDuration(platform::Economy::GetItemByItemId(id)), c.expected)
            << id << " level " << c.level;
    }
}

TEST_F(UpgradesManagerTest, EveryChainIsBoughtLevelByLevelAtExactlyItsPrice) {
    platform::Economy::Initialize(StoreAssets(), folder / "economy.sqlite");
    for (const std::string& id : PowerUps()) {
        const platform::VirtualItem& powerUp = platform::Economy::GetItemByItemId(id);
        // The levels build on each other within this loop: round n starts from level n - 1, which
        // the round before has bought.
        for (int n = 1; n <= 6; ++n) {
            const platform::VirtualItem& level =
                platform::Economy::GetItemByItemId(id + "_LVL_" + std::to_string(n));
            const std::string& currency = level.purchase.currencyItemId;
            // Levels 1 to 5 are priced in acorns and level 6 in diamonds.
            ASSERT_EQ(currency, n == 6 ? kDiamond : kAcorn) << level.itemId;
            // Plenty of the other currency must not help.
            SetBalance(currency == kAcorn ? kDiamond : kAcorn, 100000);

            // One short of the price. The purchase must report false and leave both level and
            // balance as they were.
            SetBalance(currency, level.purchase.amount - 1);
            EXPECT_FALSE(manager->Upgrade(powerUp)) << level.itemId;
            EXPECT_EQ(platform::Economy::GetGoodUpgradeLevel(id), n - 1) << level.itemId;
            EXPECT_EQ(platform::Economy::GetItemBalance(currency), level.purchase.amount - 1) << level.itemId;

            // Brings the balance to exactly the price, so the purchase succeeds and leaves 0.
            platform::Economy::GiveItem(currency, 1);
            EXPECT_TRUE(manager->Upgrade(powerUp)) << level.itemId;
            EXPECT_EQ(platform::Economy::GetGoodUpgradeLevel(id), n) << level.itemId;
            EXPECT_EQ(platform::Economy::GetCurrentUpgrade(id), level.itemId);
            EXPECT_EQ(platform::Economy::GetItemBalance(currency), 0) << level.itemId;
        }
        // Past the top level is not a matter of money: the error reaches the caller.
        SetBalance(kDiamond, 100000);
        EXPECT_THROW(manager->Upgrade(powerUp), std::logic_error) << id;
        EXPECT_EQ(platform::Economy::GetGoodUpgradeLevel(id), 6);
    }
}

TEST_F(UpgradesManagerTest, ALookupOfWhatIsNotAPowerUpReachesTheCaller) {
    EXPECT_THROW(manager->getPowerUpDuration(std::string(Constants::STORE_UPGRADE_PROTECTION_ID)),
                 std::logic_error)
        << "no economy running";

    platform::Economy::Initialize(StoreAssets(), folder / "economy.sqlite");
    // An unknown id, a currency and a currency pack are reported alike, as items not found.
    for (const std::string_view id : {std::string_view("ZIBBET_STORE_IDS_UPGRADE_NOTHING"),
                                      Constants::STORE_ACORN_CURRENCY_ID, Constants::STORE_ACORN_BAG_PACK}) {
        EXPECT_THROW(manager->getPowerUpDuration(std::string(id)), platform::VirtualItemNotFoundException)
            << id;
    }
    // Goods without an upgrade chain do not carry a power-up record.
    for (const std::string_view id : {Constants::STORE_REVIVE_ID, Constants::STORE_CLOTH_BOY_CAP,
                                      Constants::STORE_UPGRADE_MAGNET_LVL_1_ID}) {
        EXPECT_THROW(manager->getPowerUpDuration(std::string(id)), std::logic_error) << id;
    }
}

}  // namespace
