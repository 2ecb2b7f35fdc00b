/*
 * Supplies the settings screen's titles and confirmation questions in English and Portuguese. Load
 * hands each table to Localisation under its language code, "en-US" or "pt", and a text already
 * loaded for a key wins over the one here.
 */
#include "game/menus/SettingsTexts.hpp"

#include <vector>

#include "platform/text/Localisation.hpp"

namespace {

const std::vector<platform::Localisation::Entry> kEnglish = {
    {"options_sound", "Sound"},
    {"options_music", "Music"},
    {"options_vibration", "Vibration"},
    {"options_battery", "Battery saver"},
    {"options_graphics", "High graphics"},
    {"options_help_signs", "Help signs"},
    {"options_tutorial", "Tutorial"},
    {"options_debugger", "Debugger"},
    {"confirm_modal", "Are you sure?"},
    {"change_graphics", "Lower the graphics? The game will restart."},
    {"change_graphics_activate", "Raise the graphics? The game will restart."},
    {"change_battery", "Save battery? The game will run at 30 frames per second."},
    {"okay", "OK"},
    {"no", "NO"},
};

// Holds the same fourteen keys as kEnglish. A key added to one table needs its twin in the other,
// or this code supplies that text in one language only.
const std::vector<platform::Localisation::Entry> kPortuguese = {
    {"options_sound", "Som"},
    {"options_music", "Música"},
    {"options_vibration", "Vibração"},
    {"options_battery", "Poupar bateria"},
    {"options_graphics", "Gráficos altos"},
    {"options_help_signs", "Sinais de ajuda"},
    {"options_tutorial", "Tutorial"},
    {"options_debugger", "Depurador"},
    {"confirm_modal", "Tens a certeza?"},
    {"change_graphics", "Baixar os gráficos? O jogo vai recomeçar."},
    {"change_graphics_activate", "Subir os gráficos? O jogo vai recomeçar."},
    {"change_battery", "Poupar bateria? O jogo vai correr a 30 imagens por segundo."},
    {"okay", "OK"},
    {"no", "NÃO"},
};

}  // namespace

void SettingsTexts::Load() {
    platform::Localisation::LoadMissing("en-US", kEnglish);
    platform::Localisation::LoadMissing("pt", kPortuguese);
}
