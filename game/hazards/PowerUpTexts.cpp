/*
 * Registers the power-up names in English under "en-US" and in Portuguese under "pt", with one
 * LoadMissing call for each table.
 */
#include "game/hazards/PowerUpTexts.hpp"

#include <string>
#include <vector>

#include "platform/text/Localisation.hpp"

namespace {

const std::vector<platform::Localisation::Entry> kEnglish = {
    {"upgrades_protection", "SHIELD"},    {"upgrades_double_acorn", "GOLD ACORNS"},
    {"upgrades_multi_cog", "MULTI GEAR"}, {"upgrades_slow_motion", "SLOW MOTION"},
    {"upgrades_magnet", "MAGNET"},        {"upgrades_teleport", "TELEPORT"},
};

// Holds the same six keys as the English table; a new power needs an entry in both.
const std::vector<platform::Localisation::Entry> kPortuguese = {
    {"upgrades_protection", "ESCUDO"},
    {"upgrades_double_acorn", "BOLOTAS DE OURO"},
    {"upgrades_multi_cog", "MULTI ENGRENAGEM"},
    {"upgrades_slow_motion", "CÂMARA LENTA"},
    {"upgrades_magnet", "ÍMAN"},
    {"upgrades_teleport", "TELETRANSPORTE"},
};

}  // namespace

void PowerUpTexts::Load() {
    platform::Localisation::LoadMissing("en-US", kEnglish);
    platform::Localisation::LoadMissing("pt", kPortuguese);
}
