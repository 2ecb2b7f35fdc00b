// Power-ups in a whole session of the demo player: capsules drop during its runs, it opens some, and the
// report counts them by kind.
#include "app/GameApp.hpp"
#include "game/hazards/PowerUpsGen.hpp"
#include "game/store/StoreAssets.hpp"
#include "platform/engine/Log.hpp"
#include "platform/text/Json.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace {

TEST(PowerUpsInPlayTest, TheDemoPlayerOpensCapsulesAndTheReportCountsThemByKind) {
    platform::ScopedLogCapture quiet;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("gorvane-powers-" + std::to_string(std::random_device{}()));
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

    const auto& taken = report.at("powerUps");
    ASSERT_TRUE(taken.is_object()) << report.dump();
    int total = 0;
    const auto& pool = StoreAssets::UPGRADES_CATEGORY.itemIds;
    for (const auto& [kind, count] : taken.items()) {
        EXPECT_TRUE(std::any_of(pool.begin(), pool.end(), [&kind](const std::string& id) {
            return PowerUpsGen::KindOf(id) == kind;
        })) << kind;
        EXPECT_GT(count.get<int>(), 0) << kind;
        total += count.get<int>();
    }
    // How many depends on the whole seeded session; that one was opened and counted by kind is the point.
    EXPECT_GE(total, 1) << report.dump();
}

}  // namespace
