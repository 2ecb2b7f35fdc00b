/*
 * Checks that a CharacterInfo survives the trip to JSON text and back, and that text which is not
 * such a record is refused with a JsonError.
 */
#include <gtest/gtest.h>

#include "game/models/CharacterInfo.hpp"

namespace {

using Models::CharacterInfo;

TEST(CharacterInfoTest, StoredTextListsTheMembersInOrderAndReadsBackEqual) {
    CharacterInfo fox;
    fox.PathName = "Fox";
    fox.Description = "What does the fox say?";
    const std::string text = R"({"PathName":"Fox","Description":"What does the fox say?"})";
    EXPECT_EQ(fox.ToJson(), text);
    EXPECT_EQ(CharacterInfo::FromJson(text), fox);
    // The reader goes by member name, so the order does not matter, and the unknown member x is
    // skipped.
    EXPECT_EQ(CharacterInfo::FromJson(R"({"Description":"What does the fox say?","PathName":"Fox","x":1})"),
              fox);
}

TEST(CharacterInfoTest, AbsentTextsAreNullAndStayAbsent) {
    const CharacterInfo empty;
    EXPECT_EQ(empty.ToJson(), R"({"PathName":null,"Description":null})");
    EXPECT_EQ(CharacterInfo::FromJson(empty.ToJson()), empty);
    // A missing member reads the same as a null one: the optional stays without a value.
    const CharacterInfo named = CharacterInfo::FromJson(R"({"PathName":"Racoon"})");
    EXPECT_EQ(named.PathName, "Racoon");
    EXPECT_FALSE(named.Description.has_value());
}

TEST(CharacterInfoTest, TextThatIsNotARecordThrows) {
    // Three kinds of failure: an array at the top, a number where text belongs, and text that
    // breaks off.
    EXPECT_THROW(CharacterInfo::FromJson("[]"), platform::JsonError);
    EXPECT_THROW(CharacterInfo::FromJson(R"({"PathName":3})"), platform::JsonError);
    EXPECT_THROW(CharacterInfo::FromJson("{"), platform::JsonError);
}

TEST(CharacterInfoTest, TextFormNamesBothMembers) {
    CharacterInfo raccoon;
    raccoon.PathName = "Racoon";
    raccoon.Description = "The greatest specimen of our time!";
    EXPECT_EQ(raccoon.ToString(),
              "[CharacterInfo: PathName=Racoon, Description=The greatest specimen of our time!]");
}

}  // namespace
