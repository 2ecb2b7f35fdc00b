/*
 * Generates short texts into rectangles of known size and checks the returned line count, font
 * size, block size, placement and texture. Nothing is compared with stored images or exact glyph
 * widths. Where a limit depends on the font, a test first measures one result and builds the next
 * rectangle or size from it, so the order of those calls matters.
 */
#include "platform/ui/TextGenerator.hpp"

#include "platform/render/Texture2D.hpp"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Settings not set here keep their defaults, and the tests count on wrapping and truncation being
// on until switched off.
TextGenerator::Settings Box(float width, float height, float size = 20.0f) {
    TextGenerator::Settings settings;
    settings.fontSize = size;
    settings.extents = {width, height};
    return settings;
}

TEST(TextGenerator, WrapsBetweenWordsAndAtLineBreaks) {
    const auto narrow = TextGenerator::Generate("one two three", Box(60, 500));
    EXPECT_EQ(narrow.lineCount, 3);
    EXPECT_LE(narrow.placement.width, 60.0f + 0.5f);

    auto wide = Box(60, 500);
    wide.wrap = false;
    const auto overflow = TextGenerator::Generate("one two three", wide);
    EXPECT_EQ(overflow.lineCount, 1);
    EXPECT_GT(overflow.placement.width, 60.0f);

    // The blank line between the two adjacent breaks counts too: a, b, blank, c makes four.
    EXPECT_EQ(TextGenerator::Generate("a\nb\n\nc", Box(400, 500)).lineCount, 4);
}

TEST(TextGenerator, DropsLinesBelowTheRect) {
    const auto first = TextGenerator::Generate("a\nb\nc", Box(400, 500));
    // Three equal lines fill the block, so a third of it is one line. A rectangle 1.5 lines high
    // then holds the first line whole and only half of the second, which must be dropped entirely.
    const float lineHeight = first.blockSize.y / 3.0f;
    const auto cut = TextGenerator::Generate("a\nb\nc", Box(400, lineHeight * 1.5f));
    EXPECT_EQ(cut.lineCount, 1);
    auto keep = Box(400, lineHeight * 1.5f);
    keep.truncate = false;
    EXPECT_EQ(TextGenerator::Generate("a\nb\nc", keep).lineCount, 3);
    // With room for only half a line nothing is left to draw, which shows as a null texture.
    EXPECT_EQ(TextGenerator::Generate("a", Box(400, lineHeight * 0.5f)).texture, nullptr);
}

TEST(TextGenerator, BestFitPicksTheLargestSizeThatFits) {
    auto settings = Box(200, 60);
    settings.bestFit = true;
    settings.minSize = 8;
    settings.maxSize = 40;
    const auto longText = TextGenerator::Generate("a rather long line of words to fit", settings);
    EXPECT_LT(longText.fontSize, 40.0f);
    EXPECT_GE(longText.fontSize, 8.0f);
    EXPECT_LE(longText.blockSize.y, 60.0f + 0.5f);
    // One size more would not fit.
    auto bigger = Box(200, 60, longText.fontSize + 1.0f);
    // The height must exceed 60 although truncation is on, so blockSize has to measure the text
    // before lines are dropped.
    EXPECT_GT(TextGenerator::Generate("a rather long line of words to fit", bigger).blockSize.y, 60.0f);

    // Short text fits even at the top of the range, so maxSize decides and the fontSize of 20 from
    // Box has no say.
    EXPECT_EQ(TextGenerator::Generate("ok", settings).fontSize, 40.0f);
}

TEST(TextGenerator, AlignmentPlacesTheBlockInTheRect) {
    auto settings = Box(400, 300);
    settings.alignment = TextAnchor::UpperRight;
    const auto upperRight = TextGenerator::Generate("hi", settings);
    // Placement is measured from the lower left corner with y pointing up, so the upper right
    // corner is (400, 300).
    EXPECT_NEAR(upperRight.placement.xMax(), 400.0f, 1e-3f);
    EXPECT_NEAR(upperRight.placement.yMax(), 300.0f, 1e-3f);
    settings.alignment = TextAnchor::LowerLeft;
    const auto lowerLeft = TextGenerator::Generate("hi", settings);
    EXPECT_EQ(lowerLeft.placement.position(), Vector2(0, 0));
    settings.alignment = TextAnchor::MiddleCenter;
    EXPECT_EQ(TextGenerator::Generate("hi", settings).placement.center(), Vector2(200, 150));
}

TEST(TextGenerator, SizeTagsScaleWithThePixelScale) {
    auto settings = Box(1000, 1000);
    // The tag replaces the size of 20 in the settings, so this fails if the pixel scale reaches
    // only the settings' size.
    const auto small = TextGenerator::Generate("<size=40>X</size>", settings);
    settings.pixelsPerUnit = 2.0f;
    const auto sharp = TextGenerator::Generate("<size=40>X</size>", settings);
    ASSERT_NE(sharp.texture, nullptr);
    // Twice the pixels, the same size in canvas units.
    EXPECT_NEAR(sharp.blockSize.y, small.blockSize.y, 1.0f);
    EXPECT_NEAR(static_cast<float>(sharp.texture->height()),
                2.0f * static_cast<float>(small.texture->height()), 2.0f);
}

}  // namespace
}  // namespace platform
