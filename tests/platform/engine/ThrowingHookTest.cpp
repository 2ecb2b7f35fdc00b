/*
 * Checks that an exception from a component hook, a scene system or OnDestroy leaves Scene::Tick
 * with the frame's closing work done. The parameterised test throws at one chosen point of a
 * frame, looks at the deferred destroy, the start list and the scheduler, then disarms the
 * component and runs another frame. The second test lets several OnDestroy hooks throw in one
 * frame and checks that the objects still go and which error is reported.
 */
#include <ostream>
#include <stdexcept>
#include <string>

#include "EngineTest.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Scheduler.hpp"

namespace platform {
namespace {

// Where a hook throws inside the frame.
enum class Site { Start, FixedUpdate, Update, LateUpdate, Routine, DelayedCall, System };

// Throws from the hook named by its site, once armed.
class Faulty : public Component {
  public:
    Site site = Site::Update;
    bool armed = true;
    int updates = 0;

    const MethodTable& Methods() const override {
        static const auto table = MethodTable::Of<Faulty>({{"Boom", &Faulty::Boom}});
        return table;
    }

    // The coroutine waits for the end of the frame and the zero delay makes Boom due at once, so
    // both errors are expected from the same Tick that starts this component.
    void Start() override {
        Fail(Site::Start);
        if (site == Site::Routine) {
            StartCoroutine(Late());
        }
        if (site == Site::DelayedCall) {
            Invoke("Boom", 0.0f);
        }
    }
    void FixedUpdate() override { Fail(Site::FixedUpdate); }
    void Update() override {
        // Counted before Fail, so an Update that throws still counts.
        ++updates;
        Fail(Site::Update);
    }
    void LateUpdate() override { Fail(Site::LateUpdate); }
    // Each caller passes its own site, so with site set to Update the calls from Start and
    // LateUpdate return quietly.
    void Fail(Site at) const {
        if (armed && site == at) {
            throw std::runtime_error("boom");
        }
    }

  private:
    void Boom() { Fail(Site::DelayedCall); }
    Routine Late() {
        co_await WaitForEndOfFrame();
        Fail(Site::Routine);
    }
};

class FaultySystem : public SceneSystem {
  public:
    // Keeps a reference to the caller's pointer, not a copy: the test adds the system while the
    // pointer is null and sets it later, and Animate then sees the new value. The pointer must
    // outlive the ticks.
    explicit FaultySystem(const Faulty*& faulty) : faulty_(faulty) {}
    void Animate(Scene&, float, float) override {
        if (faulty_ != nullptr) {
            faulty_->Fail(Site::System);
        }
    }

  private:
    const Faulty*& faulty_;
};

class Counter : public Component {
  public:
    int updates = 0;
    void Update() override { ++updates; }
};

class Noisy : public Component {
  public:
    const MethodTable& Methods() const override {
        static const auto table = MethodTable::Of<Noisy>({{"Nothing", &Noisy::Nothing}});
        return table;
    }
    void Nothing() {}
};

class ThrowingHook : public EngineTest, public ::testing::WithParamInterface<Site> {};

// A twentieth of a second per frame: fixed steps are due in each.
constexpr float kFrame = 0.05f;

TEST_P(ThrowingHook, LeavesTickAfterTheFrameBookkeepingAndTheSceneRunsOn) {
    Scene scene("Test");
    const Faulty* watched = nullptr;
    scene.AddSystem(std::make_unique<FaultySystem>(watched));
    Counter* survivor = scene.CreateGameObject("Survivor")->AddComponent<Counter>();
    const Ref<GameObject> victim(scene.CreateGameObject("Victim"));
    Noisy* noisy = scene.CreateGameObject("Noisy")->AddComponent<Noisy>();
    // A frame without the faulty component: watched is still null, so the system does nothing.
    scene.Tick(kFrame);

    // Set up between frames: a destroy due at the end of the next one, a cancelled call, and two fresh
    // components, the faulty one first in the start list.
    Object::Destroy(victim.Get());
    // Due long after the few 0.05 s frames of this test, so a cancelled call that stayed in the
    // scheduler would still show in HeldEntries.
    noisy->Invoke("Nothing", 10.0f);
    noisy->CancelInvoke();
    Faulty* faulty = scene.CreateGameObject("Faulty")->AddComponent<Faulty>();
    faulty->site = GetParam();
    watched = faulty;
    Counter* late = scene.CreateGameObject("Late")->AddComponent<Counter>();

    try {
        scene.Tick(kFrame);
        // FAIL returns from the test, so the checks below run only after a throw.
        FAIL() << "the hook's error did not leave Tick";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "boom");
    }
    EXPECT_FALSE(Scene::InFrame());
    EXPECT_TRUE(late->started()) << "the start list stopped at the throwing Start";
    EXPECT_FALSE(victim) << "the deferred destroy was skipped";
    EXPECT_EQ(Scheduler::HeldEntries(), 0u) << "the scheduler kept finished or cancelled entries";

    faulty->armed = false;
    // Taken after the failed frame, so the check below counts the next frame alone.
    const int before = survivor->updates;
    scene.Tick(kFrame);
    EXPECT_EQ(survivor->updates, before + 1);
    EXPECT_GE(late->updates, 1);
    EXPECT_GE(faulty->updates, 1);
}

// The enum value is the index, so the names must stay in the order of Site: Routine is 4 and gives
// the fifth entry.
const char* NameOf(Site site) {
    static const char* const kNames[] = {"Start",   "FixedUpdate", "Update", "LateUpdate",
                                         "Routine", "DelayedCall", "System"};
    return kNames[static_cast<int>(site)];
}
void PrintTo(Site site, std::ostream* out) {
    *out << NameOf(site);
}
std::string SiteName(const ::testing::TestParamInfo<Site>& info) {
    return NameOf(info.param);
}

INSTANTIATE_TEST_SUITE_P(EachHook, ThrowingHook,
                         ::testing::Values(Site::Start, Site::FixedUpdate, Site::Update, Site::LateUpdate,
                                           Site::Routine, Site::DelayedCall, Site::System),
                         SiteName);

// Throws from OnDestroy.
class BadDestroy : public Component {
  public:
    // Read only when OnDestroy runs, so it can be set after AddComponent.
    std::string message;
    void OnDestroy() override { throw std::runtime_error(message); }
};

using ThrowingDestroy = EngineTest;

TEST_F(ThrowingDestroy, TheOtherObjectsDueStillGoAndTheFirstErrorLeavesTick) {
    Scene scene("Test");
    GameObject* first = scene.CreateGameObject("First");
    first->AddComponent<BadDestroy>()->message = "first";
    // A child whose hook also fails: the parent's destruction still frees it.
    scene.CreateGameObject("Child", first->transform())->AddComponent<BadDestroy>()->message = "child";
    GameObject* second = scene.CreateGameObject("Second");
    second->AddComponent<BadDestroy>()->message = "second";
    const Ref<GameObject> firstRef(first);
    const Ref<GameObject> secondRef(second);
    Object::Destroy(first);
    Object::Destroy(second);

    try {
        scene.Tick(kFrame);
        FAIL() << "OnDestroy's error did not leave Tick";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "first");
    }
    EXPECT_FALSE(firstRef);
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(scene.rootCount(), 0);
    EXPECT_TRUE(scene.AllGameObjects().empty());
    // The errors of the child and the second object must not surface in a later frame.
    EXPECT_NO_THROW(scene.Tick(kFrame));
}

}  // namespace
}  // namespace platform
