/*
 * Drives the home menu, its full-screen panels, the pause screen and the way into a run. Presses
 * pass the disableInput lock, start an animation and often a timed routine, which swaps panels and
 * then releases the lock. changeTapToPlay holds the wanted tap state, and EnableClickDismisser
 * turns it into disableTapToPlay, which taps and the back key read. type remembers where a panel
 * was opened from, so BackButton can return there. SetMenuOverlay freezes and unfreezes the game
 * behind the panels by turns.
 */
#include "game/menus/MainMenuManager.hpp"

#include "game/services/SocialHelper.hpp"

#include "game/core/EnvironmentController.hpp"
#include "game/core/Game.hpp"
#include "game/core/GameState.hpp"
#include "game/core/OptionsManager.hpp"
#include "game/menus/ContentAnimHorizontal.hpp"
#include "game/menus/ExitDialog.hpp"
#include "game/menus/ModalOptionsManager.hpp"
#include "game/menus/ModalsManager.hpp"
#include "game/menus/ScreenManager.hpp"
#include "game/models/Constants.hpp"
#include "game/progression/MissionManager.hpp"
#include "game/store/ColorPick.hpp"
#include "game/store/GiftsManager.hpp"
#include "game/store/MainCustomClothesManager.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/config/DeploymentConfig.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Mathf.hpp"
#include "platform/engine/Time.hpp"
#include "platform/input/Device.hpp"
#include "platform/input/Input.hpp"
#include "platform/render/Camera.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Text.hpp"

#include <array>
#include <map>

namespace {
// All delays are in seconds. Panel, pause and hop routines wait in real time, so they go on while
// the game is frozen; StartGameZoomOut waits through WaitForSeconds instead.
constexpr float kPanelOpenDelay = 0.5f;
constexpr float kPanelUnlockDelay = 0.7f;
constexpr float kPanelCloseDelay = 1.0f;
constexpr float kPanelUnfreezeDelay = 0.5f;
constexpr float kStoreHopDelay = 0.7f;
constexpr float kPauseFreezeDelay = 0.3f;
constexpr float kPauseUnlockDelay = 1.1f;
constexpr float kResumeDelay = 1.0f;
constexpr float kResumeUnfreezeDelay = 0.5f;
constexpr float kTutorialOrGearsDelay = 0.5f;
constexpr float kHeadStartDelay = 0.01f;
constexpr float kStartLineDelay = 0.7f;
// The scroll loop's "RPM" never quite stops, so the loop is never silent by its parameter alone.
constexpr float kScrollRpmFloor = 0.001f;
// The music's "TRANSITION" in the store and after it.
constexpr float kStoreMusic = 2.0f;
// EnterStore sets the store value and LeaveStore this one; the two calls have to stay paired.
constexpr float kAfterStoreMusic = 1.0f;

// Static storage, so the links outlive any one menu and can be set before a menu exists. The
// std::less<> comparator lets OpenLink search with a string_view without building a string.
std::map<std::string, std::string, std::less<>>& OutwardLinks() {
    static std::map<std::string, std::string, std::less<>> links;
    return links;
}
}  // namespace

void MainMenuManager::SetOutwardLinks(const platform::DeploymentConfig& config) {
    // Cleared first, so a link absent from the new configuration does not survive from the
    // previous one. A name without a link gets no entry, and OpenLink then logs a warning.
    OutwardLinks().clear();
    for (const char* name : {"website", "facebook", "twitter", "storePage"}) {
        if (const std::optional<std::string> link = config.Link(name)) {
            OutwardLinks().emplace(name, *link);
        }
    }
}

void MainMenuManager::Start() {
    // A "Restart" load goes straight into a run: the home content never shows, so tap-to-play is never
    // armed, or the run's first tap on empty screen (a gear tap included) would start the run again.
    if (GameState::State == "Restart") {
        if (transform()->childCount() > 0) {
            transform()->GetChild(0)->gameObject()->SetActive(false);
        }
    }
    // The canvas woke the full-screen panels at creation; they show only when opened.
    for (const platform::Ref<platform::GameObject>& panel : {StorePanel, OptionsPanel, CreditsPanel}) {
        if (panel) {
            panel->SetActive(false);
        }
    }
    // One instance serves the whole life of the menu: the sound effect methods start and stop it,
    // and OnDestroy releases it.
    scrollEv = platform::AudioSystem::CreateInstance(scroll);
    rpmParam = scrollEv.GetParameter("RPM");
    rpmParam.SetValue(0.0f);
    if (EnvironmentController* controller = EnvironmentController::GetInstance()) {
        mainCamera = controller->mainCamera;
    }
}

void MainMenuManager::Update() {
    if (platform::Input::GetKeyDown(platform::KeyCode::Escape)) {
        OnBackKey();
    }
}

void MainMenuManager::OnBackKey() {
    // A dialog takes the key for itself, also while it slides out.
    if (ModalsManager* modals = ModalsManager::GetInstance();
        modals != nullptr && modals->transform()->childCount() > 0) {
        return;
    }
    // While a transition runs the key is dropped, not queued.
    if (disableInput) {
        return;
    }
    // The key counts only where the panel's own back button could be tapped: panel on, button
    // shown, enabled and interactable.
    auto shownWithBack = [](const platform::Ref<platform::GameObject>& panel,
                            const platform::Ref<platform::Button>& back) {
        return panel && panel->activeSelf() && back && back->isActiveAndEnabled() && back->interactable;
    };
    // With the home content hidden a full-screen panel must be up. The first match is closed, so a
    // store opened from the pause screen is asked before the pause panel.
    if (!MainModal || !MainModal->activeSelf()) {
        if (shownWithBack(StorePanel, storeBackButton)) {
            BackButton(StorePanel.Get());
        } else if (shownWithBack(OptionsPanel, optionsBackButton)) {
            BackButton(OptionsPanel.Get());
        } else if (shownWithBack(CreditsPanel, creditsBackButton)) {
            BackButton(CreditsPanel.Get());
        } else if (shownWithBack(PausePanel, pauseBackButton)) {
            CallBackButtonPause();
        } else {
            return;
        }
        inMenu = true;
        changeTapToPlay = true;
        return;
    }
    // A disarmed tap-to-play means that a sub-panel is open or still moving, so the key closes
    // sub-panels; the exit question comes up on the armed home screen alone.
    if (disableTapToPlay) {
        CloseSubPanels(true);
        return;
    }
    ExitDialog::Open();
}

void MainMenuManager::OnDestroy() {
    // A menu destroyed before Start ran has no valid instance to stop. The fade-out lets the loop
    // end softly although the handle is released at once.
    if (scrollEv.IsValid()) {
        scrollEv.Stop(platform::StopMode::AllowFadeout);
        scrollEv.Release();
    }
}

platform::Animator* MainMenuManager::MenuAnimator() const {
    return GetComponent<platform::Animator>();
}

platform::Animator* MainMenuManager::TapToPlayIndicator() const {
    // The indicator is the first child of MainModal's second child. Both counts are tested before
    // indexing, and callers accept null.
    if (!MainModal || MainModal->transform()->childCount() < 2) {
        return nullptr;
    }
    platform::Transform* holder = MainModal->transform()->GetChild(1);
    if (holder->childCount() < 1) {
        return nullptr;
    }
    return holder->GetChild(0)->GetComponent<platform::Animator>();
}

void MainMenuManager::PlayOnMenu(std::string_view state) {
    // A panel button may name no home state of its own.
    if (state.empty()) {
        return;
    }
    if (platform::Animator* animator = MenuAnimator()) {
        animator->Play(state);
    }
}

void MainMenuManager::PlayOnPanel(const platform::GameObject* panel, std::string_view state) {
    // A missing panel or animator just means no animation: the routines run on timers, not on the
    // animation's end, so they still finish and release the lock.
    if (panel == nullptr) {
        return;
    }
    if (auto* animator = panel->GetComponent<platform::Animator>()) {
        animator->Play(state);
    }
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
    // Without an options manager the tutorial counts as off.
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
        // DisableMainMenuAnimator may have switched the animator off, so it is enabled before a
        // state is played.
        animator->SetEnabled(true);
    }
    if (MainModal) {
        MainModal->SetActive(true);
    }
    if (animator != nullptr) {
        animator->Play("GameStarting 1");
    }
    PlayMenuSlideSound();
    // This only asks for tap-to-play; taps start a run after EnableClickDismisser has applied it.
    changeTapToPlay = true;
}

void MainMenuManager::EnableClickDismisser() {
    // Every home state ends here: once the wardrobe has left, its frame is switched off and costs nothing.
    if (!isClothesPressed && clothesFrame) {
        clothesFrame->SetActive(false);
    }
    // Here the wish becomes the state. Opening the objectives sets changeTapToPlay to false, so at
    // the animation's end disableTapToPlay is true and the next tap closes them; closing them
    // reverses both.
    disableTapToPlay = !changeTapToPlay;
    if (platform::Animator* indicator = TapToPlayIndicator()) {
        indicator->SetBool("active", !disableTapToPlay);
    }
}

void MainMenuManager::DisableMainMenuAnimator() {
    if (platform::Animator* animator = MenuAnimator()) {
        // MainMenuStart and MainMenu switch it on again; in between, PlayOnMenu has no running
        // animator to show a state.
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
        // Locked before StartGame, so a double tap cannot start the run's routine twice. StartGame
        // does not release the lock itself.
        disableInput = true;
        StartGame();
        changeTapToPlay = false;
        return;
    }
    // Disarmed: the tap closes whatever sub-panels are open, and never also starts a run.
    CloseSubPanels(false);
}

void MainMenuManager::CloseSubPanels(bool byBackKey) {
    // These are separate tests, not a chain, so one tap closes every sub-panel that may close.
    // Each raises changeTapToPlay, and the tap is armed again once the home animation has ended.
    if (isObjectivePressed) {
        PlayOnMenu("ObjectivesOut");
        isObjectivePressed = false;
        PlayMenuSlideSound();
        changeTapToPlay = true;
    }
    if (isExtrasPressed) {
        PlayOnMenu("ExtrasOut");
        isExtrasPressed = false;
        PlayMenuSlideSound();
        changeTapToPlay = true;
    }
    auto closeWardrobe = [this] {
        // An open colour picker keeps the wardrobe in place, so the first tap ends the picker and
        // a later one closes the wardrobe.
        if (isClothesPressed && !isColorPickPressed) {
            PlayOnMenu("ClothesOut");
            isClothesPressed = false;
            PlayMenuSlideSound();
            changeTapToPlay = true;
        }
    };
    // The back key looks at the wardrobe before the gift machine, and leaves the machine's video button be.
    if (byBackKey) {
        closeWardrobe();
    }
    // A gift being handled keeps the machine open.
    if (isGiftsPressed && giftsManager && giftsManager->giftDismissable) {
        CloseGifts(!byBackKey);
        PlayMenuSlideSound();
    }
    if (!byBackKey) {
        closeWardrobe();
    }
    // The picker comes last on purpose: were it ended before the wardrobe test, a cleared
    // isColorPickPressed would let the same tap close the wardrobe too.
    MainCustomClothesManager* wardrobe =
        ClothesScrollView ? ClothesScrollView->GetComponent<MainCustomClothesManager>() : nullptr;
    if (isColorPickPressed && wardrobe != nullptr && wardrobe->colorPickObj) {
        if (auto* picker = wardrobe->colorPickObj->GetComponent<ColorPick>()) {
            picker->EndAndSetColor();
        }
        PlayMenuSlideSound();
    }
}

void MainMenuManager::InputEnabler(bool exchange) {
    // A flip would let one stray animation event lock the menu for good; every caller means a release.
    (void)exchange;
    disableInput = false;
}

void MainMenuManager::Objectives() {
    if (disableInput) {
        return;
    }
    PlayClickSound();
    PlayMenuSlideSound();
    // The flag still holds the old state on these lines. Closed: "ObjectivesIn" plays,
    // changeTapToPlay becomes false and the flag true. Open: "ObjectivesOut" plays and both values
    // reverse. Flipping the flag earlier would swap the animations.
    PlayOnMenu(isObjectivePressed ? "ObjectivesOut" : "ObjectivesIn");
    changeTapToPlay = isObjectivePressed;
    isObjectivePressed = !isObjectivePressed;
}

void MainMenuManager::Extras() {
    if (disableInput) {
        return;
    }
    PlayClickSound();
    PlayMenuSlideSound();
    // Works as in Objectives: the old flag picks the animation and the tap state, and is flipped
    // last.
    PlayOnMenu(isExtrasPressed ? "ExtrasOut" : "ExtrasIn");
    changeTapToPlay = isExtrasPressed;
    isExtrasPressed = !isExtrasPressed;
}

void MainMenuManager::Clothes() {
    // The colour picker is closed first (its tick, a tap outside or the back key), so it never stays up
    // over a wardrobe that has left.
    if (disableInput || isColorPickPressed) {
        return;
    }
    PlayClickSound();
    PlayMenuSlideSound();
    PlayOnMenu(isClothesPressed ? "ClothesOut" : "ClothesIn");
    if (isClothesPressed) {
        // The frame stays on here because it still has to slide out; EnableClickDismisser switches
        // it off when that is done.
        changeTapToPlay = true;
        EndScrollSoundEffect();
    } else {
        // The frame was switched off after the last visit, so it comes back on before the tabs are
        // refreshed.
        if (clothesFrame) {
            clothesFrame->SetActive(true);
        }
        if (ClothesScrollView) {
            if (auto* wardrobe = ClothesScrollView->GetComponent<MainCustomClothesManager>()) {
                wardrobe->UpdateTabs();
            }
        }
        changeTapToPlay = false;
        StartScrollSoundEffect();
    }
    isClothesPressed = !isClothesPressed;
}

void MainMenuManager::Gifts() {
    // giftDismissable is tested for opening and closing alike, so a press while a gift is being
    // handled changes nothing.
    if (disableInput || !giftsManager || !giftsManager->giftDismissable) {
        return;
    }
    PlayClickSound();
    PlayMenuSlideSound();
    if (isGiftsPressed) {
        CloseGifts(true);
        return;
    }
    PlayOnMenu("GiftsIn");
    // The machine is switched on at each opening, because AnimRestartClaw switches it off after a
    // close.
    giftsManager->ShowMachine(true);
    giftsManager->inbegin = true;
    if (giftsManager->giftAdButton) {
        giftsManager->giftAdButton->SetActive(false);
    }
    StartScrollSoundEffect();
    changeTapToPlay = false;
    isGiftsPressed = true;
}

void MainMenuManager::CloseGifts(bool hideVideoButton) {
    PlayOnMenu("GiftsOut");
    // giftsManager is not tested here; both callers have done so. The machine itself stays on
    // while it slides out.
    giftsManager->StopEverythingGiftRelated();
    giftsManager->inbegin = false;
    // The button gets its exit animation only if it is really on screen, that is, active along
    // with all its parents.
    if (hideVideoButton && giftsManager->giftAdButton && giftsManager->giftAdButton->activeInHierarchy()) {
        if (auto* animator = giftsManager->giftAdButton->GetComponent<platform::Animator>()) {
            animator->Play("moreButtonOut");
        }
    }
    EndScrollSoundEffect();
    changeTapToPlay = true;
    isGiftsPressed = false;
}

void MainMenuManager::AnimStartClaw() {
    if (giftsManager) {
        giftsManager->VerifyNewGift();
    }
}

void MainMenuManager::AnimDestroyGift() {
    if (giftsManager) {
        giftsManager->DestroyUnopenedGift();
    }
}

void MainMenuManager::AnimRestartClaw() {
    if (!giftsManager) {
        return;
    }
    // The claw is reset while the machine is still on. isGiftsPressed is then read afresh, so a
    // machine reopened before this event stays visible.
    giftsManager->RestartClawAnim();
    // Closed, the machine is switched off and costs nothing.
    if (!isGiftsPressed) {
        giftsManager->ShowMachine(false);
    }
}

void MainMenuManager::ClothesMainToStore() {
    PlayMenuSlideSound();
    if (disableInput || isColorPickPressed) {
        return;
    }
    PlayClickSound();
    PlayOnMenu("ClothesOutFast");
    isClothesPressed = false;
    // The wardrobe gets 0.7 s to leave before the store panel replaces the home content, against
    // 0.5 s for a panel opened through Menu.
    StartCoroutine(MenuStarting(kPanelUnlockDelay, StorePanel, ""));
    inMenu = false;
}

void MainMenuManager::AnimateClothesContent() {
    if (clothesFrame) {
        if (auto* switcher = clothesFrame->GetComponent<ContentAnimHorizontal>()) {
            switcher->animateContent();
        }
    }
}

void MainMenuManager::ChangeGearUpdaterClothes() {
    if (ClothesScrollView) {
        if (auto* wardrobe = ClothesScrollView->GetComponent<MainCustomClothesManager>()) {
            // The value is flipped, not set, so this has to run in pairs: once as the wardrobe
            // comes and once as it goes.
            wardrobe->inClothes = !wardrobe->inClothes;
        }
    }
}

void MainMenuManager::SetAnimString(std::string value) {
    // anim names the home state that the next Menu press plays; an empty string plays none.
    anim = std::move(value);
}

void MainMenuManager::SetTypeString(std::string value) {
    // Has to be set before Menu is called, and it outlives that press: BackButton reads it later
    // to choose between the pause screen, the game over screen and home.
    type = std::move(value);
}

void MainMenuManager::Menu(platform::GameObject* panel) {
    if (disableInput) {
        return;
    }
    PlayClickSound();
    PlayMenuSlideSound();
    // The lock is held across the whole opening and released by MenuStarting after 0.5 + 0.7 = 1.2
    // s.
    disableInput = true;
    if (type == "achievements" || type == "leaderboard") {
        // Released either way: when the screen cannot open, the service says why on its own.
        ShowGamesServiceScreen(type);
        disableInput = false;
        return;
    }
    PlayOnMenu(anim);
    // This state also takes the extras away, so the flag must follow, or the next press on Extras
    // would play "ExtrasOut" on a closed panel.
    if (anim == "ExtrasPressOut") {
        isExtrasPressed = false;
    }
    if (type == "generic") {
        // The prefix selects the panel's animation: a generic panel plays "Starting", the credits
        // panel "CreditsStarting".
        StartCoroutine(MenuStarting(kPanelOpenDelay, platform::Ref<platform::GameObject>(panel), ""));
        inMenu = false;
        changeTapToPlay = false;
    } else if (type == "credits") {
        StartCoroutine(MenuStarting(kPanelOpenDelay, platform::Ref<platform::GameObject>(panel), "Credits"));
        inMenu = false;
    } else {
        // No routine will end this press, so nothing else would release the lock.
        platform::Log::Warning("MainMenuManager.Menu: no panel of type \"{}\"", type);
        disableInput = false;
    }
}

void MainMenuManager::GOExtras(std::string value) {
    PlayClickSound();
    // The && chain asks the service for these two values alone; the lock is released when its
    // screen did open.
    if ((value == "achievements" || value == "leaderboard") && ShowGamesServiceScreen(value)) {
        disableInput = false;
    }
}

bool MainMenuManager::ShowGamesServiceScreen(std::string_view kind) {
    // Everything but "achievements" shows the leaderboard, so callers check the kind first, as
    // Menu and GOExtras do.
    return kind == "achievements" ? SocialHelper::ShowAchievementsUI() : SocialHelper::ShowLeaderboardUI();
}

void MainMenuManager::OpenLink(std::string_view name) {
    // The lock is respected but not taken, since opening a link starts no transition that would
    // have to release it.
    if (disableInput) {
        return;
    }
    PlayClickSound();
    const auto& links = OutwardLinks();
    const auto link = links.find(name);
    if (link == links.end()) {
        platform::Log::Warning("MainMenuManager: no \"{}\" link is configured", name);
        return;
    }
    platform::Device::OpenURL(link->second);
}

void MainMenuManager::OpenGameURLPage() {
    OpenLink("website");
}

void MainMenuManager::OpenGameFacebookPage() {
    OpenLink("facebook");
}

void MainMenuManager::OpenGameRating() {
    OpenLink("storePage");
}

void MainMenuManager::OpenTwitterPage() {
    OpenLink("twitter");
}

void MainMenuManager::StartGame() {
    if (platform::Animator* animator = MenuAnimator()) {
        animator->Play("GameStarting1");
    }
    // The run is started by the routine; this method does not test the lock, which OnClickDismiss
    // has done.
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
    // From here the steps follow in game time: the start line at 0.7 s, the tutorial and the gears
    // at 1.2 s, the head start at 1.21 s.
    controller->StartGame();

    co_await platform::WaitForSeconds(delay);
    // The tutorial keeps the UI camera: its dialogs draw through it.
    if (!TutorialOn() && uiCamera) {
        uiCamera->SetEnabled(false);
    }
    // The menu is out of view by now, so its animator and its parent's canvas stop costing time
    // during the run.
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
    controller->enableHeadStart();
    if (mainCamera) {
        mainCamera->nearClipPlane = 0.0f;
    }
}

void MainMenuManager::Pause() {
    if (disableInput) {
        return;
    }
    PlayClickSound();
    // The controller is used without a test: pausing needs a running game and so a live
    // controller.
    EnvironmentController::GetInstance()->SetSoundMenuParameter(true);
    disableInput = true;
    // The canvas was switched off for the run and is needed before the panel can show; the UI
    // camera follows 0.3 s later in PauseStarting.
    SetMenuCanvasEnabled(true);
    // Stays false until PlayButtonPause has finished, so the game cannot be paused again while the
    // pause screen is up or leaving.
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
    // A delay of 0 freezes the game without waiting a frame. From here on only real-time waits are
    // of use.
    StartCoroutine(SetMenuOverlay(0.0f));
    if (PausePanel) {
        PausePanel->SetActive(true);
    }
    // The slots show the missions as they stand at the press; a hop to the store and back keeps them.
    const std::array<std::pair<platform::Text*, platform::GameObject*>, 3> slots = {
        std::pair{mission1txt.Get(), mission1.Get()},
        std::pair{mission2txt.Get(), mission2.Get()},
        std::pair{mission3txt.Get(), mission3.Get()},
    };
    MissionManager* missions = MissionManager::GetInstance();
    for (int level = 1; level <= 3; ++level) {
        const Models::Mission* active =
            missions != nullptr ? missions->GetActiveMissionByLevel(level) : nullptr;
        // The mission is copied, so the slot is filled from this menu's own value. Each pass
        // overwrites it, and after the loop it holds level 3's mission or nothing.
        tempMission = active != nullptr ? std::optional<Models::Mission>(*active) : std::nullopt;
        // Levels count from 1 and the array from 0, so level 3 uses slots[2].
        const auto& [label, slot] = slots[static_cast<std::size_t>(level - 1)];
        if (tempMission) {
            MissionManager::ConfigureMissionGameObject(label, slot, &*tempMission, 0.0f, 1.0f);
        } else if (label != nullptr) {
            // A level with nothing to give (or missions not ready yet) shows an empty slot.
            label->text.clear();
        }
    }
    if (screenLock) {
        screenLock->SetActive(true);
    }
    PlayOnPanel(PausePanel.Get(), "PauseStarting");
    // Input comes back 0.3 + 1.1 = 1.4 s after the pause press.
    co_await WaitForRealSeconds(kPauseUnlockDelay);
    disableInput = false;
}

void MainMenuManager::CallBackButtonPause() {
    if (disableInput) {
        return;
    }
    PlayClickSound();
    EnvironmentController::GetInstance()->SetSoundMenuParameter(false);
    // Locked until PlayButtonPause ends 1 s later, so a second press cannot start another resume,
    // whose overlay call would freeze the game again.
    disableInput = true;
    StartCoroutine(PlayButtonPause(kResumeDelay));
    inMenu = true;
}

platform::Routine MainMenuManager::PlayButtonPause(float delay) {
    PlayClickSound();
    PlayOnPanel(PausePanel.Get(), "PauseEnding");
    // The unfreeze begins 0.5 s into the 1 s exit, so the scene is already coming back when the
    // panel goes off.
    StartCoroutine(SetMenuOverlay(kResumeUnfreezeDelay));
    co_await WaitForRealSeconds(delay);
    disableInput = false;
    if (PausePanel) {
        PausePanel->SetActive(false);
    }
    // Set after the wait, together with inGame below: the game counts as running again only once
    // the panel has gone.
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

void MainMenuManager::EnterStore() {
    // The store's shown screens refresh before it opens.
    if (StorePanel && StorePanel->transform()->childCount() > 0) {
        platform::Transform* screens = StorePanel->transform()->GetChild(0);
        for (int i = 0; i < screens->childCount(); ++i) {
            platform::GameObject* screen = screens->GetChild(i)->gameObject();
            if (auto* manager = screen->GetComponent<ScreenManager>();
                manager != nullptr && screen->activeSelf()) {
                manager->WillBecomeActive();
            }
        }
    }
    StartScrollSoundEffect();
    if (EnvironmentController* controller = EnvironmentController::GetInstance()) {
        controller->SetMusicTransitionParameter(kStoreMusic);
    }
}

void MainMenuManager::EnterOptions() {
    if (ModalOptionsManager* settings = ModalOptionsManager::GetInstance()) {
        settings->WillBecomeActive();
    }
    StartScrollSoundEffect();
}

void MainMenuManager::LeaveStore() {
    EndScrollSoundEffect();
    if (EnvironmentController* controller = EnvironmentController::GetInstance()) {
        controller->SetMusicTransitionParameter(kAfterStoreMusic);
    }
}

platform::Routine MainMenuManager::MenuStarting(float delay, platform::Ref<platform::GameObject> panel,
                                                std::string prefix) {
    // The panel and the prefix are taken by value, because the caller returns at once and the
    // routine must own them across its waits.
    co_await WaitForRealSeconds(delay);
    if (panel) {
        panel->SetActive(true);
        if (panel == StorePanel) {
            EnterStore();
        } else if (panel == OptionsPanel) {
            EnterOptions();
        }
    }
    // The home animator is stopped before its content is hidden, so it cannot go on animating
    // behind the panel.
    DisableMainMenuAnimator();
    if (MainModal) {
        MainModal->SetActive(false);
    }
    if (screenLock) {
        screenLock->SetActive(true);
    }
    PlayOnPanel(panel.Get(), prefix + "Starting");
    inMenu = false;
    // Freezes the game behind the panel; the matching unfreeze is started by MenuEnding.
    StartCoroutine(SetMenuOverlay(0.0f));
    co_await WaitForRealSeconds(kPanelUnlockDelay);
    disableInput = false;
}

platform::Routine MainMenuManager::MenuEnding(float delay, platform::Ref<platform::GameObject> panel,
                                              std::string prefix) {
    PlayOnPanel(panel.Get(), prefix + "Ending");
    inMenu = true;
    StartCoroutine(SetMenuOverlay(kPanelUnfreezeDelay));
    // The test for null matters: a null panel would equal an unset StorePanel and wrongly count as
    // leaving the store.
    if (panel && panel == StorePanel) {
        LeaveStore();
    } else if (panel && panel == OptionsPanel) {
        EndScrollSoundEffect();
    }
    // The panel stays up for the full 1 s while its exit plays; the unfreeze requested above
    // begins at 0.5 s.
    co_await WaitForRealSeconds(delay);
    disableInput = false;
    if (panel) {
        panel->SetActive(false);
    }
    if (MainModal) {
        MainModal->SetActive(true);
    }
    if (screenLock) {
        screenLock->SetActive(false);
    }
    // Comes after MainModal is back on, so the home state plays on visible content.
    MainMenu();
}

void MainMenuManager::MainMenu() {
    if (platform::Animator* animator = MenuAnimator()) {
        animator->SetEnabled(true);
        // Three different states have similar names: "GameStarting" here, "GameStarting 1" with a
        // space in MainMenuStart, and "GameStarting1" in StartGame.
        animator->Play("GameStarting");
    }
    if (screenLock) {
        screenLock->SetActive(false);
    }
    PlayMenuSlideSound();
    changeTapToPlay = true;
}

void MainMenuManager::BackButton(platform::GameObject* panel) {
    if (disableInput) {
        return;
    }
    PlayClickSound();
    disableInput = true;
    // The free-acorns screen stops its once-a-second countdown here once the store has it.
    if (type == "pause") {
        StartCoroutine(StoreBackButtonPause(kStoreHopDelay));
        inMenu = true;
    } else if (type == "gameOver") {
        StartCoroutine(StoreBackButtonGameOver(kStoreHopDelay));
        inMenu = true;
    } else {
        // Home panels are the default case. The credits prefix must match the one used at the
        // opening, so "CreditsEnding" follows "CreditsStarting".
        StartCoroutine(MenuEnding(kPanelCloseDelay, platform::Ref<platform::GameObject>(panel),
                                  type == "credits" ? "Credits" : ""));
        inMenu = true;
        changeTapToPlay = true;
    }
}

void MainMenuManager::StoreFromPause() {
    if (disableInput) {
        return;
    }
    PlayClickSound();
    disableInput = true;
    // type is not set here; it must be "pause" by the time BackButton runs for the store to lead
    // back to the pause screen.
    StartCoroutine(StoreButtonPause(kStoreHopDelay));
    inMenu = true;
}

void MainMenuManager::StoreFromGameOver() {
    if (disableInput) {
        return;
    }
    PlayClickSound();
    disableInput = true;
    // Likewise needs type to be "gameOver" for the way back.
    StartCoroutine(StoreButtonGameOver(kStoreHopDelay));
    inMenu = true;
}

// The hops swap two panels over the frozen game; none of them touches the freeze.
platform::Routine MainMenuManager::SwapPanels(platform::Ref<platform::GameObject> from, std::string ending,
                                              platform::Ref<platform::GameObject> to, std::string starting,
                                              float delay) {
    // Panels and state names come by value, since they must last across both waits after the
    // caller has returned.
    PlayOnPanel(from.Get(), ending);
    disableInput = true;
    // The old panel has 0.7 s to leave, and the new one another 0.7 s before input returns: 1.4 s
    // for a whole hop.
    co_await WaitForRealSeconds(delay);
    if (from) {
        from->SetActive(false);
    }
    if (to) {
        to->SetActive(true);
    }
    PlayOnPanel(to.Get(), starting);
    inMenu = false;
    co_await WaitForRealSeconds(kPanelUnlockDelay);
    disableInput = false;
}

platform::Routine MainMenuManager::StoreButtonPause(float delay) {
    // Without a co_await of its own this is an ordinary function: the refresh, music and click
    // happen at the call, and the returned routine does the swap.
    EnterStore();
    PlayClickSound();
    return SwapPanels(PausePanel, "PauseEnding", StorePanel, "Starting", delay);
}

platform::Routine MainMenuManager::StoreBackButtonPause(float delay) {
    LeaveStore();
    PlayClickSound();
    // The pause panel comes back as it was left; its mission slots are not filled again.
    return SwapPanels(StorePanel, "Ending", PausePanel, "PauseStarting", delay);
}

platform::Routine MainMenuManager::StoreButtonGameOver(float delay) {
    PlayClickSound();
    // The store is refreshed while its panel is still hidden, so it appears up to date when the
    // swap shows it.
    EnterStore();
    return SwapPanels(GameOverPanel, "GameOverEnding", StorePanel, "Starting", delay);
}

platform::Routine MainMenuManager::StoreBackButtonGameOver(float delay) {
    PlayClickSound();
    LeaveStore();
    return SwapPanels(StorePanel, "Ending", GameOverPanel, "GameOverStarting", delay);
}

platform::Routine MainMenuManager::SetMenuOverlay(float delay) {
    co_await WaitForRealSeconds(delay);
    EnvironmentController* controller = EnvironmentController::GetInstance();
    // A toggle, so calls must alternate: the first freezes and sets overlayActive, the next
    // unfreezes and clears it. Pause or MenuStarting makes the one, PlayButtonPause or MenuEnding
    // the other; an extra call would reverse the meaning of those that follow.
    if (overlayActive) {
        controller->iniUnfreezeGameScene();
        overlayActive = false;
    } else {
        controller->FreezeGameScene();
        overlayActive = true;
    }
}

platform::Routine MainMenuManager::WaitForRealSeconds(float delay) {
    // Compares real time once a frame, so a freeze does not stretch the wait. It ends on the first
    // frame at or after the end time, and a delay of 0 or less returns without giving up a frame.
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

void MainMenuManager::StartScrollSoundEffect() {
    // Set before the start, so the loop begins at its quietest and not at the value left by the
    // last scroll.
    rpmParam.SetValue(kScrollRpmFloor);
    scrollEv.Start();
}

void MainMenuManager::EndScrollSoundEffect() {
    rpmParam.SetValue(kScrollRpmFloor);
    // Cuts the loop off at once, unlike the fade-out in OnDestroy; the instance stays valid for
    // the next start.
    scrollEv.Stop(platform::StopMode::Immediate);
}

void MainMenuManager::SetScrollSoundEffectParam(float value) {
    // Held to 0.001 to 1: a list at rest sends 0 and gets 0.001, while 2.5 becomes 1.
    rpmParam.SetValue(platform::Mathf::Clamp(value, kScrollRpmFloor, 1.0f));
}

void MainMenuManager::PlayMenuEnterExitSound() {
    platform::AudioSystem::PlayOneShot(
        inMenu ? "event:/UI/General/Menu Exit" : "event:/UI/General/Menu Enter", transform()->position());
}

const platform::MethodTable& MainMenuManager::Methods() const {
    // The strings are the names that events and bindings use, so renaming a method must leave its
    // string alone. The table is built on the first call and shared by all instances.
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
        {"StoreButtonPause", &MainMenuManager::StoreButtonPause},
        {"StoreBackButtonPause", &MainMenuManager::StoreBackButtonPause},
        {"StoreButtonGameOver", &MainMenuManager::StoreButtonGameOver},
        {"StoreBackButtonGameOver", &MainMenuManager::StoreBackButtonGameOver},
        {"Objectives", &MainMenuManager::Objectives},
        {"Extras", &MainMenuManager::Extras},
        {"Clothes", &MainMenuManager::Clothes},
        {"ClothesMainToStore", &MainMenuManager::ClothesMainToStore},
        {"Gifts", &MainMenuManager::Gifts},
        {"AnimStartClaw", &MainMenuManager::AnimStartClaw},
        {"AnimDestroyGift", &MainMenuManager::AnimDestroyGift},
        {"AnimRestartClaw", &MainMenuManager::AnimRestartClaw},
        {"AnimateClothesContent", &MainMenuManager::AnimateClothesContent},
        {"ChangeGearUpdaterClothes", &MainMenuManager::ChangeGearUpdaterClothes},
        {"StoreFromPause", &MainMenuManager::StoreFromPause},
        {"StoreFromGameOver", &MainMenuManager::StoreFromGameOver},
        {"OpenGameURLPage", &MainMenuManager::OpenGameURLPage},
        {"OpenGameFacebookPage", &MainMenuManager::OpenGameFacebookPage},
        {"OpenGameRating", &MainMenuManager::OpenGameRating},
        {"OpenTwitterPage", &MainMenuManager::OpenTwitterPage},
        {"MainMenu", &MainMenuManager::MainMenu},
        {"SetAnimString", &MainMenuManager::SetAnimString},
        {"SetTypeString", &MainMenuManager::SetTypeString},
        {"Menu", &MainMenuManager::Menu},
        {"BackButton", &MainMenuManager::BackButton},
        {"GOExtras", &MainMenuManager::GOExtras},
        {"SetScrollSoundEffectParam", &MainMenuManager::SetScrollSoundEffectParam},
        {"StartScrollSoundEffect", &MainMenuManager::StartScrollSoundEffect},
        {"EndScrollSoundEffect", &MainMenuManager::EndScrollSoundEffect},
        {"PlayClickSound", &MainMenuManager::PlayClickSound},
        {"PlayMenuSlideSound", &MainMenuManager::PlayMenuSlideSound},
    });
    return table;
}
