/*
 * Checks that looking up components by type on a GameObject stays correct while components come
 * and go. The tests ask the same question before and after an add, a DestroyImmediate or the
 * teardown of a whole scene, so an answer kept for too long shows up as a wrong pointer. Each test
 * builds its own Scene on the process state that EngineTest resets.
 */
#include <gmock/gmock.h>

#include "EngineTest.hpp"
#include "platform/engine/Engine.hpp"

namespace platform {
namespace {

// Remembered GetComponent answers must follow every change of an object's components.
class Base : public Component {};
class Derived : public Base {};
class Other : public Component {};
// Every N gives an unrelated type, so one template supplies as many distinct lookup keys as a test
// needs.
template <int N>
class Tag : public Component {};

using ComponentLookup = EngineTest;

TEST_F(ComponentLookup, AnswersFollowAddedAndDestroyedComponents) {
    Scene scene("Test");
    GameObject* object = scene.CreateGameObject("A");
    // Asking first gives the null answer a chance to be remembered; the AddComponent below must
    // displace it.
    EXPECT_EQ(object->GetComponent<Base>(), nullptr);
    EXPECT_TRUE(object->GetComponents<Base>().empty());
    Derived* derived = object->AddComponent<Derived>();
    EXPECT_EQ(object->GetComponent<Base>(), derived);
    EXPECT_EQ(object->GetComponent<Derived>(), derived);
    Base* base = object->AddComponent<Base>();
    EXPECT_THAT(object->GetComponents<Base>(), ::testing::ElementsAre(derived, base));
    Object::DestroyImmediate(derived);
    EXPECT_EQ(object->GetComponent<Base>(), base);
    EXPECT_EQ(object->GetComponent<Derived>(), nullptr);
    EXPECT_THAT(object->GetComponents<Base>(), ::testing::ElementsAre(base));
}

TEST_F(ComponentLookup, ManyTypesAskedInTurnStillGetTheirOwnAnswers) {
    Scene scene("Test");
    GameObject* object = scene.CreateGameObject("A");
    Tag<0>* zero = object->AddComponent<Tag<0>>();
    Tag<2>* two = object->AddComponent<Tag<2>>();
    Tag<4>* four = object->AddComponent<Tag<4>>();
    // Rounds two and three repeat the same seven questions, for present and absent types alike, so
    // an answer stored for one type must not come back for another.
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(object->GetComponent<Tag<0>>(), zero);
        EXPECT_EQ(object->GetComponent<Tag<1>>(), nullptr);
        EXPECT_EQ(object->GetComponent<Tag<2>>(), two);
        EXPECT_EQ(object->GetComponent<Tag<3>>(), nullptr);
        EXPECT_EQ(object->GetComponent<Tag<4>>(), four);
        EXPECT_EQ(object->GetComponent<Other>(), nullptr);
        EXPECT_EQ(object->GetComponent<Transform>(), object->transform());
    }
}

// A component that looks up a sibling while it is being freed with its object.
class Looker : public Component {
  public:
    explicit Looker(bool& sawOther) : sawOther_(sawOther) {}
    // Runs in the middle of the teardown, so gameObject() must still work here, and the referenced
    // flag must outlive the component.
    ~Looker() override { sawOther_ = gameObject()->GetComponent<Other>() != nullptr; }

  private:
    bool& sawOther_;
};

TEST_F(ComponentLookup, AComponentFreedWithItsObjectNoLongerSeesSiblingsFreedBeforeIt) {
    // Starts true so that a destructor that never ran would fail the test too.
    bool sawOther = true;
    {
        Scene scene("Test");
        GameObject* object = scene.CreateGameObject("A");
        object->AddComponent<Looker>(sawOther);
        object->AddComponent<Other>();
        EXPECT_NE(object->GetComponent<Other>(), nullptr);  // remembered before the teardown
    }
    EXPECT_FALSE(sawOther);
}

}  // namespace
}  // namespace platform
