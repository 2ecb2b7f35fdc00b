/*
 * Supplies the English and Portuguese wording for gifts, their prizes and the rarity names. Load
 * passes both tables to the localisation as fallbacks, so a text that is already loaded wins over
 * the one here. GiftPrize looks up many of these keys when it builds the lines of the prize
 * display, so a renamed key must change there too.
 */
#include "game/store/GiftTexts.hpp"

#include <vector>

#include "platform/text/Localisation.hpp"

namespace {

// The two gift_text_total entries stand on either side of the balance, which is why the sentence
// is split. The ccloth_rarity_ keys end in the rarity number, since GiftPrize builds them from it.
const std::vector<platform::Localisation::Entry> kEnglish = {
    {"gift_text", "YOU GOT"},
    {"gift_text_total", "You now have"},
    {"gift_text_total2", "in total"},
    {"gift_text_gold_acorn", "gold acorn"},
    {"gift_text_gold_acorns", "gold acorns"},
    {"gift_text_diamond_acorn", "diamond acorn"},
    {"gift_text_diamond_acorns", "diamond acorns"},
    {"gift_text_gift", "gift"},
    {"gift_text_gifts", "gifts"},
    {"gift_text_owned", "Already in your wardrobe"},
    {"gift_text_not_given", "It could not be delivered, try again later"},
    {"gift_more_gifts", "3 MORE GIFTS"},
    {"gift_no_gifts", "No gifts left"},
    {"upgrades_headstart", "HEAD START"},
    {"upgrades_headstarts", "HEAD STARTS"},
    {"extra_life", "EXTRA LIFE"},
    {"extra_lifes", "EXTRA LIVES"},
    {"purchases_bag_pack", "BAG OF ACORNS"},
    {"purchases_bag_pack_diamond", "BAG OF DIAMOND ACORNS"},
    {"purchases_chest_pack_gift", "CHEST OF GIFTS"},
    {"purchases_pile_pack_gift", "PILE OF GOLDEN GIFTS"},
    {"ccloth_rarity_0", "Common"},
    {"ccloth_rarity_1", "Rare"},
    {"ccloth_rarity_2", "Ultra rare"},
    {"ccloth_rarity_3", "Legendary"},
};

// Keep the same keys as in the English table. The total is split at the same place, as in "Agora
// tens 5 no total".
const std::vector<platform::Localisation::Entry> kPortuguese = {
    {"gift_text", "GANHASTE"},
    {"gift_text_total", "Agora tens"},
    {"gift_text_total2", "no total"},
    {"gift_text_gold_acorn", "bolota de ouro"},
    {"gift_text_gold_acorns", "bolotas de ouro"},
    {"gift_text_diamond_acorn", "bolota de diamante"},
    {"gift_text_diamond_acorns", "bolotas de diamante"},
    {"gift_text_gift", "presente"},
    {"gift_text_gifts", "presentes"},
    {"gift_text_owned", "Já está no teu guarda-roupa"},
    {"gift_text_not_given", "Não foi possível entregar, tenta mais tarde"},
    {"gift_more_gifts", "MAIS 3 PRESENTES"},
    {"gift_no_gifts", "Sem presentes"},
    {"upgrades_headstart", "ARRANQUE"},
    {"upgrades_headstarts", "ARRANQUES"},
    {"extra_life", "VIDA EXTRA"},
    {"extra_lifes", "VIDAS EXTRA"},
    {"purchases_bag_pack", "SACO DE BOLOTAS"},
    {"purchases_bag_pack_diamond", "SACO DE BOLOTAS DE DIAMANTE"},
    {"purchases_chest_pack_gift", "BAÚ DE PRESENTES"},
    {"purchases_pile_pack_gift", "MONTE DE PRESENTES DOURADOS"},
    {"ccloth_rarity_0", "Comum"},
    {"ccloth_rarity_1", "Raro"},
    {"ccloth_rarity_2", "Ultra raro"},
    {"ccloth_rarity_3", "Lendário"},
};

}  // namespace

// The tables are filled during static initialisation, so the call belongs after it.
void GiftTexts::Load() {
    platform::Localisation::LoadMissing("en-US", kEnglish);
    platform::Localisation::LoadMissing("pt", kPortuguese);
}
