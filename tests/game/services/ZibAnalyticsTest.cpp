#include "game/services/ZibAnalytics.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "platform/services/Economy.hpp"

namespace {

TEST(ZibAnalyticsTest, ALevelStartCarriesTheStageNameAndNoBalanceBeforeTheEconomy) {
    ZibAnalytics::ClearSentEvents();
    ZibAnalytics::OnLevelStarted("FOREST");
    ASSERT_EQ(ZibAnalytics::SentEvents().size(), 1u);
    const ZibAnalytics::CustomEvent& event = ZibAnalytics::SentEvents()[0];
    EXPECT_EQ(event.name, "OnLevelStarted");
    EXPECT_EQ(event.Field("levelName"), "FOREST");
    EXPECT_EQ(event.Field("currentAcorns"), "0");
    EXPECT_EQ(event.Field("missing"), "");
}

TEST(ZibAnalyticsTest, ALevelStartCarriesTheAcornBalance) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("gorvane-analytics-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder);
    platform::EconomyCatalogue catalogue;
    catalogue.version = 1;
    catalogue.currencies = {platform::VirtualItem::Currency("Acorns", "", "ZIBBET_STORE_IDS_ACORN_CURRENCY")};
    platform::Economy::Initialize(catalogue, folder / "economy.sqlite");
    platform::Economy::GiveItem("ZIBBET_STORE_IDS_ACORN_CURRENCY", 275);

    ZibAnalytics::ClearSentEvents();
    ZibAnalytics::OnLevelStarted("SKY");
    platform::Economy::Shutdown();
    std::filesystem::remove_all(folder);
    ASSERT_EQ(ZibAnalytics::SentEvents().size(), 1u);
    EXPECT_EQ(ZibAnalytics::SentEvents()[0].Field("currentAcorns"), "275");
}

}  // namespace
