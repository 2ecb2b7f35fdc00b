// The full-screen panels, the home sub-panels, pause with its mission slots and the store hops, driven
// through taps on the real game scene, with the game frozen behind the panels.
#include <functional>
#include <string>
#include <vector>

#include "game/progression/MissionManager.hpp"
#include "game/services/GamesServiceScreen.hpp"
#include "platform/audio/AudioRecording.hpp"
#include "platform/config/DeploymentConfig.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "tests/game/scenes/GameSceneFixture.hpp"

namespace {

// The count runs over the whole recording, so a test interested in one press takes the number
// beforehand and compares against it.
std::size_t OneShots(std::string_view path) {
    return platform::AudioSystem::Recording().OneShotsOf(path).size();
}

class MenuPanelsTest : public GameSceneFixture {
  protected:
    // Takes the first button of that name in the tree below `root`. A miss is recorded with
    // ADD_FAILURE, which lets the test run on with a null pointer, so a name handed on to
    // TapButton has to exist under that root.
    static platform::Button* ButtonIn(const platform::GameObject* root, std::string_view name) {
        for (platform::Button* button : root->GetComponentsInChildren<platform::Button>(true)) {
            if (button->gameObject()->name() == name) {
                return button;
            }
        }
        ADD_FAILURE() << "no button " << name;
        return nullptr;
    }
    // A tap on a UI button where it is drawn.
    void TapButton(const platform::Button* button) {
        // Corners 0 and 2 lie diagonally opposite, so half their sum is the middle of the button:
        // (0, 0) and (4, 2) give (2, 1). The tap is then sent as a screen position, and so goes
        // the way of a finger instead of calling the button's handler.
        const auto corners = button->GetComponent<platform::RectTransform>()->GetWorldCorners();
        const platform::Vector3 screen =
            Controller().uiCamera->WorldToScreenPoint((corners[0] + corners[2]) * 0.5f);
        Tap({screen.x, screen.y});
    }
    // The press and the release each get a frame of their own. Without the release, the next
    // PressBack would find the key still held and would not count as a new press.
    static void PressBack() {
        platform::Input::InjectKeyDown(platform::KeyCode::Escape);
        RunFrames(1);
        platform::Input::InjectKeyUp(platform::KeyCode::Escape);
        RunFrames(1);
    }
    // Searches from the root of the home screen, which also covers the buttons of its sub-panels:
    // the settings and credits buttons are found here once the extras are open.
    platform::Button* HomeButton(std::string_view name) { return ButtonIn(Menu().MainModal.Get(), name); }

    // Opens the extras sub-panel and waits for it to settle.
    void OpenExtras() {
        // The ASSERT lines leave this helper alone, not the test that called it.
        // `disableTapToPlay` turning true marks the sub-panel as open; the last 0.1 s lets its
        // buttons come to rest before their positions are used for taps.
        TapButton(HomeButton("ExtrasButton"));
        ASSERT_TRUE(Menu().isExtrasPressed);
        ASSERT_TRUE(RunUntil([] { return Menu().disableTapToPlay; }, 1.0f));
        RunSeconds(0.1f);
    }

    // Ends with a run that can be paused. The tutorial is switched off before the tap that starts
    // the run, and the wait asks for both flags because being in the game does not yet mean that
    // pausing is allowed.
    void ReachRun() {
        ReachHome();
        SetTutorial(false);
        TapEmptyScreen();
        ASSERT_TRUE(RunUntil([] { return Game::canPause && Game::inGame; }, 4.0f));
    }
};

// One row of the panel test: the way to the panel, the panel itself and the animator states
// expected while it comes and goes.
struct PanelCase {
    const char* name;
    // The buttons tapped from the armed home screen, in order; the extras sub-panel opens first when set.
    bool throughExtras;
    const char* button;
    // A function instead of a pointer, because the rows are built when the tests are registered,
    // long before a scene with panels exists. The test calls it once the home screen is up.
    std::function<platform::GameObject*(MainMenuManager&)> panel;
    const char* opening;
    const char* closing;
};

class PanelTimings : public MenuPanelsTest, public ::testing::WithParamInterface<PanelCase> {};

// Each routine waits in real time: with the game frozen (time scale 0) from the first half second, the
// panel still comes in at 0.5 s, frees the lock at 1.2 s, and its back button takes it away in 1 s.
TEST_P(PanelTimings, APanelOpensAndClosesOnRealTimeOverTheFrozenGame) {
    const PanelCase& c = GetParam();
    ReachHome();
    MainMenuManager& menu = Menu();
    if (c.throughExtras) {
        OpenExtras();
    }
    platform::GameObject* panel = c.panel(menu);
    ASSERT_FALSE(panel->activeSelf()) << "panels start hidden";

    TapButton(HomeButton(c.button));  // two frames: the press is in the first
    EXPECT_TRUE(menu.disableInput);
    // The tap has already used two frames, so 0.45 s more still ends short of the 0.5 s mark and
    // the following 0.1 s crosses it. The other waits in this test bracket their marks in the same
    // way; a longer frame or an extra one moves all of these sums.
    RunSeconds(0.45f);
    EXPECT_FALSE(panel->activeSelf()) << "not before 0.5 s";
    RunSeconds(0.1f);
    ASSERT_TRUE(panel->activeSelf());
    EXPECT_FALSE(menu.MainModal->activeSelf());
    EXPECT_TRUE(menu.screenLock->activeSelf());
    EXPECT_TRUE(menu.overlayActive);
    EXPECT_TRUE(panel->GetComponent<platform::Animator>()->GetCurrentAnimatorStateInfo(0).IsName(c.opening));
    // The time scale is read two frames after the panel was seen, so the freeze need not fall in
    // the very frame that shows the panel.
    RunFrames(2);
    EXPECT_EQ(platform::Time::timeScale(), 0.0f) << "the game is frozen behind the panel";
    EXPECT_FALSE(menu.isExtrasPressed) << "a panel from the extras closes them";

    // The waits since the press now add up to 0.45 + 0.1 + 0.55 = 1.1 s, plus four single frames,
    // which is still under 1.2 s. The next 0.1 s carries the sum past it.
    RunSeconds(0.55f);
    EXPECT_TRUE(menu.disableInput) << "locked until 1.2 s";
    RunSeconds(0.1f);
    ASSERT_FALSE(menu.disableInput);

    platform::Button* back = ButtonIn(panel, "BackButton");
    // The clock starts again with this tap: 0.45 s is before the unfreeze, 0.55 s is after it with
    // the panel still visible, and 1.05 s is after the panel has gone.
    TapButton(back);
    EXPECT_TRUE(menu.disableInput);
    EXPECT_TRUE(panel->GetComponent<platform::Animator>()->GetCurrentAnimatorStateInfo(0).IsName(c.closing));
    RunSeconds(0.45f);
    EXPECT_TRUE(menu.overlayActive) << "the unfreeze starts at 0.5 s";
    RunSeconds(0.1f);
    EXPECT_FALSE(menu.overlayActive);
    EXPECT_TRUE(panel->activeSelf());
    RunSeconds(0.5f);
    EXPECT_FALSE(panel->activeSelf()) << "hidden at 1 s";
    EXPECT_TRUE(menu.MainModal->activeSelf());
    EXPECT_FALSE(menu.screenLock->activeSelf());
    EXPECT_FALSE(menu.disableInput);
    ASSERT_TRUE(RunUntil([] { return TapToPlayArmed(); }, 1.0f)) << "the home entry re-arms tap-to-play";
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
}

// The store is reached straight from the home screen, the other two through the extras. The
// credits panel has state names of its own, which is why each row carries them. The row's name
// becomes part of the test name and must therefore be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Panels, PanelTimings,
                         ::testing::Values(PanelCase{"Store", false, "StoreButton",
                                                     [](MainMenuManager& m) { return m.StorePanel.Get(); },
                                                     "Starting", "Ending"},
                                           PanelCase{"Settings", true, "SettingsButton",
                                                     [](MainMenuManager& m) { return m.OptionsPanel.Get(); },
                                                     "Starting", "Ending"},
                                           PanelCase{"Credits", true, "CreditsButton",
                                                     [](MainMenuManager& m) { return m.CreditsPanel.Get(); },
                                                     "CreditsStarting", "CreditsEnding"}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(MenuPanelsTest, TheStoreRunsTheScrollLoopAndTurnsTheMusicWhileItIsUp) {
    ReachHome();
    MainMenuManager& menu = Menu();
    // Asks the recording afresh on each call and takes the newest instance, or null when none has
    // been made. The first assertion below relies on that null to tell a missing loop from one
    // that is merely not started.
    const auto scrollLoop = [] {
        const auto loops = platform::AudioSystem::Recording().InstancesOf("event:/UI/General/Scroll");
        return loops.empty() ? nullptr : loops.back();
    };
    ASSERT_NE(scrollLoop(), nullptr) << "made in the menu's first frame";
    EXPECT_FALSE(scrollLoop()->WasStarted());
    auto& recording = platform::AudioSystem::Recording();

    TapButton(HomeButton("StoreButton"));
    ASSERT_TRUE(RunUntil([&] { return menu.StorePanel->activeSelf(); }, 1.0f));
    EXPECT_EQ(scrollLoop()->state, platform::PlaybackState::Playing);
    // TRANSITION is 2 with the store up and back at 1 once its back button is pressed, so this
    // value and the one at the end of the test belong together.
    EXPECT_EQ(recording.LastValue("event:/Music/Music", "TRANSITION"), 2.0f);
    // A list's scroll speed, kept audible and at most full.
    menu.SetScrollSoundEffectParam(3.0f);
    EXPECT_EQ(scrollLoop()->LastValue("RPM"), 1.0f);
    menu.SetScrollSoundEffectParam(0.0f);
    EXPECT_EQ(scrollLoop()->LastValue("RPM"), 0.001f);

    ASSERT_TRUE(RunUntil([&] { return !menu.disableInput; }, 1.0f));
    TapButton(ButtonIn(menu.StorePanel.Get(), "BackButton"));
    // Both checks follow the tap directly, with no wait for the panel to be hidden: the loop stops
    // and the music turns back at the press, not at the end of the closing animation.
    EXPECT_EQ(scrollLoop()->state, platform::PlaybackState::Stopped);
    EXPECT_EQ(recording.LastValue("event:/Music/Music", "TRANSITION"), 1.0f);
}

TEST_F(MenuPanelsTest, PressesDuringATransitionAreDroppedNotQueued) {
    ReachHome();
    MainMenuManager& menu = Menu();
    TapButton(HomeButton("StoreButton"));
    // Taken after the tap, so the click of the store button itself is already counted and further
    // clicks could come only from the calls below.
    const std::size_t clicks = OneShots("event:/UI/General/Button click");
    // Everything a player could reach for during the opening.
    menu.Extras();
    menu.Objectives();
    // Menu goes by the kind set before it. With "credits" set, the call would have a real panel to
    // open if the lock did not drop it.
    menu.SetTypeString("credits");
    menu.Menu(menu.CreditsPanel.Get());
    menu.BackButton(menu.StorePanel.Get());
    menu.OnClickDismiss();
    EXPECT_EQ(OneShots("event:/UI/General/Button click"), clicks);
    EXPECT_FALSE(menu.isExtrasPressed);
    EXPECT_FALSE(menu.isObjectivePressed);

    // The panels are checked only after the lock has gone, because a press that had been queued
    // instead of dropped would take effect at that point.
    ASSERT_TRUE(RunUntil([&] { return !menu.disableInput; }, 2.0f));
    EXPECT_TRUE(menu.StorePanel->activeSelf()) << "the dropped back press did not close it";
    EXPECT_FALSE(menu.CreditsPanel->activeSelf());
    // `moveCamera` is how these tests recognise that a run has started.
    EXPECT_FALSE(Controller().moveCamera) << "no run started";
}

// A panel button whose kind opens nothing used to leave the lock set, and the menu dead.
TEST_F(MenuPanelsTest, APanelButtonOfAnUnknownKindReleasesTheLock) {
    ReachHome();
    MainMenuManager& menu = Menu();
    // None of the three kinds stands for the panel passed in. The lock has to be free as soon as
    // Menu returns, since no opening routine is there to free it later.
    for (const char* kind : {"nothing-here", "achievements", "leaderboard"}) {
        SCOPED_TRACE(kind);
        menu.SetTypeString(kind);
        menu.SetAnimString("");
        menu.Menu(menu.StorePanel.Get());
        EXPECT_FALSE(menu.disableInput);
        // Runs past the 0.5 s at which an opening panel would appear, so a panel that was started
        // by mistake would be seen here.
        RunSeconds(0.6f);
        EXPECT_FALSE(menu.StorePanel->activeSelf());
    }
    // The games service's own screen came up over the menu; it has its own close button.
    auto* services = platform::GameObject::Find("GamesServiceScreen")->GetComponent<GamesServiceScreen>();
    EXPECT_TRUE(services->openScreen().has_value());
    services->Close();
    TapButton(HomeButton("ExtrasButton"));
    EXPECT_TRUE(menu.isExtrasPressed) << "the menu still answers";
}

TEST_F(MenuPanelsTest, ATapClosesEveryOpenSubPanelAndStartsNoRunThenTheNextTapDoes) {
    ReachHome();
    // The second empty tap further down is meant to start a run, so the tutorial is taken out of
    // the way first.
    SetTutorial(false);
    MainMenuManager& menu = Menu();
    TapButton(HomeButton("MissionsButton"));
    EXPECT_TRUE(menu.isObjectivePressed);
    ASSERT_TRUE(RunUntil([&] { return menu.disableTapToPlay; }, 1.0f)) << "the open sub-panel disarms";
    // Both open at once (the back key and scripts can get here).
    menu.isExtrasPressed = true;
    // Taken after the missions panel has opened, so that its own slide is not counted. The tap
    // then closes two sub-panels with one slide each, hence the `slides + 2` below.
    const std::size_t slides = OneShots("event:/UI/General/Slide");

    TapEmptyScreen();
    EXPECT_FALSE(menu.isObjectivePressed);
    EXPECT_FALSE(menu.isExtrasPressed);
    EXPECT_EQ(OneShots("event:/UI/General/Slide"), slides + 2);
    EXPECT_FALSE(Controller().moveCamera);
    EXPECT_FALSE(menu.disableInput);

    // The tap that closed the sub-panels did not start a run; tap-to-play has to arm itself again
    // before the next tap can do so.
    ASSERT_TRUE(RunUntil([] { return TapToPlayArmed(); }, 1.0f));
    TapEmptyScreen();
    EXPECT_TRUE(Controller().moveCamera);
}

TEST_F(MenuPanelsTest, PauseShowsTheThreeActiveMissionsAndTheStoreHopKeepsThemAndTheFreeze) {
    ReachRun();
    MainMenuManager& menu = Menu();
    MissionManager* missions = MissionManager::GetInstance();
    ASSERT_NE(missions, nullptr);
    // Slot 0 belongs to mission level 1, slot 1 to level 2 and slot 2 to level 3; the loop below
    // turns a level into its slot with `level - 1`.
    const std::array<platform::Text*, 3> labels = {menu.mission1txt.Get(), menu.mission2txt.Get(),
                                                   menu.mission3txt.Get()};

    menu.Pause();
    ASSERT_TRUE(RunUntil([&] { return !menu.disableInput; }, 2.0f));
    for (int level = 1; level <= 3; ++level) {
        const Models::Mission* active = missions->GetActiveMissionByLevel(level);
        ASSERT_NE(active, nullptr) << level;
        EXPECT_EQ(labels[static_cast<std::size_t>(level - 1)]->text, MissionManager::MissionRowText(*active))
            << level;
    }
    // A copy of the text, not a reference to the label, so that it still holds the old row when
    // the label is compared after the hop.
    const std::string firstSlot = labels[0]->text;
    EXPECT_EQ(platform::Time::timeScale(), 0.0f);

    // To the store and back: the panels swap over the frozen game.
    TapButton(ButtonIn(menu.PausePanel.Get(), "StoreButton"));
    EXPECT_TRUE(menu.disableInput);
    // The type remembers where the store was entered from; its back button uses it to choose
    // between the pause panel, the game-over panel and the home screen.
    EXPECT_EQ(menu.type, "pause");
    // The swap lies between this check and the next: the pause panel is still up after 0.65 s and
    // has given way to the store 0.1 s later. The lock outlasts the swap.
    RunSeconds(0.65f);
    EXPECT_TRUE(menu.PausePanel->activeSelf());
    RunSeconds(0.1f);
    EXPECT_FALSE(menu.PausePanel->activeSelf());
    EXPECT_TRUE(menu.StorePanel->activeSelf());
    EXPECT_TRUE(menu.disableInput) << "unlocked 1.4 s after the press";
    ASSERT_TRUE(RunUntil([&] { return !menu.disableInput; }, 1.0f));
    EXPECT_TRUE(menu.overlayActive) << "a hop does not touch the freeze";
    EXPECT_EQ(platform::Time::timeScale(), 0.0f);

    // A mission that moves on meanwhile is not redrawn by the way back.
    missions->GetActiveMissionByLevel(1)->value += 1;
    TapButton(ButtonIn(menu.StorePanel.Get(), "BackButton"));
    ASSERT_TRUE(RunUntil([&] { return !menu.disableInput; }, 2.0f));
    EXPECT_TRUE(menu.PausePanel->activeSelf());
    EXPECT_FALSE(menu.StorePanel->activeSelf());
    EXPECT_TRUE(menu.overlayActive);
    EXPECT_EQ(labels[0]->text, firstSlot);
    EXPECT_FALSE(menu.MainModal->activeSelf()) << "the hop never passes the home screen";

    TapButton(menu.pauseBackButton.Get());
    // `canPause` turning true again is taken as the end of the resume, and the flags and the time
    // scale are read after that.
    ASSERT_TRUE(RunUntil([] { return Game::canPause; }, 2.0f));
    EXPECT_TRUE(Game::inGame);
    EXPECT_FALSE(menu.overlayActive);
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
}

TEST_F(MenuPanelsTest, TheBackKeyClosesTheTopPanelOrTheSubPanelsOrResumesButNotDuringATransition) {
    ReachHome();
    SetTutorial(false);
    MainMenuManager& menu = Menu();
    // The first of the key's jobs, closing a sub-panel on the home screen. Tap-to-play must be
    // armed again afterwards, or the rest of the test would start from a half-open home screen.
    OpenExtras();
    PressBack();
    EXPECT_FALSE(menu.isExtrasPressed);
    ASSERT_TRUE(RunUntil([] { return TapToPlayArmed(); }, 1.0f));

    TapButton(HomeButton("StoreButton"));
    // At 0.6 s the store is already visible but the lock holds until 1.2 s, so the key arrives in
    // the window where the panel could be closed if the lock were not looked at.
    RunSeconds(0.6f);
    PressBack();  // locked: the store is still coming in
    ASSERT_TRUE(RunUntil([&] { return !menu.disableInput; }, 1.0f));
    ASSERT_TRUE(menu.StorePanel->activeSelf());
    PressBack();
    EXPECT_TRUE(menu.disableInput);
    // Waits for the home screen and the free lock together, since either one alone could be true
    // during the transition.
    ASSERT_TRUE(RunUntil([&] { return menu.MainModal->activeSelf() && !menu.disableInput; }, 2.0f));
    EXPECT_FALSE(menu.StorePanel->activeSelf());

    ASSERT_TRUE(RunUntil([] { return TapToPlayArmed(); }, 1.0f));
    TapEmptyScreen();
    ASSERT_TRUE(RunUntil([] { return Game::canPause && Game::inGame; }, 4.0f));
    PressBack();
    EXPECT_TRUE(Game::inGame) << "a run without a panel ignores the key";
    // With the pause panel up, the same key that was ignored in the running game now resumes it.
    menu.Pause();
    ASSERT_TRUE(RunUntil([&] { return !menu.disableInput; }, 2.0f));
    PressBack();
    ASSERT_TRUE(RunUntil([] { return Game::canPause && Game::inGame; }, 2.0f)) << "the key resumes";
}

TEST_F(MenuPanelsTest, TheExtrasLinksOpenTheDeploymentsAddressesAndAMissingOneOpensNothing) {
    MainMenuManager::SetOutwardLinks(platform::DeploymentConfig::FromText(
        R"({"links": {"website": "https://example.org", "storePage": "https://store.example.org/g"}})",
        "test"));
    ReachHome();
    MainMenuManager& menu = Menu();
    OpenExtras();
    TapButton(ButtonIn(menu.MainModal.Get(), "RATE USLink"));
    TapButton(ButtonIn(menu.MainModal.Get(), "TWITTERLink"));  // none configured
    // Sets the lock by hand in place of a running transition. The website link is tapped once
    // under it and once after it, and the list below shows that only one of those taps opened an
    // address.
    menu.disableInput = true;
    TapButton(ButtonIn(menu.MainModal.Get(), "WEBSITELink"));  // locked
    menu.disableInput = false;
    TapButton(ButtonIn(menu.MainModal.Get(), "WEBSITELink"));
    // Four taps leave two addresses, in the order of the taps that counted. The rate link takes
    // `storePage`, and the website link takes `website`.
    EXPECT_EQ(platform::Device::openedURLs(),
              (std::vector<std::string>{"https://store.example.org/g", "https://example.org"}));
    // The links belong to the class and outlive this scene, so an empty set is put back for the
    // tests that follow.
    MainMenuManager::SetOutwardLinks(platform::DeploymentConfig::FromText("{}", "test"));
}

TEST_F(MenuPanelsTest, TheGameOverPanelsStoreButtonHopsToTheStoreAndItsBackButtonReturns) {
    LoadGame("Restart");
    ASSERT_TRUE(RunUntil([] { return Game::inGame; }, 5.0f));
    // Brings the game-over panel up directly, without playing a run to its end. The panel is
    // expected to be active as soon as the call returns.
    Controller().screenFade();
    MainMenuManager& menu = Menu();
    platform::GameObject* over = Controller().overPanel.Get();
    ASSERT_TRUE(over->activeSelf());
    RunSeconds(0.5f);

    TapButton(ButtonIn(over, "StoreButton"));
    EXPECT_EQ(menu.type, "gameOver");
    // The store becomes visible before the lock is released, so both are waited for; a back tap
    // sent in between would be dropped.
    ASSERT_TRUE(RunUntil([&] { return menu.StorePanel->activeSelf() && !menu.disableInput; }, 2.0f));
    EXPECT_FALSE(over->activeSelf());
    EXPECT_FALSE(menu.overlayActive) << "the game-over panel's freeze is its own";

    TapButton(ButtonIn(menu.StorePanel.Get(), "BackButton"));
    ASSERT_TRUE(RunUntil([&] { return over->activeSelf() && !menu.disableInput; }, 2.0f));
    EXPECT_FALSE(menu.StorePanel->activeSelf());
    EXPECT_FALSE(menu.MainModal->activeSelf()) << "back to the game-over panel, not home";
}

// The game-over panel's own freeze is not the menu's: its hop leaves overlayActive as it found it.
TEST(MenuStoreHopTest, TheGameOverHopSwapsThePanelsInRealTimeWithoutTheFreeze) {
    platform::AudioSystem::Reset();
    platform::Scene scene("hop");
    // The menu stands in a bare scene with just the two panels that the hop swaps, so nothing else
    // can move the panels or the time scale.
    MainMenuManager* menu = scene.CreateGameObject("Menu")->AddComponent<MainMenuManager>();
    platform::GameObject* store = scene.CreateGameObject("Store");
    platform::GameObject* over = scene.CreateGameObject("Over");
    store->SetActive(false);
    menu->StorePanel = store;
    menu->GameOverPanel = over;
    scene.Tick(0.0f);  // the menu's first frame
    // With the time scale at 0, a wait in scaled time would never end, so the panels can change
    // over only if the hop counts real time.
    platform::Time::SetTimeScale(0.0f);
    const float frame = 1.0f / 60.0f;
    // Turns seconds into whole frames, rounded to the nearest: 0.72 s is 43.2 frames, so 43 are
    // run, about 0.717 s. Two such calls make 86 frames or about 1.43 s, just past the 1.4 s at
    // which the hop unlocks.
    auto run = [&](float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / frame + 0.5f); ++i) {
            scene.Tick(frame);
        }
    };

    menu->StoreFromGameOver();
    EXPECT_TRUE(menu->disableInput);
    menu->StoreFromGameOver();  // dropped
    run(0.72f);
    EXPECT_FALSE(over->activeSelf());
    EXPECT_TRUE(store->activeSelf());
    EXPECT_TRUE(menu->disableInput);
    run(0.72f);
    EXPECT_FALSE(menu->disableInput);
    EXPECT_EQ(platform::AudioSystem::Recording().OneShotsOf("event:/UI/General/Button click").size(), 2u)
        << "the press and the hop's own click, once";

    // BackButton chooses its way by the type. "gameOver" makes it swap the store for the game-over
    // panel again, in the same time as the way in.
    menu->SetTypeString("gameOver");
    menu->BackButton(store);
    run(0.72f);
    EXPECT_TRUE(over->activeSelf());
    EXPECT_FALSE(store->activeSelf());
    run(0.72f);
    EXPECT_FALSE(menu->disableInput);
    EXPECT_FALSE(menu->overlayActive);
    // This test has no fixture to tidy up after it, and the time scale and the recording are
    // shared by the whole program; a time scale left at 0 would freeze the tests that run next.
    platform::Time::SetTimeScale(1.0f);
    platform::AudioSystem::Reset();
}

}  // namespace
