/*
 * Turns a prize id into what the player gets: a weighted draw picks the id, a cubic curve picks
 * the amount, and Give hands the item to the economy and records the result in an Outcome.
 * TextsFor reads that Outcome, so the display's lines follow what was really given and not what
 * was drawn. Nothing is kept between calls; the tables are constant, and the lookups that point
 * into them answer null for an id they do not cover.
 */
#include "game/store/GiftPrize.hpp"

#include <algorithm>
#include <string_view>

#include "game/models/Constants.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Random.hpp"
#include "platform/services/Economy.hpp"
#include "platform/services/VirtualItemNotFoundException.hpp"
#include "platform/text/Localisation.hpp"

namespace {

std::string Text(std::string_view key) {
    return platform::Localisation::Get(key);
}

// The top and the least of a drawn amount, for a normal and a golden gift.
struct Range {
    float top;
    float least;
};

struct DrawnAmount {
    Range normal;
    Range golden;
};

// Amount and AmountIsDrawn both go by the null returned here, so a case added to this switch
// reaches both. The statics live as long as the program, which keeps the returned pointers valid.
const DrawnAmount* DrawnAmountOf(int id) {
    static const DrawnAmount acorns{{150.0f, 1.0f}, {550.0f, 10.0f}};
    static const DrawnAmount gifts{{7.0f, 1.0f}, {15.0f, 1.0f}};
    static const DrawnAmount goldenGifts{{3.0f, 1.0f}, {3.0f, 1.0f}};
    static const DrawnAmount diamonds{{10.0f, 1.0f}, {10.0f, 1.0f}};
    switch (id) {
        case GiftPrize::kAcorns:
            return &acorns;
        case GiftPrize::kGifts:
            return &gifts;
        case GiftPrize::kGoldenGifts:
            return &goldenGifts;
        case GiftPrize::kDiamondAcorns:
            return &diamonds;
        default:
            return nullptr;
    }
}

}  // namespace

// For x of 0 or more, a zero weight can't be picked, as it leaves the running total where it was.
// With weights 2, 0, 3, an x of 1.9 gives 0, while 2.0 is not below the total at index 0 or 1 and
// gives 2.
int GiftPrize::PickByWeight(std::span<const float> weights, float x) {
    float total = 0.0f;
    for (std::size_t j = 0; j < weights.size(); ++j) {
        total += weights[j];
        if (x < total) {
            return static_cast<int>(j);
        }
    }
    return kNothing;
}

int GiftPrize::GenerateRandomGift(std::span<const float> weights) {
    float sum = 0.0f;
    for (const float w : weights) {
        sum += w;
    }
    // Negated so that a NaN sum also ends here. The weights are added in the same order as in
    // PickByWeight, so both arrive at the same total.
    if (!(sum > 0.0f)) {
        return kNothing;
    }
    return PickByWeight(weights, platform::Random::Range(0.0f, sum));
}

std::string GiftPrize::ItemOf(int id) {
    switch (id) {
        case kAcorns:
            return std::string(Constants::STORE_ACORN_CURRENCY_ID);
        case kHeadStart:
            return std::string(Constants::STORE_HEADSTART_ID);
        case kRevive:
            return std::string(Constants::STORE_REVIVE_ID);
        case kGifts:
            return std::string(Constants::STORE_GIFT_ID);
        case kGoldenGifts:
            return std::string(Constants::STORE_GOLDEN_GIFT_ID);
        case kDiamondAcorns:
            return std::string(Constants::STORE_DIAMOND_ACORN_CURRENCY_ID);
        default:
            return {};
    }
}

int GiftPrize::ClothRarity(int id) {
    switch (id) {
        case kCommonCloth:
            return 0;
        case kRareCloth:
            return 1;
        case kUltraRareCloth:
            return 2;
        case kLegendaryCloth:
            return 3;
        default:
            return -1;
    }
}

int GiftPrize::ClothPrizeOf(int rarity) {
    static constexpr int kByRarity[] = {kCommonCloth, kRareCloth, kUltraRareCloth, kLegendaryCloth};
    return rarity >= 0 && rarity < 4 ? kByRarity[rarity] : kNothing;
}

bool GiftPrize::AmountIsDrawn(int id) {
    return DrawnAmountOf(id) != nullptr;
}

int GiftPrize::Amount(int id, bool golden, float r) {
    if (id == kHeadStart || id == kRevive) {
        return golden ? 2 : 1;
    }
    if (IsCloth(id)) {
        return 1;
    }
    const DrawnAmount* drawn = DrawnAmountOf(id);
    if (drawn == nullptr) {
        return 0;
    }
    const Range range = golden ? drawn->golden : drawn->normal;
    // Cubing r makes small amounts far more likely. For acorns with r = 0.5, 0.125 x 150 = 18.75
    // gives 18, and 68.75 from a golden gift gives 68; for normal gifts 0.875 is raised to 1. The
    // cast drops the fraction, so the top itself needs r at 1.
    const float cube = r * r * r * range.top;
    return static_cast<int>(std::clamp(cube, range.least, range.top));
}

const GiftPrize::Look* GiftPrize::LookOf(int id) {
    static const Look kLooks[] = {
        {"Acorns Icons/bagAcorns", 3.0f, "purchases_bag_pack", "gift_text_gold_acorn",
         "gift_text_gold_acorns"},
        {"Acorns Icons/headstartPack", 2.5f, "upgrades_headstart", "upgrades_headstart",
         "upgrades_headstarts"},
        {"Acorns Icons/revivePack", 2.5f, "extra_life", "extra_life", "extra_lifes"},
        {"Acorns Icons/chestGifts", 3.0f, "purchases_chest_pack_gift", "gift_text_gift", "gift_text_gifts"},
        {"Acorns Icons/pileGoldenGifts", 3.0f, "purchases_pile_pack_gift", "gift_text_gift",
         "gift_text_gifts"},
        {"Acorns Icons/bagDiamondAcorns", 3.0f, "purchases_bag_pack_diamond", "gift_text_diamond_acorn",
         "gift_text_diamond_acorns"},
    };
    // The slots follow the rows of the table and not the ids: 7 is in slot 4 and 9 in slot 5.
    // Moving a row means changing its index here.
    switch (id) {
        case kAcorns:
            return &kLooks[0];
        case kHeadStart:
            return &kLooks[1];
        case kRevive:
            return &kLooks[2];
        case kGifts:
            return &kLooks[3];
        case kGoldenGifts:
            return &kLooks[4];
        case kDiamondAcorns:
            return &kLooks[5];
        default:
            return nullptr;
    }
}

// Fills in id, item and amount before any check, so a prize that can't be given still tells the
// display what it was.
GiftPrize::Outcome GiftPrize::Give(int id, const std::string& itemId, int amount) {
    Outcome outcome;
    outcome.id = id;
    outcome.itemId = itemId;
    outcome.amount = amount;
    const bool prize = LookOf(id) != nullptr || IsCloth(id);
    if (!prize || itemId.empty() || amount <= 0) {
        return outcome;
    }
    if (!platform::Economy::IsInitialized()) {
        platform::Log::Warning("GiftPrize: a prize was opened before the economy was ready");
        return outcome;
    }
    try {
        const int before = platform::Economy::GetItemBalance(itemId);
        // The balance is read before the give, so a cloth already in stock returns with owned set
        // and given still false; TextsFor has to test owned first for that reason.
        if (IsCloth(id) && before > 0) {
            outcome.owned = true;
            outcome.balance = before;
            return outcome;
        }
        platform::Economy::GiveItem(itemId, IsCloth(id) ? 1 : amount);
        outcome.given = true;
        outcome.balance = platform::Economy::GetItemBalance(itemId);
    } catch (const platform::VirtualItemNotFoundException&) {
        // The player keeps opening gifts; the display says this one did not arrive.
        platform::Log::Warning("GiftPrize: the catalogue has no {}", itemId);
    }
    return outcome;
}

// With the English texts, 18 acorns that bring the balance to 118 read "+18 gold acorns" and "You
// now have 118 in total". A failed give keeps the title but replaces both lines; for a cloth the
// failure goes under the rarity.
GiftPrize::Texts GiftPrize::TextsFor(const Outcome& outcome, const std::string& clothName) {
    Texts texts;
    const int rarity = ClothRarity(outcome.id);
    if (rarity >= 0) {
        texts.title = Text("gift_text") + "\n" + clothName;
        texts.detail = Text("ccloth_rarity_" + std::to_string(rarity));
        if (outcome.owned) {
            texts.detail += "\n" + Text("gift_text_owned");
        } else if (!outcome.given) {
            texts.detail += "\n" + Text("gift_text_not_given");
        }
        return texts;
    }
    const Look* look = LookOf(outcome.id);
    if (look == nullptr) {
        return texts;
    }
    texts.title = Text("gift_text") + "\n" + Text(look->titleKey);
    if (!outcome.given) {
        texts.detail = Text("gift_text_not_given");
        return texts;
    }
    texts.detail = outcome.amount == 1 ? "+1 " + Text(look->oneKey)
                                       : "+" + std::to_string(outcome.amount) + " " + Text(look->manyKey);
    texts.detail += "\n" + Text("gift_text_total") + " " + std::to_string(outcome.balance) + " " +
                    Text("gift_text_total2");
    return texts;
}
