#include "game/menus/TutorialHelpBird.hpp"

#include <algorithm>

#include "game/climbing/CogGen.hpp"
#include "game/core/EnvironmentController.hpp"
#include "game/core/Game.hpp"
#include "game/core/OptionsManager.hpp"
#include "game/core/ScoreController.hpp"
#include "game/models/Constants.hpp"
#include "game/savedata/PersistentDataManager.hpp"
#include "platform/engine/Time.hpp"

namespace {
// Time scale regained per real second after a freeze ends under the tutorial.
constexpr float kFadeOutRate = 2.0f;
}  // namespace

void TutorialHelpBird::OnEnable() {
    shownFor_ = 0.0f;
    if (speechBubble) {
        speechBubble->SetActive(true);
    }
}

void TutorialHelpBird::Update() {
    if (fadeOut) {
        const float scale =
            std::min(1.0f, platform::Time::timeScale() + kFadeOutRate * platform::Time::unscaledDeltaTime());
        platform::Time::SetTimeScale(scale);
        if (scale >= 1.0f) {
            fadeOut = false;
            if (speechBubble) {
                speechBubble->SetActive(false);
            }
        }
        return;
    }
    // The hint counts real time, so a pause in between does not cut it short.
    shownFor_ += platform::Time::unscaledDeltaTime();
    if (shownFor_ >= hintSeconds) {
        EndTutorial();
    }
}

void TutorialHelpBird::EnableFadeOut() {
    fadeOut = true;
}

void TutorialHelpBird::EndTutorial() {
    // Gears spawn from the tutorial's end in a tutorial run, not from the first gear tap.
    if (EnvironmentController* controller = EnvironmentController::GetInstance()) {
        if (controller->cogGen) {
            controller->cogGen->StartSpawns();
        }
        if (controller->scoreCtrl) {
            controller->scoreCtrl->ResetCombo();
        }
    }
    if (OptionsManager* options = OptionsManager::GetInstance()) {
        Models::SettingsOption& tutorial = options->GetSettingByID(Constants::SETTINGS_IDS_TUTORIAL);
        tutorial.active = false;
        options->persistentDataManager->UpdateSettings(tutorial);
    }
    Game::inTutorial = false;
    if (speechBubble) {
        speechBubble->SetActive(false);
    }
    gameObject()->SetActive(false);
}

const platform::MethodTable& TutorialHelpBird::Methods() const {
    static const auto table =
        platform::MethodTable::Of<TutorialHelpBird>({{"EnableFadeOut", &TutorialHelpBird::EnableFadeOut},
                                                     {"EndTutorial", &TutorialHelpBird::EndTutorial}});
    return table;
}
