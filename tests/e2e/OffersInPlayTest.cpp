// The offers in a headless session of the demo player with acorns to spend: after the first run (the
// tutorial's, which has no head start) it takes the head start at each run start it can pay for and
// revives when it can, and what it paid has left the wallet.
#include "app/GameApp.hpp"
#include "game/models/Constants.hpp"
#include "game/store/StoreAssets.hpp"
#include "platform/engine/Log.hpp"
#include "platform/services/Economy.hpp"
#include "platform/text/Json.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace {

TEST(OffersInPlayTest, TheDemoPlayerPaysForHeadStartsAndRevivesFromTheWallet) {
    platform::ScopedLogCapture quiet;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("gorvane-offers-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder / "data");
    const std::string acorns(Constants::STORE_ACORN_CURRENCY_ID);
    constexpr int kGiven = 700;
    platform::Economy::Initialize(StoreAssets(), folder / "data" / "economy.sqlite");
    platform::Economy::GiveItem(acorns, kGiven);
    platform::Economy::Shutdown();

    app::AppOptions options;
    options.headless = true;
    options.autoplay = true;
    options.seconds = 240.0;
    options.seed = 1;
    options.dataDir = folder / "data";
    options.report = folder / "report.json";
    ASSERT_EQ(app::GameApp(options).Run(), 0);
    std::ifstream in(*options.report);
    const platform::Json report = platform::Json::parse(in);
    std::filesystem::remove_all(folder);

    const int headStarts = report.at("headStarts").get<int>();
    const int revivesBought = report.at("revivesBought").get<int>();
    EXPECT_GE(headStarts, 1) << report.dump();
    EXPECT_LE(headStarts, report.at("runsStarted").get<int>());
    EXPECT_LE(revivesBought, report.at("revives").get<int>());
    // Nothing was owned and nothing upgraded: each head start and each revive cost at least 200 acorns (the
    // acorns of a life still running count as collected but are not in the wallet yet).
    EXPECT_LE(report.at("wallet").at(acorns).get<int>(),
              kGiven + report.at("acornsCollected").get<int>() - 200 * (headStarts + revivesBought))
        << report.dump();
}

}  // namespace
