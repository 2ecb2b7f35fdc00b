#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/models/Mission.hpp"
#include "platform/audio/EventInstance.hpp"
#include "platform/audio/ParameterInstance.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/Subscription.hpp"
#include "platform/engine/Vector3.hpp"

namespace platform {
class Animator;
class Button;
class Camera;
class DeploymentConfig;
class Text;
}  // namespace platform
class GiftsManager;

/// The menu shell on the menu canvas: the home screen with tap-to-play and its sub-panels, the full-screen
/// panels (store, settings, credits) and their timed openings and closings over the frozen game, pause and
/// resume with the three mission slots, the hops between the store and the pause or game-over panel, the
/// outward links, the menu sounds, and the input lock every menu action honours. Not a singleton: the run
/// controller reaches it through its `mainMenu` object.
///
/// The input lock is only ever set or cleared, never flipped: a transition sets it at the press and clears
/// it at its last step, so presses in between are dropped rather than queued.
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
    /// The store panel ("Starting", "Ending"); its first child holds the store screens.
    platform::Ref<platform::GameObject> StorePanel;
    platform::Ref<platform::Button> storeBackButton;
    /// The settings panel ("Starting", "Ending").
    platform::Ref<platform::GameObject> OptionsPanel;
    platform::Ref<platform::Button> optionsBackButton;
    /// The credits panel ("CreditsStarting", "CreditsEnding").
    platform::Ref<platform::GameObject> CreditsPanel;
    platform::Ref<platform::Button> creditsBackButton;
    /// The game-over panel ("GameOverStarting", "GameOverEnding" when it has them).
    platform::Ref<platform::GameObject> GameOverPanel;
    /// The menu canvas object (the menu object's parent); its Canvas is switched on for pause.
    platform::Ref<platform::GameObject> Canvas;
    /// The menu has frozen the game view behind a panel.
    bool overlayActive = false;
    /// The home sub-panels that are open.
    bool isExtrasPressed = false;
    bool isObjectivePressed = false;
    bool isClothesPressed = false;
    /// Set and cleared by the wardrobe's colour picker.
    bool isColorPickPressed = false;
    bool isGiftsPressed = false;
    /// The gift claw machine of the gifts sub-panel.
    platform::Ref<GiftsManager> giftsManager;
    /// The wardrobe frame, with its horizontal panel switcher, and the wardrobe inside it.
    platform::Ref<platform::GameObject> clothesFrame;
    platform::Ref<platform::GameObject> ClothesScrollView;
    /// Full-screen blocker shown while a full-screen panel or the pause panel is up.
    platform::Ref<platform::GameObject> screenLock;
    /// The mission last written into a pause slot.
    std::optional<Models::Mission> tempMission;
    /// The input lock.
    bool disableInput = false;
    /// Tap-to-play is disarmed: a tap on empty screen closes sub-panels instead of starting a run. Disarmed
    /// until the home screen's entry commits it, so a tap behind the door cannot start a run the home screen
    /// then re-arms over.
    bool disableTapToPlay = true;
    /// The value tap-to-play takes at the next commit (EnableClickDismisser): true arms it.
    bool changeTapToPlay = false;
    /// The menu state `Menu` plays; set by SetAnimString.
    std::string anim;
    /// The kind of panel or back button pressed; set by SetTypeString: "generic", "credits", "pause",
    /// "gameOver", "achievements", "leaderboard".
    std::string type;
    /// The pause panel's mission labels and slots, level 1 to 3; each slot's child 0 is its progress fill.
    platform::Ref<platform::Text> mission1txt;
    platform::Ref<platform::Text> mission2txt;
    platform::Ref<platform::Text> mission3txt;
    platform::Ref<platform::GameObject> mission1;
    platform::Ref<platform::GameObject> mission2;
    platform::Ref<platform::GameObject> mission3;
    platform::Ref<platform::Camera> uiCamera;
    /// The run controller's main camera, taken in the first frame.
    platform::Ref<platform::Camera> mainCamera;
    /// Selects the panel sound: set plays "Menu Exit", clear "Menu Enter".
    bool inMenu = false;
    /// Main-camera position of the menu framing.
    platform::Vector3 CamPos{0.0f, -2.9f, -10.0f};
    std::string scroll = "event:/UI/General/Scroll";
    /// The scroll loop and its "RPM", made in the first frame.
    platform::EventInstance scrollEv;
    platform::ParameterInstance rpmParam;
    /// The scene's bindings of the menu buttons to these operations; they end with the menu.
    std::vector<platform::Subscription> buttonBindings;

    /// The outward addresses ("website", "facebook", "twitter", "storePage") of the deployment; kept for
    /// the process, since the links are the same for every load of the scene.
    static void SetOutwardLinks(const platform::DeploymentConfig& config);

    void Start() override;
    /// The back key: closes the top panel or resumes from pause, closes the open home sub-panels, or at the
    /// armed home screen asks whether to quit. A dialog up takes the key for itself.
    void Update() override;
    void OnDestroy() override;
    const platform::MethodTable& Methods() const override;

    /// Enters the home screen: MainMenuStart, then hides `screenLock`.
    void StartMainMenu();
    /// A tap on empty screen, lock clear: armed, it starts a run; disarmed, it closes the open sub-panels.
    void OnClickDismiss();
    /// Clears the input lock, whichever the flag: an animation's release can never lock the menu.
    void InputEnabler(bool exchange);
    /// Pause during a run: freezes the game behind the pause panel. Ignored while the lock is set.
    void Pause();
    /// The pause panel's resume button: the panel leaves and the game unfreezes. Ignored while locked.
    void CallBackButtonPause();
    /// "event:/UI/General/Menu Exit" while `inMenu` is set, else "event:/UI/General/Menu Enter".
    void PlayMenuEnterExitSound();
    /// Feeds a scrolling list's speed (0 to 1) to the scroll loop's "RPM", clamped to [0.001, 1].
    void SetScrollSoundEffectParam(float value);

    // The home screen's buttons.
    /// Opens or closes the missions sub-panel.
    void Objectives();
    /// Opens or closes the extras sub-panel.
    void Extras();
    /// Opens or closes the wardrobe sub-panel; nothing while its colour picker is open.
    void Clothes();
    /// Opens or closes the gift machine; nothing while it holds a gift that may not be put away.
    void Gifts();
    /// The wardrobe's store button: the wardrobe leaves and the store panel comes in.
    void ClothesMainToStore();
    void SetAnimString(std::string value);
    void SetTypeString(std::string value);
    /// A panel button, after SetTypeString (and SetAnimString): "generic" and "credits" open the panel;
    /// "achievements" and "leaderboard" ask for the games service's screens.
    void Menu(platform::GameObject* panel);
    /// The games-service buttons of the game-over panel; they ignore the lock.
    void GOExtras(std::string value);
    void OpenGameURLPage();
    void OpenGameFacebookPage();
    void OpenGameRating();
    void OpenTwitterPage();

    // The panels' buttons.
    /// A panel's back button, after SetTypeString: back to the pause or game-over panel, or home.
    void BackButton(platform::GameObject* panel);
    void StoreFromPause();
    void StoreFromGameOver();

    // Called by events of the home screen's animations.
    /// Commits tap-to-play: armed exactly when `changeTapToPlay` is set.
    void EnableClickDismisser();
    void DisableMainMenuAnimator();
    void EnableInput();
    /// Switches the menu's animator on, shows the home content and plays its entry.
    void MainMenuStart();
    /// The gift machine's steps in the gifts sub-panel's opening and closing.
    void AnimStartClaw();
    void AnimDestroyGift();
    void AnimRestartClaw();
    /// The wardrobe frame's switcher slides its content in or out.
    void AnimateClothesContent();
    /// Flips the wardrobe's decoration off while the colour picker's runs, and back.
    void ChangeGearUpdaterClothes();

    void PlayClickSound();
    void PlayMenuSlideSound();
    void StartScrollSoundEffect();
    void EndScrollSoundEffect();

    /// The menu slides out and the start sequence begins.
    void StartGame();
    /// The run start steps, in game time: the camera move at once, the start line after `delay`, the
    /// tutorial or the starter gears 0.5 s later, the head-start offer 0.01 s after that.
    platform::Routine StartGameZoomOut(float delay);
    /// Back home from a panel: the home entry plays again and re-arms tap-to-play at its end.
    void MainMenu();

    // The panel routines wait in real time, so they run while the game is frozen.
    /// After delay: the panel in over the frozen game; the lock clears 0.7 s later.
    platform::Routine MenuStarting(float delay, platform::Ref<platform::GameObject> panel,
                                   std::string prefix);
    /// The panel out, the game unfreezing 0.5 s in; after delay: home again, the lock cleared.
    platform::Routine MenuEnding(float delay, platform::Ref<platform::GameObject> panel, std::string prefix);
    /// Flips the menu's freeze of the game view after delay real seconds.
    platform::Routine SetMenuOverlay(float delay);
    platform::Routine PauseStarting(float delay);
    platform::Routine PlayButtonPause(float delay);
    /// Plays from's ending state, and after delay real seconds shows to instead and plays its starting state;
    /// the menu stays locked until to has settled.
    platform::Routine SwapPanels(platform::Ref<platform::GameObject> from, std::string ending,
                                 platform::Ref<platform::GameObject> to, std::string starting, float delay);
    platform::Routine StoreButtonPause(float delay);
    platform::Routine StoreBackButtonPause(float delay);
    platform::Routine StoreButtonGameOver(float delay);
    platform::Routine StoreBackButtonGameOver(float delay);
    /// Ends in the first frame at least delay real seconds later; at once for 0.
    platform::Routine WaitForRealSeconds(float delay);

  private:
    platform::Animator* MenuAnimator() const;
    /// The tap-to-play hint: first child of the home content's second child.
    platform::Animator* TapToPlayIndicator() const;
    void PlayOnMenu(std::string_view state);
    static void PlayOnPanel(const platform::GameObject* panel, std::string_view state);
    void SetMenuCanvasEnabled(bool enabled);
    /// The store screens are told they become active, the scroll loop starts and the music turns to it.
    void EnterStore();
    void LeaveStore();
    /// The settings screen refreshes before it opens, and its scroll loop starts.
    void EnterOptions();
    void OpenLink(std::string_view name);
    void OnBackKey();
    /// Closes the open sub-panels; the shared part of a tap on empty screen and the back key.
    void CloseSubPanels(bool byBackKey);
    /// The gift machine leaves; its video button with it unless told otherwise.
    void CloseGifts(bool hideVideoButton);
    /// Opens the games service's screen for "achievements" or "leaderboard"; true when it opened.
    static bool ShowGamesServiceScreen(std::string_view kind);
    static bool TutorialOn();
};
