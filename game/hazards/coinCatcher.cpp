/*
 * The magnet's acorn count is read and cleared in one call, so the same acorns are not reported
 * twice, and the object destroys itself right after the report.
 */
#include "game/hazards/coinCatcher.hpp"

#include "game/core/EnvironmentController.hpp"
#include "game/core/ScoreController.hpp"
#include "game/services/GPSConstants.hpp"
#include "game/services/SocialHelper.hpp"

const platform::MethodTable& coinCatcher::Methods() const {
    static const auto table = platform::MethodTable::Of<coinCatcher>({
        {"destroyCoin", &coinCatcher::destroyCoin},
    });
    return table;
}

void coinCatcher::destroyCoin() {
    // Stays 0 without an environment or a score controller; the progress call below is made all
    // the same.
    int pulled = 0;
    if (EnvironmentController* env = EnvironmentController::GetInstance()) {
        if (ScoreController* score = env->scoreCtrl.Get()) {
            pulled = score->GetAndResetMagnetAcorns();
        }
    }
    SocialHelper::ProgressAchivement(GPSConstants::achievement_magneto, pulled, kAchievementMax,
                                     "Achievement: MAGNETO");
    Destroy(gameObject());
}
