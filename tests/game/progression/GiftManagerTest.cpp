#include "game/progression/GiftManager.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "game/core/IntEventArgs.hpp"
#include "game/progression/TemporalManager.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Random.hpp"

namespace {

// Grants of n draws at one chance, from a seeded source.
int Grants(float probability, int n) {
    GiftManager* gifts = GiftManager::GetInstance();
    const int before = gifts->grantedGifts();
    for (int i = 0; i < n; ++i) {
        gifts->GiveRandomGift(probability);
    }
    return gifts->grantedGifts() - before;
}

TEST(GiftManagerTest, TheStageChancesGrantAtTheirRates) {
    platform::ScopedLogCapture quiet;
    platform::Random::InitState(20240601);
    constexpr int kDraws = 4000;
    for (const float chance : {0.1f, 0.15f, 0.2f, 0.25f}) {
        // Four standard deviations either side: a wrong comparison or draw range falls far outside.
        const float rate = static_cast<float>(Grants(chance, kDraws)) / kDraws;
        const float spread = 4.0f * std::sqrt(chance * (1.0f - chance) / kDraws);
        EXPECT_NEAR(rate, chance, spread) << "chance " << chance;
    }
    EXPECT_EQ(Grants(1.0f, 200), 200) << "the draw includes 1: a certain gift always comes";
}

TEST(GiftManagerTest, EveryChanceIsRecordedWithItsOutcomeAndTheServiceOutlivesScenes) {
    platform::ScopedLogCapture log;
    GiftManager* gifts = GiftManager::GetInstance();
    EXPECT_EQ(gifts, GiftManager::GetInstance());
    const std::size_t before = gifts->draws().size();
    EXPECT_TRUE(gifts->GiveRandomGift(1.0f));
    EXPECT_FALSE(gifts->GiveRandomGift(-1.0f));
    ASSERT_EQ(gifts->draws().size(), before + 2);
    EXPECT_TRUE(gifts->draws()[before].granted);
    EXPECT_EQ(gifts->draws()[before + 1].probability, -1.0f);
    EXPECT_FALSE(gifts->draws()[before + 1].granted);
    // Without the economy the grant is logged, not thrown.
    EXPECT_TRUE(log.Contains("before the economy was ready"));
}

// Every load of the game scene runs the set-up; the day handlers still answer each event once.
TEST(GiftManagerTest, SetupOnEveryLoadSubscribesTheDayHandlersOnce) {
    GiftManager::Setup();
    GiftManager::Setup();
    GiftManager::Setup();
    platform::ScopedLogCapture log;
    TemporalManager::FireEventHandler(TemporalManager::OnPassed3Days(), 3);
    TemporalManager::FireEventHandler(TemporalManager::OnPassedDays(), 26);
    TemporalManager::FireEventHandler(TemporalManager::OnPassed1Day(), 1);
    std::vector<std::string> lines;
    for (const auto& line : log.Lines()) {
        lines.push_back(line.text);
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"Passed 3 days since last visit",
                                               "Especial Passed 26 days since last visit"}));
}

}  // namespace
