/*
 * Pins down the JSON layer from both sides: values are built or parsed, turned into compact text
 * or typed values, and compared exactly. Writing tests start from a Json value and end in
 * ToCompactText, while reading tests start in ParseJson and end in ReadMember, Member or get.
 * Malformed text, missing members and wrong kinds are expected to surface as JsonError. A small
 * local enum with its own name table drives the enum conversions.
 */
#include "platform/text/Json.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace platform {
namespace {

enum class Colour { RED, DEEP_BLUE, GREEN };

}  // namespace

// The unnamed namespace is closed around this because a template can only be specialised in a
// namespace that encloses it. It must also come before the first conversion of a Colour.
template <>
struct EnumNames<Colour> {
    static constexpr std::pair<Colour, std::string_view> table[] = {
        {Colour::RED, "RED"}, {Colour::DEEP_BLUE, "DEEP_BLUE"}, {Colour::GREEN, "GREEN"}};
};

namespace {

TEST(JsonTest, CompactTextKeepsMemberOrderAndUtf8) {
    Json record;
    record["itemID"] = "ZIBBET_MISSIONS_IDS_10_ACORNS";
    record["level"] = 3;
    record["value"] = -2;
    record["isActive"] = true;
    record["description"] = "Junte 10 bolotas \xF0\x9F\xA6\x9D";
    // An absent text is still written as a member, with the value null, instead of being dropped.
    record["iconPath"] = OptionalText(std::nullopt);
    record["ids"] = std::vector<std::string>{"b", "a"};
    record["colour"] = Colour::DEEP_BLUE;
    EXPECT_EQ(ToCompactText(record),
              "{\"itemID\":\"ZIBBET_MISSIONS_IDS_10_ACORNS\",\"level\":3,\"value\":-2,\"isActive\":true,"
              "\"description\":\"Junte 10 bolotas \xF0\x9F\xA6\x9D\",\"iconPath\":null,\"ids\":[\"b\",\"a\"],"
              "\"colour\":\"DEEP_BLUE\"}");
}

TEST(JsonTest, TextThatIsNotUtf8CannotBeWritten) {
    // The byte 0xFF cannot occur anywhere in UTF-8, so the failure comes on writing, not on
    // building the value.
    EXPECT_THROW(ToCompactText(Json("broken \xFF byte")), JsonError);
}

TEST(JsonTest, TextsWithQuotesAndControlsRoundTrip) {
    const std::string tricky = "say \"hi\"\\ \n\t end";
    const Json parsed = ParseJson(ToCompactText(Json(tricky)));
    EXPECT_EQ(parsed.get<std::string>(), tricky);
}

TEST(JsonTest, ParseReadsMembersByNameInAnyOrder) {
    const Json record = ParseJson(R"({ "currentLevelStars": 2, "level" : 7 })");
    EXPECT_EQ(ReadMember<int>(record, "level"), 7);
    EXPECT_EQ(ReadMember<int>(record, "currentLevelStars"), 2);
    // Parsed objects keep the text's order when written again.
    EXPECT_EQ(ToCompactText(record), R"({"currentLevelStars":2,"level":7})");
}

TEST(JsonTest, BadInputThrowsJsonError) {
    // Covers empty text, cut-off objects and arrays, a missing value, a partial literal, text
    // after a complete value, and single quotes.
    const char* bad[] = {"", "{", "{\"a\":}", "[1,2", "nul", "{\"a\":1} trailing", "{'a':1}"};
    for (const char* text : bad) {
        EXPECT_THROW(ParseJson(text), JsonError) << text;
    }
    try {
        ParseJson("[1,");
        FAIL() << "no error";
    } catch (const JsonError& error) {
        EXPECT_NE(std::string(error.what()).find("parse error"), std::string::npos) << error.what();
    }
}

TEST(JsonTest, MembersThatAreMissingOrOfTheWrongKindThrowJsonError) {
    const Json record = ParseJson(R"({"level":"seven","name":"x"})");
    EXPECT_THROW(ReadMember<int>(record, "level"), JsonError);
    EXPECT_THROW(ReadMember<int>(record, "stars"), JsonError);
    // An array has no named members, so asking it for one is an error too.
    EXPECT_THROW(Member(ParseJson("[1]"), "level"), JsonError);
    EXPECT_EQ(ReadMember<std::string>(record, "name"), "x");
}

TEST(JsonTest, OptionalTextsAsNull) {
    EXPECT_EQ(ToCompactText(OptionalText(std::nullopt)), "null");
    EXPECT_EQ(ToCompactText(OptionalText(std::string("Icons/sound"))), "\"Icons/sound\"");
    EXPECT_EQ(OptionalTextFrom(ParseJson("null")), std::nullopt);
    // Null and the empty string stay distinct: the first gives no text, the second a text of
    // length zero.
    EXPECT_EQ(OptionalTextFrom(ParseJson("\"\"")), std::string());
    EXPECT_THROW(OptionalTextFrom(ParseJson("3")), JsonError);
}

TEST(JsonTest, EnumsAsMemberNames) {
    EXPECT_EQ(EnumToText(Colour::GREEN), "GREEN");
    EXPECT_EQ(EnumFromText<Colour>("DEEP_BLUE"), Colour::DEEP_BLUE);
    EXPECT_THROW(EnumFromText<Colour>("PURPLE"), JsonError);
    EXPECT_THROW(EnumFromText<Colour>("red"), JsonError);
    // The cast is well defined but 9 has no row in the table. This direction throws
    // std::logic_error, unlike the JsonError for unknown text.
    EXPECT_THROW(EnumToText(static_cast<Colour>(9)), std::logic_error);

    EXPECT_EQ(ParseJson(R"({"c":"RED"})").at("c").get<Colour>(), Colour::RED);
    // RED has the underlying value 0, yet the number is refused: enums are read by name only.
    EXPECT_THROW(ParseJson(R"({"c":0})").at("c").get<Colour>(), JsonError);
    EXPECT_THROW(ReadMember<Colour>(ParseJson(R"({"c":"BLACK"})"), "c"), JsonError);
}

}  // namespace
}  // namespace platform
