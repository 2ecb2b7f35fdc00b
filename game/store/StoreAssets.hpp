/*
 * Holds the store's goods as data and offers them in two forms: the overridden reads hand whole
 * lists to the economy service, and the static references let game code name one item or category
 * directly. The building operations turn prices and settings into Purchase values and JSON text.
 * The clothes screen later parses such JSON out of an item's description to get its cloth records
 * back. Categories carry item ids, not items, so the id is what ties a category to a good and to
 * the player's balance of it.
 */
#pragma once

#include "platform/engine/Color.hpp"
#include "platform/services/EconomyCatalogueSource.hpp"
#include "platform/services/Purchase.hpp"
#include "platform/services/VirtualCategory.hpp"
#include "platform/services/VirtualItem.hpp"

#include <span>
#include <string>
#include <string_view>
#include <vector>

/// The fixed catalogue handed to the economy service: two currencies, ten real-money packs, four
/// consumables, nine power-ups with six upgrade levels each, ninety clothes, two characters and eleven
/// categories.
///
/// The items and categories are built once, on the first use of any of them or of the source's reads, and
/// never change; the static members below are bound to that one build when this file's statics are
/// initialised, so they must not be read from another file's static initialiser. Every instance of the class
/// reads the same build.
class StoreAssets : public platform::EconomyCatalogueSource {
  public:
    // A compile-time constant, so unlike the item references below it does not depend on the
    // catalogue build and can be read at any time, static initialisers included.
    static constexpr int kVersion = 75;

    /// 75.
    int GetVersion() const override;
    /// Acorns, then diamond acorns.
    std::vector<platform::VirtualItem> GetCurrencies() const override;
    /// The 163 goods: each power-up followed by its levels, the first clothes, the characters, each
    /// consumable followed by its pack, then the other clothes.
    std::vector<platform::VirtualItem> GetGoods() const override;
    /// Acorn bag, box, chest, then diamond bag, box, chest.
    std::vector<platform::VirtualItem> GetCurrencyPacks() const override;
    /// The eleven categories, currencies first, characters last.
    std::vector<platform::VirtualCategory> GetCategories() const override;

    // Building operations.
    /// A market purchase whose product id is the item id.
    static platform::Purchase RealPurchase(std::string_view itemId, double price);
    /// amount of the currency whose item id is currencyType.
    static platform::Purchase VirtualPurchase(int amount, std::string_view currencyType);
    /// A power-up record as JSON; the description is its descriptionKey.
    static std::string UpgradeInfo(std::string_view description, std::string_view iconPath,
                                   platform::Color color, float baseDuration, float durationMultiplier,
                                   std::string_view unit);
    /// A cloth record as JSON, with the colours the picker offers or none.
    static std::string CustomClothInfo(std::string_view description, std::string_view type, int pathIndex,
                                       int rarity, bool removeParts, std::span<const platform::Color> colors);
    // For a cloth without picker colours; the other arguments are those of the overload above. The
    // clothes screen reads the record back with CustomClothInfo::FromJson and compares its type,
    // letter for letter, with its own slot names, such as "Eyes" or "PawL". A cloth whose type
    // matches none of them is never listed.
    static std::string CustomClothInfo(std::string_view description, std::string_view type, int pathIndex,
                                       int rarity, bool removeParts);
    /// A character record as JSON.
    static std::string CharacterInfo(std::string_view description, std::string_view pathName);

    // Currencies.
    static const platform::VirtualItem& ACORN_CURRENCY;
    // The getters return vectors by value, so an item taken from GetCurrencies() is a different
    // object from the one referred to here. Compare itemId, not addresses.
    static const platform::VirtualItem& DIAMOND_ACORN_CURRENCY;
    // Packs bought with real money.
    static const platform::VirtualItem& ACORN_BAG_PACK;
    // RealPurchase takes the item id as the market's product id, so changing the id of a
    // real-money pack also changes which product the market is asked for.
    static const platform::VirtualItem& ACORN_BOX_PACK;
    static const platform::VirtualItem& ACORN_CHEST_PACK;
    static const platform::VirtualItem& DIAMOND_BAG_PACK;
    static const platform::VirtualItem& DIAMOND_BOX_PACK;
    static const platform::VirtualItem& DIAMOND_CHEST_PACK;
    // This pack and the next three contain consumables, not currency. GetGoods() therefore returns
    // them, each after its consumable, and GetCurrencyPacks() leaves them out. Its six packs and
    // these four make up the ten of PURCHASABLE_CATEGORY.
    static const platform::VirtualItem& REVIVE_PACK;
    static const platform::VirtualItem& HEADSTART_PACK;
    static const platform::VirtualItem& GIFT_PACK;
    static const platform::VirtualItem& GOLDEN_GIFT_PACK;
    // Consumables.
    static const platform::VirtualItem& REVIVE;
    // The consumable, a separate item from the power-up UpgradeHEADSTART further down. Mixing up
    // the two names compiles without complaint, because both are references to the same type.
    static const platform::VirtualItem& HEADSTART;
    static const platform::VirtualItem& GIFT;
    static const platform::VirtualItem& GOLDEN_GIFT;
    // Power-ups, each followed by its six upgrade levels.
    static const platform::VirtualItem& UpgradePROTECTION;
    // Each level is a good of its own, so one power-up takes seven places in GetGoods(). Nine
    // power-ups give 63 goods; with 90 clothes, 2 characters, 4 consumables and their 4 packs that
    // makes the 163 returned there.
    static const platform::VirtualItem& PROTECTIONLvl1;
    static const platform::VirtualItem& PROTECTIONLvl2;
    static const platform::VirtualItem& PROTECTIONLvl3;
    static const platform::VirtualItem& PROTECTIONLvl4;
    static const platform::VirtualItem& PROTECTIONLvl5;
    static const platform::VirtualItem& PROTECTIONLvl6;
    // The naming is the same for all nine power-ups: Upgrade plus the stem is the power-up itself,
    // and the stem plus Lvl1 to Lvl6 are its levels.
    static const platform::VirtualItem& UpgradeGOLD_ACORN;
    static const platform::VirtualItem& GOLD_ACORNLvl1;
    static const platform::VirtualItem& GOLD_ACORNLvl2;
    static const platform::VirtualItem& GOLD_ACORNLvl3;
    static const platform::VirtualItem& GOLD_ACORNLvl4;
    static const platform::VirtualItem& GOLD_ACORNLvl5;
    static const platform::VirtualItem& GOLD_ACORNLvl6;
    static const platform::VirtualItem& UpgradeMULTI_COG;
    static const platform::VirtualItem& MULTI_COGLvl1;
    static const platform::VirtualItem& MULTI_COGLvl2;
    static const platform::VirtualItem& MULTI_COGLvl3;
    static const platform::VirtualItem& MULTI_COGLvl4;
    static const platform::VirtualItem& MULTI_COGLvl5;
    static const platform::VirtualItem& MULTI_COGLvl6;
    static const platform::VirtualItem& UpgradeSLOW_MO;
    static const platform::VirtualItem& SLOW_MOLvl1;
    static const platform::VirtualItem& SLOW_MOLvl2;
    static const platform::VirtualItem& SLOW_MOLvl3;
    static const platform::VirtualItem& SLOW_MOLvl4;
    static const platform::VirtualItem& SLOW_MOLvl5;
    static const platform::VirtualItem& SLOW_MOLvl6;
    // First of three neighbours, with breathe longer and drop more, that belong to
    // UPGRADES_NC_CATEGORY.
    static const platform::VirtualItem& UpgradeHEADSTART;
    static const platform::VirtualItem& HEADSTARTLvl1;
    static const platform::VirtualItem& HEADSTARTLvl2;
    static const platform::VirtualItem& HEADSTARTLvl3;
    static const platform::VirtualItem& HEADSTARTLvl4;
    static const platform::VirtualItem& HEADSTARTLvl5;
    static const platform::VirtualItem& HEADSTARTLvl6;
    static const platform::VirtualItem& UpgradeBREATHE_LONGER;
    static const platform::VirtualItem& BREATHE_LONGERLvl1;
    static const platform::VirtualItem& BREATHE_LONGERLvl2;
    static const platform::VirtualItem& BREATHE_LONGERLvl3;
    static const platform::VirtualItem& BREATHE_LONGERLvl4;
    static const platform::VirtualItem& BREATHE_LONGERLvl5;
    static const platform::VirtualItem& BREATHE_LONGERLvl6;
    static const platform::VirtualItem& UpgradeDROP_MORE;
    static const platform::VirtualItem& DROP_MORELvl1;
    static const platform::VirtualItem& DROP_MORELvl2;
    static const platform::VirtualItem& DROP_MORELvl3;
    static const platform::VirtualItem& DROP_MORELvl4;
    static const platform::VirtualItem& DROP_MORELvl5;
    static const platform::VirtualItem& DROP_MORELvl6;
    // From here the dropping power-ups resume, so the place in this list does not tell the
    // category. Protection, gold acorn, multi cog, slow-mo, magnet and teleport are the six that
    // drop.
    static const platform::VirtualItem& UpgradeMAGNET;
    static const platform::VirtualItem& MAGNETLvl1;
    static const platform::VirtualItem& MAGNETLvl2;
    static const platform::VirtualItem& MAGNETLvl3;
    static const platform::VirtualItem& MAGNETLvl4;
    static const platform::VirtualItem& MAGNETLvl5;
    static const platform::VirtualItem& MAGNETLvl6;
    static const platform::VirtualItem& UpgradeTELEPORT;
    static const platform::VirtualItem& TELEPORTLvl1;
    static const platform::VirtualItem& TELEPORTLvl2;
    static const platform::VirtualItem& TELEPORTLvl3;
    static const platform::VirtualItem& TELEPORTLvl4;
    static const platform::VirtualItem& TELEPORTLvl5;
    static const platform::VirtualItem& TELEPORTLvl6;
    // Clothes.
    static const platform::VirtualItem& CCLOTH_BOY_CAP;
    // These members are only declared here. A new one also needs its single definition in a source
    // file, or its first use fails to link. The clothes screen does not go through these names: it
    // walks the itemIds of the six CC categories, so a cloth whose id is in none of them gets no
    // row.
    static const platform::VirtualItem& CCLOTH_PIRATE_TRICONRNE;
    static const platform::VirtualItem& CCLOTH_ASH_CAP;
    static const platform::VirtualItem& CCLOTH_GAS_MASK;
    static const platform::VirtualItem& CCLOTH_HEADPHONES;
    static const platform::VirtualItem& CCLOTH_BERET;
    static const platform::VirtualItem& CCLOTH_TOP_HAT;
    static const platform::VirtualItem& CCLOTH_SAIYAJIN;
    static const platform::VirtualItem& CCLOTH_RABBIT_HAT;
    static const platform::VirtualItem& CCLOTH_BATCOON;
    static const platform::VirtualItem& CCLOTH_COWBOY;
    static const platform::VirtualItem& CCLOTH_MUSHROOM_HEAD;
    static const platform::VirtualItem& CCLOTH_BANDANA;
    static const platform::VirtualItem& CCLOTH_CROWN;
    static const platform::VirtualItem& CCLOTH_COONDALF;
    static const platform::VirtualItem& CCLOTH_MOUSE;
    static const platform::VirtualItem& CCLOTH_HORN_HEAD;
    static const platform::VirtualItem& CCLOTH_CLOWN_HAIR;
    static const platform::VirtualItem& CCLOTH_MASTER_CHIEF;
    static const platform::VirtualItem& CCLOTH_ZORRO;
    static const platform::VirtualItem& CCLOTH_NARUTO_HEADBAND;
    static const platform::VirtualItem& CCLOTH_DOVAHKOON;
    // The clothes screen leaves out the id held in Constants::STORE_CLOTH_VEXLEYETE whatever the
    // selected category or balance, so listing that id in a category does not put it on sale
    // there.
    static const platform::VirtualItem& CCLOTH_VEXLEYETE;
    static const platform::VirtualItem& CCLOTH_SHUTTER_SHADES;
    static const platform::VirtualItem& CCLOTH_PIRATE_EYE_PATCH;
    static const platform::VirtualItem& CCLOTH_SCOUTER;
    static const platform::VirtualItem& CCLOTH_MONOCLE;
    static const platform::VirtualItem& CCLOTH_AVIATOR;
    static const platform::VirtualItem& CCLOTH_DEAL_IT;
    static const platform::VirtualItem& CCLOTH_LORVETH;
    static const platform::VirtualItem& CCLOTH_CRAZY_GLASSES;
    static const platform::VirtualItem& CCLOTH_SMALL_BEARD;
    static const platform::VirtualItem& CCLOTH_PIRATE_BEARD;
    static const platform::VirtualItem& CCLOTH_BREATHER;
    static const platform::VirtualItem& CCLOTH_BEARD_4;
    static const platform::VirtualItem& CCLOTH_BEARD_5;
    static const platform::VirtualItem& CCLOTH_BEARD_6;
    static const platform::VirtualItem& CCLOTH_BEARD_7;
    static const platform::VirtualItem& CCLOTH_BEARD_8;
    static const platform::VirtualItem& CCLOTH_CHUPA;
    static const platform::VirtualItem& CCLOTH_BEARD_10;
    static const platform::VirtualItem& CCLOTH_NOSE;
    static const platform::VirtualItem& CCLOTH_TEETH;
    static const platform::VirtualItem& CCLOTH_SMOKE_PIPE;
    static const platform::VirtualItem& CCLOTH_BALACLAVA;
    static const platform::VirtualItem& CCLOTH_BLING_BLING;
    static const platform::VirtualItem& CCLOTH_STRIPED_TIE;
    static const platform::VirtualItem& CCLOTH_AZTEC;
    static const platform::VirtualItem& CCLOTH_SCARF;
    static const platform::VirtualItem& CCLOTH_SUPER_NECK;
    static const platform::VirtualItem& CCLOTH_DOG_COLLAR;
    static const platform::VirtualItem& CCLOTH_CROSS;
    static const platform::VirtualItem& CCLOTH_DRAGON_BALL;
    static const platform::VirtualItem& CCLOTH_CLOWN_TIE;
    static const platform::VirtualItem& CCLOTH_BOW_TIE;
    static const platform::VirtualItem& CCLOTH_BONE_WINGS;
    static const platform::VirtualItem& CCLOTH_COBRA_NECK;
    static const platform::VirtualItem& CCLOTH_NECK_TOWEL;
    // Footwear comes as separate left and right items, each with its own id and hence its own
    // balance. Sixteen left ones start here: the first four carry LEFT in front, the other twelve
    // end in _L.
    static const platform::VirtualItem& CCLOTH_LEFT_SNEAKER;
    static const platform::VirtualItem& CCLOTH_LEFT_WOODEN_LEG;
    static const platform::VirtualItem& CCLOTH_LEFT_BUNNY_SLIPPER;
    static const platform::VirtualItem& CCLOTH_LEFT_MUSHROOM_SLIPPER;
    static const platform::VirtualItem& CCLOTH_ALLSTAR_L;
    static const platform::VirtualItem& CCLOTH_DUCKFEET_L;
    static const platform::VirtualItem& CCLOTH_BLACK_SHOE_L;
    static const platform::VirtualItem& CCLOTH_BOOT_L;
    static const platform::VirtualItem& CCLOTH_CLOWN_SHOE_L;
    static const platform::VirtualItem& CCLOTH_CLOWN_SHOE2_L;
    static const platform::VirtualItem& CCLOTH_CROSSFIT_L;
    static const platform::VirtualItem& CCLOTH_DBZ_SHOE_L;
    static const platform::VirtualItem& CCLOTH_COONDALF_BOOT_L;
    static const platform::VirtualItem& CCLOTH_BONE_SHOE_L;
    static const platform::VirtualItem& CCLOTH_VANS_L;
    static const platform::VirtualItem& CCLOTH_KIRBY_L;
    // The sixteen right counterparts, declared in the same order as the left ones. Keep the two
    // runs in step when adding a pair.
    static const platform::VirtualItem& CCLOTH_RIGHT_SNEAKER;
    static const platform::VirtualItem& CCLOTH_RIGHT_WOODEN_LEG;
    static const platform::VirtualItem& CCLOTH_RIGHT_BUNNY_SLIPPER;
    static const platform::VirtualItem& CCLOTH_RIGHT_MUSHROOM_SLIPPER;
    static const platform::VirtualItem& CCLOTH_ALLSTAR_R;
    static const platform::VirtualItem& CCLOTH_DUCKFEET_R;
    static const platform::VirtualItem& CCLOTH_BLACK_SHOE_R;
    static const platform::VirtualItem& CCLOTH_BOOT_R;
    static const platform::VirtualItem& CCLOTH_CLOWN_SHOE_R;
    static const platform::VirtualItem& CCLOTH_CLOWN_SHOE2_R;
    static const platform::VirtualItem& CCLOTH_CROSSFIT_R;
    static const platform::VirtualItem& CCLOTH_DBZ_SHOE_R;
    static const platform::VirtualItem& CCLOTH_COONDALF_BOOT_R;
    static const platform::VirtualItem& CCLOTH_BONE_SHOE_R;
    static const platform::VirtualItem& CCLOTH_VANS_R;
    static const platform::VirtualItem& CCLOTH_KIRBY_R;
    // Characters.
    static const platform::VirtualItem& CHARACTER_RACCOON;
    // Characters use the CharacterInfo record, not the cloth record, and the clothes screen never
    // reads their category.
    static const platform::VirtualItem& CHARACTER_FOX;

    // Categories, in the order the economy is handed them.
    static const platform::VirtualCategory& CURRENCIES_CATEGORY;
    /// The power-ups that drop during a run.
    static const platform::VirtualCategory& UPGRADES_CATEGORY;
    /// Head start, breathe longer and drop more: they never drop.
    static const platform::VirtualCategory& UPGRADES_NC_CATEGORY;
    /// The ten real-money packs, in the more-acorns screen's order.
    static const platform::VirtualCategory& PURCHASABLE_CATEGORY;
    // The clothes screen loads the six CC categories in this order: chest, eyes, head, mouth, left
    // paw, right paw. Within a category it keeps the order of itemIds, so reordering the ids
    // reorders the rows.
    static const platform::VirtualCategory& CC_CHEST_CATEGORY;
    // Being in a CC category only gets a cloth loaded. The button it appears under is decided by
    // the type in its own record, so the two have to agree.
    static const platform::VirtualCategory& CC_EYES_CATEGORY;
    static const platform::VirtualCategory& CC_HEAD_CATEGORY;
    static const platform::VirtualCategory& CC_MOUTH_CATEGORY;
    // Left and right are two categories here, but the clothes screen shows them together under
    // "PawL". Since the left ids are loaded first, the left rows come above the right ones.
    static const platform::VirtualCategory& CC_PAW_L_CATEGORY;
    static const platform::VirtualCategory& CC_PAW_R_CATEGORY;
    static const platform::VirtualCategory& CHARACTERS_CATEGORY;
};
