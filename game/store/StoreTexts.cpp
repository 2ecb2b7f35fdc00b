/*
 * Holds the store's built-in wording as two tables of key and text, one for English and one for
 * Portuguese, and hands both to the localisation service. Load offers them as fallbacks, so a text
 * already present under a key keeps its wording. Both tables carry the same keys in the same
 * order, which makes them easy to compare; a key added to one needs its counterpart in the other.
 */
#include "game/store/StoreTexts.hpp"

#include <vector>

#include "platform/text/Localisation.hpp"

namespace {

// Keys are looked up as exact strings, and they are not fully regular: the name is under
// upgrades_multi_cog but its description is under upgrades_multicog_description. Appending
// _description to a name's key therefore does not work for that one. The colons of the four value
// labels are part of the text.
const std::vector<platform::Localisation::Entry> kEnglish = {
    {"upgrade", "UPGRADE"},
    {"upgrades_maxed_out", "MAXED OUT"},
    {"upgrades_duration", "Duration:"},
    {"upgrades_distance", "Distance:"},
    {"drop_rate", "Drop rate:"},
    {"lungs_power", "Lungs:"},
    {"store_tab_upgrades", "UPGRADES"},
    {"store_tab_clothes", "CLOTHES"},
    {"store_tab_more_acorns", "ACORNS"},
    {"store_tab_free_acorns", "FREE"},
    {"upgrades_protection", "SHIELD"},
    {"upgrades_double_acorn", "GOLD ACORNS"},
    {"upgrades_multi_cog", "MULTI GEAR"},
    {"upgrades_slow_motion", "SLOW MOTION"},
    {"upgrades_magnet", "MAGNET"},
    {"upgrades_teleport", "TELEPORT"},
    {"upgrades_headstart", "HEAD START"},
    {"upgrades_breathe_longer", "BREATHE LONGER"},
    {"upgrades_drop_more", "DROP MORE"},
    {"upgrades_protection_description", "A bubble shield takes the next hit for you."},
    {"upgrades_double_acorn_description", "Every acorn you pick up counts twice."},
    {"upgrades_multicog_description", "More gears turn up on both walls."},
    {"upgrades_slow_motion_description", "The shaft slows down around you."},
    {"upgrades_magnet_description", "Acorns fly to you from afar."},
    {"upgrades_teleport_description", "Zap straight up past the danger."},
    {"upgrades_headstart_description", "Start your climb high up the shaft."},
    {"upgrades_breathe_longer_description", "Hold your breath longer under water."},
    {"upgrades_drop_more_description", "Power-ups drop more often."},
};

// The wording is European Portuguese and addresses the player as tu, so new entries should keep
// that form. The accented letters are in ordinary string literals, so the file's encoding must be
// preserved when it is edited.
const std::vector<platform::Localisation::Entry> kPortuguese = {
    {"upgrade", "MELHORAR"},
    {"upgrades_maxed_out", "NO MÁXIMO"},
    {"upgrades_duration", "Duração:"},
    {"upgrades_distance", "Distância:"},
    {"drop_rate", "Frequência:"},
    {"lungs_power", "Pulmões:"},
    {"store_tab_upgrades", "MELHORIAS"},
    {"store_tab_clothes", "ROUPAS"},
    {"store_tab_more_acorns", "BOLOTAS"},
    {"store_tab_free_acorns", "GRÁTIS"},
    {"upgrades_protection", "ESCUDO"},
    {"upgrades_double_acorn", "BOLOTAS DE OURO"},
    {"upgrades_multi_cog", "MULTI ENGRENAGEM"},
    {"upgrades_slow_motion", "CÂMARA LENTA"},
    {"upgrades_magnet", "ÍMAN"},
    {"upgrades_teleport", "TELETRANSPORTE"},
    {"upgrades_headstart", "ARRANQUE"},
    {"upgrades_breathe_longer", "FÔLEGO"},
    {"upgrades_drop_more", "MAIS PRÉMIOS"},
    {"upgrades_protection_description", "Um escudo de bolha aguenta o próximo golpe."},
    {"upgrades_double_acorn_description", "Cada bolota apanhada conta a dobrar."},
    {"upgrades_multicog_description", "Aparecem mais engrenagens nas duas paredes."},
    {"upgrades_slow_motion_description", "O poço abranda à tua volta."},
    {"upgrades_magnet_description", "As bolotas voam até ti de longe."},
    {"upgrades_teleport_description", "Salta a direito por cima do perigo."},
    {"upgrades_headstart_description", "Começa a subida bem alto no poço."},
    {"upgrades_breathe_longer_description", "Aguenta mais tempo debaixo de água."},
    {"upgrades_drop_more_description", "Os poderes caem mais vezes."},
};

}  // namespace

// Both tables are built during static initialization, so this must not be called from another
// file's static initializer, where they might not exist yet.
void StoreTexts::Load() {
    platform::Localisation::LoadMissing("en-US", kEnglish);
    platform::Localisation::LoadMissing("pt", kPortuguese);
}
