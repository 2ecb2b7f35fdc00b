/*
 * Builds the level texts for English and Portuguese and hands them to the localisation service.
 * Each table joins three parts: the word for "level", the fifteen numbered level names, and the
 * prize and mission texts of that language. The numbered part is shared by both languages, as it
 * is only digits.
 */
#include "game/progression/LevelTexts.hpp"

#include "platform/text/Localisation.hpp"

#include <string>
#include <vector>

namespace {

// Entries view their texts: the level keys and numbers live for the process.
const std::vector<std::string>& LevelKeys() {
    // Filled once, on the first call, as alternating keys and texts: keys[0] is "level_1" and
    // keys[1] is "1", up to "level_15" and "15". The vector must not change afterwards, because
    // table entries refer to its strings.
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> made;
        for (int i = 1; i <= 15; ++i) {
            made.push_back("level_" + std::to_string(i));
            made.push_back(std::to_string(i));
        }
        return made;
    }();
    return keys;
}

std::vector<platform::Localisation::Entry> Table(const char* level,
                                                 const std::vector<platform::Localisation::Entry>& rest) {
    std::vector<platform::Localisation::Entry> table = {{"level", level}};
    const std::vector<std::string>& keys = LevelKeys();
    // Steps by two to take a key with the text that follows it; the bound i + 1 < size keeps the
    // second index inside the vector. The 30 strings give 15 entries.
    for (std::size_t i = 0; i + 1 < keys.size(); i += 2) {
        table.push_back({keys[i], keys[i + 1]});
    }
    // The language's own texts follow the shared rows, so a table has 1 + 15 + 13 = 29 entries.
    table.insert(table.end(), rest.begin(), rest.end());
    return table;
}

}  // namespace

void LevelTexts::Load() {
    platform::Localisation::LoadMissing(
        "en-US", Table("LEVEL", {{"mission_complete", "MISSIONS COMPLETE"},
                                 {"gift_text", "LEVEL PRIZE!"},
                                 {"gift_text_gold_acorns", "acorns"},
                                 {"gift_text_gift", "gift"},
                                 {"gift_text_gifts", "gifts"},
                                 {"gift_text_diamond_acorns", "diamond acorns"},
                                 {"gift_text_total", "You have"},
                                 {"gift_text_total2", "in total"},
                                 {"purchases_bag_pack", "A bag of acorns"},
                                 {"purchases_chest_pack_gift", "A chest of gifts"},
                                 {"purchases_bag_pack_diamond", "A bag of diamond acorns"},
                                 {"ccloth_rarity_1", "Rare"},
                                 {"ccloth_rarity_2", "Ultra rare"}}));
    // Uses the same keys as the English table, so a text added above needs its translation here.
    platform::Localisation::LoadMissing(
        "pt", Table("NÍVEL", {{"mission_complete", "MISSÕES CUMPRIDAS"},
                              {"gift_text", "PRÉMIO DE NÍVEL!"},
                              {"gift_text_gold_acorns", "bolotas"},
                              {"gift_text_gift", "presente"},
                              {"gift_text_gifts", "presentes"},
                              {"gift_text_diamond_acorns", "bolotas de diamante"},
                              {"gift_text_total", "Tens"},
                              {"gift_text_total2", "no total"},
                              {"purchases_bag_pack", "Um saco de bolotas"},
                              {"purchases_chest_pack_gift", "Um baú de presentes"},
                              {"purchases_bag_pack_diamond", "Um saco de bolotas de diamante"},
                              {"ccloth_rarity_1", "Raro"},
                              {"ccloth_rarity_2", "Ultra raro"}}));
}
