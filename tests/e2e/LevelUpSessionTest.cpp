#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "app/GameApp.hpp"
#include "platform/engine/Log.hpp"
#include "platform/text/Json.hpp"

namespace {

// A long demo session with a seed: the missions the demo player completes fly their stars into the
// level bar until it fills, and the player goes up a level; the stored level is the count of level-ups.
TEST(LevelUpSessionTest, ALongSeededDemoSessionLevelsThePlayerUp) {
    platform::ScopedLogCapture quiet;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("gorvane-levels-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder);
    app::AppOptions options;
    options.headless = true;
    options.autoplay = true;
    options.seconds = 600.0;
    options.seed = 4;
    options.dataDir = folder / "data";
    options.report = folder / "report.json";
    ASSERT_EQ(app::GameApp(options).Run(), 0);
    std::ifstream in(*options.report);
    const platform::Json report = platform::Json::parse(in);
    std::filesystem::remove_all(folder);

    const int levelUps = report.at("levelUps").get<int>();
    EXPECT_GE(levelUps, 1) << report.dump();
    EXPECT_GE(report.at("missionsCompleted").get<int>(), 1) << report.dump();
    // A fresh player starts at level 0 and no session this short goes round all fifteen levels.
    EXPECT_EQ(report.at("playerLevel").get<int>(), levelUps) << report.dump();
}

}  // namespace
