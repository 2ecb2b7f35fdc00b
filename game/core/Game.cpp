/*
 * Holds the run's static state and two operations on it: a full reset to process-start values and
 * a step to the next stage. The step looks the current stage up in a small table, whose row names
 * the stage that follows and the ambience, achievement and gift chance that come with it. The
 * reset also reaches into the statics of other classes, which would otherwise carry over.
 */
#include "game/core/Game.hpp"

#include "game/hazards/EnemyGen.hpp"
#include "game/hazards/SceneryRandom.hpp"

#include <string>

#include "game/core/EnvironmentController.hpp"
#include "game/core/GameState.hpp"
#include "game/core/ScoreController.hpp"
#include "game/progression/FreeCoinRewardManager.hpp"
#include "game/progression/GiftManager.hpp"
#include "game/progression/endGameController.hpp"
#include "game/services/AdHandler.hpp"
#include "game/services/GPSConstants.hpp"
#include "game/services/SocialHelper.hpp"
#include "game/services/ZibAnalytics.hpp"

SafeFloat Game::points;
SafeFloat Game::animPoints;
float Game::changePoints = 0.0f;
bool Game::canTeleport = false;
bool Game::headStart = false;
bool Game::canPause = false;
bool Game::inGame = false;
bool Game::slowMotion = false;
float Game::currentVelocity = 0.0f;
float Game::maxVelocity = 3.0f;
float Game::baseParallaxMulti = 1.5f;
bool Game::inTutorial = false;
GameStage Game::gameStage = GameStage::UNDERGROUND;

void Game::ResetForNewProcess() {
    // These values repeat the definitions above. An initial value changed in one place has to be
    // changed in the other, or a reset would differ from a real start.
    points = SafeFloat(0.0f);
    animPoints = SafeFloat(0.0f);
    changePoints = 0.0f;
    canTeleport = false;
    headStart = false;
    canPause = false;
    inGame = false;
    slowMotion = false;
    currentVelocity = 0.0f;
    maxVelocity = 3.0f;
    baseParallaxMulti = 1.5f;
    inTutorial = false;
    gameStage = GameStage::UNDERGROUND;
    SceneryRandom::Reset();
    // Unset mode: the first load of a process is a first launch.
    GameState::State.reset();
    EnvironmentController::realScreen.reset();
    ScoreController::hasNewHighscore = false;
    SocialHelper::ResetForNewProcess();
    AdHandler::ResetForNewProcess();
    FreeCoinRewardManager::ResetForNewProcess();
    endGameController::ResetForNewProcess();
    ZibAnalytics::ClearSentEvents();
}

namespace {

// One step between stages, looked up by `before`. The achievement id is held by pointer, so the
// table does not need that string to be constructed before it.
struct StageChange {
    GameStage before;
    GameStage after;
    float ambience;
    const std::string* achievement;
    const char* label;
    float giftChance;
};

const StageChange kStageChanges[] = {
    {GameStage::UNDERGROUND, GameStage::UNDERWATER, 2.0f, &GPSConstants::achievement_scuba_raccoon,
     "Achievement: SCUBA_RACCOON", 0.1f},
    {GameStage::UNDERWATER, GameStage::FOREST, 3.0f, &GPSConstants::achievement_wild_raccoon,
     "Achievement: WILD_RACCOON", 0.15f},
    {GameStage::FOREST, GameStage::SKY, 4.0f, &GPSConstants::achievement_flying_raccoon,
     "Achievement: FLYING_RACCOON", 0.2f},
    {GameStage::SKY, GameStage::SPACE, 5.0f, &GPSConstants::achievement_space_raccoon,
     "Achievement: SPACE_RACCOON", 0.25f},
};

}  // namespace

void Game::NextStage() {
    // The old stage's pending hazards never spawn into the new one.
    EnvironmentController* env = EnvironmentController::GetInstance();
    if (env != nullptr && env->enemyGen) {
        env->enemyGen->CancelAllInvokes();
    }
    changePoints = animPoints.GetValue();

    for (const StageChange& change : kStageChanges) {
        if (change.before != gameStage) {
            continue;
        }
        gameStage = change.after;
        // Without an environment controller the stage still advances and the rewards are still
        // given; only the ambience is skipped.
        if (env != nullptr) {
            env->ambParam.SetValue(change.ambience);
        }
        SocialHelper::UnlockAchievement(*change.achievement, change.label);
        if (change.after == GameStage::SPACE) {
            SocialHelper::ProgressAchivement(GPSConstants::achievement_space_traveler, 1, 5,
                                             "Achievement: SPACE_TRAVELER");
        }
        GiftManager::GetInstance()->GiveRandomGift(change.giftChance);
        // Without this return the next row would match the stage just set, and a single call would
        // run from underground through to space.
        return;
    }
    // Space is the last stage: nothing changes.
}
