/*
 * Checks when calls armed by method name, and coroutine waits, come due as a Scene is ticked by
 * hand. A test arms a call on a component, advances the clocks with Tick and compares the recorded
 * frame numbers or counters with the expected ones. Names are resolved through the table a
 * component returns from Methods(), and both the game clock, which follows the time scale, and the
 * real clock, which does not, are covered. Other tests cover cancelling, re-arming, deactivation,
 * destruction and refused names.
 */
#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

#include "EngineTest.hpp"
#include "platform/engine/Engine.hpp"

namespace platform {
namespace {

// Records the frame of every call and every routine step.
class Timer : public Component {
  public:
    std::vector<int> fired;
    std::vector<int>* out = &fired;  // may point outside, to watch a component that gets destroyed
    int again = 0;

    // Maps the strings given to Invoke, CancelInvoke, IsInvoking and StartCoroutine to members.
    // The static local builds the table once for all Timers. A method missing here cannot be armed
    // by name: the call throws std::logic_error.
    const MethodTable& Methods() const override {
        static const auto table = MethodTable::Of<Timer>({
            {"fire", &Timer::Fire},
            {"again", &Timer::Again},
            {"cancelSelf", &Timer::CancelSelf},
            {"Wait", &Timer::Wait},
        });
        return table;
    }

    Routine WaitGame(float seconds) {
        co_await WaitForSeconds(seconds);
        fired.push_back(Time::frameCount());
    }
    Routine WaitReal(float seconds) {
        co_await WaitForSecondsRealtime(seconds);
        fired.push_back(Time::frameCount());
    }

  private:
    void Fire() { out->push_back(Time::frameCount()); }
    // Re-arms itself with no delay from inside its own call, so the new entry is added while due
    // calls are being run.
    void Again() {
        ++again;
        Invoke("again", 0.0f);
    }
    // Records before cancelling, so the one run that does the cancelling still leaves an entry to
    // count.
    void CancelSelf() {
        fired.push_back(Time::frameCount());
        CancelInvoke("cancelSelf");
    }
    // Listed in the table so that tests can show a routine's name being refused by Invoke and
    // InvokeRealtime although the name is known.
    Routine Wait() { co_await NextFrame(); }
};

enum class Waiter { Invoke, InvokeRealtime, WaitForSeconds, WaitForSecondsRealtime };

struct TimingCase {
    const char* name;
    Waiter waiter;
    float scale;
    // Empty means the call must not come at all within the frames the test runs.
    std::optional<int> firesInFrame;  // 0.1 s frames, 0.5 s wait armed before frame 1
};

class Timing : public EngineTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(Timing, FiresInTheFrameItsClockReachesTheDelay) {
    const TimingCase& c = GetParam();
    Scene scene("Test");
    Timer* timer = scene.CreateGameObject("Timer")->AddComponent<Timer>();
    Time::SetTimeScale(c.scale);
    switch (c.waiter) {
        case Waiter::Invoke:
            timer->Invoke("fire", 0.5f);
            break;
        case Waiter::InvokeRealtime:
            timer->InvokeRealtime("fire", 0.5f);
            break;
        case Waiter::WaitForSeconds:
            timer->StartCoroutine(timer->WaitGame(0.5f));
            break;
        case Waiter::WaitForSecondsRealtime:
            timer->StartCoroutine(timer->WaitReal(0.5f));
            break;
    }
    // Thirty frames are 3 s of real time, well past the latest expected frame, 10, so a call that
    // wrongly fired a second time would be caught as well.
    for (int frame = 0; frame < 30; ++frame) {
        scene.Tick(0.1f);
    }
    if (c.firesInFrame) {
        EXPECT_THAT(timer->fired, ::testing::ElementsAre(*c.firesInFrame));
    } else {
        EXPECT_THAT(timer->fired, ::testing::IsEmpty());
    }
}

// At half speed a 0.1 s frame adds 0.05 s of game time, so a 0.5 s game wait takes 10 frames,
// while the real clock still needs 5. At scale 0 game time stands still and a game wait never
// ends. The lambda turns each name into a test name, so names must be unique and hold only letters
// and digits.
INSTANTIATE_TEST_SUITE_P(
    GameAndRealTime, Timing,
    ::testing::Values(TimingCase{"InvokeAtFullSpeed", Waiter::Invoke, 1.0f, 5},
                      TimingCase{"InvokePaused", Waiter::Invoke, 0.0f, std::nullopt},
                      TimingCase{"InvokeAtHalfSpeed", Waiter::Invoke, 0.5f, 10},
                      TimingCase{"RealInvokeAtFullSpeed", Waiter::InvokeRealtime, 1.0f, 5},
                      TimingCase{"RealInvokePaused", Waiter::InvokeRealtime, 0.0f, 5},
                      TimingCase{"RealInvokeAtHalfSpeed", Waiter::InvokeRealtime, 0.5f, 5},
                      TimingCase{"GameWaitAtFullSpeed", Waiter::WaitForSeconds, 1.0f, 5},
                      TimingCase{"GameWaitPaused", Waiter::WaitForSeconds, 0.0f, std::nullopt},
                      TimingCase{"GameWaitAtHalfSpeed", Waiter::WaitForSeconds, 0.5f, 10},
                      TimingCase{"RealWaitAtFullSpeed", Waiter::WaitForSecondsRealtime, 1.0f, 5},
                      TimingCase{"RealWaitPaused", Waiter::WaitForSecondsRealtime, 0.0f, 5}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

using DelayedCalls = EngineTest;

// A zero delay still waits for a frame, and a call re-armed during a Tick is left for the next
// one. Three ticks therefore give three runs, with the call armed by the third still pending.
// Running it in the same frame would never let the Tick finish.
TEST_F(DelayedCalls, ZeroDelayReArmingItselfRunsOncePerFrame) {
    Scene scene("Test");
    Timer* timer = scene.CreateGameObject("Timer")->AddComponent<Timer>();
    timer->Invoke("again", 0.0f);
    scene.Tick(0.016f);
    scene.Tick(0.016f);
    scene.Tick(0.016f);
    EXPECT_EQ(timer->again, 3);
    EXPECT_TRUE(timer->IsInvoking("again"));
}

TEST_F(DelayedCalls, DueCallsRunInArmingOrderNotDueOrder) {
    Scene scene("Test");
    std::vector<std::string> order;
    // A local class cannot use the function's local variables, so the vector is handed in through
    // a pointer, which must be set before the first Tick.
    class Named : public Component {
      public:
        std::vector<std::string>* order = nullptr;
        const MethodTable& Methods() const override {
            static const auto table = MethodTable::Of<Named>({{"a", &Named::A}, {"b", &Named::B}});
            return table;
        }
        void A() { order->push_back("a"); }
        void B() { order->push_back("b"); }
    };
    Named* named = scene.CreateGameObject("N")->AddComponent<Named>();
    named->order = &order;
    named->Invoke("a", 0.3f);
    named->Invoke("b", 0.1f);
    scene.Tick(0.5f);  // both due in the same frame
    EXPECT_THAT(order, ::testing::ElementsAre("a", "b"));
}

TEST_F(DelayedCalls, RepeatingCallsKeepTheirRateAndCanCancelThemselves) {
    Scene scene("Test");
    Timer* timer = scene.CreateGameObject("Timer")->AddComponent<Timer>();
    // Due at 0.2 s, then every 0.3 s: 0.2, 0.5 and 0.8 s are frames 2, 5 and 8. The next, at 1.1
    // s, lies beyond the ten frames.
    timer->InvokeRepeating("fire", 0.2f, 0.3f);
    for (int frame = 0; frame < 10; ++frame) {
        scene.Tick(0.1f);
    }
    EXPECT_THAT(timer->fired, ::testing::ElementsAre(2, 5, 8));
    // Without a name, every pending call of the component is dropped.
    timer->CancelInvoke();
    EXPECT_FALSE(timer->IsInvoking());

    timer->fired.clear();
    timer->InvokeRepeating("cancelSelf", 0.1f, 0.1f);
    for (int frame = 0; frame < 5; ++frame) {
        scene.Tick(0.1f);
    }
    // Five frames would have given five entries had the cancel from inside the call not ended the
    // repetition.
    EXPECT_EQ(timer->fired.size(), 1u);
    // A zero delay with a zero interval is refused, though a plain Invoke accepts a zero delay.
    EXPECT_THROW(timer->InvokeRepeating("fire", 0.0f, 0.0f), std::logic_error);
}

TEST_F(DelayedCalls, CancelByNameLeavesTheOthers) {
    Scene scene("Test");
    Timer* timer = scene.CreateGameObject("Timer")->AddComponent<Timer>();
    // Both calls share one due time, so only the name can tell them apart.
    timer->Invoke("fire", 0.1f);
    timer->Invoke("again", 0.1f);
    timer->CancelInvoke("again");
    EXPECT_TRUE(timer->IsInvoking("fire"));
    EXPECT_FALSE(timer->IsInvoking("again"));
    scene.Tick(0.2f);
    EXPECT_EQ(timer->fired.size(), 1u);
    EXPECT_EQ(timer->again, 0);
}

TEST_F(DelayedCalls, SurviveDeactivationButEndWithTheComponent) {
    Scene scene("Test");
    GameObject* object = scene.CreateGameObject("Timer");
    Timer* timer = object->AddComponent<Timer>();
    timer->Invoke("fire", 0.1f);
    object->SetActive(false);
    scene.Tick(0.2f);
    EXPECT_THAT(timer->fired, ::testing::ElementsAre(1));
    object->SetActive(true);

    // The Timer will be gone when the result is read, so its calls must write to a vector that
    // outlives it.
    std::vector<int> afterDestroy;
    timer->out = &afterDestroy;
    timer->Invoke("fire", 0.3f);
    Object::Destroy(timer);
    scene.Tick(0.2f);  // destroyed at the end of this frame, before the call is due
    // Now 0.4 s after arming, past the 0.3 s delay: a call that had survived its component would
    // fire here.
    scene.Tick(0.2f);
    EXPECT_EQ(object->GetComponent<Timer>(), nullptr);
    EXPECT_THAT(afterDestroy, ::testing::IsEmpty());
}

// The free-acorns countdown ticks once a real second behind a frozen store.
TEST_F(DelayedCalls, RealtimeCallsComeWhilePausedAndCancelByNameOrWithTheComponent) {
    Scene scene("Test");
    Time::SetTimeScale(0.0f);
    Timer* timer = scene.CreateGameObject("Timer")->AddComponent<Timer>();
    timer->InvokeRealtime("again", 0.2f);
    timer->InvokeRealtime("fire", 0.2f);
    EXPECT_TRUE(timer->IsInvoking("again"));
    // IsInvoking and CancelInvoke take the same names for real-time calls as for game-time ones.
    timer->CancelInvoke("again");
    scene.Tick(0.1f);
    scene.Tick(0.1f);
    EXPECT_THAT(timer->fired, ::testing::ElementsAre(2));
    EXPECT_EQ(timer->again, 0);

    std::vector<int> afterDestroy;
    timer->out = &afterDestroy;
    // Falls between the two frames below: at 0.1 s it is not yet due, and at 0.2 s the Timer is
    // already destroyed.
    timer->InvokeRealtime("fire", 0.15f);
    Object::Destroy(timer);
    scene.Tick(0.1f);
    scene.Tick(0.1f);
    EXPECT_THAT(afterDestroy, ::testing::IsEmpty());
    EXPECT_THROW(scene.CreateGameObject("Other")->AddComponent<Timer>()->InvokeRealtime("Wait", 1.0f),
                 std::logic_error);
}

TEST_F(DelayedCalls, NamesOutsideTheTableAndRoutinesAreRefusedAtTheCall) {
    Scene scene("Test");
    Timer* timer = scene.CreateGameObject("Timer")->AddComponent<Timer>();
    // Caught by hand because the message matters: it must name both the component type and the
    // unknown method.
    try {
        timer->Invoke("spawnCog", 1.0f);
        FAIL() << "an unknown name must throw";
    } catch (const std::logic_error& error) {
        EXPECT_THAT(error.what(), ::testing::HasSubstr("Timer"));
        EXPECT_THAT(error.what(), ::testing::HasSubstr("spawnCog"));
    }
    // Cancelling and asking check the name too, so a misspelt one cannot pass for a call that is
    // merely not pending.
    EXPECT_THROW(timer->CancelInvoke("spawnCog"), std::logic_error);
    EXPECT_THROW(timer->IsInvoking("spawnCog"), std::logic_error);
    EXPECT_THROW(timer->Invoke("Wait", 1.0f), std::logic_error);
    EXPECT_THROW(timer->InvokeRealtime("spawnCog", 1.0f), std::logic_error);
    // The reverse of the line with "Wait": a plain method is in the table but cannot be started as
    // a coroutine.
    EXPECT_THROW(timer->StartCoroutine("fire"), std::logic_error);
}

}  // namespace
}  // namespace platform
