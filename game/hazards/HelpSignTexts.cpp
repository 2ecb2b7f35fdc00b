/*
 * Holds the sign texts as one table per language and hands them to the shared localisation store,
 * which answers lookups from then on. Both tables carry the same keys, and a new sign needs an
 * entry in each. The tables are built during static initialisation, so Load belongs after program
 * start, not in another file's static initialiser.
 */
#include "game/hazards/HelpSignTexts.hpp"

#include <string>
#include <vector>

#include "platform/text/Localisation.hpp"

namespace {

// Signs are narrow: lines are broken by hand.
const std::vector<platform::Localisation::Entry> kEnglish = {
    {"warning_sign_40", "Tap a gear,\nthen one on\nthe other wall!"},
    {"warning_sign_41", "Swipe sideways\nto swing!"},
    {"warning_sign_29", "Link gears on\nopposite walls\nto climb!"},
    {"warning_sign_30", "Tap a gear\non one wall..."},
    {"warning_sign_30_1", "...then one on\nthe other wall!"},
    {"warning_sign_31", "Link fast to\nraise your combo"},
    {"warning_sign_31_1", "Up to ten meters\na link!"},
    {"warning_sign_32", "Bomb gears\ncost you meters"},
    {"warning_sign_32_1", "Leave them be!"},
    {"warning_sign_33", "Boulders fall\nfrom above"},
    {"warning_sign_33_1", "Swipe to\nswing away!"},
    {"warning_sign_34", "Lava geysers\nburst up the shaft"},
    {"warning_sign_34_1", "Watch for\nthe glow!"},
    {"warning_sign_35", "Sharks dive\nat you"},
    {"warning_sign_35_1", "Keep swinging!"},
    {"warning_sign_36", "Air runs out\nunderwater"},
    {"warning_sign_36_1", "Catch bubbles\nto breathe!"},
    {"warning_sign_37", "The floor keeps\nrising"},
    {"warning_sign_37_1", "Don't stop\nclimbing!"},
    {"warning_sign_38", "Power-ups fall\nin capsules"},
    {"warning_sign_38_1", "Touch one\nto open it!"},
    {"warning_sign_39", "Climb on\nto reach space"},
    {"warning_sign_39_1", "Five stages\nawait you!"},
};

// Line breaks are chosen for each language by itself. Texts 30 and 30_1 form one sentence split
// over two bubbles, joined by the dots at the end of one and the start of the other, so they have
// to be edited together.
const std::vector<platform::Localisation::Entry> kPortuguese = {
    {"warning_sign_40", "Toca numa roda,\ndepois numa da\noutra parede!"},
    {"warning_sign_41", "Desliza para\nbalançar!"},
    {"warning_sign_29", "Liga rodas de\nparedes opostas\npara subir!"},
    {"warning_sign_30", "Toca numa roda\nde uma parede..."},
    {"warning_sign_30_1", "...e depois numa\nda outra parede!"},
    {"warning_sign_31", "Liga depressa\npara subir o combo"},
    {"warning_sign_31_1", "Até dez metros\npor ligação!"},
    {"warning_sign_32", "Rodas-bomba\ncustam metros"},
    {"warning_sign_32_1", "Deixa-as estar!"},
    {"warning_sign_33", "Caem pedras\nlá de cima"},
    {"warning_sign_33_1", "Desliza para\nte desviares!"},
    {"warning_sign_34", "Géiseres de lava\nrebentam no poço"},
    {"warning_sign_34_1", "Atenção\nao brilho!"},
    {"warning_sign_35", "Os tubarões\natacam-te"},
    {"warning_sign_35_1", "Continua\na balançar!"},
    {"warning_sign_36", "O ar acaba\ndebaixo de água"},
    {"warning_sign_36_1", "Apanha bolhas\npara respirar!"},
    {"warning_sign_37", "O chão não\npára de subir"},
    {"warning_sign_37_1", "Não pares\nde subir!"},
    {"warning_sign_38", "Os poderes caem\nem cápsulas"},
    {"warning_sign_38_1", "Toca numa\npara a abrir!"},
    {"warning_sign_39", "Continua a subir\naté ao espaço"},
    {"warning_sign_39_1", "Esperam-te\ncinco etapas!"},
};

}  // namespace

// A text already in the store wins over the one here, so editing an entry in these tables changes
// nothing for a key that a loaded table supplies.
void HelpSignTexts::Load() {
    platform::Localisation::LoadMissing("en-US", kEnglish);
    platform::Localisation::LoadMissing("pt", kPortuguese);
}

// Asks the store and not the two tables above, so the answer depends on what has been loaded:
// before Load, a key listed here can still be reported as absent.
bool HelpSignTexts::HasEveryLanguage(std::string_view key) {
    return platform::Localisation::HasInEveryLanguage(key);
}
