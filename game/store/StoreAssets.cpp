#include "game/store/StoreAssets.hpp"

#include <string_view>

namespace {

std::string Cloth(std::string_view suffix) {
    return "ZIBBET_STORE_IDS_CLOTH_" + std::string(suffix);
}

}  // namespace

// The clown hair's id has always ended in a blank; balances and its colour key are stored under it.
const std::vector<std::string> StoreAssets::CC_CHEST_CATEGORY = {
    Cloth("BLING_BLING"), Cloth("STRIPED_TIE"), Cloth("AZTEC"),       Cloth("SCARF"),     Cloth("SUPER_NECK"),
    Cloth("DOG_COLLAR"),  Cloth("CROSS"),       Cloth("DRAGON_BALL"), Cloth("CLOWN_TIE"), Cloth("BOW_TIE"),
    Cloth("BONE_WINGS"),  Cloth("COBRA_NECK"),  Cloth("TOWEL"),
};

const std::vector<std::string> StoreAssets::CC_EYES_CATEGORY = {
    Cloth("SHUTTER_SHADES"), Cloth("PIRATE_EYE_PATCH"), Cloth("SCOUTER"), Cloth("MONOCLE"),
    Cloth("AVIATOR"),        Cloth("DEAL_IT"),          Cloth("LORVETH"), Cloth("CRAZY_GLASSES"),
};

const std::vector<std::string> StoreAssets::CC_HEAD_CATEGORY = {
    Cloth("BOY_CAP"),         Cloth("PIRATE_TRICORNE"), Cloth("ASH_CAP"),      Cloth("GAS_MASK"),
    Cloth("HEADPHONES"),      Cloth("BERET"),           Cloth("TOP_HAT"),      Cloth("SAIYAJIN"),
    Cloth("RABBIT_HAT"),      Cloth("BATCOON"),         Cloth("COWBOY"),       Cloth("MUSHROOM_HEAD"),
    Cloth("BANDANA"),         Cloth("CROWN"),           Cloth("COONDALF"),     Cloth("MOUSE"),
    Cloth("HORN_HEAD"),       Cloth("CLOWN_HAIR "),     Cloth("MASTER_CHIEF"), Cloth("ZORRO"),
    Cloth("NARUTO_HEADBAND"), Cloth("DOVAHKOON"),       Cloth("VEXLEYETE"),
};

const std::vector<std::string> StoreAssets::CC_MOUTH_CATEGORY = {
    Cloth("SMALL_BEARD"), Cloth("PIRATE_BEARD"), Cloth("BREATHER"),   Cloth("BEARD_4"),   Cloth("BEARD_5"),
    Cloth("BEARD_6"),     Cloth("BEARD_7"),      Cloth("BEARD_8"),    Cloth("CHUPA"),     Cloth("BEARD_10"),
    Cloth("NOSE"),        Cloth("TEETH"),        Cloth("SMOKE_PIPE"), Cloth("BALACLAVA"),
};

const std::vector<std::string> StoreAssets::CC_PAW_L_CATEGORY = {
    Cloth("LEFT_SNEAKER"),
    Cloth("LEFT_WOODEN_LEG"),
    Cloth("LEFT_BUNNY_SLIPPER"),
    Cloth("LEFT_MUSHROOM_SLIPPER"),
    Cloth("ALLSTAR_L"),
    Cloth("DUCKFEET_L"),
    Cloth("BLACK_SHOE_L"),
    Cloth("BOOT_L"),
    Cloth("CLOWN_SHOE_L"),
    Cloth("CLOWN_SHOE2_L"),
    Cloth("CROSSFIT_L"),
    Cloth("DBZ_SHOE_L"),
    Cloth("COONDALF_BOOT_L"),
    Cloth("BONE_SHOE_L"),
    Cloth("VANS_L"),
    Cloth("KIRBY_L"),
};

const std::vector<std::string> StoreAssets::CC_PAW_R_CATEGORY = {
    Cloth("RIGHT_SNEAKER"),
    Cloth("RIGHT_WOODEN_LEG"),
    Cloth("RIGHT_BUNNY_SLIPPER"),
    Cloth("RIGHT_MUSHROOM_SLIPPER"),
    Cloth("ALLSTAR_R"),
    Cloth("DUCKFEET_R"),
    Cloth("BLACK_SHOE_R"),
    Cloth("BOOT_R"),
    Cloth("CLOWN_SHOE_R"),
    Cloth("CLOWN_SHOE2_R"),
    Cloth("CROSSFIT_R"),
    Cloth("DBZ_SHOE_R"),
    Cloth("COONDALF_BOOT_R"),
    Cloth("BONE_SHOE_R"),
    Cloth("VANS_R"),
    Cloth("KIRBY_R"),
};
