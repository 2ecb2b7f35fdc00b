#include "game/core/Game.hpp"
#include "game/models/Constants.hpp"
#include "game/progression/MissionCompleteManager.hpp"
#include "game/progression/MissionManager.hpp"
#include "game/progression/PopulateMissionStars.hpp"
#include "game/savedata/PersistentDataManager.hpp"
#include "game/savedata/PlayerManager.hpp"
#include "platform/engine/Time.hpp"
#include "platform/services/Economy.hpp"
#include "tests/game/scenes/GameSceneFixture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

namespace {

class MissionCompleteScenePartsTest : public GameSceneFixture {
  protected:
    static MissionCompleteManager& Screen() {
        return *Controller().missionComplete->GetComponent<MissionCompleteManager>();
    }
    static PopulateMissionStars* HomeBar() {
        return PersistentDataManager::instance->starsPopulateScript.Get();
    }
};

TEST_F(MissionCompleteScenePartsTest, TheHomeBarIsRedrawnByTheSetUpFromTheScreensLevelTables) {
    ReachHome();
    const auto& steps = PersistentDataManager::instance->setUpSteps;
    const auto at = [&](std::string_view step) {
        return std::find(steps.begin(), steps.end(), step) - steps.begin();
    };
    ASSERT_LT(at("levelBar"), static_cast<std::ptrdiff_t>(steps.size()));
    EXPECT_EQ(at("levelBar"), at("player") + 1) << "the bar reads the record set up just before";
    EXPECT_LT(at("visitTimer"), at("player"));
    ASSERT_NE(HomeBar(), nullptr);
    EXPECT_EQ(HomeBar()->missionsScript.Get(), &Screen());
    EXPECT_EQ(HomeBar()->LevelSize(), Screen().levelNumStars[0]);
    EXPECT_EQ(HomeBar()->ActiveStars(), 0);
}

TEST_F(MissionCompleteScenePartsTest, ACompletedMissionsStarLandsInTheBarAndTheGameOverPanelFollows) {
    ReachHome();
    PlayerManager::GetInstance()->SetCurrentLevelStars(1);
    LoadGame("Restart");
    ASSERT_TRUE(RunUntil([] { return Game::inGame; }, 5.0f));
    MissionManager* missions = MissionManager::GetInstance();
    const Models::Mission& easy = *missions->GetActiveMissionByLevel(1);
    missions->IncrementMission(easy.type, easy.maxValue);
    ASSERT_TRUE(easy.isCompleted);

    Controller().screenFade();
    ASSERT_TRUE(Screen().IsShown());
    RunSeconds(1.0f);
    EXPECT_EQ(platform::Time::timeScale(), 0.0f) << "the game is frozen behind the screen";
    EXPECT_FALSE(Controller().overPanel->activeSelf());
    ASSERT_TRUE(RunUntil([] { return !Screen().IsShown(); }, MissionCompleteManager::kLongestSeconds));
    EXPECT_TRUE(Controller().overPanel->activeSelf()) << "the screen hands over to the game-over panel";
    EXPECT_EQ(PlayerManager::GetInstance()->GetCurrentLevelStars(), 2) << "one before, one landed";

    // The next load's home bar shows what was stored.
    ReachHome();
    EXPECT_EQ(HomeBar()->ActiveStars(), 2);
}

}  // namespace
