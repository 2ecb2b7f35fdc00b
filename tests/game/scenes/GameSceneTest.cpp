/*
 * Loads the real game scene in its start modes and checks what the code behind it takes for
 * granted: wired references, child order, animation events and the door that plays. No mode brings
 * the long door and then the home screen, "Home" brings the short door, and "Restart" brings the
 * short door and goes straight into a run. Creation finishes inside LoadGame, so wiring can be
 * checked at once, while anything that a first frame or a door animation does needs frames to run
 * first. The doors hand control on through events named in their clips, so those names and their
 * order are tested as closely as the references.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "game/climbing/CogController.hpp"
#include "game/climbing/CogGen.hpp"
#include "game/core/BlackScreenScript.hpp"
#include "game/core/PauseManager.hpp"
#include "game/core/PerlinShake.hpp"
#include "game/core/UIdismiss.hpp"
#include "game/core/canvasStarter.hpp"
#include "game/core/screenshotHolder.hpp"
#include "game/core/startLine.hpp"
#include "game/menus/ModalsManager.hpp"
#include "game/menus/TutorialHelpBird.hpp"
#include "platform/anim/AnimatorController.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "tests/game/scenes/GameSceneFixture.hpp"

namespace {

// Adds nothing to the fixture; its name gives these tests a suite of their own.
class GameSceneTest : public GameSceneFixture {};

TEST_F(GameSceneTest, EveryRequiredReferenceOfTheRunControllerIsWired) {
    LoadGame(std::nullopt);
    EnvironmentController& controller = Controller();
    // Each reference is reduced to whether it is set and paired with its name, so a failure says
    // which one is missing.
    const std::vector<std::pair<const char*, bool>> references = {
        {"canvas", static_cast<bool>(controller.canvas)},
        {"freezeBackgroundHolder", static_cast<bool>(controller.freezeBackgroundHolder)},
        {"uiFreezeBackgroundHolder", static_cast<bool>(controller.uiFreezeBackgroundHolder)},
        {"StarLine", static_cast<bool>(controller.StarLine)},
        {"tutorialModal", static_cast<bool>(controller.tutorialModal)},
        {"mainMenu", static_cast<bool>(controller.mainMenu)},
        {"persistentDataManager", static_cast<bool>(controller.persistentDataManager)},
        {"renderCamObj", static_cast<bool>(controller.renderCamObj)},
        {"DoorScreen", static_cast<bool>(controller.DoorScreen)},
        {"DoorScreen2", static_cast<bool>(controller.DoorScreen2)},
        {"extraTablet", static_cast<bool>(controller.extraTablet)},
        {"uiCamera", static_cast<bool>(controller.uiCamera)},
        {"mainCamera", static_cast<bool>(controller.mainCamera)},
    };
    for (const auto& [name, wired] : references) {
        // A check that does not stop the test, so one run reports all the missing references
        // together.
        EXPECT_TRUE(wired) << name;
    }
    EXPECT_EQ(controller.stageMeters, (std::vector<float>{100.0f, 225.0f, 455.0f, 700.0f}));
    EXPECT_EQ(controller.currentStageMetersIndex, 0);
    EXPECT_TRUE(controller.gameObject()->CompareTag("MainCamera"));
    EXPECT_NE(controller.GetComponent<PerlinShake>(), nullptr);

    // What the controller and the menus reach through those references.
    EXPECT_NE(controller.mainMenu->GetComponent<MainMenuManager>(), nullptr);
    EXPECT_EQ(controller.mainMenu->transform()->parent()->gameObject(), controller.canvas.Get());
    EXPECT_NE(controller.canvas->GetComponent<platform::Canvas>(), nullptr);
    EXPECT_NE(controller.canvas->GetComponent<UIdismiss>(), nullptr);
    EXPECT_NE(controller.tutorialModal->GetComponent<TutorialHelpBird>(), nullptr);
    // Both quads need the same script and the same two fade states on layer 0; the script's ui
    // flag, checked below, tells them apart.
    for (platform::GameObject* quad :
         {controller.freezeBackgroundHolder.Get(), controller.uiFreezeBackgroundHolder.Get()}) {
        ASSERT_NE(quad->GetComponent<screenshotHolder>(), nullptr) << quad->name();
        EXPECT_TRUE(quad->GetComponent<platform::Animator>()->HasState(0, "fadeIn")) << quad->name();
        EXPECT_TRUE(quad->GetComponent<platform::Animator>()->HasState(0, "fadeOut")) << quad->name();
    }
    EXPECT_FALSE(controller.freezeBackgroundHolder->GetComponent<screenshotHolder>()->ui);
    EXPECT_TRUE(controller.uiFreezeBackgroundHolder->GetComponent<screenshotHolder>()->ui);

    const MainMenuManager& menu = Menu();
    EXPECT_TRUE(menu.MainModal && menu.PausePanel && menu.pauseBackButton && menu.Canvas && menu.screenLock &&
                menu.uiCamera);
    // The home content must be the first child of the menu object, so its place in the hierarchy
    // matters and not just the reference to it.
    EXPECT_EQ(menu.MainModal.Get(), controller.mainMenu->transform()->GetChild(0)->gameObject());

    // The canvas preparation reaches children 0, 1, 2, 5 and 6 and their first children.
    platform::Transform* canvas = controller.canvas->transform();
    // Stops the test before the loop asks for child 6, which exists only when there are at least
    // seven children.
    ASSERT_GE(canvas->childCount(), 7);
    for (const int index : {0, 1, 2, 5, 6}) {
        EXPECT_GE(canvas->GetChild(index)->childCount(), 1) << "canvas child " << index;
    }
    EXPECT_EQ(ModalsManager::GetInstance(), nullptr) << "the dialog registry registers in its first frame";
    // Registration waits for the first frame, so the same lookup gives null before this tick and
    // the registry after it.
    RunFrames(1);
    ASSERT_NE(ModalsManager::GetInstance(), nullptr);
    EXPECT_EQ(ModalsManager::GetInstance()->gameObject()->transform()->parent(), canvas);
}

// An animation event names its method as text, so a renamed or missing method does not show when
// the code is built. This walks each animator's states and clips and looks for the named method on
// the components of the animator's own object; one on a parent or a child does not count.
TEST_F(GameSceneTest, EveryAnimationEventHasAReceiverOnItsAnimatorsObject) {
    LoadGame(std::nullopt);
    int events = 0;
    for (platform::GameObject* object : platform::SceneManager::GetActiveScene().AllGameObjects()) {
        auto* animator = object->GetComponent<platform::Animator>();
        if (animator == nullptr || !animator->controller) {
            continue;
        }
        for (const platform::AnimatorState& state : animator->controller->states()) {
            // A state may have no clip, and then it has no events to check.
            if (!state.clip) {
                continue;
            }
            for (const platform::AnimationEvent& event : state.clip->events()) {
                ++events;
                bool received = false;
                for (platform::Component* component : object->GetAllComponents()) {
                    // One receiver is enough: once it is found, the remaining components leave the
                    // result true.
                    received = received || component->Methods().Contains(event.functionName);
                }
                EXPECT_TRUE(received)
                    << object->name() << " / " << state.name << " calls " << event.functionName;
            }
        }
    }
    // Keeps the test from passing on nothing: with no animators or clips found, the loops above
    // would check no event and still succeed.
    EXPECT_GT(events, 15);
}

// The events the start of every load relies on, in the clip each door plays.
TEST_F(GameSceneTest, DoorAnimationsCarryTheEventsOfEachIntro) {
    LoadGame(std::nullopt);
    // Lists a state's event names in the order the clip holds them. The comparisons below
    // therefore check order as well as presence: the same names with two of them swapped would
    // fail.
    auto eventsOf = [](const platform::GameObject& door, std::string_view state) {
        const auto& controller = door.GetComponent<platform::Animator>()->controller;
        std::vector<std::string> names;
        const int index = controller->FindState(state);
        // A fatal assertion cannot be used in a lambda that returns a value, so a missing state is
        // noted here, the lookup is skipped, and the empty list then fails the comparison too.
        EXPECT_GE(index, 0) << state;
        if (index >= 0) {
            for (const auto& event : controller->states()[static_cast<std::size_t>(index)].clip->events()) {
                names.push_back(event.functionName);
            }
        }
        return names;
    };
    const EnvironmentController& controller = Controller();
    // The long door has to switch the main camera on first, and it ends in MainMenuStart2 where
    // the short door ends in MainMenuStart.
    EXPECT_EQ(
        eventsOf(*controller.DoorScreen, "StartHomeLong"),
        (std::vector<std::string>{"EnableMainCamera", "StopLoadingSound", "MainMenuShow", "MainMenuStart2"}));
    EXPECT_EQ(eventsOf(*controller.DoorScreen2, "StartHome"),
              (std::vector<std::string>{"StopLoadingSound", "MainMenuShow", "MainMenuStart"}));
    // A restart has no menu events at all: the same door, in another state, leads directly to
    // StartGame.
    EXPECT_EQ(eventsOf(*controller.DoorScreen2, "StartRestart"),
              (std::vector<std::string>{"StopLoadingSound", "StartGame"}));
    platform::GameObject* fade = FindAny("FadeToBlack");
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(eventsOf(*fade, "fadeToBlackReset"), (std::vector<std::string>{"Restart"}));
    EXPECT_NE(fade->GetComponent<BlackScreenScript>(), nullptr);
}

TEST_F(GameSceneTest, FirstLaunchPlaysTheLongDoorThenStartsTheHomeScreen) {
    LoadGame(std::nullopt);
    EnvironmentController& controller = Controller();
    // Read before any frame has run: creation leaves the main camera with the empty mask, and
    // within four frames it must have the normal one.
    EXPECT_EQ(controller.mainCamera->cullingMask, controller.EmptyLayerMask);
    // A plain pointer that is good only while the door exists. The door is gone after the wait
    // below, so it must not be used from there on.
    platform::GameObject* longDoor = controller.DoorScreen.Get();
    RunFrames(2);
    EXPECT_TRUE(
        longDoor->GetComponent<platform::Animator>()->GetCurrentAnimatorStateInfo(0).IsName("StartHomeLong"));
    EXPECT_FALSE(FindAny("LogoBack")->activeSelf()) << "the logo shows only once the intro brings it in";
    RunFrames(2);
    EXPECT_EQ(controller.mainCamera->cullingMask, controller.normalAllowedLayersMask);

    // Waits up to ten seconds of frames, the helper's default, which has to cover the whole long
    // intro.
    ASSERT_TRUE(RunUntil([] { return TapToPlayArmed(); }));
    EXPECT_FALSE(controller.DoorScreen) << "the long door goes once it has opened";
    EXPECT_FALSE(Menu().screenLock->activeSelf());
    EXPECT_TRUE(Menu().MainModal->activeInHierarchy());
    // Reads the last value recorded for the loading mix; it must be back at 0 by the time the home
    // screen is ready.
    EXPECT_EQ(platform::AudioSystem::Recording().LastValue("snapshot:/MasterSound", "LOADING"), 0.0f);
    EXPECT_FALSE(Game::inGame);
}

TEST_F(GameSceneTest, HomeLoadPlaysTheShortDoor) {
    LoadGame("Home");
    EnvironmentController& controller = Controller();
    // Checked straight after the load, with no frame run yet.
    EXPECT_FALSE(controller.DoorScreen) << "gone at creation, before the door routine looks";
    RunFrames(2);
    EXPECT_TRUE(
        controller.DoorScreen2->GetComponent<platform::Animator>()->GetCurrentAnimatorStateInfo(0).IsName(
            "StartHome"));
    // Three seconds in place of the default ten, so this also fails if the home screen takes as
    // long as a slow intro would.
    ASSERT_TRUE(RunUntil([] { return TapToPlayArmed(); }, 3.0f));
    EXPECT_FALSE(Menu().screenLock->activeSelf());
}

// The doors cover the whole screen for a moment; while hidden they must not keep their big pictures.
TEST_F(GameSceneTest, AHiddenDoorHoldsNoPicturesAndGetsThemBackWhenShown) {
    LoadGame(std::nullopt);
    RunFrames(2);
    platform::GameObject& shortDoor = *Controller().DoorScreen2;
    // A precondition: with no mode the long door plays, so the short one is hidden and can be
    // tested.
    ASSERT_FALSE(shortDoor.activeSelf());
    // The true argument is needed because the halves sit under an inactive door and would
    // otherwise be left out.
    const auto halves = shortDoor.GetComponentsInChildren<platform::SpriteRenderer>(true);
    ASSERT_EQ(halves.size(), 2u);
    for (const platform::SpriteRenderer* half : halves) {
        EXPECT_EQ(half->sprite, nullptr) << half->gameObject()->name();
    }
    shortDoor.SetActive(true);
    // No frame runs after SetActive, so the pictures must be back by the time that call returns.
    for (const platform::SpriteRenderer* half : halves) {
        ASSERT_NE(half->sprite, nullptr) << half->gameObject()->name();
        // The half named Left must carry door_left, and the other one door_right.
        EXPECT_EQ(half->sprite->name, half->gameObject()->name() == "Left" ? "door_left" : "door_right");
    }
}

TEST_F(GameSceneTest, RestartLoadGoesStraightIntoARun) {
    LoadGame("Restart");
    SetTutorial(false);  // a player past the tutorial, so the starter gears come at once
    EnvironmentController& controller = Controller();
    RunFrames(2);
    EXPECT_TRUE(
        controller.DoorScreen2->GetComponent<platform::Animator>()->GetCurrentAnimatorStateInfo(0).IsName(
            "StartRestart"));
    EXPECT_FALSE(Menu().MainModal->activeSelf()) << "the home content never shows in a run start";
    // The door hides itself at the end of its animation, and the checks on the run start from that
    // moment.
    ASSERT_TRUE(RunUntil([&] { return !controller.DoorScreen2->activeSelf(); }, 3.0f));
    EXPECT_FALSE(Menu().screenLock->activeSelf()) << "the door's StartGame frees the screen";
    RunSeconds(1.0f);
    EXPECT_TRUE(Game::inGame);
    // An exact comparison: the controller must stand at endPos itself, not close to it.
    EXPECT_EQ(controller.transform()->position(), controller.endPos);

    const auto& pool = controller.cogGen->gearsPool;
    // Pool entries can be empty, so each is tested before its isActive is read; one active gear is
    // enough.
    EXPECT_TRUE(std::any_of(pool.begin(), pool.end(), [](const auto& gear) {
        return gear && gear->isActive;
    })) << "the starter gears are out";

    // A tap in the run is play, not tap-to-play: the run does not start over.
    TapEmptyScreen();
    // Thirty frames give a wrongly restarted run time to move the controller off endPos or to lock
    // the input.
    RunSeconds(0.5f);
    EXPECT_EQ(controller.transform()->position(), controller.endPos);
    EXPECT_FALSE(Menu().disableInput);
}

}  // namespace
