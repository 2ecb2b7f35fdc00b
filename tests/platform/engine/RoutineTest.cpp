/*
 * Tests coroutines from start to release: when each kind of wait resumes, how nested routines hand
 * control back, and what stops them. Stepper provides the routines and StartCoroutine runs them up
 * to their first wait, after which Tick resumes them. Its journal records progress, and FrameGuard
 * adds an entry when a coroutine frame is freed. Scheduler::RoutineCount confirms that finished or
 * failed routines are no longer held.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "EngineTest.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Scheduler.hpp"

namespace platform {
namespace {

using Journal = std::vector<std::string>;

// Notes when a routine's frame is destroyed, to show stopped routines are freed, not just abandoned.
struct FrameGuard {
    Journal* journal;
    std::string name;
    ~FrameGuard() { journal->push_back(name + " freed"); }
};

class Stepper : public Component {
  public:
    explicit Stepper(Journal& journal) : journal_(journal) {}

    const MethodTable& Methods() const override {
        // Lists "Shake" so that StartCoroutine can find it by string, even though the method is
        // private.
        static const auto table = MethodTable::Of<Stepper>({{"Shake", &Stepper::Shake}});
        return table;
    }

    Routine Ticker(std::string name) {
        // A local of a coroutine lives in its frame, so its destructor runs when the frame is
        // destroyed, also when the routine is stopped in the middle of a wait.
        const FrameGuard guard{&journal_, name};
        // There is no exit condition; the routine ends only when something stops it.
        for (int i = 1;; ++i) {
            journal_.push_back(name + " " + std::to_string(i));
            co_await NextFrame();
        }
    }
    Routine Child() {
        journal_.push_back("child begins");
        co_await NextFrame();
        journal_.push_back("child ends");
    }
    Routine Parent() {
        journal_.push_back("parent begins");
        // The child begins at once, without waiting for a frame. The parent goes on in the same
        // tick in which the child ends.
        co_await Child();
        journal_.push_back("parent resumes");
        co_await Child();
        journal_.push_back("parent ends");
    }
    // Only the pointer is kept, so the flag must outlive the routine.
    Routine Gate(const bool* open) {
        co_await WaitUntil([open] { return *open; });
        journal_.push_back("gate open");
    }
    Routine Fails() {
        co_await NextFrame();
        throw std::logic_error("routine failure");
    }
    // The loop ends each pass with a wait, and even a wait of zero must give the frame back.
    // Otherwise Tick would never return.
    Routine ZeroWaits() {
        for (;;) {
            journal_.push_back("zero");
            co_await WaitForSeconds(0.0f);
        }
    }

  private:
    Routine Shake(float seconds) {
        // Logs tenths as a whole number, so 0.5 is written as "shake 5" and the expected text does
        // not depend on float formatting.
        journal_.push_back("shake " + std::to_string(static_cast<int>(seconds * 10.0f)));
        co_await WaitForSeconds(seconds);
        journal_.push_back("shake done");
    }

    Journal& journal_;
};

class Routines : public EngineTest {
  protected:
    Journal journal;  // first, so it outlives routines freed with the scene
    Scene scene{"Test"};
    GameObject* object = scene.CreateGameObject("Stepper");
    Stepper* stepper = object->AddComponent<Stepper>(journal);
};

TEST_F(Routines, RunUpToTheFirstWaitInsideStartCoroutine) {
    stepper->StartCoroutine(stepper->Ticker("t"));
    EXPECT_THAT(journal, ::testing::ElementsAre("t 1"));
    scene.Tick(0.016f);
    EXPECT_THAT(journal, ::testing::ElementsAre("t 1", "t 2"));
}

TEST_F(Routines, NestedRoutinesRunAtOnceAndTheCallerGoesOnWhenTheyEnd) {
    stepper->StartCoroutine(stepper->Parent());
    EXPECT_THAT(journal, ::testing::ElementsAre("parent begins", "child begins"));
    scene.Tick(0.016f);
    // A single tick ends the first child, resumes the parent and starts the second child up to its
    // wait.
    EXPECT_THAT(journal, ::testing::ElementsAre("parent begins", "child begins", "child ends",
                                                "parent resumes", "child begins"));
    scene.Tick(0.016f);
    EXPECT_EQ(journal.back(), "parent ends");
    EXPECT_EQ(Scheduler::RoutineCount(*stepper), 0);
}

TEST_F(Routines, ZeroSecondWaitResumesOncePerFrame) {
    stepper->StartCoroutine(stepper->ZeroWaits());
    scene.Tick(0.016f);
    scene.Tick(0.016f);
    // Once inside StartCoroutine and once in each of the two ticks.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "zero"), 3);  // the first at the start
}

TEST_F(Routines, StopCoroutineEndsOnlyThatRoutineAndFreesIt) {
    const Coroutine a = stepper->StartCoroutine(stepper->Ticker("a"));
    stepper->StartCoroutine(stepper->Ticker("b"));
    stepper->StopCoroutine(a);
    // The routine is freed inside StopCoroutine, before any tick. The other one is not touched and
    // goes on to "b 2".
    EXPECT_THAT(journal, ::testing::ElementsAre("a 1", "b 1", "a freed"));
    scene.Tick(0.016f);
    EXPECT_THAT(journal, ::testing::ElementsAre("a 1", "b 1", "a freed", "b 2"));
    stepper->StopAllCoroutines();
    EXPECT_EQ(journal.back(), "b freed");
}

TEST_F(Routines, DeactivationEndsRoutinesAndReactivationDoesNotRevive) {
    stepper->StartCoroutine(stepper->Ticker("t"));
    // Deactivating frees the routine at once. Activating again gives it no new life, so the tick
    // below adds nothing.
    object->SetActive(false);
    EXPECT_EQ(journal.back(), "t freed");
    object->SetActive(true);
    scene.Tick(0.016f);
    EXPECT_THAT(journal, ::testing::ElementsAre("t 1", "t freed"));
}

TEST_F(Routines, CannotStartOnAnInactiveObject) {
    const ScopedLogCapture capture;
    object->SetActive(false);
    // The returned handle tests false, and the refusal is logged rather than thrown. The body
    // never began, so its guard was not built and there is no "freed" entry either.
    EXPECT_FALSE(stepper->StartCoroutine(stepper->Ticker("t")));
    EXPECT_TRUE(capture.Contains("Coroutine couldn't be started"));
    EXPECT_THAT(journal, ::testing::IsEmpty());  // never ran
}

TEST_F(Routines, DestroyEndsRoutinesOfTheComponentAndItsObject) {
    stepper->StartCoroutine(stepper->Ticker("t"));
    Object::Destroy(object);
    scene.Tick(0.016f);  // still alive in this frame: one more step, then freed at the end
    EXPECT_THAT(journal, ::testing::ElementsAre("t 1", "t 2", "t freed"));
    scene.Tick(0.016f);
    EXPECT_EQ(journal.size(), 3u);
}

// Unlike deactivating the object, disabling the component does not stop its routines.
TEST_F(Routines, DisablingTheComponentKeepsItsRoutines) {
    stepper->StartCoroutine(stepper->Ticker("t"));
    stepper->SetEnabled(false);
    scene.Tick(0.016f);
    EXPECT_EQ(journal.back(), "t 2");
}

TEST_F(Routines, WaitUntilChecksOncePerFrameAfterUpdate) {
    bool open = true;
    stepper->StartCoroutine(stepper->Gate(&open));
    // The condition is already true here, yet the routine waits. It is closed before the first
    // tick, so the only check that finds it true is the one in the second.
    EXPECT_THAT(journal, ::testing::IsEmpty());  // at least until the next frame
    open = false;
    scene.Tick(0.016f);
    EXPECT_THAT(journal, ::testing::IsEmpty());
    open = true;
    scene.Tick(0.016f);
    EXPECT_THAT(journal, ::testing::ElementsAre("gate open"));
}

TEST_F(Routines, StartedByNameWithAnArgumentAndStoppedByName) {
    stepper->StartCoroutine("Shake", 0.5f);
    // 0.3 is short of the 0.5 wait. Without the stop the next tick would reach 0.6 and log "shake
    // done".
    scene.Tick(0.3f);
    stepper->StopCoroutine("Shake");
    scene.Tick(0.3f);
    EXPECT_THAT(journal, ::testing::ElementsAre("shake 5"));
    stepper->StartCoroutine("Shake", 0.2f);
    // Now 0.3 covers the 0.2 wait, which also shows that the name can be started again after a
    // stop.
    scene.Tick(0.3f);
    EXPECT_EQ(journal.back(), "shake done");
}

TEST_F(Routines, AFailureInsideARoutineReachesTheFrameLoop) {
    stepper->StartCoroutine(stepper->Fails());
    // The routine waits once before it throws, so the exception comes out of Tick and not out of
    // StartCoroutine. The failed routine must be dropped as well, which the count confirms.
    EXPECT_THROW(scene.Tick(0.016f), std::logic_error);
    EXPECT_EQ(Scheduler::RoutineCount(*stepper), 0);
}

}  // namespace
}  // namespace platform
