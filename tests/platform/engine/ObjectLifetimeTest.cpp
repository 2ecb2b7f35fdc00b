/*
 * Covers how objects die and how activation reaches their components. Destroy only marks an object
 * and the end of a Tick removes it, while DestroyImmediate removes it within the call; a Ref reads
 * null from then on. Hooks writes the object's name with each lifecycle call, so the tests can
 * compare exact sequences across parents and children. Chain asks for another destruction while
 * one is already being carried out.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "EngineTest.hpp"
#include "platform/engine/Engine.hpp"

namespace platform {
namespace {

using Journal = std::vector<std::string>;

class Hooks : public Component {
  public:
    explicit Hooks(Journal& journal) : journal_(journal) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

  private:
    // Reads the object's name even from OnDestroy, so the name must still be available while the
    // hooks run.
    void Note(const char* hook) { journal_.push_back(name() + ":" + hook); }
    Journal& journal_;
};

using ObjectLifetime = EngineTest;

TEST_F(ObjectLifetime, RefStaysValidUntilTheEndOfTheFrameThenReadsNull) {
    Scene scene("Test");
    GameObject* object = scene.CreateGameObject("Doomed");
    const Ref<GameObject> ref(object);
    // The transform goes together with its object, so this Ref must turn null as well, without a
    // separate request.
    const Ref<Transform> transform(object->transform());
    Object::Destroy(object);
    EXPECT_TRUE(object->IsDestroyPending());
    EXPECT_EQ(ref.Get(), object);  // still usable in the frame of the request
    EXPECT_EQ(GameObject::Find("Doomed"), object);
    scene.Tick(0.016f);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(ref == nullptr);
    EXPECT_FALSE(transform);
    // Using an empty Ref throws instead of reading freed memory.
    EXPECT_THROW((void)ref->name(), std::logic_error);
    EXPECT_EQ(GameObject::Find("Doomed"), nullptr);
}

TEST_F(ObjectLifetime, AReusedSlotDoesNotReviveOldRefs) {
    Scene scene("Test");
    GameObject* first = scene.CreateGameObject("First");
    const Ref<GameObject> old(first);
    Object::DestroyImmediate(first);
    GameObject* second = scene.CreateGameObject("Second");
    const Ref<GameObject> fresh(second);
    // A precondition of the test. If the slot were not reused, the old Ref would be null for a
    // simpler reason and the checks below would prove nothing.
    ASSERT_EQ(fresh.slot(), old.slot()) << "the freed slot is expected to be handed out again";
    EXPECT_FALSE(old);
    EXPECT_EQ(fresh.Get(), second);
    // Both refer to the same slot, so comparing slots alone would make them equal.
    EXPECT_NE(old, fresh);
}

TEST_F(ObjectLifetime, DelayedDestroyWaitsForGameTime) {
    Scene scene("Test");
    const Ref<GameObject> ref(scene.CreateGameObject("Timed"));
    Object::Destroy(ref.Get(), 0.25f);
    Time::SetTimeScale(0.0f);
    scene.Tick(1.0f);
    EXPECT_TRUE(ref);  // no game time at scale 0
    Time::SetTimeScale(1.0f);
    // Game time reaches 0.1 and then 0.2, still short of 0.25. The third tick brings it to 0.3 and
    // the object goes. The full second ticked at scale 0 counts for nothing.
    scene.Tick(0.1f);
    scene.Tick(0.1f);
    EXPECT_TRUE(ref);
    scene.Tick(0.1f);
    EXPECT_FALSE(ref);
}

TEST_F(ObjectLifetime, DestroyTakesChildrenAndRunsDisableBeforeDestroy) {
    Journal journal;
    Scene scene("Test");
    GameObject* parent = scene.CreateGameObject("Parent");
    GameObject* child = scene.CreateGameObject("Child", parent->transform());
    GameObject* sleeper = scene.CreateGameObject("Sleeper", parent->transform());
    sleeper->SetActive(false);
    parent->AddComponent<Hooks>(journal);
    child->AddComponent<Hooks>(journal);
    sleeper->AddComponent<Hooks>(journal);  // never awake: no OnDestroy either
    const Ref<GameObject> childRef(child);
    // Drops the Awake and OnEnable entries of the setup, so only the destruction is compared.
    journal.clear();
    Object::DestroyImmediate(parent);
    // The whole subtree is disabled first and destroyed second, parent before child in both
    // passes. OnDisable can therefore still reach relatives that have not had their OnDestroy.
    EXPECT_THAT(journal, ::testing::ElementsAre("Parent:OnDisable", "Child:OnDisable", "Parent:OnDestroy",
                                                "Child:OnDestroy"));
    EXPECT_FALSE(childRef);
    EXPECT_EQ(scene.rootCount(), 0);
}

TEST_F(ObjectLifetime, DestroyingOneComponentLeavesTheObject) {
    Journal journal;
    Scene scene("Test");
    GameObject* object = scene.CreateGameObject("Object");
    Hooks* hooks = object->AddComponent<Hooks>(journal);
    Object::DestroyImmediate(hooks);
    EXPECT_EQ(object->GetComponent<Hooks>(), nullptr);
    EXPECT_THAT(journal, ::testing::ElementsAre("Object:Awake", "Object:OnEnable", "Object:OnDisable",
                                                "Object:OnDestroy"));
    // A transform cannot be removed on its own; it lives and dies with its object.
    EXPECT_THROW(Object::Destroy(object->transform()), std::logic_error);
}

TEST_F(ObjectLifetime, ActivationFollowsTheHierarchy) {
    Journal journal;
    Scene scene("Test");
    GameObject* parent = scene.CreateGameObject("Parent");
    GameObject* child = scene.CreateGameObject("Child", parent->transform());
    parent->SetActive(false);
    child->AddComponent<Hooks>(journal);
    // The component itself is enabled and its object is active by its own flag, but the inactive
    // parent holds everything back.
    EXPECT_THAT(journal, ::testing::IsEmpty());  // Awake waits for the first activation
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());

    parent->SetActive(true);
    EXPECT_THAT(journal, ::testing::ElementsAre("Child:Awake", "Child:OnEnable"));
    // Disabled once here. Toggling the parent afterwards must not wake the child, because its own
    // flag is now off; only the last call brings the second OnEnable, and Awake is not repeated.
    child->SetActive(false);
    parent->SetActive(false);  // the child is already inactive: nothing more
    parent->SetActive(true);
    child->SetActive(true);
    EXPECT_THAT(journal,
                ::testing::ElementsAre("Child:Awake", "Child:OnEnable", "Child:OnDisable", "Child:OnEnable"));
    // Moving under an inactive parent deactivates; moving out activates again.
    GameObject* shelf = scene.CreateGameObject("Shelf");
    shelf->SetActive(false);
    // Attaching to the inactive shelf gives one OnDisable, and detaching to the root gives one
    // OnEnable. The child's own flag stays on throughout.
    child->transform()->SetParent(shelf->transform());
    child->transform()->SetParent(nullptr);
    EXPECT_THAT(journal, ::testing::ElementsAre("Child:Awake", "Child:OnEnable", "Child:OnDisable",
                                                "Child:OnEnable", "Child:OnDisable", "Child:OnEnable"));
}

TEST_F(ObjectLifetime, ADisabledComponentStillWakesButIsNotEnabled) {
    Journal journal;
    Scene scene("Test");
    GameObject* object = scene.CreateGameObject("Object");
    object->SetActive(false);
    // Added while the object is inactive, so the component can be disabled before anything has
    // run. On activation it wakes, but OnEnable waits for its own switch.
    Hooks* hooks = object->AddComponent<Hooks>(journal);
    hooks->SetEnabled(false);
    object->SetActive(true);
    EXPECT_THAT(journal, ::testing::ElementsAre("Object:Awake"));
    EXPECT_FALSE(hooks->isActiveAndEnabled());
    hooks->SetEnabled(true);
    EXPECT_THAT(journal, ::testing::ElementsAre("Object:Awake", "Object:OnEnable"));
}

TEST_F(ObjectLifetime, LayersOutsideTheRangeAreRefused) {
    Scene scene("Test");
    GameObject* object = scene.CreateGameObject("Object");
    // Layers run from 0 to 31. This is the upper end, and the two calls below fall just outside on
    // either side.
    object->SetLayer(31);
    EXPECT_EQ(object->layer(), 31);
    EXPECT_THROW(object->SetLayer(32), std::logic_error);
    EXPECT_THROW(object->SetLayer(-1), std::logic_error);
}

// Destroys another object from its OnDestroy: both go in the same end-of-frame pass.
class Chain : public Component {
  public:
    // A Ref and not a raw pointer, so it reads null once the other object is gone.
    Ref<GameObject> next;
    void OnDestroy() override { Destroy(next.Get()); }
};

TEST_F(ObjectLifetime, DestructionAskedForByOnDestroyHappensInTheSamePass) {
    Scene scene("Test");
    GameObject* first = scene.CreateGameObject("First");
    const Ref<GameObject> second(scene.CreateGameObject("Second"));
    first->AddComponent<Chain>()->next = second;
    Object::Destroy(first);
    // One tick has to be enough. The request for the second object is made while the first is
    // being removed, so the pass must pick up work added during its own run.
    scene.Tick(0.016f);
    EXPECT_FALSE(second);
}

}  // namespace
}  // namespace platform
