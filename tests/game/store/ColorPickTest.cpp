/*
 * Follows a cloth's colour from the tap on its wardrobe tile to the stored choice. Icon wears the
 * cloth and, when it has several colours, opens the picker; ChangeColor tints the material of the
 * cloth's slot at once; EndAndSetColor writes the chosen index to ClothEquipedColorsMap and closes
 * the picker. An index of -1 means that no colour was chosen yet. Tiles are fetched only after the
 * wardrobe is set up and the cloth's category selected.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/render/Material.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "tests/game/store/WardrobeFixture.hpp"

namespace {

// The tile's tap and the colour picker it opens, on the wardrobe as the scene builds it.
class ColorPickTest : public WardrobeFixture {
  protected:
    // A cloth of at least `colours` colours, owned, with the wardrobe set up on its category.
    CustomClothMainTabScript* OwnedTile(const std::string& id) {
        Own({id});
        wardrobe->Setup();
        wardrobe->TypeButton(Record(id).Type.value_or(""));
        return TileOf(id);
    }

    static std::string ClothWithColours(int atLeast) {
        return FirstCloth(
            [atLeast](const Models::CustomClothInfo& info) { return info.GetColorsCount() >= atLeast; });
    }

    // The tint sits on the image of the spot's first child, not on the spot itself. The index must
    // be below the number of spots, as it is not checked.
    platform::Color SpotColour(int spot) const {
        return picker->colorPickSpots[static_cast<std::size_t>(spot)]
            ->transform()
            ->GetChild(0)
            ->GetComponent<platform::Image>()
            ->color;
    }

    // The slot material of the cloth's type, as the dresser leaves it on the run controller.
    std::shared_ptr<platform::Material> GiveSlotMaterial(const std::string& type) {
        // The material is filed under the type and then fetched back, so the caller holds the same
        // one that a colour change for this type will tint.
        env->activeMaterial = platform::Material::Create("Sprites/Cloth");
        env->SaveMaterialAndAtByType(type);
        return env->GetMaterialByType(type);
    }

    std::string State() const {
        return menu->GetComponent<platform::Animator>()->GetCurrentAnimatorStateInfo(0).name;
    }
};

TEST_F(ColorPickTest, TheTapOpensThePickerOnlyForTwoColoursOrMore) {
    const std::string plain =
        FirstCloth([](const Models::CustomClothInfo& info) { return !info.HasColor(); });
    const std::string coloured = ClothWithColours(2);
    // The plain cloth is owned before OwnedTile runs Setup, so the wardrobe is set up with both
    // cloths owned.
    Own({plain});
    CustomClothMainTabScript* tile = OwnedTile(coloured);
    // The coloured tile is tapped after this change of category, so its pointer has to stay valid
    // across the switch.
    wardrobe->TypeButton(Record(plain).Type.value_or(""));
    CustomClothMainTabScript* plainTile = TileOf(plain);
    ASSERT_NE(plainTile, nullptr);

    plainTile->Icon();
    EXPECT_TRUE(platform::Economy::IsVirtualGoodEquipped(plain));
    EXPECT_FALSE(menu->isColorPickPressed) << "a single look has nothing to pick";

    tile->Icon();
    EXPECT_TRUE(platform::Economy::IsVirtualGoodEquipped(coloured));
    EXPECT_TRUE(menu->isColorPickPressed);
    EXPECT_EQ(picker->clothID, coloured);
    EXPECT_EQ(picker->openingTile.Get(), tile);
    EXPECT_EQ(State(), "ClothesColorPickIn");
}

TEST_F(ColorPickTest, TheTapTakesAWornClothOffAndTheHighlightFollows) {
    const std::string id = FirstCloth([](const Models::CustomClothInfo& info) { return !info.HasColor(); });
    CustomClothMainTabScript* tile = OwnedTile(id);
    // The colour is read anew on each call, so the same lambda shows the highlight before and
    // after every tap.
    auto highlight = [tile] {
        return tile->tab->transform()->GetChild(0)->GetComponent<platform::Image>()->color;
    };
    EXPECT_EQ(highlight(), CustomClothMainTabScript::kNotWornHighlight);

    tile->Icon();
    EXPECT_TRUE(platform::Economy::IsVirtualGoodEquipped(id));
    EXPECT_EQ(highlight(), CustomClothMainTabScript::kWornHighlight);

    tile->Icon();
    EXPECT_FALSE(platform::Economy::IsVirtualGoodEquipped(id));
    EXPECT_EQ(highlight(), CustomClothMainTabScript::kNotWornHighlight);

    // The flag swallows one tap and is set again by that very tap, so the next one would work.
    tile->canClickIcon = false;
    tile->Icon();
    EXPECT_FALSE(platform::Economy::IsVirtualGoodEquipped(id)) << "that tap was swallowed";
    EXPECT_TRUE(tile->canClickIcon);
}

TEST_F(ColorPickTest, OpeningShowsOneTintedSpotPerColour) {
    const std::string id = ClothWithColours(3);
    const Models::CustomClothInfo record = Record(id);
    CustomClothMainTabScript* tile = OwnedTile(id);
    scene->Tick(1.0f / 60.0f);  // the picker's first frame hides its spots
    ASSERT_EQ(picker->ShownSpots(), 0);

    tile->Icon();

    const int colours = record.GetColorsCount();
    EXPECT_EQ(picker->ShownSpots(), colours);
    for (int spot = 0; spot < static_cast<int>(picker->colorPickSpots.size()); ++spot) {
        // With three colours, spots 0 to 2 are active and any further ones stay hidden.
        EXPECT_EQ(picker->colorPickSpots[static_cast<std::size_t>(spot)]->activeSelf(), spot < colours)
            << spot;
        if (spot < colours) {
            EXPECT_EQ(SpotColour(spot), record.GetColor(spot)) << spot;
        }
    }
    EXPECT_EQ(picker->colorToSet, -1) << "never chosen on this first start-up";
}

TEST_F(ColorPickTest, APaletteLongerThanTheSpotsShowsWhatHasASpot) {
    const std::string id = ClothWithColours(3);
    CustomClothMainTabScript* tile = OwnedTile(id);
    // The cloth has at least three colours and now only two spots, so filling them must stop at
    // the spot count instead of running past the end.
    picker->colorPickSpots.resize(2);

    ASSERT_NO_THROW(tile->Icon());
    EXPECT_EQ(picker->ShownSpots(), 2);
}

TEST_F(ColorPickTest, TheLastTappedColourIsWornAndStoredAtClosing) {
    const std::string id = ClothWithColours(3);
    const Models::CustomClothInfo record = Record(id);
    const std::string type = record.Type.value_or("");
    CustomClothMainTabScript* tile = OwnedTile(id);
    tile->Icon();
    // The dresser could not put the cloth's art on here; give the slot the material it would have made.
    const std::shared_ptr<platform::Material> material = GiveSlotMaterial(type);

    picker->ChangeColor(2);
    EXPECT_EQ(material->GetColor("_Color"), record.GetColor(2));
    EXPECT_EQ(data->ClothEquipedColorsMap.at(id), -1) << "nothing is stored before closing";
    // Going back to index 0 shows that the last tap wins over the earlier 2, and that 0 counts as
    // a real choice, distinct from the unset -1.
    picker->ChangeColor(0);
    EXPECT_EQ(material->GetColor("_Color"), record.GetColor(0));

    picker->EndAndSetColor();
    EXPECT_EQ(data->ClothEquipedColorsMap.at(id), 0);
    EXPECT_FALSE(menu->isColorPickPressed);
    EXPECT_EQ(State(), "ClothesColorPickOut");
    EXPECT_EQ(OneShots("event:/UI/General/Button click"), 1u);

    // The next start-up reads it back.
    data->ClothEquipedColorsMap.clear();
    // The map was just emptied, so the 0 found afterwards must come from storage.
    data->InitCustomClothsColors();
    EXPECT_EQ(data->ClothEquipedColorsMap.at(id), 0);
}

TEST_F(ColorPickTest, ClosingWithoutATapStoresTheIndexReadAtOpening) {
    const std::string id = ClothWithColours(2);
    // Index 1 is stored before the picker opens. Opening has to load it, or closing without a tap
    // would overwrite it with -1 or a stale index.
    data->SetCustomClothColor(id, 1);
    CustomClothMainTabScript* tile = OwnedTile(id);
    tile->Icon();

    picker->EndAndSetColor();
    EXPECT_EQ(data->ClothEquipedColorsMap.at(id), 1);
    data->InitCustomClothsColors();
    EXPECT_EQ(data->ClothEquipedColorsMap.at(id), 1);
}

TEST_F(ColorPickTest, AColourChangeBeforeThePickerOpenedDoesNothing) {
    const std::shared_ptr<platform::Material> material = GiveSlotMaterial("Head");
    // An unusual starting colour makes any unwanted write to the material visible in the
    // comparison below.
    material->SetColor("_Color", platform::Color(0.2f, 0.3f, 0.4f, 1.0f));

    ASSERT_NO_THROW(picker->ChangeColor(1));
    EXPECT_EQ(material->GetColor("_Color"), platform::Color(0.2f, 0.3f, 0.4f, 1.0f));
    picker->EndAndSetColor();
    EXPECT_EQ(OneShots("event:/UI/General/Button click"), 0u)
        << "a picker that never opened has nothing to close";
}

TEST_F(ColorPickTest, TheMenuClosesThePickerFirstAndTheWardrobeAfter) {
    const std::string id = ClothWithColours(2);
    CustomClothMainTabScript* tile = OwnedTile(id);
    menu->Clothes();
    ASSERT_TRUE(menu->isClothesPressed);
    tile->Icon();
    picker->ChangeColor(1);
    // The same button opened the wardrobe above and would normally toggle it shut, but this press
    // is ignored while the picker is open.
    menu->Clothes();
    EXPECT_TRUE(menu->isClothesPressed) << "the wardrobe button waits for the picker to close";

    // Each dismissal closes one layer: the first ends the picker and stores index 1, the second
    // shuts the wardrobe.
    menu->OnClickDismiss();
    EXPECT_EQ(data->ClothEquipedColorsMap.at(id), 1) << "a tap on empty screen stores the colour";
    EXPECT_FALSE(menu->isColorPickPressed);
    EXPECT_TRUE(menu->isClothesPressed) << "and leaves the wardrobe open";

    menu->OnClickDismiss();
    EXPECT_FALSE(menu->isClothesPressed);
    EXPECT_EQ(State(), "ClothesOut");
}

}  // namespace
