// The free offers in the whole game: a first start finds both resting, a taken offer's rest outlives a
// restart of the game, and the report counts the offers taken in the session.
#include "app/GameHarness.hpp"
#include "app/RunReport.hpp"
#include "game/models/Constants.hpp"
#include "game/models/FreeCoinReward.hpp"
#include "game/progression/FreeCoinRewardManager.hpp"
#include "game/savedata/PersistentDataManager.hpp"
#include "game/store/FreeCoinsTabScript.hpp"
#include "game/store/StoreFreeCoinsManager.hpp"
#include "platform/engine/Log.hpp"
#include "platform/input/Device.hpp"
#include "platform/services/Economy.hpp"
#include "platform/text/Json.hpp"
#include "platform/ui/Text.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace {

using namespace std::chrono;
using namespace std::chrono_literals;

const local_seconds kStart = local_days{2026y / December / 7} + 9h + 30min;
const std::string kGift(Constants::STORE_GIFT_ID);

class FreeOffersInPlayTest : public ::testing::Test {
  protected:
    // The game started with the device's clock at `now`, run until its set-up has made the offers' rows.
    void StartAt(local_seconds now, bool restart) {
        if (restart) {
            game.Restart();
        } else {
            game.Start();
        }
        platform::Device::SetLocalNow(now);
        app::RunReport::Install();
        game.RunRealSeconds(1.0f);
        ASSERT_NE(FreeCoinRewardManager::Instance, nullptr);
    }
    static FreeCoinsTabScript& GiftRow() {
        StoreFreeCoinsManager* screen = PersistentDataManager::instance->freeCoinsManager.Get();
        EXPECT_NE(screen, nullptr);
        return *screen->freeCoinsScripts.at(1);
    }
    static int Taken() {
        return platform::ParseJson(app::RunReport::ToJson()).at("freeOffersTaken").get<int>();
    }

    platform::ScopedLogCapture quiet;
    app::GameHarness game{7};
};

TEST_F(FreeOffersInPlayTest, ATakenOfferRestsAcrossARestartAndTheReportCountsIt) {
    StartAt(kStart, false);
    EXPECT_FALSE(GiftRow().FreeCoin->IsAvailable()) << "a first start: the offers begin resting";
    EXPECT_EQ(Taken(), 0);

    platform::Device::SetLocalNow(kStart + 3min);
    const int gifts = platform::Economy::GetItemBalance(kGift);
    GiftRow().Icon();  // on a desktop the video answers at once
    game.RunFrames(2);
    EXPECT_EQ(platform::Economy::GetItemBalance(kGift), gifts + 1);
    EXPECT_EQ(Taken(), 1);

    StartAt(kStart + 3min + 30s, true);
    EXPECT_FALSE(GiftRow().FreeCoin->IsAvailable());
    EXPECT_EQ(GiftRow().time->text, "00:01:30") << "the new process reads the stored rest";
    EXPECT_EQ(Taken(), 0) << "counted per session";
}

}  // namespace
