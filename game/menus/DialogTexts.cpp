/*
 * Supplies the game's own dialog texts in English and Portuguese. Load hands both tables to the
 * localisation, which takes just the keys it lacks, so a text already loaded from elsewhere wins
 * over the one here.
 */
#include "game/menus/DialogTexts.hpp"

#include "platform/text/Localisation.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace {

// Keys are what dialogs ask for and must match their lookups exactly; a new key belongs in both
// tables.
const std::vector<platform::Localisation::Entry> kEnglish = {
    {"check_internet", "Check your internet connection and try again."},
    {"ok", "OK"},
    {"login_modal_title", "Log in"},
    {"login_modal_message", "Log in to share your climbs with your friends!"},
    {"social_action_failed", "That did not go through. Please try again later."},
    {"replay_modal_title", "Replay"},
    {"replay_modal_message", "Your best climbs will play here again soon."},
    {"exit", "Leaving?"},
    {"exit_message", "Do you really want to quit the game?"},
};

// Holds the same nine keys as the English table, in the same order, which makes a gap easy to
// spot.
const std::vector<platform::Localisation::Entry> kPortuguese = {
    {"check_internet", "Verifica a tua ligação à Internet e tenta de novo."},
    {"ok", "OK"},
    {"login_modal_title", "Iniciar sessão"},
    {"login_modal_message", "Inicia sessão para partilhares as tuas subidas com os teus amigos!"},
    {"social_action_failed", "Não foi possível. Tenta de novo mais tarde."},
    {"replay_modal_title", "Repetição"},
    {"replay_modal_message", "As tuas melhores subidas vão voltar a passar aqui em breve."},
    {"exit", "Já vais?"},
    {"exit_message", "Queres mesmo sair do jogo?"},
};

}  // namespace

void DialogTexts::Load() {
    platform::Localisation::LoadMissing("en-US", kEnglish);
    platform::Localisation::LoadMissing("pt", kPortuguese);
}
