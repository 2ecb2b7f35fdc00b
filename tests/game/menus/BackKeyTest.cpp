// The back key in every state of the menu on the real game scene, with and without a dialog over it, and
// the exit dialog it opens at the armed home screen.
#include <functional>
#include <string>
#include <tuple>

#include "game/menus/BasicModalController.hpp"
#include "game/menus/ModalsManager.hpp"
#include "game/store/ColorPick.hpp"
#include "game/store/GiftsManager.hpp"
#include "game/store/MainCustomClothesManager.hpp"
#include "platform/audio/AudioRecording.hpp"
#include "platform/text/Localisation.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/EventTrigger.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "tests/game/scenes/GameSceneFixture.hpp"

namespace {

// The recording keeps growing, so tests take this count before an action and compare it with the
// count afterwards.
std::size_t OneShots(std::string_view path) {
    return platform::AudioSystem::Recording().OneShotsOf(path).size();
}

// Opens the protected helpers of the scene fixture to the case table, whose functions are not
// members and drive the test from outside. The static helpers read the menu and the dialogs of the
// running scene, while the Reach helpers bring the game into a state through taps and menu calls
// and wait until it has settled.
class BackKeyTest : public GameSceneFixture {
  public:
    using GameSceneFixture::Controller;
    using GameSceneFixture::LoadGame;
    using GameSceneFixture::Menu;
    using GameSceneFixture::ReachHome;
    using GameSceneFixture::RunSeconds;
    using GameSceneFixture::RunUntil;
    using GameSceneFixture::SetTutorial;
    using GameSceneFixture::TapEmptyScreen;

    // Inactive buttons are searched too. A name that is not found is reported as a failure but
    // does not stop the test, and the caller receives null.
    static platform::Button* ButtonIn(const platform::GameObject* root, std::string_view name) {
        for (platform::Button* button : root->GetComponentsInChildren<platform::Button>(true)) {
            if (button->gameObject()->name() == name) {
                return button;
            }
        }
        ADD_FAILURE() << "no button " << name;
        return nullptr;
    }
    // A tap on a UI element where it is drawn.
    void TapUi(const platform::Component* element) {
        // Corners 0 and 2 lie opposite each other, so their midpoint is the centre of the element.
        // Going through the UI camera makes the tap pass the same input path as a finger.
        const auto corners = element->GetComponent<platform::RectTransform>()->GetWorldCorners();
        const platform::Vector3 screen =
            Controller().uiCamera->WorldToScreenPoint((corners[0] + corners[2]) * 0.5f);
        Tap({screen.x, screen.y});
    }
    void TapHome(std::string_view name) { TapUi(ButtonIn(Menu().MainModal.Get(), name)); }
    // The key is held for one frame and released for another, so two presses in a row count as
    // two. Two frames have therefore passed when the caller checks the result.
    static void PressBack() {
        platform::Input::InjectKeyDown(platform::KeyCode::Escape);
        RunFrames(1);
        platform::Input::InjectKeyUp(platform::KeyCode::Escape);
        RunFrames(1);
    }
    // Dialogs on screen or still sliding out.
    static int DialogsUp() {
        // Having no registry gives -1, not 0, so a scene without one cannot pass for a scene
        // without dialogs.
        ModalsManager* registry = ModalsManager::GetInstance();
        return registry == nullptr ? -1 : registry->transform()->childCount();
    }
    static BasicModalController* TopDialog() {
        ModalsManager* registry = ModalsManager::GetInstance();
        if (registry == nullptr || registry->transform()->childCount() == 0) {
            return nullptr;
        }
        // The last child is the dialog added last. It may already be on its way out, because
        // dialogs stay children until they have slid away.
        return registry->transform()
            ->GetChild(registry->transform()->childCount() - 1)
            ->GetComponent<BasicModalController>();
    }
    static bool Shown(const platform::Ref<platform::GameObject>& object) {
        return object && object->activeSelf();
    }
    // disableInput is the lock the menu holds while panels move; input that arrives under it is
    // dropped.
    static bool Settled() { return !Menu().disableInput; }

    // The flag passed as a member pointer must be set as soon as the tap is done. The wait after
    // it covers the lock, and the extra half second lets the sub-panel finish moving. A failed
    // assertion here leaves only this helper, so callers have to check for it.
    void ReachSubPanel(std::string_view button, const bool MainMenuManager::*open) {
        ReachHome();
        TapHome(button);
        ASSERT_TRUE(Menu().*open);
        ASSERT_TRUE(RunUntil([] { return Menu().disableTapToPlay && !Menu().disableInput; }, 1.0f));
        RunSeconds(0.5f);
    }
    // Settings and credits are reached through the extras sub-panel, the store directly from home.
    // A panel can be visible while the lock is still held, which is why there are two waits.
    void ReachPanel(bool throughExtras, std::string_view button) {
        ReachHome();
        if (throughExtras) {
            TapHome("ExtrasButton");
            RunSeconds(0.6f);
        }
        TapHome(button);
        ASSERT_TRUE(RunUntil(
            [] {
                return Shown(Menu().OptionsPanel) || Shown(Menu().StorePanel) || Shown(Menu().CreditsPanel);
            },
            2.0f));
        ASSERT_TRUE(RunUntil(Settled, 2.0f));
    }
    // The tutorial is turned off before the tap that starts the run. The run counts as reached
    // only when pausing is allowed as well, since ReachPause depends on that.
    void ReachRun() {
        ReachHome();
        SetTutorial(false);
        TapEmptyScreen();
        ASSERT_TRUE(RunUntil([] { return Game::canPause && Game::inGame; }, 4.0f));
    }
    void ReachPause() {
        ReachRun();
        Menu().Pause();
        ASSERT_TRUE(RunUntil(Settled, 2.0f));
    }
    // The colour picker open on a plain cloth over the open wardrobe.
    void OpenColourPicker() {
        MainCustomClothesManager* wardrobe =
            Menu().ClothesScrollView->GetComponent<MainCustomClothesManager>();
        ASSERT_NE(wardrobe, nullptr);
        wardrobe->colorPickObj->GetComponent<ColorPick>()->StartColorPicker({"plain-cloth", {}}, nullptr);
        ASSERT_TRUE(Menu().isColorPickPressed);
    }
};

// Home is armed when the main modal is up, a tap would start a run and none of the four sub-panels
// is open. The input lock is not part of this, so BackHome asks for it separately.
bool AtHomeArmed() {
    MainMenuManager& menu = BackKeyTest::Menu();
    return BackKeyTest::Shown(menu.MainModal) && !menu.disableTapToPlay && !menu.isObjectivePressed &&
           !menu.isExtrasPressed && !menu.isClothesPressed && !menu.isGiftsPressed;
}
bool InRunWithoutPanel() {
    return Game::inGame && !BackKeyTest::Shown(BackKeyTest::Menu().PausePanel) &&
           !BackKeyTest::Shown(BackKeyTest::Menu().MainModal);
}
// The panel is up alone, with home hidden behind it.
bool OnlyPanel(const platform::Ref<platform::GameObject>& panel) {
    MainMenuManager& menu = BackKeyTest::Menu();
    // The pause panel is allowed only when it is the panel asked about, so a store opened from
    // pause counts as alone only once the pause panel has been hidden.
    return BackKeyTest::Shown(panel) && !BackKeyTest::Shown(menu.MainModal) &&
           (panel == menu.PausePanel || !BackKeyTest::Shown(menu.PausePanel));
}
bool BackHome() {
    // Waits for both conditions in the same frame; home may be visible again while the closing
    // still holds the lock.
    return BackKeyTest::RunUntil([] { return AtHomeArmed() && BackKeyTest::Settled(); }, 3.0f);
}
bool NoDialogFor(float seconds) {
    // Looks during the whole stretch, not just at its end, so a dialog that only flashes up is
    // caught too. It also lets the time pass for the checks that follow.
    return !BackKeyTest::RunUntil([] { return BackKeyTest::DialogsUp() != 0; }, seconds);
}

// One menu state in three steps: reach brings the game there, holds tells whether it is still
// there, and afterBack checks the effect of the key. Holds is used both to confirm the arrival
// and, with a dialog on top, to confirm that the state survived the key.
struct BackKeyCase {
    const char* name;
    std::function<void(BackKeyTest&)> reach;
    // The state still stands: what a back key taken by a dialog leaves.
    std::function<bool()> holds;
    // What the key does here when nothing covers the menu.
    std::function<void()> afterBack;
};

// The names become part of the test names, so they must be unique and made of letters and digits
// only.
const BackKeyCase kCases[] = {
    {"HomeArmedAsksWhetherToQuit", [](BackKeyTest& t) { t.ReachHome(); }, AtHomeArmed,
     [] {
         EXPECT_EQ(BackKeyTest::DialogsUp(), 1);
         ASSERT_NE(BackKeyTest::TopDialog(), nullptr);
         EXPECT_EQ(BackKeyTest::TopDialog()->Title, platform::Localisation::Get("exit"));
         // The key only asks the question; quitting needs the positive button of the dialog.
         EXPECT_FALSE(platform::Device::quitRequested());
     }},
    {"ObjectivesClose",
     [](BackKeyTest& t) { t.ReachSubPanel("MissionsButton", &MainMenuManager::isObjectivePressed); },
     [] { return BackKeyTest::Menu().isObjectivePressed; },
     [] {
         EXPECT_FALSE(BackKeyTest::Menu().isObjectivePressed);
         EXPECT_TRUE(BackHome()) << "tap-to-play is armed again";
         EXPECT_TRUE(NoDialogFor(0.5f));
     }},
    {"ExtrasClose",
     [](BackKeyTest& t) { t.ReachSubPanel("ExtrasButton", &MainMenuManager::isExtrasPressed); },
     [] { return BackKeyTest::Menu().isExtrasPressed; },
     [] {
         EXPECT_FALSE(BackKeyTest::Menu().isExtrasPressed);
         EXPECT_TRUE(BackHome());
         EXPECT_TRUE(NoDialogFor(0.5f));
     }},
    {"WardrobeCloses",
     [](BackKeyTest& t) { t.ReachSubPanel("WardrobeButton", &MainMenuManager::isClothesPressed); },
     [] { return BackKeyTest::Menu().isClothesPressed; },
     [] {
         EXPECT_FALSE(BackKeyTest::Menu().isClothesPressed);
         EXPECT_TRUE(BackHome());
         EXPECT_TRUE(NoDialogFor(0.5f));
     }},
    {"GiftMachineCloses",
     [](BackKeyTest& t) {
         t.ReachSubPanel("GiftsButton", &MainMenuManager::isGiftsPressed);
         // The machine, settled with no gift to open, offers a video for more.
         t.RunSeconds(2.0f);
         // The button is shown by hand, so the state does not depend on whether an offer happens
         // to be due.
         BackKeyTest::Menu().giftsManager->giftAdButton->SetActive(true);
     },
     [] { return BackKeyTest::Menu().isGiftsPressed; },
     [] {
         EXPECT_FALSE(BackKeyTest::Menu().isGiftsPressed);
         const platform::GameObject* video = BackKeyTest::Menu().giftsManager->giftAdButton.Get();
         // The button must be active and must not be playing its leaving animation.
         EXPECT_TRUE(video->activeInHierarchy() &&
                     !video->GetComponent<platform::Animator>()->GetCurrentAnimatorStateInfo(0).IsName(
                         "moreButtonOut"))
             << "unlike a tap, the key leaves the video button be";
         EXPECT_FALSE(BackKeyTest::Menu().giftsManager->inbegin);
         EXPECT_TRUE(BackHome());
         EXPECT_TRUE(NoDialogFor(0.5f));
     }},
    {"ColourPickerEndsAndObjectivesCloseWardrobeStays",
     [](BackKeyTest& t) {
         t.ReachSubPanel("WardrobeButton", &MainMenuManager::isClothesPressed);
         t.OpenColourPicker();
         // The missions sub-panel open on top (scripts can get here).
         BackKeyTest::Menu().isObjectivePressed = true;
     },
     [] {
         return BackKeyTest::Menu().isColorPickPressed && BackKeyTest::Menu().isObjectivePressed &&
                BackKeyTest::Menu().isClothesPressed;
     },
     [] {
         EXPECT_FALSE(BackKeyTest::Menu().isObjectivePressed);
         EXPECT_FALSE(BackKeyTest::Menu().isColorPickPressed);
         EXPECT_TRUE(BackKeyTest::Menu().isClothesPressed) << "the wardrobe waits for the next press";
         EXPECT_TRUE(NoDialogFor(0.5f));
     }},
    {"StoreGoesHome", [](BackKeyTest& t) { t.ReachPanel(false, "StoreButton"); },
     [] { return OnlyPanel(BackKeyTest::Menu().StorePanel); },
     [] {
         // This has to be checked straight after the press, before BackHome lets time run and the
         // lock is released.
         EXPECT_TRUE(BackKeyTest::Menu().disableInput) << "the panel's closing takes the lock";
         EXPECT_TRUE(BackHome());
         EXPECT_FALSE(BackKeyTest::Shown(BackKeyTest::Menu().StorePanel));
     }},
    {"SettingsGoHome", [](BackKeyTest& t) { t.ReachPanel(true, "SettingsButton"); },
     [] { return OnlyPanel(BackKeyTest::Menu().OptionsPanel); },
     [] {
         EXPECT_TRUE(BackHome());
         EXPECT_FALSE(BackKeyTest::Shown(BackKeyTest::Menu().OptionsPanel));
     }},
    {"CreditsGoHome", [](BackKeyTest& t) { t.ReachPanel(true, "CreditsButton"); },
     [] { return OnlyPanel(BackKeyTest::Menu().CreditsPanel); },
     [] {
         EXPECT_TRUE(BackHome());
         EXPECT_FALSE(BackKeyTest::Shown(BackKeyTest::Menu().CreditsPanel));
     }},
    {"StoreStillOpeningIgnoresIt",
     [](BackKeyTest& t) {
         t.ReachHome();
         t.TapHome("StoreButton");
         t.RunSeconds(0.6f);
         // Confirms that the press will fall into the opening; after it the store would close and
         // the case would test something else.
         ASSERT_TRUE(BackKeyTest::Menu().disableInput);
     },
     // Still coming in under the lock, or come in since.
     [] { return BackKeyTest::Menu().disableInput || OnlyPanel(BackKeyTest::Menu().StorePanel); },
     [] {
         // The closing would also hold the lock, so the check comes after it is released: a store
         // that is still up then shows the press had no effect.
         ASSERT_TRUE(BackKeyTest::RunUntil(BackKeyTest::Settled, 2.0f));
         EXPECT_TRUE(OnlyPanel(BackKeyTest::Menu().StorePanel)) << "the press during the opening was dropped";
         EXPECT_TRUE(NoDialogFor(0.5f));
     }},
    {"PauseResumes", [](BackKeyTest& t) { t.ReachPause(); },
     [] { return OnlyPanel(BackKeyTest::Menu().PausePanel) && platform::Time::timeScale() == 0.0f; },
     [] {
         // Hiding the panel is not enough; the run must be pausable again as well. Only then is
         // the time scale compared with 1.
         EXPECT_TRUE(BackKeyTest::RunUntil([] { return Game::canPause && InRunWithoutPanel(); }, 2.0f));
         EXPECT_EQ(platform::Time::timeScale(), 1.0f);
     }},
    {"PauseStillOpeningIgnoresIt",
     [](BackKeyTest& t) {
         t.ReachRun();
         BackKeyTest::Menu().Pause();
         t.RunSeconds(0.3f);
         ASSERT_TRUE(BackKeyTest::Menu().disableInput);
     },
     [] { return BackKeyTest::Menu().disableInput || OnlyPanel(BackKeyTest::Menu().PausePanel); },
     [] {
         ASSERT_TRUE(BackKeyTest::RunUntil(BackKeyTest::Settled, 2.0f));
         EXPECT_TRUE(OnlyPanel(BackKeyTest::Menu().PausePanel))
             << "no resume from a press during the opening";
         // The run stays frozen: a press that was half taken could leave the panel up with time
         // running.
         EXPECT_EQ(platform::Time::timeScale(), 0.0f);
     }},
    {"StoreFromPauseReturnsToPause",
     [](BackKeyTest& t) {
         t.ReachPause();
         t.TapUi(BackKeyTest::ButtonIn(BackKeyTest::Menu().PausePanel.Get(), "StoreButton"));
         // Tapping in the pause panel swaps the two panels, so the wait asks for the store alone
         // and the lock released.
         ASSERT_TRUE(t.RunUntil(
             [] { return OnlyPanel(BackKeyTest::Menu().StorePanel) && BackKeyTest::Settled(); }, 2.0f));
     },
     [] { return OnlyPanel(BackKeyTest::Menu().StorePanel); },
     [] {
         EXPECT_TRUE(BackKeyTest::RunUntil(
             [] { return OnlyPanel(BackKeyTest::Menu().PausePanel) && BackKeyTest::Settled(); }, 2.0f))
             << "back to the pause panel, not home";
         EXPECT_FALSE(BackKeyTest::Shown(BackKeyTest::Menu().StorePanel));
     }},
    {"RunWithoutPanelIgnoresIt", [](BackKeyTest& t) { t.ReachRun(); }, InRunWithoutPanel,
     [] {
         EXPECT_TRUE(NoDialogFor(0.5f));
         EXPECT_TRUE(InRunWithoutPanel());
         EXPECT_FALSE(BackKeyTest::Menu().inMenu) << "no flag changes";
     }},
    {"GameOverIgnoresIt",
     [](BackKeyTest& t) {
         t.LoadGame("Restart");
         ASSERT_TRUE(t.RunUntil([] { return Game::inGame; }, 5.0f));
         // The game over screen is brought up by calling its fade directly, which avoids having to
         // lose a run first.
         BackKeyTest::Controller().screenFade();
         t.RunSeconds(0.5f);
         ASSERT_TRUE(BackKeyTest::Shown(BackKeyTest::Controller().overPanel));
     },
     [] {
         return BackKeyTest::Shown(BackKeyTest::Controller().overPanel) &&
                !BackKeyTest::Shown(BackKeyTest::Menu().StorePanel);
     },
     [] {
         EXPECT_TRUE(NoDialogFor(0.5f));
         EXPECT_TRUE(BackKeyTest::Shown(BackKeyTest::Controller().overPanel));
         EXPECT_FALSE(BackKeyTest::Shown(BackKeyTest::Menu().MainModal));
     }},
};

// Each parameter pairs one case with a flag that says whether a dialog is put over the state.
class BackKeyTable : public BackKeyTest,
                     public ::testing::WithParamInterface<std::tuple<BackKeyCase, bool>> {};

// Without a dialog the key does what the state's rule says; with one over the state the dialog takes the
// key: it closes without either action and the state behind stands as it was.
TEST_P(BackKeyTable, TheKeyActsOnTheStateOrOnlyClosesTheDialogOverIt) {
    const auto& [c, withDialog] = GetParam();
    c.reach(*this);
    // A fatal assertion inside a helper or table function returns only from that function, so the
    // test has to stop here itself or it would press the key in the wrong state.
    if (HasFatalFailure()) {
        return;
    }
    ASSERT_TRUE(c.holds()) << "the state was not reached";
    if (!withDialog) {
        PressBack();
        c.afterBack();
        return;
    }
    BasicModalController* modal = ModalsManager::GetInstance()->GetModal("BasicModal");
    ASSERT_NE(modal, nullptr);
    // Both buttons raise the same counter, so 0 at the end means that neither action ran.
    int actions = 0;
    modal->Create(
        "Title", "Message", "Yes", "No", [&] { ++actions; }, [&] { ++actions; });
    // Gives the dialog time to slide in, so the press meets one that is fully open.
    RunSeconds(0.5f);
    PressBack();
    // The dialog is still sliding out two frames after the press, hence the check on leaving first
    // and the wait for its removal next.
    EXPECT_TRUE(modal->isLeaving());
    EXPECT_TRUE(RunUntil([] { return DialogsUp() == 0; }, 1.5f)) << "the dialog closed";
    EXPECT_EQ(actions, 0);
    EXPECT_FALSE(platform::Device::quitRequested());
    // A key that had also reached the menu at home would now open the exit dialog; in other states
    // the final check of holds would notice the change.
    EXPECT_TRUE(NoDialogFor(0.5f)) << "the menu never saw the key";
    EXPECT_TRUE(c.holds());
}

// The 15 states with and without a dialog make 30 tests.
INSTANTIATE_TEST_SUITE_P(EveryMenuState, BackKeyTable,
                         ::testing::Combine(::testing::ValuesIn(kCases), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<BackKeyTable::ParamType>& param) {
                             // The store case, for example, appears as StoreGoesHome and
                             // StoreGoesHomeUnderADialog.
                             return std::string(std::get<0>(param.param).name) +
                                    (std::get<1>(param.param) ? "UnderADialog" : "");
                         });

class ExitDialogTest : public BackKeyTest {
  protected:
    // Opens the exit dialog the way a player does, with the back key at home. The result can be
    // null, so callers assert on it before using it.
    BasicModalController* OpenExitDialog() {
        ReachHome();
        PressBack();
        BasicModalController* modal = TopDialog();
        EXPECT_EQ(DialogsUp(), 1);
        if (modal != nullptr) {
            RunSeconds(0.5f);
        }
        return modal;
    }
};

TEST_F(ExitDialogTest, ItAsksInTheGamesWordsAndOkayAsksThePlatformToQuit) {
    BasicModalController* modal = OpenExitDialog();
    ASSERT_NE(modal, nullptr);
    EXPECT_EQ(modal->tmpTitle->text, platform::Localisation::Get("exit"));
    EXPECT_EQ(modal->tmpMessage->text, platform::Localisation::Get("exit_message"));
    EXPECT_EQ(modal->tmpButtonPositive->text, platform::Localisation::Get("okay"));
    EXPECT_EQ(modal->tmpButtonNegative->text, platform::Localisation::Get("no"));
    // If the lookup handed back the key for an unknown text, the comparison above would hold on
    // both sides and prove nothing; this line rules that out.
    EXPECT_NE(modal->tmpMessage->text, "exit_message") << "the texts are in the tables";
    EXPECT_EQ(platform::Time::timeScale(), 0.0f) << "the screen is frozen behind it";
    const std::size_t valid = OneShots("event:/UI/Store/Purchase_valid");

    TapUi(modal->buttonPositive.Get());
    // The request is recorded by the platform layer and the test goes on running, so the sound and
    // the closing can be checked as well.
    EXPECT_TRUE(platform::Device::quitRequested());
    EXPECT_EQ(OneShots("event:/UI/Store/Purchase_valid"), valid + 1);
    EXPECT_TRUE(RunUntil([] { return DialogsUp() == 0; }, 1.5f));
}

TEST_F(ExitDialogTest, NoOrASecondBackKeyOnlyClosesItAndHomeStaysArmed) {
    // Both ways out run in the same scene. The second round therefore also shows that the exit
    // dialog can be opened again after it was refused.
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "back key" : "no");
        BasicModalController* modal = OpenExitDialog();
        ASSERT_NE(modal, nullptr);
        const std::size_t invalid = OneShots("event:/UI/Store/Purchase_invalid");
        if (byKey) {
            PressBack();
            // The negative button plays its sound when tapped, so an unchanged count shows that
            // the key closed the dialog without pressing it.
            EXPECT_EQ(OneShots("event:/UI/Store/Purchase_invalid"), invalid) << "the key runs no button";
        } else {
            TapUi(modal->buttonNegative.Get());
            EXPECT_EQ(OneShots("event:/UI/Store/Purchase_invalid"), invalid + 1);
        }
        // One dialog may still be sliding out here. A second would mean the menu had taken the
        // same key press and asked again.
        EXPECT_LE(DialogsUp(), 1) << "never a second dialog";
        EXPECT_TRUE(RunUntil([] { return DialogsUp() == 0; }, 1.5f));
        EXPECT_FALSE(platform::Device::quitRequested());
        // The freeze has to be lifted with the dialog, or home would look armed while nothing
        // moves.
        EXPECT_TRUE(RunUntil([] { return platform::Time::timeScale() == 1.0f; }, 1.0f));
        EXPECT_TRUE(AtHomeArmed());
    }
}

TEST_F(ExitDialogTest, WithoutATemplateTheKeyShowsNothingAndFreezesNothing) {
    ReachHome();
    // No entry is called BasicModal any more, so looking up the exit dialog by that name finds no
    // template.
    ModalsManager::GetInstance()->Keys = {"NotTheBasicOne", "LoginModal", "SmileModal", "ReplayModal"};
    PressBack();
    EXPECT_EQ(DialogsUp(), 0);
    // The time scale must still be 1: freezing the screen without a dialog would leave the player
    // no button to unfreeze it.
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
    EXPECT_FALSE(platform::Device::quitRequested());
}

}  // namespace
