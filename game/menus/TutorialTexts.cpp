/*
 * Supplies the tutorial's three hints in English and Portuguese and hands both tables to
 * Localisation. TutorialHelpBird asks for them by these keys, so a key changed here alone would
 * put the bare key in the bubble.
 */
#include "game/menus/TutorialTexts.hpp"

#include <vector>

#include "platform/text/Localisation.hpp"

namespace {

const std::vector<platform::Localisation::Entry> kEnglish = {
    {"Tut_2", "Tap the gears\nto climb!"},
    {"Tut_11", "Rocks fall from above!\nSwipe to swing\nout of their way."},
    {"Tut_13", "Well done! Now climb\nas high as you can."},
};

const std::vector<platform::Localisation::Entry> kPortuguese = {
    {"Tut_2", "Toca nas rodas\npara subir!"},
    {"Tut_11", "Caem pedras lá de cima!\nDesliza o dedo\npara te desviares."},
    {"Tut_13", "Muito bem! Agora sobe\no mais alto que puderes."},
};

}  // namespace

void TutorialTexts::Load() {
    platform::Localisation::LoadMissing("en-US", kEnglish);
    platform::Localisation::LoadMissing("pt", kPortuguese);
}
