/*
 * Turns constant tables of packs, power-ups, clothes, characters and consumables into the store's
 * catalogue of items and categories. Build walks the tables once, on the first call of Built, and
 * keeps the items in a map by id; the static references at the end and the Get methods read from
 * that one catalogue. Prices pass through Priced or RealPurchase, and details without a field of
 * their own travel as JSON text in an item's description. An id that is built twice or looked up
 * in vain throws, so the tables, the goods order and the references must agree.
 */
#include "game/store/StoreAssets.hpp"

#include "game/models/CharacterInfo.hpp"
#include "game/models/Constants.hpp"
#include "game/models/CustomClothInfo.hpp"
#include "game/models/UpgradeInfo.hpp"
#include "platform/text/Json.hpp"

#include <array>
#include <functional>
#include <map>
#include <stdexcept>
#include <utility>

namespace {

using platform::Color;
using platform::VirtualItem;

// The two wallets a virtual price can be charged to. Priced maps them to currency ids.
enum class Currency { Acorns, Diamonds };

// A price in one of the game's own currencies. Packs don't use it: their price is a plain double
// that goes to RealPurchase.
struct Price {
    int amount;
    Currency currency;
};

// Lets a table row name its currency beside the amount, as in Acorns(450); being constexpr, it
// keeps the tables compile-time constants.
constexpr Price Acorns(int amount) {
    return {amount, Currency::Acorns};
}

// The counterpart of Acorns for the dearer wallet: Diamonds(15) is fifteen diamond acorns, not a
// value converted from acorns.
constexpr Price Diamonds(int amount) {
    return {amount, Currency::Diamonds};
}

// Turns a table price into a purchase by picking the currency's id. Acorns(100) becomes 100 of the
// acorn currency; a value other than Currency::Acorns is charged in diamond acorns, so a third
// currency would need its own branch here.
platform::Purchase Priced(Price price) {
    return StoreAssets::VirtualPurchase(price.amount, price.currency == Currency::Acorns
                                                          ? Constants::STORE_ACORN_CURRENCY_ID
                                                          : Constants::STORE_DIAMOND_ACORN_CURRENCY_ID);
}

// One row for both kinds of pack sold through the market. Build decides the kind by the table a
// row stands in, not by anything in the row. The views point at constants with static storage, so
// they stay valid for the whole run.
struct PackRow {
    // Serves twice: as the item's id in the catalogue and as the product id of its market
    // purchase.
    std::string_view itemId;
    /// A currency's id for a currency pack, a consumable's for a single-use pack.
    std::string_view gives;
    // Units handed over per purchase, such as 1000 acorns or 15 revives.
    int amount;
    // Becomes the item's name as it stands, so the item carries a text key and not readable text.
    std::string_view nameKey;
    // Doesn't become the description alone: PackDescription joins it with iconPath.
    std::string_view descriptionKey;
    std::string_view iconPath;
    // The market price passed to RealPurchase, unrelated to the virtual prices of type Price.
    double price;
};

// Packs that add to a wallet. The bag, box and chest cost the same in both currencies, and the
// larger ones give more for the price: 1000 acorns at 2.99 is about 334 per unit of money, 9000 at
// 6.99 about 1288. GetCurrencyPacks returns the packs in this row order, while the Purchasable
// category has an order of its own.
constexpr PackRow kCurrencyPacks[] = {
    {Constants::STORE_ACORN_BAG_PACK, Constants::STORE_ACORN_CURRENCY_ID, 1000, "purchases_bag_pack",
     "purchases_bag_pack_description", "Acorns Icons/bagAcorns", 2.99},
    {Constants::STORE_ACORN_BOX_PACK, Constants::STORE_ACORN_CURRENCY_ID, 3000, "purchases_box_pack",
     "purchases_box_pack_description", "Acorns Icons/boxAcorns", 4.99},
    {Constants::STORE_ACORN_CHEST_PACK, Constants::STORE_ACORN_CURRENCY_ID, 9000, "purchases_chest_pack",
     "purchases_chest_pack_description", "Acorns Icons/chestAcorns", 6.99},
    {Constants::STORE_DIAMOND_BAG_PACK, Constants::STORE_DIAMOND_ACORN_CURRENCY_ID, 20,
     "purchases_bag_pack_diamond", "purchases_diamond_bag_pack_description", "Acorns Icons/bagDiamondAcorns",
     2.99},
    {Constants::STORE_DIAMOND_BOX_PACK, Constants::STORE_DIAMOND_ACORN_CURRENCY_ID, 40,
     "purchases_box_pack_diamond", "purchases_diamond_box_pack_description", "Acorns Icons/boxDiamondAcorns",
     4.99},
    {Constants::STORE_DIAMOND_CHEST_PACK, Constants::STORE_DIAMOND_ACORN_CURRENCY_ID, 80,
     "purchases_chest_pack_diamond", "purchases_diamond_chest_pack_description",
     "Acorns Icons/chestDiamondAcorns", 6.99},
};

// Packs that add several pieces of a consumable. Their gives ids must name rows of kConsumables.
// Unlike the currency packs, they are handed out by GetGoods, because their ids stand in
// kGoodsOrder. Fifteen revives cost 0.99 here, against 15 times 200, or 3000 acorns, when bought
// singly.
constexpr PackRow kConsumablePacks[] = {
    {Constants::STORE_REVIVE_PACK, Constants::STORE_REVIVE_ID, 15, "revive_pack", "revive_pack_description",
     "Acorns Icons/revivePack", 0.99},
    {Constants::STORE_HEADSTART_PACK, Constants::STORE_HEADSTART_ID, 15, "headstart_pack",
     "headstart_pack_description", "Acorns Icons/headstartPack", 0.99},
    {Constants::STORE_GIFT_PACK, Constants::STORE_GIFT_ID, 15, "purchases_chest_pack_gift",
     "gift_pack_description", "Acorns Icons/chestGifts", 0.99},
    {Constants::STORE_GOLDEN_GIFT_PACK, Constants::STORE_GOLDEN_GIFT_ID, 7, "purchases_pile_pack_gift",
     "gift_pile_description", "Acorns Icons/pileGoldenGifts", 1.99},
};

// A good that is used up, sold singly for the shared kConsumablePrice, so a row has no price of
// its own.
struct ConsumableRow {
    std::string_view itemId;
    // Plain English text, unlike the text keys in the pack and power-up rows.
    std::string_view name;
    // Stored as it stands, without the JSON wrapping that packs, power-ups, clothes and characters
    // get.
    std::string_view description;
};

// Revives and head starts are bought at this price at the moment of use.
constexpr Price kConsumablePrice = Acorns(200);

// Build gives all four rows the same price, so the two gifts are also registered at 200 acorns. A
// new consumable needs a row here and its id in kGoodsOrder, or GetGoods leaves it out.
constexpr ConsumableRow kConsumables[] = {
    {Constants::STORE_REVIVE_ID, "Revive", "Give you the chance to revive!"},
    {Constants::STORE_HEADSTART_ID, "Head Start", "Start the climb high up!"},
    {Constants::STORE_GIFT_ID, "Gift", "Get some prizes!"},
    {Constants::STORE_GOLDEN_GIFT_ID, "Golden Gift", "Get some prizes!"},
};

// A power-up together with its six levels. Build makes seven items from one row: the power-up
// itself, sold for kPowerUpPrice, and one upgrade item per level, sold for the matching entry of
// prices.
struct PowerUpRow {
    std::string_view itemId;
    // Used as the name of the power-up and of its six levels, so a level can be told apart only by
    // its id and its place in the chain.
    std::string_view nameKey;
    // Goes into the JSON record built by UpgradeInfo, not straight into the item's description.
    std::string_view descriptionKey;
    std::string_view iconPath;
    // Given with all four components here, while the clothes' palettes below give three.
    Color color;
    // Counted in the row's unit: 4 with "s" for protection, but 100 with "m" for the head start.
    // Code that shows or uses the number must read the unit too.
    float baseDuration;
    // Passed on unchanged in the record. The tables hold no duration per level; only this factor
    // and the base are stored.
    float durationMultiplier;
    // Either "s" or "m" in the present rows.
    std::string_view unit;
    // Level ids in ascending order. The order matters: Build links each level to its neighbours by
    // position, and the price at the same index belongs to it. The size is fixed at six, and a row
    // with fewer entries would still compile, leaving empty ids at the end.
    std::array<std::string_view, 6> levels;
    /// Level 6 is always paid in diamond acorns.
    std::array<Price, 6> prices;
};

// The price of the power-up item itself, the same for all nine rows and apart from the level
// prices.
constexpr Price kPowerUpPrice = Acorns(10);

// clang-format off
constexpr PowerUpRow kPowerUps[] = {
    {Constants::STORE_UPGRADE_PROTECTION_ID, "upgrades_protection", "upgrades_protection_description",
     "Upgrade/Protec", {0.44f, 0.78f, 0.33f, 1.0f}, 4.0f, 0.25f, "s",
     {Constants::STORE_UPGRADE_PROTECTION_LVL_1_ID, Constants::STORE_UPGRADE_PROTECTION_LVL_2_ID,
      Constants::STORE_UPGRADE_PROTECTION_LVL_3_ID, Constants::STORE_UPGRADE_PROTECTION_LVL_4_ID,
      Constants::STORE_UPGRADE_PROTECTION_LVL_5_ID, Constants::STORE_UPGRADE_PROTECTION_LVL_6_ID},
     {Acorns(100), Acorns(200), Acorns(500), Acorns(1200), Acorns(2000), Diamonds(15)}},
    {Constants::STORE_UPGRADE_GOLD_ACORN_ID, "upgrades_double_acorn", "upgrades_double_acorn_description",
     "Upgrade/Double", {0.92f, 0.68f, 0.22f, 1.0f}, 10.0f, 0.15f, "s",
     {Constants::STORE_UPGRADE_GOLD_ACORN_LVL_1_ID, Constants::STORE_UPGRADE_GOLD_ACORN_LVL_2_ID,
      Constants::STORE_UPGRADE_GOLD_ACORN_LVL_3_ID, Constants::STORE_UPGRADE_GOLD_ACORN_LVL_4_ID,
      Constants::STORE_UPGRADE_GOLD_ACORN_LVL_5_ID, Constants::STORE_UPGRADE_GOLD_ACORN_LVL_6_ID},
     {Acorns(50), Acorns(100), Acorns(250), Acorns(600), Acorns(1400), Diamonds(10)}},
    {Constants::STORE_UPGRADE_MULTI_COG_ID, "upgrades_multi_cog", "upgrades_multicog_description",
     "Upgrade/MultiGear", {0.86f, 0.2f, 0.11f, 1.0f}, 5.0f, 0.1f, "s",
     {Constants::STORE_UPGRADE_MULTI_COG_LVL_1_ID, Constants::STORE_UPGRADE_MULTI_COG_LVL_2_ID,
      Constants::STORE_UPGRADE_MULTI_COG_LVL_3_ID, Constants::STORE_UPGRADE_MULTI_COG_LVL_4_ID,
      Constants::STORE_UPGRADE_MULTI_COG_LVL_5_ID, Constants::STORE_UPGRADE_MULTI_COG_LVL_6_ID},
     {Acorns(75), Acorns(150), Acorns(375), Acorns(1125), Acorns(1800), Diamonds(13)}},
    {Constants::STORE_UPGRADE_SLOW_MO_ID, "upgrades_slow_motion", "upgrades_slow_motion_description",
     "Upgrade/Slow", {0.21f, 1.0f, 1.0f, 1.0f}, 3.0f, 0.3f, "s",
     {Constants::STORE_UPGRADE_SLOW_MO_LVL_1_ID, Constants::STORE_UPGRADE_SLOW_MO_LVL_2_ID,
      Constants::STORE_UPGRADE_SLOW_MO_LVL_3_ID, Constants::STORE_UPGRADE_SLOW_MO_LVL_4_ID,
      Constants::STORE_UPGRADE_SLOW_MO_LVL_5_ID, Constants::STORE_UPGRADE_SLOW_MO_LVL_6_ID},
     {Acorns(50), Acorns(100), Acorns(250), Acorns(600), Acorns(1200), Diamonds(10)}},
    {Constants::STORE_UPGRADE_HEADSTART_ID, "upgrades_headstart", "upgrades_headstart_description",
     "Upgrade/Headstart", {0.0f, 0.32f, 0.73f, 1.0f}, 100.0f, 0.3f, "m",
     {Constants::STORE_UPGRADE_HEADSTART_LVL_1_ID, Constants::STORE_UPGRADE_HEADSTART_LVL_2_ID,
      Constants::STORE_UPGRADE_HEADSTART_LVL_3_ID, Constants::STORE_UPGRADE_HEADSTART_LVL_4_ID,
      Constants::STORE_UPGRADE_HEADSTART_LVL_5_ID, Constants::STORE_UPGRADE_HEADSTART_LVL_6_ID},
     {Acorns(200), Acorns(400), Acorns(800), Acorns(1200), Acorns(2000), Diamonds(15)}},
    {Constants::STORE_UPGRADE_BREATHE_LONGER_ID, "upgrades_breathe_longer", "upgrades_breathe_longer_description",
     "Upgrade/Breathe", {0.52f, 0.23f, 0.71f, 1.0f}, 5.0f, 0.6f, "s",
     {Constants::STORE_UPGRADE_BREATHE_LONGER_LVL_1_ID, Constants::STORE_UPGRADE_BREATHE_LONGER_LVL_2_ID,
      Constants::STORE_UPGRADE_BREATHE_LONGER_LVL_3_ID, Constants::STORE_UPGRADE_BREATHE_LONGER_LVL_4_ID,
      Constants::STORE_UPGRADE_BREATHE_LONGER_LVL_5_ID, Constants::STORE_UPGRADE_BREATHE_LONGER_LVL_6_ID},
     {Acorns(50), Acorns(100), Acorns(250), Acorns(600), Acorns(1200), Diamonds(10)}},
    {Constants::STORE_UPGRADE_DROP_MORE_ID, "upgrades_drop_more", "upgrades_drop_more_description",
     "Upgrade/Drop", {0.52f, 0.23f, 0.71f, 1.0f}, 10.0f, 1.25f, "s",
     {Constants::STORE_UPGRADE_DROP_MORE_LVL_1_ID, Constants::STORE_UPGRADE_DROP_MORE_LVL_2_ID,
      Constants::STORE_UPGRADE_DROP_MORE_LVL_3_ID, Constants::STORE_UPGRADE_DROP_MORE_LVL_4_ID,
      Constants::STORE_UPGRADE_DROP_MORE_LVL_5_ID, Constants::STORE_UPGRADE_DROP_MORE_LVL_6_ID},
     {Acorns(50), Acorns(100), Acorns(250), Acorns(600), Acorns(1200), Diamonds(10)}},
    {Constants::STORE_UPGRADE_MAGNET_ID, "upgrades_magnet", "upgrades_magnet_description",
     "Upgrade/Magnet", {0.78f, 0.78f, 0.78f, 1.0f}, 10.0f, 0.17f, "s",
     {Constants::STORE_UPGRADE_MAGNET_LVL_1_ID, Constants::STORE_UPGRADE_MAGNET_LVL_2_ID,
      Constants::STORE_UPGRADE_MAGNET_LVL_3_ID, Constants::STORE_UPGRADE_MAGNET_LVL_4_ID,
      Constants::STORE_UPGRADE_MAGNET_LVL_5_ID, Constants::STORE_UPGRADE_MAGNET_LVL_6_ID},
     {Acorns(50), Acorns(100), Acorns(250), Acorns(600), Acorns(1200), Diamonds(10)}},
    {Constants::STORE_UPGRADE_TELEPORT_ID, "upgrades_teleport", "upgrades_teleport_description",
     "Upgrade/Teleport", {0.86f, 0.48f, 0.11f, 1.0f}, 5.0f, 0.25f, "s",
     {Constants::STORE_UPGRADE_TELEPORT_LVL_1_ID, Constants::STORE_UPGRADE_TELEPORT_LVL_2_ID,
      Constants::STORE_UPGRADE_TELEPORT_LVL_3_ID, Constants::STORE_UPGRADE_TELEPORT_LVL_4_ID,
      Constants::STORE_UPGRADE_TELEPORT_LVL_5_ID, Constants::STORE_UPGRADE_TELEPORT_LVL_6_ID},
     {Acorns(50), Acorns(100), Acorns(250), Acorns(600), Acorns(1200), Diamonds(10)}},
};
// clang-format on

// Colour palettes of the clothes that can be recoloured, in the colour picker's order.
constexpr Color kP1[] = {{0.68f, 0.59f, 0.47f},
                         {0.36f, 0.29f, 0.19f},
                         {0.5f, 0.5f, 0.5f},
                         {0.24f, 0.24f, 0.24f},
                         {0.92f, 0.69f, 0.37f}};
// Shared by the mushroom hat and both mushroom slippers, so a change here recolours the choices of
// all three. The rows hold a view of the array, not a copy.
constexpr Color kP2[] = {
    {0.87f, 0.23f, 0.23f}, {0.25f, 0.85f, 0.28f}, {1.0f, 0.85f, 0.05f}, {0.18f, 0.55f, 0.93f}};
// Six choices for the bandana alone.
constexpr Color kP3[] = {{0.92f, 0.22f, 0.22f}, {0.31f, 0.75f, 0.33f}, {0.96f, 0.72f, 0.09f},
                         {0.93f, 0.47f, 0.07f}, {0.07f, 0.67f, 0.93f}, {0.83f, 0.33f, 0.87f}};
// Shared by the coondalf hat and its two boots, which keeps the parts of that outfit in matching
// colours.
constexpr Color kP4[] = {
    {1.0f, 1.0f, 1.0f}, {0.63f, 0.63f, 0.63f}, {0.25f, 0.25f, 0.25f}, {0.58f, 0.36f, 0.21f}};
// Six choices for the clown hair.
constexpr Color kP5[] = {{0.95f, 0.19f, 0.19f}, {0.95f, 0.35f, 0.76f}, {0.21f, 0.4f, 0.85f},
                         {0.04f, 0.83f, 0.32f}, {0.72f, 0.89f, 0.21f}, {0.89f, 0.8f, 0.21f}};
// Six choices for the shutter shades. The order of the entries is the order offered, so inserting
// one in the middle moves the index of those after it.
constexpr Color kP6[] = {{0.15f, 0.15f, 0.15f}, {1.0f, 0.0f, 0.0f},   {0.0f, 0.68f, 0.91f},
                         {0.87f, 0.16f, 0.62f}, {0.48f, 0.73f, 0.0f}, {1.0f, 1.0f, 1.0f}};
// Six choices for the scouter.
constexpr Color kP7[] = {{0.26f, 1.0f, 0.0f},   {0.99f, 0.18f, 0.75f}, {1.0f, 0.73f, 0.0f},
                         {0.07f, 0.24f, 0.99f}, {1.0f, 0.0f, 0.0f},    {1.0f, 1.0f, 1.0f}};
// Four choices for the aviator glasses.
constexpr Color kP8[] = {
    {1.0f, 0.76f, 0.12f}, {0.33f, 0.37f, 0.47f}, {0.47f, 0.61f, 0.46f}, {0.21f, 0.49f, 0.33f}};
// The small beard's palette. This array and the next four hold the same five colours and differ
// only in their order, so each style of beard can start with a different one; a new beard colour
// has to be added to all five.
constexpr Color kP9[] = {{0.85f, 0.64f, 0.11f},
                         {0.15f, 0.15f, 0.15f},
                         {0.75f, 0.33f, 0.0f},
                         {0.29f, 0.14f, 0.0f},
                         {0.85f, 0.85f, 0.85f}};
// Used by the pirate beard and beard_7, with the near-black first.
constexpr Color kP10[] = {{0.15f, 0.15f, 0.15f},
                          {0.85f, 0.64f, 0.11f},
                          {0.75f, 0.33f, 0.0f},
                          {0.29f, 0.14f, 0.0f},
                          {0.85f, 0.85f, 0.85f}};
// Used by beard_4 and beard_8, with the orange-brown first.
constexpr Color kP11[] = {{0.75f, 0.33f, 0.0f},
                          {0.15f, 0.15f, 0.15f},
                          {0.85f, 0.64f, 0.11f},
                          {0.29f, 0.14f, 0.0f},
                          {0.85f, 0.85f, 0.85f}};
// Used by beard_5. It starts with the same light grey as the next palette and differs from it in
// the places of the near-black and the gold.
constexpr Color kP12[] = {{0.85f, 0.85f, 0.85f},
                          {0.85f, 0.64f, 0.11f},
                          {0.75f, 0.33f, 0.0f},
                          {0.15f, 0.15f, 0.15f},
                          {0.29f, 0.14f, 0.0f}};
// Used by beard_6 and beard_10.
constexpr Color kP13[] = {{0.85f, 0.85f, 0.85f},
                          {0.15f, 0.15f, 0.15f},
                          {0.75f, 0.33f, 0.0f},
                          {0.85f, 0.64f, 0.11f},
                          {0.29f, 0.14f, 0.0f}};
// Five choices for the balaclava, not part of the beards' shared set although it is worn in the
// same slot.
constexpr Color kP14[] = {{0.26f, 0.26f, 0.26f},
                          {0.77f, 0.77f, 0.77f},
                          {0.66f, 0.13f, 0.13f},
                          {0.34f, 0.46f, 0.19f},
                          {0.46f, 0.29f, 0.62f}};
// The shortest palette: two choices, gold and grey, for the bling_bling chain.
constexpr Color kP15[] = {{1.0f, 0.71f, 0.0f}, {0.65f, 0.65f, 0.65f}};
// Four choices for the dog collar.
constexpr Color kP16[] = {
    {0.87f, 0.1f, 0.1f}, {0.27f, 0.5f, 0.12f}, {0.32f, 0.28f, 0.17f}, {0.09f, 0.51f, 0.63f}};
// Five choices for the bow tie.
constexpr Color kP17[] = {{0.83f, 0.16f, 0.23f},
                          {1.0f, 0.71f, 0.0f},
                          {0.53f, 0.41f, 0.77f},
                          {0.14f, 0.87f, 0.76f},
                          {0.92f, 0.42f, 0.73f}};
// Six choices for the cobra neck.
constexpr Color kP18[] = {{0.95f, 0.8f, 0.27f},  {0.64f, 0.18f, 0.18f}, {0.25f, 0.62f, 0.27f},
                          {0.36f, 0.23f, 0.45f}, {0.83f, 0.83f, 0.83f}, {0.19f, 0.19f, 0.19f}};
// Three choices, shared by the left and right bunny slippers. A pair of paw clothes with colours
// points both of its rows at one palette, so the same index gives the same colour on both feet.
constexpr Color kP19[] = {{0.96f, 0.51f, 0.79f}, {0.99f, 1.0f, 0.62f}, {0.52f, 1.0f, 0.37f}};
// Five choices, shared by the two allstar shoes.
constexpr Color kP20[] = {{1.0f, 0.67f, 0.86f},
                          {0.28f, 0.52f, 1.0f},
                          {0.95f, 0.71f, 0.02f},
                          {0.95f, 0.02f, 0.02f},
                          {0.2f, 0.66f, 0.23f}};
// Four choices, shared by the two duck feet.
constexpr Color kP21[] = {
    {0.98f, 0.85f, 0.18f}, {0.0f, 0.94f, 0.6f}, {0.74f, 0.38f, 0.8f}, {0.98f, 0.55f, 0.17f}};
// Four choices, shared by the two boots, whose prices differ although their colours don't.
constexpr Color kP22[] = {
    {0.63f, 0.37f, 0.32f}, {0.35f, 0.32f, 0.32f}, {0.33f, 0.23f, 0.15f}, {0.95f, 0.68f, 0.58f}};
// Five choices, shared by the two crossfit shoes.
constexpr Color kP23[] = {{0.98f, 0.33f, 0.53f},
                          {0.28f, 0.96f, 0.51f},
                          {0.2f, 0.73f, 1.0f},
                          {0.86f, 0.22f, 0.3f},
                          {0.8f, 0.8f, 0.8f}};
// Six choices, shared by the two vans shoes.
constexpr Color kP24[] = {{0.31f, 0.31f, 0.31f}, {0.9f, 0.23f, 0.23f}, {0.79f, 0.58f, 0.14f},
                          {0.61f, 0.32f, 0.82f}, {0.29f, 0.42f, 1.0f}, {0.24f, 0.51f, 0.21f}};

// A piece of clothing. Only the id, the name and the price become fields of the catalogue item;
// type, path index, rarity, removeParts and colours are packed into its JSON description by
// CustomClothInfo.
struct ClothRow {
    // Must be unique over all the tables, not just among the clothes, because Catalogue::Add has
    // one map for every kind of item.
    std::string_view itemId;
    // Completes two text keys: "boy_cap" gives ccloth_boy_cap for the name and
    // ccloth_description_boy_cap for the description. It needn't match the id's constant, as
    // neck_towel on the STORE_CLOTH_TOWEL row shows.
    std::string_view nameSuffix;
    // The body slot: Head, Eyes, Mouth, Chest, PawL or PawR. ClothIdsOfType compares it exactly,
    // so a misspelt type still builds the item but leaves it out of every category.
    std::string_view type;
    // Counts from 1 within a type and is unique there, so it identifies a piece only together with
    // the type. The two halves of a pair share it: both boots have 8. It doesn't set the display
    // order, since scouter (4) stands before monocle (3).
    int pathIndex;
    // Runs from 0 to 3 and goes with the price: the rows of rarity 0 cost 300 to 700 acorns, those
    // of rarity 1 cost 750 to 1500, rarity 2 mixes both currencies, and rarity 3 is sold for 17 to
    // 35 diamond acorns. Nothing enforces this; the price isn't computed from the rarity.
    int rarity;
    // True only in rows of type Head, and not in all of them: the top hat has it, the crown
    // hasn't.
    bool removeParts;
    // A view of one of the palettes above, which must have static storage because the row doesn't
    // own the colours. Empty for clothes that can't be recoloured.
    std::span<const Color> colors;
    // Set for each row on its own, also within a pair: the left boot costs 7 diamond acorns and
    // the right one 1900 acorns.
    Price price;
    /// Empty when the description key ends in the name suffix too.
    std::string_view descriptionSuffix = {};
};

// Grouped by body slot, each slot in its category's order. The two goods of a pair of paw clothes are
// priced on their own.
// clang-format off
constexpr ClothRow kClothes[] = {
    {Constants::STORE_CLOTH_BOY_CAP, "boy_cap", "Head", 2, 3, false, {}, Diamonds(17)},
    {Constants::STORE_CLOTH_PIRATE_TRICORNE, "pirate_tricorne", "Head", 3, 2, true, {}, Acorns(1500)},
    {Constants::STORE_CLOTH_ASH_CAP, "ash_cap", "Head", 1, 2, true, {}, Diamonds(9)},
    {Constants::STORE_CLOTH_GAS_MASK, "gas_mask", "Head", 4, 1, false, {}, Acorns(1250)},
    {Constants::STORE_CLOTH_HEADPHONES, "headphones", "Head", 5, 1, false, {}, Acorns(800)},
    {Constants::STORE_CLOTH_BERET, "beret", "Head", 6, 2, true, {}, Acorns(1750)},
    {Constants::STORE_CLOTH_TOP_HAT, "top_hat", "Head", 7, 0, true, {}, Acorns(450)},
    {Constants::STORE_CLOTH_SAIYAJIN, "saiyajin", "Head", 8, 3, false, {}, Diamonds(32)},
    {Constants::STORE_CLOTH_RABBIT_HAT, "rabbit_hat", "Head", 9, 2, true, {}, Diamonds(11)},
    {Constants::STORE_CLOTH_BATCOON, "batcoon", "Head", 10, 3, true, {}, Diamonds(25)},
    {Constants::STORE_CLOTH_COWBOY, "cowboy", "Head", 11, 0, true, kP1, Acorns(400)},
    {Constants::STORE_CLOTH_MUSHROOM_HEAD, "mushroom_head", "Head", 12, 1, true, kP2, Acorns(1150)},
    {Constants::STORE_CLOTH_BANDANA, "bandana", "Head", 13, 0, false, kP3, Acorns(600)},
    {Constants::STORE_CLOTH_CROWN, "crown", "Head", 14, 0, false, {}, Acorns(700)},
    {Constants::STORE_CLOTH_COONDALF, "coondalf", "Head", 15, 2, false, kP4, Acorns(2100)},
    {Constants::STORE_CLOTH_MOUSE, "mouse", "Head", 16, 1, true, {}, Acorns(1400)},
    {Constants::STORE_CLOTH_HORN_HEAD, "horn_head", "Head", 17, 2, false, {}, Acorns(1550)},
    {Constants::STORE_CLOTH_CLOWN_HAIR, "clown_hair", "Head", 18, 0, true, kP5, Acorns(300)},
    {Constants::STORE_CLOTH_MASTER_CHIEF, "master_chief", "Head", 19, 2, false, {}, Diamonds(6)},
    {Constants::STORE_CLOTH_ZORRO, "zorro", "Head", 20, 1, false, {}, Acorns(950)},
    {Constants::STORE_CLOTH_NARUTO_HEADBAND, "naruto_headband", "Head", 21, 3, false, {}, Diamonds(19)},
    {Constants::STORE_CLOTH_DOVAHKOON, "dovahkoon", "Head", 22, 3, true, {}, Diamonds(25)},
    {Constants::STORE_CLOTH_VEXLEYETE, "vexleyete", "Head", 23, 3, true, {}, Diamonds(25)},
    {Constants::STORE_CLOTH_SHUTTER_SHADES, "shutter_shades", "Eyes", 1, 1, false, kP6, Acorns(1300)},
    {Constants::STORE_CLOTH_PIRATE_EYE_PATCH, "pirate_eye_patch", "Eyes", 2, 0, false, {}, Acorns(500)},
    {Constants::STORE_CLOTH_SCOUTER, "scouter", "Eyes", 4, 2, false, kP7, Acorns(1950)},
    {Constants::STORE_CLOTH_MONOCLE, "monocle", "Eyes", 3, 1, false, {}, Acorns(800)},
    {Constants::STORE_CLOTH_AVIATOR, "aviator", "Eyes", 5, 2, false, kP8, Diamonds(5)},
    {Constants::STORE_CLOTH_DEAL_IT, "deal_it", "Eyes", 6, 3, false, {}, Diamonds(35)},
    {Constants::STORE_CLOTH_LORVETH, "lorveth", "Eyes", 7, 1, false, {}, Acorns(750)},
    {Constants::STORE_CLOTH_CRAZY_GLASSES, "crazy_glasses", "Eyes", 8, 0, false, {}, Acorns(400)},
    {Constants::STORE_CLOTH_SMALL_BEARD, "small_beard", "Mouth", 1, 0, false, kP9, Acorns(350)},
    {Constants::STORE_CLOTH_PIRATE_BEARD, "pirate_beard", "Mouth", 2, 1, false, kP10, Acorns(950)},
    {Constants::STORE_CLOTH_BREATHER, "breather", "Mouth", 3, 3, false, {}, Diamonds(27)},
    {Constants::STORE_CLOTH_BEARD_4, "beard_4", "Mouth", 4, 2, false, kP11, Diamonds(13)},
    {Constants::STORE_CLOTH_BEARD_5, "beard_5", "Mouth", 5, 0, false, kP12, Acorns(600)},
    {Constants::STORE_CLOTH_BEARD_6, "beard_6", "Mouth", 6, 1, false, kP13, Acorns(1050)},
    {Constants::STORE_CLOTH_BEARD_7, "beard_7", "Mouth", 7, 2, false, kP10, Diamonds(11)},
    {Constants::STORE_CLOTH_BEARD_8, "beard_8", "Mouth", 8, 3, false, kP11, Diamonds(28)},
    {Constants::STORE_CLOTH_CHUPA, "chupa", "Mouth", 9, 0, false, {}, Acorns(600)},
    {Constants::STORE_CLOTH_BEARD_10, "beard_10", "Mouth", 10, 1, false, kP13, Acorns(750)},
    {Constants::STORE_CLOTH_NOSE, "nose", "Mouth", 11, 2, false, {}, Acorns(2400)},
    {Constants::STORE_CLOTH_TEETH, "teeth", "Mouth", 12, 2, false, {}, Acorns(2200)},
    {Constants::STORE_CLOTH_SMOKE_PIPE, "smoke_pipe", "Mouth", 13, 3, false, {}, Diamonds(35)},
    {Constants::STORE_CLOTH_BALACLAVA, "balaclava", "Mouth", 14, 1, false, kP14, Acorns(1450)},
    {Constants::STORE_CLOTH_BLING_BLING, "bling_bling", "Chest", 1, 1, false, kP15, Acorns(900)},
    {Constants::STORE_CLOTH_STRIPED_TIE, "striped_tie", "Chest", 2, 0, false, {}, Acorns(350)},
    {Constants::STORE_CLOTH_AZTEC, "aztec", "Chest", 4, 1, false, {}, Acorns(1100)},
    {Constants::STORE_CLOTH_SCARF, "scarf", "Chest", 3, 0, false, {}, Acorns(700)},
    {Constants::STORE_CLOTH_SUPER_NECK, "super_neck", "Chest", 5, 1, false, {}, Acorns(900)},
    {Constants::STORE_CLOTH_DOG_COLLAR, "dog_collar", "Chest", 6, 2, false, kP16, Acorns(1550)},
    {Constants::STORE_CLOTH_CROSS, "cross", "Chest", 7, 0, false, {}, Acorns(400)},
    {Constants::STORE_CLOTH_DRAGON_BALL, "dragon_ball", "Chest", 8, 3, false, {}, Diamonds(28)},
    {Constants::STORE_CLOTH_CLOWN_TIE, "clown_tie", "Chest", 9, 1, false, {}, Acorns(950)},
    {Constants::STORE_CLOTH_BOW_TIE, "bow_tie", "Chest", 10, 2, false, kP17, Diamonds(10)},
    {Constants::STORE_CLOTH_BONE_WINGS, "bone_wings", "Chest", 11, 3, false, {}, Diamonds(24)},
    {Constants::STORE_CLOTH_COBRA_NECK, "cobra_neck", "Chest", 12, 2, false, kP18, Acorns(2150)},
    {Constants::STORE_CLOTH_TOWEL, "neck_towel", "Chest", 13, 0, false, {}, Acorns(600)},
    {Constants::STORE_CLOTH_LEFT_SNEAKER, "left_sneaker", "PawL", 1, 2, false, {}, Acorns(1900)},
    {Constants::STORE_CLOTH_LEFT_WOODEN_LEG, "left_wooden_leg", "PawL", 2, 1, false, {}, Acorns(1500)},
    {Constants::STORE_CLOTH_LEFT_BUNNY_SLIPPER, "bunny_slipper_l", "PawL", 3, 2, false, kP19, Acorns(500)},
    {Constants::STORE_CLOTH_LEFT_MUSHROOM_SLIPPER, "mushroom_slipper_l", "PawL", 4, 0, false, kP2, Acorns(400)},
    {Constants::STORE_CLOTH_ALLSTAR_L, "allstar_l", "PawL", 5, 1, false, kP20, Acorns(900), "all_star_l"},
    {Constants::STORE_CLOTH_DUCKFEET_L, "duckfeet_l", "PawL", 6, 3, false, kP21, Diamonds(22)},
    {Constants::STORE_CLOTH_BLACK_SHOE_L, "black_shoe_l", "PawL", 7, 3, false, {}, Diamonds(27)},
    {Constants::STORE_CLOTH_BOOT_L, "boot_l", "PawL", 8, 2, false, kP22, Diamonds(7)},
    {Constants::STORE_CLOTH_CLOWN_SHOE_L, "clown_shoe_l", "PawL", 9, 0, false, {}, Acorns(550)},
    {Constants::STORE_CLOTH_CLOWN_SHOE2_L, "clown_shoe2_l", "PawL", 10, 1, false, {}, Acorns(1100)},
    {Constants::STORE_CLOTH_CROSSFIT_L, "crossfit_l", "PawL", 11, 2, false, kP23, Acorns(1500)},
    {Constants::STORE_CLOTH_DBZ_SHOE_L, "dbz_shoe_l", "PawL", 12, 3, false, {}, Diamonds(18)},
    {Constants::STORE_CLOTH_COONDALF_BOOT_L, "coondalf_boot_l", "PawL", 13, 1, false, kP4, Acorns(950)},
    {Constants::STORE_CLOTH_BONE_SHOE_L, "bone_shoe_l", "PawL", 14, 0, false, {}, Acorns(500)},
    {Constants::STORE_CLOTH_VANS_L, "vans_l", "PawL", 15, 1, false, kP24, Acorns(1000)},
    {Constants::STORE_CLOTH_KIRBY_L, "kirby_l", "PawL", 16, 2, false, {}, Acorns(1850)},
    {Constants::STORE_CLOTH_RIGHT_SNEAKER, "right_sneaker", "PawR", 1, 2, false, {}, Acorns(1900)},
    {Constants::STORE_CLOTH_RIGHT_WOODEN_LEG, "right_wooden_leg", "PawR", 2, 1, false, {}, Acorns(1500)},
    {Constants::STORE_CLOTH_RIGHT_BUNNY_SLIPPER, "bunny_slipper_r", "PawR", 3, 2, false, kP19, Acorns(500)},
    {Constants::STORE_CLOTH_RIGHT_MUSHROOM_SLIPPER, "mushroom_slipper_r", "PawR", 4, 0, false, kP2, Acorns(400)},
    {Constants::STORE_CLOTH_ALLSTAR_R, "allstar_r", "PawR", 5, 1, false, kP20, Acorns(900)},
    {Constants::STORE_CLOTH_DUCKFEET_R, "duckfeet_r", "PawR", 6, 3, false, kP21, Diamonds(22)},
    {Constants::STORE_CLOTH_BLACK_SHOE_R, "black_shoe_r", "PawR", 7, 3, false, {}, Diamonds(27)},
    {Constants::STORE_CLOTH_BOOT_R, "boot_r", "PawR", 8, 2, false, kP22, Acorns(1900)},
    {Constants::STORE_CLOTH_CLOWN_SHOE_R, "clown_shoe_r", "PawR", 9, 0, false, {}, Acorns(550)},
    {Constants::STORE_CLOTH_CLOWN_SHOE2_R, "clown_shoe2_r", "PawR", 10, 1, false, {}, Acorns(1100)},
    {Constants::STORE_CLOTH_CROSSFIT_R, "crossfit_r", "PawR", 11, 2, false, kP23, Diamonds(15)},
    {Constants::STORE_CLOTH_DBZ_SHOE_R, "dbz_shoe_r", "PawR", 12, 3, false, {}, Diamonds(18)},
    {Constants::STORE_CLOTH_COONDALF_BOOT_R, "coondalf_boot_r", "PawR", 13, 1, false, kP4, Acorns(950)},
    {Constants::STORE_CLOTH_BONE_SHOE_R, "bone_shoe_r", "PawR", 14, 0, false, {}, Acorns(500)},
    {Constants::STORE_CLOTH_VANS_R, "vans_r", "PawR", 15, 1, false, kP24, Acorns(1000)},
    {Constants::STORE_CLOTH_KIRBY_R, "kirby_r", "PawR", 16, 2, false, {}, Acorns(1850)},
};
// clang-format on

struct CharacterRow {
    // Also listed by hand in the Characters category and in kGoodsOrder, so a new character takes
    // a change in three places besides its static reference.
    std::string_view itemId;
    // Used directly as the item's name, in plain text and not as a key.
    std::string_view name;
    // Stored separately because it can differ from the name: the first row has the name Raccoon
    // and the path name Racoon. The path's spelling is data and has to stay as it is when the name
    // is edited.
    std::string_view pathName;
    // Plain text that goes into the JSON record beside pathName.
    std::string_view description;
    // May be zero: the raccoon is a virtual purchase of 0 acorns, built in the same way as the fox
    // at 500.
    Price price;
};

// Row order matters little here, because Build stores the items by id; the order in which
// characters are listed comes from the category and from kGoodsOrder.
constexpr CharacterRow kCharacters[] = {
    {Constants::STORE_CHARACTERS_RACCOON, "Raccoon", "Racoon", "The greatest specimen of our time!",
     Acorns(0)},
    {Constants::STORE_CHARACTERS_FOX, "Fox", "Fox", "What does the fox say?", Acorns(500)},
};

// The order in which the economy is handed the goods.
// clang-format off
constexpr std::string_view kGoodsOrder[] = {
    // Each power-up followed by its levels.
    Constants::STORE_UPGRADE_PROTECTION_ID, Constants::STORE_UPGRADE_PROTECTION_LVL_1_ID,
    Constants::STORE_UPGRADE_PROTECTION_LVL_2_ID, Constants::STORE_UPGRADE_PROTECTION_LVL_3_ID,
    Constants::STORE_UPGRADE_PROTECTION_LVL_4_ID, Constants::STORE_UPGRADE_PROTECTION_LVL_5_ID,
    Constants::STORE_UPGRADE_PROTECTION_LVL_6_ID, Constants::STORE_UPGRADE_GOLD_ACORN_ID,
    Constants::STORE_UPGRADE_GOLD_ACORN_LVL_1_ID, Constants::STORE_UPGRADE_GOLD_ACORN_LVL_2_ID,
    Constants::STORE_UPGRADE_GOLD_ACORN_LVL_3_ID, Constants::STORE_UPGRADE_GOLD_ACORN_LVL_4_ID,
    Constants::STORE_UPGRADE_GOLD_ACORN_LVL_5_ID, Constants::STORE_UPGRADE_GOLD_ACORN_LVL_6_ID,
    Constants::STORE_UPGRADE_MULTI_COG_ID, Constants::STORE_UPGRADE_MULTI_COG_LVL_1_ID,
    Constants::STORE_UPGRADE_MULTI_COG_LVL_2_ID, Constants::STORE_UPGRADE_MULTI_COG_LVL_3_ID,
    Constants::STORE_UPGRADE_MULTI_COG_LVL_4_ID, Constants::STORE_UPGRADE_MULTI_COG_LVL_5_ID,
    Constants::STORE_UPGRADE_MULTI_COG_LVL_6_ID, Constants::STORE_UPGRADE_SLOW_MO_ID,
    Constants::STORE_UPGRADE_SLOW_MO_LVL_1_ID, Constants::STORE_UPGRADE_SLOW_MO_LVL_2_ID,
    Constants::STORE_UPGRADE_SLOW_MO_LVL_3_ID, Constants::STORE_UPGRADE_SLOW_MO_LVL_4_ID,
    Constants::STORE_UPGRADE_SLOW_MO_LVL_5_ID, Constants::STORE_UPGRADE_SLOW_MO_LVL_6_ID,
    Constants::STORE_UPGRADE_HEADSTART_ID, Constants::STORE_UPGRADE_HEADSTART_LVL_1_ID,
    Constants::STORE_UPGRADE_HEADSTART_LVL_2_ID, Constants::STORE_UPGRADE_HEADSTART_LVL_3_ID,
    Constants::STORE_UPGRADE_HEADSTART_LVL_4_ID, Constants::STORE_UPGRADE_HEADSTART_LVL_5_ID,
    Constants::STORE_UPGRADE_HEADSTART_LVL_6_ID, Constants::STORE_UPGRADE_BREATHE_LONGER_ID,
    Constants::STORE_UPGRADE_BREATHE_LONGER_LVL_1_ID, Constants::STORE_UPGRADE_BREATHE_LONGER_LVL_2_ID,
    Constants::STORE_UPGRADE_BREATHE_LONGER_LVL_3_ID, Constants::STORE_UPGRADE_BREATHE_LONGER_LVL_4_ID,
    Constants::STORE_UPGRADE_BREATHE_LONGER_LVL_5_ID, Constants::STORE_UPGRADE_BREATHE_LONGER_LVL_6_ID,
    Constants::STORE_UPGRADE_DROP_MORE_ID, Constants::STORE_UPGRADE_DROP_MORE_LVL_1_ID,
    Constants::STORE_UPGRADE_DROP_MORE_LVL_2_ID, Constants::STORE_UPGRADE_DROP_MORE_LVL_3_ID,
    Constants::STORE_UPGRADE_DROP_MORE_LVL_4_ID, Constants::STORE_UPGRADE_DROP_MORE_LVL_5_ID,
    Constants::STORE_UPGRADE_DROP_MORE_LVL_6_ID, Constants::STORE_UPGRADE_TELEPORT_ID,
    Constants::STORE_UPGRADE_TELEPORT_LVL_1_ID, Constants::STORE_UPGRADE_TELEPORT_LVL_2_ID,
    Constants::STORE_UPGRADE_TELEPORT_LVL_3_ID, Constants::STORE_UPGRADE_TELEPORT_LVL_4_ID,
    Constants::STORE_UPGRADE_TELEPORT_LVL_5_ID, Constants::STORE_UPGRADE_TELEPORT_LVL_6_ID,
    Constants::STORE_UPGRADE_MAGNET_ID, Constants::STORE_UPGRADE_MAGNET_LVL_1_ID,
    Constants::STORE_UPGRADE_MAGNET_LVL_2_ID, Constants::STORE_UPGRADE_MAGNET_LVL_3_ID,
    Constants::STORE_UPGRADE_MAGNET_LVL_4_ID, Constants::STORE_UPGRADE_MAGNET_LVL_5_ID,
    Constants::STORE_UPGRADE_MAGNET_LVL_6_ID,
    // The first clothes.
    Constants::STORE_CLOTH_ASH_CAP, Constants::STORE_CLOTH_BLING_BLING, Constants::STORE_CLOTH_BOY_CAP,
    Constants::STORE_CLOTH_LEFT_SNEAKER, Constants::STORE_CLOTH_LEFT_WOODEN_LEG,
    Constants::STORE_CLOTH_PIRATE_BEARD, Constants::STORE_CLOTH_PIRATE_EYE_PATCH,
    Constants::STORE_CLOTH_PIRATE_TRICORNE, Constants::STORE_CLOTH_RIGHT_SNEAKER,
    Constants::STORE_CLOTH_RIGHT_WOODEN_LEG, Constants::STORE_CLOTH_SHUTTER_SHADES,
    Constants::STORE_CLOTH_SMALL_BEARD, Constants::STORE_CLOTH_STRIPED_TIE, Constants::STORE_CLOTH_GAS_MASK,
    Constants::STORE_CLOTH_HEADPHONES, Constants::STORE_CLOTH_BREATHER,
    Constants::STORE_CLOTH_LEFT_BUNNY_SLIPPER, Constants::STORE_CLOTH_RIGHT_BUNNY_SLIPPER,
    Constants::STORE_CLOTH_AZTEC, Constants::STORE_CLOTH_BERET, Constants::STORE_CLOTH_TOP_HAT,
    Constants::STORE_CLOTH_SAIYAJIN, Constants::STORE_CLOTH_RABBIT_HAT, Constants::STORE_CLOTH_SCOUTER,
    Constants::STORE_CLOTH_MONOCLE, Constants::STORE_CLOTH_SCARF, Constants::STORE_CLOTH_RIGHT_MUSHROOM_SLIPPER,
    Constants::STORE_CLOTH_LEFT_MUSHROOM_SLIPPER,
    // The characters.
    Constants::STORE_CHARACTERS_RACCOON, Constants::STORE_CHARACTERS_FOX,
    // Each consumable followed by its pack.
    Constants::STORE_REVIVE_ID, Constants::STORE_REVIVE_PACK, Constants::STORE_HEADSTART_ID,
    Constants::STORE_HEADSTART_PACK, Constants::STORE_GIFT_ID, Constants::STORE_GIFT_PACK,
    Constants::STORE_GOLDEN_GIFT_ID, Constants::STORE_GOLDEN_GIFT_PACK,
    // The other clothes.
    Constants::STORE_CLOTH_SUPER_NECK, Constants::STORE_CLOTH_DOG_COLLAR, Constants::STORE_CLOTH_CROSS,
    Constants::STORE_CLOTH_DRAGON_BALL, Constants::STORE_CLOTH_CLOWN_TIE, Constants::STORE_CLOTH_BOW_TIE,
    Constants::STORE_CLOTH_BONE_WINGS, Constants::STORE_CLOTH_COBRA_NECK, Constants::STORE_CLOTH_TOWEL,
    Constants::STORE_CLOTH_AVIATOR, Constants::STORE_CLOTH_DEAL_IT, Constants::STORE_CLOTH_LORVETH,
    Constants::STORE_CLOTH_CRAZY_GLASSES, Constants::STORE_CLOTH_BATCOON, Constants::STORE_CLOTH_COWBOY,
    Constants::STORE_CLOTH_MUSHROOM_HEAD, Constants::STORE_CLOTH_BANDANA, Constants::STORE_CLOTH_CROWN,
    Constants::STORE_CLOTH_COONDALF, Constants::STORE_CLOTH_MOUSE, Constants::STORE_CLOTH_HORN_HEAD,
    Constants::STORE_CLOTH_CLOWN_HAIR, Constants::STORE_CLOTH_MASTER_CHIEF, Constants::STORE_CLOTH_ZORRO,
    Constants::STORE_CLOTH_NARUTO_HEADBAND, Constants::STORE_CLOTH_BEARD_4, Constants::STORE_CLOTH_BEARD_5,
    Constants::STORE_CLOTH_BEARD_6, Constants::STORE_CLOTH_BEARD_7, Constants::STORE_CLOTH_BEARD_8,
    Constants::STORE_CLOTH_CHUPA, Constants::STORE_CLOTH_BEARD_10, Constants::STORE_CLOTH_NOSE,
    Constants::STORE_CLOTH_TEETH, Constants::STORE_CLOTH_SMOKE_PIPE, Constants::STORE_CLOTH_BALACLAVA,
    Constants::STORE_CLOTH_ALLSTAR_L, Constants::STORE_CLOTH_DUCKFEET_L, Constants::STORE_CLOTH_BLACK_SHOE_L,
    Constants::STORE_CLOTH_BOOT_L, Constants::STORE_CLOTH_CLOWN_SHOE_L, Constants::STORE_CLOTH_CLOWN_SHOE2_L,
    Constants::STORE_CLOTH_CROSSFIT_L, Constants::STORE_CLOTH_DBZ_SHOE_L,
    Constants::STORE_CLOTH_COONDALF_BOOT_L, Constants::STORE_CLOTH_BONE_SHOE_L, Constants::STORE_CLOTH_VANS_L,
    Constants::STORE_CLOTH_KIRBY_L, Constants::STORE_CLOTH_ALLSTAR_R, Constants::STORE_CLOTH_DUCKFEET_R,
    Constants::STORE_CLOTH_BLACK_SHOE_R, Constants::STORE_CLOTH_BOOT_R, Constants::STORE_CLOTH_CLOWN_SHOE_R,
    Constants::STORE_CLOTH_CLOWN_SHOE2_R, Constants::STORE_CLOTH_CROSSFIT_R, Constants::STORE_CLOTH_DBZ_SHOE_R,
    Constants::STORE_CLOTH_COONDALF_BOOT_R, Constants::STORE_CLOTH_BONE_SHOE_R, Constants::STORE_CLOTH_VANS_R,
    Constants::STORE_CLOTH_KIRBY_R, Constants::STORE_CLOTH_DOVAHKOON, Constants::STORE_CLOTH_VEXLEYETE,
};
// clang-format on

struct Catalogue {
    // Every item of every kind by its id. A map keeps its elements in place when others are added,
    // so a reference from Find stays valid while Build goes on. std::less<> lets a string_view be
    // looked up without making a string first.
    std::map<std::string, VirtualItem, std::less<>> items;
    // In the order written in Build. References into this vector are taken only after the
    // catalogue is finished, since growing it could move its elements.
    std::vector<platform::VirtualCategory> categories;

    // Takes the item by value and moves it into the map. It is the one way in, so it is also where
    // two rows with the same id are noticed.
    void Add(VirtualItem item) {
        // Copied first, because the item and its own id are moved away in the next statement, and
        // the id is needed both as the key and in the error text.
        const std::string id = item.itemId;
        // emplace leaves an existing entry alone and returns false, so a duplicate would silently
        // lose the later row if this weren't turned into an error.
        if (!items.emplace(id, std::move(item)).second) {
            throw std::logic_error("StoreAssets: the item id '" + id + "' is built twice");
        }
    }

    // Returns a reference into the map, not a copy. An unknown id is treated as a mistake in the
    // tables and throws, so callers needn't test for a missing item.
    const VirtualItem& Find(std::string_view itemId) const {
        const auto found = items.find(itemId);
        if (found == items.end()) {
            throw std::logic_error("StoreAssets: no item '" + std::string(itemId) + "'");
        }
        return found->second;
    }

    // A linear search by exact name, enough for eleven categories. As with Find, a name that
    // doesn't exist throws instead of giving an empty category.
    const platform::VirtualCategory& Category(std::string_view name) const {
        for (const platform::VirtualCategory& category : categories) {
            if (category.name == name) {
                return category;
            }
        }
        throw std::logic_error("StoreAssets: no category '" + std::string(name) + "'");
    }
};

// A pack's description: its description key and then its icon's path.
std::string PackDescription(const PackRow& pack) {
    // The order is part of the format: position 0 is the text key and position 1 the icon. The
    // acorn bag gives an array of purchases_bag_pack_description and Acorns Icons/bagAcorns. Code
    // that reads the description has to parse it as JSON before looking up the text.
    platform::Json pair = platform::Json::array();
    pair.push_back(std::string(pack.descriptionKey));
    pair.push_back(std::string(pack.iconPath));
    return platform::ToCompactText(pair);
}

// Collects the ids of one slot in table order, so moving a row within kClothes moves the piece in
// its category. A new cloth joins its category through its type alone. A type without rows gives
// an empty list, not an error.
std::vector<std::string> ClothIdsOfType(std::string_view type) {
    std::vector<std::string> ids;
    for (const ClothRow& cloth : kClothes) {
        if (cloth.type == type) {
            ids.emplace_back(cloth.itemId);
        }
    }
    return ids;
}

// Runs through the tables and fills the map, then writes the categories. The tables are
// compile-time constants, ready before any dynamic initialization, so this may run while static
// objects are still being set up. The order of the loops isn't visible outside, because the items
// end up sorted by id; only the levels depend on their power-up being added first.
Catalogue Build() {
    Catalogue catalogue;
    const std::string acorns(Constants::STORE_ACORN_CURRENCY_ID);
    const std::string diamonds(Constants::STORE_DIAMOND_ACORN_CURRENCY_ID);
    // The currencies have no table, so their names and descriptions are written here in plain
    // text.
    catalogue.Add(VirtualItem::Currency("Acorn", "Acorn currency", acorns));
    catalogue.Add(VirtualItem::Currency("Diamond Acorn", "Diamond Acorn currency", diamonds));

    for (const PackRow& pack : kCurrencyPacks) {
        // The arguments are mostly strings, so a swapped pair would still compile. The order here
        // is name, description, own id, amount and then the currency given, which differs from
        // SingleUsePack below.
        catalogue.Add(VirtualItem::CurrencyPack(
            std::string(pack.nameKey), PackDescription(pack), std::string(pack.itemId), pack.amount,
            std::string(pack.gives), StoreAssets::RealPurchase(pack.itemId, pack.price)));
    }
    for (const PackRow& pack : kConsumablePacks) {
        // Here the consumable's id and the amount come first and the pack's own id comes late. For
        // the revive pack that means STORE_REVIVE_ID, 15, the texts and then STORE_REVIVE_PACK.
        catalogue.Add(VirtualItem::SingleUsePack(
            std::string(pack.gives), pack.amount, std::string(pack.nameKey), PackDescription(pack),
            std::string(pack.itemId), StoreAssets::RealPurchase(pack.itemId, pack.price)));
    }

    for (const PowerUpRow& powerUp : kPowerUps) {
        // Made once per power-up, as JSON text, and then shared by the power-up and its levels
        // through good.description.
        const std::string record =
            StoreAssets::UpgradeInfo(powerUp.descriptionKey, powerUp.iconPath, powerUp.color,
                                     powerUp.baseDuration, powerUp.durationMultiplier, powerUp.unit);
        // Must come before the loop over the levels, which reads this item back from the catalogue
        // and would otherwise throw in Find.
        catalogue.Add(VirtualItem::SingleUseGood(std::string(powerUp.nameKey), record,
                                                 std::string(powerUp.itemId), Priced(kPowerUpPrice)));
        // Every level shows as its power-up: the same name and record.
        const VirtualItem& good = catalogue.Find(powerUp.itemId);
        // Seven items per row come out of this and the call above, 63 for the nine power-ups. The
        // reference good stays valid through the loop although Add keeps inserting.
        for (std::size_t n = 0; n < powerUp.levels.size(); ++n) {
            // An empty id marks the end of the chain. For protection, n = 0 gives level 2 as next
            // and nothing before it; n = 5 gives nothing next and level 5 before it. The bound is
            // tested before levels[n + 1] is read, so the last round doesn't go past the array.
            const std::string next = n + 1 < powerUp.levels.size() ? std::string(powerUp.levels[n + 1]) : "";
            const std::string previous = n > 0 ? std::string(powerUp.levels[n - 1]) : "";
            // The first id names the good being upgraded, the next two its neighbours in the
            // chain, and the one after the description is the level's own. The price comes from
            // the same index: protection level 1 costs 100 acorns and level 6 costs 15 diamond
            // acorns.
            catalogue.Add(VirtualItem::UpgradeLevel(good.itemId, next, previous, good.name, good.description,
                                                    std::string(powerUp.levels[n]),
                                                    Priced(powerUp.prices[n])));
        }
    }

    for (const ClothRow& cloth : kClothes) {
        // Uses the row's own description suffix when there is one. The left allstar shoe is named
        // ccloth_allstar_l but described by ccloth_description_all_star_l; its right counterpart
        // has no such entry and uses allstar_r for both.
        const std::string descriptionKey =
            "ccloth_description_" +
            std::string(cloth.descriptionSuffix.empty() ? cloth.nameSuffix : cloth.descriptionSuffix);
        // Clothes are equipped by category, which is why the slots are separate categories: a hat
        // and a scarf belong to different ones. The JSON from CustomClothInfo takes the place of a
        // description.
        catalogue.Add(VirtualItem::EquippableGood(
            platform::EquippingModel::Category, "ccloth_" + std::string(cloth.nameSuffix),
            StoreAssets::CustomClothInfo(descriptionKey, cloth.type, cloth.pathIndex, cloth.rarity,
                                         cloth.removeParts, cloth.colors),
            std::string(cloth.itemId), Priced(cloth.price)));
    }
    for (const CharacterRow& character : kCharacters) {
        // The same equipping model as the clothes, with the characters together in one category.
        catalogue.Add(
            VirtualItem::EquippableGood(platform::EquippingModel::Category, std::string(character.name),
                                        StoreAssets::CharacterInfo(character.description, character.pathName),
                                        std::string(character.itemId), Priced(character.price)));
    }
    for (const ConsumableRow& consumable : kConsumables) {
        // The price is the shared constant and not a column of the row, and the description stays
        // plain text, so a reader must not parse it as JSON.
        catalogue.Add(VirtualItem::SingleUseGood(std::string(consumable.name),
                                                 std::string(consumable.description),
                                                 std::string(consumable.itemId), Priced(kConsumablePrice)));
    }

    // The vector's range constructor makes a string of each view explicitly, which a plain braced
    // list of views wouldn't do, as string_view doesn't convert to string by itself.
    const auto ids = [](std::initializer_list<std::string_view> members) {
        return std::vector<std::string>(members.begin(), members.end());
    };
    // The ids aren't checked against the items here, so one listed in a category also needs its
    // table row. Levels and single consumables stand in no category and are reached by id. The
    // cloth categories are filtered from the table, the others are listed by hand in their own
    // order. The names are looked up again by the static references at the end and must match them
    // letter for letter.
    catalogue.categories = {
        {"Currencies", {acorns, diamonds}},
        {"Upgrades", ids({Constants::STORE_UPGRADE_PROTECTION_ID, Constants::STORE_UPGRADE_GOLD_ACORN_ID,
                          Constants::STORE_UPGRADE_MULTI_COG_ID, Constants::STORE_UPGRADE_SLOW_MO_ID,
                          Constants::STORE_UPGRADE_MAGNET_ID, Constants::STORE_UPGRADE_TELEPORT_ID})},
        {"Upgrades2", ids({Constants::STORE_UPGRADE_DROP_MORE_ID, Constants::STORE_UPGRADE_HEADSTART_ID,
                           Constants::STORE_UPGRADE_BREATHE_LONGER_ID})},
        {"Purchasable", ids({Constants::STORE_DIAMOND_BAG_PACK, Constants::STORE_ACORN_BAG_PACK,
                             Constants::STORE_DIAMOND_BOX_PACK, Constants::STORE_ACORN_BOX_PACK,
                             Constants::STORE_ACORN_CHEST_PACK, Constants::STORE_DIAMOND_CHEST_PACK,
                             Constants::STORE_GOLDEN_GIFT_PACK, Constants::STORE_GIFT_PACK,
                             Constants::STORE_REVIVE_PACK, Constants::STORE_HEADSTART_PACK})},
        {"Chest", ClothIdsOfType("Chest")},
        {"Eyes", ClothIdsOfType("Eyes")},
        {"Head", ClothIdsOfType("Head")},
        {"Mouth", ClothIdsOfType("Mouth")},
        {"Paw L", ClothIdsOfType("PawL")},
        {"Paw R", ClothIdsOfType("PawR")},
        {"Characters", ids({Constants::STORE_CHARACTERS_RACCOON, Constants::STORE_CHARACTERS_FOX})},
    };
    // Whether the local is moved or built in place, this happens before anyone outside holds a
    // reference into it.
    return catalogue;
}

// A static local is built on the first call, and the language guarantees a single construction
// even with several threads. This also frees the lookups from initialization order: whoever asks
// first gets a finished catalogue. If Build throws, the next call tries again.
const Catalogue& Built() {
    static const Catalogue catalogue = Build();
    return catalogue;
}

// The shorthand used by the static references and the getters. The reference lives as long as the
// catalogue, so it can be kept.
const VirtualItem& Item(std::string_view itemId) {
    return Built().Find(itemId);
}

// The same shorthand for categories, with the same lifetime.
const platform::VirtualCategory& Category(std::string_view name) {
    return Built().Category(name);
}

// Copies the listed items in the order given, which is how a fixed order comes out of a map sorted
// by id. A repeated id would appear twice, and an unknown one throws.
std::vector<VirtualItem> Items(std::span<const std::string_view> itemIds) {
    std::vector<VirtualItem> items;
    // The count is known beforehand, so the items aren't moved about while the vector fills.
    items.reserve(itemIds.size());
    for (std::string_view id : itemIds) {
        items.push_back(Item(id));
    }
    return items;
}

}  // namespace

// A constant of the class, not derived from the tables: editing a row doesn't change the number.
int StoreAssets::GetVersion() const {
    return kVersion;
}

// Lists acorns before diamond acorns, the order that the Currencies category has too. Returns
// copies, so a caller can't alter the catalogue through them.
std::vector<VirtualItem> StoreAssets::GetCurrencies() const {
    constexpr std::string_view currencies[] = {Constants::STORE_ACORN_CURRENCY_ID,
                                               Constants::STORE_DIAMOND_ACORN_CURRENCY_ID};
    return Items(currencies);
}

// Returns the goods named in kGoodsOrder, and nothing else. An item with a table row but no entry
// there exists in the catalogue and can be found by its reference, yet is missing from this list.
// The packs of consumables are included; currencies and currency packs come from their own
// getters.
std::vector<VirtualItem> StoreAssets::GetGoods() const {
    return Items(kGoodsOrder);
}

// Takes the ids from the table itself, so a new currency pack appears here without a second list
// to update.
std::vector<VirtualItem> StoreAssets::GetCurrencyPacks() const {
    std::vector<VirtualItem> packs;
    for (const PackRow& pack : kCurrencyPacks) {
        packs.push_back(Item(pack.itemId));
    }
    return packs;
}

// Copies the whole list, each category with its ids. The static category references point at the
// catalogue's own entries instead.
std::vector<platform::VirtualCategory> StoreAssets::GetCategories() const {
    return Built().categories;
}

// A purchase made through the market, with the item's own id as the product id. The packs are sold
// this way.
platform::Purchase StoreAssets::RealPurchase(std::string_view itemId, double price) {
    return platform::Purchase::Market(std::string(itemId), price);
}

// A purchase paid from a wallet. Note that the arguments change places: the amount comes first
// here, the currency first in Purchase::Virtual.
platform::Purchase StoreAssets::VirtualPurchase(int amount, std::string_view currencyType) {
    return platform::Purchase::Virtual(std::string(currencyType), amount);
}

// Packs a power-up's details into JSON text that fits the description field of a store item. The
// values are stored as given, without range checks. Build calls it once per power-up and reuses
// the result for the levels.
std::string StoreAssets::UpgradeInfo(std::string_view description, std::string_view iconPath,
                                     platform::Color color, float baseDuration, float durationMultiplier,
                                     std::string_view unit) {
    // The namespace is needed, because inside this class the plain name UpgradeInfo means the
    // method.
    Models::UpgradeInfo info;
    info.descriptionKey = std::string(description);
    info.iconPath = std::string(iconPath);
    info.color = color;
    info.baseDuration = baseDuration;
    info.durationMultiplier = durationMultiplier;
    info.unit = std::string(unit);
    return info.ToJson();
}

// Packs a cloth's details into JSON text in the same way. The description given is a text key,
// already completed by Build with its ccloth_description_ prefix.
std::string StoreAssets::CustomClothInfo(std::string_view description, std::string_view type, int pathIndex,
                                         int rarity, bool removeParts,
                                         std::span<const platform::Color> colors) {
    Models::CustomClothInfo info;
    info.DescriptionKey = std::string(description);
    info.Type = std::string(type);
    info.PathIndex = pathIndex;
    info.Rarity = rarity;
    info.RemoveParts = removeParts;
    // The colours go through a setter, unlike the other values. An empty span, as for the crown,
    // is passed on too.
    info.SetColors(colors);
    return info.ToJson();
}

// Shortcut for a cloth without a palette. The empty braces become an empty span, and the sixth
// argument selects the overload above, so this doesn't call itself.
std::string StoreAssets::CustomClothInfo(std::string_view description, std::string_view type, int pathIndex,
                                         int rarity, bool removeParts) {
    return CustomClothInfo(description, type, pathIndex, rarity, removeParts, {});
}

// Packs a character's text and path name into JSON. The name isn't part of it, since the store
// item has its own field for that.
std::string StoreAssets::CharacterInfo(std::string_view description, std::string_view pathName) {
    Models::CharacterInfo info;
    info.Description = std::string(description);
    info.PathName = std::string(pathName);
    return info.ToJson();
}

// From here on, each reference is bound to its catalogue entry while static objects are set up,
// and the first one triggers Build. An id without an item throws at that point, and an exception
// there ends the program, so a mismatch shows at startup. Code that runs in another file's static
// initialization can't count on these references being bound yet.
const platform::VirtualItem& StoreAssets::ACORN_CURRENCY = Item(Constants::STORE_ACORN_CURRENCY_ID);
const platform::VirtualItem& StoreAssets::DIAMOND_ACORN_CURRENCY =
    Item(Constants::STORE_DIAMOND_ACORN_CURRENCY_ID);
// 1000, 3000 and 9000 acorns for 2.99, 4.99 and 6.99.
const platform::VirtualItem& StoreAssets::ACORN_BAG_PACK = Item(Constants::STORE_ACORN_BAG_PACK);
const platform::VirtualItem& StoreAssets::ACORN_BOX_PACK = Item(Constants::STORE_ACORN_BOX_PACK);
const platform::VirtualItem& StoreAssets::ACORN_CHEST_PACK = Item(Constants::STORE_ACORN_CHEST_PACK);
// 20, 40 and 80 diamond acorns at the same three prices as the acorn packs.
const platform::VirtualItem& StoreAssets::DIAMOND_BAG_PACK = Item(Constants::STORE_DIAMOND_BAG_PACK);
const platform::VirtualItem& StoreAssets::DIAMOND_BOX_PACK = Item(Constants::STORE_DIAMOND_BOX_PACK);
const platform::VirtualItem& StoreAssets::DIAMOND_CHEST_PACK = Item(Constants::STORE_DIAMOND_CHEST_PACK);
// The packs of consumables: fifteen pieces each, except the golden gifts with seven. They are
// items apart from the goods they contain.
const platform::VirtualItem& StoreAssets::REVIVE_PACK = Item(Constants::STORE_REVIVE_PACK);
const platform::VirtualItem& StoreAssets::HEADSTART_PACK = Item(Constants::STORE_HEADSTART_PACK);
const platform::VirtualItem& StoreAssets::GIFT_PACK = Item(Constants::STORE_GIFT_PACK);
const platform::VirtualItem& StoreAssets::GOLDEN_GIFT_PACK = Item(Constants::STORE_GOLDEN_GIFT_PACK);
// The single consumables that the packs above add to. HEADSTART is the piece that gets used up;
// UpgradeHEADSTART further down is the power-up with its levels.
const platform::VirtualItem& StoreAssets::REVIVE = Item(Constants::STORE_REVIVE_ID);
const platform::VirtualItem& StoreAssets::HEADSTART = Item(Constants::STORE_HEADSTART_ID);
const platform::VirtualItem& StoreAssets::GIFT = Item(Constants::STORE_GIFT_ID);
const platform::VirtualItem& StoreAssets::GOLDEN_GIFT = Item(Constants::STORE_GOLDEN_GIFT_ID);
// The power-up's own item, followed by its levels in ascending order. All seven carry the same
// name and description. The levels of protection cost 100 + 200 + 500 + 1200 + 2000 = 4000 acorns
// and 15 diamond acorns in all.
const platform::VirtualItem& StoreAssets::UpgradePROTECTION = Item(Constants::STORE_UPGRADE_PROTECTION_ID);
const platform::VirtualItem& StoreAssets::PROTECTIONLvl1 = Item(Constants::STORE_UPGRADE_PROTECTION_LVL_1_ID);
const platform::VirtualItem& StoreAssets::PROTECTIONLvl2 = Item(Constants::STORE_UPGRADE_PROTECTION_LVL_2_ID);
const platform::VirtualItem& StoreAssets::PROTECTIONLvl3 = Item(Constants::STORE_UPGRADE_PROTECTION_LVL_3_ID);
const platform::VirtualItem& StoreAssets::PROTECTIONLvl4 = Item(Constants::STORE_UPGRADE_PROTECTION_LVL_4_ID);
const platform::VirtualItem& StoreAssets::PROTECTIONLvl5 = Item(Constants::STORE_UPGRADE_PROTECTION_LVL_5_ID);
const platform::VirtualItem& StoreAssets::PROTECTIONLvl6 = Item(Constants::STORE_UPGRADE_PROTECTION_LVL_6_ID);
// The five acorn levels come to 50 + 100 + 250 + 600 + 1400 = 2400, and the sixth costs 10 diamond
// acorns. Despite the name, this is a power-up and not a currency.
const platform::VirtualItem& StoreAssets::UpgradeGOLD_ACORN = Item(Constants::STORE_UPGRADE_GOLD_ACORN_ID);
const platform::VirtualItem& StoreAssets::GOLD_ACORNLvl1 = Item(Constants::STORE_UPGRADE_GOLD_ACORN_LVL_1_ID);
const platform::VirtualItem& StoreAssets::GOLD_ACORNLvl2 = Item(Constants::STORE_UPGRADE_GOLD_ACORN_LVL_2_ID);
const platform::VirtualItem& StoreAssets::GOLD_ACORNLvl3 = Item(Constants::STORE_UPGRADE_GOLD_ACORN_LVL_3_ID);
const platform::VirtualItem& StoreAssets::GOLD_ACORNLvl4 = Item(Constants::STORE_UPGRADE_GOLD_ACORN_LVL_4_ID);
const platform::VirtualItem& StoreAssets::GOLD_ACORNLvl5 = Item(Constants::STORE_UPGRADE_GOLD_ACORN_LVL_5_ID);
const platform::VirtualItem& StoreAssets::GOLD_ACORNLvl6 = Item(Constants::STORE_UPGRADE_GOLD_ACORN_LVL_6_ID);
// 75 + 150 + 375 + 1125 + 1800 = 3525 acorns for the first five levels, then 13 diamond acorns.
const platform::VirtualItem& StoreAssets::UpgradeMULTI_COG = Item(Constants::STORE_UPGRADE_MULTI_COG_ID);
const platform::VirtualItem& StoreAssets::MULTI_COGLvl1 = Item(Constants::STORE_UPGRADE_MULTI_COG_LVL_1_ID);
const platform::VirtualItem& StoreAssets::MULTI_COGLvl2 = Item(Constants::STORE_UPGRADE_MULTI_COG_LVL_2_ID);
const platform::VirtualItem& StoreAssets::MULTI_COGLvl3 = Item(Constants::STORE_UPGRADE_MULTI_COG_LVL_3_ID);
const platform::VirtualItem& StoreAssets::MULTI_COGLvl4 = Item(Constants::STORE_UPGRADE_MULTI_COG_LVL_4_ID);
const platform::VirtualItem& StoreAssets::MULTI_COGLvl5 = Item(Constants::STORE_UPGRADE_MULTI_COG_LVL_5_ID);
const platform::VirtualItem& StoreAssets::MULTI_COGLvl6 = Item(Constants::STORE_UPGRADE_MULTI_COG_LVL_6_ID);
// 50 + 100 + 250 + 600 + 1200 = 2200 acorns and then 10 diamond acorns. Breathe longer, drop more,
// magnet and teleport have these same level prices, each written out in its own row, so changing
// one doesn't change the others.
const platform::VirtualItem& StoreAssets::UpgradeSLOW_MO = Item(Constants::STORE_UPGRADE_SLOW_MO_ID);
const platform::VirtualItem& StoreAssets::SLOW_MOLvl1 = Item(Constants::STORE_UPGRADE_SLOW_MO_LVL_1_ID);
const platform::VirtualItem& StoreAssets::SLOW_MOLvl2 = Item(Constants::STORE_UPGRADE_SLOW_MO_LVL_2_ID);
const platform::VirtualItem& StoreAssets::SLOW_MOLvl3 = Item(Constants::STORE_UPGRADE_SLOW_MO_LVL_3_ID);
const platform::VirtualItem& StoreAssets::SLOW_MOLvl4 = Item(Constants::STORE_UPGRADE_SLOW_MO_LVL_4_ID);
const platform::VirtualItem& StoreAssets::SLOW_MOLvl5 = Item(Constants::STORE_UPGRADE_SLOW_MO_LVL_5_ID);
const platform::VirtualItem& StoreAssets::SLOW_MOLvl6 = Item(Constants::STORE_UPGRADE_SLOW_MO_LVL_6_ID);
// The dearest set of levels: 200 + 400 + 800 + 1200 + 2000 = 4600 acorns and 15 diamond acorns. It
// is also the one power-up whose record counts in "m".
const platform::VirtualItem& StoreAssets::UpgradeHEADSTART = Item(Constants::STORE_UPGRADE_HEADSTART_ID);
const platform::VirtualItem& StoreAssets::HEADSTARTLvl1 = Item(Constants::STORE_UPGRADE_HEADSTART_LVL_1_ID);
const platform::VirtualItem& StoreAssets::HEADSTARTLvl2 = Item(Constants::STORE_UPGRADE_HEADSTART_LVL_2_ID);
const platform::VirtualItem& StoreAssets::HEADSTARTLvl3 = Item(Constants::STORE_UPGRADE_HEADSTART_LVL_3_ID);
const platform::VirtualItem& StoreAssets::HEADSTARTLvl4 = Item(Constants::STORE_UPGRADE_HEADSTART_LVL_4_ID);
const platform::VirtualItem& StoreAssets::HEADSTARTLvl5 = Item(Constants::STORE_UPGRADE_HEADSTART_LVL_5_ID);
const platform::VirtualItem& StoreAssets::HEADSTARTLvl6 = Item(Constants::STORE_UPGRADE_HEADSTART_LVL_6_ID);
// Listed in Upgrades2 together with drop more and the head start, not in Upgrades.
const platform::VirtualItem& StoreAssets::UpgradeBREATHE_LONGER =
    Item(Constants::STORE_UPGRADE_BREATHE_LONGER_ID);
const platform::VirtualItem& StoreAssets::BREATHE_LONGERLvl1 =
    Item(Constants::STORE_UPGRADE_BREATHE_LONGER_LVL_1_ID);
const platform::VirtualItem& StoreAssets::BREATHE_LONGERLvl2 =
    Item(Constants::STORE_UPGRADE_BREATHE_LONGER_LVL_2_ID);
const platform::VirtualItem& StoreAssets::BREATHE_LONGERLvl3 =
    Item(Constants::STORE_UPGRADE_BREATHE_LONGER_LVL_3_ID);
const platform::VirtualItem& StoreAssets::BREATHE_LONGERLvl4 =
    Item(Constants::STORE_UPGRADE_BREATHE_LONGER_LVL_4_ID);
const platform::VirtualItem& StoreAssets::BREATHE_LONGERLvl5 =
    Item(Constants::STORE_UPGRADE_BREATHE_LONGER_LVL_5_ID);
const platform::VirtualItem& StoreAssets::BREATHE_LONGERLvl6 =
    Item(Constants::STORE_UPGRADE_BREATHE_LONGER_LVL_6_ID);
// Shares its colour with breathe longer, so the two can't be told apart by colour alone.
const platform::VirtualItem& StoreAssets::UpgradeDROP_MORE = Item(Constants::STORE_UPGRADE_DROP_MORE_ID);
const platform::VirtualItem& StoreAssets::DROP_MORELvl1 = Item(Constants::STORE_UPGRADE_DROP_MORE_LVL_1_ID);
const platform::VirtualItem& StoreAssets::DROP_MORELvl2 = Item(Constants::STORE_UPGRADE_DROP_MORE_LVL_2_ID);
const platform::VirtualItem& StoreAssets::DROP_MORELvl3 = Item(Constants::STORE_UPGRADE_DROP_MORE_LVL_3_ID);
const platform::VirtualItem& StoreAssets::DROP_MORELvl4 = Item(Constants::STORE_UPGRADE_DROP_MORE_LVL_4_ID);
const platform::VirtualItem& StoreAssets::DROP_MORELvl5 = Item(Constants::STORE_UPGRADE_DROP_MORE_LVL_5_ID);
const platform::VirtualItem& StoreAssets::DROP_MORELvl6 = Item(Constants::STORE_UPGRADE_DROP_MORE_LVL_6_ID);
// Stands before teleport here and in the Upgrades category, but after it in the list that GetGoods
// returns.
const platform::VirtualItem& StoreAssets::UpgradeMAGNET = Item(Constants::STORE_UPGRADE_MAGNET_ID);
const platform::VirtualItem& StoreAssets::MAGNETLvl1 = Item(Constants::STORE_UPGRADE_MAGNET_LVL_1_ID);
const platform::VirtualItem& StoreAssets::MAGNETLvl2 = Item(Constants::STORE_UPGRADE_MAGNET_LVL_2_ID);
const platform::VirtualItem& StoreAssets::MAGNETLvl3 = Item(Constants::STORE_UPGRADE_MAGNET_LVL_3_ID);
const platform::VirtualItem& StoreAssets::MAGNETLvl4 = Item(Constants::STORE_UPGRADE_MAGNET_LVL_4_ID);
const platform::VirtualItem& StoreAssets::MAGNETLvl5 = Item(Constants::STORE_UPGRADE_MAGNET_LVL_5_ID);
const platform::VirtualItem& StoreAssets::MAGNETLvl6 = Item(Constants::STORE_UPGRADE_MAGNET_LVL_6_ID);
// The last of the nine power-ups. A further one needs its row, its seven ids in kGoodsOrder, a
// place in a category and its references here.
const platform::VirtualItem& StoreAssets::UpgradeTELEPORT = Item(Constants::STORE_UPGRADE_TELEPORT_ID);
const platform::VirtualItem& StoreAssets::TELEPORTLvl1 = Item(Constants::STORE_UPGRADE_TELEPORT_LVL_1_ID);
const platform::VirtualItem& StoreAssets::TELEPORTLvl2 = Item(Constants::STORE_UPGRADE_TELEPORT_LVL_2_ID);
const platform::VirtualItem& StoreAssets::TELEPORTLvl3 = Item(Constants::STORE_UPGRADE_TELEPORT_LVL_3_ID);
const platform::VirtualItem& StoreAssets::TELEPORTLvl4 = Item(Constants::STORE_UPGRADE_TELEPORT_LVL_4_ID);
const platform::VirtualItem& StoreAssets::TELEPORTLvl5 = Item(Constants::STORE_UPGRADE_TELEPORT_LVL_5_ID);
const platform::VirtualItem& StoreAssets::TELEPORTLvl6 = Item(Constants::STORE_UPGRADE_TELEPORT_LVL_6_ID);
// The clothes of the Head slot start here, in the order of their table rows. Each reference gives
// the whole store item; slot, rarity and colours have to be read from the JSON in its description.
const platform::VirtualItem& StoreAssets::CCLOTH_BOY_CAP = Item(Constants::STORE_CLOTH_BOY_CAP);
// The member's spelling differs from the constant's, TRICONRNE against TRICORNE. Both refer to the
// same item, and code that uses the member must write it as it is declared.
const platform::VirtualItem& StoreAssets::CCLOTH_PIRATE_TRICONRNE =
    Item(Constants::STORE_CLOTH_PIRATE_TRICORNE);
const platform::VirtualItem& StoreAssets::CCLOTH_ASH_CAP = Item(Constants::STORE_CLOTH_ASH_CAP);
const platform::VirtualItem& StoreAssets::CCLOTH_GAS_MASK = Item(Constants::STORE_CLOTH_GAS_MASK);
const platform::VirtualItem& StoreAssets::CCLOTH_HEADPHONES = Item(Constants::STORE_CLOTH_HEADPHONES);
const platform::VirtualItem& StoreAssets::CCLOTH_BERET = Item(Constants::STORE_CLOTH_BERET);
const platform::VirtualItem& StoreAssets::CCLOTH_TOP_HAT = Item(Constants::STORE_CLOTH_TOP_HAT);
const platform::VirtualItem& StoreAssets::CCLOTH_SAIYAJIN = Item(Constants::STORE_CLOTH_SAIYAJIN);
const platform::VirtualItem& StoreAssets::CCLOTH_RABBIT_HAT = Item(Constants::STORE_CLOTH_RABBIT_HAT);
const platform::VirtualItem& StoreAssets::CCLOTH_BATCOON = Item(Constants::STORE_CLOTH_BATCOON);
const platform::VirtualItem& StoreAssets::CCLOTH_COWBOY = Item(Constants::STORE_CLOTH_COWBOY);
const platform::VirtualItem& StoreAssets::CCLOTH_MUSHROOM_HEAD = Item(Constants::STORE_CLOTH_MUSHROOM_HEAD);
const platform::VirtualItem& StoreAssets::CCLOTH_BANDANA = Item(Constants::STORE_CLOTH_BANDANA);
const platform::VirtualItem& StoreAssets::CCLOTH_CROWN = Item(Constants::STORE_CLOTH_CROWN);
const platform::VirtualItem& StoreAssets::CCLOTH_COONDALF = Item(Constants::STORE_CLOTH_COONDALF);
const platform::VirtualItem& StoreAssets::CCLOTH_MOUSE = Item(Constants::STORE_CLOTH_MOUSE);
const platform::VirtualItem& StoreAssets::CCLOTH_HORN_HEAD = Item(Constants::STORE_CLOTH_HORN_HEAD);
const platform::VirtualItem& StoreAssets::CCLOTH_CLOWN_HAIR = Item(Constants::STORE_CLOTH_CLOWN_HAIR);
const platform::VirtualItem& StoreAssets::CCLOTH_MASTER_CHIEF = Item(Constants::STORE_CLOTH_MASTER_CHIEF);
const platform::VirtualItem& StoreAssets::CCLOTH_ZORRO = Item(Constants::STORE_CLOTH_ZORRO);
const platform::VirtualItem& StoreAssets::CCLOTH_NARUTO_HEADBAND =
    Item(Constants::STORE_CLOTH_NARUTO_HEADBAND);
const platform::VirtualItem& StoreAssets::CCLOTH_DOVAHKOON = Item(Constants::STORE_CLOTH_DOVAHKOON);
const platform::VirtualItem& StoreAssets::CCLOTH_VEXLEYETE = Item(Constants::STORE_CLOTH_VEXLEYETE);
// The Eyes slot, eight pieces.
const platform::VirtualItem& StoreAssets::CCLOTH_SHUTTER_SHADES = Item(Constants::STORE_CLOTH_SHUTTER_SHADES);
const platform::VirtualItem& StoreAssets::CCLOTH_PIRATE_EYE_PATCH =
    Item(Constants::STORE_CLOTH_PIRATE_EYE_PATCH);
const platform::VirtualItem& StoreAssets::CCLOTH_SCOUTER = Item(Constants::STORE_CLOTH_SCOUTER);
const platform::VirtualItem& StoreAssets::CCLOTH_MONOCLE = Item(Constants::STORE_CLOTH_MONOCLE);
const platform::VirtualItem& StoreAssets::CCLOTH_AVIATOR = Item(Constants::STORE_CLOTH_AVIATOR);
const platform::VirtualItem& StoreAssets::CCLOTH_DEAL_IT = Item(Constants::STORE_CLOTH_DEAL_IT);
const platform::VirtualItem& StoreAssets::CCLOTH_LORVETH = Item(Constants::STORE_CLOTH_LORVETH);
const platform::VirtualItem& StoreAssets::CCLOTH_CRAZY_GLASSES = Item(Constants::STORE_CLOTH_CRAZY_GLASSES);
// The Mouth slot, fourteen pieces: the beards together with the breather, the nose, the pipe and
// others, so a beard and a pipe belong to the same category.
const platform::VirtualItem& StoreAssets::CCLOTH_SMALL_BEARD = Item(Constants::STORE_CLOTH_SMALL_BEARD);
const platform::VirtualItem& StoreAssets::CCLOTH_PIRATE_BEARD = Item(Constants::STORE_CLOTH_PIRATE_BEARD);
const platform::VirtualItem& StoreAssets::CCLOTH_BREATHER = Item(Constants::STORE_CLOTH_BREATHER);
const platform::VirtualItem& StoreAssets::CCLOTH_BEARD_4 = Item(Constants::STORE_CLOTH_BEARD_4);
const platform::VirtualItem& StoreAssets::CCLOTH_BEARD_5 = Item(Constants::STORE_CLOTH_BEARD_5);
const platform::VirtualItem& StoreAssets::CCLOTH_BEARD_6 = Item(Constants::STORE_CLOTH_BEARD_6);
const platform::VirtualItem& StoreAssets::CCLOTH_BEARD_7 = Item(Constants::STORE_CLOTH_BEARD_7);
const platform::VirtualItem& StoreAssets::CCLOTH_BEARD_8 = Item(Constants::STORE_CLOTH_BEARD_8);
const platform::VirtualItem& StoreAssets::CCLOTH_CHUPA = Item(Constants::STORE_CLOTH_CHUPA);
const platform::VirtualItem& StoreAssets::CCLOTH_BEARD_10 = Item(Constants::STORE_CLOTH_BEARD_10);
const platform::VirtualItem& StoreAssets::CCLOTH_NOSE = Item(Constants::STORE_CLOTH_NOSE);
const platform::VirtualItem& StoreAssets::CCLOTH_TEETH = Item(Constants::STORE_CLOTH_TEETH);
const platform::VirtualItem& StoreAssets::CCLOTH_SMOKE_PIPE = Item(Constants::STORE_CLOTH_SMOKE_PIPE);
const platform::VirtualItem& StoreAssets::CCLOTH_BALACLAVA = Item(Constants::STORE_CLOTH_BALACLAVA);
// The Chest slot, thirteen pieces, from chains and ties to the bone wings.
const platform::VirtualItem& StoreAssets::CCLOTH_BLING_BLING = Item(Constants::STORE_CLOTH_BLING_BLING);
const platform::VirtualItem& StoreAssets::CCLOTH_STRIPED_TIE = Item(Constants::STORE_CLOTH_STRIPED_TIE);
const platform::VirtualItem& StoreAssets::CCLOTH_AZTEC = Item(Constants::STORE_CLOTH_AZTEC);
const platform::VirtualItem& StoreAssets::CCLOTH_SCARF = Item(Constants::STORE_CLOTH_SCARF);
const platform::VirtualItem& StoreAssets::CCLOTH_SUPER_NECK = Item(Constants::STORE_CLOTH_SUPER_NECK);
const platform::VirtualItem& StoreAssets::CCLOTH_DOG_COLLAR = Item(Constants::STORE_CLOTH_DOG_COLLAR);
const platform::VirtualItem& StoreAssets::CCLOTH_CROSS = Item(Constants::STORE_CLOTH_CROSS);
const platform::VirtualItem& StoreAssets::CCLOTH_DRAGON_BALL = Item(Constants::STORE_CLOTH_DRAGON_BALL);
const platform::VirtualItem& StoreAssets::CCLOTH_CLOWN_TIE = Item(Constants::STORE_CLOTH_CLOWN_TIE);
const platform::VirtualItem& StoreAssets::CCLOTH_BOW_TIE = Item(Constants::STORE_CLOTH_BOW_TIE);
const platform::VirtualItem& StoreAssets::CCLOTH_BONE_WINGS = Item(Constants::STORE_CLOTH_BONE_WINGS);
const platform::VirtualItem& StoreAssets::CCLOTH_COBRA_NECK = Item(Constants::STORE_CLOTH_COBRA_NECK);
// The member follows the text key, neck_towel, while the constant is just STORE_CLOTH_TOWEL.
const platform::VirtualItem& StoreAssets::CCLOTH_NECK_TOWEL = Item(Constants::STORE_CLOTH_TOWEL);
// The left paw's sixteen pieces. Left and right are separate goods, bought one at a time: a pair
// of sneakers takes two purchases of 1900 acorns.
const platform::VirtualItem& StoreAssets::CCLOTH_LEFT_SNEAKER = Item(Constants::STORE_CLOTH_LEFT_SNEAKER);
const platform::VirtualItem& StoreAssets::CCLOTH_LEFT_WOODEN_LEG =
    Item(Constants::STORE_CLOTH_LEFT_WOODEN_LEG);
const platform::VirtualItem& StoreAssets::CCLOTH_LEFT_BUNNY_SLIPPER =
    Item(Constants::STORE_CLOTH_LEFT_BUNNY_SLIPPER);
const platform::VirtualItem& StoreAssets::CCLOTH_LEFT_MUSHROOM_SLIPPER =
    Item(Constants::STORE_CLOTH_LEFT_MUSHROOM_SLIPPER);
const platform::VirtualItem& StoreAssets::CCLOTH_ALLSTAR_L = Item(Constants::STORE_CLOTH_ALLSTAR_L);
const platform::VirtualItem& StoreAssets::CCLOTH_DUCKFEET_L = Item(Constants::STORE_CLOTH_DUCKFEET_L);
const platform::VirtualItem& StoreAssets::CCLOTH_BLACK_SHOE_L = Item(Constants::STORE_CLOTH_BLACK_SHOE_L);
const platform::VirtualItem& StoreAssets::CCLOTH_BOOT_L = Item(Constants::STORE_CLOTH_BOOT_L);
const platform::VirtualItem& StoreAssets::CCLOTH_CLOWN_SHOE_L = Item(Constants::STORE_CLOTH_CLOWN_SHOE_L);
const platform::VirtualItem& StoreAssets::CCLOTH_CLOWN_SHOE2_L = Item(Constants::STORE_CLOTH_CLOWN_SHOE2_L);
const platform::VirtualItem& StoreAssets::CCLOTH_CROSSFIT_L = Item(Constants::STORE_CLOTH_CROSSFIT_L);
const platform::VirtualItem& StoreAssets::CCLOTH_DBZ_SHOE_L = Item(Constants::STORE_CLOTH_DBZ_SHOE_L);
const platform::VirtualItem& StoreAssets::CCLOTH_COONDALF_BOOT_L =
    Item(Constants::STORE_CLOTH_COONDALF_BOOT_L);
const platform::VirtualItem& StoreAssets::CCLOTH_BONE_SHOE_L = Item(Constants::STORE_CLOTH_BONE_SHOE_L);
const platform::VirtualItem& StoreAssets::CCLOTH_VANS_L = Item(Constants::STORE_CLOTH_VANS_L);
const platform::VirtualItem& StoreAssets::CCLOTH_KIRBY_L = Item(Constants::STORE_CLOTH_KIRBY_L);
// The right paw's sixteen pieces, in the same order as the left ones and with the same path
// indexes. Nothing in the catalogue links the two halves of a pair, so code that wants both has to
// name both.
const platform::VirtualItem& StoreAssets::CCLOTH_RIGHT_SNEAKER = Item(Constants::STORE_CLOTH_RIGHT_SNEAKER);
const platform::VirtualItem& StoreAssets::CCLOTH_RIGHT_WOODEN_LEG =
    Item(Constants::STORE_CLOTH_RIGHT_WOODEN_LEG);
const platform::VirtualItem& StoreAssets::CCLOTH_RIGHT_BUNNY_SLIPPER =
    Item(Constants::STORE_CLOTH_RIGHT_BUNNY_SLIPPER);
const platform::VirtualItem& StoreAssets::CCLOTH_RIGHT_MUSHROOM_SLIPPER =
    Item(Constants::STORE_CLOTH_RIGHT_MUSHROOM_SLIPPER);
const platform::VirtualItem& StoreAssets::CCLOTH_ALLSTAR_R = Item(Constants::STORE_CLOTH_ALLSTAR_R);
const platform::VirtualItem& StoreAssets::CCLOTH_DUCKFEET_R = Item(Constants::STORE_CLOTH_DUCKFEET_R);
const platform::VirtualItem& StoreAssets::CCLOTH_BLACK_SHOE_R = Item(Constants::STORE_CLOTH_BLACK_SHOE_R);
const platform::VirtualItem& StoreAssets::CCLOTH_BOOT_R = Item(Constants::STORE_CLOTH_BOOT_R);
const platform::VirtualItem& StoreAssets::CCLOTH_CLOWN_SHOE_R = Item(Constants::STORE_CLOTH_CLOWN_SHOE_R);
const platform::VirtualItem& StoreAssets::CCLOTH_CLOWN_SHOE2_R = Item(Constants::STORE_CLOTH_CLOWN_SHOE2_R);
const platform::VirtualItem& StoreAssets::CCLOTH_CROSSFIT_R = Item(Constants::STORE_CLOTH_CROSSFIT_R);
const platform::VirtualItem& StoreAssets::CCLOTH_DBZ_SHOE_R = Item(Constants::STORE_CLOTH_DBZ_SHOE_R);
const platform::VirtualItem& StoreAssets::CCLOTH_COONDALF_BOOT_R =
    Item(Constants::STORE_CLOTH_COONDALF_BOOT_R);
const platform::VirtualItem& StoreAssets::CCLOTH_BONE_SHOE_R = Item(Constants::STORE_CLOTH_BONE_SHOE_R);
const platform::VirtualItem& StoreAssets::CCLOTH_VANS_R = Item(Constants::STORE_CLOTH_VANS_R);
const platform::VirtualItem& StoreAssets::CCLOTH_KIRBY_R = Item(Constants::STORE_CLOTH_KIRBY_R);
// The two characters: the raccoon for 0 acorns and the fox for 500.
const platform::VirtualItem& StoreAssets::CHARACTER_RACCOON = Item(Constants::STORE_CHARACTERS_RACCOON);
const platform::VirtualItem& StoreAssets::CHARACTER_FOX = Item(Constants::STORE_CHARACTERS_FOX);

// The categories are found by the names written in Build, and a name changed in only one of the
// two places throws at startup. An entry holds ids and not items.
const platform::VirtualCategory& StoreAssets::CURRENCIES_CATEGORY = Category("Currencies");
const platform::VirtualCategory& StoreAssets::UPGRADES_CATEGORY = Category("Upgrades");
// The name in the catalogue is Upgrades2, not that of the member. It holds drop more, the head
// start and breathe longer; the other six power-ups are in Upgrades.
const platform::VirtualCategory& StoreAssets::UPGRADES_NC_CATEGORY = Category("Upgrades2");
// Mixes the six currency packs with the four packs of consumables, so its members come partly from
// GetCurrencyPacks and partly from GetGoods.
const platform::VirtualCategory& StoreAssets::PURCHASABLE_CATEGORY = Category("Purchasable");
// This and the next five are filled from the clothes' types, so their contents follow kClothes
// without a list to maintain.
const platform::VirtualCategory& StoreAssets::CC_CHEST_CATEGORY = Category("Chest");
const platform::VirtualCategory& StoreAssets::CC_EYES_CATEGORY = Category("Eyes");
const platform::VirtualCategory& StoreAssets::CC_HEAD_CATEGORY = Category("Head");
const platform::VirtualCategory& StoreAssets::CC_MOUTH_CATEGORY = Category("Mouth");
// The category is "Paw L" with a space, while the type in the rows is "PawL". The same holds for
// the right paw, so neither string can stand in for the other.
const platform::VirtualCategory& StoreAssets::CC_PAW_L_CATEGORY = Category("Paw L");
const platform::VirtualCategory& StoreAssets::CC_PAW_R_CATEGORY = Category("Paw R");
// Listed by hand, the raccoon first.
const platform::VirtualCategory& StoreAssets::CHARACTERS_CATEGORY = Category("Characters");
