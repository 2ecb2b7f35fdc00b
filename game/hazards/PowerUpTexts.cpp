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

const std::vector<platform::Localisation::Entry> kPortuguese = {
    {"upgrades_protection", "ESCUDO"},
    {"upgrades_double_acorn", "BOLOTAS DE OURO"},
    {"upgrades_multi_cog", "MULTI ENGRENAGEM"},
    {"upgrades_slow_motion", "CÂMARA LENTA"},
    {"upgrades_magnet", "ÍMAN"},
    {"upgrades_teleport", "TELETRANSPORTE"},
};

void AddMissing(std::string_view language, const std::vector<platform::Localisation::Entry>& table) {
    const std::string current = platform::Localisation::Language();
    platform::Localisation::SetLanguage(language);
    std::vector<platform::Localisation::Entry> missing;
    for (const auto& entry : table) {
        if (!platform::Localisation::Has(entry.key)) {
            missing.push_back(entry);
        }
    }
    platform::Localisation::SetLanguage(current);
    // Loaded tables win; these keep the banner readable where none is loaded.
    platform::Localisation::Load(language, missing);
}

}  // namespace

void PowerUpTexts::Load() {
    AddMissing("en-US", kEnglish);
    AddMissing("pt", kPortuguese);
}
