#pragma once

#include "platform/engine/Component.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/Subscription.hpp"
#include "platform/engine/Vector3.hpp"

namespace platform {
class Animator;
class Button;
class Camera;
}  // namespace platform

/// The menu shell on the menu canvas: the home screen with tap-to-play, the start sequence of a run,
/// pause and resume, the menu sounds, and the input lock every menu action honours. Not a singleton:
/// the run controller reaches it through its `mainMenu` object.
class MainMenuManager : public platform::Component {
  public:
    /// The home content; the menu object's first child.
    platform::Ref<platform::GameObject> MainModal;
    /// The pause panel, with its PauseManager and an animator ("PauseStarting", "PauseEnding").
    platform::Ref<platform::GameObject> PausePanel;
    /// The pause panel's resume button.
    platform::Ref<platform::Button> pauseBackButton;
    /// The resume button's listener, which ends with this menu.
    platform::Subscription pauseBackClick;
    platform::Ref<platform::GameObject> CreditsPanel;
    /// The menu canvas object (the menu object's parent); its Canvas is switched on for pause.
    platform::Ref<platform::GameObject> Canvas;
    /// The menu has frozen the game view behind a panel.
    bool overlayActive = false;
    /// Full-screen blocker shown while a full-screen panel or the pause panel is up.
    platform::Ref<platform::GameObject> screenLock;
    /// The input lock.
    bool disableInput = false;
    /// Tap-to-play is disarmed: a tap on empty screen does not start a run. Disarmed until the home
    /// screen's entry commits it, so a tap behind the door cannot start a run the home screen then
    /// re-arms over.
    bool disableTapToPlay = true;
    /// The value tap-to-play takes at the next commit (EnableClickDismisser): true arms it.
    bool changeTapToPlay = false;
    platform::Ref<platform::Camera> uiCamera;
    /// The run controller's main camera, taken in the first frame.
    platform::Ref<platform::Camera> mainCamera;
    /// Selects the panel sound: set plays "Menu Exit", clear "Menu Enter".
    bool inMenu = false;
    /// Main-camera position of the menu framing.
    platform::Vector3 CamPos{0.0f, -2.9f, -10.0f};

    void Start() override;
    const platform::MethodTable& Methods() const override;

    /// Enters the home screen: MainMenuStart, then hides `screenLock`.
    void StartMainMenu();
    /// A tap on empty screen: with tap-to-play armed and the lock clear, locks input and starts a run.
    void OnClickDismiss();
    /// true flips the input lock, false clears it.
    void InputEnabler(bool exchange);
    /// Pause during a run: freezes the game behind the pause panel. Ignored while the lock is set.
    void Pause();
    /// The pause panel's resume button: the panel leaves and the game unfreezes. Ignored while locked.
    void CallBackButtonPause();
    /// "event:/UI/General/Menu Exit" while `inMenu` is set, else "event:/UI/General/Menu Enter".
    void PlayMenuEnterExitSound();

    // Called by events of the home screen's animations.
    /// Commits tap-to-play: armed exactly when `changeTapToPlay` is set.
    void EnableClickDismisser();
    void DisableMainMenuAnimator();
    void EnableInput();
    /// Switches the menu's animator on, shows the home content and plays its entry.
    void MainMenuStart();

    void PlayClickSound();
    void PlayMenuSlideSound();

    /// The menu slides out and the start sequence begins.
    void StartGame();
    /// The run start steps, in game time: the camera move at once, the start line after `delay`, the
    /// tutorial or the starter gears 0.5 s later, the head-start offer 0.01 s after that.
    platform::Routine StartGameZoomOut(float delay);

    // Pause and resume wait in real time, so they run while the game is frozen.
    /// Flips the menu's freeze of the game view after delay real seconds.
    platform::Routine SetMenuOverlay(float delay);
    platform::Routine PauseStarting(float delay);
    platform::Routine PlayButtonPause(float delay);
    /// Ends in the first frame at least delay real seconds later; at once for 0.
    platform::Routine WaitForRealSeconds(float delay);

  private:
    platform::Animator* MenuAnimator() const;
    /// The tap-to-play hint: first child of the home content's second child.
    platform::Animator* TapToPlayIndicator() const;
    void SetMenuCanvasEnabled(bool enabled);
    static bool TutorialOn();
};
