/*
 * Exercises the economy as its callers see it: giving, taking, buying, upgrading, equipping,
 * real-money purchases and saved state. Operations change balances at once but queue their events,
 * and Update, called the pump here, delivers them. Most tests therefore act, check balances, pump,
 * and compare the recorded event lines, whose order is part of the contract. Taking the recorded
 * lines also clears them, so setup events are pumped and taken before the step under test. Restart
 * closes and reopens the economy on the same store to show what was really saved.
 */
#include <gmock/gmock.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "EconomyTestSupport.hpp"
#include "platform/engine/Log.hpp"
#include "platform/storage/KeyValueStore.hpp"
#include "tests/support/CaseName.hpp"

namespace platform::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Uses no fixture, because it has to watch the first start itself. The subscription is made before
// the economy exists and still receives the event.
TEST(EconomyLifecycle, StoreReadyArrivesOnceAtTheNextPumpAfterInitialize) {
    const EconomyFolder folder;
    const std::filesystem::path path = folder.path / "economy.sqlite";
    int ready = 0;
    const Subscription token = Economy::storeInitialized().Subscribe([&] { ++ready; });

    Economy::Initialize(TestCatalogue(), path);
    EXPECT_TRUE(Economy::IsInitialized());
    EXPECT_EQ(ready, 0);
    Economy::Update();
    EXPECT_EQ(ready, 1);
    Economy::Update();
    EXPECT_EQ(ready, 1);

    // A running economy must be shut down before it can be initialized again.
    EXPECT_THROW(Economy::Initialize(TestCatalogue(), path), std::logic_error);
    Economy::Shutdown();
    EXPECT_FALSE(Economy::IsInitialized());
    // Queries throw while the economy is down, whereas the pump does nothing, so a frame loop may
    // keep calling it.
    EXPECT_THROW(Economy::GetItemBalance("COIN"), std::logic_error);
    Economy::Update();  // idle while shut down
}

TEST_F(EconomyTest, BuyingWithEnoughCurrencyChargesGivesAndReportsAtThePump) {
    Economy::GiveItem("COIN", 100);
    Economy::BuyItem("POTION", "shop");

    EXPECT_EQ(Economy::GetItemBalance("COIN"), 80);
    EXPECT_EQ(Economy::GetItemBalance("POTION"), 1);
    EXPECT_THAT(events.lines, IsEmpty()) << "events wait for the pump";
    Economy::Update();
    // Currency and good lines show the new balance and then the change. The potion costs 20, so
    // 100 becomes 80; the charge is reported before the good, and the purchase itself comes last.
    EXPECT_THAT(events.Take(), ElementsAre("currency COIN 100 100", "currency COIN 80 -20", "good POTION 1 1",
                                           "purchased POTION 'shop'"));
}

// An item with the balances to try it on.
struct ShortOfFunds {
    const char* item;
    int coins;
    int gems;
};

void PrintTo(const ShortOfFunds& c, std::ostream* out) {
    *out << c.item << " with " << c.coins << " coins and " << c.gems << " gems";
}

// Adds the parameter through the interface class, since the fixture already derives from the
// framework's test class and must not do so twice.
class EconomyShortOfFunds : public EconomyTest, public ::testing::WithParamInterface<ShortOfFunds> {};

TEST_P(EconomyShortOfFunds, ThrowsAndChangesNothing) {
    const ShortOfFunds& c = GetParam();
    Economy::GiveItem("COIN", c.coins);
    Economy::GiveItem("GEM", c.gems);
    Economy::Update();
    // Clears the lines left by the gifts above, so that any line found later must come from the
    // refused purchase.
    events.Take();

    EXPECT_FALSE(Economy::CanAfford(c.item));
    EXPECT_THROW(Economy::BuyItem(c.item), InsufficientFundsException);
    Economy::Update();
    EXPECT_THAT(events.lines, IsEmpty());
    EXPECT_EQ(Economy::GetItemBalance("COIN"), c.coins);
    EXPECT_EQ(Economy::GetItemBalance("GEM"), c.gems);
    EXPECT_EQ(Economy::GetItemBalance(c.item), 0);
    // Reads the balances back from the store: a refused purchase must not leave a partial charge
    // there either.
    Restart();
    EXPECT_EQ(Economy::GetItemBalance("COIN"), c.coins);
    EXPECT_EQ(Economy::GetItemBalance(c.item), 0);
}

// Each case is one unit short in the currency that matters, for example 19 coins for a price of
// 20. Two of them hold plenty of the other currency, which must not help.
INSTANTIATE_TEST_SUITE_P(Cases, EconomyShortOfFunds,
                         ::testing::Values(ShortOfFunds{"POTION", 19, 100}, ShortOfFunds{"HAT_BLUE", 1000, 1},
                                           ShortOfFunds{"COIN_SACK", 0, 4},
                                           ShortOfFunds{"SHIELD_LVL_1", 99, 9}),
                         [](const auto& testInfo) { return testsupport::CaseName(testInfo.param.item); });

TEST_F(EconomyTest, CanAffordFollowsTheBalanceOfThePriceCurrency) {
    EXPECT_FALSE(Economy::CanAfford("POTION"));
    Economy::GiveItem("COIN", 20);
    // A balance equal to the price is enough.
    EXPECT_TRUE(Economy::CanAfford("POTION"));
    EXPECT_FALSE(Economy::CanAfford("HAT_BLUE")) << "priced in the other currency";
    EXPECT_TRUE(Economy::CanAfford("GEM_CHEST")) << "real money is never short";
    EXPECT_FALSE(Economy::CanAfford("COIN")) << "not for sale";
}

// A pack is converted into its contents as it is given or taken, so balances and events concern
// the contents.
TEST_F(EconomyTest, PacksGiveTheirAmounts) {
    Economy::GiveItem("GEM", 5);
    Economy::BuyItem("COIN_SACK", "p");
    EXPECT_EQ(Economy::GetItemBalance("COIN"), 500);
    EXPECT_EQ(Economy::GetItemBalance("GEM"), 0);
    EXPECT_EQ(Economy::GetItemBalance("COIN_SACK"), 0) << "a currency pack has no balance of its own";

    Economy::GiveItem("POTION_PACK", 2);
    // Two packs of 10 potions each; taking one pack back removes 10.
    EXPECT_EQ(Economy::GetItemBalance("POTION"), 20);
    Economy::TakeItem("POTION_PACK", 1);
    EXPECT_EQ(Economy::GetItemBalance("POTION"), 10);
    EXPECT_EQ(Economy::GetItemBalance("POTION_PACK"), 0);

    Economy::Update();
    // Only the bought pack has a purchase line. The packs given directly show up merely as changes
    // in potions.
    EXPECT_THAT(events.Take(),
                ElementsAre("currency GEM 5 5", "currency GEM 0 -5", "currency COIN 500 500",
                            "purchased COIN_SACK 'p'", "good POTION 20 20", "good POTION 10 -10"));
}

// The levels cost 100 coins, 200 coins and 3 gems, so the starting balances are used up exactly at
// the top.
TEST_F(EconomyTest, UpgradeChainClimbsLevelByLevelAndSurvivesARestart) {
    Economy::GiveItem("COIN", 300);
    Economy::GiveItem("GEM", 3);
    Economy::Update();
    events.Take();
    // Compares addresses: both calls must return the same catalogue entry and not a copy.
    EXPECT_EQ(Economy::GetFirstUpgradeForVirtualGood("SHIELD"), &Economy::GetItemByItemId("SHIELD_LVL_1"));
    EXPECT_EQ(Economy::GetFirstUpgradeForVirtualGood("POTION"), nullptr);

    // Indexed by level, with the first entry standing for a good that has no upgrade yet.
    const std::vector<std::string> levels = {"", "SHIELD_LVL_1", "SHIELD_LVL_2", "SHIELD_LVL_3"};
    EXPECT_EQ(Economy::GetGoodUpgradeLevel("SHIELD"), 0);
    EXPECT_EQ(Economy::GetCurrentUpgrade("SHIELD"), "");
    for (int level = 1; level <= 3; ++level) {
        Economy::UpgradeGood("SHIELD");
        EXPECT_EQ(Economy::GetGoodUpgradeLevel("SHIELD"), level);
        EXPECT_EQ(Economy::GetCurrentUpgrade("SHIELD"), levels[level]);
    }
    EXPECT_EQ(Economy::GetItemBalance("COIN"), 0);
    EXPECT_EQ(Economy::GetItemBalance("GEM"), 0);
    // A level already passed still counts as owned after the next one is reached.
    EXPECT_EQ(Economy::GetItemBalance("SHIELD_LVL_2"), 1);
    EXPECT_EQ(Economy::GetItemBalance("SHIELD"), 0) << "upgrading does not give the power-up itself";
    EXPECT_THROW(Economy::UpgradeGood("SHIELD"), std::logic_error) << "past the last level";

    Economy::Update();
    EXPECT_THAT(
        events.Take(),
        ElementsAre("currency COIN 200 -100", "upgrade SHIELD SHIELD_LVL_1", "purchased SHIELD_LVL_1 ''",
                    "currency COIN 0 -200", "upgrade SHIELD SHIELD_LVL_2", "purchased SHIELD_LVL_2 ''",
                    "currency GEM 0 -3", "upgrade SHIELD SHIELD_LVL_3", "purchased SHIELD_LVL_3 ''"));

    Restart();
    EXPECT_EQ(Economy::GetGoodUpgradeLevel("SHIELD"), 3);

    Economy::RemoveUpgrades("SHIELD");
    EXPECT_EQ(Economy::GetGoodUpgradeLevel("SHIELD"), 0);
    EXPECT_EQ(Economy::GetItemBalance("SHIELD_LVL_1"), 0);
    Economy::Update();
    // Removing three levels is reported once, not level by level.
    EXPECT_THAT(events.Take(), ElementsAre("upgrade SHIELD none"));
}

TEST_F(EconomyTest, UpgradingPastTheLastLevelIsItsOwnErrorAndChargesNothing) {
    Economy::GiveItem("COIN", 1000);
    Economy::GiveItem("GEM", 10);
    for (int level = 1; level <= 3; ++level) {
        Economy::UpgradeGood("SHIELD");
    }
    Economy::Update();
    events.Take();

    // At the top, the next upgrade, the last level again and an earlier level must all end in the
    // same error.
    for (const char* attempt : {"upgrade", "SHIELD_LVL_3", "SHIELD_LVL_1"}) {
        SCOPED_TRACE(attempt);
        try {
            // The conversion to a string makes this compare text; two character pointers would be
            // compared by address.
            if (std::string(attempt) == "upgrade") {
                Economy::UpgradeGood("SHIELD");
            } else {
                Economy::BuyItem(attempt);
            }
            ADD_FAILURE() << "bought past the last level";
        } catch (const UpgradeLimitException& error) {
            // The error names the good whose chain has ended, not the level that was asked for.
            EXPECT_EQ(error.goodId(), "SHIELD");
        }
    }
    // Only the three upgrades were paid: 1000 - 100 - 200 = 700 coins and 10 - 3 = 7 gems.
    EXPECT_EQ(Economy::GetItemBalance("COIN"), 700);
    EXPECT_EQ(Economy::GetItemBalance("GEM"), 7);
    EXPECT_EQ(Economy::GetGoodUpgradeLevel("SHIELD"), 3);
    Economy::Update();
    EXPECT_THAT(events.Take(), IsEmpty());

    // Below the top, a level out of order is a different mistake.
    Economy::RemoveUpgrades("SHIELD");
    // The limit error derives from the logic error, so it has to be caught first; in the other
    // order the general handler would accept it and hide the mistake.
    try {
        Economy::BuyItem("SHIELD_LVL_2");
        ADD_FAILURE() << "bought a level out of order";
    } catch (const UpgradeLimitException&) {
        ADD_FAILURE() << "not at the last level";
    } catch (const std::logic_error&) {
    }
}

// The order binds purchases only. Giving may jump straight to a later level, which is how saved
// progress can be granted without paying for each step.
TEST_F(EconomyTest, UpgradeLevelsAreBoughtOnlyInChainOrder) {
    Economy::GiveItem("COIN", 1000);
    EXPECT_THROW(Economy::BuyItem("SHIELD_LVL_2"), std::logic_error);
    EXPECT_EQ(Economy::GetItemBalance("COIN"), 1000);
    EXPECT_THROW(Economy::UpgradeGood("POTION"), std::logic_error) << "no chain";

    Economy::BuyItem("SHIELD_LVL_1");
    // Level 1 is the current one, so taking it leads back to no upgrade.
    Economy::TakeItem("SHIELD_LVL_1", 1);
    EXPECT_EQ(Economy::GetGoodUpgradeLevel("SHIELD"), 0) << "taking the current level steps down";
    Economy::GiveItem("SHIELD_LVL_2", 1);
    EXPECT_EQ(Economy::GetGoodUpgradeLevel("SHIELD"), 2);
    // The good is at level 2 now. Taking a level below the current one must not open a gap in the
    // chain.
    Economy::TakeItem("SHIELD_LVL_1", 1);
    EXPECT_EQ(Economy::GetGoodUpgradeLevel("SHIELD"), 2) << "not the current level: ignored";
}

TEST_F(EconomyTest, EquippingKeepsOneGoodPerCategory) {
    Economy::GiveItem("HAT_RED", 1);
    Economy::GiveItem("HAT_BLUE", 1);
    Economy::EquipVirtualGood("HAT_RED");
    // Both hats share a category, so wearing the second takes off the first.
    Economy::EquipVirtualGood("HAT_BLUE");
    EXPECT_FALSE(Economy::IsVirtualGoodEquipped("HAT_RED"));
    EXPECT_TRUE(Economy::IsVirtualGoodEquipped("HAT_BLUE"));
    Economy::EquipVirtualGood("HAT_BLUE");  // again: nothing changes

    Economy::Update();
    // The old hat is reported off before the new one is reported on, so a listener that follows
    // the events never sees two worn at once.
    EXPECT_THAT(events.Take(), ElementsAre("good HAT_RED 1 1", "good HAT_BLUE 1 1", "equipped HAT_RED",
                                           "unequipped HAT_RED", "equipped HAT_BLUE"));

    Restart();
    EXPECT_TRUE(Economy::IsVirtualGoodEquipped("HAT_BLUE"));
    Economy::UnEquipVirtualGood("HAT_BLUE");
    EXPECT_FALSE(Economy::IsVirtualGoodEquipped("HAT_BLUE"));
    // Already off: this succeeds quietly and adds no second event.
    Economy::UnEquipVirtualGood("HAT_BLUE");
    Economy::Update();
    EXPECT_THAT(events.Take(), ElementsAre("unequipped HAT_BLUE"));
}

// Three different refusals: a good that can be worn but is not owned, a good of a kind that cannot
// be worn, and an id missing from the catalogue.
TEST_F(EconomyTest, EquippingWhatCannotBeWornIsRefused) {
    EXPECT_THROW(Economy::EquipVirtualGood("HAT_RED"), NotEnoughGoodsException);
    EXPECT_THROW(Economy::EquipVirtualGood("POTION"), std::logic_error);
    EXPECT_THROW(Economy::EquipVirtualGood("NO_SUCH_HAT"), VirtualItemNotFoundException);
    EXPECT_FALSE(Economy::IsVirtualGoodEquipped("HAT_RED"));
}

TEST_F(EconomyTest, TakingAnEquippedGoodUnequipsIt) {
    Economy::GiveItem("HAT_RED", 1);
    Economy::EquipVirtualGood("HAT_RED");
    Economy::TakeItem("HAT_RED", 1);
    EXPECT_EQ(Economy::GetItemBalance("HAT_RED"), 0);
    EXPECT_FALSE(Economy::IsVirtualGoodEquipped("HAT_RED"));
    Economy::Update();
    // The balance line comes first and the unequip line follows from it.
    EXPECT_THAT(events.Take(), ElementsAre("good HAT_RED 1 1", "equipped HAT_RED", "good HAT_RED 0 -1",
                                           "unequipped HAT_RED"));

    // Taken back, it cannot be worn again, in this run or the next.
    EXPECT_THROW(Economy::EquipVirtualGood("HAT_RED"), NotEnoughGoodsException);
    // Checks that the unequipped state was saved too, and not just changed in memory.
    Restart();
    EXPECT_FALSE(Economy::IsVirtualGoodEquipped("HAT_RED"));
    EXPECT_THROW(Economy::EquipVirtualGood("HAT_RED"), NotEnoughGoodsException);
    Economy::Update();
    EXPECT_THAT(events.Take(), IsEmpty());
}

// Amounts are limited to what is possible, and the event shows the change that really happened.
// Taking 5 of 3 potions reports -3, and giving 3 hats reports 1.
TEST_F(EconomyTest, GiveAndTakeKeepBalancesAtZeroOrAbove) {
    Economy::GiveItem("POTION", 3);
    Economy::TakeItem("POTION", 5);
    EXPECT_EQ(Economy::GetItemBalance("POTION"), 0);
    Economy::TakeItem("POTION", 1);  // nothing left: no event
    Economy::GiveItem("POTION", 0);  // nothing given: no event
    Economy::GiveItem("HAT_RED", 3);
    EXPECT_EQ(Economy::GetItemBalance("HAT_RED"), 1) << "a lifetime good is owned once";
    // Already owned, so the balance stays at 1 and no event is raised.
    Economy::GiveItem("HAT_RED", 1);

    // Negative amounts are an error rather than a way to reverse the operation.
    EXPECT_THROW(Economy::GiveItem("POTION", -1), std::logic_error);
    EXPECT_THROW(Economy::TakeItem("POTION", -1), std::logic_error);
    EXPECT_THROW(Economy::GiveItem("NOPE", 1), VirtualItemNotFoundException);

    Economy::Update();
    EXPECT_THAT(events.Take(), ElementsAre("good POTION 3 3", "good POTION 0 -3", "good HAT_RED 1 1"));
}

// Buying such a good twice is not treated as an exception: the second call is logged and charges
// nothing, which leaves 100 - 50 = 50 coins.
TEST_F(EconomyTest, AnOwnedLifetimeGoodIsNotBoughtAgain) {
    Economy::GiveItem("COIN", 100);
    Economy::BuyItem("HAT_RED");
    // Starts capturing after the first purchase, so the message found must come from the second.
    const ScopedLogCapture log;
    Economy::BuyItem("HAT_RED");
    EXPECT_EQ(Economy::GetItemBalance("COIN"), 50);
    EXPECT_TRUE(log.Contains("HAT_RED"));
}

TEST_F(EconomyTest, EverythingSurvivesARestart) {
    Economy::GiveItem("COIN", 1234);
    Economy::GiveItem("POTION", 7);
    Economy::GiveItem("HAT_RED", 1);
    Economy::EquipVirtualGood("HAT_RED");
    // Given directly at level 2, so the restart must restore a level that was not reached by
    // buying.
    Economy::GiveItem("SHIELD_LVL_2", 1);

    Restart();
    EXPECT_EQ(Economy::GetItemBalance("COIN"), 1234);
    EXPECT_EQ(Economy::GetItemBalance("POTION"), 7);
    EXPECT_EQ(Economy::GetItemBalance("HAT_RED"), 1);
    EXPECT_TRUE(Economy::IsVirtualGoodEquipped("HAT_RED"));
    EXPECT_EQ(Economy::GetGoodUpgradeLevel("SHIELD"), 2);
}

// Goes through three catalogue versions on one store: the full one, one with items removed, and
// the full one again.
TEST_F(EconomyTest, ANewCatalogueVersionKeepsTheIdsThatStillExist) {
    Economy::GiveItem("COIN", 40);
    Economy::GiveItem("POTION", 2);
    Economy::GiveItem("HAT_RED", 1);
    Economy::EquipVirtualGood("HAT_RED");
    Economy::GiveItem("SHIELD_LVL_1", 1);

    EconomyCatalogue next = TestCatalogue(2);
    // The potion pack goes together with the potion because a pack must not refer to a missing
    // good. The last condition removes the shield's levels while the shield itself stays.
    std::erase_if(next.goods, [](const VirtualItem& item) {
        return item.itemId == "POTION_PACK" || item.itemId == "POTION" || item.itemId == "HAT_RED" ||
               item.goodItemId == "SHIELD";
    });
    // Categories may name only items that exist, so the list is replaced by one without the
    // removed hat.
    next.categories = {{"Hats", {"HAT_BLUE"}}};
    Restart(next);
    EXPECT_EQ(Economy::GetItemBalance("COIN"), 40);
    EXPECT_EQ(Economy::GetCurrentUpgrade("SHIELD"), "") << "its levels are gone";
    EXPECT_THROW(Economy::GetItemBalance("POTION"), VirtualItemNotFoundException);

    // Ids that left and came back find what they had; the stored level was dropped while the good
    // stayed and its levels did not.
    Restart(TestCatalogue(3));
    EXPECT_EQ(Economy::GetItemBalance("POTION"), 2);
    EXPECT_TRUE(Economy::IsVirtualGoodEquipped("HAT_RED"));
    // Unlike the potions and the hat, the level does not return: its good was still in the second
    // catalogue, so the stored level was found invalid and cleared.
    EXPECT_EQ(Economy::GetGoodUpgradeLevel("SHIELD"), 0);
}

// Preferences and economy live in separate files, and the assertion makes sure the test really
// uses two.
TEST_F(EconomyTest, WipingThePreferencesLeavesTheEconomyAlone) {
    const std::filesystem::path prefsPath = folder / "prefs.sqlite";
    ASSERT_NE(prefsPath, StorePath());
    PlayerPrefs::Open(prefsPath);
    PlayerPrefs::SetInt("ZIBBET_KEYS_BEST", 9);
    Economy::GiveItem("COIN", 250);

    PlayerPrefs::DeleteAll();
    PlayerPrefs::Close();
    std::filesystem::remove(prefsPath);
    // Reopening forces the balance to be read from the economy's own file after the preferences
    // file is gone.
    Restart();
    EXPECT_EQ(Economy::GetItemBalance("COIN"), 250);
}

TEST_F(EconomyTest, LookupsByIdProductAndCategory) {
    EXPECT_EQ(Economy::GetItemByItemId("HAT_RED").description, R"({"Type":"Head"})");
    EXPECT_EQ(Economy::GetPurchasableItemWithProductId("test_gem_chest").itemId, "GEM_CHEST");
    EXPECT_EQ(Economy::GetCategoryForVirtualGood("HAT_BLUE").name, "Hats");
    EXPECT_EQ(Economy::GetCategoryForVirtualGood("GEM_CHEST").name, "Packs");
    EXPECT_THAT(Economy::GetCategoryForVirtualGood("SHIELD").itemIds, ElementsAre("SHIELD"));
    // Being a known good is not enough, as the potion belongs to no category.
    EXPECT_THROW(Economy::GetCategoryForVirtualGood("POTION"), VirtualItemNotFoundException);
    // Product ids and item ids are separate names for the same item; one does not work in place of
    // the other.
    EXPECT_THROW(Economy::GetPurchasableItemWithProductId("GEM_CHEST"), VirtualItemNotFoundException);
    // Ids are matched with regard to case.
    EXPECT_THROW(Economy::GetItemByItemId("hat_red"), VirtualItemNotFoundException);
}

// A price in game currency is known from the catalogue at once. A real-money price has to be
// fetched, so it is empty until billing has started and a pump has brought the answer.
TEST_F(EconomyTest, PriceTexts) {
    EXPECT_EQ(Economy::PriceText("POTION"), "20");
    EXPECT_EQ(Economy::PriceText("COIN"), "");
    EXPECT_EQ(Economy::PriceText("GEM_CHEST"), "") << "not fetched yet";

    Economy::StartBillingService();
    EXPECT_EQ(Economy::PriceText("GEM_CHEST"), "") << "the answer comes at the pump";
    Economy::Update();
    EXPECT_EQ(Economy::PriceText("GEM_CHEST"), "$2.99");
    EXPECT_EQ(Economy::PriceText("POTION_PACK"), "$0.99");
    // The fetched details are written into the catalogue item itself, not just into the text.
    EXPECT_EQ(Economy::GetItemByItemId("GEM_CHEST").purchase.marketCurrencyCode, "USD");
}

TEST_F(EconomyTest, MarketPurchaseReportsTheReceiptThenGives) {
    // Copied by the handler so that the receipt can be examined after delivery has ended.
    std::map<std::string, std::string> extras;
    const Subscription token =
        Economy::marketPurchase().Subscribe([&](const VirtualItem&, const std::string&,
                                                const std::map<std::string, std::string>& e) { extras = e; });
    Economy::StartBillingService();
    Economy::BuyItem("GEM_CHEST", "/data/folder");

    EXPECT_EQ(Economy::GetItemBalance("GEM"), 0) << "nothing before the store answers";
    // The request goes out at once under the store's product id, with the caller's payload
    // attached unchanged.
    ASSERT_EQ(billing->purchases().size(), 1u);
    EXPECT_EQ(billing->purchases()[0].productId, "test_gem_chest");
    EXPECT_EQ(billing->purchases()[0].payload, "/data/folder");

    Economy::Update();
    EXPECT_EQ(Economy::GetItemBalance("GEM"), 20);
    // The receipt is reported before the gems arrive, and the general purchase event closes the
    // sequence as it does for game currency.
    EXPECT_THAT(events.Take(), ElementsAre("market GEM_CHEST '/data/folder'", "currency GEM 20 20",
                                           "purchased GEM_CHEST '/data/folder'"));
    // Looks for fragments, so the other fields of the receipt and their order do not matter. A
    // missing key yields an empty string, which fails the check.
    EXPECT_NE(extras["originalJson"].find("\"productId\":\"test_gem_chest\""), std::string::npos);
    EXPECT_NE(extras["originalJson"].find("\"developerPayload\":\"/data/folder\""), std::string::npos);
    EXPECT_FALSE(extras["signature"].empty());

    // A pack of goods takes the same route as the pack of gems.
    Economy::BuyItem("POTION_PACK", "x");
    Economy::Update();
    EXPECT_EQ(Economy::GetItemBalance("POTION"), 10);
}

// A purchase made before billing starts is kept, not refused. A pump without billing leaves it
// waiting, and the first pump after the start completes it.
TEST_F(EconomyTest, MarketPurchaseWaitsWhileBillingIsStopped) {
    Economy::BuyItem("GEM_CHEST", "p");
    Economy::Update();
    EXPECT_EQ(Economy::GetItemBalance("GEM"), 0);
    Economy::StartBillingService();
    Economy::Update();
    EXPECT_EQ(Economy::GetItemBalance("GEM"), 20);
}

// The parameter is the outcome that the test billing service will give.
class EconomyMarketRefusal : public EconomyTest,
                             public ::testing::WithParamInterface<Billing::PurchaseState> {};

TEST_P(EconomyMarketRefusal, ChangesNothingAndIsLoggedAndReported) {
    billing->SetPurchaseOutcome(GetParam());
    Economy::StartBillingService();
    // Lets the answers to the start of billing arrive first, so that the later checks see only the
    // purchase.
    Economy::Update();
    std::vector<std::string> failures;
    const Subscription token = Economy::marketPurchaseFailed().Subscribe(
        [&](const VirtualItem& item, const std::string& payload, bool cancelled) {
            failures.push_back(item.itemId + " '" + payload + "' " + (cancelled ? "cancelled" : "failed"));
        });
    const ScopedLogCapture log;
    Economy::BuyItem("GEM_CHEST", "p");
    EXPECT_THAT(failures, IsEmpty()) << "the outcome comes at a pump";
    Economy::Update();
    EXPECT_EQ(Economy::GetItemBalance("GEM"), 0);
    EXPECT_THAT(events.lines, IsEmpty());
    EXPECT_TRUE(log.Contains("test_gem_chest"));
    // A refused purchase is finished as well; if it stayed pending, it could be answered again
    // later.
    EXPECT_EQ(billing->pendingCount(), 0u);
    // Both outcomes use the same event, and the flag tells a player's own cancelling from a
    // failure.
    const bool cancelled = GetParam() == Billing::PurchaseState::Cancelled;
    EXPECT_THAT(failures, ElementsAre(std::string("GEM_CHEST 'p' ") + (cancelled ? "cancelled" : "failed")));
}

INSTANTIATE_TEST_SUITE_P(Outcomes, EconomyMarketRefusal,
                         ::testing::Values(Billing::PurchaseState::Cancelled, Billing::PurchaseState::Failed),
                         [](const auto& testInfo) {
                             switch (testInfo.param) {
                                 case Billing::PurchaseState::Cancelled:
                                     return "Cancelled";
                                 case Billing::PurchaseState::Failed:
                                     return "Failed";
                                 // Not among the values above; it leaves the switch for the return
                                 // below.
                                 case Billing::PurchaseState::Purchased:
                                     break;
                             }
                             return "Purchased";
                         });

// Changes the list of handlers and the queue of events while a delivery is under way.
TEST_F(EconomyTest, HandlersCanUnsubscribeAndActDuringDelivery) {
    std::vector<std::string> seen;
    // Declared before the first handler, which captures it by reference, and filled in afterwards.
    // Nothing is delivered until Update, so both tokens are set by the time the handler uses them.
    Subscription second;
    Subscription first =
        Economy::currencyBalanceChanged().Subscribe([&](const VirtualItem&, int balance, int) {
            seen.push_back("first " + std::to_string(balance));
            first.Unsubscribe();
            second.Unsubscribe();
            Economy::GiveItem("GEM", 1);  // its event waits for the next pump
        });
    second = Economy::currencyBalanceChanged().Subscribe(
        [&](const VirtualItem&, int balance, int) { seen.push_back("second " + std::to_string(balance)); });

    Economy::GiveItem("COIN", 5);
    Economy::GiveItem("COIN", 5);
    Economy::Update();
    // The second handler is removed before its turn for the first event, so it sees nothing, and
    // the first handler misses the second event. The fixture's own recorder still gets both.
    EXPECT_THAT(seen, ElementsAre("first 5"));
    EXPECT_THAT(events.Take(), ElementsAre("currency COIN 5 5", "currency COIN 10 5"));
    Economy::Update();
    // The gem given inside the handler was queued for this pump and did not extend the earlier
    // one.
    EXPECT_THAT(events.Take(), ElementsAre("currency GEM 1 1"));
}

// Two events are queued and the handler shuts the economy down during the first. The second must
// be dropped, and the pump has to return cleanly although its economy has gone.
TEST_F(EconomyTest, ShuttingDownFromAHandlerDropsTheRestOfTheDelivery) {
    Economy::GiveItem("COIN", 5);
    Economy::GiveItem("COIN", 5);
    const Subscription token = Economy::currencyBalanceChanged().Subscribe(
        [](const VirtualItem&, int, int) { Economy::Shutdown(); });
    Economy::Update();
    EXPECT_THAT(events.Take(), ElementsAre("currency COIN 5 5"));
    EXPECT_FALSE(Economy::IsInitialized());
}

TEST_F(EconomyTest, AThrowingHandlerKeepsTheUndeliveredEvents) {
    Economy::GiveItem("COIN", 1);
    Economy::GiveItem("GEM", 1);
    Subscription token = Economy::currencyBalanceChanged().Subscribe([](const VirtualItem& item, int, int) {
        if (item.itemId == "COIN") {
            throw std::runtime_error("handler fault");
        }
    });
    // The exception passes through the pump to the caller.
    EXPECT_THROW(Economy::Update(), std::runtime_error);
    token.Unsubscribe();
    Economy::Update();
    // The coin event counts as delivered even though a handler threw, so it is not repeated; the
    // gem event behind it stays queued and arrives with the next pump.
    EXPECT_THAT(events.Take(), ElementsAre("currency COIN 1 1", "currency GEM 1 1"));
}

}  // namespace
}  // namespace platform::testing
