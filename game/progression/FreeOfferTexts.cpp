/*
 * Holds the English and Portuguese texts of the free offers and hands both tables to the
 * localisation service, which fills in the keys it lacks. FreeCoinRewardManager calls Load before
 * it creates its instance.
 */
#include "game/progression/FreeOfferTexts.hpp"

#include <vector>

#include "platform/text/Localisation.hpp"

namespace {

// These keys are the ones FreeCoinRewardManager looks up by string, so a renamed key must change
// in both places. WithAmount fills the {0} in the counted captions; a translation without it would
// show no amount.
const std::vector<platform::Localisation::Entry> kEnglish = {
    {"free_coins_like_title", "LIKE US"},
    {"free_coins_like_description", "Like our page."},
    {"free_coins_share_title", "SHARE"},
    {"free_coins_share_description", "Tell your friends about the climb."},
    {"free_coins_interstitial_title", "WATCH AN AD"},
    {"free_coins_interstitial_description", "A short ad, then it is yours."},
    {"earn_x_coins", "<#ffb900>Earn {0} acorns</color>"},
    {"earn_a_gift", "<#ffb900>Earn a gift</color>"},
    {"earn_x_gifts", "<#ffb900>Earn {0} gifts</color>"},
    {"ad_not_available", "No ad right now"},
    {"ad_not_description", "There is no ad to watch at the moment. Please try again later."},
    {"okay", "OKAY"},
};

// Carries the same twelve keys as the English table, and a key added to one belongs in the other
// too.
const std::vector<platform::Localisation::Entry> kPortuguese = {
    {"free_coins_like_title", "GOSTO"},
    {"free_coins_like_description", "Dá um gosto na nossa página."},
    {"free_coins_share_title", "PARTILHAR"},
    {"free_coins_share_description", "Fala da subida aos teus amigos."},
    {"free_coins_interstitial_title", "VER UM ANÚNCIO"},
    {"free_coins_interstitial_description", "Um anúncio curto e é teu."},
    {"earn_x_coins", "<#ffb900>Ganha {0} bolotas</color>"},
    {"earn_a_gift", "<#ffb900>Ganha um presente</color>"},
    {"earn_x_gifts", "<#ffb900>Ganha {0} presentes</color>"},
    {"ad_not_available", "Sem anúncios agora"},
    {"ad_not_description", "De momento não há anúncios para ver. Tenta de novo mais tarde."},
    {"okay", "OK"},
};

}  // namespace

void FreeOfferTexts::Load() {
    platform::Localisation::LoadMissing("en-US", kEnglish);
    platform::Localisation::LoadMissing("pt", kPortuguese);
}
