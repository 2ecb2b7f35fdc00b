/*
 * Exercises the animator end to end: clips with tracks and events are put into a controller, the
 * scene is ticked in fixed steps, and the pose, state and fired events are compared with exact
 * values. Build must run once in a test before the animator is used, and the clips are authored
 * before that. Events reach a listener on the animated object, which writes them to the fixture's
 * journal. Run moves the scene and its frame count, while a direct Advance moves only the
 * animator.
 */
#include "platform/anim/Animator.hpp"

#include <gmock/gmock.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "AnimTest.hpp"
#include "platform/anim/AnimatedProperties.hpp"
#include "platform/anim/AnimationClip.hpp"
#include "platform/anim/AnimatorController.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/render/Texture2D.hpp"

namespace platform {
namespace {

using ::testing::ElementsAre;
using Journal = std::vector<std::string>;

// Receives the clips' events and writes them, with the frame, into a journal that outlives it.
class Listener : public Component {
  public:
    explicit Listener(Journal& journal) : journal_(journal) {}

    // Maps the names that clip events carry to member functions. An event whose name is not in
    // this table has no receiver here. The table is static, so it is built once and shared by the
    // listeners.
    const MethodTable& Methods() const override {
        static const auto table = MethodTable::Of<Listener>({
            {"Mark", &Listener::Mark},
            {"Kill", &Listener::Kill},
            {"Off", &Listener::Off},
            {"Jump", &Listener::Jump},
        });
        return table;
    }

  private:
    void Mark(int value) {
        // An entry reads value@frame: "5@2" is the event with value 5, fired in frame 2.
        journal_.push_back(std::to_string(value) + "@" + std::to_string(Time::frameCount()));
    }
    // Destroys the object at once, and with it this listener and the animator that is still in the
    // middle of firing events.
    void Kill() { DestroyImmediate(gameObject()); }
    void Off() { GetComponent<Animator>()->SetEnabled(false); }
    // Changes state from inside an event, so the controller needs a state named Other.
    void Jump() { GetComponent<Animator>()->Play("Other"); }

    // Refers to the fixture's journal, which is still alive when TearDown destroys the scene and
    // this listener with it.
    Journal& journal_;
};

// A component with plain fields for tracks to drive: alpha is registered as a member, heat through
// a setter.
class Glow : public Component {
  public:
    float alpha = 0.0f;
    float heat = 0.0f;
};

// The tests compare sprites by pointer, so each call makes a distinct one.
std::shared_ptr<Sprite> MakeSprite(const char* name) {
    auto sprite = Sprite::Create(Texture2D::Create(4, 4));
    sprite->name = name;
    return sprite;
}

// An object "Doors" with an animator and a listener, and a descendant "Door/Left" with a sprite renderer.
class AnimatorTest : public AnimTest {
  protected:
    // Track paths are relative to the object with the animator: "Door/Left" is the grandchild and
    // an empty path is the root itself. No frame runs here, so a test can still call Play or set
    // parameters before the first one.
    void Build(std::shared_ptr<const AnimatorController> controller) {
        root = scene->CreateGameObject("Doors");
        GameObject* door = scene->CreateGameObject("Door", root->transform());
        left = scene->CreateGameObject("Left", door->transform());
        renderer = left->AddComponent<SpriteRenderer>();
        root->AddComponent<Listener>(journal);
        animator = root->AddComponent<Animator>();
        animator->controller = std::move(controller);
    }
    AnimatorStateInfo State() const { return animator->GetCurrentAnimatorStateInfo(0); }

    static std::shared_ptr<AnimationClip> Clip(const char* name, float length, bool loop = false) {
        return std::make_shared<AnimationClip>(name, length, loop);
    }
    // The state takes the clip's name, so Play("Open") finds the clip named Open. As the first
    // state added it is also the default.
    static std::shared_ptr<AnimatorController> OneState(std::shared_ptr<const AnimationClip> clip) {
        auto controller = std::make_shared<AnimatorController>();
        controller->AddState(clip->name(), clip);
        return controller;
    }

    Journal journal;
    GameObject* root = nullptr;
    GameObject* left = nullptr;
    SpriteRenderer* renderer = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, SamplesTracksOfTheObjectAndADescendant) {
    const auto closed = MakeSprite("closed");
    const auto open = MakeSprite("open");
    auto clip = Clip("Open", 1.0f);
    clip->AddTrack("Door/Left", AnimatedProperty::LocalPositionX,
                   AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 10.0f))
        .AddTrack("Door/Left", AnimatedProperty::ColorA, AnimationCurve::EaseInOut(0.0f, 1.0f, 1.0f, 0.0f))
        .AddSpriteTrack("Door/Left", {{0.0f, closed}, {0.5f, open}})
        .AddTrack("", AnimatedProperty::LocalEulerZ, AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 90.0f));
    Build(OneState(clip));

    struct Case {
        int frames;  // of 0.25 s
        float x, alpha, degrees;
        const Sprite* sprite;
    };
    // Each row adds its frames to those before, so the rows look at 0.25, 0.5, 1.0 and 1.5 s. At
    // 0.25 s the position is 2.5, the angle 22.5 and the eased alpha 1 - 0.15625 = 0.84375. The
    // sprite changes exactly at its key at 0.5 s.
    const Case cases[] = {
        {1, 2.5f, 0.84375f, 22.5f, closed.get()},
        {1, 5.0f, 0.5f, 45.0f, open.get()},
        {2, 10.0f, 0.0f, 90.0f, open.get()},
        {2, 10.0f, 0.0f, 90.0f, open.get()},  // a finished clip holds its last frame
    };
    int played = 0;
    for (const Case& c : cases) {
        Run(c.frames);
        played += c.frames;
        SCOPED_TRACE(played);
        EXPECT_NEAR(left->transform()->localPosition.x, c.x, 1e-4f);
        EXPECT_NEAR(renderer->color.a, c.alpha, 1e-4f);
        EXPECT_EQ(renderer->sprite.get(), c.sprite);
        EXPECT_NEAR(root->transform()->localEulerAngles().z, c.degrees, 1e-3f);
    }
    // Channels without a track are left alone.
    EXPECT_FLOAT_EQ(renderer->color.r, 1.0f);
}

TEST_F(AnimatorTest, EventsFireOnceAtTheirTimesFromTheStartToTheEnd) {
    auto clip = Clip("Open", 1.0f);
    clip->AddEvent(0.0f, "Mark", 0).AddEvent(0.5f, "Mark", 5).AddEvent(1.0f, "Mark", 10);
    Build(OneState(clip));

    // Eight frames are 2 s of a 1 s clip. The normalized time goes on to 2.0 although the clip
    // does not loop, and the event at the very end fires only once.
    Run(8);
    EXPECT_THAT(journal, ElementsAre("0@1", "5@2", "10@4"));
    EXPECT_FLOAT_EQ(State().normalizedTime, 2.0f);

    // Play restarts, and fires the events at its start time again.
    journal.clear();
    // Play itself fires nothing: the start event comes with the next step, in frame 9 and not in
    // frame 8.
    animator->Play("Open");
    EXPECT_FLOAT_EQ(State().normalizedTime, 0.0f);
    Run(2);
    EXPECT_THAT(journal, ElementsAre("0@9", "5@10"));

    journal.clear();
    // Starts in the middle, so the event at 0 is skipped, while the one exactly at the start point
    // fires.
    animator->Play("Open", 0, 0.5f);
    Run(1);
    EXPECT_THAT(journal, ElementsAre("5@11"));
    EXPECT_FLOAT_EQ(State().normalizedTime, 0.75f);
}

TEST_F(AnimatorTest, LoopingClipFiresItsEventsInEveryLoop) {
    auto clip = Clip("Spin", 0.5f, true);
    clip->AddEvent(0.0f, "Mark", 0).AddEvent(0.25f, "Mark", 1);
    Build(OneState(clip));

    // The end of one loop is the start of the next, so the event at 0 fires again when 0.5 s is
    // reached in frame 4, and once more at 1.0 s in frame 8.
    Run(8, 0.125f);
    EXPECT_THAT(journal, ElementsAre("0@1", "1@2", "0@4", "1@6", "0@8"));
    journal.clear();
    // One long step passes two loops and fires each of their events in order.
    animator->Advance(1.0f);
    // The step runs from 1.0 to 2.0 s and meets events at 1.25, 1.5, 1.75 and 2.0 s. The one at
    // 1.0 s has already fired and is not repeated. The frame stays 8 because no scene tick is
    // involved.
    EXPECT_THAT(journal, ElementsAre("1@8", "0@8", "1@8", "0@8"));
    EXPECT_FLOAT_EQ(State().normalizedTime, 4.0f);
}

// One combination of clock and time scale, with what the animator should have done by the end.
struct ClockCase {
    AnimatorUpdateMode mode;
    float timeScale;
    bool fires;
    float normalizedTime;  // after 0.75 s of real time
};

class AnimatorClock : public AnimatorTest, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(AnimatorClock, FollowsGameOrRealTime) {
    const ClockCase& c = GetParam();
    auto clip = Clip("Fade", 1.0f);
    clip->AddEvent(0.5f, "Mark", 5);
    Build(OneState(clip));
    animator->updateMode = c.mode;
    Time::SetTimeScale(c.timeScale);

    // At half speed 0.75 s become 0.375 s, short of the event at 0.5 s. In unscaled mode even a
    // scale of 0 lets the full 0.75 s pass.
    Run(3);
    EXPECT_EQ(!journal.empty(), c.fires);
    EXPECT_NEAR(State().normalizedTime, c.normalizedTime, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(Modes, AnimatorClock,
                         ::testing::Values(ClockCase{AnimatorUpdateMode::Normal, 1.0f, true, 0.75f},
                                           ClockCase{AnimatorUpdateMode::Normal, 0.5f, false, 0.375f},
                                           ClockCase{AnimatorUpdateMode::Normal, 0.0f, false, 0.0f},
                                           ClockCase{AnimatorUpdateMode::UnscaledTime, 0.0f, true, 0.75f}),
                         [](const auto& testInfo) {
                             // Test names may not contain a dot, so the scale is written in
                             // tenths: 0.5 gives NormalAtScale5.
                             return std::string(testInfo.param.mode == AnimatorUpdateMode::Normal
                                                    ? "Normal"
                                                    : "Unscaled") +
                                    "AtScale" +
                                    std::to_string(static_cast<int>(testInfo.param.timeScale * 10));
                         });

TEST_F(AnimatorTest, TriggersAndExitTimesMoveBetweenStates) {
    auto idle = Clip("Idle", 1.0f, true);
    auto fade = Clip("Fade", 0.5f);
    auto done = Clip("Done", 1.0f);
    done->AddEvent(0.0f, "Mark", 1);
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Idle", idle).AddState("Fade", fade).AddState("Done", done);
    controller->AddTrigger("start").AddBool("back");
    controller->AddTransition("Idle", "Fade", {{"start"}});
    // No condition, only an exit time in units of the clip's length: the state is left when Fade
    // has played through once.
    controller->AddTransition("Fade", "Done", {}, 1.0f);
    controller->AddTransition("Done", "Idle", {{"back", AnimatorConditionMode::If}});
    Build(controller);

    Run(1);
    EXPECT_TRUE(State().IsName("Idle"));
    animator->SetTrigger("start");
    // The trigger is acted on before time moves, so the whole 0.25 s is played in Fade, which is
    // half of its 0.5 s.
    Run(1);
    EXPECT_TRUE(State().IsName("Base Layer.Fade"));
    EXPECT_FLOAT_EQ(State().normalizedTime, 0.5f);

    // The exit falls inside this step: the rest of it is played in the next state, start event included.
    animator->Advance(0.375f);
    EXPECT_TRUE(State().IsName("Done"));
    EXPECT_FLOAT_EQ(State().normalizedTime, 0.125f);
    EXPECT_THAT(journal, ElementsAre("1@2"));

    animator->SetBool("back", true);
    // This transition has no exit time, so Done is left long before its end.
    Run(1);
    EXPECT_TRUE(State().IsName("Idle"));
    // Its transition took the trigger, so Idle does not leave for Fade again.
    animator->SetBool("back", false);
    Run(2);
    EXPECT_TRUE(State().IsName("Idle"));
}

TEST_F(AnimatorTest, RebindReturnsToTheDefaultStateAndItsFirstFrame) {
    auto closed = Clip("Closed", 1.0f);
    closed->AddTrack("Door/Left", AnimatedProperty::LocalPositionX,
                     AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 3.0f));
    auto open = Clip("Open", 1.0f);
    open->AddTrack("Door/Left", AnimatedProperty::LocalPositionX,
                   AnimationCurve::Linear(0.0f, 5.0f, 1.0f, 10.0f));
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Closed", closed).AddState("Open", open).AddBool("held");
    Build(controller);

    animator->Play("Open");
    animator->SetBool("held", true);
    // Four frames bring Open to its end, where x is 10, clearly different from the 1 that Closed
    // starts with.
    Run(4);
    ASSERT_FLOAT_EQ(left->transform()->localPosition.x, 10.0f);

    // Takes effect at once: the first frame of Closed is written to the object without waiting for
    // a tick, and the parameter falls back to false.
    animator->Rebind();
    EXPECT_FLOAT_EQ(left->transform()->localPosition.x, 1.0f);
    EXPECT_TRUE(State().IsName("Closed"));
    EXPECT_FLOAT_EQ(State().normalizedTime, 0.0f);
    EXPECT_FALSE(animator->GetBool("held"));
}

TEST_F(AnimatorTest, DeactivationStartsOverWhileDisablingOnlyPauses) {
    auto closed = Clip("Closed", 1.0f);
    auto open = Clip("Open", 1.0f);
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Closed", closed).AddState("Open", open).AddBool("held");
    Build(controller);
    animator->Play("Open");
    animator->SetBool("held", true);
    Run(2);

    animator->SetEnabled(false);
    // Time passes for the scene but not for the disabled animator, so it resumes at 0.5 in the
    // same state with its parameter kept.
    Run(2);
    animator->SetEnabled(true);
    EXPECT_TRUE(State().IsName("Open"));
    EXPECT_FLOAT_EQ(State().normalizedTime, 0.5f);
    EXPECT_TRUE(animator->GetBool("held"));

    root->SetActive(false);
    // The state is checked before another frame runs: switching the object off and on has already
    // put the animator back to the default state and cleared the parameter.
    root->SetActive(true);
    EXPECT_TRUE(State().IsName("Closed"));
    EXPECT_FLOAT_EQ(State().normalizedTime, 0.0f);
    EXPECT_FALSE(animator->GetBool("held"));
    Run(1);
    EXPECT_FLOAT_EQ(State().normalizedTime, 0.25f);
}

// Name of the method the middle event calls, and the journal expected afterwards.
struct HandlerCase {
    const char* handler;
    std::vector<std::string> journal;
};

class AnimatorHandler : public AnimatorTest, public ::testing::WithParamInterface<HandlerCase> {};

// A handler that destroys the object, disables the animator or plays another state ends the pass
// cleanly: no later event of the old state fires (and ASan sees no use after free).
TEST_P(AnimatorHandler, EndsThePassSafely) {
    auto clip = Clip("Open", 1.0f);
    // Three events share the time 0.5 and fire in the order they were added: a mark, the handler,
    // then a mark that must not appear.
    clip->AddEvent(0.5f, "Mark", 1).AddEvent(0.5f, GetParam().handler).AddEvent(0.5f, "Mark", 2);
    clip->AddEvent(1.0f, "Mark", 3);
    auto other = Clip("Other", 1.0f);
    other->AddEvent(0.0f, "Mark", 7);
    auto controller = OneState(clip);
    controller->AddState("Other", other);
    Build(controller);
    // Becomes null when the object is destroyed, whereas the raw root pointer would dangle and
    // could not be tested.
    const Ref<GameObject> object(root);

    // Runs to 1.5 s, past the event at 1.0 s, so a late mark would be noticed. After Jump the
    // start event of Other fires in the next frame, hence "7@3".
    Run(6);
    EXPECT_EQ(journal, GetParam().journal);
    EXPECT_EQ(object.Get() == nullptr, std::string(GetParam().handler) == "Kill");
}

INSTANTIATE_TEST_SUITE_P(Handlers, AnimatorHandler,
                         ::testing::Values(HandlerCase{"Kill", {"1@2"}}, HandlerCase{"Off", {"1@2"}},
                                           HandlerCase{"Jump", {"1@2", "7@3"}}),
                         [](const auto& testInfo) { return std::string(testInfo.param.handler); });

TEST_F(AnimatorTest, DrivesRegisteredComponentFields) {
    // Registration has to come before the tracks, because AddFieldTrack throws for a field name it
    // does not know. A field is given either as a member pointer or as a setter that can convert
    // the value.
    AnimatedProperties::Register<Glow>("alpha", &Glow::alpha);
    AnimatedProperties::Register<Glow>("_fire", [](Glow& glow, float value) { glow.heat = value * 8.0f; });
    auto clip = Clip("Burn", 1.0f);
    clip->AddFieldTrack<Glow>("Door/Left", "alpha", AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f))
        .AddFieldTrack<Glow>("", "_fire", AnimationCurve::Steps({{0.0f, 0.0f}, {0.5f, 1.0f}}));
    EXPECT_THROW(clip->AddFieldTrack<Glow>("", "unknown", AnimationCurve()), std::logic_error);
    Build(OneState(clip));
    // The components are added after the controller is assigned but before the first frame, and
    // the tracks still find them.
    Glow* leftGlow = left->AddComponent<Glow>();
    Glow* ownGlow = root->AddComponent<Glow>();

    Run(1);
    EXPECT_FLOAT_EQ(leftGlow->alpha, 0.25f);
    EXPECT_FLOAT_EQ(ownGlow->heat, 0.0f);
    Run(1);
    EXPECT_FLOAT_EQ(leftGlow->alpha, 0.5f);
    // The step to 1 at 0.5 s went through the setter, which multiplies it by 8.
    EXPECT_FLOAT_EQ(ownGlow->heat, 8.0f);
    EXPECT_FLOAT_EQ(ownGlow->alpha, 0.0f);  // only the object the track names
}

TEST_F(AnimatorTest, AuthoringMistakesAreLoggedAndPlayGoesOn) {
    auto clip = Clip("Open", 1.0f);
    clip->AddEvent(0.25f, "Nobody").AddEvent(0.5f, "Mark", 5);
    clip->AddTrack("Door/Missing", AnimatedProperty::LocalPositionX,
                   AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f));
    Build(OneState(clip));
    // Has to be in place before Play and SetBool, whose messages about the unknown state and
    // parameter are checked below.
    ScopedLogCapture log;

    animator->Play("Closed");
    animator->SetBool("held", true);
    Run(2);
    EXPECT_TRUE(log.Contains("Nobody")) << log.Joined();
    EXPECT_TRUE(log.Contains("Door/Missing")) << log.Joined();
    EXPECT_TRUE(log.Contains("Closed")) << log.Joined();
    EXPECT_TRUE(log.Contains("held")) << log.Joined();
    // The unknown state left Open playing, and neither the event without a receiver nor the
    // missing object kept the later event from firing.
    EXPECT_THAT(journal, ElementsAre("5@2"));
    // A layer other than 0 is an error for the caller and throws, unlike the mistakes above.
    EXPECT_THROW(animator->GetCurrentAnimatorStateInfo(1), std::logic_error);
    EXPECT_THROW(animator->Play("Open", 2), std::logic_error);
}

// Checks that mistakes in a controller are refused while it is being put together: a repeated
// state name, an unknown state or parameter, and a condition that does not fit the parameter's
// type.
TEST(AnimatorControllerTest, RejectsTransitionsItCannotTake) {
    AnimatorController controller;
    controller.AddState("A", nullptr).AddState("B", nullptr).AddBool("flag").AddFloat("level");
    EXPECT_THROW(controller.AddState("A", nullptr), std::logic_error);
    EXPECT_THROW(controller.AddTransition("A", "C", {{"flag"}}), std::logic_error);
    EXPECT_THROW(controller.AddTransition("A", "B", {{"missing"}}), std::logic_error);
    EXPECT_THROW(controller.AddTransition("A", "B", {{"level", AnimatorConditionMode::If}}),
                 std::logic_error);
    EXPECT_THROW(controller.AddTransition("A", "B"), std::logic_error);  // would fire every frame
    // A float parameter needs a comparison with a threshold, so this transition is taken once
    // level exceeds 0.5.
    EXPECT_NO_THROW(controller.AddTransition("A", "B", {{"level", AnimatorConditionMode::Greater, 0.5f}}));
    // The first state added is the default, and the refused calls have not changed that.
    EXPECT_EQ(controller.defaultState(), 0);
}

}  // namespace
}  // namespace platform
