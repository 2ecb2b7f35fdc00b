/*
 * Walks the running app through a list of stops by injected touches and Escape presses, and leaves
 * a picture of each in a folder. ScreenStops builds the list in an order that matters, since a
 * stop starts from whatever its predecessor left on screen. Pump, meant to run once a frame,
 * finishes a pending gesture, then asks the current stop whether it is showing: once settled it
 * takes the picture, otherwise it skips, gives up or calls the stop's approach. Approaches queue
 * one gesture or a wait on the Tour they are handed, and the shared gesture_ and restFor_ hold
 * back the next call. Misses are counted, and Finish turns them into the exit code.
 */
#include "app/Tour.hpp"

#include "app/AutoPlayer.hpp"
#include "app/BackKeyTourStops.hpp"
#include "app/DresserTourStop.hpp"
#include "app/GiftTourStops.hpp"
#include "app/MissionTourStops.hpp"
#include "app/ScreenPoint.hpp"
#include "app/ServiceTourStops.hpp"
#include "app/SettingsTourStops.hpp"
#include "app/ShopTourStops.hpp"
#include "app/SocialTourStops.hpp"
#include "app/UpgradeShopping.hpp"
#include "app/WardrobeTourStops.hpp"
#include "game/core/EnvironmentController.hpp"
#include "game/core/Game.hpp"
#include "game/core/OptionsManager.hpp"
#include "game/core/pauseButton.hpp"
#include "game/menus/MainMenuManager.hpp"
#include "game/models/Constants.hpp"
#include "game/progression/MissionCompleteManager.hpp"
#include "game/progression/ReviveButton.hpp"
#include "game/progression/endGameController.hpp"
#include "game/progression/headStartButton.hpp"
#include "game/savedata/PersistentDataManager.hpp"
#include "game/store/UpgradesTabScript.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Time.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/input/Device.hpp"
#include "platform/input/Input.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Graphics.hpp"
#include "platform/render/Screen.hpp"
#include "platform/services/RatingPrompt.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/RectTransformUtility.hpp"
#include "platform/ui/Text.hpp"

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

#include <fmt/format.h>

namespace app {
namespace {

// Down and up are injected with this same id, which makes them one touch to the game.
constexpr platform::Input::PointerId kFinger = 0;
// A person needs a moment between taps; the gear chain's window is made for that pace.
constexpr float kTapInterval = 0.22f;
// Counted from the moment the tap or back press is queued, so the frames that deliver it are part
// of the rest.
constexpr float kAfterButtonTap = 0.6f;
// The first launch's door: the logo stands still on the closed door between these seconds of its intro.
constexpr float kLogoSteadyFrom = 0.95f;
// The window is 0.6 s wide. A settle time longer than that could never be met, because leaving the
// window sets showingFor_ back to zero.
constexpr float kLogoSteadyUntil = 1.55f;
// Meters of climb before a run looks like one: the start line behind, a chain on the walls.
constexpr float kRunPictureMeters = 5.0f;

// Can be null, so each predicate below tests it before reading through it.
EnvironmentController* Controller() {
    return EnvironmentController::GetInstance();
}

// Null until both the controller and its mainMenu exist. It is looked up anew on each call instead
// of being kept, and callers have to cope with null.
MainMenuManager* Menu() {
    EnvironmentController* controller = Controller();
    if (controller == nullptr || !controller->mainMenu) {
        return nullptr;
    }
    return controller->mainMenu->GetComponent<MainMenuManager>();
}

// Seconds into the state the animator plays, when it plays `state`.
std::optional<float> SecondsInto(const platform::GameObject* object, std::string_view state) {
    // Null object, missing animator and disabled animator all end in nullopt, which callers read
    // as "not in that state".
    const auto* animator = object != nullptr ? object->GetComponent<platform::Animator>() : nullptr;
    if (animator == nullptr || !animator->enabled()) {
        return std::nullopt;
    }
    const platform::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    if (!info.IsName(state)) {
        return std::nullopt;
    }
    // normalizedTime is the played fraction of the state: 0.6 of a 2 s state gives 1.2 s, which
    // would lie inside the logo window of 0.95 to 1.55 s.
    return info.normalizedTime * info.length;
}

// True also when there is nothing to wait for: no object, no enabled animator, or another state
// playing. It therefore cannot tell "finished" from "never started", and callers pair it with a
// test that the panel is really up.
bool AnimationDone(const platform::GameObject* object, std::string_view state) {
    const auto* animator = object != nullptr ? object->GetComponent<platform::Animator>() : nullptr;
    if (animator == nullptr || !animator->enabled()) {
        return true;
    }
    const platform::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    return !info.IsName(state) || info.normalizedTime >= 1.0f;
}

// Where a UI button is on the screen, while it is there to be tapped.
std::optional<platform::Vector2> ButtonOnScreen(const platform::Button* button) {
    return ScreenPoint::Of(button);
}

// Ties the picture to a time span of the intro and not to its end, since by then the door has
// moved on. An inactive door or another state counts as no logo.
bool DoorShowsTheLogo() {
    EnvironmentController* controller = Controller();
    if (controller == nullptr || !controller->DoorScreen || !controller->DoorScreen->activeInHierarchy()) {
        return false;
    }
    const std::optional<float> seconds = SecondsInto(controller->DoorScreen.Get(), "StartHomeLong");
    return seconds && *seconds >= kLogoSteadyFrom && *seconds <= kLogoSteadyUntil;
}

// A door may play either the long or the short opening. AnimationDone is true for a state that is
// not playing, so requiring both holds the answer back for whichever one runs. Missing or inactive
// doors do not block; a missing controller does.
bool DoorOpen() {
    EnvironmentController* controller = Controller();
    if (controller == nullptr) {
        return false;
    }
    for (const platform::GameObject* door : {controller->DoorScreen.Get(), controller->DoorScreen2.Get()}) {
        if (door != nullptr && door->activeInHierarchy() &&
            (!AnimationDone(door, "StartHomeLong") || !AnimationDone(door, "StartHome"))) {
            return false;
        }
    }
    return true;
}

// The strict meaning of home: no run, no dialog, input on, tap-to-play armed, the main modal
// visible and the doors open. BackHome returns false only when this holds, so loosening a
// condition here lets approaches tap too early. The null test on menu has to stay ahead of the
// reads that follow it.
bool AtHome() {
    const MainMenuManager* menu = Menu();
    if (Game::inGame || menu == nullptr || menu->disableInput || menu->disableTapToPlay ||
        BackKeyTourStops::DialogUp() || !menu->gameObject()->activeSelf() || !menu->MainModal ||
        !menu->MainModal->activeInHierarchy()) {
        return false;
    }
    return DoorOpen();
}

// Stricter than AtHome and used for pictures only; approaches use AtHome, which does not wait for
// the blink.
bool HomeFullyDrawn() {
    if (!AtHome()) {
        return false;
    }
    // The tap-to-play line blinks: the picture waits for it at full strength.
    const platform::GameObject* tap = platform::GameObject::Find("TapToPlay");
    const auto* text = tap != nullptr ? tap->GetComponent<platform::Text>() : nullptr;
    // Without a text to look at there is no blink to wait for, so home counts as drawn. An alpha
    // of 0.9 still waits, 0.95 passes.
    return text == nullptr || text->color.a >= 0.95f;
}

// Needs a run that is out of the tutorial, can be paused, is fully faded in and has climbed 5 m.
// canPause matters beyond the picture, because the pause stop comes next and its taps depend on
// it.
bool RunUnderWay() {
    const EnvironmentController* controller = Controller();
    return controller != nullptr && Game::inGame && !Game::inTutorial && Game::canPause &&
           controller->alpha >= 1.0f && Game::animPoints.GetValue() >= kRunPictureMeters;
}

// A true result also proves that Menu() is not null, which the revive-offer approach relies on.
// Waiting for the opening animation and for input keeps the next press from landing on a panel
// that ignores it.
bool PauseShowing() {
    const MainMenuManager* menu = Menu();
    return menu != nullptr && menu->PausePanel && menu->PausePanel->activeInHierarchy() &&
           menu->overlayActive && !menu->disableInput &&
           AnimationDone(menu->PausePanel.Get(), "PauseStarting");
}

bool ReviveOffered() {
    const EnvironmentController* controller = Controller();
    return controller != nullptr && controller->reviveButton && controller->reviveButton->IsOffering();
}

// An offer that is already fading out does not count, so the picture shows it whole.
bool HeadStartOffered() {
    const EnvironmentController* controller = Controller();
    return controller != nullptr && controller->headButton && controller->headButton->IsOffering() &&
           !controller->headButton->fade;
}

bool MissionCompleteShowing() {
    const EnvironmentController* controller = Controller();
    if (controller == nullptr || !controller->missionComplete) {
        return false;
    }
    const auto* screen = controller->missionComplete->GetComponent<MissionCompleteManager>();
    return screen != nullptr && screen->IsShown();
}

// Judged by the restart button and not by the panel, because the same panel also carries the
// rating question and the video offer before the results.
bool GameOverShowing() {
    return AutoPlayer::RestartButtonOnScreen().has_value();
}

// Null without a controller, without a panel or without its component; the two predicates below
// turn that into "not showing".
const endGameController* OverPanel() {
    const EnvironmentController* controller = Controller();
    return controller != nullptr && controller->overPanel
               ? controller->overPanel->GetComponent<endGameController>()
               : nullptr;
}

bool RatingQuestionShowing() {
    const endGameController* panel = OverPanel();
    return panel != nullptr && panel->RatingQuestionUp() && AnimationDone(panel->gameObject(), "RateIn");
}

bool VideoOfferShowing() {
    const endGameController* panel = OverPanel();
    return panel != nullptr && panel->VideoOfferUp() && AnimationDone(panel->gameObject(), "AdIncentiveIn");
}

// The end of a run is up: the results, or the question or offer before them.
bool RunEndShowing() {
    return GameOverShowing() || RatingQuestionShowing() || VideoOfferShowing();
}

// The tour's climber has had good moments before: the rating prompt has counted two, so the end of this
// run is the third and the question comes (unless this data folder's player answered it for good).
void PrimeRatingPrompt(bool& primed) {
    // The flag is set before the prompt is looked up, so there is just one attempt: with no prompt
    // at that moment, later calls do nothing. Without the flag every call of the run's approach
    // would add two more events.
    if (primed) {
        return;
    }
    primed = true;
    if (platform::RatingPrompt* prompt = endGameController::Prompt()) {
        prompt->RecordSignificantEvent(false);
        prompt->RecordSignificantEvent(false);
    }
}

// Answers what the panel asks before its results: "later" to the rating question, no to the video.
void AnswerThePanel(Tour& hands) {
    if (const auto at = AutoPlayer::PanelAnswerOnScreen(1)) {
        hands.TapScreen(*at);
    } else {
        // An answer button may not be there yet while the panel animates; the short wait leads to
        // another look soon after.
        hands.Wait(0.1f);
    }
}

// The tour visits screens, not the first-run tutorial: before its runs it switches the tutorial off and
// stores that, as a player can on the settings screen.
void SwitchTutorialOff() {
    OptionsManager* options = OptionsManager::GetInstance();
    if (options == nullptr) {
        return;
    }
    // A reference, so clearing active changes the options manager's own entry and not a copy. The
    // store is written only on a real change, which makes repeated calls before each run harmless
    // to the saved settings.
    Models::SettingsOption& tutorial = options->GetSettingByID(Constants::SETTINGS_IDS_TUTORIAL);
    if (tutorial.active) {
        tutorial.active = false;
        if (options->persistentDataManager) {
            options->persistentDataManager->UpdateSettings(tutorial);
        }
    }
}

// The tutorial goes off first, and TapScreen merely queues the touch for the next Pump, so the
// setting is changed before the game sees the tap. On a 1080 by 1920 screen the point is (540,
// 576).
void TapToPlay(Tour& hands) {
    SwitchTutorialOff();
    // Empty screen below the title.
    hands.TapScreen({static_cast<float>(platform::Screen::width()) * 0.5f,
                     static_cast<float>(platform::Screen::height()) * 0.3f});
}

void TapPauseButton(Tour& hands) {
    const platform::GameObject* object = platform::GameObject::Find("PauseButton");
    const auto* pause = object != nullptr ? object->GetComponent<pauseButton>() : nullptr;
    if (pause == nullptr || !pause->button) {
        hands.Wait(0.5f);
        return;
    }
    // The button is placed in the world and not on a canvas, so its position has to go through the
    // camera in TapWorld.
    const platform::Vector3 at = pause->button->position();
    hands.TapWorld({at.x, at.y});
}

// The full-screen panels the home screen opens, each with its back button.
struct HomePanel {
    platform::GameObject* panel;
    platform::Button* back;
};

// Entries can hold null pointers, so BackHome checks the panel itself, and ButtonOnScreen decides
// about the back button.
std::vector<HomePanel> HomePanels(const MainMenuManager& menu) {
    return {{menu.StorePanel.Get(), menu.storeBackButton.Get()},
            {menu.OptionsPanel.Get(), menu.optionsBackButton.Get()},
            {menu.CreditsPanel.Get(), menu.creditsBackButton.Get()}};
}

// The panel is up, in place and free for the next press.
bool PanelShowing(const platform::GameObject* panel, std::string_view opening) {
    const MainMenuManager* menu = Menu();
    return menu != nullptr && panel != nullptr && panel->activeInHierarchy() && menu->overlayActive &&
           !menu->disableInput && AnimationDone(panel, opening);
}

// The home sub-panels are animated by the menu's own object, unlike the full-screen panels, which
// carry their own animator.
bool MenuStateDone(std::string_view state) {
    const MainMenuManager* menu = Menu();
    return menu != nullptr && AnimationDone(menu->gameObject(), state);
}

// disableTapToPlay is required on purpose: it is set once the sub-panel has disarmed the
// tap-to-play line, and BackHome uses the same flag to tell that the slide-in is over.
bool ObjectivesShowing() {
    const MainMenuManager* menu = Menu();
    return menu != nullptr && menu->isObjectivePressed && menu->disableTapToPlay && !menu->disableInput &&
           MenuStateDone("ObjectivesIn");
}

bool ExtrasShowing() {
    const MainMenuManager* menu = Menu();
    return menu != nullptr && menu->isExtrasPressed && menu->disableTapToPlay && !menu->disableInput &&
           MenuStateDone("ExtrasIn");
}

// Returns the first match in the child order, or null. Names are compared exactly, so renaming a
// button in the scene makes its stop run into the time limit.
platform::Button* ButtonNamed(const platform::GameObject* root, std::string_view name) {
    if (root == nullptr) {
        return nullptr;
    }
    for (platform::Button* button : root->GetComponentsInChildren<platform::Button>()) {
        if (button->gameObject()->name() == name) {
            return button;
        }
    }
    return nullptr;
}

// On false nothing has been queued, not even a wait, so the caller must call Wait itself or be
// asked again on the very next frame.
bool TapButton(Tour& hands, const platform::Button* button) {
    if (const auto at = ButtonOnScreen(button)) {
        hands.TapScreen(*at);
        return true;
    }
    return false;
}

// Back to the armed home screen from whatever home panel, sub-panel or dialog is up, one press of the back
// key at a time; false when already there.
bool BackHome(Tour& hands) {
    // The checks run from the topmost layer down: dialog, locked input, full-screen panel,
    // sub-panel, then home itself. Each call does one thing and returns true, and the caller is
    // expected to return and try again at the next approach.
    const MainMenuManager* menu = Menu();
    if (BackKeyTourStops::CloseDialog(hands)) {
        return true;
    }
    if (menu == nullptr || menu->disableInput) {
        hands.Wait(0.1f);
        // Comes out true on both ways in, since AtHome fails while input is disabled. The result
        // false is thus left to the last line, where the menu is known to exist.
        return menu == nullptr || !AtHome();
    }
    for (const HomePanel& panel : HomePanels(*menu)) {
        if (panel.panel != nullptr && panel.panel->activeInHierarchy()) {
            // The key acts only where the panel's back button would.
            if (ButtonOnScreen(panel.back)) {
                hands.PressBack();
            } else {
                hands.Wait(0.1f);
            }
            return true;
        }
    }
    // Tested after the full-screen panels, so when a panel and one of these flags are both up the
    // press is counted for the panel.
    if (menu->isObjectivePressed || menu->isExtrasPressed || menu->isClothesPressed || menu->isGiftsPressed) {
        if (!menu->disableTapToPlay) {
            hands.Wait(0.1f);  // the sub-panel is still sliding in
        } else {
            hands.PressBack();
        }
        return true;
    }
    if (!AtHome()) {
        hands.Wait(0.1f);
        return true;
    }
    return false;
}

// From home: the button that opens the stop's screen, through the extras sub-panel when it lives there.
std::function<void(Tour&)> OpenFromHome(std::string button, bool inExtras) {
    // The returned function is called again and again and keeps no progress of its own: it reads
    // the screen and does the next step. For settings that means back to home, tap ExtrasButton,
    // wait for the slide-in, then tap SettingsButton.
    return [button = std::move(button), inExtras](Tour& hands) {
        const MainMenuManager* menu = Menu();
        if (menu != nullptr && inExtras && menu->isExtrasPressed) {
            if (!ExtrasShowing() || !TapButton(hands, ButtonNamed(menu->MainModal.Get(), button))) {
                hands.Wait(0.1f);
            }
            return;
        }
        // Once this returns false AtHome has held, so menu is not null below although it was
        // fetched before the call.
        if (BackHome(hands)) {
            return;
        }
        const std::string first = inExtras ? "ExtrasButton" : button;
        if (!TapButton(hands, ButtonNamed(menu->MainModal.Get(), first))) {
            hands.Wait(0.1f);
        }
    };
}

}  // namespace

std::vector<Tour::Stop> Tour::ScreenStops() {
    std::vector<Stop> stops;
    // Shared by the approach and the showing test of the upgrades stop. Both are stored as
    // separate function objects, so a plain captured bool would give each its own copy and the
    // test would never see the press.
    const auto pressedUpgrade = std::make_shared<bool>(false);
    stops.push_back({.name = "door",
                     .approach = [](Tour& hands) { hands.Wait(0.1f); },
                     .showing = DoorShowsTheLogo,
                     .limitSeconds = 30.0f});
    stops.push_back({.name = "home",
                     .approach = [](Tour& hands) { hands.Wait(0.1f); },
                     .showing = HomeFullyDrawn,
                     .limitSeconds = 15.0f});
    // These two stops live in other files and get the home test handed in, so they start from the
    // same idea of a finished home screen.
    stops.push_back(DresserTourStop::Dressed(HomeFullyDrawn));
    stops.push_back(BackKeyTourStops::ExitDialog(HomeFullyDrawn));
    // Every panel and sub-panel of the home screen, opened and closed again through taps.
    stops.push_back({.name = "missions",
                     .approach = OpenFromHome("MissionsButton", false),
                     .showing = ObjectivesShowing,
                     .limitSeconds = 10.0f,
                     // The tap-to-play line fades out once the sub-panel has disarmed it.
                     .settleSeconds = 0.3f});
    stops.push_back({.name = "extras",
                     .approach = OpenFromHome("ExtrasButton", false),
                     .showing = ExtrasShowing,
                     .limitSeconds = 10.0f,
                     .settleSeconds = 0.3f});
    stops.push_back(
        {.name = "settings",
         .approach = OpenFromHome("SettingsButton", true),
         .showing = [] { return Menu() != nullptr && PanelShowing(Menu()->OptionsPanel.Get(), "Starting"); },
         .limitSeconds = 10.0f});
    // Must follow the settings stop, which leaves the settings panel open; the credits approach
    // below then closes a confirmation that is still up before it heads home.
    for (Stop& confirmation : SettingsTourStops::ConfirmationStops()) {
        stops.push_back(std::move(confirmation));
    }
    stops.push_back(
        {.name = "credits",
         .approach =
             [open = OpenFromHome("CreditsButton", true)](Tour& hands) {
                 if (!SettingsTourStops::CloseConfirmation(hands)) {
                     open(hands);
                 }
             },
         .showing =
             [] { return Menu() != nullptr && PanelShowing(Menu()->CreditsPanel.Get(), "CreditsStarting"); },
         .limitSeconds = 10.0f});
    // The games service's screens, from their extras buttons; each is closed by its own button.
    for (const bool achievements : {true, false}) {
        // The flag is captured by value, so each of the two stops keeps its own: achievements
        // first, then the leaderboard.
        stops.push_back({.name = achievements ? "achievements" : "leaderboard",
                         .approach =
                             [open = OpenFromHome(achievements ? "AchievementsButton" : "LeaderboardButton",
                                                  true)](Tour& hands) {
                                 if (!ServiceTourStops::CloseOpenScreen(hands)) {
                                     open(hands);
                                 }
                             },
                         .showing = [achievements] { return ServiceTourStops::ScreenOpen(achievements); },
                         .limitSeconds = 10.0f});
    }
    stops.push_back(
        {.name = "store",
         .approach =
             [open = OpenFromHome("StoreButton", false)](Tour& hands) {
                 // The leaderboard of the previous stop may still cover the home screen, so it is
                 // closed before any button below it is looked for.
                 if (!ServiceTourStops::CloseOpenScreen(hands)) {
                     open(hands);
                 }
             },
         .showing = [] { return Menu() != nullptr && PanelShowing(Menu()->StorePanel.Get(), "Starting"); },
         .limitSeconds = 10.0f});
    // The store's upgrades screen, its first row's buy button pressed: a level bought, or refused.
    stops.push_back({.name = "upgrades",
                     .approach =
                         [pressed = pressedUpgrade](Tour& hands) {
                             // This approach never opens the store; it depends on the store stop
                             // having left it open. Until the row is active and its button is on
                             // screen it just waits.
                             const UpgradesTabScript* row = UpgradeShopping::Row(0);
                             const auto at = row != nullptr && row->active ? ButtonOnScreen(row->button.Get())
                                                                           : std::nullopt;
                             // The press happens once only. Without the flag each further approach
                             // would buy another level while the animation is still being awaited.
                             if (!*pressed && UpgradeShopping::StoreOpen() && at) {
                                 *pressed = true;
                                 hands.TapScreen(*at);
                             } else {
                                 hands.Wait(0.1f);
                             }
                         },
                     .showing =
                         [pressed = pressedUpgrade] {
                             const UpgradesTabScript* row = UpgradeShopping::Row(0);
                             if (!*pressed || row == nullptr || !row->anim || !UpgradeShopping::StoreOpen()) {
                                 return false;
                             }
                             // Purchase and refusal both count, so the stop does not depend on the
                             // player's coins. Only the finished animation is accepted, and a row
                             // that has gone back to another state no longer matches.
                             const platform::AnimatorStateInfo info =
                                 row->anim->GetCurrentAnimatorStateInfo(0);
                             return (info.IsName(UpgradesTabScript::kPurchaseState) ||
                                     info.IsName(UpgradesTabScript::kRefusalState)) &&
                                    info.normalizedTime >= 1.0f;
                         },
                     .limitSeconds = 10.0f});
    for (Stop& stop : ShopTourStops::Stops()) {
        stops.push_back(std::move(stop));
    }
    for (Stop& stop : WardrobeTourStops::Stops()) {
        stops.push_back(std::move(stop));
    }
    // BackHome is local to this file, so the gift stops receive it as an argument.
    for (Stop& stop : GiftTourStops::Stops(BackHome)) {
        stops.push_back(std::move(stop));
    }
    // The head-start offer comes up during the run start; the hands wait for it without tapping a gear.
    stops.push_back({.name = "head-start-offer",
                     .approach =
                         [](Tour& hands) {
                             // BackHome is asked outside a run only. Inside one it would return
                             // true each time, as AtHome fails while Game::inGame is set.
                             if (!Game::inGame && BackHome(hands)) {
                                 return;
                             }
                             if (AtHome()) {
                                 TapToPlay(hands);
                             } else {
                                 hands.Wait(0.1f);
                             }
                         },
                     .showing = HeadStartOffered,
                     .limitSeconds = 60.0f,
                     .settleSeconds = 0.3f,
                     .chance = "it needs a head start owned or affordable",
                     .passed =
                         [] {
                             // A missing button counts as passed only inside a run; before the run
                             // starts the stop keeps working towards it.
                             const EnvironmentController* controller = Controller();
                             // The offer removes itself at once when no head start can be had.
                             return Game::inGame && controller != nullptr && !controller->headButton;
                         }});
    stops.push_back({.name = "run",
                     .approach =
                         [primed = std::make_shared<bool>(false)](Tour& hands) {
                             // The events must be recorded before the run ends, as the rating
                             // question is decided there. The shared flag outlives single calls
                             // and copies of this function.
                             PrimeRatingPrompt(*primed);
                             // The inGame test comes first for a reason: in a run BackHome would
                             // keep returning true and PlayOn would never be reached.
                             if (!Game::inGame && BackHome(hands)) {
                                 return;
                             }
                             if (AtHome()) {
                                 TapToPlay(hands);
                             } else if (Game::inGame) {
                                 hands.PlayOn();
                             } else {
                                 hands.Wait(0.1f);
                             }
                         },
                     .showing = RunUnderWay,
                     .limitSeconds = 60.0f});
    stops.push_back(
        {.name = "pause",
         // A run without a panel ignores the back key: the hands try it once.
         .approach = BackKeyTourStops::PressOnceThen([] { return Game::inGame && Game::canPause; },
                                                     [](Tour& hands) {
                                                         if (Game::inGame && Game::canPause) {
                                                             TapPauseButton(hands);
                                                         } else {
                                                             hands.Wait(0.1f);
                                                         }
                                                     }),
         .showing = PauseShowing,
         .limitSeconds = 10.0f,
         .settleSeconds = 0.2f});
    // Hands off after the pause: whatever rises or falls in the shaft catches an idle climber.
    stops.push_back({.name = "revive-offer",
                     .approach =
                         [](Tour& hands) {
                             // May be null here, but the use below is guarded by PauseShowing,
                             // which is false without a menu.
                             const MainMenuManager* menu = Menu();
                             // Called at each approach while the run goes on, about every 0.1 s,
                             // and not while the pause panel is still up.
                             if (!PauseShowing()) {
                                 MissionTourStops::ArrangeLevelUp();  // for the end of this run
                             }
                             // The back key resumes where the resume button would.
                             if (PauseShowing() && menu->pauseBackButton &&
                                 ButtonOnScreen(menu->pauseBackButton.Get())) {
                                 hands.PressBack();
                                 return;
                             }
                             hands.Wait(0.1f);
                         },
                     .showing = ReviveOffered,
                     .limitSeconds = 150.0f,
                     .settleSeconds = 0.5f,
                     .chance = "it needs a revive owned or affordable",
                     .passed =
                         [] {
                             const EnvironmentController* controller = Controller();
                             // The offer removes itself at once when no revive can be had.
                             return MissionCompleteShowing() || RunEndShowing() ||
                                    (controller != nullptr && !controller->reviveButton);
                         }});
    // Letting the offer run out leads to the end of the run.
    for (Stop& stop : MissionTourStops::Stops()) {
        stops.push_back(std::move(stop));
    }
    stops.push_back(
        {.name = "rating-question",
         // The end of the run ignores the back key: the hands try it once there.
         .approach = BackKeyTourStops::PressOnceThen(
             [] { return OverPanel() != nullptr && OverPanel()->gameObject()->activeInHierarchy(); },
             [](Tour& hands) { hands.Wait(0.1f); }),
         .showing = RatingQuestionShowing,
         .limitSeconds = 40.0f,  // after the mission-complete screen's level stars
         .settleSeconds = 0.3f,
         .chance = "it needs the rating prompt to ask",
         .passed = [] { return GameOverShowing() || VideoOfferShowing(); }});
    // The approach answers a rating question left up by the previous stop, which clears the way
    // for a possible video offer or for the results.
    stops.push_back({.name = "video-offer",
                     .approach = AnswerThePanel,
                     .showing = VideoOfferShowing,
                     .limitSeconds = 15.0f,
                     .settleSeconds = 0.5f,
                     .chance =
                         "it needs a video ready (a handheld device) and a lucky draw, in a run without "
                         "the rating question",
                     .passed = GameOverShowing});
    // Has no chance text, so failing to appear within 15 s is a miss. Its approach turns down a
    // video offer still on the panel.
    stops.push_back({.name = "game-over",
                     .approach = AnswerThePanel,
                     .showing = GameOverShowing,
                     .limitSeconds = 15.0f,
                     .settleSeconds = 0.5f});
    for (Stop& stop : SocialTourStops::Stops()) {
        stops.push_back(std::move(stop));
    }
    for (Stop& stop : ServiceTourStops::AdStops()) {
        stops.push_back(std::move(stop));
    }
    return stops;
}

Tour::Tour(std::filesystem::path folder, std::vector<Stop> stops)
    : folder_(std::move(folder)), stops_(std::move(stops)) {}

std::string Tour::PictureName(const std::string& name) {
    return name + ".png";
}

// Allowed until the first Pump sets started_. Swapping the list later would leave next_ and the
// two clocks pointing at a stop of the old one, so it throws.
void Tour::SetStops(std::vector<Stop> stops) {
    if (started_) {
        throw std::logic_error("Tour.SetStops: the tour has begun");
    }
    stops_ = std::move(stops);
}

// Written to the log and to stderr, so a problem is visible without opening the log.
void Tour::Report(const std::string& line) const {
    platform::Log::Warning("tour: {}", line);
    std::fprintf(stderr, "gorvane: tour: %s\n", line.c_str());
}

// Resets the clocks of the stop but leaves gesture_ and restFor_ alone: a touch that is down still
// gets its release, and the rest after the last tap carries over to the next stop.
void Tour::Advance() {
    ++next_;
    atStop_ = 0.0f;
    showingFor_ = 0.0f;
    if (Finished()) {
        // This frame still runs to its end, so a picture asked for now is taken.
        platform::Device::Quit();
    }
}

// Stops still left count as missed, optional ones included: with three left, missed_ grows by
// three and the result is 1. It moves next_ to the end, so a second call adds nothing and returns
// the same code.
int Tour::Finish() {
    for (; next_ < stops_.size(); ++next_) {
        Report(fmt::format("\"{}\" was not reached: the frames stopped first", stops_[next_].name));
        ++missed_;
    }
    return missed_ == 0 ? 0 : 1;
}

// Queues the touch and sends nothing itself; the next Pump presses and the one after it releases.
// A second call before that would replace the first, so an approach should queue one gesture at
// most.
void Tour::TapScreen(platform::Vector2 point) {
    at_ = point;
    gesture_ = Gesture::Tap;
    gestureFrame_ = 0;
    restFor_ = kAfterButtonTap;
}

void Tour::TapWorld(platform::Vector2 point) {
    // Without a main camera the point cannot be placed on the screen; the short rest leads to
    // another try.
    const platform::Camera* camera = platform::Camera::main();
    if (camera == nullptr) {
        Wait(0.1f);
        return;
    }
    const platform::Vector3 screen = camera->WorldToScreenPoint({point.x, point.y, 0.0f});
    TapScreen({screen.x, screen.y});
}

// The back key is injected as Escape, pressed and released over two Pumps like a tap.
void Tour::PressBack() {
    gesture_ = Gesture::Back;
    gestureFrame_ = 0;
    restFor_ = kAfterButtonTap;
}

void Tour::PlayOn() {
    if (const std::optional<platform::Vector2> gear = AutoPlayer::NextGearToTap()) {
        TapWorld(*gear);
        // Has to come after TapWorld, which stores the longer 0.6 s rest through TapScreen. In the
        // other order the climber would tap gears at the slow button pace.
        restFor_ = kTapInterval;
    } else {
        Wait(0.1f);
    }
}

void Tour::Wait(float seconds) {
    restFor_ = seconds;
}

void Tour::Pump(float realDt) {
    // From here on SetStops refuses a new list.
    started_ = true;
    // Runs before the Finished check, so a gesture begun at the last stop is still released if
    // Pump is called again.
    if (gesture_ != Gesture::None) {
        // Down on one frame, up on the next: the game sees a tap begin and end.
        const bool down = gestureFrame_++ == 0;
        if (gesture_ == Gesture::Tap) {
            // at_ cannot change between the two halves by way of an approach, since none is called
            // while a gesture is pending; the release lands where the press did.
            down ? platform::Input::InjectTouchDown(kFinger, at_)
                 : platform::Input::InjectTouchUp(kFinger, at_);
        } else {
            down ? platform::Input::InjectKeyDown(platform::KeyCode::Escape)
                 : platform::Input::InjectKeyUp(platform::KeyCode::Escape);
        }
        if (!down) {
            gesture_ = Gesture::None;
        }
    }
    if (Finished()) {
        return;
    }
    const Stop& stop = stops_[next_];
    // Counts the whole stay at the stop, settling included, but the limit is tested only while the
    // stop is not showing. A screen that appears just before the limit can still settle past it.
    atStop_ += realDt;
    // Asked before passed and the limit, so a screen that is up wins over both.
    if (stop.showing()) {
        showingFor_ += realDt;
        // The time must be unbroken: with settleSeconds 0.5 and frames of 0.125 s it takes four
        // showing frames in a row. With 0 the first one is enough.
        if (showingFor_ >= stop.settleSeconds) {
            const std::string picture = PictureName(stop.name);
            visited_.push_back(stop.name);
            platform::Log::Info("tour: {} at frame {}", picture, platform::Time::frameCount());
            if (stop.pictureFile) {
                // With an error_code the copy reports failure through it instead of throwing a
                // filesystem error, so the tour goes on. The stop then counts as missed although
                // it is already in visited_.
                std::error_code error;
                std::filesystem::copy_file(stop.pictureFile(), folder_ / picture,
                                           std::filesystem::copy_options::overwrite_existing, error);
                if (error) {
                    Report(fmt::format("\"{}\": its picture could not be copied: {}", stop.name,
                                       error.message()));
                    ++missed_;
                }
            } else {
                platform::Graphics::RequestCapture((folder_ / picture).string());
            }
            Advance();
        }
        // Leaves before the rest is counted down, so restFor_ stands still and no approach acts
        // while a stop is showing.
        return;
    }
    showingFor_ = 0.0f;
    // Only a stop with both a chance text and a passed test can be skipped early. The skip is
    // reported but does not add to missed_, so Finish can still return 0.
    if (!stop.chance.empty() && stop.passed && stop.passed()) {
        Report(fmt::format("\"{}\" did not come this time ({}); skipped", stop.name, stop.chance));
        Advance();
        return;
    }
    if (atStop_ > stop.limitSeconds) {
        // An empty chance marks a stop that must appear, and running out of time is a miss; an
        // optional one is merely reported.
        if (stop.chance.empty()) {
            Report(fmt::format("\"{}\" did not show within {:g} s", stop.name, stop.limitSeconds));
            ++missed_;
        } else {
            Report(fmt::format("\"{}\" did not come within {:g} s ({}); skipped", stop.name,
                               stop.limitSeconds, stop.chance));
        }
        Advance();
        return;
    }
    // At 60 frames a second the 0.6 s after a button tap last about 36 Pumps, the 0.22 s after a
    // gear tap about 14. A rest shorter than the gesture still waits for the release, because both
    // conditions must hold.
    restFor_ -= realDt;
    if (gesture_ == Gesture::None && restFor_ <= 0.0f) {
        stop.approach(*this);
    }
}

}  // namespace app
