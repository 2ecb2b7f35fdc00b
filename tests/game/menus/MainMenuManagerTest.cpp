/*
 * Checks the main menu's input lock, its tap-to-play gate, and how a run starts, pauses and
 * resumes. The lock tests put a bare menu component in an empty scene and call its methods
 * directly. The later tests load the game through the shared fixture and let taps and elapsed time
 * carry the sequence. The lock is disableInput: a starting tap, a pause and a resume each take it,
 * and requests made while it is set are dropped. Game::canPause tells when the run has been handed
 * to the player, so tests wait for it before pausing and after resuming.
 */
#include <memory>
#include <optional>
#include <string>

#include "game/core/inputEnablerCaller.hpp"
#include "game/core/startLine.hpp"
#include "platform/anim/AnimationClip.hpp"
#include "platform/anim/AnimatorController.hpp"
#include "platform/audio/AudioRecording.hpp"
#include "platform/render/Camera.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/RectTransform.hpp"
#include "tests/game/scenes/GameSceneFixture.hpp"

namespace {

// Counts every play since the last reset, so a caller compares two readings to learn whether
// something new was played.
std::size_t OneShots(std::string_view path) {
    return platform::AudioSystem::Recording().OneShotsOf(path).size();
}

// The lock used to flip on true: one stray release locked the menu for good.
TEST(MainMenuManagerLockTest, InputEnablerOnlyEverReleasesTheLock) {
    platform::Scene scene("menu");
    MainMenuManager* menu = scene.CreateGameObject("Menu")->AddComponent<MainMenuManager>();
    // Runs all four pairs of lock state and argument: the result must be an open lock even when
    // the argument is true.
    for (const bool before : {false, true}) {
        for (const bool exchange : {false, true}) {
            menu->disableInput = before;
            menu->InputEnabler(exchange);
            EXPECT_FALSE(menu->disableInput) << before << " " << exchange;
        }
    }
}

TEST(MainMenuManagerLockTest, AStrayAnimationEventCannotLockTheMenu) {
    platform::Scene scene("menu");
    MainMenuManager* menu = scene.CreateGameObject("Menu")->AddComponent<MainMenuManager>();
    platform::GameObject* panel = scene.CreateGameObject("Panel");
    // The caller sits on the same object as the Animator, since that is where animation events are
    // delivered.
    panel->AddComponent<inputEnablerCaller>()->mainMenuManager = menu;
    auto clip = std::make_shared<platform::AnimationClip>("Release", 1.0f);
    // The event lies at 0.5 s of a one-second clip, so each advance of 0.6 s from the start
    // crosses it once.
    clip->AddEvent(0.5f, "CallInputEnabler");
    auto controller = std::make_shared<platform::AnimatorController>();
    controller->AddState("Release", clip);
    auto* animator = panel->AddComponent<platform::Animator>();
    animator->controller = controller;

    animator->Advance(0.6f);
    EXPECT_FALSE(menu->disableInput) << "a release with nothing locked leaves the menu open";
    menu->disableInput = true;
    // Play rewinds the clip and the zero-length advance lets the rewind take effect. Without it,
    // time would go on from 0.6 to 1.2 s and miss the event at 0.5.
    animator->Play("Release");
    animator->Advance(0.0f);
    animator->Advance(0.6f);
    EXPECT_FALSE(menu->disableInput) << "and with the lock set it frees it";
}

TEST(MainMenuManagerLockTest, TapToPlayCommitsOnlyAtTheAnimationEvent) {
    platform::Scene scene("menu");
    MainMenuManager* menu = scene.CreateGameObject("Menu")->AddComponent<MainMenuManager>();
    menu->disableTapToPlay = true;
    // The pending field has the opposite sense to the one it feeds: a commit with changeTapToPlay
    // true makes disableTapToPlay false, and the other way round.
    menu->changeTapToPlay = true;
    EXPECT_TRUE(menu->disableTapToPlay) << "the pending value waits for the commit";
    menu->EnableClickDismisser();
    EXPECT_FALSE(menu->disableTapToPlay);
    menu->changeTapToPlay = false;
    menu->EnableClickDismisser();
    EXPECT_TRUE(menu->disableTapToPlay);

    // Disarmed, a tap starts nothing and takes no lock.
    menu->OnClickDismiss();
    // A tap that was accepted would have taken the lock, so an open lock shows the call gave up
    // early.
    EXPECT_FALSE(menu->disableInput);
}

TEST(MainMenuManagerLockTest, PanelSoundFollowsTheInMenuFlag) {
    // This test has no fixture to clear the process-wide recording, so it resets before counting
    // and again at the end for the tests that follow.
    platform::AudioSystem::Reset();
    platform::Scene scene("menu");
    MainMenuManager* menu = scene.CreateGameObject("Menu")->AddComponent<MainMenuManager>();
    // The flag is read as the state being left: inside the menu the exit sound plays, outside it
    // the enter sound.
    menu->inMenu = true;
    menu->PlayMenuEnterExitSound();
    menu->inMenu = false;
    menu->PlayMenuEnterExitSound();
    const auto& shots = platform::AudioSystem::Recording().OneShots();
    // Has to stop the test on failure, because the next lines index both entries.
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_EQ(shots[0].path, "event:/UI/General/Menu Exit");
    EXPECT_EQ(shots[1].path, "event:/UI/General/Menu Enter");
    platform::AudioSystem::Reset();
}

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class MainMenuManagerTest : public GameSceneFixture {};

TEST_F(MainMenuManagerTest, TapAtHomeStartsTheRunSequenceInGameTime) {
    ReachHome();
    // With the tutorial setting off, the sequence leads to the start line and on into the run.
    SetTutorial(false);
    EnvironmentController& controller = Controller();
    MainMenuManager& menu = Menu();
    startLine* line = controller.StarLine.Get();

    TapEmptyScreen();
    EXPECT_TRUE(menu.disableInput) << "the tap takes the lock";
    EXPECT_TRUE(controller.moveCamera) << "the run controller's StartGame runs at once";
    EXPECT_FALSE(line->gameObject()->activeSelf());
    // Read after the first tap, so that the second tap can be shown to add no slide sound.
    const std::size_t slides = OneShots("event:/UI/General/Slide");

    // A second tap during the sequence is dropped.
    TapEmptyScreen();
    EXPECT_EQ(OneShots("event:/UI/General/Slide"), slides);

    // The step comes 0.7 s after the tap; the other 0.05 s absorbs frame rounding.
    RunSeconds(0.75f);
    EXPECT_TRUE(line->gameObject()->activeSelf()) << "0.7 s later the start line shows";
    EXPECT_FALSE(controller.uiCamera->enabled()) << "without the tutorial the UI camera goes off";
    EXPECT_FALSE(menu.GetComponent<platform::Animator>()->enabled());
    EXPECT_FALSE(controller.canvas->GetComponent<platform::Canvas>()->enabled());

    // Now 1.35 s after the tap, past the point where the tutorial would have opened.
    RunSeconds(0.6f);
    EXPECT_FALSE(controller.tutorialModal->activeSelf()) << "the tutorial opens only with its setting on";
    EXPECT_FALSE(Game::inTutorial);

    // Waits for the camera to arrive instead of a fixed time; the limit of 3 s turns a camera that
    // never stops into a failure.
    ASSERT_TRUE(RunUntil([&] { return !controller.moveCamera; }, 3.0f));
    EXPECT_TRUE(Game::canPause);
    EXPECT_TRUE(Game::inGame);
    EXPECT_FALSE(menu.disableInput) << "the arrival frees the lock";
    EXPECT_FALSE(menu.MainModal->activeSelf());
}

// A tap behind the door used to start a run that the home screen then re-armed over, so a later tap
// started a second run whose start step read the start line the first had destroyed.
TEST_F(MainMenuManagerTest, TapsBeforeTheHomeScreenIsArmedStartNoRun) {
    // Covers both ways in: no mode at all, labelled as the first launch, and an explicit return to
    // the home screen.
    for (const std::optional<std::string>& mode :
         {std::optional<std::string>{}, std::optional<std::string>{"Home"}}) {
        SCOPED_TRACE(mode.value_or("first launch"));
        LoadGame(mode);
        // Fetched again on each pass, after the load, so nothing is kept from the previous game.
        EnvironmentController& controller = Controller();
        int taps = 0;
        // Taps once per pass until the gate opens. The cap of 600 makes a gate that never opens
        // fail below rather than hang the test.
        while (!TapToPlayArmed() && taps < 600) {
            TapEmptyScreen();
            ++taps;
            ASSERT_FALSE(controller.moveCamera) << "a run started " << taps << " taps in, before the home";
        }
        ASSERT_TRUE(TapToPlayArmed());
        // Guards against an empty check: if the gate opened at once, the loop would have proved
        // nothing about early taps.
        ASSERT_GT(taps, 10) << "the door should take a while";

        SetTutorial(false);
        startLine* line = controller.StarLine.Get();
        TapEmptyScreen();
        EXPECT_TRUE(controller.moveCamera) << "the armed home screen starts the run";
        RunSeconds(0.75f);
        EXPECT_TRUE(line->gameObject()->activeSelf());
    }
}

TEST_F(MainMenuManagerTest, WithTheTutorialOnTheRunOpensTheTutorialWhichWaitsForItsPlayer) {
    // Set before ReachHome, so it is in place when the game is brought up.
    firstRunTutorial = true;
    ReachHome();
    ASSERT_TRUE(OptionsManager::GetInstance()->GetSettingByID(Constants::SETTINGS_IDS_TUTORIAL).active)
        << "a first launch has the tutorial on";
    EnvironmentController& controller = Controller();
    TapEmptyScreen();
    // Long enough for both steps, the one at 0.7 s that would show the start line and the later
    // one that opens the tutorial.
    RunSeconds(1.3f);
    EXPECT_FALSE(controller.StarLine->gameObject()->activeSelf()) << "no start line under the tutorial";
    EXPECT_TRUE(controller.uiCamera->enabled()) << "the UI camera stays on for the tutorial";
    EXPECT_TRUE(controller.tutorialModal->activeSelf());
    EXPECT_TRUE(Game::inTutorial);

    // Its hints wait for a tap: nobody taps, so it neither ends nor lets the setting go.
    RunSeconds(8.0f);
    EXPECT_TRUE(Game::inTutorial);
    EXPECT_TRUE(FindAny("Bubble")->activeInHierarchy());
    EXPECT_TRUE(OptionsManager::GetInstance()->GetSettingByID(Constants::SETTINGS_IDS_TUTORIAL).active);
}

TEST_F(MainMenuManagerTest, PauseFreezesBehindThePanelAndResumeGivesTheRunBack) {
    ReachHome();
    SetTutorial(false);
    TapEmptyScreen();
    // A pause is accepted once the run has begun, so the test waits for that flag first.
    ASSERT_TRUE(RunUntil([] { return Game::canPause; }, 4.0f));
    EnvironmentController& controller = Controller();
    MainMenuManager& menu = Menu();

    // The lock, the run flags, the canvas and the sound snapshot change within this call; the
    // panel and the freeze follow later.
    menu.Pause();
    EXPECT_TRUE(menu.disableInput);
    EXPECT_FALSE(Game::canPause);
    EXPECT_FALSE(Game::inGame);
    EXPECT_TRUE(controller.canvas->GetComponent<platform::Canvas>()->enabled());
    EXPECT_EQ(platform::AudioSystem::Recording().LastValue("snapshot:/MasterSound", "MENU"), 1.0f);
    menu.Pause();  // dropped: the lock is set
    // The two waits of 0.2 s straddle the 0.3 s delay: at 0.2 the panel must still be hidden, at
    // 0.4 it must be up.
    RunSeconds(0.2f);
    EXPECT_EQ(platform::Time::timeScale(), 1.0f) << "the game runs on for 0.3 s";
    EXPECT_FALSE(menu.PausePanel->activeSelf());

    RunSeconds(0.2f);
    EXPECT_TRUE(menu.PausePanel->activeSelf());
    EXPECT_TRUE(menu.screenLock->activeSelf());
    EXPECT_TRUE(controller.uiCamera->enabled());
    EXPECT_TRUE(menu.overlayActive);
    // The freeze and the background that stands in for the game get two more frames after the
    // panel appears.
    RunFrames(2);
    EXPECT_EQ(platform::Time::timeScale(), 0.0f);
    EXPECT_TRUE(controller.freezeBackgroundHolder->activeSelf());

    menu.CallBackButtonPause();  // dropped during the 1.1 s opening
    EXPECT_TRUE(menu.PausePanel->activeSelf());
    // The lock is released although the time scale is 0, so the opening must run on real time.
    ASSERT_TRUE(RunUntil([&] { return !menu.disableInput; }, 2.0f));

    // The panel's resume button, pressed through the UI.
    const auto corners = menu.pauseBackButton->GetComponent<platform::RectTransform>()->GetWorldCorners();
    // Corners 0 and 2 are diagonal opposites, so their average is the button's centre: (0, 0) and
    // (4, 2) give (2, 1).
    const platform::Vector3 middle = (corners[0] + corners[2]) * 0.5f;
    // The UI camera turns that world point into the screen pixels a tap is given in.
    const platform::Vector3 screen = controller.uiCamera->WorldToScreenPoint(middle);
    Tap({screen.x, screen.y});
    EXPECT_TRUE(menu.disableInput) << "resume takes the lock";
    EXPECT_EQ(platform::AudioSystem::Recording().LastValue("snapshot:/MasterSound", "MENU"), 0.0f);

    // Once the run can be paused again, everything the pause changed must be back: panel, screen
    // lock, cameras, canvas and time scale.
    ASSERT_TRUE(RunUntil([] { return Game::canPause; }, 2.0f));
    EXPECT_TRUE(Game::inGame);
    EXPECT_FALSE(menu.PausePanel->activeSelf());
    EXPECT_FALSE(menu.screenLock->activeSelf());
    EXPECT_FALSE(menu.overlayActive);
    EXPECT_FALSE(controller.uiCamera->enabled());
    EXPECT_FALSE(controller.canvas->GetComponent<platform::Canvas>()->enabled());
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
    EXPECT_FALSE(controller.freezeBackgroundHolder->activeSelf());
}

}  // namespace
