/*
 * Follows a loading screen from the start of an asynchronous load to the switch to the target
 * scene. The fixture registers both scenes with the static scene manager, and the tests tick
 * frames by hand while watching the bar and the activation flag. Starting the load holds
 * activation back, and it is released either when progress reaches 0.9 or when the animation ends,
 * whichever comes first.
 */
#include "game/core/Game.hpp"
#include "game/core/LoadSceneAsync.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/SceneManager.hpp"
#include "platform/engine/Time.hpp"
#include "platform/process/ProcessState.hpp"
#include "platform/ui/Image.hpp"

namespace {

TEST(LoadSceneAsyncBarTest, BarShowsHalfTheWayToTheHeldProgress) {
    struct Case {
        float progress;
        float fill;
    };
    // The fill is progress divided by 0.9, then halved: 0.45 is half of 0.9, so it gives 0.25, and
    // the held progress itself gives 0.5.
    for (const Case c : {Case{0.0f, 0.0f}, Case{0.3f, 1.0f / 6.0f}, Case{0.45f, 0.25f}, Case{0.9f, 0.5f}}) {
        EXPECT_FLOAT_EQ(LoadSceneAsync::BarFill(c.progress), c.fill) << c.progress;
    }
}

// A two-scene list: a loader with the component and a bar, and a plain target scene.
class LoadSceneAsyncTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Both resets come before the scenes are added, because LoadScene(0) below relies on the
        // loader being first in the list.
        platform::ResetProcessState();
        Game::ResetForNewProcess();
        // The callback runs on each load of the loader scene, so bar and load then point at the
        // newly built components.
        platform::SceneManager::AddScene("Loader", [this](platform::Scene& scene) {
            platform::GameObject* object = scene.CreateGameObject("Loader");
            bar = object->AddComponent<platform::Image>();
            load = object->AddComponent<LoadSceneAsync>();
            load->loadingBar = bar;
        });
        platform::SceneManager::AddScene("Target",
                                         [](platform::Scene& scene) { scene.CreateGameObject("Target"); });
        platform::SceneManager::LoadScene(0);
    }
    void TearDown() override {
        platform::ResetProcessState();
        Game::ResetForNewProcess();
    }

    static void Frame() { platform::SceneManager::Tick(1.0f / 60.0f); }
    static bool OnTarget() { return platform::SceneManager::GetActiveScene().name() == "Target"; }

    platform::Image* bar = nullptr;
    LoadSceneAsync* load = nullptr;
};

TEST_F(LoadSceneAsyncTest, CreationAsksForLandscapeThenPortrait) {
    EXPECT_EQ(load->requestedOrientations, (std::vector<LoadSceneAsync::ScreenOrientation>{
                                               LoadSceneAsync::ScreenOrientation::LandscapeLeft,
                                               LoadSceneAsync::ScreenOrientation::Portrait}));
}

TEST_F(LoadSceneAsyncTest, BarFollowsTheLoadAndTheSceneActivatesAtTheHeldProgress) {
    load->animStartLoad();
    ASSERT_TRUE(load->loadOp);
    EXPECT_EQ(load->loadOp->allowSceneActivation, false) << "activation is held back while loading";
    // The fills the bar went through, each once.
    std::vector<float> fills{bar->fillAmount};
    // The frame limit keeps a load that never activates from hanging the test; the assertion after
    // the loop reports it instead.
    for (int frame = 0; frame < 10 && !OnTarget(); ++frame) {
        Frame();
        if (OnTarget()) {
            break;  // the loader scene and its bar are gone
        }
        if (bar->fillAmount != fills.back()) {
            fills.push_back(bar->fillAmount);
        }
        EXPECT_LE(bar->fillAmount, 0.5f);
    }
    ASSERT_TRUE(OnTarget()) << "the load reached 0.9 and went on without the animation's end";
    // The platform's load climbs 0.3, 0.6, 0.9: the bar shows the first two, then activation is allowed.
    ASSERT_EQ(fills.size(), 3u);
    EXPECT_FLOAT_EQ(fills[0], 0.0f);
    EXPECT_FLOAT_EQ(fills[1], 1.0f / 6.0f);
    // The second step is 0.6 / 0.9 / 2 = 1/3; a fill of 0.5 is not seen because the target scene
    // is already active by then.
    EXPECT_FLOAT_EQ(fills[2], 1.0f / 3.0f);
}

TEST_F(LoadSceneAsyncTest, AnimationEndAllowsActivationBeforeTheLoadReachesTheHeldProgress) {
    load->animStartLoad();
    Frame();
    // Below 0.9 the progress rule cannot have released activation, so the flag checked next must
    // come from animEnd.
    ASSERT_LT(load->loadOp->progress(), 0.9f);
    load->animEnd();
    EXPECT_TRUE(load->loadOp->allowSceneActivation);

    // An animation that ends before the routine even starts still lets the load through.
    platform::SceneManager::LoadScene(0);
    load->animEnd();
    load->animStartLoad();
    EXPECT_TRUE(load->loadOp->allowSceneActivation);
}

}  // namespace
