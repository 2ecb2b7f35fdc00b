/*
 * Builds the wardrobe part of the tour as a list of stops whose callbacks read the live menu each
 * time they are asked. An approach makes at most one gesture per call, a tap or a short rest, and
 * relies on being asked again until its screen shows. OnCategory does the walking for every stop;
 * the colour picker's stop uses it to reach the right category and then taps a tile. The showing
 * checks read the same menu flags and wait for the opening animation to end.
 */
#include "app/WardrobeTourStops.hpp"
#include "app/ScreenPoint.hpp"

#include "game/core/EnvironmentController.hpp"
#include "game/core/Game.hpp"
#include "game/menus/MainMenuManager.hpp"
#include "game/models/CustomClothInfo.hpp"
#include "game/scenes/WardrobeSceneParts.hpp"
#include "game/store/CustomClothMainTabScript.hpp"
#include "game/store/MainCustomClothesManager.hpp"
#include "game/store/StoreAssets.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/services/Economy.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/RectTransformUtility.hpp"

#include <array>
#include <cctype>
#include <optional>
#include <string>
#include <string_view>

namespace app {
namespace {

MainMenuManager* Menu() {
    EnvironmentController* controller = EnvironmentController::GetInstance();
    return controller != nullptr && controller->mainMenu
               ? controller->mainMenu->GetComponent<MainMenuManager>()
               : nullptr;
}

MainCustomClothesManager* Wardrobe() {
    const MainMenuManager* menu = Menu();
    return menu != nullptr && menu->ClothesScrollView
               ? menu->ClothesScrollView->GetComponent<MainCustomClothesManager>()
               : nullptr;
}

// True also when the animator is missing, disabled or in some other state, so it does not prove
// that the state was ever played. Callers therefore test the menu's own flag beside it. At 0.4 of
// the way through the named state it is false, from 1.0 on it is true.
bool StateDone(const MainMenuManager& menu, std::string_view state) {
    const auto* animator = menu.GetComponent<platform::Animator>();
    if (animator == nullptr || !animator->enabled()) {
        return true;
    }
    const platform::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    return !info.IsName(state) || info.normalizedTime >= 1.0f;
}

std::optional<platform::Vector2> OnScreen(const platform::GameObject* object) {
    return ScreenPoint::Of(object);
}

// Finds only objects that carry a Button, and takes the first of that name under the root.
const platform::GameObject* Named(const platform::GameObject* root, std::string_view name) {
    if (root == nullptr) {
        return nullptr;
    }
    for (platform::Button* button : root->GetComponentsInChildren<platform::Button>()) {
        if (button->gameObject()->name() == name) {
            return button->gameObject();
        }
    }
    return nullptr;
}

// An object without a screen point costs a rest of 0.1 s instead of a tap, so the approach tries
// again a little later.
bool Tap(Tour& hands, const platform::GameObject* object) {
    if (const auto at = OnScreen(object)) {
        hands.TapScreen(*at);
        return true;
    }
    hands.Wait(0.1f);
    return false;
}

// A cloth's details are kept as JSON in its store item's description and are parsed anew on each
// call.
Models::CustomClothInfo Record(const std::string& id) {
    return Models::CustomClothInfo::FromJson(platform::Economy::GetItemByItemId(id).description);
}

const std::array<const platform::VirtualCategory*, 6>& Categories() {
    static const std::array<const platform::VirtualCategory*, 6> categories = {
        &StoreAssets::CC_EYES_CATEGORY,  &StoreAssets::CC_HEAD_CATEGORY,  &StoreAssets::CC_MOUTH_CATEGORY,
        &StoreAssets::CC_CHEST_CATEGORY, &StoreAssets::CC_PAW_L_CATEGORY, &StoreAssets::CC_PAW_R_CATEGORY};
    return categories;
}

// The first cloth of the head's category with a palette: the picker's cloth.
std::string ColouredCloth() {
    // The walk follows the category's fixed order, so the gift and the picker's stop settle on the
    // same cloth.
    for (const std::string& id : StoreAssets::CC_HEAD_CATEGORY.itemIds) {
        if (Record(id).GetColorsCount() >= 2) {
            return id;
        }
    }
    return {};
}

// Two clothes of every category and the picker's cloth, when the player owns none at all.
void GiveClothesIfNone() {
    // A single owned cloth in one of the categories ends the function before it gives anything.
    // That also makes later calls harmless: once the gifts are in, they are found here.
    for (const platform::VirtualCategory* category : Categories()) {
        for (const std::string& id : category->itemIds) {
            if (platform::Economy::GetItemBalance(id) > 0) {
                return;
            }
        }
    }
    for (const platform::VirtualCategory* category : Categories()) {
        for (std::size_t i = 0; i < category->itemIds.size() && i < 2; ++i) {
            platform::Economy::GiveItem(category->itemIds[i], 1);
        }
    }
    // The picker's cloth may be among the two just given from the head's category; the balance
    // check keeps it from being given twice.
    if (const std::string coloured = ColouredCloth(); !coloured.empty()) {
        if (platform::Economy::GetItemBalance(coloured) == 0) {
            platform::Economy::GiveItem(coloured, 1);
        }
    }
}

bool WardrobeOpen() {
    const MainMenuManager* menu = Menu();
    return menu != nullptr && menu->isClothesPressed && !menu->disableInput && StateDone(*menu, "ClothesIn");
}

// Home, the wardrobe open on the category; false once it is there.
bool OnCategory(Tour& hands, const std::string& category) {
    // Checks run from the outermost screen inward: store, home, opening wardrobe, category. The
    // first one that does not fit makes its gesture and returns true, which tells the caller that
    // the hands are taken for this call.
    MainMenuManager* menu = Menu();
    const MainCustomClothesManager* wardrobe = Wardrobe();
    if (menu == nullptr || wardrobe == nullptr || menu->disableInput) {
        hands.Wait(0.1f);
        return true;
    }
    // From the store, its back button.
    if (menu->StorePanel && menu->StorePanel->activeInHierarchy()) {
        Tap(hands, menu->storeBackButton ? menu->storeBackButton->gameObject() : nullptr);
        return true;
    }
    if (!menu->isClothesPressed) {
        if (Game::inGame || menu->disableTapToPlay) {
            hands.Wait(0.1f);  // home is still settling
            return true;
        }
        // The gifts must come before the tap, so that the wardrobe opens with clothes already
        // owned.
        GiveClothesIfNone();
        Tap(hands, Named(menu->MainModal.Get(), "WardrobeButton"));
        return true;
    }
    if (!WardrobeOpen()) {
        hands.Wait(0.1f);
        return true;
    }
    // The category string serves twice: it is compared with activeCloth and it makes the button's
    // name, "Head" giving "HeadButton". A new category must match both.
    if (wardrobe->activeCloth != category) {
        Tap(hands, Named(menu->MainModal.Get(), category + "Button"));
        return true;
    }
    return false;
}

bool ShowsCategory(const std::string& category) {
    const MainCustomClothesManager* wardrobe = Wardrobe();
    return WardrobeOpen() && wardrobe != nullptr && wardrobe->activeCloth == category;
}

// "Head" becomes "wardrobe-head"; "PawL" is the one category with a name of its own. The cast to
// unsigned char is needed because std::tolower is undefined for negative char values.
std::string PictureName(std::string_view category) {
    return category == "PawL" ? "wardrobe-paws" : "wardrobe-" + [&] {
        std::string lower(category);
        for (char& c : lower) {
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        return lower;
    }();
}

}  // namespace

std::vector<Tour::Stop> WardrobeTourStops::Stops() {
    std::vector<Tour::Stop> stops;
    // Eyes last: the clothes given on the way in join the grid unsorted until a category is chosen.
    for (const char* category : {"Head", "Mouth", "Chest", "PawL", "Eyes"}) {
        // Both lambdas hold their own string copy of the category, as they are called long after
        // the loop has ended.
        stops.push_back(
            {.name = PictureName(category),
             .approach = [category = std::string(category)](Tour& hands) { OnCategory(hands, category); },
             .showing = [category = std::string(category)] { return ShowsCategory(category); },
             .limitSeconds = 10.0f,
             // The tiles fill in once the frame has settled.
             .settleSeconds = 0.3f});
    }
    stops.push_back({.name = "colour-picker",
                     .approach =
                         [](Tour& hands) {
                             const std::string coloured = ColouredCloth();
                             // With no coloured cloth there is no gesture at all, and the stop
                             // runs into its time limit. When OnCategory returns true it has
                             // already used the hands, so a tap on a tile must wait for a later
                             // call.
                             if (coloured.empty() || OnCategory(hands, Record(coloured).Type.value_or(""))) {
                                 return;
                             }
                             // OnCategory returned false, which it does only with both the menu
                             // and the wardrobe present, so neither is checked for null from here
                             // on.
                             const MainMenuManager* menu = Menu();
                             // The picker is already on its way in; resting keeps a further tap
                             // from landing on a tile.
                             if (menu->isColorPickPressed) {
                                 hands.Wait(0.1f);
                                 return;
                             }
                             for (CustomClothMainTabScript* tile : Wardrobe()->Tiles()) {
                                 if (tile->clothId == coloured) {
                                     // A worn cloth comes off at the first tap and goes on at the second.
                                     Tap(hands, tile->icon.Get());
                                     return;
                                 }
                             }
                             // The cloth has no tile in the grid yet, so look again after a short
                             // rest.
                             hands.Wait(0.1f);
                         },
                     .showing =
                         [] {
                             // The flag says the picker was asked for, and StateDone holds the
                             // picture back until its opening animation has run out.
                             const MainMenuManager* menu = Menu();
                             return menu != nullptr && menu->isColorPickPressed &&
                                    StateDone(*menu, "ClothesColorPickIn");
                         },
                     .limitSeconds = 10.0f,
                     .settleSeconds = 0.2f});
    return stops;
}

}  // namespace app
