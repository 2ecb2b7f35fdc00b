// A long headless session of the demo player, as `gorvane --headless --autoplay --report` runs it: runs
// end, the player restarts, and the report tells every death by what caused it.
#include "app/GameApp.hpp"
#include "game/climbing/RacoonAnim.hpp"
#include "platform/engine/Log.hpp"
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
    options.seed = 3;
    options.dataDir = folder / "data";
    options.report = folder / "report.json";
    ASSERT_EQ(app::GameApp(options).Run(), 0);

    std::ifstream in(*options.report);
    const platform::Json report = platform::Json::parse(in);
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
}

}  // namespace
