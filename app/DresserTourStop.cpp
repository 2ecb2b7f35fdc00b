/*
 * Builds the tour stop that dresses the raccoon. Its approach step gives and equips the outfit
 * once the home screen, the dresser, the economy and the character are all there, and its showing
 * test holds once the character wears as many items as the outfit has. Both steps look the dresser
 * up afresh through its singleton, so no pointer is kept between calls.
 */
#include "app/DresserTourStop.hpp"

#include <string>
#include <string_view>
#include <utility>

#include "game/climbing/RacoonAnim.hpp"
#include "game/climbing/RopeGen.hpp"
#include "game/models/Constants.hpp"
#include "game/store/CustomClothesManager.hpp"
#include "platform/services/Economy.hpp"

namespace app {

namespace {

// One cloth for each slot, most of them in their first colour.
constexpr std::string_view kOutfit[] = {
    Constants::STORE_CLOTH_COWBOY,  Constants::STORE_CLOTH_AVIATOR,   Constants::STORE_CLOTH_SMALL_BEARD,
    Constants::STORE_CLOTH_BOW_TIE, Constants::STORE_CLOTH_ALLSTAR_L, Constants::STORE_CLOTH_ALLSTAR_R,
};

// Null while the dresser, its ropeGen or the raccoon is missing; both callers test for that.
const RacoonAnim* Character() {
    const CustomClothesManager* dresser = CustomClothesManager::GetInstance();
    return dresser != nullptr && dresser->ropeGen ? dresser->ropeGen->raccoonRef.Get() : nullptr;
}

bool Dressed() {
    const RacoonAnim* character = Character();
    return character != nullptr && character->numberOfEquipedItems == static_cast<int>(std::size(kOutfit));
}

}  // namespace

Tour::Stop DresserTourStop::Dressed(std::function<bool()> homeShowing) {
    return {.name = "dressed",
            .approach =
                [homeShowing](Tour& hands) {
                    CustomClothesManager* dresser = CustomClothesManager::GetInstance();
                    if (homeShowing() && dresser != nullptr && platform::Economy::IsInitialized() &&
                        Character() != nullptr) {
                        for (const std::string_view id : kOutfit) {
                            const std::string cloth(id);
                            // A cloth already owned is not given again, so repeating the approach
                            // does not pile up copies.
                            if (platform::Economy::GetItemBalance(cloth) == 0) {
                                platform::Economy::GiveItem(cloth, 1);
                            }
                            dresser->Equip({cloth, dresser->GetClothByID(cloth)});
                        }
                    }
                    // Waits whether or not anything could be equipped.
                    hands.Wait(0.1f);
                },
            .showing = [homeShowing] { return homeShowing() && app::Dressed(); },
            .limitSeconds = 20.0f};
}

}  // namespace app
