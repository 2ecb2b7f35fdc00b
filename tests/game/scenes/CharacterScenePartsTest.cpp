/*
 * Checks that the character, rope, gear and swipe parts of the game scene refer to one another and
 * react together. The first test compares references right after loading and again after two
 * frames. The other two load a run and wait for Game::canPause before they swipe or kill the
 * character, since the run is not under way until then.
 */
#include <gtest/gtest.h>

#include "game/climbing/CogGen.hpp"
#include "game/climbing/RacoonAnim.hpp"
#include "game/climbing/RopeGen.hpp"
#include "game/climbing/SwipeController.hpp"
#include "game/core/ScoreController.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "tests/game/scenes/GameSceneFixture.hpp"

namespace {

class CharacterScenePartsTest : public GameSceneFixture {};

TEST_F(CharacterScenePartsTest, TheRunControllerHoldsTheCharacterFromTheSceneOn) {
    LoadGame("Home");
    EnvironmentController& env = Controller();
    RopeGen* gen = RopeGen::Instance;
    ASSERT_NE(gen, nullptr);
    auto* swipe = env.GetComponent<SwipeController>();
    ASSERT_NE(swipe, nullptr);
    EXPECT_EQ(env.ropeGen.Get(), gen);
    ASSERT_TRUE(gen->raccoonRef);
    EXPECT_EQ(env.raccoonScript.Get(), gen->raccoonRef.Get());
    EXPECT_EQ(env.raccoon.Get(), swipe->racoon.Get());
    // The controller and the swipe code hold the parent object, while raccoonScript sits on its
    // child.
    EXPECT_EQ(env.raccoon.Get(), gen->raccoonRef->transform()->parent()->gameObject());
    EXPECT_EQ(env.raccoonScript->CanvasAnim.Get(),
              env.mainMenu->transform()->parent()->GetComponent<platform::Animator>());

    // The links below are checked only once frames have run; those above must hold as soon as the
    // scene is loaded.
    RunFrames(2);
    EXPECT_EQ(swipe->racoonAnim.Get(), gen->raccoonRef.Get());
    EXPECT_EQ(gen->raccoonRef->swipe.Get(), swipe);
    EXPECT_EQ(swipe->mainCamera.Get(), env.mainCamera.Get());
    EXPECT_EQ(env.cogGen->swipeController.Get(), swipe);
}

TEST_F(CharacterScenePartsTest, ASwipeInTheRunSwingsTheCharacter) {
    // Set before loading, so the scene's creation steps already see a touch device.
    platform::Device::SetDeviceType(platform::DeviceType::Handheld);
    LoadGame("Restart");
    ASSERT_TRUE(RunUntil([] { return Game::canPause; })) << "the run never got under way";
    platform::Rigidbody2D* body = Controller().raccoon->GetComponent<platform::Rigidbody2D>();
    // Touches are injected in screen coordinates, so the swipe is planned in world units, 1.2 to
    // the right at one height, and converted.
    const platform::Vector2 from = ScreenOf({-0.5f, -2.0f, 0.0f});
    const platform::Vector2 to = ScreenOf({0.7f, -2.0f, 0.0f});
    platform::Input::InjectTouchDown(0, from);
    RunFrames(3);
    platform::Input::InjectTouchUp(0, to);
    RunFrames(1);
    EXPECT_GT(body->velocity().x, 1.0f);
}

TEST_F(CharacterScenePartsTest, ADeathStopsTheGearsTheTallyAndPausing) {
    LoadGame("Restart");
    ASSERT_TRUE(RunUntil([] { return Game::canPause; }));
    EnvironmentController& env = Controller();
    env.raccoonScript->setDead(4.0f, "default", 1.0f, true);
    // No frame runs after setDead, so all of these effects must happen inside that call.
    EXPECT_FALSE(Game::canPause);
    EXPECT_TRUE(env.scoreCtrl->stop);
    EXPECT_TRUE(env.cogGen->stop);
    EXPECT_TRUE(env.cogGen->screenLock->activeSelf());
}

}  // namespace
