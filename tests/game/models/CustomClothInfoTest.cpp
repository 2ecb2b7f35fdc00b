/*
 * Checks the JSON form of CustomClothInfo against exact text, what its reader accepts and refuses,
 * and how its colour list behaves at the edges. Two sample records carry the tests, BoyCap without
 * colours and Cowboy with two, each with its stored text beside it. Since the text is compared
 * byte for byte, member order, number format and the closing type marker are part of what is
 * checked.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/models/CustomClothInfo.hpp"

namespace {

using Models::CustomClothInfo;

// Cost, RemoveParts and Colors are left at their defaults, which still have to appear in the text
// as 0, false and [].
CustomClothInfo BoyCap() {
    CustomClothInfo cloth;
    cloth.Type = "Head";
    cloth.DescriptionKey = "ccloth_description_boy_cap";
    cloth.PathIndex = 2;
    cloth.Rarity = 3;
    return cloth;
}

// Sets RemoveParts and Colors and leaves Rarity alone, so between the two samples these three are
// each seen both set and at the default.
CustomClothInfo Cowboy() {
    CustomClothInfo cloth;
    cloth.Type = "Head";
    cloth.DescriptionKey = "ccloth_description_cowboy";
    cloth.PathIndex = 11;
    cloth.RemoveParts = true;
    const std::vector<platform::Color> colors = {{1.0f, 0.71f, 0.0f, 1.0f}, {0.65f, 0.65f, 0.65f, 1.0f}};
    cloth.SetColors(colors);
    return cloth;
}

const char* const kBoyCapText =
    R"({"Type":"Head","DescriptionKey":"ccloth_description_boy_cap","PathIndex":2,"Cost":0,"Rarity":3,)"
    R"("RemoveParts":false,"Colors":[],"$type":"Models.CustomClothInfo"})";
// Components are floats written with up to 15 significant digits, so 0.71f appears as
// 0.709999978542328 and 0.65f as 0.649999976158142. Whole values keep their .0.
const char* const kCowboyColors =
    R"([{"r":1.0,"g":0.709999978542328,"b":0.0,"a":1.0},)"
    R"({"r":0.649999976158142,"g":0.649999976158142,"b":0.649999976158142,"a":1.0}])";

// Built around kCowboyColors, so the record text and the colorsJSON test share one spelling of the
// list.
std::string CowboyText() {
    return std::string(
               R"({"Type":"Head","DescriptionKey":"ccloth_description_cowboy","PathIndex":11,"Cost":0,)") +
           R"("Rarity":0,"RemoveParts":true,"Colors":)" + kCowboyColors +
           R"(,"$type":"Models.CustomClothInfo"})";
}

TEST(CustomClothInfoTest, StoredTextIsTheCataloguesByteForByteAndReadsBackEqual) {
    struct Case {
        const char* name;
        CustomClothInfo record;
        std::string text;
    };
    const Case cases[] = {
        {"single look", BoyCap(), kBoyCapText},
        {"two colours", Cowboy(), CowboyText()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.record.ToJson(), c.text) << c.name;
        EXPECT_EQ(CustomClothInfo::FromJson(c.text), c.record) << c.name;
    }
}

TEST(CustomClothInfoTest, ReaderTakesMembersInAnyOrderWithoutTheMarkerAndKeepsDefaultsForAbsentOnes) {
    const CustomClothInfo withMarker = CustomClothInfo::FromJson(kBoyCapText);
    // Rarity as 3.0 is taken because it has no fraction, while 2.5 for PathIndex is refused in the
    // next test. The unknown member extra is skipped, array and all.
    const CustomClothInfo shuffled = CustomClothInfo::FromJson(
        R"({"Rarity":3.0,"Colors":[],"PathIndex":2,"extra":[1],"Type":"Head",)"
        R"("DescriptionKey":"ccloth_description_boy_cap","Cost":0,"RemoveParts":false})");
    EXPECT_EQ(shuffled, withMarker);

    const CustomClothInfo partial = CustomClothInfo::FromJson(R"({"Type":"Eyes"})");
    EXPECT_EQ(partial.Type, "Eyes");
    EXPECT_FALSE(partial.DescriptionKey.has_value());
    EXPECT_EQ(partial.PathIndex, 0);
    EXPECT_FALSE(partial.RemoveParts);
    EXPECT_FALSE(partial.HasColor());
}

TEST(CustomClothInfoTest, TextThatIsNotAClothRecordFails) {
    // The first text fails by its marker alone: the same member without a marker would be read.
    const char* const texts[] = {
        R"({"Type":"Head","$type":"Models.UpgradeInfo"})",  // another record's marker
        R"({"Type":"Head",)",                               // not JSON
        R"({"PathIndex":"2"})",                             // wrong kind
        R"({"PathIndex":2.5})",                             // not a whole number
        R"([])",                                            // not an object
    };
    for (const char* text : texts) {
        EXPECT_THROW(CustomClothInfo::FromJson(text), platform::JsonError) << text;
    }
}

TEST(CustomClothInfoTest, GetColorOutsideTheListGivesTheFirstColour) {
    const CustomClothInfo cloth = Cowboy();
    const platform::Color first(1.0f, 0.71f, 0.0f, 1.0f);
    const platform::Color second(0.65f, 0.65f, 0.65f, 1.0f);
    // Cowboy has two colours, so -1 and 2 both lie outside and give index 0. An empty list has no
    // first colour to fall back on, and GetColor throws.
    EXPECT_EQ(cloth.GetColor(-1), first);
    EXPECT_EQ(cloth.GetColor(cloth.GetColorsCount()), first);
    EXPECT_EQ(cloth.GetColor(1), second);
    EXPECT_THROW(BoyCap().GetColor(0), std::out_of_range);
}

TEST(CustomClothInfoTest, ColorsJsonReadsAndWritesTheStoredElementForm) {
    CustomClothInfo cloth;
    // With an argument colorsJSON reads, without one it writes. The text comes back unchanged
    // because 15 digits are enough to find the same float again.
    cloth.colorsJSON(kCowboyColors);
    EXPECT_EQ(cloth.Colors, Cowboy().Colors);
    EXPECT_EQ(cloth.colorsJSON(), kCowboyColors);

    // Setting an empty list replaces the colours that were there, and it is written as an empty
    // array, not as null.
    cloth.SetColors({});
    EXPECT_FALSE(cloth.HasColor());
    EXPECT_EQ(cloth.colorsJSON(), "[]");
}

TEST(CustomClothInfoTest, ToStringOfASingleLookRecord) {
    // This form differs from the stored one: DescriptionKey is labelled Description, RemoveParts
    // is left out and the colours appear as their JSON text.
    EXPECT_EQ(BoyCap().ToString(),
              "[CustomClothInfo: Type=Head, Description=ccloth_description_boy_cap, PathIndex=2, Cost=0, "
              "Rarity=3, colorsJSON=[]]");
}

}  // namespace
