#include "game/progression/MissionManager.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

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

}  // namespace
