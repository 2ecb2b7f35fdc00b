#pragma once

#include <span>
#include <string>

/// What a gift prize id gives, shared by the gifts of the claw machine and the level prizes: the weighted
/// draw over a table of weights, the amount a prize gives, and the give through the economy with the texts
/// that say what arrived.
///
/// Prize ids: 0 nothing, 1 acorns, 2 head start, 3 revive, 4 gifts, 5 common cloth, 6 rare cloth, 7 golden
/// gifts, 8 ultra-rare cloth, 9 diamond acorns, 10 legendary cloth; 11 and above name an entry of the
/// machine's name list and give nothing.
class GiftPrize {
  public:
    static constexpr int kNothing = 0;
    static constexpr int kAcorns = 1;
    static constexpr int kHeadStart = 2;
    static constexpr int kRevive = 3;
    static constexpr int kGifts = 4;
    static constexpr int kCommonCloth = 5;
    static constexpr int kRareCloth = 6;
    static constexpr int kGoldenGifts = 7;
    static constexpr int kUltraRareCloth = 8;
    static constexpr int kDiamondAcorns = 9;
    static constexpr int kLegendaryCloth = 10;
    /// The kinds a report counts prizes by, indexed by prize id.
    static constexpr int kKinds = 11;

    /// What one opened prize came to.
    struct Outcome {
        int id = kNothing;
        /// The catalogue item; empty for nothing and for named entries.
        std::string itemId;
        /// What the prize meant to give.
        int amount = 0;
        /// The economy took the give.
        bool given = false;
        /// A cloth the player already had: shown, not given again.
        bool owned = false;
        /// The item's balance after the give, as the economy reports it.
        int balance = 0;
    };

    /// The title and detail lines of the prize display.
    struct Texts {
        std::string title;
        std::string detail;
    };

    /// How the display shows a fixed-item prize: its picture with the picture's scale, and the keys of the
    /// title and of the detail for one and for more.
    struct Look {
        const char* sprite;
        float scale;
        const char* titleKey;
        const char* oneKey;
        const char* manyKey;
    };

    GiftPrize() = delete;

    /// The look of ids 1, 2, 3, 4, 7 and 9; null for any other id.
    static const Look* LookOf(int id);

    /// The weighted draw: x uniform in [0, sum of weights] (single precision) picks the first id whose
    /// running total exceeds x; 0 when none does (an empty or all-zero table, or x at the sum).
    static int GenerateRandomGift(std::span<const float> weights);
    /// The id that the draw x picks; the deterministic half of GenerateRandomGift.
    static int PickByWeight(std::span<const float> weights, float x);

    /// The fixed catalogue item of ids 1, 2, 3, 4, 7 and 9; empty for any other id.
    static std::string ItemOf(int id);
    /// 0 to 3 for the cloth ids 5, 6, 8 and 10; -1 for any other id.
    static int ClothRarity(int id);
    /// The cloth id of a rarity 0 to 3; 0 for any other rarity.
    static int ClothPrizeOf(int rarity);
    static bool IsCloth(int id) { return ClothRarity(id) >= 0; }

    /// The amount of a fixed-item prize for a uniform r in [0, 1]: trunc(clamp(r^3 x top, least, top)) in
    /// single precision, or the flat 1 (2 from a golden gift) of head starts and revives. 1 for a cloth, 0
    /// for nothing and named entries.
    static int Amount(int id, bool golden, float r);
    /// Whether the amount of id depends on the draw r.
    static bool AmountIsDrawn(int id);

    /// Gives the prize: amount x itemId for a fixed item, one cloth when none is owned. A give the economy
    /// refuses is logged and the outcome says it was not given.
    static Outcome Give(int id, const std::string& itemId, int amount);

    /// The display's lines for an outcome; clothName is the cloth's shown name. Nothing and named entries
    /// have no lines (empty): the display keeps the template's.
    static Texts TextsFor(const Outcome& outcome, const std::string& clothName = "");
};
