/*
 * Checks that building an index validates the catalogue, and that a valid one ranks upgrade
 * levels. Each refusal case starts from the good test catalogue, applies one change that breaks a
 * rule, and expects the constructor to throw a logic error whose text contains the given reason.
 * The index takes the catalogue over by move, so the change has to be made before construction.
 */
#include <gmock/gmock.h>

#include <functional>
#include <ostream>
#include <string>

#include "EconomyTestSupport.hpp"
#include "platform/services/EconomyIndex.hpp"

namespace platform::testing {
namespace {

// Returns a reference into the goods list, so use it before anything is added to that list. An
// unknown id throws, which keeps a mistyped case from changing nothing unnoticed.
VirtualItem& Good(EconomyCatalogue& catalogue, const std::string& id) {
    for (VirtualItem& item : catalogue.goods) {
        if (item.itemId == id) {
            return item;
        }
    }
    throw std::logic_error("no test good " + id);
}

// One way to break a catalogue, with a fragment of the message expected in return.
struct Fault {
    const char* name;
    std::function<void(EconomyCatalogue&)> spoil;
    const char* message;
};

// Found by the test framework through the argument's namespace, so it has to stay beside the type;
// failures then show the case name.
void PrintTo(const Fault& fault, std::ostream* out) {
    *out << fault.name;
}

class EconomyIndexFault : public ::testing::TestWithParam<Fault> {};

TEST_P(EconomyIndexFault, IsRefusedWithItsReason) {
    EconomyCatalogue catalogue = TestCatalogue();
    // Kept outside the try block: an error thrown by the change itself must fail the test and not
    // pass for a refusal.
    GetParam().spoil(catalogue);
    try {
        const EconomyIndex index(std::move(catalogue));
        FAIL() << "accepted";
    } catch (const std::logic_error& error) {
        EXPECT_THAT(error.what(), ::testing::HasSubstr(GetParam().message));
    }
}

// The names become part of the test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Catalogues, EconomyIndexFault,
    ::testing::Values(
        Fault{"RepeatedId",
              [](EconomyCatalogue& c) {
                  // The id already belongs to a currency: ids must be unique across the lists, not
                  // just within one.
                  c.goods.push_back(VirtualItem::SingleUseGood("x", "", "COIN", Purchase::Virtual("GEM", 1)));
              },
              "'COIN' is used twice"},
        Fault{"EmptyId", [](EconomyCatalogue& c) { Good(c, "POTION").itemId = ""; }, "empty id"},
        Fault{"CurrencyAmongGoods",
              [](EconomyCatalogue& c) { c.goods.push_back(VirtualItem::Currency("Star", "", "STAR")); },
              "listed with the goods"},
        Fault{"PackOfUnknownCurrency",
              [](EconomyCatalogue& c) { c.currencyPacks[0].currencyItemId = "GOLD"; },
              "currency pack 'COIN_SACK'"},
        Fault{"PackOfALifetimeGood",
              [](EconomyCatalogue& c) { Good(c, "POTION_PACK").goodItemId = "HAT_RED"; },
              "pack 'POTION_PACK'"},
        Fault{"PricedInAGood",
              [](EconomyCatalogue& c) { Good(c, "HAT_RED").purchase = Purchase::Virtual("POTION", 1); },
              "not a currency"},
        Fault{"ChainLinkedOneWay",
              [](EconomyCatalogue& c) { Good(c, "SHIELD_LVL_3").previousItemId = "SHIELD_LVL_1"; },
              "is not linked both ways"},
        Fault{"TwoFirstLevels",
              [](EconomyCatalogue& c) {
                  // The extra level is not tied into the existing chain, so it competes with
                  // SHIELD_LVL_1 as the place to start.
                  c.goods.push_back(VirtualItem::UpgradeLevel("SHIELD", "", "", "", "", "SHIELD_LVL_0",
                                                              Purchase::Virtual("COIN", 1)));
              },
              "two first upgrade levels"},
        Fault{"LevelOfNoGood", [](EconomyCatalogue& c) { Good(c, "SHIELD_LVL_1").goodItemId = "COIN"; },
              "not a good"},
        Fault{"RepeatedProduct",
              [](EconomyCatalogue& c) {
                  // The gem chest already uses this product id, and a product must lead to one
                  // item.
                  Good(c, "POTION_PACK").purchase = Purchase::Market("test_gem_chest", 1);
              },
              "product id 'test_gem_chest' is used twice"},
        Fault{"UnknownCategoryMember",
              [](EconomyCatalogue& c) { c.categories[1].itemIds.push_back("HAT_GREEN"); },
              "unknown item 'HAT_GREEN'"},
        Fault{"MemberOfTwoCategories",
              [](EconomyCatalogue& c) { c.categories[0].itemIds.push_back("HAT_RED"); },
              "more than one category"}),
    [](const ::testing::TestParamInfo<Fault>& testInfo) { return std::string(testInfo.param.name); });

// Positions count from 1 along the chain; 0 is the answer for an item that is not a level, such as
// the good itself.
TEST(EconomyIndex, RanksEveryLevelOfAChain) {
    const EconomyIndex index(TestCatalogue());
    EXPECT_EQ(index.LevelPosition("SHIELD_LVL_1"), 1);
    EXPECT_EQ(index.LevelPosition("SHIELD_LVL_3"), 3);
    EXPECT_EQ(index.LevelPosition("SHIELD"), 0);
    EXPECT_EQ(index.FirstUpgrade("SHIELD")->itemId, "SHIELD_LVL_1");
}

}  // namespace
}  // namespace platform::testing
