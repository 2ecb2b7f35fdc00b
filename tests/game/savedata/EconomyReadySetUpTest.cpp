/*
 * Checks when and in what order the saved-data owner sets up the managers around it. On a first
 * load one frame starts the economy, and the set-up follows when its ready event comes with the
 * next pump. On a reload the economy already runs, so the set-up happens in the first frame. The
 * cases also cover a late ready event, absent managers and the services started on the way.
 */
#include "game/hazards/PowerUpsGen.hpp"
#include "game/models/Constants.hpp"
#include "game/progression/MissionManager.hpp"
#include "game/savedata/PersistentDataManager.hpp"
#include "game/savedata/PlayerManager.hpp"
#include "game/services/AdHandler.hpp"
#include "game/services/SocialHelper.hpp"
#include "platform/input/Device.hpp"
#include "platform/services/Economy.hpp"
#include "platform/services/GamesService.hpp"
#include "platform/services/LocalAdMediation.hpp"
#include "platform/storage/DataFolder.hpp"
#include "tests/game/savedata/SaveDataScene.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace {

const std::string kRaccoon(Constants::STORE_CHARACTERS_RACCOON);
const std::string kAcorns(Constants::STORE_ACORN_CURRENCY_ID);
// The expected order as well as the content: the tests compare this list with the recorded steps
// by equality.
const std::vector<std::string_view> kSteps = {"freeOffers", "missions", "powerUps",         "gifts",
                                              "visitTimer", "player",   "defaultCharacter", "clothColours"};

// The saved-data owner with the managers its set-up calls, as the game scene has them.
class EconomyReadySetUpTest : public SaveDataScene {
  protected:
    // Wires the managers by hand before the first frame, since the set-up looks for them then.
    // Calling it again stands for a reload: it replaces the scene, so references from an earlier
    // call must not be used afterwards.
    PersistentDataManager& LoadGameScene() {
        PersistentDataManager& data = Load();
        platform::GameObject* missions = scene->CreateGameObject("MissionComplete");
        MissionManager* service = missions->AddComponent<MissionManager>();
        service->persistentDataManager = &data;
        data.missionManager = service;
        data.powerUpsGenerator = scene->CreateGameObject("PowerUps")->AddComponent<PowerUpsGen>();
        data.gameObject()->AddComponent<PlayerManager>();
        return data;
    }

    // The pump runs before the scene. An economy started during the tick therefore reports ready
    // at the pump of the next Frame, which is why a first load needs two frames.
    void Frame() {
        platform::Economy::Update();  // the economy's pump opens every frame
        scene->Tick(1.0f / 60.0f);
    }
};

TEST_F(EconomyReadySetUpTest, FirstLoadStartsTheEconomyAndSetsUpWhenItIsReady) {
    PersistentDataManager& data = LoadGameScene();
    ASSERT_FALSE(platform::Economy::IsInitialized());

    Frame();
    EXPECT_TRUE(platform::Economy::IsInitialized());
    EXPECT_TRUE(std::filesystem::exists(folder / platform::DataFolder::kEconomyFileName));
    // Ready only at the next pump: nothing is set up yet.
    EXPECT_FALSE(data.storeSetUp());
    EXPECT_EQ(MissionManager::GetInstance(), nullptr);
    EXPECT_EQ(platform::Economy::GetItemBalance(kRaccoon), 0);

    Frame();
    EXPECT_EQ(data.setUpSteps, kSteps);
    EXPECT_EQ(MissionManager::GetInstance(), data.missionManager.Get());
    // The pool is filled by the powerUps step, so its size shows that the step did its work and
    // was not just recorded.
    EXPECT_EQ(data.powerUpsGenerator->activePowerUps.size(), 6u) << "the drop pool is built";
    EXPECT_EQ(platform::Economy::GetItemBalance(kRaccoon), 1);
    ASSERT_TRUE(PlayerManager::GetInstance()->Player.has_value());
}

// The second scene gets a single frame. The 120 acorns given before the reload mark the economy,
// and the raccoon count of 1 shows that the default character is not given twice.
TEST_F(EconomyReadySetUpTest, ReloadSetsUpInItsFirstFrameOnTheRunningEconomy) {
    LoadGameScene();
    Frame();
    Frame();
    platform::Economy::GiveItem(kAcorns, 120);

    PersistentDataManager& reloaded = LoadGameScene();
    Frame();
    EXPECT_EQ(reloaded.setUpSteps, kSteps);
    EXPECT_EQ(MissionManager::GetInstance(), reloaded.missionManager.Get());
    // The same economy, not a second start (which would throw): what it held is still there.
    EXPECT_EQ(platform::Economy::GetItemBalance(kAcorns), 120);
    EXPECT_EQ(platform::Economy::GetItemBalance(kRaccoon), 1);
}

TEST_F(EconomyReadySetUpTest, ReadyEventAfterAReloadSetsUpOnlyTheLiveSceneAndOnlyOnce) {
    PersistentDataManager& first = LoadGameScene();
    Frame();  // starts the economy; its ready event is still on its way
    ASSERT_FALSE(first.storeSetUp());

    PersistentDataManager& live = LoadGameScene();  // the first scene is gone
    // Ticks the scene without Frame, because the pump would deliver the waiting ready event too
    // early and the late arrival could not be tested.
    scene->Tick(1.0f / 60.0f);  // its first frame: the economy runs, so it sets up at once
    ASSERT_EQ(live.setUpSteps, kSteps);
    MissionManager* missions = MissionManager::GetInstance();

    platform::Economy::Update();  // the ready event of the first start arrives now
    EXPECT_EQ(PersistentDataManager::instance, &live);
    // An unchanged list means the event did not run the steps a second time, as that would have
    // added to it.
    EXPECT_EQ(live.setUpSteps, kSteps);
    EXPECT_EQ(MissionManager::GetInstance(), missions);
}

// The default character is checked on each load, not just on the first, so a player who lost it
// has one again after a single frame.
TEST_F(EconomyReadySetUpTest, ATakenDefaultCharacterIsGivenBackOnTheNextLoad) {
    LoadGameScene();
    Frame();
    Frame();
    platform::Economy::TakeItem(kRaccoon, 1);
    ASSERT_EQ(platform::Economy::GetItemBalance(kRaccoon), 0);

    LoadGameScene();
    Frame();
    EXPECT_EQ(platform::Economy::GetItemBalance(kRaccoon), 1);
}

// Load alone adds no mission service, drop generator or player record. The steps missions,
// powerUps and player fall out, and the other five keep their order.
TEST_F(EconomyReadySetUpTest, StepsWhoseManagersAreAbsentAreSkippedInOrder) {
    PersistentDataManager& data = Load();  // no mission service, no player record
    Frame();
    Frame();
    EXPECT_EQ(data.setUpSteps, (std::vector<std::string_view>{"freeOffers", "gifts", "visitTimer",
                                                              "defaultCharacter", "clothColours"}));
    EXPECT_EQ(MissionManager::GetInstance(), nullptr);
}

TEST_F(EconomyReadySetUpTest, TheFirstLoadStartsTheGamesServiceOnceForTheProcess) {
    LoadGameScene();
    EXPECT_FALSE(SocialHelper::Initialized);
    Frame();
    EXPECT_TRUE(SocialHelper::Initialized);
    // Kept across the reload: finding the same object afterwards shows that the service was not
    // replaced.
    platform::GamesService* service = platform::GamesService::Active();
    ASSERT_NE(service, nullptr);
    Frame();

    LoadGameScene();
    Frame();
    EXPECT_EQ(platform::GamesService::Active(), service) << "a reload does not start it again";
}

TEST_F(EconomyReadySetUpTest, OnAHandheldTheLastStepSetsUpTheAdsOnEveryLoad) {
    // Set before the load, since the device type decides during set-up whether the ads step is
    // added as the ninth.
    platform::Device::SetDeviceType(platform::DeviceType::Handheld);
    PersistentDataManager& data = LoadGameScene();
    Frame();
    Frame();
    std::vector<std::string_view> steps = kSteps;
    steps.push_back("ads");
    EXPECT_EQ(data.setUpSteps, steps);
    EXPECT_TRUE(AdHandler::isSetup);
    // The cast reaches the start counter of the local implementation and gives null if another one
    // is active. The object outlives the scene, so its count goes on from 1 to 2 over the reload.
    auto* ads = dynamic_cast<platform::LocalAdMediation*>(platform::AdMediation::Active());
    ASSERT_NE(ads, nullptr);
    EXPECT_EQ(ads->startCount(), 1);

    PersistentDataManager& reloaded = LoadGameScene();
    Frame();
    EXPECT_EQ(reloaded.setUpSteps, steps);
    EXPECT_EQ(ads->startCount(), 2) << "started and fetched anew on each load";
}

}  // namespace
