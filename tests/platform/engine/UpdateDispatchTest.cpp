/*
 * Checks which components a frame reaches and in what order. The test components write to a shared
 * journal from their hooks, and each test compares the journal with the expected sequence after a
 * Tick. The cases cover private and inherited overrides, late activation, activation changes made
 * during Update, and a move between scenes. The journal is held by reference, so the tests declare
 * it before the scenes, which are then destroyed first.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "EngineTest.hpp"
#include "platform/engine/Engine.hpp"

namespace platform {
namespace {

using Journal = std::vector<std::string>;

// Logs its name in each of the three per-frame hooks.
class Named : public Component {
  public:
    Named(Journal& log, std::string label) : log_(log), label_(std::move(label)) {}
    void FixedUpdate() override { log_.push_back("fixed " + label_); }
    void Update() override {
        log_.push_back(label_);
        // Runs after the name is logged, so whatever the callback sets off is journalled behind
        // this component.
        if (onUpdate) {
            onUpdate();
        }
    }
    void LateUpdate() override { log_.push_back("late " + label_); }
    std::function<void()> onUpdate;

  private:
    Journal& log_;
    std::string label_;
};

// Overrides Update privately: the frame must still reach it.
class PrivateHook : public Component {
  public:
    explicit PrivateHook(Journal& log) : log_(log) {}

  private:
    // Access is checked against the static type of the call, so a virtual call through a base
    // where Update is accessible still lands here.
    void Update() override { log_.push_back("private"); }
    Journal& log_;
};

// Gets its Update from a base class that is itself a component.
class Inherited : public PrivateHook {
  public:
    using PrivateHook::PrivateHook;
};

class NoHooks : public Component {};

using UpdateDispatch = EngineTest;

TEST_F(UpdateDispatch, OverridesFoundThroughPrivateAndInheritedHooksAreCalled) {
    Journal log;
    Scene scene("Test");
    GameObject* object = scene.CreateGameObject("A");
    object->AddComponent<NoHooks>();
    object->AddComponent<PrivateHook>(log);
    object->AddComponent<Inherited>(log);
    scene.Tick(0.016f);
    // Two entries: one from PrivateHook and one from the Inherited override, with nothing from
    // NoHooks.
    EXPECT_THAT(log, ::testing::ElementsAre("private", "private"));
}

TEST_F(UpdateDispatch, ComponentsThatStartLateKeepCreationOrder) {
    Journal log;
    Scene scene("Test");
    GameObject* early = scene.CreateGameObject("Early");
    early->SetActive(false);
    early->AddComponent<Named>(log, "early");
    scene.CreateGameObject("Middle")->AddComponent<Named>(log, "middle");
    scene.Tick(0.016f);
    early->SetActive(true);  // starts now, after "middle" did
    scene.CreateGameObject("Late")->AddComponent<Named>(log, "late");
    // Drops the entries of the first frame, in which only "middle" was active.
    log.clear();
    scene.Tick(0.016f);
    // 0.032 s in: the first fixed step is due this frame.
    EXPECT_THAT(log, ::testing::ElementsAre("fixed early", "fixed middle", "fixed late", "early", "middle",
                                            "late", "late early", "late middle", "late late"));
}

TEST_F(UpdateDispatch, ActivationDuringUpdateReachesLaterComponentsOnly) {
    Journal log;
    Scene scene("Test");
    GameObject* before = scene.CreateGameObject("Before");
    before->AddComponent<Named>(log, "before");
    Named* switcher = scene.CreateGameObject("Switcher")->AddComponent<Named>(log, "switcher");
    GameObject* after = scene.CreateGameObject("After");
    after->AddComponent<Named>(log, "after");
    GameObject* blinker = scene.CreateGameObject("Blinker");
    blinker->AddComponent<Named>(log, "blinker");
    scene.Tick(0.016f);
    before->SetActive(false);
    after->SetActive(false);
    // Set after the first frame, so the switch happens only in the second one. The lambda refers
    // to locals of this test and must not run after it ends.
    switcher->onUpdate = [&] {
        before->SetActive(true);  // its turn has passed this frame
        after->SetActive(true);   // its turn is still to come
        blinker->SetActive(false);
        blinker->SetActive(true);  // off and on again: still reached once
    };
    log.clear();
    scene.Tick(0.016f);
    // The fixed step comes before Update, so it misses both objects that are still inactive.
    // LateUpdate comes after the switch and reaches all four, in creation order.
    EXPECT_THAT(log, ::testing::ElementsAre("fixed switcher", "fixed blinker", "switcher", "after", "blinker",
                                            "late before", "late switcher", "late after", "late blinker"));
}

TEST_F(UpdateDispatch, AComponentMovedToAnotherSceneUpdatesThereOnly) {
    Journal log;
    Scene first("First");
    Scene second("Second");
    GameObject* mover = first.CreateGameObject("Mover");
    mover->AddComponent<Named>(log, "mover");
    GameObject* anchor = second.CreateGameObject("Anchor");
    first.Tick(0.016f);
    // Parenting under an object of the other scene is what moves the component: from here on the
    // first scene must no longer call it.
    mover->transform()->SetParent(anchor->transform());
    log.clear();
    first.Tick(0.016f);
    EXPECT_TRUE(log.empty());
    second.Tick(0.016f);
    EXPECT_THAT(log, ::testing::ElementsAre("fixed mover", "mover", "late mover"));
    // Takes effect at once, without waiting for the end of a frame, so the next Tick must already
    // find nothing to call.
    Object::DestroyImmediate(mover);
    log.clear();
    second.Tick(0.016f);
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace platform
