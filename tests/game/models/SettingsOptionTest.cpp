/*
 * Checks the printed form of a settings option, its JSON form with no icon, and the JSON shapes
 * that its conversion rejects.
 */
#include "game/models/SettingsOption.hpp"

#include "platform/text/Json.hpp"

#include <gtest/gtest.h>

namespace {

TEST(SettingsOption, PrintsIdTitleAndState) {
    // An icon path is given although the printed form leaves it out; the expected text would
    // differ if it were ever added.
    const Models::SettingsOption option("ZIBBET_SETTINGS_IDS_MUSIC", "options_music", "Options Icons/Music",
                                        false);
    EXPECT_EQ(option.ToString(),
              "[SettingsOption: itemID=ZIBBET_SETTINGS_IDS_MUSIC, titleKey=options_music, active=False]");
}

TEST(SettingsOption, AbsentIconIsNullAndReadsBack) {
    // An absent icon is written as an explicit null and not dropped, and that null reads back as
    // an empty optional.
    const Models::SettingsOption option("ID", "title", std::nullopt, true);
    const std::string text = platform::ToCompactText(platform::Json(option));
    EXPECT_EQ(text, R"({"itemID":"ID","titleKey":"title","iconPath":null,"active":true})");
    EXPECT_EQ(platform::ParseJson(text).get<Models::SettingsOption>(), option);
}

TEST(SettingsOption, WrongShapesAreJsonErrors) {
    // Null is accepted for the icon only: the third row fails on a null itemID. The others lack
    // active, give the icon as a number, give active as a string, or are no object.
    const char* texts[] = {
        R"({"itemID":"ID","titleKey":"t","iconPath":null})",
        R"({"itemID":"ID","titleKey":"t","iconPath":3,"active":true})",
        R"({"itemID":null,"titleKey":"t","iconPath":null,"active":true})",
        R"({"itemID":"ID","titleKey":"t","iconPath":null,"active":"yes"})",
        R"("ID")",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const platform::Json json = platform::ParseJson(text);
        EXPECT_THROW((void)json.get<Models::SettingsOption>(), platform::JsonError);
    }
}

}  // namespace
