/*
 * Follows a player from the home screen through the wardrobe into the store, checking that the
 * clothes category chosen in the wardrobe is the one the store shows. The helpers turn UI objects
 * into screen points for Tap and find the clothes screen inside the store panel. Each step waits
 * for the menu to settle before the next tap.
 */
#include <array>
#include <string>
#include <string_view>

#include "game/menus/ContentAnim.hpp"
#include "game/store/CustomClothTabScript.hpp"
#include "game/store/MainCustomClothesManager.hpp"
#include "game/store/StoreCustomClothesManager.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/RectTransform.hpp"
#include "tests/game/scenes/GameSceneFixture.hpp"

namespace {

class ShopScenePartsTest : public GameSceneFixture {
  protected:
    // World corners 0 and 2 lie diagonally opposite, so half their sum is the middle of the
    // object. The UI camera then turns that point into the screen position a tap needs.
    static platform::Vector2 ScreenOfUi(const platform::GameObject& object) {
        const std::array<platform::Vector3, 4> corners =
            object.GetComponent<platform::RectTransform>()->GetWorldCorners();
        const platform::Vector3 at =
            Controller().uiCamera->WorldToScreenPoint((corners[0] + corners[2]) * 0.5f);
        return {at.x, at.y};
    }
    static platform::GameObject* ButtonUnder(platform::GameObject& root, std::string_view name) {
        for (platform::Button* button : root.GetComponentsInChildren<platform::Button>()) {
            if (button->gameObject()->name() == name) {
                return button->gameObject();
            }
        }
        return nullptr;
    }
    // The path runs from the store panel to its first child and then to the child at
    // kClothesScreen, so it depends on the order of the children.
    static platform::GameObject& ClothesScreen() {
        return *Menu()
                    .StorePanel->transform()
                    ->GetChild(0)
                    ->GetChild(ContentAnim::kClothesScreen)
                    ->gameObject();
    }
    static StoreCustomClothesManager& Clothes() {
        return *ClothesScreen().GetComponent<StoreCustomClothesManager>();
    }
};

// The wardrobe's store button opens the store straight on its clothes screen, on the wardrobe's category.
TEST_F(ShopScenePartsTest, TheWardrobesStoreButtonOpensTheClothesStoreOnItsCategory) {
    ReachHome();
    Tap(ScreenOfUi(*FindAny("WardrobeButton")));
    // Waits for the wardrobe to be open and input to be enabled again, so the next tap does not
    // fall into the transition.
    ASSERT_TRUE(RunUntil([] { return Menu().isClothesPressed && !Menu().disableInput; }, 3.0f));
    auto& wardrobe = *Menu().ClothesScrollView->GetComponent<MainCustomClothesManager>();
    // Picks a category before leaving, so that the store has something to take over.
    wardrobe.TypeButton("Mouth");
    platform::GameObject* store = ButtonUnder(*Menu().clothesFrame, "StoreButton");
    ASSERT_NE(store, nullptr);
    Tap(ScreenOfUi(*store));

    // Panel, switcher and clothes screen must all be on, and at least one row must be showing. The
    // last condition also keeps the loop at the end from passing with no row to check.
    const auto open = [] {
        const auto* switcher = Menu().StorePanel->GetComponent<ContentAnim>();
        if (!Menu().StorePanel->activeInHierarchy() || !switcher->active || !ClothesScreen().activeSelf()) {
            return false;
        }
        for (const CustomClothTabScript* row : Clothes().Rows()) {
            if (row->active) {
                return true;
            }
        }
        return false;
    };
    ASSERT_TRUE(RunUntil(open, 5.0f)) << "the store never opened on its clothes screen";
    EXPECT_TRUE(Clothes().VerifyIfTypeIsValid("Mouth"));
    // Accepting "Mouth" alone could mean that every type is accepted; refusing "Eyes" shows that
    // the filter is narrowed.
    EXPECT_FALSE(Clothes().VerifyIfTypeIsValid("Eyes"));
    for (const CustomClothTabScript* row : Clothes().Rows()) {
        if (row->active) {
            EXPECT_EQ(row->cloth.Type, "Mouth") << row->clothId;
        }
    }
}

}  // namespace
