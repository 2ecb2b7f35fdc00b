/*
 * Checks how a gift's prize is drawn, sized, granted and described. The plain tests feed fixed
 * weights and fixed r values to the pure steps, so each expected result is exact; one seeded run
 * covers the random draw. The fixture tests then grant through a real economy: Give returns an
 * Outcome, and TextsFor turns that Outcome into a title and a detail line. An economy must be
 * started before a grant can succeed, and one test grants without it to pin down the failure text.
 */
#include "game/store/GiftPrize.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "game/models/Constants.hpp"
#include "game/store/GiftTexts.hpp"
#include "game/store/StoreAssets.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Random.hpp"
#include "platform/services/Economy.hpp"
#include "platform/text/Localisation.hpp"
#include "tests/game/store/EconomyFolder.hpp"

namespace {

// Here x lies on the scale of the weights' own sum, not between 0 and 1. With weights 2 and 3 the
// running totals are 2 and 5: 1.99 stops at id 0, while 2.0 is not below the first total and goes
// on to id 1. The result 0 is also the fallback when no total passes x.
struct PickCase {
    std::vector<float> weights;
    float x;
    int expected;
};

TEST(GiftPrizeTest, TheDrawPicksTheFirstIdWhoseRunningTotalPassesIt) {
    const std::vector<PickCase> cases = {
        {{2.0f, 3.0f}, 0.0f, 0},
        {{2.0f, 3.0f}, 1.99f, 0},
        {{2.0f, 3.0f}, 2.0f, 1},        // a total equal to x does not take it
        {{2.0f, 3.0f}, 5.0f, 0},        // x at the sum: nothing
        {{0.0f, 0.0f, 4.0f}, 0.0f, 2},  // zero weights are never drawn
        {{}, 0.0f, 0},
        {{0.0f, 0.0f}, 0.0f, 0},
    };
    for (const PickCase& c : cases) {
        EXPECT_EQ(GiftPrize::PickByWeight(c.weights, c.x), c.expected)
            << "x " << c.x << " over " << c.weights.size() << " weights";
    }
}

TEST(GiftPrizeTest, SeededDrawsFollowTheWeights) {
    // A fixed seed makes the 6000 draws the same on each run, so the tolerance below cannot fail
    // by chance now and then.
    platform::Random::InitState(777);
    const std::vector<float> weights = {1.0f, 0.0f, 3.0f, 6.0f};
    constexpr int kDraws = 6000;
    std::array<int, 4> counts{};
    for (int i = 0; i < kDraws; ++i) {
        const int id = GiftPrize::GenerateRandomGift(weights);
        ASSERT_GE(id, 0);
        ASSERT_LT(id, 4);
        ++counts[static_cast<std::size_t>(id)];
    }
    // A zero weight must give exactly no draws, so id 1 is compared without a tolerance and left
    // out of the loop.
    EXPECT_EQ(counts[1], 0);
    for (const std::size_t id : {0u, 2u, 3u}) {
        const float p = weights[id] / 10.0f;
        // Four standard deviations of a share over kDraws. For id 2, p is 3 / 10 = 0.3, sqrt(0.3 *
        // 0.7 / 6000) is about 0.0059, and the share may stray about 0.024 from 0.3.
        const float spread = 4.0f * std::sqrt(p * (1.0f - p) / kDraws);
        EXPECT_NEAR(static_cast<float>(counts[id]) / kDraws, p, spread) << "id " << id;
    }
    EXPECT_EQ(GiftPrize::GenerateRandomGift(std::vector<float>{0.0f, 0.0f}), 0);
    EXPECT_EQ(GiftPrize::GenerateRandomGift(std::vector<float>{}), 0);
}

struct AmountCase {
    int id;
    bool golden;
    float r;
    int expected;
};

TEST(GiftPrizeTest, AmountsStayInTheirRanges) {
    // Both ends of r are tried, so the limits are inclusive. Normal acorns run from 1 to 150, yet
    // r 0.5 gives 18 and not about 75: small amounts are favoured. Golden acorns at r 0.1 still
    // sit on their floor of 10. An id without an amount, such as 11, gives 0 even when golden.
    const std::vector<AmountCase> cases = {
        {GiftPrize::kAcorns, false, 0.0f, 1},       {GiftPrize::kAcorns, false, 1.0f, 150},
        {GiftPrize::kAcorns, false, 0.5f, 18},      {GiftPrize::kAcorns, true, 0.0f, 10},
        {GiftPrize::kAcorns, true, 1.0f, 550},      {GiftPrize::kAcorns, true, 0.1f, 10},
        {GiftPrize::kHeadStart, false, 0.9f, 1},    {GiftPrize::kHeadStart, true, 0.0f, 2},
        {GiftPrize::kRevive, false, 0.0f, 1},       {GiftPrize::kRevive, true, 1.0f, 2},
        {GiftPrize::kGifts, false, 1.0f, 7},        {GiftPrize::kGifts, true, 1.0f, 15},
        {GiftPrize::kGifts, true, 0.0f, 1},         {GiftPrize::kGoldenGifts, false, 1.0f, 3},
        {GiftPrize::kGoldenGifts, true, 0.0f, 1},   {GiftPrize::kDiamondAcorns, false, 1.0f, 10},
        {GiftPrize::kDiamondAcorns, true, 0.0f, 1}, {GiftPrize::kRareCloth, false, 0.3f, 1},
        {GiftPrize::kNothing, false, 1.0f, 0},      {11, true, 1.0f, 0},
    };
    for (const AmountCase& c : cases) {
        EXPECT_EQ(GiftPrize::Amount(c.id, c.golden, c.r), c.expected)
            << "id " << c.id << (c.golden ? " golden" : " normal") << " r " << c.r;
    }
}

TEST(GiftPrizeTest, IdsNameTheirItemsAndRarities) {
    EXPECT_EQ(GiftPrize::ItemOf(GiftPrize::kGoldenGifts), Constants::STORE_GOLDEN_GIFT_ID);
    EXPECT_EQ(GiftPrize::ItemOf(GiftPrize::kDiamondAcorns), Constants::STORE_DIAMOND_ACORN_CURRENCY_ID);
    EXPECT_TRUE(GiftPrize::ItemOf(GiftPrize::kRareCloth).empty());
    // The two mappings must undo each other for rarities 0 to 3; an id that is no cloth answers
    // -1, which cannot be mistaken for a rarity.
    for (int rarity = 0; rarity < 4; ++rarity) {
        EXPECT_EQ(GiftPrize::ClothRarity(GiftPrize::ClothPrizeOf(rarity)), rarity);
    }
    EXPECT_EQ(GiftPrize::ClothRarity(GiftPrize::kGoldenGifts), -1);
}

// The tests compare whole English strings, so the texts are loaded and the language is set here.
// Starting the economy is left to each test, because one of them needs the time before it exists.
class GiftPrizeGiveTest : public EconomyFolder {
  protected:
    void SetUp() override {
        GiftTexts::Load();
        platform::Localisation::SetLanguage("en-US");
    }
};

TEST_F(GiftPrizeGiveTest, AGivenPrizeSaysWhatCameAndTheNewTotal) {
    StartEconomy(platform::EconomyCatalogue::From(StoreAssets()));
    const std::string acorns(Constants::STORE_ACORN_CURRENCY_ID);
    // Five acorns are there beforehand so that the total, 5 + 18 = 23, differs from the amount
    // won; a text that repeated the prize as the total would fail.
    platform::Economy::GiveItem(acorns, 5);
    const GiftPrize::Outcome outcome = GiftPrize::Give(GiftPrize::kAcorns, acorns, 18);
    EXPECT_TRUE(outcome.given);
    EXPECT_EQ(platform::Economy::GetItemBalance(acorns), 23);
    const GiftPrize::Texts texts = GiftPrize::TextsFor(outcome);
    EXPECT_EQ(texts.title, "YOU GOT\nBAG OF ACORNS");
    EXPECT_EQ(texts.detail, "+18 gold acorns\nYou now have 23 in total");

    const std::string revive(Constants::STORE_REVIVE_ID);
    const GiftPrize::Outcome one = GiftPrize::Give(GiftPrize::kRevive, revive, 1);
    EXPECT_EQ(GiftPrize::TextsFor(one).detail, "+1 EXTRA LIFE\nYou now have 1 in total");
    // Gifts and golden gifts share their detail keys; only the title differs.
    const std::string golden(Constants::STORE_GOLDEN_GIFT_ID);
    const GiftPrize::Texts pile = GiftPrize::TextsFor(GiftPrize::Give(GiftPrize::kGoldenGifts, golden, 2));
    EXPECT_EQ(pile.title, "YOU GOT\nPILE OF GOLDEN GIFTS");
    EXPECT_EQ(pile.detail, "+2 gifts\nYou now have 2 in total");
}

TEST_F(GiftPrizeGiveTest, AnOwnedClothIsShownButNotGivenAgain) {
    StartEconomy(platform::EconomyCatalogue::From(StoreAssets()));
    const std::string cap = StoreAssets::CCLOTH_BOY_CAP.itemId;
    const GiftPrize::Outcome first = GiftPrize::Give(GiftPrize::kCommonCloth, cap, 1);
    EXPECT_TRUE(first.given);
    // A cloth's detail line shows its rarity, where the countable prizes above show an amount and
    // a total.
    EXPECT_EQ(GiftPrize::TextsFor(first, "cap_name").detail, "Common");

    // The second grant of the same cloth must leave the balance at 1. The outcome keeps given and
    // owned apart, so the text can tell an owned cloth from a failed delivery.
    const GiftPrize::Outcome again = GiftPrize::Give(GiftPrize::kCommonCloth, cap, 1);
    EXPECT_FALSE(again.given);
    EXPECT_TRUE(again.owned);
    EXPECT_EQ(platform::Economy::GetItemBalance(cap), 1);
    const GiftPrize::Texts texts = GiftPrize::TextsFor(again, "cap_name");
    EXPECT_EQ(texts.detail, "Common\nAlready in your wardrobe");
}

TEST_F(GiftPrizeGiveTest, APrizeTheEconomyCannotTakeIsNotShownAsGiven) {
    // The capture is in place before the first Give, so that messages logged by either grant can
    // be found at the end.
    platform::ScopedLogCapture log;
    // No economy yet: the grant is logged and the text claims nothing.
    const GiftPrize::Outcome early =
        GiftPrize::Give(GiftPrize::kAcorns, std::string(Constants::STORE_ACORN_CURRENCY_ID), 40);
    EXPECT_FALSE(early.given);
    EXPECT_EQ(GiftPrize::TextsFor(early).detail, "It could not be delivered, try again later");

    // A catalogue without the item.
    StartEconomy(platform::EconomyCatalogue{});
    const GiftPrize::Outcome missing =
        GiftPrize::Give(GiftPrize::kHeadStart, std::string(Constants::STORE_HEADSTART_ID), 1);
    EXPECT_FALSE(missing.given);
    // A successful detail begins with "+" and the amount, so finding no plus sign proves that no
    // gain is claimed.
    EXPECT_EQ(GiftPrize::TextsFor(missing).detail.find('+'), std::string::npos);
    EXPECT_TRUE(log.Contains("the catalogue has no"));
}

TEST(GiftPrizeTest, NothingAndNamedEntriesGiveNothingAndKeepTheDisplay) {
    // With an empty item id and amount 0 there is nothing to grant. Both texts stay empty, which
    // is how a caller can tell that its display is to be left as it is.
    for (const int id : {GiftPrize::kNothing, 11, 14}) {
        const GiftPrize::Outcome outcome = GiftPrize::Give(id, "", 0);
        EXPECT_FALSE(outcome.given);
        const GiftPrize::Texts texts = GiftPrize::TextsFor(outcome);
        EXPECT_TRUE(texts.title.empty() && texts.detail.empty()) << "id " << id;
    }
}

}  // namespace
