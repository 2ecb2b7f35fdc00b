/*
 * Gathers the fixed texts and small indexes that other code uses to name settings, ad placements,
 * preferences and store items. Nothing here runs or holds state: each member is a compile-time
 * constant reached through the class name. The texts act as identities and are matched character
 * by character, so changing one makes values saved under the old text unreachable, while renaming
 * a C++ member alone changes no data. Most texts follow their member's name, but several groups
 * differ, and comments at those groups say how.
 */
#pragma once

#include <string_view>

/// The game's string ids: setting ids, preference keys, the secure-key index of each kind of data and the
/// item id of every store item.
class Constants {
  public:
    // No object can be made, since the class has only static members. Being static constexpr, they
    // are also implicitly inline, so including this header in many sources still gives one
    // definition of each and needs no matching .cpp file.
    Constants() = delete;

    // Settings.
    static constexpr std::string_view SETTINGS_IDS_SOUND = "ZIBBET_SETTINGS_IDS_SOUND";
    // In this group the text is "ZIBBET_" followed by the member's name, so SETTINGS_IDS_MUSIC
    // reads "ZIBBET_SETTINGS_IDS_MUSIC". Keep the two in step when adding a setting, and keep
    // every text distinct, or two settings would share one identity.
    static constexpr std::string_view SETTINGS_IDS_MUSIC = "ZIBBET_SETTINGS_IDS_MUSIC";
    static constexpr std::string_view SETTINGS_IDS_VIBRATION = "ZIBBET_SETTINGS_IDS_VIBRATION";
    static constexpr std::string_view SETTINGS_IDS_BATTERY = "ZIBBET_SETTINGS_IDS_BATTERY";
    static constexpr std::string_view SETTINGS_IDS_GRAPHICS = "ZIBBET_SETTINGS_IDS_GRAPHICS";
    static constexpr std::string_view SETTINGS_IDS_HELP_SIGNS = "ZIBBET_SETTINGS_IDS_HELP_SIGNS";
    static constexpr std::string_view SETTINGS_IDS_TUTORIAL = "ZIBBET_SETTINGS_IDS_TUTORIAL";
    static constexpr std::string_view SETTINGS_IDS_DEBUGGER = "ZIBBET_SETTINGS_IDS_DEBUGGER";
    // The frame-rate check's flag and counter share the settings id prefix but are preference keys.
    static constexpr std::string_view SETTINGS_IDS_FPS_ANALYZER = "ZIBBET_SETTINGS_IDS_FPS_ANALYZER";
    // The counter's text has no "FPS" in it, so it can't be built by adding "_COUNT" to the flag's
    // key. Code that picks out settings by the shared prefix would also pick up this key and the
    // flag above.
    static constexpr std::string_view SETTINGS_IDS_ANALYZER_COUNT = "ZIBBET_SETTINGS_IDS_ANALYZER_COUNT";

    // Ad placement tags.
    static constexpr std::string_view INCENTIVIZED_DOUBLE_EARNED_ACORNS =
        "ZIBBET_INCENTIVIZED_AD_DOUBLE_EARNED_ACORNS";
    // The texts in this group carry an extra "_AD_" that the member names leave out:
    // INCENTIVIZED_EARN_HEADSTART stands for "ZIBBET_INCENTIVIZED_AD_EARN_HEADSTART". Use the
    // constant rather than building the tag from its name.
    static constexpr std::string_view INCENTIVIZED_EARN_HEADSTART = "ZIBBET_INCENTIVIZED_AD_EARN_HEADSTART";
    static constexpr std::string_view INCENTIVIZED_EARN_REVIVE = "ZIBBET_INCENTIVIZED_AD_EARN_REVIVE";
    // Gifts have a tag in the incentivized family only; the video family below covers doubled
    // acorns, headstart and revive. Code that maps one family to the other needs a separate case
    // for this one.
    static constexpr std::string_view INCENTIVIZED_EARN_GIFTS = "ZIBBET_INCENTIVIZED_AD_EARN_GIFTS";
    // The same reward has a different tag in each family, so "VIDEO" and "INCENTIVIZED" placements
    // for doubled acorns count as two placements, not as two names for one.
    static constexpr std::string_view VIDEO_DOUBLE_EARNED_ACORNS = "ZIBBET_VIDEO_AD_DOUBLE_EARNED_ACORNS";
    static constexpr std::string_view VIDEO_EARN_HEADSTART = "ZIBBET_VIDEO_AD_EARN_HEADSTART";
    static constexpr std::string_view VIDEO_EARN_REVIVE = "ZIBBET_VIDEO_AD_EARN_REVIVE";

    // Preference keys.
    static constexpr std::string_view KEYS_MISSIONS_VERSION = "ZIBBET_KEYS_MISSIONS_VERSION";
    // A key separate from the version key above, so writing one leaves the other as it was. Code
    // that resets missions has to deal with both.
    static constexpr std::string_view KEYS_MISSIONS_AVAILABLE = "ZIBBET_KEYS_MISSIONS_AVAILABLE";
    // The "KEYS_SETTINGS_" keys hold data about the settings as a whole, while the "SETTINGS_IDS_"
    // texts name single settings. The differing prefixes keep the two sets from colliding in one
    // preference store.
    static constexpr std::string_view KEYS_SETTINGS_VERSION = "ZIBBET_KEYS_SETTINGS_VERSION";
    static constexpr std::string_view KEYS_SETTINGS_SETUP = "ZIBBET_KEYS_SETTINGS_SETUP";
    static constexpr std::string_view KEYS_SETTINGS_AVAILABLE = "ZIBBET_KEYS_SETTINGS_AVAILABLE";
    // Height and width are saved under two keys, so a size is complete only when both have been
    // written. Saving one alone leaves it paired with whatever the other key held before.
    static constexpr std::string_view KEYS_SETTINGS_GRAPHICS_QUALITY_HEIGHT =
        "ZIBBET_KEYS_SETTINGS_GRAPHICS_QUALITY_HEIGHT";
    static constexpr std::string_view KEYS_SETTINGS_GRAPHICS_QUALITY_WIDTH =
        "ZIBBET_KEYS_SETTINGS_GRAPHICS_QUALITY_WIDTH";
    // This key has the usual "ZIBBET_KEYS_" form and stands alone. It is not tied to one cloth,
    // unlike the colour keys, which are made from an item id.
    static constexpr std::string_view KEYS_CLOTHS_SETUP = "ZIBBET_KEYS_CLOTHS_SETUP";
    /// Appended to a cloth's item id to name its stored colour index.
    static constexpr std::string_view CLOTH_SUFFIX = "_CLOTH_SUFFIX";
    // From here the keys are complete again, unlike the suffix above, which names nothing until an
    // item id stands before it. For example, STORE_CLOTH_BERET with the suffix gives
    // "ZIBBET_STORE_IDS_CLOTH_BERET_CLOTH_SUFFIX". A std::string has to be made first, since two
    // string_views can't be joined with +.
    static constexpr std::string_view KEYS_PLAYER = "ZIBBET_KEYS_PLAYER";
    static constexpr std::string_view KEYS_HIGHSCORE = "ZIBBET_KEYS_HIGHSCORE";
    static constexpr std::string_view KEYS_STORE_FREE_COINS_AVAILABLE =
        "ZIBBET_KEYS_STORE_FREE_COINS_AVAILABLE";
    static constexpr std::string_view KEYS_TEMPORAL_CONTROL = "ZIBBET_KEYS_TEMPORAL_CONTROL";

    // Stored marker texts.
    static constexpr std::string_view SETTINGS_SETUP_DONE = "on";
    // The two markers differ, "on" and "setup", so a check written against one does not accept the
    // other. Both are lower case and the comparison is exact: "On" or "SETUP" would not count as
    // done.
    static constexpr std::string_view CLOTHS_SETUP_DONE = "setup";

    // Secure-key index per kind of data.
    static constexpr int SECURE_INDEX_SETTINGS = 0;
    // The indexes run from 0 to 4 without a gap, so a table of five entries covers them all. Data
    // written with one index has to be read with the same one, so give a new kind of data the next
    // free number, 5, rather than renumbering or reusing an old one.
    static constexpr int SECURE_INDEX_TIMED_REWARDS = 1;
    static constexpr int SECURE_INDEX_CLOTHS = 2;
    static constexpr int SECURE_INDEX_MISSIONS = 3;
    // The highest index in use. A table sized by these constants needs SECURE_INDEX_PLAYER + 1
    // entries, which is 5.
    static constexpr int SECURE_INDEX_PLAYER = 4;

    // Store items, ids as the economy keeps them. Currencies, power-ups, their levels and consumables:
    // STORE_ + the id's suffix + _ID; packs, clothes and characters: STORE_ + the id's suffix.
    static constexpr std::string_view STORE_ACORN_CURRENCY_ID = "ZIBBET_STORE_IDS_ACORN_CURRENCY";
    // "ACORN_CURRENCY" is also the ending of this id, so a search for that ending finds both
    // currencies. Compare whole ids to tell them apart.
    static constexpr std::string_view STORE_DIAMOND_ACORN_CURRENCY_ID =
        "ZIBBET_STORE_IDS_DIAMOND_ACORN_CURRENCY";

    // Packs: the item id is also the product id in the platform's store.
    static constexpr std::string_view STORE_ACORN_BAG_PACK = "zibbet_prod_test_ids_bag_pack";
    // The acorn packs leave the currency out of the id: STORE_ACORN_BOX_PACK stands for
    // "..._box_pack", with no "acorn" in it. Pack ids are also in lower case with a prefix of
    // their own, so a test for "ZIBBET_STORE_IDS_" does not match them.
    static constexpr std::string_view STORE_ACORN_BOX_PACK = "zibbet_prod_test_ids_box_pack";
    static constexpr std::string_view STORE_ACORN_CHEST_PACK = "zibbet_prod_test_ids_chest_pack";
    // The diamond packs do name their currency, and that is all that separates them from the acorn
    // ones: "..._diamond_bag_pack" against "..._bag_pack". Matching on the ending "bag_pack" would
    // confuse the two.
    static constexpr std::string_view STORE_DIAMOND_BAG_PACK = "zibbet_prod_test_ids_diamond_bag_pack";
    static constexpr std::string_view STORE_DIAMOND_BOX_PACK = "zibbet_prod_test_ids_diamond_box_pack";
    static constexpr std::string_view STORE_DIAMOND_CHEST_PACK = "zibbet_prod_test_ids_diamond_chest_pack";
    // A pack and the consumable of the same name are two items with two ids. This one names the
    // pack on sale, and STORE_REVIVE_ID names the consumable, so a balance looked up under the
    // wrong one belongs to another item.
    static constexpr std::string_view STORE_REVIVE_PACK = "zibbet_prod_test_ids_revive_pack";
    static constexpr std::string_view STORE_HEADSTART_PACK = "zibbet_prod_test_ids_headstart_pack";
    static constexpr std::string_view STORE_GIFT_PACK = "zibbet_prod_test_ids_gift_pack";
    // The ending "gift_pack" is shared with STORE_GIFT_PACK, so these two have to be told apart by
    // the whole id as well.
    static constexpr std::string_view STORE_GOLDEN_GIFT_PACK = "zibbet_prod_test_ids_golden_gift_pack";

    // Consumables.
    static constexpr std::string_view STORE_REVIVE_ID = "ZIBBET_STORE_IDS_REVIVE_NEW";
    // The consumables' ids end in "_NEW", which the member names leave out: STORE_HEADSTART_ID is
    // "ZIBBET_STORE_IDS_HEADSTART_NEW". An id without that ending is a different text and matches
    // none of the items listed here.
    static constexpr std::string_view STORE_HEADSTART_ID = "ZIBBET_STORE_IDS_HEADSTART_NEW";
    static constexpr std::string_view STORE_GIFT_ID = "ZIBBET_STORE_IDS_GIFT_NEW";
    static constexpr std::string_view STORE_GOLDEN_GIFT_ID = "ZIBBET_STORE_IDS_GOLDEN_GIFT_NEW";

    // Power-ups and their upgrade levels.
    static constexpr std::string_view STORE_UPGRADE_PROTECTION_ID = "ZIBBET_STORE_IDS_UPGRADE_PROTECTION";
    // Each power-up has a base id and six level ids, formed as the base id, then "_LVL_", then a
    // number from 1 to 6. For level 2 of protection this gives
    // "ZIBBET_STORE_IDS_UPGRADE_PROTECTION_LVL_2". Levels start at 1, so a counter starting at 0
    // has to add one. Because the base id is the beginning of its level ids, a starts-with test
    // can't tell a power-up from its levels.
    static constexpr std::string_view STORE_UPGRADE_PROTECTION_LVL_1_ID =
        "ZIBBET_STORE_IDS_UPGRADE_PROTECTION_LVL_1";
    static constexpr std::string_view STORE_UPGRADE_PROTECTION_LVL_2_ID =
        "ZIBBET_STORE_IDS_UPGRADE_PROTECTION_LVL_2";
    static constexpr std::string_view STORE_UPGRADE_PROTECTION_LVL_3_ID =
        "ZIBBET_STORE_IDS_UPGRADE_PROTECTION_LVL_3";
    static constexpr std::string_view STORE_UPGRADE_PROTECTION_LVL_4_ID =
        "ZIBBET_STORE_IDS_UPGRADE_PROTECTION_LVL_4";
    static constexpr std::string_view STORE_UPGRADE_PROTECTION_LVL_5_ID =
        "ZIBBET_STORE_IDS_UPGRADE_PROTECTION_LVL_5";
    static constexpr std::string_view STORE_UPGRADE_PROTECTION_LVL_6_ID =
        "ZIBBET_STORE_IDS_UPGRADE_PROTECTION_LVL_6";
    // The next power-up begins here with its base id, which has no level number; the six ids after
    // it are its levels. This order of one base and six levels repeats for every power-up in the
    // section, nine in all, which makes 63 ids.
    static constexpr std::string_view STORE_UPGRADE_GOLD_ACORN_ID = "ZIBBET_STORE_IDS_UPGRADE_GOLD_ACORN";
    static constexpr std::string_view STORE_UPGRADE_GOLD_ACORN_LVL_1_ID =
        "ZIBBET_STORE_IDS_UPGRADE_GOLD_ACORN_LVL_1";
    static constexpr std::string_view STORE_UPGRADE_GOLD_ACORN_LVL_2_ID =
        "ZIBBET_STORE_IDS_UPGRADE_GOLD_ACORN_LVL_2";
    static constexpr std::string_view STORE_UPGRADE_GOLD_ACORN_LVL_3_ID =
        "ZIBBET_STORE_IDS_UPGRADE_GOLD_ACORN_LVL_3";
    static constexpr std::string_view STORE_UPGRADE_GOLD_ACORN_LVL_4_ID =
        "ZIBBET_STORE_IDS_UPGRADE_GOLD_ACORN_LVL_4";
    static constexpr std::string_view STORE_UPGRADE_GOLD_ACORN_LVL_5_ID =
        "ZIBBET_STORE_IDS_UPGRADE_GOLD_ACORN_LVL_5";
    static constexpr std::string_view STORE_UPGRADE_GOLD_ACORN_LVL_6_ID =
        "ZIBBET_STORE_IDS_UPGRADE_GOLD_ACORN_LVL_6";
    // Names with an underscore inside keep it in the id, so splitting an id at underscores does
    // not give a fixed number of parts. "MULTI_COG" takes two parts and "MAGNET" one. Look for
    // "_LVL_" instead to find where the name ends.
    static constexpr std::string_view STORE_UPGRADE_MULTI_COG_ID = "ZIBBET_STORE_IDS_UPGRADE_MULTI_COG";
    static constexpr std::string_view STORE_UPGRADE_MULTI_COG_LVL_1_ID =
        "ZIBBET_STORE_IDS_UPGRADE_MULTI_COG_LVL_1";
    static constexpr std::string_view STORE_UPGRADE_MULTI_COG_LVL_2_ID =
        "ZIBBET_STORE_IDS_UPGRADE_MULTI_COG_LVL_2";
    static constexpr std::string_view STORE_UPGRADE_MULTI_COG_LVL_3_ID =
        "ZIBBET_STORE_IDS_UPGRADE_MULTI_COG_LVL_3";
    static constexpr std::string_view STORE_UPGRADE_MULTI_COG_LVL_4_ID =
        "ZIBBET_STORE_IDS_UPGRADE_MULTI_COG_LVL_4";
    static constexpr std::string_view STORE_UPGRADE_MULTI_COG_LVL_5_ID =
        "ZIBBET_STORE_IDS_UPGRADE_MULTI_COG_LVL_5";
    static constexpr std::string_view STORE_UPGRADE_MULTI_COG_LVL_6_ID =
        "ZIBBET_STORE_IDS_UPGRADE_MULTI_COG_LVL_6";
    static constexpr std::string_view STORE_UPGRADE_SLOW_MO_ID = "ZIBBET_STORE_IDS_UPGRADE_SLOW_MO";
    static constexpr std::string_view STORE_UPGRADE_SLOW_MO_LVL_1_ID =
        "ZIBBET_STORE_IDS_UPGRADE_SLOW_MO_LVL_1";
    static constexpr std::string_view STORE_UPGRADE_SLOW_MO_LVL_2_ID =
        "ZIBBET_STORE_IDS_UPGRADE_SLOW_MO_LVL_2";
    static constexpr std::string_view STORE_UPGRADE_SLOW_MO_LVL_3_ID =
        "ZIBBET_STORE_IDS_UPGRADE_SLOW_MO_LVL_3";
    static constexpr std::string_view STORE_UPGRADE_SLOW_MO_LVL_4_ID =
        "ZIBBET_STORE_IDS_UPGRADE_SLOW_MO_LVL_4";
    static constexpr std::string_view STORE_UPGRADE_SLOW_MO_LVL_5_ID =
        "ZIBBET_STORE_IDS_UPGRADE_SLOW_MO_LVL_5";
    static constexpr std::string_view STORE_UPGRADE_SLOW_MO_LVL_6_ID =
        "ZIBBET_STORE_IDS_UPGRADE_SLOW_MO_LVL_6";
    // Not to be confused with STORE_HEADSTART_ID: that one is the consumable, while this is the
    // upgradeable item with levels of its own. The ids differ in both the "UPGRADE_" part and the
    // "_NEW" ending.
    static constexpr std::string_view STORE_UPGRADE_HEADSTART_ID = "ZIBBET_STORE_IDS_UPGRADE_HEADSTART";
    static constexpr std::string_view STORE_UPGRADE_HEADSTART_LVL_1_ID =
        "ZIBBET_STORE_IDS_UPGRADE_HEADSTART_LVL_1";
    static constexpr std::string_view STORE_UPGRADE_HEADSTART_LVL_2_ID =
        "ZIBBET_STORE_IDS_UPGRADE_HEADSTART_LVL_2";
    static constexpr std::string_view STORE_UPGRADE_HEADSTART_LVL_3_ID =
        "ZIBBET_STORE_IDS_UPGRADE_HEADSTART_LVL_3";
    static constexpr std::string_view STORE_UPGRADE_HEADSTART_LVL_4_ID =
        "ZIBBET_STORE_IDS_UPGRADE_HEADSTART_LVL_4";
    static constexpr std::string_view STORE_UPGRADE_HEADSTART_LVL_5_ID =
        "ZIBBET_STORE_IDS_UPGRADE_HEADSTART_LVL_5";
    static constexpr std::string_view STORE_UPGRADE_HEADSTART_LVL_6_ID =
        "ZIBBET_STORE_IDS_UPGRADE_HEADSTART_LVL_6";
    // The longest power-up name. Here, as in the rest of the section, the line break after the
    // equals sign is layout only and adds nothing to the text.
    static constexpr std::string_view STORE_UPGRADE_BREATHE_LONGER_ID =
        "ZIBBET_STORE_IDS_UPGRADE_BREATHE_LONGER";
    static constexpr std::string_view STORE_UPGRADE_BREATHE_LONGER_LVL_1_ID =
        "ZIBBET_STORE_IDS_UPGRADE_BREATHE_LONGER_LVL_1";
    static constexpr std::string_view STORE_UPGRADE_BREATHE_LONGER_LVL_2_ID =
        "ZIBBET_STORE_IDS_UPGRADE_BREATHE_LONGER_LVL_2";
    static constexpr std::string_view STORE_UPGRADE_BREATHE_LONGER_LVL_3_ID =
        "ZIBBET_STORE_IDS_UPGRADE_BREATHE_LONGER_LVL_3";
    static constexpr std::string_view STORE_UPGRADE_BREATHE_LONGER_LVL_4_ID =
        "ZIBBET_STORE_IDS_UPGRADE_BREATHE_LONGER_LVL_4";
    static constexpr std::string_view STORE_UPGRADE_BREATHE_LONGER_LVL_5_ID =
        "ZIBBET_STORE_IDS_UPGRADE_BREATHE_LONGER_LVL_5";
    static constexpr std::string_view STORE_UPGRADE_BREATHE_LONGER_LVL_6_ID =
        "ZIBBET_STORE_IDS_UPGRADE_BREATHE_LONGER_LVL_6";
    // The last level id of a power-up ends in 6, so code that asks for the next level has to stop
    // there: no "_LVL_7" text exists for any of them.
    static constexpr std::string_view STORE_UPGRADE_DROP_MORE_ID = "ZIBBET_STORE_IDS_UPGRADE_DROP_MORE";
    static constexpr std::string_view STORE_UPGRADE_DROP_MORE_LVL_1_ID =
        "ZIBBET_STORE_IDS_UPGRADE_DROP_MORE_LVL_1";
    static constexpr std::string_view STORE_UPGRADE_DROP_MORE_LVL_2_ID =
        "ZIBBET_STORE_IDS_UPGRADE_DROP_MORE_LVL_2";
    static constexpr std::string_view STORE_UPGRADE_DROP_MORE_LVL_3_ID =
        "ZIBBET_STORE_IDS_UPGRADE_DROP_MORE_LVL_3";
    static constexpr std::string_view STORE_UPGRADE_DROP_MORE_LVL_4_ID =
        "ZIBBET_STORE_IDS_UPGRADE_DROP_MORE_LVL_4";
    static constexpr std::string_view STORE_UPGRADE_DROP_MORE_LVL_5_ID =
        "ZIBBET_STORE_IDS_UPGRADE_DROP_MORE_LVL_5";
    static constexpr std::string_view STORE_UPGRADE_DROP_MORE_LVL_6_ID =
        "ZIBBET_STORE_IDS_UPGRADE_DROP_MORE_LVL_6";
    static constexpr std::string_view STORE_UPGRADE_MAGNET_ID = "ZIBBET_STORE_IDS_UPGRADE_MAGNET";
    // The level number is part of the text, not a value that can be read from the constant.
    // Finding the id for a level known at run time takes a table of these constants, or a text
    // built by the base, "_LVL_" and number rule.
    static constexpr std::string_view STORE_UPGRADE_MAGNET_LVL_1_ID = "ZIBBET_STORE_IDS_UPGRADE_MAGNET_LVL_1";
    static constexpr std::string_view STORE_UPGRADE_MAGNET_LVL_2_ID = "ZIBBET_STORE_IDS_UPGRADE_MAGNET_LVL_2";
    static constexpr std::string_view STORE_UPGRADE_MAGNET_LVL_3_ID = "ZIBBET_STORE_IDS_UPGRADE_MAGNET_LVL_3";
    static constexpr std::string_view STORE_UPGRADE_MAGNET_LVL_4_ID = "ZIBBET_STORE_IDS_UPGRADE_MAGNET_LVL_4";
    static constexpr std::string_view STORE_UPGRADE_MAGNET_LVL_5_ID = "ZIBBET_STORE_IDS_UPGRADE_MAGNET_LVL_5";
    static constexpr std::string_view STORE_UPGRADE_MAGNET_LVL_6_ID = "ZIBBET_STORE_IDS_UPGRADE_MAGNET_LVL_6";
    // The last power-up in the section. A further one needs a base id and its levels in the same
    // form, so that code building level ids by rule finds them too.
    static constexpr std::string_view STORE_UPGRADE_TELEPORT_ID = "ZIBBET_STORE_IDS_UPGRADE_TELEPORT";
    static constexpr std::string_view STORE_UPGRADE_TELEPORT_LVL_1_ID =
        "ZIBBET_STORE_IDS_UPGRADE_TELEPORT_LVL_1";
    static constexpr std::string_view STORE_UPGRADE_TELEPORT_LVL_2_ID =
        "ZIBBET_STORE_IDS_UPGRADE_TELEPORT_LVL_2";
    static constexpr std::string_view STORE_UPGRADE_TELEPORT_LVL_3_ID =
        "ZIBBET_STORE_IDS_UPGRADE_TELEPORT_LVL_3";
    static constexpr std::string_view STORE_UPGRADE_TELEPORT_LVL_4_ID =
        "ZIBBET_STORE_IDS_UPGRADE_TELEPORT_LVL_4";
    static constexpr std::string_view STORE_UPGRADE_TELEPORT_LVL_5_ID =
        "ZIBBET_STORE_IDS_UPGRADE_TELEPORT_LVL_5";
    static constexpr std::string_view STORE_UPGRADE_TELEPORT_LVL_6_ID =
        "ZIBBET_STORE_IDS_UPGRADE_TELEPORT_LVL_6";

    // Clothes. The clown hair's id has always ended in a blank; balances and its colour key use it so.
    static constexpr std::string_view STORE_CLOTH_BOY_CAP = "ZIBBET_STORE_IDS_CLOTH_BOY_CAP";
    // Clothes have neither an "_ID" ending on the member nor a "_NEW" ending on the id. Each id
    // also serves as the first half of that cloth's colour key, so changing an id loses track of
    // both the item and its stored colour.
    static constexpr std::string_view STORE_CLOTH_PIRATE_TRICORNE = "ZIBBET_STORE_IDS_CLOTH_PIRATE_TRICORNE";
    static constexpr std::string_view STORE_CLOTH_ASH_CAP = "ZIBBET_STORE_IDS_CLOTH_ASH_CAP";
    static constexpr std::string_view STORE_CLOTH_GAS_MASK = "ZIBBET_STORE_IDS_CLOTH_GAS_MASK";
    static constexpr std::string_view STORE_CLOTH_HEADPHONES = "ZIBBET_STORE_IDS_CLOTH_HEADPHONES";
    static constexpr std::string_view STORE_CLOTH_BERET = "ZIBBET_STORE_IDS_CLOTH_BERET";
    static constexpr std::string_view STORE_CLOTH_TOP_HAT = "ZIBBET_STORE_IDS_CLOTH_TOP_HAT";
    static constexpr std::string_view STORE_CLOTH_SAIYAJIN = "ZIBBET_STORE_IDS_CLOTH_SAIYAJIN";
    static constexpr std::string_view STORE_CLOTH_RABBIT_HAT = "ZIBBET_STORE_IDS_CLOTH_RABBIT_HAT";
    static constexpr std::string_view STORE_CLOTH_BATCOON = "ZIBBET_STORE_IDS_CLOTH_BATCOON";
    static constexpr std::string_view STORE_CLOTH_COWBOY = "ZIBBET_STORE_IDS_CLOTH_COWBOY";
    static constexpr std::string_view STORE_CLOTH_MUSHROOM_HEAD = "ZIBBET_STORE_IDS_CLOTH_MUSHROOM_HEAD";
    static constexpr std::string_view STORE_CLOTH_BANDANA = "ZIBBET_STORE_IDS_CLOTH_BANDANA";
    static constexpr std::string_view STORE_CLOTH_CROWN = "ZIBBET_STORE_IDS_CLOTH_CROWN";
    static constexpr std::string_view STORE_CLOTH_COONDALF = "ZIBBET_STORE_IDS_CLOTH_COONDALF";
    static constexpr std::string_view STORE_CLOTH_MOUSE = "ZIBBET_STORE_IDS_CLOTH_MOUSE";
    static constexpr std::string_view STORE_CLOTH_HORN_HEAD = "ZIBBET_STORE_IDS_CLOTH_HORN_HEAD";
    // The blank before the closing quote is part of the id. With CLOTH_SUFFIX the colour key
    // becomes "ZIBBET_STORE_IDS_CLOTH_CLOWN_HAIR _CLOTH_SUFFIX", with the blank in the middle.
    // Trimming the id anywhere on its way would give a text that matches neither the item nor its
    // colour.
    static constexpr std::string_view STORE_CLOTH_CLOWN_HAIR = "ZIBBET_STORE_IDS_CLOTH_CLOWN_HAIR ";
    static constexpr std::string_view STORE_CLOTH_MASTER_CHIEF = "ZIBBET_STORE_IDS_CLOTH_MASTER_CHIEF";
    static constexpr std::string_view STORE_CLOTH_ZORRO = "ZIBBET_STORE_IDS_CLOTH_ZORRO";
    static constexpr std::string_view STORE_CLOTH_NARUTO_HEADBAND = "ZIBBET_STORE_IDS_CLOTH_NARUTO_HEADBAND";
    static constexpr std::string_view STORE_CLOTH_DOVAHKOON = "ZIBBET_STORE_IDS_CLOTH_DOVAHKOON";
    static constexpr std::string_view STORE_CLOTH_VEXLEYETE = "ZIBBET_STORE_IDS_CLOTH_VEXLEYETE";
    static constexpr std::string_view STORE_CLOTH_SHUTTER_SHADES = "ZIBBET_STORE_IDS_CLOTH_SHUTTER_SHADES";
    static constexpr std::string_view STORE_CLOTH_PIRATE_EYE_PATCH =
        "ZIBBET_STORE_IDS_CLOTH_PIRATE_EYE_PATCH";
    static constexpr std::string_view STORE_CLOTH_SCOUTER = "ZIBBET_STORE_IDS_CLOTH_SCOUTER";
    static constexpr std::string_view STORE_CLOTH_MONOCLE = "ZIBBET_STORE_IDS_CLOTH_MONOCLE";
    static constexpr std::string_view STORE_CLOTH_AVIATOR = "ZIBBET_STORE_IDS_CLOTH_AVIATOR";
    static constexpr std::string_view STORE_CLOTH_DEAL_IT = "ZIBBET_STORE_IDS_CLOTH_DEAL_IT";
    static constexpr std::string_view STORE_CLOTH_LORVETH = "ZIBBET_STORE_IDS_CLOTH_LORVETH";
    static constexpr std::string_view STORE_CLOTH_CRAZY_GLASSES = "ZIBBET_STORE_IDS_CLOTH_CRAZY_GLASSES";
    static constexpr std::string_view STORE_CLOTH_SMALL_BEARD = "ZIBBET_STORE_IDS_CLOTH_SMALL_BEARD";
    static constexpr std::string_view STORE_CLOTH_PIRATE_BEARD = "ZIBBET_STORE_IDS_CLOTH_PIRATE_BEARD";
    static constexpr std::string_view STORE_CLOTH_BREATHER = "ZIBBET_STORE_IDS_CLOTH_BREATHER";
    // Some beards are known by a number only. The numbers run from 4 to 8 and then 10, with no 9,
    // so a loop that builds "BEARD_" ids from a range would ask for items that are not in this
    // list.
    static constexpr std::string_view STORE_CLOTH_BEARD_4 = "ZIBBET_STORE_IDS_CLOTH_BEARD_4";
    static constexpr std::string_view STORE_CLOTH_BEARD_5 = "ZIBBET_STORE_IDS_CLOTH_BEARD_5";
    static constexpr std::string_view STORE_CLOTH_BEARD_6 = "ZIBBET_STORE_IDS_CLOTH_BEARD_6";
    static constexpr std::string_view STORE_CLOTH_BEARD_7 = "ZIBBET_STORE_IDS_CLOTH_BEARD_7";
    static constexpr std::string_view STORE_CLOTH_BEARD_8 = "ZIBBET_STORE_IDS_CLOTH_BEARD_8";
    static constexpr std::string_view STORE_CLOTH_CHUPA = "ZIBBET_STORE_IDS_CLOTH_CHUPA";
    // A two-digit number, so code taking only the last character of the id would read 0 rather
    // than 10.
    static constexpr std::string_view STORE_CLOTH_BEARD_10 = "ZIBBET_STORE_IDS_CLOTH_BEARD_10";
    static constexpr std::string_view STORE_CLOTH_NOSE = "ZIBBET_STORE_IDS_CLOTH_NOSE";
    static constexpr std::string_view STORE_CLOTH_TEETH = "ZIBBET_STORE_IDS_CLOTH_TEETH";
    static constexpr std::string_view STORE_CLOTH_SMOKE_PIPE = "ZIBBET_STORE_IDS_CLOTH_SMOKE_PIPE";
    static constexpr std::string_view STORE_CLOTH_BALACLAVA = "ZIBBET_STORE_IDS_CLOTH_BALACLAVA";
    static constexpr std::string_view STORE_CLOTH_BLING_BLING = "ZIBBET_STORE_IDS_CLOTH_BLING_BLING";
    static constexpr std::string_view STORE_CLOTH_STRIPED_TIE = "ZIBBET_STORE_IDS_CLOTH_STRIPED_TIE";
    static constexpr std::string_view STORE_CLOTH_AZTEC = "ZIBBET_STORE_IDS_CLOTH_AZTEC";
    static constexpr std::string_view STORE_CLOTH_SCARF = "ZIBBET_STORE_IDS_CLOTH_SCARF";
    static constexpr std::string_view STORE_CLOTH_SUPER_NECK = "ZIBBET_STORE_IDS_CLOTH_SUPER_NECK";
    static constexpr std::string_view STORE_CLOTH_DOG_COLLAR = "ZIBBET_STORE_IDS_CLOTH_DOG_COLLAR";
    static constexpr std::string_view STORE_CLOTH_CROSS = "ZIBBET_STORE_IDS_CLOTH_CROSS";
    static constexpr std::string_view STORE_CLOTH_DRAGON_BALL = "ZIBBET_STORE_IDS_CLOTH_DRAGON_BALL";
    // This id and the clown shoes' ids have no trailing blank; among the clothes, only the clown
    // hair's does.
    static constexpr std::string_view STORE_CLOTH_CLOWN_TIE = "ZIBBET_STORE_IDS_CLOTH_CLOWN_TIE";
    static constexpr std::string_view STORE_CLOTH_BOW_TIE = "ZIBBET_STORE_IDS_CLOTH_BOW_TIE";
    static constexpr std::string_view STORE_CLOTH_BONE_WINGS = "ZIBBET_STORE_IDS_CLOTH_BONE_WINGS";
    static constexpr std::string_view STORE_CLOTH_COBRA_NECK = "ZIBBET_STORE_IDS_CLOTH_COBRA_NECK";
    static constexpr std::string_view STORE_CLOTH_TOWEL = "ZIBBET_STORE_IDS_CLOTH_TOWEL";
    // Footwear is listed per foot: the left and the right piece are separate items with separate
    // ids, and so with separate colour keys. Handling a pair means handling two ids, starting with
    // the sixteen left ones here.
    static constexpr std::string_view STORE_CLOTH_LEFT_SNEAKER = "ZIBBET_STORE_IDS_CLOTH_LEFT_SNEAKER";
    static constexpr std::string_view STORE_CLOTH_LEFT_WOODEN_LEG = "ZIBBET_STORE_IDS_CLOTH_LEFT_WOODEN_LEG";
    static constexpr std::string_view STORE_CLOTH_LEFT_BUNNY_SLIPPER =
        "ZIBBET_STORE_IDS_CLOTH_LEFT_BUNNY_SLIPPER";
    static constexpr std::string_view STORE_CLOTH_LEFT_MUSHROOM_SLIPPER =
        "ZIBBET_STORE_IDS_CLOTH_LEFT_MUSHROOM_SLIPPER";
    // From here the side is marked by "_L" at the end of the id, whereas the four pieces above
    // have "LEFT_" in front of the name. Code that finds the other foot has to know both forms.
    static constexpr std::string_view STORE_CLOTH_ALLSTAR_L = "ZIBBET_STORE_IDS_CLOTH_ALLSTAR_L";
    static constexpr std::string_view STORE_CLOTH_DUCKFEET_L = "ZIBBET_STORE_IDS_CLOTH_DUCKFEET_L";
    static constexpr std::string_view STORE_CLOTH_BLACK_SHOE_L = "ZIBBET_STORE_IDS_CLOTH_BLACK_SHOE_L";
    static constexpr std::string_view STORE_CLOTH_BOOT_L = "ZIBBET_STORE_IDS_CLOTH_BOOT_L";
    static constexpr std::string_view STORE_CLOTH_CLOWN_SHOE_L = "ZIBBET_STORE_IDS_CLOTH_CLOWN_SHOE_L";
    // The 2 belongs to the name, before the side mark, so this is another shoe and not a second
    // copy of the one above.
    static constexpr std::string_view STORE_CLOTH_CLOWN_SHOE2_L = "ZIBBET_STORE_IDS_CLOTH_CLOWN_SHOE2_L";
    static constexpr std::string_view STORE_CLOTH_CROSSFIT_L = "ZIBBET_STORE_IDS_CLOTH_CROSSFIT_L";
    static constexpr std::string_view STORE_CLOTH_DBZ_SHOE_L = "ZIBBET_STORE_IDS_CLOTH_DBZ_SHOE_L";
    static constexpr std::string_view STORE_CLOTH_COONDALF_BOOT_L = "ZIBBET_STORE_IDS_CLOTH_COONDALF_BOOT_L";
    static constexpr std::string_view STORE_CLOTH_BONE_SHOE_L = "ZIBBET_STORE_IDS_CLOTH_BONE_SHOE_L";
    static constexpr std::string_view STORE_CLOTH_VANS_L = "ZIBBET_STORE_IDS_CLOTH_VANS_L";
    static constexpr std::string_view STORE_CLOTH_KIRBY_L = "ZIBBET_STORE_IDS_CLOTH_KIRBY_L";
    // The right pieces follow in the same order as the left ones, so the two lists match entry by
    // entry. Add a new pair at the same place in both.
    static constexpr std::string_view STORE_CLOTH_RIGHT_SNEAKER = "ZIBBET_STORE_IDS_CLOTH_RIGHT_SNEAKER";
    static constexpr std::string_view STORE_CLOTH_RIGHT_WOODEN_LEG =
        "ZIBBET_STORE_IDS_CLOTH_RIGHT_WOODEN_LEG";
    static constexpr std::string_view STORE_CLOTH_RIGHT_BUNNY_SLIPPER =
        "ZIBBET_STORE_IDS_CLOTH_RIGHT_BUNNY_SLIPPER";
    static constexpr std::string_view STORE_CLOTH_RIGHT_MUSHROOM_SLIPPER =
        "ZIBBET_STORE_IDS_CLOTH_RIGHT_MUSHROOM_SLIPPER";
    // Swapping the final "_L" for "_R" gives these ids from the left ones, while the four above
    // need "LEFT_" replaced by "RIGHT_".
    static constexpr std::string_view STORE_CLOTH_ALLSTAR_R = "ZIBBET_STORE_IDS_CLOTH_ALLSTAR_R";
    static constexpr std::string_view STORE_CLOTH_DUCKFEET_R = "ZIBBET_STORE_IDS_CLOTH_DUCKFEET_R";
    static constexpr std::string_view STORE_CLOTH_BLACK_SHOE_R = "ZIBBET_STORE_IDS_CLOTH_BLACK_SHOE_R";
    static constexpr std::string_view STORE_CLOTH_BOOT_R = "ZIBBET_STORE_IDS_CLOTH_BOOT_R";
    static constexpr std::string_view STORE_CLOTH_CLOWN_SHOE_R = "ZIBBET_STORE_IDS_CLOTH_CLOWN_SHOE_R";
    static constexpr std::string_view STORE_CLOTH_CLOWN_SHOE2_R = "ZIBBET_STORE_IDS_CLOTH_CLOWN_SHOE2_R";
    static constexpr std::string_view STORE_CLOTH_CROSSFIT_R = "ZIBBET_STORE_IDS_CLOTH_CROSSFIT_R";
    static constexpr std::string_view STORE_CLOTH_DBZ_SHOE_R = "ZIBBET_STORE_IDS_CLOTH_DBZ_SHOE_R";
    static constexpr std::string_view STORE_CLOTH_COONDALF_BOOT_R = "ZIBBET_STORE_IDS_CLOTH_COONDALF_BOOT_R";
    static constexpr std::string_view STORE_CLOTH_BONE_SHOE_R = "ZIBBET_STORE_IDS_CLOTH_BONE_SHOE_R";
    static constexpr std::string_view STORE_CLOTH_VANS_R = "ZIBBET_STORE_IDS_CLOTH_VANS_R";
    static constexpr std::string_view STORE_CLOTH_KIRBY_R = "ZIBBET_STORE_IDS_CLOTH_KIRBY_R";

    // Characters.
    static constexpr std::string_view STORE_CHARACTERS_RACCOON = "ZIBBET_STORE_IDS_CHARACTERS_RACCOON";
    // Character ids say "CHARACTERS", in the plural, where clothes say "CLOTH", and like the
    // clothes they have no "_ID" in the member's name.
    static constexpr std::string_view STORE_CHARACTERS_FOX = "ZIBBET_STORE_IDS_CHARACTERS_FOX";
};
