/*
 * Prepares a run so that its end brings a level-up, and builds the two stops that watch it happen.
 * ArrangeLevelUp changes the player's stars and the mission's progress; the stops tap nothing and
 * only wait for the run's end to bring up the screen. Both stops read the same mission-complete
 * screen, the second needing its levelUp stage and a fully grown prize. The arranging has to be
 * done while the run is still going.
 */
#include "app/MissionTourStops.hpp"

#include <algorithm>
#include <cstddef>

#include "game/core/EnvironmentController.hpp"
#include "game/core/Game.hpp"
#include "game/progression/MissionCompleteManager.hpp"
#include "game/progression/MissionManager.hpp"
#include "game/savedata/PlayerManager.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/engine/GameObject.hpp"

namespace app {
namespace {

MissionCompleteManager* Screen() {
    const EnvironmentController* controller = EnvironmentController::GetInstance();
    return controller != nullptr && controller->missionComplete
               ? controller->missionComplete->GetComponent<MissionCompleteManager>()
               : nullptr;
}

bool ScreenShowing() {
    const MissionCompleteManager* screen = Screen();
    return screen != nullptr && screen->IsShown();
}

// The level's prize has grown in and sparkles.
bool PrizeShowing() {
    const MissionCompleteManager* screen = Screen();
    if (screen == nullptr || !screen->IsShown() || screen->stage() != "levelUp" ||
        !screen->spawnedGiftImage) {
        return false;
    }
    const auto* animator = screen->spawnedGiftImage->GetComponent<platform::Animator>();
    // Without an animator there is no growth to wait for, so the prize counts as shown as soon as
    // it exists.
    if (animator == nullptr) {
        return true;
    }
    const platform::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    return info.IsName("ShowImage") && info.normalizedTime >= 1.0f;
}

}  // namespace

void MissionTourStops::ArrangeLevelUp() {
    MissionManager* missions = MissionManager::GetInstance();
    PlayerManager* player = PlayerManager::GetInstance();
    const MissionCompleteManager* screen = Screen();
    // All the checks come before the first change, so a call made too early leaves stars and
    // missions as they were and can simply be repeated.
    if (!Game::inGame || missions == nullptr || player == nullptr || !player->Player || screen == nullptr) {
        return;
    }
    const Models::Mission* easy = missions->GetActiveMissionByLevel(1);
    if (easy == nullptr) {
        return;
    }
    // The clamp keeps the index within 0 to 14, so a player at level 20 uses entry 14.
    const auto level = static_cast<std::size_t>(std::clamp(player->GetLevel(), 0, 14));
    // A level that needs 5 stars gives 4 here; a level that needs 0 stays at 0 instead of going to
    // -1.
    const int oneShort = std::max(0, screen->levelNumStars[level] - 1);
    if (player->GetCurrentLevelStars() != oneShort) {
        player->SetCurrentLevelStars(oneShort);
    }
    // Adds just what is left: with a maxValue of 10 and a value of 7 the step is 3. The lower
    // bound of 1 still sends an increment when the value has reached the maximum but the mission
    // is not marked completed.
    if (!easy->isCompleted) {
        missions->IncrementMission(easy->type, std::max(1, easy->maxValue - easy->value));
    }
}

std::vector<Tour::Stop> MissionTourStops::Stops() {
    std::vector<Tour::Stop> stops;
    stops.push_back({.name = "mission-complete",
                     .approach = [](Tour& hands) { hands.Wait(0.1f); },
                     .showing = ScreenShowing,
                     .limitSeconds = 20.0f,
                     .settleSeconds = 6.0f});  // the star is on its way into the level bar
    stops.push_back({.name = "level-prize",
                     .approach = [](Tour& hands) { hands.Wait(0.1f); },
                     .showing = PrizeShowing,
                     .limitSeconds = 20.0f,
                     .settleSeconds = 0.4f});  // the sparkles have burst and begin to flow
    return stops;
}

}  // namespace app
