/*
 * Pins down the shop's catalogue: how many items of each kind it holds, their order, ids, prices
 * and stored records, and how categories and upgrade levels refer to them. The fixture takes one
 * copy of each list from StoreAssets, and the tests compare these copies with the static items and
 * with tables of expected values. Descriptions are parsed back with the game's own record types,
 * so both the stored text and its reader are covered. The last test hands the catalogue to a real
 * economy and buys, equips and opens a pack from it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/models/CharacterInfo.hpp"
#include "game/models/Constants.hpp"
#include "game/models/CustomClothInfo.hpp"
#include "game/models/UpgradeInfo.hpp"
#include "game/store/StoreAssets.hpp"
#include "platform/services/Economy.hpp"
#include "platform/text/Json.hpp"
#include "tests/game/store/EconomyFolder.hpp"

namespace {

using platform::VirtualCategory;
using platform::VirtualItem;
using platform::VirtualItemKind;

// The expected-value tables below keep pointers to these two strings, so they are objects that
// last for the whole run and not temporaries.
const std::string kAcorn(Constants::STORE_ACORN_CURRENCY_ID);
const std::string kDiamond(Constants::STORE_DIAMOND_ACORN_CURRENCY_ID);

// The six clothes categories as pointers to the static members, so tests read the catalogue's own
// lists. Their sizes, 13 + 8 + 23 + 14 + 16 + 16, add up to the 90 clothes expected elsewhere.
const std::vector<const VirtualCategory*>& ClothCategories() {
    static const std::vector<const VirtualCategory*> categories = {
        &StoreAssets::CC_CHEST_CATEGORY, &StoreAssets::CC_EYES_CATEGORY,  &StoreAssets::CC_HEAD_CATEGORY,
        &StoreAssets::CC_MOUTH_CATEGORY, &StoreAssets::CC_PAW_L_CATEGORY, &StoreAssets::CC_PAW_R_CATEGORY};
    return categories;
}

// The id prefix is what separates clothes from characters, because both are EquippableGood and the
// kind alone cannot tell them apart.
bool IsCloth(const VirtualItem& item) {
    return item.itemId.starts_with("ZIBBET_STORE_IDS_CLOTH_");
}

// Both conditions are needed. Upgrade levels share the id prefix, as their ids are the power-up's
// id plus "_LVL_" and a number, while consumables such as the revive share the kind.
bool IsPowerUp(const VirtualItem& item) {
    return item.kind == VirtualItemKind::SingleUseGood &&
           item.itemId.starts_with("ZIBBET_STORE_IDS_UPGRADE_");
}

class StoreAssetsTest : public ::testing::Test {
  protected:
    // Members are initialised in the order they are declared, so assets has to stay above the
    // lists that are read from it.
    const StoreAssets assets;
    const std::vector<VirtualItem> currencies = assets.GetCurrencies();
    const std::vector<VirtualItem> goods = assets.GetGoods();
    const std::vector<VirtualItem> packs = assets.GetCurrencyPacks();
    const std::vector<VirtualCategory> categories = assets.GetCategories();

    // Joins the three lists that hold items, 2 currencies + 163 goods + 6 currency packs = 171.
    // Categories are left out, as they hold ids and no items of their own.
    std::vector<VirtualItem> All() const {
        std::vector<VirtualItem> all = currencies;
        all.insert(all.end(), goods.begin(), goods.end());
        all.insert(all.end(), packs.begin(), packs.end());
        return all;
    }

    // Looks an item up in the fixture's copy, so the reference stays valid as long as the test
    // runs. An unknown id throws, which fails the test with the id in the message instead of
    // returning a reference to nothing.
    const VirtualItem& Good(const std::string& id) const {
        const auto found =
            std::find_if(goods.begin(), goods.end(), [&](const VirtualItem& g) { return g.itemId == id; });
        if (found == goods.end()) {
            throw std::logic_error("no good " + id);
        }
        return *found;
    }
};

TEST_F(StoreAssetsTest, HoldsTheCountsOfEveryKindOfItem) {
    EXPECT_EQ(assets.GetVersion(), 75);
    const auto count = [](const std::vector<VirtualItem>& items,
                          const std::function<bool(const VirtualItem&)>& is) {
        return static_cast<int>(std::count_if(items.begin(), items.end(), is));
    };
    // Builds a predicate for one kind. The inner lambda copies k, because the parameter is gone by
    // the time count_if calls it.
    const auto kind = [](VirtualItemKind k) {
        return [k](const VirtualItem& item) { return item.kind == k; };
    };
    struct Case {
        const char* what;
        int actual;
        int expected;
    };
    // The goods rows split the list without overlap: 9 power-ups + 54 levels + 90 clothes + 2
    // characters + 4 consumables + 4 consumable packs = 163. A new good therefore changes two
    // numbers here, its own row and the total. The last row counts clothes a second time by their
    // colours and is not part of that sum.
    const Case cases[] = {
        {"currencies", static_cast<int>(currencies.size()), 2},
        {"currency packs", count(packs, kind(VirtualItemKind::CurrencyPack)), 6},
        {"goods", static_cast<int>(goods.size()), 163},
        {"power-ups", count(goods, IsPowerUp), 9},
        {"upgrade levels", count(goods, kind(VirtualItemKind::UpgradeLevel)), 54},
        {"clothes",
         count(goods,
               [](const VirtualItem& g) { return IsCloth(g) && g.kind == VirtualItemKind::EquippableGood; }),
         90},
        {"characters",
         count(goods,
               [](const VirtualItem& g) { return !IsCloth(g) && g.kind == VirtualItemKind::EquippableGood; }),
         2},
        {"consumables",
         count(
             goods,
             [](const VirtualItem& g) { return g.kind == VirtualItemKind::SingleUseGood && !IsPowerUp(g); }),
         4},
        {"consumable packs", count(goods, kind(VirtualItemKind::SingleUsePack)), 4},
        {"categories", static_cast<int>(categories.size()), 11},
        {"clothes with colours",
         count(goods,
               [](const VirtualItem& g) {
                   // Whether a cloth can be coloured is not a field of the item; it has to be read
                   // from the record inside the description.
                   return IsCloth(g) && Models::CustomClothInfo::FromJson(g.description).HasColor();
               }),
         37},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.actual, c.expected) << c.what;
    }
}

TEST_F(StoreAssetsTest, CategoriesComeInTheirOrderWithTheirMembers) {
    struct Case {
        const VirtualCategory* member;
        const char* name;
        std::size_t size;
        std::string first;
    };
    // The sizes tie in with the counts above: 6 + 3 upgrades make the 9 power-ups, and the 10
    // purchasable entries are the 6 currency packs and 4 consumable packs together.
    const Case cases[] = {
        {&StoreAssets::CURRENCIES_CATEGORY, "Currencies", 2, kAcorn},
        {&StoreAssets::UPGRADES_CATEGORY, "Upgrades", 6, "ZIBBET_STORE_IDS_UPGRADE_PROTECTION"},
        {&StoreAssets::UPGRADES_NC_CATEGORY, "Upgrades2", 3, "ZIBBET_STORE_IDS_UPGRADE_DROP_MORE"},
        {&StoreAssets::PURCHASABLE_CATEGORY, "Purchasable", 10, "zibbet_prod_test_ids_diamond_bag_pack"},
        {&StoreAssets::CC_CHEST_CATEGORY, "Chest", 13, "ZIBBET_STORE_IDS_CLOTH_BLING_BLING"},
        {&StoreAssets::CC_EYES_CATEGORY, "Eyes", 8, "ZIBBET_STORE_IDS_CLOTH_SHUTTER_SHADES"},
        {&StoreAssets::CC_HEAD_CATEGORY, "Head", 23, "ZIBBET_STORE_IDS_CLOTH_BOY_CAP"},
        {&StoreAssets::CC_MOUTH_CATEGORY, "Mouth", 14, "ZIBBET_STORE_IDS_CLOTH_SMALL_BEARD"},
        {&StoreAssets::CC_PAW_L_CATEGORY, "Paw L", 16, "ZIBBET_STORE_IDS_CLOTH_LEFT_SNEAKER"},
        {&StoreAssets::CC_PAW_R_CATEGORY, "Paw R", 16, "ZIBBET_STORE_IDS_CLOTH_RIGHT_SNEAKER"},
        {&StoreAssets::CHARACTERS_CATEGORY, "Characters", 2, "ZIBBET_STORE_IDS_CHARACTERS_RACCOON"},
    };
    // The loop indexes the table by the category's position, so a longer list has to stop the test
    // here before it reads past the table's end.
    ASSERT_EQ(categories.size(), std::size(cases));
    for (std::size_t i = 0; i < categories.size(); ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(categories[i].name, c.name) << i;
        EXPECT_EQ(c.member->name, c.name);
        // The list handed out by GetCategories and the static member are compared with each other,
        // since game code may read either one.
        EXPECT_EQ(c.member->itemIds, categories[i].itemIds) << c.name;
        ASSERT_EQ(c.member->itemIds.size(), c.size) << c.name;
        EXPECT_EQ(c.member->itemIds.front(), c.first) << c.name;
    }
    EXPECT_EQ(StoreAssets::PURCHASABLE_CATEGORY.itemIds.back(), "zibbet_prod_test_ids_headstart_pack");
}

TEST_F(StoreAssetsTest, EveryIdIsDistinctAndListedByOneCategoryAtMost) {
    const std::vector<VirtualItem> all = All();
    std::set<std::string> ids;
    for (const VirtualItem& item : all) {
        // Inserting into a set reports false for a value that is already there, so the message
        // names the very id that occurs twice.
        EXPECT_TRUE(ids.insert(item.itemId).second) << "twice: " << item.itemId;
    }
    EXPECT_EQ(ids.size(), 171u);

    std::map<std::string, int> listed;
    for (const VirtualCategory& category : categories) {
        // Each mention adds one to the id's count. An id in two categories would reach 2 and fail
        // below, and an id that no item has fails at once.
        for (const std::string& member : category.itemIds) {
            EXPECT_TRUE(ids.contains(member)) << category.name << " lists the unknown " << member;
            ++listed[member];
        }
    }
    // Levels and consumables are reached through their power-up or by id, never through a category.
    for (const VirtualItem& item : all) {
        const bool unlisted = item.kind == VirtualItemKind::UpgradeLevel ||
                              (item.kind == VirtualItemKind::SingleUseGood && !IsPowerUp(item));
        // Looking up an id that was never counted creates it with 0, which is exactly the value
        // expected for unlisted items. In numbers, 171 items less 54 levels and 4 consumables
        // leaves 113 listed ones.
        EXPECT_EQ(listed[item.itemId], unlisted ? 0 : 1) << item.itemId;
    }
}

TEST_F(StoreAssetsTest, GoodsComeInTheOrderTheEconomyIsHandedThem) {
    struct Case {
        std::size_t index;
        std::string_view id;
    };
    // The indices show the layout. Each power-up is followed by its six levels, so power-ups start
    // seven apart, at 0, 7 and so on to 56, and the first cloth comes at 9 * 7 = 63. Left and
    // right paws of one design lie twelve apart: ALLSTAR at 137 and 149, KIRBY at 148 and 160.
    // Inserting a good moves every index after it.
    const Case cases[] = {
        {0, Constants::STORE_UPGRADE_PROTECTION_ID},
        {6, Constants::STORE_UPGRADE_PROTECTION_LVL_6_ID},
        {7, Constants::STORE_UPGRADE_GOLD_ACORN_ID},
        {49, Constants::STORE_UPGRADE_TELEPORT_ID},
        {56, Constants::STORE_UPGRADE_MAGNET_ID},
        {62, Constants::STORE_UPGRADE_MAGNET_LVL_6_ID},
        {63, Constants::STORE_CLOTH_ASH_CAP},
        {90, Constants::STORE_CLOTH_LEFT_MUSHROOM_SLIPPER},
        {91, Constants::STORE_CHARACTERS_RACCOON},
        {92, Constants::STORE_CHARACTERS_FOX},
        {93, Constants::STORE_REVIVE_ID},
        {94, Constants::STORE_REVIVE_PACK},
        {100, Constants::STORE_GOLDEN_GIFT_PACK},
        {101, Constants::STORE_CLOTH_SUPER_NECK},
        {136, Constants::STORE_CLOTH_BALACLAVA},
        {137, Constants::STORE_CLOTH_ALLSTAR_L},
        {148, Constants::STORE_CLOTH_KIRBY_L},
        {149, Constants::STORE_CLOTH_ALLSTAR_R},
        {160, Constants::STORE_CLOTH_KIRBY_R},
        {162, Constants::STORE_CLOTH_VEXLEYETE},
    };
    // The size is asserted first because the table reads goods up to index 162.
    ASSERT_EQ(goods.size(), 163u);
    for (const Case& c : cases) {
        EXPECT_EQ(goods[c.index].itemId, c.id) << c.index;
    }
    ASSERT_EQ(currencies.size(), 2u);
    EXPECT_EQ(currencies[0].itemId, kAcorn);
    EXPECT_EQ(currencies[1].itemId, kDiamond);
}

TEST_F(StoreAssetsTest, EveryUpgradeChainIsLinkedBothWaysAndCarriesItsPowerUp) {
    // The list is copied before the second category is added, so the static member keeps its six
    // ids for other tests.
    std::vector<std::string> powerUps = StoreAssets::UPGRADES_CATEGORY.itemIds;
    powerUps.insert(powerUps.end(), StoreAssets::UPGRADES_NC_CATEGORY.itemIds.begin(),
                    StoreAssets::UPGRADES_NC_CATEGORY.itemIds.end());
    ASSERT_EQ(powerUps.size(), 9u);
    for (const std::string& id : powerUps) {
        const VirtualItem& powerUp = Good(id);
        EXPECT_TRUE(IsPowerUp(powerUp)) << id;
        EXPECT_EQ(powerUp.purchase.currencyItemId, kAcorn) << id;
        EXPECT_EQ(powerUp.purchase.amount, 10) << id;
        // The description must parse as an upgrade record; FromJson throwing is what would mark it
        // as malformed.
        EXPECT_NO_THROW(Models::UpgradeInfo::FromJson(powerUp.description)) << id;

        // The chain is entered through the id of level 1 and from there followed by its links
        // alone. A pointer is used because it moves from level to level, which a reference cannot
        // do.
        const VirtualItem* level = &Good(id + "_LVL_1");
        EXPECT_TRUE(level->previousItemId.empty()) << id;
        for (int n = 1; n <= 6; ++n) {
            EXPECT_EQ(level->itemId, id + "_LVL_" + std::to_string(n));
            EXPECT_EQ(level->kind, VirtualItemKind::UpgradeLevel);
            // Each level points back to its power-up, so the good it improves can be found from
            // any place in the chain.
            EXPECT_EQ(level->goodItemId, id);
            EXPECT_EQ(level->name, powerUp.name) << level->itemId;
            EXPECT_EQ(level->description, powerUp.description) << level->itemId;
            EXPECT_TRUE(level->purchase.IsVirtual());
            // Levels 1 to 5 cost gold acorns and level 6 costs diamond acorns. The currency has to
            // be read together with the amount.
            EXPECT_EQ(level->purchase.currencyItemId, n == 6 ? kDiamond : kAcorn) << level->itemId;
            // Level 6 has no next id. Looking up that empty id would throw, so the walk stops
            // there and the pointer stays on the last level.
            if (n < 6) {
                level = &Good(level->nextItemId);
            }
        }
        EXPECT_TRUE(level->nextItemId.empty()) << id;
        // Five steps back from level 6 must end on level 1, which proves that the previous links
        // mirror the next links.
        for (int n = 6; n > 1; --n) {
            level = &Good(level->previousItemId);
        }
        EXPECT_EQ(level->itemId, id + "_LVL_1");
    }
    // A sample of the price table.
    EXPECT_EQ(StoreAssets::PROTECTIONLvl1.purchase.amount, 100);
    // The amount falls from 100 to 15 because this level is priced in diamonds and the first one
    // in gold acorns.
    EXPECT_EQ(StoreAssets::PROTECTIONLvl6.purchase.amount, 15);
    EXPECT_EQ(StoreAssets::GOLD_ACORNLvl5.purchase.amount, 1400);
    EXPECT_EQ(StoreAssets::MULTI_COGLvl4.purchase.amount, 1125);
    EXPECT_EQ(StoreAssets::HEADSTARTLvl3.purchase.amount, 800);
}

TEST_F(StoreAssetsTest, PowerUpRecordsHoldTheirValues) {
    struct Case {
        const VirtualItem* powerUp;
        const char* descriptionKey;
        const char* iconPath;
        float base;
        float multiplier;
        const char* unit;
    };
    // One row for each sampled power-up, in the order of the struct's fields. The unit goes with
    // the base value: the headstart row has 100 in "m", while the other rows are in "s".
    const Case cases[] = {
        {&StoreAssets::UpgradePROTECTION, "upgrades_protection_description", "Upgrade/Protec", 4.0f, 0.25f,
         "s"},
        {&StoreAssets::UpgradeMULTI_COG, "upgrades_multicog_description", "Upgrade/MultiGear", 5.0f, 0.1f,
         "s"},
        {&StoreAssets::UpgradeHEADSTART, "upgrades_headstart_description", "Upgrade/Headstart", 100.0f, 0.3f,
         "m"},
        {&StoreAssets::UpgradeDROP_MORE, "upgrades_drop_more_description", "Upgrade/Drop", 10.0f, 1.25f, "s"},
        {&StoreAssets::UpgradeMAGNET, "upgrades_magnet_description", "Upgrade/Magnet", 10.0f, 0.17f, "s"},
    };
    for (const Case& c : cases) {
        // The values are taken from the stored description text, so a change in either the text or
        // the parser shows up here.
        const Models::UpgradeInfo info = Models::UpgradeInfo::FromJson(c.powerUp->description);
        EXPECT_EQ(info.descriptionKey, c.descriptionKey);
        EXPECT_EQ(info.iconPath, c.iconPath);
        EXPECT_FLOAT_EQ(info.baseDuration, c.base) << c.powerUp->itemId;
        EXPECT_FLOAT_EQ(info.durationMultiplier, c.multiplier) << c.powerUp->itemId;
        EXPECT_EQ(info.unit, c.unit);
    }
    EXPECT_EQ(StoreAssets::UpgradeGOLD_ACORN.name, "upgrades_double_acorn");
    EXPECT_EQ(Models::UpgradeInfo::FromJson(StoreAssets::UpgradeSLOW_MO.description).color,
              platform::Color(0.21f, 1.0f, 1.0f, 1.0f));
}

TEST_F(StoreAssetsTest, EveryClothRecordParsesAndMatchesItsCategory) {
    // Category names and record types differ for the paws: the category is "Paw L" and the type
    // "PawL". The lookup uses at, so a category that has no entry here throws instead of being
    // compared with an empty string.
    const std::map<std::string, std::string> slotOf = {{"Chest", "Chest"}, {"Eyes", "Eyes"},
                                                       {"Head", "Head"},   {"Mouth", "Mouth"},
                                                       {"Paw L", "PawL"},  {"Paw R", "PawR"}};
    int clothes = 0;
    for (const VirtualCategory* category : ClothCategories()) {
        for (const std::string& id : category->itemIds) {
            ++clothes;
            const VirtualItem& cloth = Good(id);
            // Equipping by category is what lets one head cloth replace another, as the economy
            // test at the end shows.
            EXPECT_EQ(cloth.equippingModel, platform::EquippingModel::Category);
            EXPECT_TRUE(cloth.name.starts_with("ccloth_")) << id;
            const Models::CustomClothInfo info = Models::CustomClothInfo::FromJson(cloth.description);
            EXPECT_EQ(info.Type, slotOf.at(category->name)) << id;
            // The record's Cost stays 0 for clothes; the price lives in the item's purchase. The
            // boy cap, for instance, has Cost 0 and sells for 17 diamonds.
            EXPECT_EQ(info.Cost, 0);
            EXPECT_TRUE(info.Rarity >= 0 && info.Rarity <= 3) << id;
            // A cloth has either no colours or a choice of two to six. A single colour is not
            // accepted, as it would leave nothing to choose from.
            EXPECT_TRUE(info.GetColorsCount() == 0 ||
                        (info.GetColorsCount() >= 2 && info.GetColorsCount() <= 6))
                << id;
            // Dropping the seven letters of "ccloth_" from the name gives the end of the key:
            // "ccloth_boy_cap" becomes "ccloth_description_boy_cap". The left all-star shoe is
            // exempt, since its key is spelled "all_star_l"; the table in the next test holds that
            // key.
            if (id != Constants::STORE_CLOTH_ALLSTAR_L) {
                EXPECT_EQ(info.DescriptionKey, "ccloth_description_" + cloth.name.substr(7)) << id;
            }
            EXPECT_TRUE(cloth.purchase.IsVirtual());
        }
    }
    // Counting the visits guards against an empty category list, with which the loop would pass
    // without checking anything.
    EXPECT_EQ(clothes, 90);
}

TEST_F(StoreAssetsTest, ClothRowsKeepTheirTableValues) {
    struct Case {
        const VirtualItem* cloth;
        std::string id;
        const char* type;
        int pathIndex;
        int rarity;
        bool removeParts;
        int colours;
        int price;
        const std::string* currency;
        const char* descriptionKey;
    };
    // Ids and keys are written as they are stored and cannot be worked out from the member's name:
    // CCLOTH_NECK_TOWEL has the id ending in "CLOTH_TOWEL", and the clown hair's id ends in a
    // space that belongs to it. Since the economy looks items up by id, such spellings have to be
    // kept.
    const Case cases[] = {
        {&StoreAssets::CCLOTH_BOY_CAP, "ZIBBET_STORE_IDS_CLOTH_BOY_CAP", "Head", 2, 3, false, 0, 17,
         &kDiamond, "ccloth_description_boy_cap"},
        {&StoreAssets::CCLOTH_PIRATE_TRICONRNE, "ZIBBET_STORE_IDS_CLOTH_PIRATE_TRICORNE", "Head", 3, 2, true,
         0, 1500, &kAcorn, "ccloth_description_pirate_tricorne"},
        {&StoreAssets::CCLOTH_CLOWN_HAIR, "ZIBBET_STORE_IDS_CLOTH_CLOWN_HAIR ", "Head", 18, 0, true, 6, 300,
         &kAcorn, "ccloth_description_clown_hair"},
        {&StoreAssets::CCLOTH_NECK_TOWEL, "ZIBBET_STORE_IDS_CLOTH_TOWEL", "Chest", 13, 0, false, 0, 600,
         &kAcorn, "ccloth_description_neck_towel"},
        {&StoreAssets::CCLOTH_SCOUTER, "ZIBBET_STORE_IDS_CLOTH_SCOUTER", "Eyes", 4, 2, false, 6, 1950,
         &kAcorn, "ccloth_description_scouter"},
        {&StoreAssets::CCLOTH_BEARD_8, "ZIBBET_STORE_IDS_CLOTH_BEARD_8", "Mouth", 8, 3, false, 5, 28,
         &kDiamond, "ccloth_description_beard_8"},
        {&StoreAssets::CCLOTH_ALLSTAR_L, "ZIBBET_STORE_IDS_CLOTH_ALLSTAR_L", "PawL", 5, 1, false, 5, 900,
         &kAcorn, "ccloth_description_all_star_l"},
        {&StoreAssets::CCLOTH_ALLSTAR_R, "ZIBBET_STORE_IDS_CLOTH_ALLSTAR_R", "PawR", 5, 1, false, 5, 900,
         &kAcorn, "ccloth_description_allstar_r"},
        // Paw pairs are priced on their own.
        {&StoreAssets::CCLOTH_BOOT_L, "ZIBBET_STORE_IDS_CLOTH_BOOT_L", "PawL", 8, 2, false, 4, 7, &kDiamond,
         "ccloth_description_boot_l"},
        {&StoreAssets::CCLOTH_BOOT_R, "ZIBBET_STORE_IDS_CLOTH_BOOT_R", "PawR", 8, 2, false, 4, 1900, &kAcorn,
         "ccloth_description_boot_r"},
        {&StoreAssets::CCLOTH_CROSSFIT_L, "ZIBBET_STORE_IDS_CLOTH_CROSSFIT_L", "PawL", 11, 2, false, 5, 1500,
         &kAcorn, "ccloth_description_crossfit_l"},
        {&StoreAssets::CCLOTH_CROSSFIT_R, "ZIBBET_STORE_IDS_CLOTH_CROSSFIT_R", "PawR", 11, 2, false, 5, 15,
         &kDiamond, "ccloth_description_crossfit_r"},
    };
    for (const Case& c : cases) {
        const VirtualItem& cloth = *c.cloth;
        EXPECT_EQ(cloth.itemId, c.id);
        // Good throws when the id is not among the goods, so this line proves that the static item
        // is also part of the list the economy receives.
        EXPECT_EQ(&Good(c.id), &Good(cloth.itemId));
        const Models::CustomClothInfo info = Models::CustomClothInfo::FromJson(cloth.description);
        EXPECT_EQ(info.Type, c.type) << c.id;
        EXPECT_EQ(info.PathIndex, c.pathIndex) << c.id;
        EXPECT_EQ(info.Rarity, c.rarity) << c.id;
        EXPECT_EQ(info.RemoveParts, c.removeParts) << c.id;
        EXPECT_EQ(info.GetColorsCount(), c.colours) << c.id;
        EXPECT_EQ(info.DescriptionKey, c.descriptionKey) << c.id;
        EXPECT_EQ(cloth.purchase.amount, c.price) << c.id;
        // The amounts mean little without the currency: the left boot costs 7 diamonds, the right
        // one 1900 gold acorns.
        EXPECT_EQ(cloth.purchase.currencyItemId, *c.currency) << c.id;
    }
}

TEST_F(StoreAssetsTest, AClothsStoredTextIsTheRecordsOwn) {
    // The whole text is compared, which fixes the order of the fields, the empty colour list and
    // the closing "$type" entry. Parsing alone would not notice a change in any of these.
    EXPECT_EQ(
        StoreAssets::CCLOTH_BOY_CAP.description,
        R"({"Type":"Head","DescriptionKey":"ccloth_description_boy_cap","PathIndex":2,"Cost":0,"Rarity":3,)"
        R"("RemoveParts":false,"Colors":[],"$type":"Models.CustomClothInfo"})");
    // Colours are floats written with fifteen significant digits, so 0.71 appears as
    // 0.709999978542328 and 0.65 as 0.649999976158142, the nearest values a float can hold. Whole
    // values keep their ".0".
    EXPECT_EQ(StoreAssets::CCLOTH_BLING_BLING.description,
              R"({"Type":"Chest","DescriptionKey":"ccloth_description_bling_bling","PathIndex":1,"Cost":0,)"
              R"("Rarity":1,"RemoveParts":false,"Colors":[{"r":1.0,"g":0.709999978542328,"b":0.0,"a":1.0},)"
              R"({"r":0.649999976158142,"g":0.649999976158142,"b":0.649999976158142,"a":1.0}],)"
              R"("$type":"Models.CustomClothInfo"})");
    const Models::CustomClothInfo cowboy =
        Models::CustomClothInfo::FromJson(StoreAssets::CCLOTH_COWBOY.description);
    // Colour indices start at 0, so reading index 4 needs a cloth with at least five colours. The
    // parsed values are compared with the short decimals they came from.
    EXPECT_EQ(cowboy.GetColor(0), platform::Color(0.68f, 0.59f, 0.47f, 1.0f));
    EXPECT_EQ(cowboy.GetColor(4), platform::Color(0.92f, 0.69f, 0.37f, 1.0f));
}

TEST_F(StoreAssetsTest, PacksAreSoldOnTheMarketUnderTheirOwnIds) {
    struct Case {
        const VirtualItem* pack;
        const std::string* gives;
        int amount;
        double price;
        const char* descriptionKey;
        const char* iconPath;
    };
    // These strings are locals that the table points to, so they must be declared before it and
    // live until the loop ends.
    const std::string revive(Constants::STORE_REVIVE_ID);
    const std::string goldenGift(Constants::STORE_GOLDEN_GIFT_ID);
    const Case cases[] = {
        {&StoreAssets::ACORN_BAG_PACK, &kAcorn, 1000, 2.99, "purchases_bag_pack_description",
         "Acorns Icons/bagAcorns"},
        {&StoreAssets::ACORN_CHEST_PACK, &kAcorn, 9000, 6.99, "purchases_chest_pack_description",
         "Acorns Icons/chestAcorns"},
        {&StoreAssets::DIAMOND_BOX_PACK, &kDiamond, 40, 4.99, "purchases_diamond_box_pack_description",
         "Acorns Icons/boxDiamondAcorns"},
        {&StoreAssets::REVIVE_PACK, &revive, 15, 0.99, "revive_pack_description", "Acorns Icons/revivePack"},
        {&StoreAssets::GOLDEN_GIFT_PACK, &goldenGift, 7, 1.99, "gift_pile_description",
         "Acorns Icons/pileGoldenGifts"},
    };
    for (const Case& c : cases) {
        const VirtualItem& pack = *c.pack;
        // Packs are paid for with real money, so the price is a decimal amount and no currency
        // item is involved. The assertion comes first because the product id and price checks
        // below make sense for a market purchase.
        ASSERT_TRUE(pack.purchase.IsMarket()) << pack.itemId;
        // The product id equals the item id, so one id serves both the market and the catalogue.
        EXPECT_EQ(pack.purchase.productId, pack.itemId);
        EXPECT_DOUBLE_EQ(pack.purchase.price, c.price) << pack.itemId;
        // The two kinds of pack keep their contents in different fields. The acorn bag gives 1000
        // through currencyItemId and currencyAmount, the revive pack 15 through goodItemId and
        // goodAmount.
        const bool currencyPack = pack.kind == VirtualItemKind::CurrencyPack;
        EXPECT_EQ(currencyPack ? pack.currencyItemId : pack.goodItemId, *c.gives) << pack.itemId;
        EXPECT_EQ(currencyPack ? pack.currencyAmount : pack.goodAmount, c.amount) << pack.itemId;
        // A pack's description is a JSON array of two strings, the text key and then the icon
        // path. Its shape is asserted before the entries are read by position.
        const platform::Json description = platform::ParseJson(pack.description);
        ASSERT_TRUE(description.is_array() && description.size() == 2) << pack.description;
        EXPECT_EQ(description[0], c.descriptionKey);
        EXPECT_EQ(description[1], c.iconPath);
    }
    std::vector<std::string> packIds;
    for (const VirtualItem& pack : packs) {
        packIds.push_back(pack.itemId);
    }
    // The list order is fixed too: bag, box and chest for gold acorns, then the same three for
    // diamonds. The consumable packs are not here, since GetCurrencyPacks leaves them to the
    // goods.
    EXPECT_EQ(packIds,
              (std::vector<std::string>{
                  "zibbet_prod_test_ids_bag_pack", "zibbet_prod_test_ids_box_pack",
                  "zibbet_prod_test_ids_chest_pack", "zibbet_prod_test_ids_diamond_bag_pack",
                  "zibbet_prod_test_ids_diamond_box_pack", "zibbet_prod_test_ids_diamond_chest_pack"}));
}

TEST_F(StoreAssetsTest, ConsumablesAndCharactersCarryTheirRecordsAndPrices) {
    // The four single-use goods share one price, 200 gold acorns, whatever they do.
    for (const VirtualItem* consumable :
         {&StoreAssets::REVIVE, &StoreAssets::HEADSTART, &StoreAssets::GIFT, &StoreAssets::GOLDEN_GIFT}) {
        EXPECT_EQ(consumable->kind, VirtualItemKind::SingleUseGood);
        EXPECT_EQ(consumable->purchase.currencyItemId, kAcorn);
        EXPECT_EQ(consumable->purchase.amount, 200) << consumable->itemId;
        EXPECT_FALSE(consumable->name.empty());
    }
    EXPECT_EQ(StoreAssets::REVIVE.itemId, "ZIBBET_STORE_IDS_REVIVE_NEW");
    // The revive's description is plain text, unlike the JSON of clothes, characters and packs, so
    // it is compared as it stands and not parsed.
    EXPECT_EQ(StoreAssets::REVIVE.description, "Give you the chance to revive!");

    const Models::CharacterInfo raccoon =
        Models::CharacterInfo::FromJson(StoreAssets::CHARACTER_RACCOON.description);
    // The path name has one "c" while the item's id is spelled RACCOON. The two are separate
    // strings, and the stored spelling is the one that counts.
    EXPECT_EQ(raccoon.PathName, "Racoon");
    EXPECT_EQ(raccoon.Description, "The greatest specimen of our time!");
    // A price of 0 marks the raccoon as costing nothing, while the fox costs 500.
    EXPECT_EQ(StoreAssets::CHARACTER_RACCOON.purchase.amount, 0);
    EXPECT_EQ(Models::CharacterInfo::FromJson(StoreAssets::CHARACTER_FOX.description).PathName, "Fox");
    EXPECT_EQ(StoreAssets::CHARACTER_FOX.purchase.amount, 500);
    EXPECT_EQ(StoreAssets::CHARACTER_FOX.equippingModel, platform::EquippingModel::Category);
}

// EconomyFolder supplies the folder for the database, and this suite skips the item lists of
// StoreAssetsTest, as it asks the economy instead.
class StoreAssetsEconomyTest : public EconomyFolder {};

TEST_F(StoreAssetsEconomyTest, TheEconomyTakesTheCatalogueAndSellsFromIt) {
    // The catalogue is handed over as a whole, and the lookups that follow go through the
    // economy's own index of it.
    platform::Economy::Initialize(StoreAssets(), folder / "economy.sqlite");
    const std::string clownHair(Constants::STORE_CLOTH_CLOWN_HAIR);
    EXPECT_EQ(platform::Economy::GetCategoryForVirtualGood(clownHair).name, "Head");
    // The economy finds the start of an upgrade chain from the power-up's id; for the teleport
    // that is its level 1.
    EXPECT_EQ(platform::Economy::GetFirstUpgradeForVirtualGood(StoreAssets::UpgradeTELEPORT.itemId)->itemId,
              StoreAssets::TELEPORTLvl1.itemId);
    EXPECT_EQ(platform::Economy::PriceText(clownHair), "300");
    // The stored id ends in a space, so the same text without it names no item. Code should use
    // the constant and not type the id by hand.
    EXPECT_THROW(platform::Economy::GetItemByItemId("ZIBBET_STORE_IDS_CLOTH_CLOWN_HAIR"),
                 platform::VirtualItemNotFoundException);

    // With 299 acorns the player is one short of the price of 300. The refused purchase must
    // change neither balance, which the next two checks confirm.
    platform::Economy::GiveItem(kAcorn, 299);
    EXPECT_THROW(platform::Economy::BuyItem(clownHair), platform::InsufficientFundsException);
    EXPECT_EQ(platform::Economy::GetItemBalance(clownHair), 0);
    EXPECT_EQ(platform::Economy::GetItemBalance(kAcorn), 299);
    // One more acorn makes exactly 300, which has to be enough; the purchase then leaves 0 and one
    // cloth.
    platform::Economy::GiveItem(kAcorn, 1);
    platform::Economy::BuyItem(clownHair);
    EXPECT_EQ(platform::Economy::GetItemBalance(clownHair), 1);
    EXPECT_EQ(platform::Economy::GetItemBalance(kAcorn), 0);

    // Equipping one head cloth takes off the other.
    platform::Economy::GiveItem(StoreAssets::CCLOTH_BOY_CAP.itemId, 1);
    // Both clothes are owned by now, the first bought and the second given. Equipping them in turn
    // shows that the category holds one equipped cloth at a time.
    platform::Economy::EquipVirtualGood(clownHair);
    platform::Economy::EquipVirtualGood(StoreAssets::CCLOTH_BOY_CAP.itemId);
    EXPECT_FALSE(platform::Economy::IsVirtualGoodEquipped(clownHair));

    // A consumable pack adds its count.
    platform::Economy::GiveItem(StoreAssets::GOLDEN_GIFT_PACK.itemId, 1);
    // Giving one pack raises the balance of the good inside it by the pack's goodAmount: 1 pack of
    // 7 makes 7 golden gifts.
    EXPECT_EQ(platform::Economy::GetItemBalance(StoreAssets::GOLDEN_GIFT.itemId), 7);
}

}  // namespace
