#include "game/progression/LevelTexts.hpp"

#include "game/store/GiftTexts.hpp"
#include "platform/text/Localisation.hpp"

#include <string>
#include <vector>

namespace {

// Entries view their texts: the level keys and numbers live for the process.
const std::vector<std::string>& LevelKeys() {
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
    for (std::size_t i = 0; i + 1 < keys.size(); i += 2) {
        table.push_back({keys[i], keys[i + 1]});
    }
    table.insert(table.end(), rest.begin(), rest.end());
    return table;
}

}  // namespace

void LevelTexts::Load() {
    // The prize words are the gifts' own, and the gifts load the store's names.
    GiftTexts::Load();
    platform::Localisation::LoadMissing("en-US", Table("LEVEL", {{"mission_complete", "MISSIONS COMPLETE"},
                                                                 {"level_prize_text", "LEVEL PRIZE!"},
                                                                 {"ccloth_rarity_2", "Ultra rare"}}));
    platform::Localisation::LoadMissing("pt", Table("NÍVEL", {{"mission_complete", "MISSÕES CUMPRIDAS"},
                                                              {"level_prize_text", "PRÉMIO DE NÍVEL!"},
                                                              {"ccloth_rarity_2", "Ultra raro"}}));
}
