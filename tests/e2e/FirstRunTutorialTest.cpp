// A new player's first start, as `gorvane --headless --autoplay --report` runs it on a fresh data folder:
// the tutorial is on, the demo player follows its hints, and the climb goes on as a normal run after it.
#include "app/GameApp.hpp"
#include "platform/engine/Log.hpp"
#include "platform/text/Json.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace {

platform::Json Session(const std::filesystem::path& folder, double seconds) {
    app::AppOptions options;
    options.headless = true;
    options.autoplay = true;
    options.seconds = seconds;
    options.seed = 1;
    options.dataDir = folder / "data";
    options.report = folder / "report.json";
    EXPECT_EQ(app::GameApp(options).Run(), 0);
    std::ifstream in(*options.report);
    return platform::Json::parse(in);
}

TEST(FirstRunTutorialTest, AFreshStartPlaysTheTutorialThenTheClimbGoesOnAndTheNextStartSkipsIt) {
    platform::ScopedLogCapture quiet;
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("gorvane-tutorial-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder);

    const platform::Json first = Session(folder, 120.0);
    EXPECT_TRUE(first.at("tutorialCompleted").get<bool>()) << first.dump();
    // The tutorial's own gears and boulders take the first ten metres or so; normal spawning and the
    // hazards carry the climb well past them.
    EXPECT_GT(first.at("bestHeight").get<float>(), 30.0f) << first.dump();
    EXPECT_GT(first.at("hazardsSpawned").value("rock", 0), 0) << first.dump();

    // Stored off: the next start is a normal run from its first tap.
    const platform::Json second = Session(folder, 30.0);
    EXPECT_FALSE(second.at("tutorialCompleted").get<bool>()) << second.dump();
    EXPECT_GE(second.at("runsStarted").get<int>(), 1) << second.dump();

    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

}  // namespace
