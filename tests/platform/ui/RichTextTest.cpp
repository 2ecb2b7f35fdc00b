/*
 * Checks the parser that splits marked-up text into runs of one style, along with its tag
 * stripping, colour parsing and escaping. Most cases give Parse a text and a base style and
 * compare the whole list of runs, so text, size, colour, boldness and the places where runs split
 * must all match. The escaping tests send the same string through TextRasterizer::Parse as well,
 * because both parsers must show escaped text alike.
 */
#include "platform/ui/RichText.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/render/TextRasterizer.hpp"

namespace platform {
namespace {

struct RunCase {
    const char* name;
    std::string text;
    std::vector<RichText::Run> runs;
};

void PrintTo(const RunCase& c, std::ostream* os) {
    *os << c.name;
}

// The style in force before any tag and again after the last one closes: size 30, white, not bold.
RichText::Run Base() {
    RichText::Run base;
    base.size = 30.0f;
    base.color = Color::white();
    return base;
}

// Builds an expected run; the fields it does not set keep their defaults, as they do in Base.
RichText::Run R(std::string text, float size, Color color, bool bold = false) {
    RichText::Run run;
    run.text = std::move(text);
    run.size = size;
    run.color = color;
    run.bold = bold;
    return run;
}

const Color kGold = Color::FromBytes(0xff, 0xb9, 0x00);
const Color kWhite = Color::white();

class RichTextRuns : public testing::TestWithParam<RunCase> {};

TEST_P(RichTextRuns, SplitsIntoStyledRuns) {
    const RunCase& c = GetParam();
    EXPECT_EQ(RichText::Parse(c.text, Base()), c.runs);
}

// Closing a tag brings back the style that was in force before it, so in the nested sizes z
// returns to 10 and w to 30. A signed size adds to the current size, not the base: 50% of 30 is
// 15, and +5 then gives 20. Neighbouring text of equal style becomes one run, so an empty bold
// pair or a white tag on white text splits nothing. An unknown tag, a size that is no number and a
// five-digit colour stay as text, but a close with nothing open is dropped.
INSTANTIATE_TEST_SUITE_P(
    Tags, RichTextRuns,
    testing::Values(
        RunCase{"plain", "Total: 12", {R("Total: 12", 30, kWhite)}},
        // The best-score board: tags left open run to the end, and the line break stays in the text.
        RunCase{"openSizeAndShortColour",
                "Best\n <size=50><#ffb900>12.50m",
                {R("Best\n ", 30, kWhite), R("12.50m", 50, kGold)}},
        RunCase{"shortColourClosedByColor",
                "<#ffb900>Collected:</color> 40 Acorns",
                {R("Collected:", 30, kGold), R(" 40 Acorns", 30, kWhite)}},
        RunCase{"longColourAndBold",
                "a<color=#ff0000>b<b>c</b></color>d",
                {R("a", 30, kWhite), R("b", 30, Color::red()), R("c", 30, Color::red(), true),
                 R("d", 30, kWhite)}},
        RunCase{"nestedSizesPop",
                "<size=10>x<size=20>y</size>z</size>w",
                {R("x", 10, kWhite), R("y", 20, kWhite), R("z", 10, kWhite), R("w", 30, kWhite)}},
        RunCase{"relativeSizes", "<size=50%>h<size=+5>i", {R("h", 15, kWhite), R("i", 20, kWhite)}},
        RunCase{"namedColourAndAlpha",
                "<color=orange>o</color><#00ff0080>g",
                {R("o", 30, Color::FromBytes(255, 165, 0)), R("g", 30, Color::FromBytes(0, 255, 0, 128))}},
        RunCase{"sameStyleMerges", "<b></b>ab<color=#fff>c</color>", {R("abc", 30, kWhite)}},
        RunCase{"unknownAndBrokenTagsStayText",
                "<u>a</u> 1 < 2 <size=big> <#12345>",
                {R("<u>a</u> 1 < 2 <size=big> <#12345>", 30, kWhite)}},
        RunCase{"unmatchedCloseIsDropped", "</b></size>x", {R("x", 30, kWhite)}}, RunCase{"empty", "", {}}),
    [](const testing::TestParamInfo<RunCase>& testInfo) { return std::string(testInfo.param.name); });

TEST(RichText, DescriptionWithPriceLine) {
    // The store pack description: the price on its own line, coloured to the end.
    const auto runs = RichText::Parse("Many acorns <#ffb900>\n(1,99 EUR)", Base());
    // Stops here on a wrong count, since runs[1] is read next. The line break follows the tag, so
    // it belongs to the coloured run.
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[1].text, "\n(1,99 EUR)");
    EXPECT_EQ(runs[1].color, kGold);
    EXPECT_EQ(RichText::StripTags("Many acorns <#ffb900>\n(1,99 EUR)"), "Many acorns \n(1,99 EUR)");
}

// Hex digits may be in either case. Three digits are doubled, so #f00 is ff0000, and eight digits
// end in alpha. Bad digits, a wrong length or an unknown name give no value rather than a default
// colour.
TEST(RichText, ParseColorForms) {
    EXPECT_EQ(RichText::ParseColor("#f00"), Color::red());
    EXPECT_EQ(RichText::ParseColor("#FFB900"), kGold);
    EXPECT_EQ(RichText::ParseColor("#ffffff00"), Color(1, 1, 1, 0));
    EXPECT_FALSE(RichText::ParseColor("#ggg").has_value());
    EXPECT_FALSE(RichText::ParseColor("#1234567890").has_value());
    EXPECT_FALSE(RichText::ParseColor("sunset").has_value());
}

// Markup typed into a name must reach the screen as the characters typed, in the style around it, for
// the UI's parser and the world labels' alike.
class EscapedText : public ::testing::TestWithParam<std::string> {};

// The size tag around the name makes a leak visible: an unescaped </size> in the name would end
// the 40 early, and an unescaped colour or bold tag would restyle the rest.
TEST_P(EscapedText, ShowsAsTypedInBothParsers) {
    const std::string name = GetParam();
    const std::string text = "<size=40>Welcome " + RichText::Escape(name) + "!</size>";
    EXPECT_EQ(RichText::Parse(text, Base()),
              (std::vector<RichText::Run>{R("Welcome " + name + "!", 40.0f, kWhite)}));

    TextRasterizer::Style style;
    style.fontSize = 20;
    // The pieces are joined before comparing, so this parser may split the text as long as every
    // piece keeps the surrounding style.
    std::string shown;
    for (const TextRasterizer::Run& run : TextRasterizer::Parse(text, style)) {
        shown += run.text;
        EXPECT_EQ(run.fontSize, 40) << run.text;
        EXPECT_EQ(run.fontStyle, FontStyle::Normal) << run.text;
        EXPECT_EQ(run.color, style.color) << run.text;
    }
    EXPECT_EQ(shown, "Welcome " + name + "!");
}

// Cases are named by index because test names cannot hold characters such as < and /.
INSTANTIATE_TEST_SUITE_P(Names, EscapedText,
                         ::testing::Values("Ada", "<b>Bold</b>", "<color=red>Red", "</size>tiny", "<#00ff00>",
                                           "<br>two", "a<", "<<i>>", "x < y > z"),
                         [](const auto& testInfo) { return "Name" + std::to_string(testInfo.index); });

}  // namespace
}  // namespace platform
