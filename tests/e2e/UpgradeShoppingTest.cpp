// The demo player with acorns to spare: at a game over it goes into the store, buys power-up levels it can
// pay for while keeping a revive's worth, comes back and plays on. The levels are kept for the next start.
#include "app/GameApp.hpp"
#include "game/models/Constants.hpp"
#include "game/store/StoreAssets.hpp"
#include "platform/engine/Log.hpp"
#include "platform/services/Economy.hpp"
#include "platform/text/Json.hpp"
#include "tests/support/TempFolder.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

const std::string kAcorn(Constants::STORE_ACORN_CURRENCY_ID);

TEST(UpgradeShoppingTest, TheDemoPlayerSpendsAcornsToSpareOnLevelsAndPlaysOn) {
    platform::ScopedLogCapture quiet;
    platform::testing::TempFolder temp;
    const std::filesystem::path data = temp.Path() / "data";
    std::filesystem::create_directories(data);
    // A wallet from earlier sessions.
    platform::Economy::Initialize(StoreAssets(), data / "economy.sqlite");
    platform::Economy::GiveItem(kAcorn, 600);
    platform::Economy::Shutdown();

    app::AppOptions options;
    options.headless = true;
    options.autoplay = true;
    options.seconds = 240.0;
    options.seed = 2;
    options.dataDir = data;
    options.report = temp.Path() / "report.json";
    ASSERT_EQ(app::GameApp(options).Run(), 0);
    std::ifstream in(*options.report);
    const platform::Json report = platform::Json::parse(in);
    ASSERT_GE(report.at("gameOvers").get<int>(), 1) << report.dump();
    EXPECT_GE(report.at("runsStarted").get<int>(), 2) << "it came back from the store and played on";

    platform::Economy::Initialize(StoreAssets(), data / "economy.sqlite");
    int levels = 0;
    for (const std::string_view id :
         {Constants::STORE_UPGRADE_PROTECTION_ID, Constants::STORE_UPGRADE_GOLD_ACORN_ID,
          Constants::STORE_UPGRADE_MULTI_COG_ID}) {
        levels += platform::Economy::GetGoodUpgradeLevel(std::string(id));
    }
    const int balance = platform::Economy::GetItemBalance(kAcorn);
    platform::Economy::Shutdown();
    EXPECT_GT(levels, 0) << report.dump();
    EXPECT_EQ(report.at("wallet").at(kAcorn).get<int>(), balance);
}

}  // namespace
