/*
 * Checks the stored JSON, the defaults for absent members and the short text form of an upgrade's
 * description.
 */
#include <gtest/gtest.h>

#include "game/models/UpgradeInfo.hpp"

namespace {

using Models::UpgradeInfo;

TEST(UpgradeInfoTest, StoredTextListsTheMembersInOrderAndReadsBackEqual) {
    UpgradeInfo protection;
    protection.descriptionKey = "upgrades_protection_description";
    protection.iconPath = "Upgrade/Protec";
    protection.baseDuration = 4.0f;
    protection.durationMultiplier = 0.25f;
    // These floats have no exact binary form, so the stored text shows them widened to double with
    // 15 digits, 0.44f as 0.439999997615814. That is enough to get the same float back, which the
    // equality check needs.
    protection.color = {0.44f, 0.78f, 0.33f, 1.0f};

    const std::string text =
        R"({"descriptionKey":"upgrades_protection_description","iconPath":"Upgrade/Protec","baseDuration":4.0,)"
        R"("durationMultiplier":0.25,"color":{"r":0.439999997615814,"g":0.779999971389771,)"
        R"("b":0.330000013113022,"a":1.0},"unit":"s"})";
    EXPECT_EQ(protection.ToJson(), text);
    EXPECT_EQ(UpgradeInfo::FromJson(text), protection);
}

TEST(UpgradeInfoTest, AbsentMembersKeepTheDefaults) {
    // Absent members are allowed and unknown ones are ignored, but a member that is present with
    // the wrong type still throws, as the string "4" does below.
    const UpgradeInfo read = UpgradeInfo::FromJson(R"({"unit":"m","other":1})");
    EXPECT_EQ(read.unit, "m");
    EXPECT_FLOAT_EQ(read.baseDuration, 5.0f);
    EXPECT_FLOAT_EQ(read.durationMultiplier, 0.6f);
    EXPECT_EQ(read.color, platform::Color::white());
    EXPECT_FALSE(read.descriptionKey.has_value());
    EXPECT_THROW(UpgradeInfo::FromJson(R"({"baseDuration":"4"})"), platform::JsonError);
}

TEST(UpgradeInfoTest, TextFormNamesTheDescriptionAndIcon) {
    UpgradeInfo magnet;
    magnet.descriptionKey = "upgrades_magnet_description";
    magnet.iconPath = "Upgrade/Magnet";
    EXPECT_EQ(magnet.ToString(),
              "[UpgradeInfo: description=upgrades_magnet_description, iconPath=Upgrade/Magnet]");
}

}  // namespace
