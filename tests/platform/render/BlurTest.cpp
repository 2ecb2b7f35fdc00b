/*
 * Blurs small hand-made pictures in memory and reads single pixels back, so no renderer is needed.
 * The checks compare rather than match exact values: light must spread, the total must hold, and
 * colour must survive next to transparent pixels.
 */
#include <gtest/gtest.h>

#include "platform/render/Blur.hpp"
#include "platform/render/Texture2D.hpp"

namespace platform {
namespace {

// Adds up each pixel's mean channel value weighted by its alpha, so an opaque white pixel counts 1
// and an opaque black one 0.
float Brightness(const Texture2D& t) {
    float sum = 0.0f;
    for (const Color32& p : t.pixels()) {
        sum += (p.r + p.g + p.b) / (3.0f * 255.0f) * (p.a / 255.0f);
    }
    return sum;
}

TEST(BlurTest, SpreadsOneWhitePixelAndKeepsItsBrightness) {
    Texture2D source(32, 32);
    source.Fill({0, 0, 0, 255});
    source.SetPixel32(16, 16, {255, 255, 255, 255});
    Texture2D blurred(32, 32);
    Blur::Apply(source, blurred, {});

    EXPECT_LT(blurred.GetPixel32(16, 16).r, 128);  // the peak flattened
    EXPECT_GT(blurred.GetPixel32(19, 16).r, 0);    // its light reached the neighbours
    EXPECT_GT(blurred.GetPixel32(16, 13).r, 0);
    EXPECT_EQ(blurred.GetPixel32(0, 0).r, 0);  // but not the far corner
    // The source sums to 1, so the blurred picture may differ by a quarter of one white pixel.
    EXPECT_NEAR(Brightness(blurred), Brightness(source), 0.25f);
    EXPECT_EQ(blurred.GetPixel32(5, 5).a, 255);
}

TEST(BlurTest, MoreIterationsSpreadFurther) {
    Texture2D source(64, 64);
    source.Fill({0, 0, 0, 255});
    for (int y = 30; y < 34; ++y) {
        for (int x = 30; x < 34; ++x) {
            source.SetPixel32(x, y, {255, 255, 255, 255});
        }
    }
    Texture2D little(64, 64);
    Texture2D lots(64, 64);
    // Only the last setting differs, 1 against 4. The pixel compared at x = 42 lies nine columns
    // beyond the white block, which ends at 33.
    Blur::Apply(source, little, {1, 3.0f, 1});
    Blur::Apply(source, lots, {1, 3.0f, 4});
    EXPECT_GT(lots.GetPixel32(32 + 10, 32).r, little.GetPixel32(32 + 10, 32).r);
    EXPECT_LT(lots.GetPixel32(32, 32).r, little.GetPixel32(32, 32).r);
}

TEST(BlurTest, NoIterationsGivesTheReducedPictureOnly) {
    Texture2D source(4, 2);
    source.Fill({0, 0, 0, 255});
    source.SetPixel32(0, 0, {255, 255, 255, 255});
    source.SetPixel32(1, 0, {255, 255, 255, 255});
    // The 4 x 2 picture halves to 2 x 1. The left pixel averages two white and two black ones: 510
    // / 4 = 127.5, hence 128 give or take 1.
    const auto reduced = Blur::Reduced(source, {1, 3.0f, 0});
    ASSERT_EQ(reduced->width(), 2);
    ASSERT_EQ(reduced->height(), 1);
    EXPECT_NEAR(reduced->GetPixel32(0, 0).r, 128, 1);  // two white of four
    EXPECT_EQ(reduced->GetPixel32(1, 0).r, 0);
}

TEST(BlurTest, TransparentSurroundingsLeaveNoDarkFringe) {
    Texture2D source(16, 16);
    for (int y = 6; y < 10; ++y) {
        for (int x = 6; x < 10; ++x) {
            source.SetPixel32(x, y, {255, 255, 255, 255});
        }
    }
    Texture2D blurred(16, 16);
    Blur::Apply(source, blurred, {0, 2.0f, 2});
    // Column 4 is two outside the white block, so its alpha can only come from the blur.
    const Color32 edge = blurred.GetPixel32(4, 8);
    ASSERT_GT(edge.a, 0);
    EXPECT_GT(edge.r, 250);  // it fades out, it does not turn grey
}

}  // namespace
}  // namespace platform
