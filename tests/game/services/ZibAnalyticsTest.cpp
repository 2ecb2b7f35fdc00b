#include "game/services/ZibAnalytics.hpp"

#include <gtest/gtest.h>

namespace {

TEST(ZibAnalyticsTest, ALevelStartCarriesTheStageNameAndTheAcornBalance) {
    ZibAnalytics::ClearSentEvents();
    ZibAnalytics::OnLevelStarted("FOREST");
    ASSERT_EQ(ZibAnalytics::SentEvents().size(), 1u);
    const ZibAnalytics::CustomEvent& event = ZibAnalytics::SentEvents()[0];
    EXPECT_EQ(event.name, "OnLevelStarted");
    EXPECT_EQ(event.Field("levelName"), "FOREST");
    // The economy is not running here: no balance to read.
    EXPECT_EQ(event.Field("currentAcorns"), "0");
    EXPECT_EQ(event.Field("missing"), "");
}

}  // namespace
