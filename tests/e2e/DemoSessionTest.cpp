// A long headless session of the demo player, as `gorvane --headless --autoplay --report` runs it: runs
// end, the player restarts, and the report tells every death by what caused it.
#include "app/GameApp.hpp"
#include "game/climbing/RacoonAnim.hpp"
#include "game/store/StoreAssets.hpp"
#include "platform/engine/Log.hpp"
#include "platform/services/Economy.hpp"
#include "platform/services/LocalRatingPrompt.hpp"
#include "platform/storage/KeyValueStore.hpp"
#include "platform/text/Json.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace {

TEST(DemoSessionTest, TheDemoPlayerGoesThroughSeveralRunsAndTheReportNamesEachDeath) {
    platform::ScopedLogCapture quiet;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("gorvane-demo-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder);
    app::AppOptions options;
    options.headless = true;
    options.autoplay = true;
    options.seconds = 240.0;
    options.seed = 2;
    options.dataDir = folder / "data";
    options.report = folder / "report.json";
    ASSERT_EQ(app::GameApp(options).Run(), 0);

    std::ifstream in(*options.report);
    const platform::Json report = platform::Json::parse(in);

    // What the session left behind, read as the next start would: the wallet of the report is what the
    // economy's file holds, and the three active missions are stored as active.
    platform::Economy::Initialize(StoreAssets(), folder / "data" / "economy.sqlite");
    const auto& wallet = report.at("wallet");
    ASSERT_EQ(wallet.size(), 2u) << report.dump();
    for (const auto& [currency, balance] : wallet.items()) {
        EXPECT_EQ(platform::Economy::GetItemBalance(currency), balance.get<int>()) << currency;
    }
    platform::Economy::Shutdown();
    const auto& active = report.at("missionsActive");
    ASSERT_EQ(active.size(), 3u) << report.dump();
    {
        platform::KeyValueStore prefs(folder / "data" / "prefs.sqlite");
        for (const auto& id : active) {
            ASSERT_TRUE(id.is_string()) << report.dump();
            const auto stored = prefs.GetString(id.get<std::string>());
            ASSERT_TRUE(stored.has_value()) << id;
            EXPECT_TRUE(platform::ParseJson(*stored).at("isActive").get<bool>()) << id;
        }
    }
    EXPECT_TRUE(report.at("playerLevel").is_number_integer()) << report.dump();
    EXPECT_TRUE(report.at("levelUps").is_number_integer()) << report.dump();
    // The first climb of a new folder is its best; the third game over asks for a rating, which the
    // demo player answers (its first answer rates, which settles the prompt).
    EXPECT_GE(report.at("bestSaved").get<int>(), 1) << report.dump();
    EXPECT_LE(report.at("bestSaved").get<int>(), report.at("gameOvers").get<int>());
    if (report.at("gameOvers").get<int>() >= 3) {
        EXPECT_TRUE(
            platform::LocalRatingPrompt(folder / "data" / platform::LocalRatingPrompt::kFileName).Settled());
    }
    // Each lost run is reported (the last one may end the session before its panel), and every event
    // sent is one line of the analytics file in the data folder.
    const auto& analytics = report.at("analyticsEvents");
    const int lost = analytics.value("OnPlayerLost", 0);
    EXPECT_GE(lost, report.at("gameOvers").get<int>()) << report.dump();
    EXPECT_LE(lost, report.at("gameOvers").get<int>() + 1) << report.dump();
    int sent = 0;
    for (const auto& [name, count] : analytics.items()) {
        sent += count.get<int>();
    }
    std::ifstream lines(folder / "data" / "analytics.jsonl");
    int written = 0;
    for (std::string line; std::getline(lines, line);) {
        ++written;
    }
    EXPECT_EQ(written, sent);
    std::filesystem::remove_all(folder);

    EXPECT_GE(report.at("runsStarted").get<int>(), 2) << report.dump();
    EXPECT_GE(report.at("gameOvers").get<int>(), 1);
    const int deaths = report.at("deaths").get<int>();
    const auto& killedBy = report.at("killedBy");
    ASSERT_EQ(static_cast<int>(killedBy.size()), deaths);
    for (const auto& type : killedBy) {
        EXPECT_NE(RacoonAnim::FindDeathType(type.get<std::string>()), nullptr) << type;
    }
    // A run ends only by a game over or the end of the session; at most one revive per run.
    EXPECT_LE(report.at("gameOvers").get<int>(), report.at("runsStarted").get<int>());
    EXPECT_LE(report.at("revives").get<int>(), report.at("runsStarted").get<int>());
    EXPECT_GT(report.at("hazardsSpawned").value("rock", 0), 0);
    // Acorns of every run count, not only the last run's.
    EXPECT_GT(report.at("acornsCollected").get<int>(), report.at("acorns").get<int>()) << report.dump();
}

}  // namespace
