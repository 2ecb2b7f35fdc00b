/*
 * Follows the way from the home screen into a run. A tap that no interface element takes, or
 * StartGame itself, starts the camera move; frames carry it from the menu framing to the play
 * framing; on arrival the home panel goes, the menu's canvas is switched off and Game::inGame is
 * set. The move advances in game time, so a time scale of 0 halts it. AtHome must run first, since
 * it arms the tap.
 */
#include "game/core/EnvironmentController.hpp"

#include "platform/engine/Mathf.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "tests/game/core/EnvironmentControllerScene.hpp"

#include <gtest/gtest.h>

namespace {

class EnvironmentControllerRunStartTest : public EnvironmentControllerScene {
  protected:
    // The home screen after its door, with tap-to-play armed.
    EnvironmentController& AtHome() {
        EnvironmentController& controller = LoadAndStart({.mode = "Home"});
        Frame();
        menu->disableTapToPlay = false;
        return controller;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Frame();
        }
    }
};

TEST_F(EnvironmentControllerRunStartTest, CameraEasesIntoThePlayFramingAndTheRunBeginsOnArrival) {
    EnvironmentController& controller = AtHome();
    controller.StartGame();
    EXPECT_EQ(Sound("event:/Music/Music").LastValue("TRANSITION"), 0.5f);
    EXPECT_TRUE(Sound("event:/Music/Music").released);

    // Half-way in progress is half-way in place: the ease is symmetric.
    Frames(45);
    ASSERT_TRUE(controller.moveCamera);
    // The same curve as the camera's, worked out from the alpha it reports. After 45 frames alpha
    // is 0.75 * 0.667 = 0.50025, eased is about 0.5004, y about -1.449 and the size about 4.701.
    const float eased = (1.0f - platform::Mathf::Cos(platform::Mathf::PI * controller.alpha)) / 2.0f;
    EXPECT_NEAR(controller.alpha, 45.0f / 60.0f * 0.667f, 1e-4f);
    EXPECT_NEAR(mainCamera->transform()->position().y, -2.9f + 2.9f * eased, 1e-4f);
    EXPECT_NEAR(mainCamera->orthographicSize, 3.0f + 3.4f * eased, 1e-4f);
    EXPECT_NEAR(mainCamera->nearClipPlane, -0.05f + 0.05f * eased, 1e-5f);
    EXPECT_FALSE(Game::inGame);
    EXPECT_TRUE(home->activeSelf());

    // About 1.5 s: 90 frames of 1/60 s.
    Frames(44);
    EXPECT_TRUE(controller.moveCamera);
    // Frame 89 leaves alpha near 0.989. Frame 90 would take it to 1.0005, so it is clamped to
    // exactly 1 and the end values hold no overshoot.
    Frame();
    EXPECT_FALSE(controller.moveCamera);
    EXPECT_EQ(controller.alpha, 1.0f);
    EXPECT_FLOAT_EQ(mainCamera->transform()->position().y, 0.0f);
    EXPECT_FLOAT_EQ(mainCamera->transform()->position().z, -10.0f);
    EXPECT_FLOAT_EQ(mainCamera->orthographicSize, 6.4f);
    EXPECT_FLOAT_EQ(mainCamera->nearClipPlane, 0.0f);
    EXPECT_FALSE(home->activeSelf());
    // Starting the run locked the menu's input; arrival must release it.
    EXPECT_FALSE(menu->disableInput);
    EXPECT_FALSE(menu->transform()->parent()->GetComponent<platform::Canvas>()->enabled());
    EXPECT_TRUE(Game::canPause);
    EXPECT_TRUE(Game::inGame);
    EXPECT_EQ(Mix("MENU"), 0.0f);
    EXPECT_EQ(Mix("AMBIENCE"), 1.0f);
    EXPECT_TRUE(controller.calculateFps);

    // Arrived for good.
    const float size = mainCamera->orthographicSize;
    Frames(10);
    EXPECT_EQ(mainCamera->orthographicSize, size);
}

TEST_F(EnvironmentControllerRunStartTest, CameraMoveHaltsWhileTheGameIsFrozen) {
    EnvironmentController& controller = AtHome();
    controller.StartGame();
    Frames(30);
    const float halted = controller.alpha;
    platform::Time::SetTimeScale(0.0f);
    // More than twice the 90 frames of a full move. Progress is kept, so 70 further frames on top
    // of the first 30 are enough to arrive.
    Frames(200);
    EXPECT_EQ(controller.alpha, halted);
    EXPECT_TRUE(controller.moveCamera);
    EXPECT_FALSE(Game::inGame);

    platform::Time::SetTimeScale(1.0f);
    Frames(70);
    EXPECT_FALSE(controller.moveCamera);
    EXPECT_TRUE(Game::inGame);
}

struct TapCase {
    const char* name;
    bool inputLocked;
    bool canvasEnabled;
    bool overUi;
    bool starts;
};

class EnvironmentControllerTapTest : public EnvironmentControllerRunStartTest,
                                     public ::testing::WithParamInterface<TapCase> {};

TEST_P(EnvironmentControllerTapTest, TapOnEmptyScreenStartsTheRunOnlyWhenTheMenuTakesIt) {
    const TapCase& c = GetParam();
    EnvironmentController& controller = AtHome();
    menu->disableInput = c.inputLocked;
    canvas->GetComponent<platform::Canvas>()->SetEnabled(c.canvasEnabled);
    if (c.overUi) {
        platform::GameObject* button = scene->CreateGameObject("Button", canvas->transform());
        // Far larger than the 90 x 160 screen, so it covers the touch at the centre wherever its
        // anchors put it.
        button->AddComponent<platform::RectTransform>()->SetSizeDelta({4000.0f, 4000.0f});
        button->AddComponent<platform::Image>();
    }

    platform::Input::InjectTouchDown(3, {45.0f, 80.0f});
    Frame();
    EXPECT_EQ(controller.moveCamera, c.starts);
    // A started run locks the menu; a refused tap must leave the lock as it was, which is false in
    // the CanvasOff row.
    EXPECT_EQ(menu->disableInput, c.starts || c.inputLocked);
}

const TapCase kTaps[] = {
    {"EmptyScreen", false, true, false, true},
    {"MenuInputLocked", true, true, false, false},
    {"CanvasOff", false, false, false, false},
    {"OverAnInterfaceElement", false, true, true, false},
};

INSTANTIATE_TEST_SUITE_P(Taps, EnvironmentControllerTapTest, ::testing::ValuesIn(kTaps),
                         [](const ::testing::TestParamInfo<TapCase>& testInfo) {
                             return std::string(testInfo.param.name);
                         });

TEST_F(EnvironmentControllerRunStartTest, OnlyTheFrameInWhichTheTouchBeginsCounts) {
    EnvironmentController& controller = AtHome();
    canvas->GetComponent<platform::Canvas>()->SetEnabled(false);
    platform::Input::InjectTouchDown(3, {45.0f, 80.0f});
    // The touch begins while the canvas is off and is refused. Turning the canvas on under the
    // held finger must not revive it; a release and a new touch are needed.
    Frame();
    canvas->GetComponent<platform::Canvas>()->SetEnabled(true);
    Frames(3);  // still held
    EXPECT_FALSE(controller.moveCamera);

    platform::Input::InjectTouchUp(3, {45.0f, 80.0f});
    Frame();
    platform::Input::InjectTouchDown(3, {45.0f, 80.0f});
    Frame();
    EXPECT_TRUE(controller.moveCamera);
}

}  // namespace
