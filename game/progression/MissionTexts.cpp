/*
 * Supplies built-in English and Portuguese wording for the missions and adds it to the game's text
 * tables where an entry is absent. Two constant tables feed one helper, which asks the
 * localisation service key by key what a language already holds and loads just the rest. The
 * lookup takes no language, so both the loading and the coverage check switch the shared current
 * language for a moment and put it back before they return.
 */
#include "game/progression/MissionTexts.hpp"

#include "platform/text/Localisation.hpp"

#include <string>
#include <vector>

namespace {

// Keys are plain identifiers: the number or colour in one need not match its text.
// mission_5_combo_row reads 6x, mission_450_reach_distance reads 455 m, and the yellow_gears keys
// speak of red gears. Numeric targets are written out in the sentences, so changing a mission's
// maximum elsewhere leaves the wording as it was. The entry "of" joins the figures of a progress
// row, as in Catch 10 acorns in one run (3 of 10). The vector is built at start-up, so Load must
// not be called from a static initialiser in another source file, which might run first.
const std::vector<platform::Localisation::Entry> kEnglish = {
    {"mission_10_acorns_row", "Catch 10 acorns in one run"},
    {"mission_30_acorns_row", "Catch 30 acorns in one run"},
    {"mission_60_acorns_row", "Catch 60 acorns in one run"},
    {"mission_5_combo_row", "Chain a 6x combo"},
    {"mission_7_combo_row", "Chain a 12x combo"},
    {"mission_9_combo_row", "Chain an 18x combo"},
    {"mission_10_fragments_row", "Get hit by 2 rock shards in one run"},
    {"mission_15_fragments_row", "Get hit by 4 rock shards in one run"},
    {"mission_20_fragments_row", "Get hit by 8 rock shards in one run"},
    {"mission_125_acorns", "Catch 125 acorns in total"},
    {"mission_250_acorns", "Catch 250 acorns in total"},
    {"mission_400_acorns", "Catch 400 acorns in total"},
    {"mission_20_hit_wall", "Bump into the walls 25 times in one run"},
    {"mission_45_hit_wall", "Bump into the walls 50 times in one run"},
    {"mission_90_hit_wall", "Bump into the walls 100 times in one run"},
    {"mission_5_acorn_groups", "Collect 4 whole acorn groups in one run"},
    {"mission_15_acorn_groups", "Collect 8 whole acorn groups in one run"},
    {"mission_25_acorn_groups", "Collect 16 whole acorn groups in one run"},
    {"mission_50_acorn_groups_total", "Collect 30 whole acorn groups in total"},
    {"mission_100_acorn_groups_total", "Collect 60 whole acorn groups in total"},
    {"mission_150_acorn_groups_total", "Collect 120 whole acorn groups in total"},
    {"mission_10_rock_nearmiss", "Dodge 3 falling boulders by a hair in one run"},
    {"mission_15_rock_nearmiss", "Dodge 6 falling boulders by a hair in one run"},
    {"mission_20_rock_nearmiss", "Dodge 9 falling boulders by a hair in one run"},
    {"mission_6_shark_nearmiss", "Survive 5 shark bumps in total"},
    {"mission_10_shark_nearmiss", "Survive 10 shark bumps in total"},
    {"mission_15_shark_nearmiss", "Survive 20 shark bumps in total"},
    {"mission_use_revive", "Use a revive"},
    {"mission_use_headstart", "Use a head start"},
    {"mission_10_connect_special_gear", "Tap 10 special gears in total"},
    {"mission_500_climb_total_distance", "Climb 500 m in total"},
    {"mission_1000_climb_total_distance", "Climb 1000 m in total"},
    {"mission_2000_climb_total_distance", "Climb 2000 m in total"},
    {"mission_100_reach_distance", "Reach 100 m in one run"},
    {"mission_225_reach_distance", "Reach 225 m in one run"},
    {"mission_450_reach_distance", "Reach 455 m in one run"},
    {"mission_20_powers_total", "Open 20 power-ups in total"},
    {"mission_50_powers_total", "Open 50 power-ups in total"},
    {"mission_100_powers_total", "Open 100 power-ups in total"},
    {"mission_3_powers", "Open 3 power-ups in one run"},
    {"mission_7_powers", "Open 6 power-ups in one run"},
    {"mission_12_powers", "Open 12 power-ups in one run"},
    {"mission_fully_clothed", "Start a climb wearing 6 clothes"},
    {"mission_30_yellow_gears", "Tap 30 red gears in one run"},
    {"mission_45_yellow_gears", "Tap 60 red gears in one run"},
    {"mission_90_yellow_gears", "Tap 120 red gears in one run"},
    {"mission_50_yellow_gears_total", "Tap 50 red gears in total"},
    {"mission_150_yellow_gears_total", "Tap 150 red gears in total"},
    {"mission_350_yellow_gears_total", "Tap 350 red gears in total"},
    {"mission_5_games", "Play 5 games"},
    {"mission_10_games", "Play 10 games"},
    {"mission_15_games", "Play 15 games"},
    {"of", "of"},
    {"mission_toast_title", "MISSION COMPLETE!"},
    {"missions_home_title", "MISSIONS"},
};

// Holds the same keys as kEnglish, and the two have to grow together: a key added to one table
// alone makes HasEveryLanguage false unless a loaded table supplies the other text. The accented
// letters sit in ordinary string literals, so the file's encoding must be kept or they show up
// wrong.
const std::vector<platform::Localisation::Entry> kPortuguese = {
    {"mission_10_acorns_row", "Apanha 10 bolotas numa corrida"},
    {"mission_30_acorns_row", "Apanha 30 bolotas numa corrida"},
    {"mission_60_acorns_row", "Apanha 60 bolotas numa corrida"},
    {"mission_5_combo_row", "Faz um combo de 6x"},
    {"mission_7_combo_row", "Faz um combo de 12x"},
    {"mission_9_combo_row", "Faz um combo de 18x"},
    {"mission_10_fragments_row", "Leva com 2 lascas de rocha numa corrida"},
    {"mission_15_fragments_row", "Leva com 4 lascas de rocha numa corrida"},
    {"mission_20_fragments_row", "Leva com 8 lascas de rocha numa corrida"},
    {"mission_125_acorns", "Apanha 125 bolotas no total"},
    {"mission_250_acorns", "Apanha 250 bolotas no total"},
    {"mission_400_acorns", "Apanha 400 bolotas no total"},
    {"mission_20_hit_wall", "Bate nas paredes 25 vezes numa corrida"},
    {"mission_45_hit_wall", "Bate nas paredes 50 vezes numa corrida"},
    {"mission_90_hit_wall", "Bate nas paredes 100 vezes numa corrida"},
    {"mission_5_acorn_groups", "Apanha 4 grupos de bolotas inteiros numa corrida"},
    {"mission_15_acorn_groups", "Apanha 8 grupos de bolotas inteiros numa corrida"},
    {"mission_25_acorn_groups", "Apanha 16 grupos de bolotas inteiros numa corrida"},
    {"mission_50_acorn_groups_total", "Apanha 30 grupos de bolotas inteiros no total"},
    {"mission_100_acorn_groups_total", "Apanha 60 grupos de bolotas inteiros no total"},
    {"mission_150_acorn_groups_total", "Apanha 120 grupos de bolotas inteiros no total"},
    {"mission_10_rock_nearmiss", "Escapa por um triz a 3 pedregulhos numa corrida"},
    {"mission_15_rock_nearmiss", "Escapa por um triz a 6 pedregulhos numa corrida"},
    {"mission_20_rock_nearmiss", "Escapa por um triz a 9 pedregulhos numa corrida"},
    {"mission_6_shark_nearmiss", "Sobrevive a 5 encontrões de tubarão no total"},
    {"mission_10_shark_nearmiss", "Sobrevive a 10 encontrões de tubarão no total"},
    {"mission_15_shark_nearmiss", "Sobrevive a 20 encontrões de tubarão no total"},
    {"mission_use_revive", "Usa um reviver"},
    {"mission_use_headstart", "Usa um arranque"},
    {"mission_10_connect_special_gear", "Toca em 10 engrenagens especiais no total"},
    {"mission_500_climb_total_distance", "Sobe 500 m no total"},
    {"mission_1000_climb_total_distance", "Sobe 1000 m no total"},
    {"mission_2000_climb_total_distance", "Sobe 2000 m no total"},
    {"mission_100_reach_distance", "Chega aos 100 m numa corrida"},
    {"mission_225_reach_distance", "Chega aos 225 m numa corrida"},
    {"mission_450_reach_distance", "Chega aos 455 m numa corrida"},
    {"mission_20_powers_total", "Abre 20 poderes no total"},
    {"mission_50_powers_total", "Abre 50 poderes no total"},
    {"mission_100_powers_total", "Abre 100 poderes no total"},
    {"mission_3_powers", "Abre 3 poderes numa corrida"},
    {"mission_7_powers", "Abre 6 poderes numa corrida"},
    {"mission_12_powers", "Abre 12 poderes numa corrida"},
    {"mission_fully_clothed", "Começa uma subida com 6 peças de roupa"},
    {"mission_30_yellow_gears", "Toca em 30 engrenagens vermelhas numa corrida"},
    {"mission_45_yellow_gears", "Toca em 60 engrenagens vermelhas numa corrida"},
    {"mission_90_yellow_gears", "Toca em 120 engrenagens vermelhas numa corrida"},
    {"mission_50_yellow_gears_total", "Toca em 50 engrenagens vermelhas no total"},
    {"mission_150_yellow_gears_total", "Toca em 150 engrenagens vermelhas no total"},
    {"mission_350_yellow_gears_total", "Toca em 350 engrenagens vermelhas no total"},
    {"mission_5_games", "Joga 5 partidas"},
    {"mission_10_games", "Joga 10 partidas"},
    {"mission_15_games", "Joga 15 partidas"},
    {"of", "de"},
    {"mission_toast_title", "MISSÃO CUMPRIDA!"},
    {"missions_home_title", "MISSÕES"},
};

// Works out the gap first and loads it in one go at the end. For a table of three keys of which
// the language already has two, missing ends with the single absent entry; on a second run it ends
// empty.
void AddMissing(std::string_view language, const std::vector<platform::Localisation::Entry>& table) {
    const std::string current = platform::Localisation::Language();
    platform::Localisation::SetLanguage(language);
    std::vector<platform::Localisation::Entry> missing;
    for (const auto& entry : table) {
        // The answer depends on the SetLanguage call above; without that switch the gaps of the
        // player's language would be loaded under another one's name.
        if (!platform::Localisation::Has(entry.key)) {
            missing.push_back(entry);
        }
    }
    // Restored before Load, which is told its language outright and does not need the switch.
    // Without this the game would be left in the last table's language, Portuguese after
    // MissionTexts::Load.
    platform::Localisation::SetLanguage(current);
    // Loaded tables win; these keep every mission readable where none is loaded.
    platform::Localisation::Load(language, missing);
}

}  // namespace

void MissionTexts::Load() {
    // The tags have to be the ones HasEveryLanguage walks through; a third language needs its own
    // table, a call here and a tag in that list.
    AddMissing("en-US", kEnglish);
    AddMissing("pt", kPortuguese);
}

// A text counts whether it came from a loaded table or from the ones above, so calling this before
// Load tests the loaded tables alone.
bool MissionTexts::HasEveryLanguage(std::string_view key) {
    const std::string current = platform::Localisation::Language();
    bool all = true;
    for (const std::string_view language : {"en-US", "pt"}) {
        platform::Localisation::SetLanguage(language);
        // Once one language lacks the key, all stays false and Has is no longer asked, but the
        // loop runs on, so no early return skips the restore below. A key known in English alone
        // goes true, then false.
        all = all && platform::Localisation::Has(key);
    }
    platform::Localisation::SetLanguage(current);
    return all;
}
