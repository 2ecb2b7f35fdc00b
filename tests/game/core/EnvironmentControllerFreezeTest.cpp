/*
 * Freezes and unfreezes the game inside a small running scene and checks what is drawn and how
 * time runs. There are two freezes, the game's own with freezeQuad and a dialog's with
 * uiFreezeQuad, and one can lie over the other. A freeze call stops time at once, but its picture
 * comes with the next Frame, so tests step a frame before they look at the quads. An unfreeze
 * starts a fade, and the masks and the time scale come back when the fade's end event fires, which
 * is what FadeOut waits for.
 */
#include "game/core/EnvironmentController.hpp"

#include "tests/game/core/EnvironmentControllerScene.hpp"

#include <gtest/gtest.h>

namespace {

class EnvironmentControllerFreezeTest : public EnvironmentControllerScene {
  protected:
    // A home screen whose door has played, with the main camera drawing its normal layers.
    EnvironmentController& AtHome() {
        // Home mode leaves the main camera's mask at kGameMask after creation, while a load
        // without a mode leaves it at 0 until the door's event. LoadAndStart runs the first frame,
        // and the extra one lets the door begin, as it waits a frame.
        EnvironmentController& controller = LoadAndStart({.mode = "Home"});
        Frame();
        return controller;
    }

    // A freeze quad's fade-out runs to its end event in real time.
    void FadeOut() { RunRealSeconds(kFadeSeconds + 0.05f); }

    // Reads the renderer's switch and not activeSelf, because under a dialog the game quad is
    // hidden through its renderer.
    bool GameQuadShown() const { return freezeQuad->GetComponent<platform::MeshRenderer>()->enabled(); }
    std::shared_ptr<platform::Texture> QuadTexture(const platform::GameObject& quad, const char* name) const {
        return quad.GetComponent<platform::MeshRenderer>()->material()->GetTexture(name);
    }
    BlurOptimized1& GameBlur() const { return *renderCamera->GetComponent<BlurOptimized1>(); }
    BlurOptimized1& UiBlur() const { return *uiCamera->GetComponent<BlurOptimized1>(); }
};

TEST_F(EnvironmentControllerFreezeTest, GameFreezeShowsTheBlurredSnapshotAndFadesBackToPlay) {
    EnvironmentController& controller = AtHome();

    controller.FreezeGameScene();
    EXPECT_EQ(platform::Time::timeScale(), 0.0f);
    EXPECT_TRUE(renderCamera->activeSelf());
    EXPECT_FALSE(freezeQuad->activeSelf());  // the picture is taken at the end of the frame

    Frame();
    EXPECT_TRUE(freezeQuad->activeSelf());
    EXPECT_FALSE(renderCamera->activeSelf());
    EXPECT_EQ(StateOf(*freezeQuad), "fadeIn");
    // Pointers are compared, so the quad must hold the blur's own targets and not copies: index 0
    // is the sharp picture, index 1 the blurred one.
    EXPECT_EQ(QuadTexture(*freezeQuad, "_MainTexture"), GameBlur().textures[0]);
    EXPECT_EQ(QuadTexture(*freezeQuad, "_SecTexture"), GameBlur().textures[1]);
    EXPECT_EQ(renderCamera->GetComponent<platform::Camera>()->cullingMask, kGameMask);
    EXPECT_EQ(mainCamera->cullingMask, 0u);
    EXPECT_EQ(uiCamera->cullingMask, kFreezeMask);

    // A second freeze while it is up changes nothing.
    controller.FreezeGameScene();
    // A second snapshot would switch the render camera on again within the call, as the first one
    // did, so no frame is needed to see it.
    EXPECT_FALSE(renderCamera->activeSelf());

    controller.iniUnfreezeGameScene();
    Frame();
    EXPECT_EQ(StateOf(*freezeQuad), "fadeOut");
    // The fade clip lasts 0.25 s, or 15 frames; running 0.30 s leaves about three frames of margin
    // for the end event.
    FadeOut();
    EXPECT_FALSE(freezeQuad->activeSelf());
    EXPECT_EQ(mainCamera->cullingMask, kGameMask);
    EXPECT_EQ(uiCamera->cullingMask, kUiMask);
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
}

TEST_F(EnvironmentControllerFreezeTest, DialogDuringPlayStopsTimeAtOnceAndHidesThePanels) {
    EnvironmentController& controller = AtHome();

    controller.ModalFreezeScreen();
    EXPECT_EQ(platform::Time::timeScale(), 0.0f);
    Frame();
    EXPECT_TRUE(uiFreezeQuad->activeSelf());
    EXPECT_FALSE(controller.isOverBlur);
    EXPECT_EQ(QuadTexture(*uiFreezeQuad, "_MainTexture"), UiBlur().textures[0]);
    EXPECT_EQ(QuadTexture(*uiFreezeQuad, "_SecTexture"), UiBlur().textures[1]);
    EXPECT_EQ(uiCamera->cullingMask, kFreezeMask);
    EXPECT_EQ(mainCamera->cullingMask, 0u);
    // The UI camera took the snapshot itself and must now draw the quad, so it has to be on and
    // aimed at the screen, with no target texture left.
    EXPECT_TRUE(uiCamera->enabled());
    EXPECT_EQ(uiCamera->targetTexture, nullptr);
    EXPECT_EQ(panel->alpha, 0.0f);
    EXPECT_EQ(modalsGroup->alpha, 1.0f);  // the dialogs stay visible

    controller.iniModalUnfreezeScreen();
    FadeOut();
    EXPECT_FALSE(uiFreezeQuad->activeSelf());
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
    EXPECT_EQ(uiCamera->cullingMask, kUiMask);
    EXPECT_EQ(mainCamera->cullingMask, kGameMask);
    EXPECT_EQ(panel->alpha, 1.0f);
}

TEST_F(EnvironmentControllerFreezeTest, DialogOverAPauseReturnsToThePauseStillFrozen) {
    EnvironmentController& controller = AtHome();
    controller.FreezeGameScene();
    Frame();

    controller.ModalFreezeScreen();
    Frame();
    // Set when the dialog finds a game freeze below it; closing the dialog must then return to
    // that freeze and not to play.
    EXPECT_TRUE(controller.isOverBlur);
    EXPECT_TRUE(uiFreezeQuad->activeSelf());
    EXPECT_FALSE(GameQuadShown());  // the UI snapshot already holds it
    EXPECT_EQ(UiBlur().textures[0], QuadTexture(*uiFreezeQuad, "_MainTexture"));

    controller.iniModalUnfreezeScreen();
    FadeOut();
    EXPECT_FALSE(controller.isOverBlur);
    EXPECT_FALSE(uiFreezeQuad->activeSelf());
    EXPECT_TRUE(freezeQuad->activeSelf());
    EXPECT_TRUE(GameQuadShown());
    EXPECT_EQ(platform::Time::timeScale(), 0.0f);
    // The pause still owns the masks and the stopped time; the dialog gives back what it took, the
    // game quad's renderer and the panel's alpha.
    EXPECT_EQ(mainCamera->cullingMask, 0u);
    EXPECT_EQ(uiCamera->cullingMask, kFreezeMask);
    EXPECT_EQ(panel->alpha, 1.0f);

    controller.iniUnfreezeGameScene();
    FadeOut();
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
    EXPECT_EQ(mainCamera->cullingMask, kGameMask);
}

TEST_F(EnvironmentControllerFreezeTest, SecondDialogWhileOneIsUpChangesNothing) {
    EnvironmentController& controller = AtHome();
    controller.ModalFreezeScreen();
    controller.ModalFreezeScreen();  // same frame: the first snapshot is still pending
    Frame();
    // If the repeated call took the first one for a freeze below it, isOverBlur would be true and
    // closing would leave time at 0. The calls are not counted either: one unfreeze ends three of
    // them.
    EXPECT_FALSE(controller.isOverBlur);
    controller.ModalFreezeScreen();
    Frame();
    controller.iniModalUnfreezeScreen();
    FadeOut();
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
    EXPECT_EQ(mainCamera->cullingMask, kGameMask);
}

struct TimeScaleCase {
    const char* name;
    bool dialog;  // a dialog's freeze, else the game freeze
    float before;
};

class EnvironmentControllerFreezeTimeTest : public EnvironmentControllerFreezeTest,
                                            public ::testing::WithParamInterface<TimeScaleCase> {};

TEST_P(EnvironmentControllerFreezeTimeTest, EndOfTheFreezeGivesBackTheTimeScaleItFound) {
    const TimeScaleCase& c = GetParam();
    EnvironmentController& controller = AtHome();
    platform::Time::SetTimeScale(c.before);

    if (c.dialog) {
        controller.ModalFreezeScreen();
    } else {
        controller.FreezeGameScene();
    }
    Frame();
    EXPECT_EQ(platform::Time::timeScale(), 0.0f);
    if (c.dialog) {
        controller.iniModalUnfreezeScreen();
    } else {
        controller.iniUnfreezeGameScene();
    }
    FadeOut();
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), c.before);
}

const TimeScaleCase kTimeScales[] = {
    {"GameFreezeNormalSpeed", false, 1.0f},
    {"GameFreezeSlowMotion", false, 0.5f},
    {"DialogNormalSpeed", true, 1.0f},
    {"DialogSlowMotion", true, 0.5f},
};

INSTANTIATE_TEST_SUITE_P(Speeds, EnvironmentControllerFreezeTimeTest, ::testing::ValuesIn(kTimeScales),
                         [](const ::testing::TestParamInfo<TimeScaleCase>& testInfo) {
                             return std::string(testInfo.param.name);
                         });

TEST_F(EnvironmentControllerFreezeTest, SlowMotionSurvivesAPauseWithADialogOverIt) {
    EnvironmentController& controller = AtHome();
    platform::Time::SetTimeScale(0.5f);
    controller.FreezeGameScene();
    Frame();
    controller.ModalFreezeScreen();  // over the pause: the time scale found is 0 and must not count
    Frame();
    // Closing the dialog leaves the 0.5 kept by the game freeze untouched. Had the dialog stored
    // the 0 it found, the last unfreeze would give back 0 and play would stay stopped.
    controller.iniModalUnfreezeScreen();
    FadeOut();
    EXPECT_EQ(platform::Time::timeScale(), 0.0f);
    controller.iniUnfreezeGameScene();
    FadeOut();
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 0.5f);
}

TEST_F(EnvironmentControllerFreezeTest, GameFreezeUnderADialogKeepsTheTimeScaleTheDialogFound) {
    EnvironmentController& controller = AtHome();
    platform::Time::SetTimeScale(0.5f);
    controller.ModalFreezeScreen();
    Frame();
    controller.FreezeGameScene();  // found at 0 because of the dialog
    Frame();
    // The freezes end in the order they began, so the 0.5 found by the dialog has to outlive it
    // and be given back by the game freeze.
    controller.iniModalUnfreezeScreen();
    FadeOut();
    EXPECT_EQ(platform::Time::timeScale(), 0.0f);  // the game freeze is still up
    controller.iniUnfreezeGameScene();
    FadeOut();
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 0.5f);
}

TEST_F(EnvironmentControllerFreezeTest, UnfreezingUnderTheTutorialLeavesTimeToTheTutorial) {
    EnvironmentController& controller = AtHome();
    controller.FreezeGameScene();
    Frame();
    tutorial->SetActive(true);

    // Called directly, without the fade, so the quad and the mask are back before another frame
    // runs. With the tutorial object active, time stays at 0 and its fadeOut flag is raised
    // instead.
    controller.UnfreezeGameScene();
    EXPECT_EQ(platform::Time::timeScale(), 0.0f);
    EXPECT_TRUE(tutorial->GetComponent<TutorialHelpBird>()->fadeOut);
    EXPECT_FALSE(freezeQuad->activeSelf());
    EXPECT_EQ(mainCamera->cullingMask, kGameMask);
}

TEST_F(EnvironmentControllerFreezeTest, UnfreezeWithoutAFreezeRestoresTheNormalMasks) {
    EnvironmentController& controller = LoadAndStart();
    ASSERT_EQ(mainCamera->cullingMask, 0u);  // first launch: hidden until the door's event
    controller.ModalUnfreezeScreen();
    EXPECT_EQ(mainCamera->cullingMask, kGameMask);
    EXPECT_EQ(uiCamera->cullingMask, kUiMask);
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
    EXPECT_TRUE(GameQuadShown());
}

TEST_F(EnvironmentControllerFreezeTest, DoorEventRestoresTheMainCamerasMask) {
    Load();
    ASSERT_EQ(mainCamera->cullingMask, 0u);
    env->CallMethod("RestoreNormalCullingMask");
    EXPECT_EQ(mainCamera->cullingMask, kGameMask);
}

}  // namespace
