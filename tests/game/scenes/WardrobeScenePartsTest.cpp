/*
 * Drives the wardrobe inside a loaded game scene. A test calls ReachHome, gives clothes through
 * the Economy, runs frames so the scene can react, and taps at screen points worked out from the
 * corners of UI objects. Results are read back from the MainCustomClothesManager on the menu's
 * scroll view, from its tiles and from the Economy. Ownership and the worn state are kept by the
 * Economy rather than the scene, so they can be checked again after the scene is loaded a second
 * time.
 */
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "game/menus/ContentAnimHorizontal.hpp"
#include "game/models/CustomClothInfo.hpp"
#include "game/store/CustomClothMainTabScript.hpp"
#include "game/store/MainCustomClothesManager.hpp"
#include "game/store/StoreAssets.hpp"
#include "platform/services/Economy.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/ScrollRect.hpp"
#include "platform/ui/Text.hpp"
#include "tests/game/scenes/GameSceneFixture.hpp"

namespace {

class WardrobeScenePartsTest : public GameSceneFixture {
  protected:
    // Looked up again on each call instead of being kept, so a test that loads the scene a second
    // time gets the manager of the new scene.
    static MainCustomClothesManager& Wardrobe() {
        return *Menu().ClothesScrollView->GetComponent<MainCustomClothesManager>();
    }

    // The screen point of a UI object's centre.
    static platform::Vector2 ScreenOfUi(const platform::GameObject& object) {
        // Corners 0 and 2 are diagonal opposites, so half their sum is the centre wherever the
        // pivot lies: (10, 20) and (50, 60) give (30, 40).
        const std::array<platform::Vector3, 4> corners =
            object.GetComponent<platform::RectTransform>()->GetWorldCorners();
        const platform::Vector3 at =
            Controller().uiCamera->WorldToScreenPoint((corners[0] + corners[2]) * 0.5f);
        return {at.x, at.y};
    }

    // The condition RunUntil polls while the wardrobe comes in. A tile that is out of view counts
    // as settled, because it keeps its content hidden on purpose.
    static bool TilesShown() {
        const std::vector<CustomClothMainTabScript*> tiles = Wardrobe().Tiles();
        // The empty check is needed because all_of is true for an empty range, which would end the
        // wait before the first tile was built.
        return !tiles.empty() &&
               std::all_of(tiles.begin(), tiles.end(), [](const CustomClothMainTabScript* tile) {
                   return tile->outOfView || tile->active;
               });
    }
};

TEST_F(WardrobeScenePartsTest, TheEconomySetUpBuildsTheWardrobeAfterTheDresser) {
    ReachHome();
    const std::vector<std::string_view>& steps = PersistentDataManager::instance->setUpSteps;
    const auto wardrobe = std::find(steps.begin(), steps.end(), "wardrobe");
    ASSERT_NE(wardrobe, steps.end());
    // These begin checks guard the steps back from the iterator below; moving before the start of
    // the vector is undefined.
    ASSERT_NE(wardrobe, steps.begin());
    // The dresser, then the clothes store, then the wardrobe.
    EXPECT_EQ(*(wardrobe - 1), "clothesStore");
    ASSERT_NE(wardrobe - 1, steps.begin());
    EXPECT_EQ(*(wardrobe - 2), "clothes");
    EXPECT_TRUE(Wardrobe().Tiles().empty()) << "a first launch owns no clothes";
    EXPECT_EQ(Wardrobe().activeCloth, "Eyes");
}

TEST_F(WardrobeScenePartsTest, TheHomeButtonBringsNewClothesInAndATapAwayClosesTheWardrobe) {
    ReachHome();
    // One look only, so the tap does not bring the colour picker up as well.
    const std::vector<std::string>& ids = StoreAssets::CC_EYES_CATEGORY.itemIds;
    // Takes the first eyes item whose description, parsed as cloth info, has no colour.
    const auto plain = std::find_if(ids.begin(), ids.end(), [](const std::string& id) {
        return !Models::CustomClothInfo::FromJson(platform::Economy::GetItemByItemId(id).description)
                    .HasColor();
    });
    ASSERT_NE(plain, ids.end());
    // Copied, because the id is compared again after the scene has been reloaded.
    const std::string eyes = *plain;
    platform::Economy::GiveItem(eyes, 1);
    RunFrames(2);
    platform::GameObject* badge = Wardrobe().clothesSticker.Get();
    ASSERT_TRUE(badge->activeInHierarchy());
    // The count is the text on the badge's second child; one new cloth reads "1".
    EXPECT_EQ(badge->transform()->GetChild(1)->GetComponent<platform::Text>()->text, "1");

    EXPECT_FALSE(Menu().clothesFrame->activeSelf()) << "the wardrobe costs nothing while closed";
    Tap(ScreenOfUi(*FindAny("WardrobeButton")));
    // The pressed flag alone is not enough: the tile must be active as well before its icon can be
    // tapped.
    ASSERT_TRUE(
        RunUntil([] { return Menu().isClothesPressed && Menu().disableTapToPlay && TilesShown(); }, 3.0f))
        << "the wardrobe never came in with its tile";
    EXPECT_FALSE(badge->activeInHierarchy());
    ASSERT_EQ(Wardrobe().Tiles().size(), 1u);

    CustomClothMainTabScript* tile = Wardrobe().Tiles().front();
    Tap(ScreenOfUi(*tile->icon));
    EXPECT_TRUE(platform::Economy::IsVirtualGoodEquipped(eyes)) << "a tap on the tile puts the cloth on";
    EXPECT_EQ(tile->tab->transform()->GetChild(0)->GetComponent<platform::Image>()->color,
              CustomClothMainTabScript::kWornHighlight);

    TapEmptyScreen();
    // The menu arming tap-to-play again marks the end of the closing, so the state below is read
    // only after that.
    ASSERT_TRUE(RunUntil([] { return TapToPlayArmed(); }, 3.0f)) << "the wardrobe never left";
    EXPECT_FALSE(Menu().isClothesPressed);
    EXPECT_FALSE(Menu().clothesFrame->GetComponent<ContentAnimHorizontal>()->active);
    EXPECT_FALSE(Menu().clothesFrame->activeSelf());

    // The next load of the scene shows the owned cloth from the start, still worn.
    LoadGame("Home");
    ASSERT_TRUE(RunUntil([] { return TapToPlayArmed(); }));
    // The tile pointer taken earlier belongs to the scene before the load, so the tiles are
    // fetched again.
    ASSERT_EQ(Wardrobe().Tiles().size(), 1u);
    EXPECT_EQ(Wardrobe().Tiles().front()->clothId, eyes);
    EXPECT_TRUE(platform::Economy::IsVirtualGoodEquipped(eyes));
}

// A tile shows its content only inside the band of the screen; scrolled away, it hides it.
TEST_F(WardrobeScenePartsTest, TilesScrolledOutOfTheirBandHideTheirContent) {
    ReachHome();
    const std::vector<std::string>& eyes = StoreAssets::CC_EYES_CATEGORY.itemIds;
    // The list has to be longer than the visible band, or the drag below could not push the first
    // tile out while the last one is in view.
    ASSERT_GE(eyes.size(), 8u);
    for (const std::string& id : eyes) {
        platform::Economy::GiveItem(id, 1);
    }
    RunFrames(2);
    Tap(ScreenOfUi(*FindAny("WardrobeButton")));
    ASSERT_TRUE(RunUntil([] { return Menu().isClothesPressed && TilesShown(); }, 3.0f));
    const std::vector<CustomClothMainTabScript*> tiles = Wardrobe().Tiles();
    ASSERT_EQ(tiles.size(), eyes.size());
    // Seen active before the drag, so that the false below shows a change and not a tile that
    // never appeared.
    ASSERT_TRUE(tiles.front()->active);

    // The list dragged far to the left, held there.
    Menu().ClothesScrollView->GetComponent<platform::ScrollRect>()->SetEnabled(false);
    // Set directly on the content while the scroll rect is disabled, so the rect does not move the
    // list during the two frames that follow.
    Wardrobe().content->SetAnchoredPosition({-800.0f, 0.0f});
    RunFrames(2);
    EXPECT_FALSE(tiles.front()->active);
    // The flag and the object must agree: the tile stays in the list, but its first child is
    // switched off.
    EXPECT_FALSE(tiles.front()->transform()->GetChild(0)->gameObject()->activeSelf());
    EXPECT_TRUE(tiles.back()->active) << "the last column is on screen now";
}

}  // namespace
