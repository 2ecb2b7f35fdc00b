/*
 * Checks text drawing in two stages: splitting marked-up text into runs that each carry a colour,
 * style and size, and rendering text into a texture. The parsing test compares the runs with a
 * table and then looks at their attributes. The rendering test judges pictures by size, by the
 * number of opaque pixels and by colour, not by exact glyph shapes. Both tests reuse one style
 * object and change it as they go, so the order of their steps matters.
 */
#include <gtest/gtest.h>

#include "platform/render/TextRasterizer.hpp"
#include "platform/render/Texture2D.hpp"

namespace platform {
namespace {

// Counts pixels more than half opaque, which leaves out the faint edges of smoothed glyphs.
int Opaque(const Texture2D& t) {
    int count = 0;
    for (const Color32& p : t.pixels()) {
        count += p.a > 128 ? 1 : 0;
    }
    return count;
}

TEST(TextRasterizerTest, RichTextTagsBecomeRuns) {
    TextRasterizer::Style style;
    style.fontSize = 20;
    struct Case {
        const char* text;
        std::vector<std::string> texts;
    };
    // A closing colour tag returns to the enclosing colour, a line break stays inside its run, and
    // unknown tags or lone angle brackets remain as plain text.
    const Case cases[] = {
        {"plain", {"plain"}},
        {"<b>bold</b> normal", {"bold", " normal"}},
        {"<#ffb900>Collected:</color> 12", {"Collected:", " 12"}},
        {"<color=red>r<color=#00ff00>g</color>r</color>", {"r", "g", "r"}},
        {"a<br>b", {"a\nb"}},
        {"<size=50%>small</size>big", {"small", "big"}},
        {"1 < 2 <unknown> x>y", {"1 < 2 <unknown> x>y"}},
    };
    for (const Case& c : cases) {
        const auto runs = TextRasterizer::Parse(c.text, style);
        // Must stop the test on a mismatch, since the loop below indexes the expected texts by
        // run.
        ASSERT_EQ(runs.size(), c.texts.size()) << c.text;
        for (std::size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].text, c.texts[i]) << c.text;
        }
    }
    const auto coloured = TextRasterizer::Parse("<#ffb900>Collected:</color> 12", style);
    EXPECT_EQ(coloured[0].color, Color::FromBytes(255, 185, 0));
    EXPECT_EQ(coloured[1].color, Color::white());
    const auto nested = TextRasterizer::Parse("<color=red>r<color=#00ff00>g</color>r</color>", style);
    EXPECT_EQ(nested[1].color, Color::green());
    EXPECT_EQ(nested[2].color, Color::red());
    EXPECT_EQ(TextRasterizer::Parse("<b>bold</b>", style)[0].fontStyle, FontStyle::Bold);
    // Percentages are relative to the style's size: 50% of 20 is 10.
    EXPECT_EQ(TextRasterizer::Parse("<size=50%>small</size>", style)[0].fontSize, 10);
    style.richText = false;
    EXPECT_EQ(TextRasterizer::Parse("<b>x</b>", style)[0].text, "<b>x</b>");
}

TEST(TextRasterizerTest, RendersVisibleLinesThatWrapAndAlign) {
    TextRasterizer::Style style;
    style.fontSize = 24;
    const auto one = TextRasterizer::Render("Climb!", style);
    ASSERT_NE(one, nullptr);
    EXPECT_GT(Opaque(*one), 30);
    EXPECT_EQ(TextRasterizer::Measure("Climb!", style),
              Vector2(static_cast<float>(one->width()), static_cast<float>(one->height())));

    const auto two = TextRasterizer::Render("Climb!\nClimb!", style);
    // Line heights may round, so two pixels of slack are allowed; the width is that of the widest
    // line and must match exactly.
    EXPECT_NEAR(two->height(), 2 * one->height(), 2);
    EXPECT_EQ(two->width(), one->width());

    // Room for one word but not for two, so the three words need at least three lines.
    style.maxWidth = one->width() + 10;
    const auto wrapped = TextRasterizer::Render("Climb! Climb! Climb!", style);
    EXPECT_LE(wrapped->width(), style.maxWidth);
    EXPECT_GE(wrapped->height(), 3 * one->height() - 3);

    // Callers get a null pointer for empty text and have to check for it.
    EXPECT_EQ(TextRasterizer::Render("", style), nullptr);

    // Colour tags paint their run; the rest takes the style's colour.
    style.maxWidth = 0;
    style.color = Color::white();
    const auto mixed = TextRasterizer::Render("<color=#ff0000>WW</color>WW", style);
    bool red = false;
    bool white = false;
    for (const Color32& p : mixed->pixels()) {
        // Low green tells the red run from the white one, as both have high red.
        red = red || (p.a > 200 && p.r > 200 && p.g < 40);
        white = white || (p.a > 200 && p.r > 200 && p.g > 200);
    }
    EXPECT_TRUE(red);
    EXPECT_TRUE(white);
}

}  // namespace
}  // namespace platform
