/*
 * Pins down the order in which one Scene::Tick calls component hooks, coroutines and scene
 * systems. Recorder and the two probes append to one shared Journal, which is then compared with a
 * literal list, so a hook that moves, repeats or goes missing shows up as a difference. The other
 * tests drive Tick with chosen frame lengths and time scales and read Time back, or use Counter to
 * change objects in the middle of a frame. Time::frameCount() reads 1 during the first Tick of a
 * test, which lets a callback act on a chosen frame.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "EngineTest.hpp"
#include "platform/engine/Engine.hpp"

namespace platform {
namespace {

using Journal = std::vector<std::string>;

class Recorder : public Component {
  public:
    explicit Recorder(Journal& log) : log_(log) {}

    const MethodTable& Methods() const override {
        // A function-local static, built on the first call and shared by later ones. Invoke finds
        // its target by string, so "ping" has to be listed here; Ping itself can stay private
        // because its address is taken inside the class.
        static const auto table = MethodTable::Of<Recorder>({{"ping", &Recorder::Ping}});
        return table;
    }

    void Awake() override { log_.push_back("Awake"); }
    void OnEnable() override { log_.push_back("OnEnable"); }
    void Start() override {
        log_.push_back("Start");
        // The routine runs up to its first wait inside this call. Nothing is logged before that
        // wait, so the journal goes straight from "Start" to "FixedUpdate".
        StartCoroutine(Steps());
    }
    void FixedUpdate() override { log_.push_back("FixedUpdate"); }
    void Update() override {
        log_.push_back("Update");
        // Frame 1 queues a call with zero delay, which still runs in the same frame, after Update
        // and before animation. Frame 2 asks for destruction, which is carried out at the end of
        // the frame, so LateUpdate and the routine's last step still happen.
        if (Time::frameCount() == 1) {
            Invoke("ping", 0.0f);
        } else {
            Destroy(gameObject());
        }
    }
    void LateUpdate() override { log_.push_back("LateUpdate"); }
    void OnDisable() override { log_.push_back("OnDisable"); }
    void OnDestroy() override { log_.push_back("OnDestroy"); }

  private:
    void Ping() { log_.push_back("ping"); }
    // Each wait resumes at a different point of the frame: after the contacts of the first fixed
    // step, after Update in the next frame, and after rendering. One routine can therefore mark
    // all three places in the journal.
    Routine Steps() {
        co_await WaitForFixedUpdate();
        log_.push_back("routine:fixed");
        co_await NextFrame();
        log_.push_back("routine:next");
        co_await WaitForEndOfFrame();
        log_.push_back("routine:end");
    }

    // Held by reference, so the journal must outlive the component. The test declares it before
    // the scene, and locals are destroyed in reverse order.
    Journal& log_;
};

// Process-wide: input and rendering.
class ProcessProbe : public SceneSystem {
  public:
    explicit ProcessProbe(Journal& log) : log_(log) {}
    void SampleInput(Scene&) override { log_.push_back("input " + std::to_string(Time::frameCount())); }
    void Render(Scene&) override { log_.push_back("render"); }

  private:
    Journal& log_;
};

// Per scene: physics and animation.
class SceneProbe : public SceneSystem {
  public:
    explicit SceneProbe(Journal& log) : log_(log) {}
    void FixedStep(Scene&, float dt) override {
        // Physics must receive the fixed step and not the frame length, which is 0.05 in the test
        // that runs these steps.
        EXPECT_FLOAT_EQ(dt, 0.02f);
        EXPECT_TRUE(Time::inFixedTimeStep());
        log_.push_back("physics");
    }
    void DispatchContacts(Scene&) override { log_.push_back("contacts"); }
    void Animate(Scene&, float gameDt, float realDt) override {
        log_.push_back("animate");
        animated.push_back({gameDt, realDt});
    }

    // One entry per Animate call: the scaled game delta first, the real delta second.
    std::vector<std::pair<float, float>> animated;

  private:
    Journal& log_;
};

using FrameOrder = EngineTest;

TEST_F(FrameOrder, EveryHookAndPhaseRunsInTheDocumentedOrderAcrossTwoFrames) {
    Journal log;
    Scene scene("Test");
    SceneManager::AddSystem(std::make_unique<ProcessProbe>(log));
    // The scene takes ownership of the probe and hands back a reference, which is good for as long
    // as the scene lives.
    SceneProbe& probe = scene.AddSystem(std::make_unique<SceneProbe>(log));
    GameObject* object = scene.CreateGameObject("Probe");
    // Awake and OnEnable run inside AddComponent because the object is active, so they land before
    // the first tick marker. Start waits for the first Tick.
    object->AddComponent<Recorder>(log);
    // The second Tick destroys the object and leaves the raw pointer dangling. Only the Ref may be
    // asked about it afterwards.
    const Ref<GameObject> ref(object);
    log.push_back("-- tick");

    // 0.05 s frames at the default 0.02 s step: two fixed steps (0.02, 0.04), then three (0.06 .. 0.10).
    scene.Tick(0.05f);
    log.push_back("-- tick");
    scene.Tick(0.05f);

    // "routine:fixed" appears after the first fixed step only, since the routine has moved on to
    // its next wait by the second. OnDisable and OnDestroy close the list because destruction
    // comes after the end-of-frame waits.
    EXPECT_THAT(log, ::testing::ElementsAreArray<std::string>({
                         "Awake",       "OnEnable",                                              //
                         "-- tick",     "input 1",      "Start",                                 //
                         "FixedUpdate", "physics",      "contacts",  "routine:fixed",            //
                         "FixedUpdate", "physics",      "contacts",                              //
                         "Update",      "ping",         "animate",   "LateUpdate",    "render",  //
                         "-- tick",     "input 2",                                               //
                         "FixedUpdate", "physics",      "contacts",                              //
                         "FixedUpdate", "physics",      "contacts",                              //
                         "FixedUpdate", "physics",      "contacts",                              //
                         "Update",      "routine:next", "animate",   "LateUpdate",    "render",  //
                         "routine:end", "OnDisable",    "OnDestroy",                             //
                     }));
    EXPECT_FALSE(ref);
    ASSERT_EQ(probe.animated.size(), 2u);
    EXPECT_FLOAT_EQ(probe.animated[1].first, 0.05f);
    EXPECT_FLOAT_EQ(probe.animated[1].second, 0.05f);
}

// Fixed steps follow game time, so at scale 0 none become due. Frames are still counted and
// Animate is still called: two ticks of 0.05 give 0.1 of unscaled time and 0 of game time.
TEST_F(FrameOrder, NoFixedStepRunsAtTimeScaleZeroAndGameTimeStandsStill) {
    Journal log;
    Scene scene("Test");
    SceneProbe& probe = scene.AddSystem(std::make_unique<SceneProbe>(log));
    Time::SetTimeScale(0.0f);
    scene.Tick(0.05f);
    scene.Tick(0.05f);
    EXPECT_THAT(log, ::testing::Not(::testing::Contains("physics")));
    ASSERT_EQ(probe.animated.size(), 2u);
    EXPECT_EQ(probe.animated[1].first, 0.0f);  // real-time animations still get their time
    EXPECT_FLOAT_EQ(probe.animated[1].second, 0.05f);
    EXPECT_FLOAT_EQ(Time::time(), 0.0f);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 0.1f);
    EXPECT_EQ(Time::frameCount(), 2);
}

TEST_F(FrameOrder, GameTimeIsCappedPerFrameAndScaled) {
    Scene scene("Test");
    Time::SetTimeScale(0.5f);
    scene.Tick(1.0f);  // a long hitch
    // The cap comes before the scale: 1.0 is cut to 0.3333333 and then halved to about 0.1667.
    // Scaling first would give 0.5, cut to 0.3333. The unscaled clocks keep the full second.
    EXPECT_NEAR(Time::deltaTime(), 0.3333333f * 0.5f, 1e-6f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 1.0f);
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 1.0f);
    Time::SetTimeScale(-3.0f);
    // A negative scale is stored as 0, so game time cannot run backwards.
    EXPECT_EQ(Time::timeScale(), 0.0f);
}

// Counts its own updates; used to show what the loops reach when objects change mid-step.
class Counter : public Component {
  public:
    int starts = 0;
    int updates = 0;
    std::function<void(Counter&)> onUpdate;
    void Start() override { ++starts; }
    void Update() override {
        ++updates;
        // Calling an empty std::function throws, and most counters in these tests have no
        // callback. The count is raised first, so a callback sees the current update included.
        if (onUpdate) {
            onUpdate(*this);
        }
    }
};

TEST_F(FrameOrder, ObjectsChangedDuringUpdateAreHandledSafely) {
    Scene scene("Test");
    Counter* first = scene.CreateGameObject("A")->AddComponent<Counter>();
    Counter* victim = scene.CreateGameObject("B")->AddComponent<Counter>();
    Counter* hidden = scene.CreateGameObject("C")->AddComponent<Counter>();
    Counter* spawned = nullptr;
    // Runs in the update of "A", before "B" and "C" have had their turn. The frame check matters:
    // victim dangles after the first call, so a second pass through this block would use a dead
    // pointer.
    first->onUpdate = [&](Counter&) {
        if (Time::frameCount() == 1) {
            Object::DestroyImmediate(victim->gameObject());
            hidden->gameObject()->SetActive(false);
            spawned = scene.CreateGameObject("D")->AddComponent<Counter>();
        }
    };
    scene.Tick(0.016f);
    EXPECT_EQ(first->updates, 1);
    EXPECT_EQ(hidden->updates, 0);   // deactivated before its turn
    EXPECT_EQ(spawned->updates, 0);  // starts next frame, before its first update
    EXPECT_EQ(spawned->starts, 0);
    scene.Tick(0.016f);
    EXPECT_EQ(spawned->starts, 1);
    EXPECT_EQ(spawned->updates, 1);
    EXPECT_EQ(first->updates, 2);
}

// Frame 1 passes while disabled, with no start and no update. Frame 2 gives the one start and the
// first update. Switching off and on again before frame 3 adds an update but no second start.
TEST_F(FrameOrder, StartWaitsUntilADisabledComponentIsEnabled) {
    Scene scene("Test");
    Counter* counter = scene.CreateGameObject("A")->AddComponent<Counter>();
    counter->SetEnabled(false);
    scene.Tick(0.016f);
    EXPECT_EQ(counter->starts, 0);
    counter->SetEnabled(true);
    scene.Tick(0.016f);
    counter->SetEnabled(false);
    counter->SetEnabled(true);
    scene.Tick(0.016f);
    EXPECT_EQ(counter->starts, 1);
    EXPECT_EQ(counter->updates, 2);
}

TEST_F(FrameOrder, TickInsideAFrameIsALogicError) {
    Scene scene("Test");
    Counter* counter = scene.CreateGameObject("A")->AddComponent<Counter>();
    // The inner Tick throws, and the exception leaves through this update and the outer Tick.
    // InFrame() must read false afterwards, or no later frame could run.
    counter->onUpdate = [&](Counter&) { scene.Tick(0.016f); };
    EXPECT_THROW(scene.Tick(0.016f), std::logic_error);
    EXPECT_FALSE(Scene::InFrame());
}

}  // namespace
}  // namespace platform
