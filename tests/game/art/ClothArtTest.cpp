/*
 * Checks the pictures of the store's custom clothes by their pixels. The first test starts from
 * the catalogue: an item id leads to its good's description, the description parses into a type
 * and an index, and these give the names of the picture and the mask in the sprite library. The
 * pixels then show whether the picture is filled, shaded and unique in its slot, and whether the
 * mask fits it. The second test skips the catalogue and compares left and right paw pictures by
 * number.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/art/SpriteLibrary.hpp"
#include "game/models/CustomClothInfo.hpp"
#include "game/store/StoreAssets.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/render/Texture2D.hpp"
#include "platform/services/VirtualItem.hpp"

namespace {

struct Cloth {
    std::string id;
    Models::CustomClothInfo info;
};

// Joins two parts of the catalogue: categories give the ids, goods give the JSON descriptions. An
// id listed in a category without a matching good makes at() throw std::out_of_range, so the test
// fails rather than skipping the item.
std::vector<Cloth> CatalogueClothes() {
    const StoreAssets assets;
    std::map<std::string, std::string> descriptions;
    for (const platform::VirtualItem& good : assets.GetGoods()) {
        descriptions[good.itemId] = good.description;
    }
    std::vector<Cloth> clothes;
    for (const platform::VirtualCategory* category :
         {&StoreAssets::CC_CHEST_CATEGORY, &StoreAssets::CC_EYES_CATEGORY, &StoreAssets::CC_HEAD_CATEGORY,
          &StoreAssets::CC_MOUTH_CATEGORY, &StoreAssets::CC_PAW_L_CATEGORY,
          &StoreAssets::CC_PAW_R_CATEGORY}) {
        for (const std::string& id : category->itemIds) {
            clothes.push_back({id, Models::CustomClothInfo::FromJson(descriptions.at(id))});
        }
    }
    return clothes;
}

// Type PawL with index 3 gives Custom/PawL/3PawL for the picture and Custom/PawL/mask3PawL for its
// mask. A missing type becomes empty text.
std::string Path(const Models::CustomClothInfo& info, bool mask) {
    const std::string type = info.Type.value_or("");
    return "Custom/" + type + "/" + (mask ? "mask" : "") + std::to_string(info.PathIndex) + type;
}

// The cast to a reference throws std::bad_cast if the texture is not a Texture2D, so callers need
// no null check.
const platform::Texture2D& Picture(const std::string& name) {
    return dynamic_cast<const platform::Texture2D&>(*Art::SpriteLibrary::Get(name)->texture());
}

// Share of the picture that is drawn on, and how many distinct colours it uses.
struct Detail {
    float covered = 0.0f;
    std::size_t colours = 0;
};

Detail DetailOf(const platform::Texture2D& picture) {
    std::set<unsigned> colours;
    int covered = 0;
    for (const platform::Color32& p : picture.pixels()) {
        // Faint edge pixels are left out of both figures. Colours are packed without alpha, so one
        // colour at two opacities counts once.
        if (p.a > 128) {
            ++covered;
            colours.insert((unsigned(p.r) << 16) | (unsigned(p.g) << 8) | unsigned(p.b));
        }
    }
    return {static_cast<float>(covered) / static_cast<float>(picture.pixels().size()), colours.size()};
}

TEST(ClothArtTest, EveryClothOfTheCatalogueHasItsOwnFinishedPictureAndAMaskExactlyWhenItHasColours) {
    const std::vector<Cloth> clothes = CatalogueClothes();
    ASSERT_EQ(clothes.size(), 90u);
    std::map<std::string, std::set<std::vector<unsigned>>> seenBySlot;
    for (const Cloth& cloth : clothes) {
        const std::string picture = Path(cloth.info, false);
        const std::string mask = Path(cloth.info, true);
        ASSERT_TRUE(Art::SpriteLibrary::Has(picture)) << cloth.id << " " << picture;
        EXPECT_EQ(Art::SpriteLibrary::Has(mask), cloth.info.HasColor()) << cloth.id << " " << mask;

        const platform::Texture2D& art = Picture(picture);
        const Detail detail = DetailOf(art);
        EXPECT_GT(detail.covered, 0.015f) << picture;
        EXPECT_LT(detail.covered, 0.9f) << picture;
        EXPECT_GT(detail.colours, 40u) << picture << ": shaded, not flat";
        // Each reads as its own item: no two clothes of a slot share a picture.
        std::vector<unsigned> pixels;
        // Alpha is packed too, so two clothes with equal colours but different outlines still
        // count as different pictures.
        for (const platform::Color32& p : art.pixels()) {
            pixels.push_back((unsigned(p.r) << 24) | (unsigned(p.g) << 16) | (unsigned(p.b) << 8) | p.a);
        }
        // insert reports false when this slot already holds the same pixels; the same picture in
        // another slot is allowed.
        EXPECT_TRUE(seenBySlot[cloth.info.Type.value_or("")].insert(pixels).second) << picture;

        if (cloth.info.HasColor()) {
            const platform::Texture2D& marks = Picture(mask);
            // Equal sizes are asserted first because the loop below uses one index for both pixel
            // arrays.
            ASSERT_EQ(marks.width(), art.width()) << mask;
            ASSERT_EQ(marks.height(), art.height()) << mask;
            // The mask marks a real part of the cloth, and only where the cloth is drawn.
            int marked = 0;
            int markedOffCloth = 0;
            for (std::size_t i = 0; i < marks.pixels().size(); ++i) {
                const platform::Color32 m = marks.pixels()[i];
                if (m.a > 200 && m.r > 200) {
                    ++marked;
                    markedOffCloth += art.pixels()[i].a < 32 ? 1 : 0;
                }
            }
            EXPECT_GT(marked, 60) << mask;
            // The division is whole-number: with 65 marked pixels the limit is 6, so at most 5 may
            // lie where the cloth is nearly transparent.
            EXPECT_LT(markedOffCloth, marked / 10) << mask;
        }
    }
}

TEST(ClothArtTest, TheRightPawsClothesAreTheLeftPawsInAMirror) {
    for (int i = 1; i <= 16; ++i) {
        const std::string n = std::to_string(i);
        const auto left = Art::SpriteLibrary::Get("Custom/PawL/" + n + "PawL");
        const auto right = Art::SpriteLibrary::Get("Custom/PawR/" + n + "PawR");
        const platform::Texture2D& l = Picture("Custom/PawL/" + n + "PawL");
        const platform::Texture2D& r = Picture("Custom/PawR/" + n + "PawR");
        ASSERT_EQ(l.width(), r.width());
        // The pivot mirrors with the picture: 0.3 from the left edge on one paw must be 0.7 on the
        // other.
        EXPECT_FLOAT_EQ(right->normalizedPivot().x, 1.0f - left->normalizedPivot().x);
        bool same = true;
        for (int y = 0; y < l.height() && same; ++y) {
            for (int x = 0; x < l.width() && same; ++x) {
                // Column x is matched with the column equally far from the other edge: in a
                // picture 100 wide, 0 goes with 99 and 1 with 98. The first difference ends both
                // loops.
                same = l.GetPixel32(x, y) == r.GetPixel32(l.width() - 1 - x, y);
            }
        }
        EXPECT_TRUE(same) << n;
    }
}

}  // namespace
