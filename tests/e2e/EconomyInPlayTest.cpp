// The economy and the missions in the whole game: the first start registers the catalogue and gives the
// default character, three missions are active and stored, and what the economy holds outlives a restart
// and the preference wipe.
#include "app/GameHarness.hpp"
#include "app/RunReport.hpp"
#include "game/models/Constants.hpp"
#include "game/progression/MissionManager.hpp"
#include "game/savedata/PlayerManager.hpp"
#include "game/store/StoreAssets.hpp"
#include "platform/engine/Log.hpp"
#include "platform/services/Economy.hpp"
#include "platform/storage/KeyValueStore.hpp"
#include "platform/text/Json.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

const std::string kAcorns(Constants::STORE_ACORN_CURRENCY_ID);
const std::string kDiamonds(Constants::STORE_DIAMOND_ACORN_CURRENCY_ID);
const std::string kRaccoon(Constants::STORE_CHARACTERS_RACCOON);
const std::string kProtection(Constants::STORE_UPGRADE_PROTECTION_ID);

class EconomyInPlayTest : public ::testing::Test {
  protected:
    // Declared before the harness, so it is built first and destroyed last, and the capture spans
    // the harness's whole life.
    platform::ScopedLogCapture quiet;
    app::GameHarness game{5};
};

TEST_F(EconomyInPlayTest, AFreshStartRegistersTheCatalogueGivesTheRaccoonAndActivatesThreeMissions) {
    game.Start();
    game.RunRealSeconds(2.0f);

    ASSERT_TRUE(platform::Economy::IsInitialized());
    for (const platform::VirtualItem& good : StoreAssets().GetGoods()) {
        EXPECT_EQ(platform::Economy::GetItemByItemId(good.itemId).itemId, good.itemId);
    }
    EXPECT_EQ(platform::Economy::GetItemBalance(kRaccoon), 1);

    MissionManager* missions = MissionManager::GetInstance();
    ASSERT_NE(missions, nullptr);
    // A set drops duplicates: if two of the three missions shared a type, its size would be 2 and
    // the check after the loop would fail.
    std::set<MissionType> kinds;
    for (int level = 1; level <= 3; ++level) {
        const Models::Mission* active = missions->GetActiveMissionByLevel(level);
        ASSERT_NE(active, nullptr) << "level " << level;
        EXPECT_EQ(active->level, level);
        kinds.insert(active->type);
        // Stored as picked, so the next start finds the same three.
        const platform::Json stored = platform::ParseJson(platform::PlayerPrefs::GetString(active->itemID));
        EXPECT_TRUE(stored.at("isActive").get<bool>()) << active->itemID;
    }
    EXPECT_EQ(kinds.size(), 3u);
    ASSERT_NE(PlayerManager::GetInstance(), nullptr);
    EXPECT_EQ(PlayerManager::GetInstance()->GetLevel(), 0);
}

TEST_F(EconomyInPlayTest, BalancesAndUpgradeLevelsSurviveARestartAndThePreferenceWipe) {
    game.Start();
    game.RunRealSeconds(1.0f);
    platform::Economy::GiveItem(kAcorns, 1000);
    platform::Economy::UpgradeGood(kProtection);  // level 1: 100 acorns
    platform::Economy::GiveItem(kDiamonds, 3);
    // The id is copied out as a string because the mission it comes from belongs to the run that
    // the restart ends.
    std::string firstMission = MissionManager::GetInstance()->GetActiveMissionByLevel(1)->itemID;

    game.Restart();
    game.RunRealSeconds(1.0f);
    // 1000 acorns given less the 100 the upgrade cost. A balance of 1000 would mean the spending
    // was lost, and 0 that the wallet was.
    EXPECT_EQ(platform::Economy::GetItemBalance(kAcorns), 900);
    EXPECT_EQ(platform::Economy::GetItemBalance(kDiamonds), 3);
    EXPECT_EQ(platform::Economy::GetGoodUpgradeLevel(kProtection), 1);
    EXPECT_EQ(MissionManager::GetInstance()->GetActiveMissionByLevel(1)->itemID, firstMission);

    // A stored missions version that fails its check wipes every preference at the next start.
    platform::PlayerPrefs::SetInt(Constants::KEYS_MISSIONS_VERSION, 1);
    game.Restart();
    game.RunRealSeconds(1.0f);
    EXPECT_EQ(platform::Economy::GetItemBalance(kAcorns), 900);
    EXPECT_EQ(platform::Economy::GetItemBalance(kDiamonds), 3);
    EXPECT_EQ(platform::Economy::GetGoodUpgradeLevel(kProtection), 1);
    // Still 1, not 2: the start after the wipe does not give the default character a second time.
    EXPECT_EQ(platform::Economy::GetItemBalance(kRaccoon), 1);
    ASSERT_NE(MissionManager::GetInstance(), nullptr);
    // Only that each level has a mission is asked here, not that it is the same one as before,
    // because the stored picks went with the other preferences.
    for (int level = 1; level <= 3; ++level) {
        EXPECT_NE(MissionManager::GetInstance()->GetActiveMissionByLevel(level), nullptr);
    }
}

TEST_F(EconomyInPlayTest, TheReportCountsEachMissionCompletedInTheSessionOnceAndTellsTheWallet) {
    game.Start();
    // Installed ahead of the completion below, so that the completion falls inside the session
    // being reported.
    app::RunReport::Install();
    game.RunRealSeconds(1.0f);
    platform::Economy::GiveItem(kAcorns, 75);
    MissionManager* missions = MissionManager::GetInstance();
    ASSERT_NE(missions, nullptr);
    // A reference to the manager's own mission, not a copy, so that isCompleted shows the change
    // made by the next call.
    const Models::Mission& easy = *missions->GetActiveMissionByLevel(1);
    // Adding the whole maxValue in one step reaches the target whichever mission was picked for
    // level 1.
    missions->IncrementMission(easy.type, easy.maxValue);
    ASSERT_TRUE(easy.isCompleted);
    // The mission stays completed over several frames, so a count taken anew on each frame would
    // come out above 1.
    game.RunFrames(3);

    const platform::Json report = platform::ParseJson(app::RunReport::ToJson());
    EXPECT_EQ(report.at("missionsCompleted").get<int>(), 1);
    // Exactly the 75 given: a fresh wallet starts without acorns, and completing the mission has
    // paid none into it by this point.
    EXPECT_EQ(report.at("wallet").at(kAcorns).get<int>(), 75);
    EXPECT_EQ(report.at("wallet").at(kDiamonds).get<int>(), 0);
    EXPECT_EQ(report.at("playerLevel").get<int>(), 0);
    // The completed mission keeps its place: three are still listed, with the level 1 mission
    // first.
    ASSERT_EQ(report.at("missionsActive").size(), 3u);
    EXPECT_EQ(report.at("missionsActive").at(0).get<std::string>(), easy.itemID);
}

}  // namespace
