/*
 * Feeds small painted pictures through PictureScale and checks the pixels and measures that come
 * out. One test resamples a half orange, half clear texture and looks at the colours where the two
 * meet. The other passes sprites through AtScreenScale, which hands back either the very same
 * sprite or a smaller copy of equal world size.
 */
#include <gtest/gtest.h>

#include "game/art/ArtKit.hpp"
#include "game/art/PictureScale.hpp"

namespace Art {
namespace {

using platform::Color32;

TEST(PictureScaleTest, ResamplingAveragesCoverageWithoutDarkFringes) {
    // Left half opaque orange, right half fully transparent black.
    auto source = platform::Texture2D::Create(4, 2);
    auto pixels = source->MutablePixels();
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 4; ++x) {
            pixels[static_cast<std::size_t>(y * 4 + x)] = x < 2 ? Color32{240, 120, 0, 255} : Color32{};
        }
    }
    // Each target pixel covers a two by two block of one kind, so nothing mixes and both colours
    // must come back exact.
    const auto half = PictureScale::Resampled(*source, 2, 1);
    EXPECT_EQ(half->GetPixel32(0, 0), (Color32{240, 120, 0, 255}));
    EXPECT_EQ(half->GetPixel32(1, 0), (Color32{0, 0, 0, 0}));

    // Three pixels into two: the middle one is shared, so the edge pixel is half covered but keeps its hue.
    const auto third = PictureScale::Resampled(*PictureScale::Resampled(*source, 3, 2), 2, 2);
    const Color32 edge = third->GetPixel32(1, 0);
    // Averaging orange with clear black channel by channel would darken the hue, as far as 120,
    // 60, 0 for an even mix. Keeping 240 and 120 needs colours weighted by their alpha.
    EXPECT_EQ(edge.r, 240);
    EXPECT_EQ(edge.g, 120);
    EXPECT_GT(edge.a, 0);
    EXPECT_LT(edge.a, 255);
}

std::shared_ptr<platform::Sprite> Painted(int width, int height, float pixelsPerUnit,
                                          platform::FilterMode filter = platform::FilterMode::Bilinear) {
    auto texture = platform::Texture2D::Create(width, height);
    texture->Fill({10, 20, 30, 255});
    texture->SetFilterMode(filter);
    texture->wrapMode = platform::TextureWrapMode::Repeat;
    // Pivot and border differ between x and y, so swapped axes would show in the checks.
    auto sprite = platform::Sprite::Create(texture, {0.25f, 0.75f}, pixelsPerUnit, {8.0f, 4.0f, 8.0f, 4.0f});
    sprite->name = "painted";
    return sprite;
}

TEST(PictureScaleTest, BigSmoothPicturesAreKeptAtScreenSizeWithTheSameWorldSize) {
    struct Case {
        const char* what;
        std::shared_ptr<platform::Sprite> sprite;
        bool scaled;
    };
    const Case cases[] = {
        {"big, smooth, reference resolution", Painted(256, 200, ArtKit::kPixelsPerUnit), true},
        {"small", Painted(48, 48, ArtKit::kPixelsPerUnit), false},
        {"pixel art", Painted(256, 256, ArtKit::kPixelsPerUnit, platform::FilterMode::Point), false},
        {"sized by its painter", Painted(256, 256, 50.0f), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto kept = PictureScale::AtScreenScale(c.sprite);
        if (!c.scaled) {
            // Compares pointers: a picture that is not scaled comes back as the same object, not
            // as an equal copy.
            EXPECT_EQ(kept, c.sprite);
            continue;
        }
        // At three quarters, 256 by 200 becomes 192 by 150, and the border of 8 and 4 becomes 6
        // and 3.
        EXPECT_EQ(kept->texture()->width(), 192);
        EXPECT_EQ(kept->texture()->height(), 150);
        EXPECT_NEAR(kept->size().x, c.sprite->size().x, 1e-4f);
        EXPECT_NEAR(kept->size().y, c.sprite->size().y, 1e-4f);
        EXPECT_EQ(kept->normalizedPivot().x, 0.25f);
        EXPECT_EQ(kept->normalizedPivot().y, 0.75f);
        EXPECT_FLOAT_EQ(kept->border().x, 6.0f);
        EXPECT_FLOAT_EQ(kept->border().y, 3.0f);
        EXPECT_EQ(kept->name, "painted");
        EXPECT_EQ(kept->texture()->wrapMode, platform::TextureWrapMode::Repeat);
        EXPECT_EQ(dynamic_cast<const platform::Texture2D&>(*kept->texture()).GetPixel32(5, 5),
                  (Color32{10, 20, 30, 255}));
    }
}

}  // namespace
}  // namespace Art
