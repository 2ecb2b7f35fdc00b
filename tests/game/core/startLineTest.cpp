/*
 * Puts a start line together from a label, an animator with three states and the component under
 * test, then follows it from hidden to shown to destroyed. The object is assembled while inactive,
 * so its creation step runs once with all parts in place. Each test then shows the line itself and
 * advances it by single frames.
 */
#include "game/core/Game.hpp"
#include "game/core/startLine.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "platform/anim/AnimationClip.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/anim/AnimatorController.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/Time.hpp"
#include "platform/process/ProcessState.hpp"
#include "platform/render/TextLabel.hpp"

namespace {

class startLineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::ResetProcessState();
        Game::ResetForNewProcess();
        scene = std::make_unique<platform::Scene>("Game");
        object = scene->CreateGameObject("StartLine");
        object->SetActive(false);
        // The label hangs below the line and exists before the line wakes, because the creation
        // step looks for it there.
        label = scene->CreateGameObject("Label", object->transform())->AddComponent<platform::TextLabel>();
        auto controller = std::make_shared<platform::AnimatorController>();
        controller->AddState("Hidden", nullptr);
        controller->AddState("In", nullptr);
        controller->AddState("Out", std::make_shared<platform::AnimationClip>("Out", 0.5f));
        controller->AddTrigger("start");
        controller->AddBool("end");
        controller->AddTransition("Hidden", "In", {{"start", platform::AnimatorConditionMode::If}});
        // Leaving from any state lets "end" work whether the line is still in Hidden or already in
        // In.
        controller->AddAnyStateTransition("Out", {{"end", platform::AnimatorConditionMode::If}});
        animator = object->AddComponent<platform::Animator>();
        animator->controller = controller;
        line = object->AddComponent<startLine>();
        object->SetActive(true);  // its creation step hides it again
    }
    void TearDown() override {
        // The scene goes first, so its objects are destroyed before the state they rely on is
        // reset.
        scene.reset();
        platform::ResetProcessState();
        Game::ResetForNewProcess();
    }
    void Frame() { scene->Tick(1.0f / 60.0f); }

    std::unique_ptr<platform::Scene> scene;
    // These four point into the scene and dangle once it is gone; SetUp fills them anew for each
    // test.
    platform::GameObject* object = nullptr;
    platform::TextLabel* label = nullptr;
    platform::Animator* animator = nullptr;
    startLine* line = nullptr;
};

TEST_F(startLineTest, HidesItselfAndFindsItsLabel) {
    EXPECT_FALSE(object->activeSelf());
    EXPECT_EQ(line->mat2.Get(), label);
}

TEST_F(startLineTest, EndWhileHiddenWaitsUntilTheLineIsShown) {
    line->end = true;
    for (int i = 0; i < 5; ++i) {
        Frame();
    }
    EXPECT_TRUE(line->end) << "nothing reads it while hidden";

    object->SetActive(true);
    line->StartFade();
    // In this frame the line hands its request to the animator and clears its own flag. The state
    // is checked after one more frame, when the animator has acted on the bool.
    Frame();
    EXPECT_FALSE(line->end);
    EXPECT_TRUE(animator->GetBool("end"));
    Frame();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Out"));
}

TEST_F(startLineTest, CopiesItsAnimatedColourToTheLabelAndGoesAtTheExitsEnd) {
    object->SetActive(true);
    // Four different channel values, so a copy that mixes up channels or takes the alpha alone is
    // noticed.
    line->alpha2 = {1.0f, 0.5f, 0.25f, 0.4f};
    Frame();
    EXPECT_EQ(label->color.a, 0.4f);
    EXPECT_EQ(label->color.g, 0.5f);

    // Taken before the exit event, since the object pointer says nothing about whether the object
    // still exists.
    platform::Ref<platform::GameObject> ref = object;
    line->evDestroy();
    Frame();
    EXPECT_FALSE(ref);
}

}  // namespace
