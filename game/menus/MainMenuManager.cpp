#include "game/menus/MainMenuManager.hpp"

#include "game/core/EnvironmentController.hpp"
#include "game/core/Game.hpp"
#include "game/core/GameState.hpp"
#include "game/core/OptionsManager.hpp"
#include "game/models/Constants.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/engine/Time.hpp"
#include "platform/render/Camera.hpp"
#include "platform/ui/Canvas.hpp"

namespace {
constexpr float kPauseFreezeDelay = 0.3f;
constexpr float kPauseUnlockDelay = 1.1f;
constexpr float kResumeDelay = 1.0f;
constexpr float kResumeUnfreezeDelay = 0.5f;
constexpr float kTutorialOrGearsDelay = 0.5f;
constexpr float kHeadStartDelay = 0.01f;
constexpr float kStartLineDelay = 0.7f;
}  // namespace

void MainMenuManager::Start() {
    // A "Restart" load goes straight into a run: the home content never shows, so tap-to-play is never
    // armed, or the run's first tap on empty screen (a gear tap included) would start the run again.
    if (GameState::State == "Restart") {
        if (transform()->childCount() > 0) {
            transform()->GetChild(0)->gameObject()->SetActive(false);
        }
    }
    if (EnvironmentController* controller = EnvironmentController::GetInstance()) {
        mainCamera = controller->mainCamera;
    }
}

platform::Animator* MainMenuManager::MenuAnimator() const {
    return GetComponent<platform::Animator>();
}

platform::Animator* MainMenuManager::TapToPlayIndicator() const {
    if (!MainModal || MainModal->transform()->childCount() < 2) {
        return nullptr;
    }
    platform::Transform* holder = MainModal->transform()->GetChild(1);
    if (holder->childCount() < 1) {
        return nullptr;
    }
    return holder->GetChild(0)->GetComponent<platform::Animator>();
}

void MainMenuManager::SetMenuCanvasEnabled(bool enabled) {
    if (Canvas) {
        if (auto* canvas = Canvas->GetComponent<platform::Canvas>()) {
            canvas->SetEnabled(enabled);
        }
    }
}

bool MainMenuManager::TutorialOn() {
    OptionsManager* options = OptionsManager::GetInstance();
    return options != nullptr && options->GetSettingByID(Constants::SETTINGS_IDS_TUTORIAL).active;
}

void MainMenuManager::StartMainMenu() {
    MainMenuStart();
    if (screenLock) {
        screenLock->SetActive(false);
    }
}

void MainMenuManager::MainMenuStart() {
    platform::Animator* animator = MenuAnimator();
    if (animator != nullptr) {
        animator->SetEnabled(true);
    }
    if (MainModal) {
        MainModal->SetActive(true);
    }
    if (animator != nullptr) {
        animator->Play("GameStarting 1");
    }
    PlayMenuSlideSound();
    changeTapToPlay = true;
}

void MainMenuManager::EnableClickDismisser() {
    disableTapToPlay = !changeTapToPlay;
    if (platform::Animator* indicator = TapToPlayIndicator()) {
        indicator->SetBool("active", !disableTapToPlay);
    }
}

void MainMenuManager::DisableMainMenuAnimator() {
    if (platform::Animator* animator = MenuAnimator()) {
        animator->SetEnabled(false);
    }
}

void MainMenuManager::EnableInput() {
    disableInput = false;
}

void MainMenuManager::OnClickDismiss() {
    if (disableInput) {
        return;
    }
    if (!disableTapToPlay) {
        disableInput = true;
        StartGame();
        changeTapToPlay = false;
    }
    // Disarmed, a tap closes the open home sub-panel; the home screen has none yet.
}

void MainMenuManager::InputEnabler(bool exchange) {
    disableInput = exchange ? !disableInput : false;
}

void MainMenuManager::StartGame() {
    if (platform::Animator* animator = MenuAnimator()) {
        animator->Play("GameStarting1");
    }
    StartCoroutine(StartGameZoomOut(kStartLineDelay));
    if (platform::Animator* indicator = TapToPlayIndicator()) {
        indicator->SetBool("active", false);
    }
    PlayMenuSlideSound();
    changeTapToPlay = false;
}

platform::Routine MainMenuManager::StartGameZoomOut(float delay) {
    // The controller lives as long as this menu: both go with the scene.
    EnvironmentController* controller = EnvironmentController::GetInstance();
    controller->StartGame();

    co_await platform::WaitForSeconds(delay);
    // The tutorial keeps the UI camera: its dialogs draw through it.
    if (!TutorialOn() && uiCamera) {
        uiCamera->SetEnabled(false);
    }
    DisableMainMenuAnimator();
    if (platform::Transform* parent = transform()->parent()) {
        if (auto* menuCanvas = parent->GetComponent<platform::Canvas>()) {
            menuCanvas->SetEnabled(false);
        }
    }
    controller->InitStartLine();

    co_await platform::WaitForSeconds(kTutorialOrGearsDelay);
    controller->InitTutorial();
    controller->StartGears();

    co_await platform::WaitForSeconds(kHeadStartDelay);
    // The run controller's enableHeadStart (the head-start offer) joins here with the offer itself.
    if (mainCamera) {
        mainCamera->nearClipPlane = 0.0f;
    }
}

void MainMenuManager::Pause() {
    if (disableInput) {
        return;
    }
    PlayClickSound();
    EnvironmentController::GetInstance()->SetSoundMenuParameter(true);
    disableInput = true;
    SetMenuCanvasEnabled(true);
    Game::canPause = false;
    StartCoroutine(PauseStarting(kPauseFreezeDelay));
    inMenu = false;
    Game::inGame = false;
}

platform::Routine MainMenuManager::PauseStarting(float delay) {
    co_await WaitForRealSeconds(delay);
    if (uiCamera) {
        uiCamera->SetEnabled(true);
    }
    StartCoroutine(SetMenuOverlay(0.0f));
    if (PausePanel) {
        PausePanel->SetActive(true);
    }
    if (screenLock) {
        screenLock->SetActive(true);
    }
    if (PausePanel) {
        if (auto* animator = PausePanel->GetComponent<platform::Animator>()) {
            animator->Play("PauseStarting");
        }
    }
    co_await WaitForRealSeconds(kPauseUnlockDelay);
    disableInput = false;
}

void MainMenuManager::CallBackButtonPause() {
    if (disableInput) {
        return;
    }
    PlayClickSound();
    EnvironmentController::GetInstance()->SetSoundMenuParameter(false);
    disableInput = true;
    StartCoroutine(PlayButtonPause(kResumeDelay));
    inMenu = true;
}

platform::Routine MainMenuManager::PlayButtonPause(float delay) {
    PlayClickSound();
    if (PausePanel) {
        if (auto* animator = PausePanel->GetComponent<platform::Animator>()) {
            animator->Play("PauseEnding");
        }
    }
    StartCoroutine(SetMenuOverlay(kResumeUnfreezeDelay));
    co_await WaitForRealSeconds(delay);
    disableInput = false;
    if (PausePanel) {
        PausePanel->SetActive(false);
    }
    Game::canPause = true;
    if (screenLock) {
        screenLock->SetActive(false);
    }
    if (uiCamera) {
        uiCamera->SetEnabled(false);
    }
    SetMenuCanvasEnabled(false);
    Game::inGame = true;
}

platform::Routine MainMenuManager::SetMenuOverlay(float delay) {
    co_await WaitForRealSeconds(delay);
    EnvironmentController* controller = EnvironmentController::GetInstance();
    if (overlayActive) {
        controller->iniUnfreezeGameScene();
        overlayActive = false;
    } else {
        controller->FreezeGameScene();
        overlayActive = true;
    }
}

platform::Routine MainMenuManager::WaitForRealSeconds(float delay) {
    const float end = platform::Time::realtimeSinceStartup() + delay;
    while (platform::Time::realtimeSinceStartup() < end) {
        co_await platform::NextFrame();
    }
}

void MainMenuManager::PlayClickSound() {
    platform::AudioSystem::PlayOneShot("event:/UI/General/Button click", transform()->position());
}

void MainMenuManager::PlayMenuSlideSound() {
    platform::AudioSystem::PlayOneShot("event:/UI/General/Slide", transform()->position());
}

void MainMenuManager::PlayMenuEnterExitSound() {
    platform::AudioSystem::PlayOneShot(
        inMenu ? "event:/UI/General/Menu Exit" : "event:/UI/General/Menu Enter", transform()->position());
}

const platform::MethodTable& MainMenuManager::Methods() const {
    static const auto table = platform::MethodTable::Of<MainMenuManager>({
        {"StartMainMenu", &MainMenuManager::StartMainMenu},
        {"OnClickDismiss", &MainMenuManager::OnClickDismiss},
        {"Pause", &MainMenuManager::Pause},
        {"CallBackButtonPause", &MainMenuManager::CallBackButtonPause},
        {"PlayMenuEnterExitSound", &MainMenuManager::PlayMenuEnterExitSound},
        {"EnableClickDismisser", &MainMenuManager::EnableClickDismisser},
        {"DisableMainMenuAnimator", &MainMenuManager::DisableMainMenuAnimator},
        {"EnableInput", &MainMenuManager::EnableInput},
        {"MainMenuStart", &MainMenuManager::MainMenuStart},
        {"StartGameZoomOut", &MainMenuManager::StartGameZoomOut},
        {"SetMenuOverlay", &MainMenuManager::SetMenuOverlay},
        {"PauseStarting", &MainMenuManager::PauseStarting},
        {"PlayButtonPause", &MainMenuManager::PlayButtonPause},
    });
    return table;
}
