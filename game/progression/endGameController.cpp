#include "game/progression/endGameController.hpp"

#include "game/core/EnvironmentController.hpp"
#include "game/core/Game.hpp"
#include "game/core/GameState.hpp"
#include "game/core/ScoreController.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/MethodTable.hpp"
#include "platform/render/Camera.hpp"
#include "platform/text/NumberFormat.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Text.hpp"

#include <algorithm>
#include <utility>

namespace {

std::string Meters(float value) {
    return platform::FormatFixed(value, 2) + "m";
}

}  // namespace

const platform::MethodTable& endGameController::Methods() const {
    using C = endGameController;
    static const auto table = platform::MethodTable::Of<C>({
        {"endAnim", &C::endAnim},
        {"endAnimOut", &C::endAnimOut},
    });
    return table;
}

void endGameController::Start() {
    if (homeButton) {
        homeClick_ = homeButton->onClick.AddListener([this] {
            SetEndString("Home");
            endAnimOut();
        });
    }
    if (restartButton) {
        restartClick_ = restartButton->onClick.AddListener([this] {
            SetEndString("Restart");
            endAnimOut();
        });
    }
}

void endGameController::endAnim() {
    const float height = Game::animPoints.GetValue();
    float best = ScoreController::GetPersistedHighscore();
    EnvironmentController* env = EnvironmentController::GetInstance();
    if (env != nullptr && env->scoreCtrl) {
        env->scoreCtrl->PersistHighscore();
        best = ScoreController::GetPersistedHighscore();
    }
    best = std::max(best, height);
    if (scoreText) {
        scoreText->text = Meters(height);
    }
    if (bestText) {
        bestText->text = bestCaption + Meters(best);
    }
    shown_ = true;
}

void endGameController::SetEndString(std::string mode) {
    GameState::State = std::move(mode);
}

void endGameController::endAnimOut() {
    if (leaving_) {
        return;  // a second tap during the fade
    }
    leaving_ = true;
    if (doorCamera) {
        doorCamera->SetEnabled(true);
    }
    if (blackScreen) {
        blackScreen->SetEnabled(true);
        blackScreen->Play("fadeToBlackReset", 0, 0.0f);
    }
    if (EnvironmentController* env = EnvironmentController::GetInstance()) {
        env->SetSoundLoadingParameter(true);
    }
}
