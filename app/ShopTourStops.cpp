/*
 * Leads the tour through the store's screens by tapping tabs and category buttons, and tells when
 * each screen has rows to show. An approach step first calls ToScreen, which spends the step on a
 * tap or a wait until the screen has arrived; only then does a clothes stop tap its category
 * button. The store itself is not opened here, only waited for. Each lookup starts again from the
 * main menu's store panel and gives null while a part is absent, which the steps answer by waiting
 * and the showing tests by false.
 */
#include "app/ShopTourStops.hpp"

#include <array>
#include <cctype>
#include <optional>
#include <string>
#include <string_view>

#include "app/ScreenPoint.hpp"
#include "app/UpgradeShopping.hpp"
#include "game/core/EnvironmentController.hpp"
#include "game/menus/ContentAnim.hpp"
#include "game/menus/MainMenuManager.hpp"
#include "game/scenes/ShopSceneParts.hpp"
#include "game/store/CustomClothTabScript.hpp"
#include "game/store/FreeCoinsTabScript.hpp"
#include "game/store/MoreAcornsTabScript.hpp"
#include "game/store/StoreCustomClothesManager.hpp"
#include "game/store/StoreFreeCoinsManager.hpp"
#include "game/store/StoreMoreAcornsManager.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/RectTransformUtility.hpp"

namespace app {
namespace {

// Places of the screens under the store panel's plate.
constexpr int kClothesScreen = 2;
// The number serves both as the child index under the plate and as the number in the tab's name: 3
// means GetChild(3) and "Tab3". The two must stay in step.
constexpr int kMoreAcornsScreen = 3;
constexpr int kFreeAcornsScreen = 4;

// Looked up anew on each call, so no pointer is held from one step to the next; callers must allow
// for null.
MainMenuManager* Menu() {
    EnvironmentController* controller = EnvironmentController::GetInstance();
    return controller != nullptr && controller->mainMenu
               ? controller->mainMenu->GetComponent<MainMenuManager>()
               : nullptr;
}

// The plate is the panel's first child. A place must be below the plate's child count, so place 4
// needs at least five children. A screen that is not active is returned as well; OnScreen tests
// for that.
platform::GameObject* Screen(int place) {
    const MainMenuManager* menu = Menu();
    if (menu == nullptr || !menu->StorePanel || menu->StorePanel->transform()->childCount() == 0) {
        return nullptr;
    }
    platform::Transform* plate = menu->StorePanel->transform()->GetChild(0);
    return plate->childCount() > place ? plate->GetChild(place)->gameObject() : nullptr;
}

// The component on the store panel whose changeScroll and changeButtons flags tell of a tab change
// under way. A non-null result also proves that the menu and its StorePanel are there.
const ContentAnim* Switcher() {
    const MainMenuManager* menu = Menu();
    return menu != nullptr && menu->StorePanel ? menu->StorePanel->GetComponent<ContentAnim>() : nullptr;
}

// The store is up on that screen, with no tab change under way.
bool OnScreen(int place) {
    const platform::GameObject* screen = Screen(place);
    const ContentAnim* switcher = Switcher();
    return UpgradeShopping::StoreOpen() && screen != nullptr && screen->activeInHierarchy() &&
           switcher != nullptr && !switcher->changeScroll && !switcher->changeButtons;
}

std::optional<platform::Vector2> Where(const platform::GameObject* object) {
    return ScreenPoint::Of(object);
}

// The first button with exactly this name wins, so names should be unique under the root. A null
// root gives null, which lets callers pass on a failed lookup.
const platform::GameObject* ButtonNamed(const platform::GameObject* root, std::string_view name) {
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

// Takes up the step either way: with no screen point to tap, the hands wait a tenth of a second.
void Tap(Tour& hands, const platform::GameObject* object) {
    if (const auto at = Where(object)) {
        hands.TapScreen(*at);
    } else {
        hands.Wait(0.1f);
    }
}

// The store on that screen through its tab ("Tab1" to "Tab4"); false once it is there.
bool ToScreen(Tour& hands, int place) {
    // On false the hands have done nothing yet, so the caller must spend the step itself. On true
    // the step is used up and the caller should return.
    if (OnScreen(place)) {
        return false;
    }
    const MainMenuManager* menu = Menu();
    const ContentAnim* switcher = Switcher();
    // No tab is tapped while the content is still scrolling to another. The switcher test also
    // covers the use of menu below, since Switcher gives null whenever the menu or its panel is
    // absent.
    if (!UpgradeShopping::StoreOpen() || switcher == nullptr || switcher->changeScroll) {
        hands.Wait(0.1f);
        return true;
    }
    Tap(hands, ButtonNamed(menu->StorePanel.Get(), "Tab" + std::to_string(place)));
    return true;
}

StoreCustomClothesManager* Clothes() {
    platform::GameObject* screen = Screen(kClothesScreen);
    return screen != nullptr ? screen->GetComponent<StoreCustomClothesManager>() : nullptr;
}

// The cast to unsigned char is needed because std::tolower is undefined for negative values other
// than EOF, which a plain char can hold.
std::string Lower(std::string text) {
    for (char& c : text) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

}  // namespace

std::vector<Tour::Stop> ShopTourStops::Stops() {
    std::vector<Tour::Stop> stops;
    for (const char* category : ShopSceneParts::kCategories) {
        // Each stop's functions run after this loop has ended, so they capture their own copy of
        // the category. It also forms the names: a category "Abc" gives the stop
        // "clothes-store-abc" and the button "AbcButton".
        const std::string type = category;
        stops.push_back({.name = "clothes-store-" + Lower(type),
                         .approach =
                             [type](Tour& hands) {
                                 if (ToScreen(hands, kClothesScreen)) {
                                     return;
                                 }
                                 const StoreCustomClothesManager* clothes = Clothes();
                                 // The button is tapped only while another category is chosen.
                                 // Once the type matches, the step just waits for the rows, so the
                                 // button is not tapped over and over.
                                 if (clothes != nullptr && !clothes->VerifyIfTypeIsValid(type)) {
                                     Tap(hands, ButtonNamed(clothes->gameObject(), type + "Button"));
                                 } else {
                                     hands.Wait(0.1f);
                                 }
                             },
                         .showing =
                             [type] {
                                 const StoreCustomClothesManager* clothes = Clothes();
                                 // The screen and the category are checked again here, because
                                 // this test stands alone and cannot rely on what the last
                                 // approach step found.
                                 if (!OnScreen(kClothesScreen) || clothes == nullptr ||
                                     !clothes->VerifyIfTypeIsValid(type)) {
                                     return false;
                                 }
                                 // One active row is enough. A category whose rows are all
                                 // inactive, or that has none, does not count as showing.
                                 for (const CustomClothTabScript* row : clothes->Rows()) {
                                     if (row->active) {
                                         return true;
                                     }
                                 }
                                 return false;
                             },
                         .limitSeconds = 10.0f,
                         .settleSeconds = 0.3f});
    }
    stops.push_back({.name = "more-acorns",
                     .approach =
                         [](Tour& hands) {
                             // Nothing needs tapping once the screen is there, so the step only
                             // passes time until the first row is active.
                             if (!ToScreen(hands, kMoreAcornsScreen)) {
                                 hands.Wait(0.1f);
                             }
                         },
                     .showing =
                         [] {
                             const platform::GameObject* screen = Screen(kMoreAcornsScreen);
                             if (!OnScreen(kMoreAcornsScreen) || screen == nullptr) {
                                 return false;
                             }
                             const auto* packs = screen->GetComponent<StoreMoreAcornsManager>();
                             // Without the manager rows stays null and the test below fails. The
                             // first row stands for the whole list and must carry a
                             // MoreAcornsTabScript; the child count is tested first, so an empty
                             // list is never indexed.
                             const platform::Transform* rows = packs ? packs->content->transform() : nullptr;
                             return rows != nullptr && rows->childCount() > 0 &&
                                    rows->GetChild(0)->GetComponent<MoreAcornsTabScript>()->active;
                         },
                     .limitSeconds = 10.0f,
                     // The market prices arrive at the first pump after the store opened.
                     .settleSeconds = 0.3f});
    // The free offers with their countdowns, which run on while the game is frozen behind the store.
    stops.push_back({.name = "free-acorns",
                     .approach =
                         [](Tour& hands) {
                             if (!ToScreen(hands, kFreeAcornsScreen)) {
                                 hands.Wait(0.1f);
                             }
                         },
                     .showing =
                         [] {
                             const platform::GameObject* screen = Screen(kFreeAcornsScreen);
                             const auto* offers =
                                 screen != nullptr ? screen->GetComponent<StoreFreeCoinsManager>() : nullptr;
                             // The order of these tests matters: the manager must exist before its
                             // list is read, and the list must have an entry before the first one
                             // is looked at. That first offer stands for the rest.
                             return OnScreen(kFreeAcornsScreen) && offers != nullptr &&
                                    !offers->freeCoinsScripts.empty() && offers->freeCoinsScripts[0] &&
                                    offers->freeCoinsScripts[0]->active;
                         },
                     .limitSeconds = 10.0f,
                     .settleSeconds = 0.3f});
    return stops;
}

}  // namespace app
