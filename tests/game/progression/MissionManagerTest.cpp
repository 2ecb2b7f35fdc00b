#include "game/progression/MissionManager.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/Random.hpp"
#include "platform/engine/Scene.hpp"

namespace {

Models::Mission MissionOf(std::string id, MissionType type, bool active, int maxValue, bool reset = false) {
    Models::Mission mission;
    mission.itemID = std::move(id);
    mission.type = type;
    mission.isActive = active;
    mission.maxValue = maxValue;
    mission.reset = reset;
    return mission;
}

class MissionManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        scene = std::make_unique<platform::Scene>("Game");
        missions = scene->CreateGameObject("MissionComplete")->AddComponent<MissionManager>();
        // Level 1 runs a combo mission; level 2 runs a gear mission with an inactive combo one listed first;
        // level 3 runs a resettable combo mission.
        missions->missionsLevel1 = {MissionOf("L1_COMBO", MissionType::COMBOS, true, 3)};
        missions->missionsLevel2 = {MissionOf("L2_COMBO", MissionType::COMBOS, false, 5),
                                    MissionOf("L2_GEARS", MissionType::GEARS, true, 10)};
        missions->missionsLevel3 = {MissionOf("L3_COMBO", MissionType::COMBOS, true, 20, true)};
    }

    std::unique_ptr<platform::Scene> scene;
    MissionManager* missions = nullptr;
};

TEST_F(MissionManagerTest, RegistersOnlyInTheEconomyReadySetUpAndLeavesWithItsScene) {
    EXPECT_EQ(MissionManager::GetInstance(), nullptr);
    missions->Setup();
    EXPECT_EQ(MissionManager::GetInstance(), missions);
    scene.reset();
    EXPECT_EQ(MissionManager::GetInstance(), nullptr);
}

TEST_F(MissionManagerTest, AReportAdvancesTheActiveMissionOfItsTypeInEachLevelUpToItsTarget) {
    for (int i = 0; i < 4; ++i) {
        missions->IncrementMission(MissionType::COMBOS, 1);
    }
    EXPECT_EQ(missions->missionsLevel1[0].value, 3) << "no progress past the target";
    EXPECT_TRUE(missions->missionsLevel1[0].isCompleted);
    EXPECT_EQ(missions->missionsLevel2[0].value, 0) << "inactive";
    EXPECT_EQ(missions->missionsLevel2[1].value, 0) << "another type";
    EXPECT_EQ(missions->missionsLevel3[0].value, 4);
    EXPECT_EQ(missions->reports.size(), 4u);
}

TEST_F(MissionManagerTest, AResetClearsResettableActiveMissionsThatAreNotCompleted) {
    missions->IncrementMission(MissionType::COMBOS, 3);
    missions->ResetMission(MissionType::COMBOS);
    EXPECT_EQ(missions->missionsLevel1[0].value, 3) << "not resettable";
    EXPECT_EQ(missions->missionsLevel3[0].value, 0);
    ASSERT_EQ(missions->reports.size(), 2u);
    EXPECT_TRUE(missions->reports[1].reset);
}

TEST_F(MissionManagerTest, TheActiveMissionOfALevelIsItsFirstActiveOne) {
    EXPECT_EQ(missions->GetActiveMissionByLevel(2)->itemID, "L2_GEARS");
    EXPECT_EQ(missions->GetActiveMissionByLevel(7)->itemID, "L3_COMBO") << "any other level is level 3";
    missions->missionsLevel1[0].isActive = false;
    EXPECT_EQ(missions->GetActiveMissionByLevel(1), nullptr);
}

TEST_F(MissionManagerTest, ValidationFillsOnlyMissingLevelsPreferringKindsNotActiveElsewhere) {
    platform::Random::InitState(7);
    // Level 2 has lost its mission; its list offers a combo mission (already active in levels 1 and 3)
    // and a shark mission, so the shark one must be drawn every time.
    missions->missionsLevel2 = {MissionOf("L2_COMBO", MissionType::COMBOS, false, 5),
                                MissionOf("L2_SHARK", MissionType::SHARK, false, 2)};
    for (int draw = 0; draw < 20; ++draw) {
        missions->missionsLevel2[1].isActive = false;
        missions->ValidateActiveMissions(nullptr, nullptr, nullptr);
        ASSERT_NE(missions->activeMission2, nullptr);
        EXPECT_EQ(missions->activeMission2->itemID, "L2_SHARK");
        EXPECT_FALSE(missions->missionsLevel2[0].isActive);
    }
    EXPECT_EQ(missions->activeMission1, &missions->missionsLevel1[0]) << "an active level keeps its mission";
    EXPECT_EQ(missions->activeMission3, &missions->missionsLevel3[0]);
}

TEST_F(MissionManagerTest, AUsedUpLevelStartsAgainWithoutTheMissionJustRetired) {
    platform::Random::InitState(3);
    auto done = [](std::string id) {
        Models::Mission mission = MissionOf(std::move(id), MissionType::GEARS, false, 4);
        mission.descriptionKey = mission.itemID;
        mission.value = 4;
        mission.isCompleted = true;
        return mission;
    };
    missions->missionsLevel1 = {done("A"), done("B"), done("C")};
    const Models::Mission retired = missions->missionsLevel1[2];
    missions->ValidateActiveMissions(&retired, nullptr, nullptr);

    ASSERT_NE(missions->activeMission1, nullptr);
    EXPECT_NE(missions->activeMission1->itemID, "C") << "the retired mission waits for the next round";
    EXPECT_TRUE(missions->missionsLevel1[2].isCompleted);
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(missions->missionsLevel1[static_cast<std::size_t>(i)].isCompleted);
        EXPECT_EQ(missions->missionsLevel1[static_cast<std::size_t>(i)].value, 0);
    }
}

}  // namespace
