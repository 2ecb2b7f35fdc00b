/*
 * Tests the mission-complete screen in the full game scene, together with the star bar on the home
 * screen. The first test checks that the set-up draws the home bar after the player record and
 * from the screen's own level tables. The second stores a star count, restarts into a run,
 * completes the easy mission and fades to the screen, then watches it until it closes. Level and
 * stars travel through PlayerManager, which is how the home bar of the next load comes to show
 * them.
 */
#include "game/core/Game.hpp"
#include "game/models/Constants.hpp"
#include "game/progression/MissionCompleteManager.hpp"
#include "game/progression/MissionManager.hpp"
#include "game/progression/PopulateMissionStars.hpp"
#include "game/savedata/PersistentDataManager.hpp"
#include "game/savedata/PlayerManager.hpp"
#include "game/store/GiftPrize.hpp"
#include "game/store/giftImage.hpp"
#include "platform/engine/Time.hpp"
#include "platform/render/ParticleSystem.hpp"
#include "platform/services/Economy.hpp"
#include "tests/game/scenes/GameSceneFixture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

namespace {

class MissionCompleteScenePartsTest : public GameSceneFixture {
  protected:
    // Looked up again on every call, because the tests move between scenes and a kept reference
    // could belong to one that is gone.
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
    // Gives the position of a step, or the size of the list when the step is missing.
    const auto at = [&](std::string_view step) {
        return std::find(steps.begin(), steps.end(), step) - steps.begin();
    };
    // Rules out the missing case first, since a missing step also yields a number that could be
    // compared.
    ASSERT_LT(at("levelBar"), static_cast<std::ptrdiff_t>(steps.size()));
    EXPECT_EQ(at("levelBar"), at("player") + 1) << "the bar reads the record set up just before";
    // A missing visitTimer would give the list's size, which is not below the position of player,
    // so this line also proves that the step ran.
    EXPECT_LT(at("visitTimer"), at("player"));
    ASSERT_NE(HomeBar(), nullptr);
    EXPECT_EQ(HomeBar()->missionsScript.Get(), &Screen());
    // Entry 0 is the bar length for level 0, the level of a fresh record, which has no stars yet.
    EXPECT_EQ(HomeBar()->LevelSize(), Screen().levelNumStars[0]);
    EXPECT_EQ(HomeBar()->ActiveStars(), 0);
}

// A run whose easy mission completes: its star bursts out of the frame and lands in the bar; when it
// fills the bar the level's prize is given and shown in the gifts' prize display, sparkling over the
// frozen game; then the game-over panel follows and the next home bar shows what was stored.
TEST_F(MissionCompleteScenePartsTest, ACompletedMissionsStarLandsInTheBarAndTheGameOverPanelFollows) {
    struct Case {
        const char* name;
        int starsBefore;  // the level-0 bar holds 3
        int levelAfter;
        int starsAfter;
    };
    // With a bar of 3, one star plus the new one makes 2 and the level stays 0. Two plus the new
    // one makes 3, so the level becomes 1 and the count starts again at 0.
    const Case cases[] = {
        {"a star short of the bar's end: it lands", 1, 0, 2},
        {"the last star of the bar: the level goes up with its prize", 2, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReachHome();
        // Level and stars are stored before the run is loaded, so the run and its end screen work
        // from these values.
        PlayerManager::GetInstance()->SetLevel(0);
        PlayerManager::GetInstance()->SetCurrentLevelStars(c.starsBefore);
        LoadGame("Restart");
        ASSERT_TRUE(RunUntil([] { return Game::inGame; }, 5.0f));
        MissionManager* missions = MissionManager::GetInstance();
        // A reference, not a copy: the increment below changes the mission in place, and
        // isCompleted is then read through the same name. Adding maxValue completes it in one
        // step.
        const Models::Mission& easy = *missions->GetActiveMissionByLevel(1);
        missions->IncrementMission(easy.type, easy.maxValue);
        ASSERT_TRUE(easy.isCompleted);
        const std::string prizeItem = GiftPrize::ItemOf(GiftPrize::kAcorns);
        // Ties the table to the item counted here. If level 0 gave another prize, the balance
        // comparison further down would watch the wrong item.
        ASSERT_EQ(Screen().levelPrizeName[0], "goldAcorn");
        const int acorns = platform::Economy::GetItemBalance(prizeItem);

        Controller().screenFade();
        ASSERT_TRUE(Screen().IsShown());
        // One second lets the screen get going while the game-over panel must still be hidden; the
        // panel may appear only once the screen has closed.
        RunSeconds(1.0f);
        EXPECT_EQ(platform::Time::timeScale(), 0.0f) << "the game is frozen behind the screen";
        EXPECT_FALSE(Controller().overPanel->activeSelf());
        ASSERT_TRUE(Screen().starPart) << "the screen has its star burst";
        int burstParticles = 0;
        int prizeSparkles = 0;
        int prizeShown = GiftPrize::kNothing;
        // The condition also does the sampling. The prize display exists only for part of the
        // screen's life, so its id and the highest particle counts are copied out on each check,
        // and the wait ends when the screen is no longer shown.
        ASSERT_TRUE(RunUntil(
            [&] {
                burstParticles = std::max(burstParticles, Screen().starPart->particleCount());
                if (Screen().spawnedGiftImage) {
                    const auto* display = Screen().spawnedGiftImage->GetComponent<giftImage>();
                    prizeShown = display->id;
                    prizeSparkles = std::max(prizeSparkles, display->acornsBurstG->particleCount());
                }
                return !Screen().IsShown();
            },
            MissionCompleteManager::kLongestSeconds));
        EXPECT_GT(burstParticles, 0) << "the star bursts as it flies";
        EXPECT_TRUE(Controller().overPanel->activeSelf()) << "the screen hands over to the game-over panel";
        EXPECT_EQ(PlayerManager::GetInstance()->GetLevel(), c.levelAfter);
        EXPECT_EQ(PlayerManager::GetInstance()->GetCurrentLevelStars(), c.starsAfter);
        if (c.levelAfter > 0) {
            EXPECT_EQ(prizeShown, GiftPrize::kAcorns);
            EXPECT_GT(prizeSparkles, 0) << "the prize's acorns burst over the frozen game";
            // At least the prize amount more, so another gain of the same item during the run does
            // not fail the test.
            EXPECT_GE(platform::Economy::GetItemBalance(prizeItem), acorns + Screen().levelPrizeNumber[0]);
        } else {
            EXPECT_EQ(prizeShown, GiftPrize::kNothing) << "no level prize without a full bar";
        }

        // The next load's home bar shows what was stored.
        ReachHome();
        EXPECT_EQ(HomeBar()->ActiveStars(), c.starsAfter);
        // The bar's length must follow the new level: after the second case it is read from entry
        // 1, not entry 0.
        EXPECT_EQ(HomeBar()->LevelSize(), Screen().levelNumStars[static_cast<std::size_t>(c.levelAfter)]);
    }
}

}  // namespace
