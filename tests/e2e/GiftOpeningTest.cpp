#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "app/GameApp.hpp"
#include "platform/engine/Log.hpp"
#include "platform/text/Json.hpp"

namespace {

// A long demo session: the player opens the gifts it was granted on the claw machine now and then, and
// the report counts each opened gift once, by the kind of its prize.
TEST(GiftOpeningTest, TheDemoPlayerOpensItsGiftsAndTheReportCountsThemByPrize) {
    platform::ScopedLogCapture quiet;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("gorvane-gifts-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder);
    app::AppOptions options;
    options.headless = true;
    options.autoplay = true;
    options.seconds = 600.0;
    options.seed = 11;
    options.dataDir = folder / "data";
    options.report = folder / "report.json";
    ASSERT_EQ(app::GameApp(options).Run(), 0);
    std::ifstream in(*options.report);
    const platform::Json report = platform::Json::parse(in);
    std::filesystem::remove_all(folder);

    const int opened = report.at("gifts").at("opened").get<int>();
    EXPECT_GE(opened, 1) << report.dump();
    EXPECT_GE(report.at("gifts").at("granted").get<int>(), 1) << report.dump();
    int prizes = 0;
    for (const auto& [kind, count] : report.at("prizes").items()) {
        prizes += count.get<int>();
    }
    EXPECT_EQ(report.at("prizes").size(), 11u);
    EXPECT_EQ(prizes, opened) << report.dump();
}

}  // namespace
