/*
 * Drives the wardrobe screen through its fixture: clothes are put in the economy with Own, Setup
 * builds one tile for each owned cloth, and TypeButton chooses the category whose tiles are laid
 * out. Tiles of other categories are kept but parked out of view. Clothes that arrive after Setup
 * are first counted on the badge and get their tiles when CheckForNewClothes runs. Tests about
 * content visibility, the gear and the rope also tick the scene, since those follow from frame to
 * frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/art/SpriteLibrary.hpp"
#include "platform/engine/Quaternion.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/render/Texture2D.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RawImage.hpp"
#include "platform/ui/ScrollRect.hpp"
#include "platform/ui/Text.hpp"
#include "tests/game/store/WardrobeFixture.hpp"

namespace {

using Places = std::vector<std::pair<float, float>>;

class MainCustomClothesManagerTest : public WardrobeFixture {
  protected:
    // Expected places are written as grid numbers; this adds the manager's own start offset, so
    // the tests hold whatever inicialPosition is.
    float X(float grid) const { return grid + static_cast<float>(wardrobe->inicialPosition); }
    float ContentWidth() const { return wardrobe->content->sizeDelta().x; }
};

TEST_F(MainCustomClothesManagerTest, OwnedEyeClothesFillTwoRowsColumnByColumn) {
    const std::vector<std::string> eyes = Ids(StoreAssets::CC_EYES_CATEGORY);
    ASSERT_GE(eyes.size(), 3u);
    // Three clothes are the fewest that show the fill order: the first two take the upper and
    // lower place of one column, at 145 and -120, and the third opens the next column, 390 - 130 =
    // 260 further right.
    Own({eyes[0], eyes[1], eyes[2]});

    wardrobe->Setup();
    // The canvas lays the content out at its new width: the tiles keep their grid places.
    canvas->UpdateLayout();

    EXPECT_EQ(ShownPlaces(), (Places{{X(130.0f), 145.0f}, {X(130.0f), -120.0f}, {X(390.0f), 145.0f}}));
    EXPECT_FLOAT_EQ(ContentWidth(), 490.0f);
    EXPECT_EQ(wardrobe->activeCloth, "Eyes");
    // Upper tiles keep the plain tab, lower ones take the reddish one.
    const std::vector<CustomClothMainTabScript*> tiles = wardrobe->Tiles();
    auto tabOf = [](const CustomClothMainTabScript* tile) {
        return tile->tab->GetComponent<platform::Image>()->sprite;
    };
    EXPECT_EQ(tabOf(tiles[0]), wardrobe->normalTab);
    EXPECT_EQ(tabOf(tiles[1]), wardrobe->redishTab);
    EXPECT_EQ(tabOf(tiles[2]), wardrobe->normalTab);
    EXPECT_FALSE(wardrobe->notAvailableText->activeSelf());
}

TEST_F(MainCustomClothesManagerTest, AnEmptyCategoryShowsTheNoticeInTheContent) {
    // A head cloth is owned so that the wardrobe as a whole is not empty; the notice depends on
    // the category shown, which is Eyes after Setup.
    Own({Ids(StoreAssets::CC_HEAD_CATEGORY)[0]});
    wardrobe->Setup();

    canvas->UpdateLayout();
    platform::GameObject* notice = wardrobe->notAvailableText.Get();
    ASSERT_TRUE(notice->activeSelf()) << "no eye cloth is owned";
    EXPECT_EQ(notice->transform()->parent(), wardrobe->content->transform());
    EXPECT_EQ(notice->transform()->localPosition, platform::Vector3(380.0f, 12.0f, -1.5f));
    // With no tile to show, the content shrinks to 100, against 490 when two columns are filled.
    EXPECT_FLOAT_EQ(ContentWidth(), 100.0f);
    EXPECT_TRUE(ShownPlaces().empty());

    wardrobe->TypeButton("Head");
    EXPECT_FALSE(notice->activeSelf());
    EXPECT_EQ(notice->transform()->parent(), wardrobe->content->transform()->parent())
        << "the notice leaves the content, so it is not taken for a tile";
    EXPECT_EQ(ShownPlaces(), (Places{{X(130.0f), 145.0f}}));
}

TEST_F(MainCustomClothesManagerTest, PawLSelectsBothPawsNumberedAcrossTheTwo) {
    const std::string left = Ids(StoreAssets::CC_PAW_L_CATEGORY)[0];
    const std::vector<std::string> right = Ids(StoreAssets::CC_PAW_R_CATEGORY);
    const std::string eye = Ids(StoreAssets::CC_EYES_CATEGORY)[0];
    Own({left, right[0], right[1], eye});
    wardrobe->Setup();

    wardrobe->TypeButton("PawL");

    const std::vector<std::string>& names = wardrobe->buttonTypeName;
    // One button press makes two types valid, so this checks each entry of the parallel lists: the
    // paw types must be on and the rest off.
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(wardrobe->buttonTypeValid[i], names[i] == "PawL" || names[i] == "PawR") << names[i];
    }
    EXPECT_EQ(wardrobe->activeCloth, "PawL");
    // Tiles were made in category order: the left paw before the right ones.
    EXPECT_EQ(TileOf(left)->transform()->localPosition, platform::Vector3(X(130.0f), 145.0f, 0.0f));
    EXPECT_EQ(TileOf(right[0])->transform()->localPosition, platform::Vector3(X(130.0f), -120.0f, 0.0f));
    EXPECT_EQ(TileOf(right[1])->transform()->localPosition, platform::Vector3(X(390.0f), 145.0f, 0.0f));
    // An unselected tile is not destroyed. It is flagged and moved to a fixed place far from the
    // grid, ready to come back when its category is chosen.
    EXPECT_TRUE(TileOf(eye)->outOfView);
    EXPECT_EQ(TileOf(eye)->transform()->localPosition, platform::Vector3(-1500.0f, -500.0f, 0.0f));
    EXPECT_FLOAT_EQ(ContentWidth(), 490.0f);

    // The category buttons: the paws' lit, the others not.
    const platform::Color lit = wardrobe->buttonColors[0];
    // The buttons are read with the indices of buttonTypeName, so the two lists must keep the same
    // order. The lit one is the button at the PawL entry alone, although the PawR type is valid
    // too.
    for (std::size_t i = 0; i < wardrobe->buttons.size(); ++i) {
        const platform::Color face =
            wardrobe->buttons[i]->transform()->GetChild(0)->GetComponent<platform::Image>()->color;
        EXPECT_EQ(face == lit, names[i] == "PawL") << names[i];
    }
}

TEST_F(MainCustomClothesManagerTest, TheShownCategoryAgainOnlySounds) {
    const std::vector<std::string> eyes = Ids(StoreAssets::CC_EYES_CATEGORY);
    Own({eyes[0]});
    wardrobe->Setup();
    // Setup selects Eyes by itself; a sound here would play without a press from the player.
    EXPECT_EQ(OneShots("event:/UI/General/Change_category"), 0u) << "the set-up's own choice is silent";

    // The player has scrolled; picking the same category must not throw the list back.
    wardrobe->content->SetAnchoredPosition({-240.0f, 0.0f});
    wardrobe->TypeButton("Eyes");
    EXPECT_EQ(OneShots("event:/UI/General/Change_category"), 1u);
    // The scroll offset survives because the category did not change; the sound count still rises
    // from 0 to 1.
    EXPECT_FLOAT_EQ(wardrobe->content->anchoredPosition().x, -240.0f);

    wardrobe->TypeButton("Head");
    EXPECT_EQ(OneShots("event:/UI/General/Change_category"), 2u);
    EXPECT_FLOAT_EQ(wardrobe->content->anchoredPosition().x, 0.0f) << "a new category starts at its left end";
}

TEST_F(MainCustomClothesManagerTest, BoughtClothesRaiseTheBadgeAndComeAtTheEndOfTheGrid) {
    const std::vector<std::string> eyes = Ids(StoreAssets::CC_EYES_CATEGORY);
    const std::string head = Ids(StoreAssets::CC_HEAD_CATEGORY)[0];
    Own({eyes[0]});
    wardrobe->Setup();
    EXPECT_FALSE(built.badge->activeSelf());

    // Unlike the purchase made before Setup, this one happens while the wardrobe is listening, so
    // it raises the badge instead of making a tile at once.
    Own({eyes[1]});
    ASSERT_TRUE(built.badge->activeSelf());
    EXPECT_EQ(BadgeText(), "1");
    // The count goes across categories: the head cloth makes it 2 although Eyes is the category
    // shown.
    Own({head});
    EXPECT_EQ(BadgeText(), "2");

    // Taking in the new clothes does two things at once: it clears the badge and appends the tiles
    // in the order the clothes came.
    wardrobe->CheckForNewClothes();
    EXPECT_FALSE(built.badge->activeSelf());
    ASSERT_EQ(wardrobe->Tiles().size(), 3u);
    EXPECT_EQ(wardrobe->Tiles()[1]->clothId, eyes[1]);
    EXPECT_EQ(wardrobe->Tiles()[2]->clothId, head);
    // Made after the last tile, whatever the category shown: the head cloth takes position 3.
    EXPECT_EQ(TileOf(head)->transform()->localPosition, platform::Vector3(X(390.0f), 145.0f, 0.0f));
    EXPECT_FLOAT_EQ(ContentWidth(), 490.0f);
}

TEST_F(MainCustomClothesManagerTest, EachOwnedClothHasOneTile) {
    const std::vector<std::string> eyes = Ids(StoreAssets::CC_EYES_CATEGORY);
    Own({eyes[0]});
    wardrobe->Setup();

    // A second one of an owned cloth (a prize, say), and a new cloth whose balance changes twice.
    Own({eyes[0], eyes[1], eyes[1]});
    EXPECT_EQ(BadgeText(), "1") << "one new cloth";
    wardrobe->CheckForNewClothes();
    // The repeated call must find nothing left to add; otherwise the list would hold three tiles.
    wardrobe->CheckForNewClothes();

    ASSERT_EQ(wardrobe->Tiles().size(), 2u);
    EXPECT_EQ(wardrobe->Tiles()[0]->clothId, eyes[0]);
    EXPECT_EQ(wardrobe->Tiles()[1]->clothId, eyes[1]);
    // Going to another category and back lays the tiles out again, which would bring a duplicate
    // into sight.
    wardrobe->TypeButton("Head");
    wardrobe->TypeButton("Eyes");
    EXPECT_EQ(ShownPlaces().size(), 2u);
}

TEST_F(MainCustomClothesManagerTest, ChangesBeforeTheSetUpAreNotCounted) {
    Own({Ids(StoreAssets::CC_EYES_CATEGORY)[0]});
    // Setup makes tiles from what is owned at that moment. Had the earlier change been queued as
    // well, the same cloth would be both shown and announced as new.
    EXPECT_TRUE(wardrobe->newClothes.empty());
    wardrobe->Setup();
    EXPECT_FALSE(built.badge->activeSelf());
    EXPECT_EQ(wardrobe->Tiles().size(), 1u) << "the set-up made its tile";
}

TEST_F(MainCustomClothesManagerTest, ATileIsFilledFromItsCloth) {
    // A cloth of rarity 3 is chosen because the star picture is looked up by rarity, and the test
    // compares it with stars[3].
    const std::string cloth =
        FirstCloth([](const Models::CustomClothInfo& info) { return info.Rarity == 3; });
    const Models::CustomClothInfo record = Record(cloth);
    Own({cloth});
    wardrobe->Setup();

    CustomClothMainTabScript* tile = TileOf(cloth);
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->cloth, record);
    EXPECT_EQ(tile->star->GetComponent<platform::Image>()->sprite, tile->stars[3]);
    EXPECT_EQ(tile->transform()->localScale, platform::Vector3(0.85f, 0.85f, 0.85f));
    EXPECT_FALSE(tile->title->GetComponent<platform::Text>()->text.empty());
    EXPECT_FALSE(tile->transform()->GetChild(0)->gameObject()->activeSelf())
        << "content hidden until in view";
}

// Until the clothes' own pictures are painted for every cloth, a test picture stands in where none is.
void PictureIfNone(const std::string& name) {
    if (!Art::SpriteLibrary::Has(name)) {
        Art::SpriteLibrary::Register(
            name, [] { return platform::Sprite::Create(platform::Texture2D::Create(8, 8)); });
    }
}

TEST_F(MainCustomClothesManagerTest, AColouredIconTakesTheStoredColourAndKeepsItUntilTheNextLoad) {
    // Colour 2 is the third one, so the cloth needs at least three colours for the index to exist.
    const std::string id =
        FirstCloth([](const Models::CustomClothInfo& info) { return info.GetColorsCount() >= 3; });
    const Models::CustomClothInfo record = Record(id);
    const std::string type = record.Type.value_or("");
    const std::string number = std::to_string(record.PathIndex);
    // The name joins type, number and type again: type Head with PathIndex 18 gives
    // "Custom/Head/18Head", and its mask is "Custom/Head/mask18Head". Both are needed, because the
    // icon's material is checked for the mask texture too.
    PictureIfNone("Custom/" + type + "/" + number + type);
    PictureIfNone("Custom/" + type + "/mask" + number + type);
    // The colour has to be stored before Setup, since a tile reads it when it is made. The change
    // to colour 0 further down shows that a later write does not reach the existing material.
    data->SetCustomClothColor(id, 2);
    Own({id});
    wardrobe->Setup();

    const platform::Image* icon = TileOf(id)->icon->GetComponent<platform::Image>();
    ASSERT_NE(icon->sprite, nullptr);
    ASSERT_NE(icon->material, nullptr);
    EXPECT_EQ(icon->material->GetColor("_Color"), record.GetColor(2));
    EXPECT_NE(icon->material->GetTexture("_TexMask"), nullptr);

    data->SetCustomClothColor(id, 0);
    EXPECT_EQ(icon->material->GetColor("_Color"), record.GetColor(2))
        << "the tile keeps the tint it was made with";
}

TEST_F(MainCustomClothesManagerTest, TilesShowTheirContentOnlyWithTheFrameIn) {
    const std::vector<std::string> eyes = Ids(StoreAssets::CC_EYES_CATEGORY);
    const std::string head = Ids(StoreAssets::CC_HEAD_CATEGORY)[0];
    Own({eyes[0], head});
    wardrobe->Setup();
    auto contentShown = [this](const std::string& id) {
        return TileOf(id)->transform()->GetChild(0)->gameObject()->activeSelf();
    };

    // Content visibility is worked out during a tick, so each change of menu or category below is
    // followed by one frame before it is checked.
    scene->Tick(1.0f / 60.0f);
    EXPECT_FALSE(contentShown(eyes[0])) << "the frame is still out";

    // This brings the clothes frame in. Two conditions must then hold together for a tile's
    // content to show: the frame is in and the tile belongs to the chosen category.
    menu->AnimateClothesContent();
    scene->Tick(1.0f / 60.0f);
    EXPECT_TRUE(contentShown(eyes[0]));
    EXPECT_FALSE(contentShown(head)) << "a parked tile stays hidden";

    wardrobe->TypeButton("Head");
    scene->Tick(1.0f / 60.0f);
    EXPECT_FALSE(contentShown(eyes[0]));
    EXPECT_TRUE(contentShown(head));
}

TEST_F(MainCustomClothesManagerTest, TheGearAndRopeFollowTheScrollAndRestWhileThePickerIsUp) {
    Own({Ids(StoreAssets::CC_EYES_CATEGORY)[0]});
    wardrobe->Setup();
    // The list is moved by hand here, not by a finger.
    wardrobe->GetComponent<platform::ScrollRect>()->SetEnabled(false);
    // One frame passes before the list is moved, so the next frame measures a step of 20 from a
    // settled position.
    scene->Tick(1.0f / 60.0f);
    platform::Transform* content = wardrobe->content->transform();
    const float x = content->localPosition.x - 20.0f;
    content->localPosition.x = x;

    scene->Tick(1.0f / 60.0f);
    // The gear's angle is the content's x itself, and the rope's texture offset is that x divided
    // by 200; neither is summed up over frames, so they cannot drift from the list.
    EXPECT_FLOAT_EQ(wardrobe->rot.z, x);
    EXPECT_NEAR(wardrobe->rope->uvRect.x, x / 200.0f, 1e-5f);
    const platform::Quaternion turned = platform::Quaternion::Euler(wardrobe->rot);
    EXPECT_NEAR(wardrobe->cog1->transform()->localRotation.z, turned.z, 1e-5f);
    EXPECT_NEAR(wardrobe->cog1->transform()->localRotation.w, turned.w, 1e-5f);
    // 20 units in a frame: two fifths of the speed that reads as full.
    EXPECT_NEAR(*platform::AudioSystem::Recording().LastValue("event:/UI/General/Scroll", "RPM"), 0.4f,
                1e-4f);

    // This hands the gear over to the picker by turning inClothes off. The list then moves 30
    // further, but rot.z must stay at the old x.
    menu->ChangeGearUpdaterClothes();
    ASSERT_FALSE(wardrobe->inClothes);
    content->localPosition.x = x - 30.0f;
    scene->Tick(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(wardrobe->rot.z, x) << "the picker's gear turns instead";
}

TEST_F(MainCustomClothesManagerTest, TheStoreButtonIsSafeWithoutAClothesScreen) {
    wardrobe->Setup();
    // The assertion makes sure the reference is really empty, as the call below is meant to be
    // tried in that state.
    ASSERT_FALSE(wardrobe->storeScript);
    EXPECT_NO_THROW(wardrobe->CallClothesStore());
}

}  // namespace
