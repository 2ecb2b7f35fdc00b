/*
 * Asks SpriteLibrary for its painted sprites and measures the pixels themselves, then checks how
 * the library keeps and drops them. The art tests compare sizes, colour spread, pivots, mirroring
 * and the tiling seam. The lifetime tests register small painters that count their own runs, so a
 * repeated painting shows up as a higher count. Registered painters stay in the library between
 * tests, which is why those names begin with test_ and the counters are shared.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <stdexcept>

#include "game/art/PictureScale.hpp"
#include "game/art/SpriteLibrary.hpp"
#include "game/art/WallArt.hpp"
#include "platform/render/Texture2D.hpp"

namespace Art {
namespace {

// Big pictures are kept at the screen's share of their painted size (same size in the world).
int Kept(int side, const int width, const int height) {
    // The whole area decides, not the side asked about, so width and height of one picture are
    // scaled together or not at all. A 360 by 1280 door at three quarters is expected as 270 by
    // 960.
    return width * height >= PictureScale::kMinimumPixels
               ? static_cast<int>(std::lround(side * PictureScale::kScreenScale))
               : side;
}

// The reference points into the sprite's own texture, so it is good only while something holds the
// sprite; here the library does. A texture of another kind throws, which fails the test instead of
// reading through null.
const platform::Texture2D& PictureOf(const platform::Sprite& sprite) {
    const auto* texture = dynamic_cast<const platform::Texture2D*>(sprite.texture().get());
    if (texture == nullptr) {
        throw std::logic_error("painted sprites live in memory pictures");
    }
    return *texture;
}

struct Expected {
    const char* name;
    int width;
    int height;
    bool opaque;  // covers its whole rectangle
};

TEST(SpriteLibraryTest, FirstScreenSpritesArePaintedAtTheirSizeWithRealDetail) {
    const Expected sprites[] = {
        {"door_left", 360, 1280, true},       {"door_right", 360, 1280, true},
        {"loader_backdrop", 720, 1280, true}, {"loading_bar_frame", 520, 72, false},
        {"loading_bar_fill", 488, 40, false}, {"title_logo", 680, 300, false},
        {"wall_left", 128, 710, true},        {"wall_right", 128, 710, true},
        {"start_line", 720, 64, false},       {"pause_button", 128, 128, false},
    };
    for (const Expected& e : sprites) {
        const auto& sprite = SpriteLibrary::Get(e.name);
        // An ASSERT leaves the whole test, so the sprites after a missing one are not looked at;
        // the EXPECT checks below let the loop go on.
        ASSERT_NE(sprite, nullptr) << e.name;
        const platform::Texture2D& picture = PictureOf(*sprite);
        EXPECT_EQ(picture.width(), Kept(e.width, e.width, e.height)) << e.name;
        EXPECT_EQ(picture.height(), Kept(e.height, e.width, e.height)) << e.name;
        // The world size comes from the painted size at 100 pixels per unit, even when fewer
        // pixels are kept. The tolerance leaves room for rounding to whole pixels: half a pixel at
        // 75 per unit is under 0.007.
        EXPECT_NEAR(sprite->size().x, e.width / 100.0f, 0.01f) << e.name;
        EXPECT_NEAR(sprite->size().y, e.height / 100.0f, 0.01f) << e.name;
        EXPECT_EQ(sprite->name, e.name);

        // Shaded art, not a flat box: many colours and a real spread of brightness.
        std::set<std::uint32_t> colours;
        double sum = 0.0;
        double sumSquares = 0.0;
        int seen = 0;
        int transparent = 0;
        for (const platform::Color32& p : picture.pixels()) {
            if (p.a < 128) {  // mostly see-through: kept pictures average their outlines
                ++transparent;
                continue;
            }
            // Packs the three channels into one number, so the set counts distinct colours
            // regardless of alpha.
            colours.insert((p.r << 16) | (p.g << 8) | p.b);
            const double luma = 0.299 * p.r + 0.587 * p.g + 0.114 * p.b;
            sum += luma;
            sumSquares += luma * luma;
            ++seen;
        }
        // Guards the divisions by seen below.
        ASSERT_GT(seen, 0) << e.name;
        const double mean = sum / seen;
        // Standard deviation as the mean of squares less the square of the mean. Half the pixels
        // at 100 and half at 124 give 12688 - 12544 = 144, so a spread of 12, which just fails the
        // limit below. Rounding can push the difference of a flat picture slightly under zero, and
        // max keeps the root from becoming NaN.
        const double spread = std::sqrt(std::max(0.0, sumSquares / seen - mean * mean));
        EXPECT_GT(colours.size(), 200u) << e.name;
        EXPECT_GT(spread, 12.0) << e.name;
        if (e.opaque) {
            EXPECT_EQ(transparent, 0) << e.name;
        } else {
            EXPECT_GT(transparent, 0) << e.name << " should have a shaped outline";
        }
    }
}

TEST(SpriteLibraryTest, PivotsPlaceThePiecesTheWayTheScreensUseThem) {
    // Both door halves placed at the screen's centre close the door; the bar grows from its left end.
    EXPECT_FLOAT_EQ(SpriteLibrary::Get("door_left")->normalizedPivot().x, 1.0f);
    EXPECT_FLOAT_EQ(SpriteLibrary::Get("door_right")->normalizedPivot().x, 0.0f);
    EXPECT_FLOAT_EQ(SpriteLibrary::Get("loading_bar_fill")->normalizedPivot().x, 0.0f);
    const platform::Vector4 border = SpriteLibrary::Get("loading_bar_frame")->border();
    EXPECT_GT(border.x, 0.0f);
    EXPECT_GT(border.z, 0.0f);
}

TEST(SpriteLibraryTest, RightWallMirrorsTheLeftAndBothTileTopToBottom) {
    const platform::Texture2D& left = PictureOf(*SpriteLibrary::Get("wall_left"));
    const platform::Texture2D& right = PictureOf(*SpriteLibrary::Get("wall_right"));
    // Samples a coarse grid, since comparing each pixel would add little. Column 0 on the left is
    // matched with the last column on the right.
    for (int y = 0; y < left.height(); y += 37) {
        for (int x = 0; x < left.width(); x += 13) {
            EXPECT_EQ(left.GetPixel32(x, y), right.GetPixel32(left.width() - 1 - x, y));
        }
    }
    // Across the seam where one tile meets the next, neighbouring rows differ no more than rows inside do.
    auto rowDifference = [&](int a, int b) {
        double total = 0.0;
        for (int x = 0; x < left.width(); ++x) {
            const platform::Color32 p = left.GetPixel32(x, a);
            const platform::Color32 q = left.GetPixel32(x, b);
            total += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
        }
        return total / left.width();
    };
    double inside = 0.0;
    // Finds the largest step between neighbouring rows. It starts at row 1, so the pair of rows 0
    // and 1 does not raise the limit.
    for (int y = 1; y + 1 < left.height(); ++y) {
        inside = std::max(inside, rowDifference(y, y + 1));
    }
    EXPECT_LE(rowDifference(0, left.height() - 1), inside);
}

TEST(SpriteLibraryTest, SpritesArePaintedOnceAndUnknownNamesAreErrors) {
    // Shared, not a local: the painter stays registered after the test, and later tests may paint it.
    auto paintings = std::make_shared<int>(0);
    SpriteLibrary::Register("test_dot", [paintings] {
        ++*paintings;
        auto texture = platform::Texture2D::Create(2, 2);
        texture->Fill({255, 0, 0, 255});
        return platform::Sprite::Create(texture);
    });
    EXPECT_TRUE(SpriteLibrary::Has("test_dot"));
    // Holding the first sprite also keeps its address in use, so the later check for a different
    // pointer cannot be fooled by a new sprite placed at the same address.
    const auto first = SpriteLibrary::Get("test_dot");
    EXPECT_EQ(SpriteLibrary::Get("test_dot"), first);
    EXPECT_EQ(*paintings, 1);
    // Drops the finished sprites but not the painters, so the next Get paints a second time.
    SpriteLibrary::Forget();
    EXPECT_NE(SpriteLibrary::Get("test_dot"), first);
    EXPECT_EQ(*paintings, 2);
    EXPECT_THROW(SpriteLibrary::Get("no_such_sprite"), std::logic_error);
    EXPECT_FALSE(SpriteLibrary::Has("no_such_sprite"));
}

TEST(SpriteLibraryTest, AReleasedPictureGoesOnceNothingShowsItAndIsPaintedAgainWhenAsked) {
    auto paintings = std::make_shared<int>(0);
    SpriteLibrary::Register("test_released", [paintings] {
        ++*paintings;
        return platform::Sprite::Create(platform::Texture2D::Create(2, 2));
    });
    SpriteLibrary::Register("test_kept",
                            [] { return platform::Sprite::Create(platform::Texture2D::Create(2, 2)); });
    // A weak pointer watches the sprite without keeping it alive. This Get paints it, and the one
    // for shown returns the same sprite without painting.
    std::weak_ptr<platform::Sprite> released = SpriteLibrary::Get("test_released");
    const auto kept = SpriteLibrary::Get("test_kept");
    auto shown = SpriteLibrary::Get("test_released");  // a renderer still showing it

    SpriteLibrary::Release("test_released");
    SpriteLibrary::Release("no_such_sprite");  // nothing to forget: no error
    EXPECT_FALSE(released.expired()) << "still shown";
    // With the library's hold released, shown was the last owner, so the sprite goes at once.
    shown.reset();
    EXPECT_TRUE(released.expired()) << "the library no longer holds it";
    EXPECT_EQ(SpriteLibrary::Get("test_kept"), kept) << "only the named picture is forgotten";
    EXPECT_NE(SpriteLibrary::Get("test_released"), nullptr);
    // One painting for the first two requests and one after the release.
    EXPECT_EQ(*paintings, 2);
}

}  // namespace
}  // namespace Art
