/*
 * Checks that the special backdrop opens with its entry animation, turns its rays according to its
 * number and hides only when its exit animation has run out. The fixture builds the backdrop and a
 * Rays child, each with an animator made of bare clips, and the tests read the names of the states
 * these are in. Hiding hangs on a Deactivate event at the end of the End clip, so that clip is
 * made by hand and passed in.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/menus/specialBackground.hpp"
#include "platform/anim/AnimationClip.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/anim/AnimatorController.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/Time.hpp"
#include "platform/process/ProcessState.hpp"

namespace {

// Length of the exit clip in seconds and the time of its event; the closing test waits to either
// side of it.
constexpr float kEnd = 0.4f;

// Gives the object an animator with one state per name. A state gets a half-second clip of its
// own, except End, which takes the clip passed in because that one carries an event.
platform::Animator* AddStates(platform::GameObject& object, std::initializer_list<const char*> states,
                              std::shared_ptr<platform::AnimationClip> end = nullptr) {
    auto controller = std::make_shared<platform::AnimatorController>();
    for (const char* state : states) {
        controller->AddState(state, std::string(state) == "End"
                                        ? end
                                        : std::make_shared<platform::AnimationClip>(state, 0.5f));
    }
    auto* animator = object.AddComponent<platform::Animator>();
    animator->controller = controller;
    // Unscaled time keeps the animations going at a time scale of 0, on which the closing test
    // depends.
    animator->updateMode = platform::AnimatorUpdateMode::UnscaledTime;
    return animator;
}

class specialBackgroundTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::ResetProcessState();
        platform::GameObject* object = scene.CreateGameObject("SpecialBackground");
        auto end = std::make_shared<platform::AnimationClip>("End", kEnd);
        end->AddEvent(kEnd, "Deactivate");
        AddStates(*object, {"Empty", "Start", "End"}, end);
        // Made as the backdrop's first child, since Rays() finds it by index 0.
        platform::GameObject* rays = scene.CreateGameObject("Rays", object->transform());
        AddStates(*rays, {"Still", "Rotate", "RotateSlow"});
        // Added after both animators and the child, so that they are in place when the component
        // starts in the tick below.
        backdrop = object->AddComponent<specialBackground>();
        scene.Tick(1.0f / 60.0f);
    }
    void TearDown() override { platform::ResetProcessState(); }

    static std::string StateOf(const platform::GameObject& object) {
        return object.GetComponent<platform::Animator>()->GetCurrentAnimatorStateInfo(0).name;
    }
    // Ticks in steps of 1/60 s until the time is reached, so 0.2 s takes about 12 ticks and may
    // run over by a frame.
    void RunRealSeconds(float seconds) {
        for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f) {
            scene.Tick(1.0f / 60.0f);
        }
    }
    const platform::GameObject& Rays() const { return *backdrop->transform()->GetChild(0)->gameObject(); }

    platform::Scene scene{"Game"};
    specialBackground* backdrop = nullptr;
};

struct RaysCase {
    const char* name;
    int number;
    const char* raysState;
};

class specialBackgroundRays : public specialBackgroundTest, public ::testing::WithParamInterface<RaysCase> {};

TEST_P(specialBackgroundRays, OpeningComesInAndTurnsTheRaysAsTheNumberSays) {
    backdrop->number = GetParam().number;
    backdrop->OpenBackground();
    // One tick lets the animators enter the requested states before they are read.
    scene.Tick(1.0f / 60.0f);
    EXPECT_EQ(StateOf(*backdrop->gameObject()), "Start");
    EXPECT_EQ(StateOf(Rays()), GetParam().raysState);
}

// 0 turns the rays fast and 1 slowly; 2 is a number with no turning of its own and leaves them in
// Still, their first state.
INSTANTIATE_TEST_SUITE_P(Numbers, specialBackgroundRays,
                         ::testing::Values(RaysCase{"fast", 0, "Rotate"}, RaysCase{"slow", 1, "RotateSlow"},
                                           RaysCase{"other", 2, "Still"}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(specialBackgroundTest, ClosingHidesOnlyAtTheEndOfItsExit) {
    platform::Time::SetTimeScale(0.0f);  // reward moments play over a frozen game
    backdrop->OpenBackground();
    // Longer than the 0.5 s Start clip, so the closing begins from a fully opened backdrop.
    RunRealSeconds(0.6f);
    backdrop->CloseBackground();
    // 0.3 s into the 0.4 s exit it is still shown; the further 0.2 s below brings it to 0.5 s,
    // past the event.
    RunRealSeconds(kEnd - 0.1f);
    EXPECT_TRUE(backdrop->gameObject()->activeSelf());
    EXPECT_EQ(StateOf(*backdrop->gameObject()), "End");
    RunRealSeconds(0.2f);
    EXPECT_FALSE(backdrop->gameObject()->activeSelf());
}

}  // namespace
