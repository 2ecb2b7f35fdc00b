#include <gmock/gmock.h>

#include "EngineTest.hpp"
#include "platform/engine/Engine.hpp"

namespace platform {
namespace {

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class Transforms : public EngineTest {
  protected:
    Scene scene{"Test"};
    Transform* parent = scene.CreateGameObject("Parent")->transform();
    Transform* child = scene.CreateGameObject("Child")->transform();

    void SetUp() override {
        // Rotated a quarter turn, scaled unevenly, away from the origin.
        parent->localPosition = {10.0f, 0.0f, 0.0f};
        parent->localRotation = Quaternion::Euler(0.0f, 0.0f, 90.0f);
        parent->localScale = {2.0f, 4.0f, 1.0f};
        child->localPosition = {12.0f, 0.0f, 0.0f};
        child->localRotation = Quaternion::Euler(0.0f, 0.0f, 30.0f);
    }
};

TEST_F(Transforms, ReparentingKeepsTheWorldPlacementWhenAsked) {
    child->SetParent(parent, true);
    ExpectNear(child->position(), {12.0f, 0.0f, 0.0f});
    EXPECT_NEAR(child->eulerAngles().z, 30.0f, 1e-3f);
    // The world x axis lies along the parent's -y (scaled by 4).
    ExpectNear(child->localPosition, {0.0f, -0.5f, 0.0f});
    EXPECT_NEAR(child->localEulerAngles().z, 300.0f, 1e-3f);
    ExpectNear(child->lossyScale(), {1.0f, 1.0f, 1.0f});
    ExpectNear(child->localScale, {0.5f, 0.25f, 1.0f});
}

TEST_F(Transforms, ReparentingKeepsTheLocalPlacementOtherwise) {
    child->SetParent(parent, false);
    ExpectNear(child->localPosition, {12.0f, 0.0f, 0.0f});
    // 10 + quarter turn of (24, 0).
    ExpectNear(child->position(), {10.0f, 24.0f, 0.0f});
    EXPECT_NEAR(child->eulerAngles().z, 120.0f, 1e-3f);
    ExpectNear(child->lossyScale(), {2.0f, 4.0f, 1.0f});
}

TEST_F(Transforms, PointsRoundTripThroughANestedChain) {
    child->SetParent(parent, false);
    Transform* grandchild = scene.CreateGameObject("Grandchild", child)->transform();
    grandchild->localPosition = {-1.0f, 3.0f, 0.5f};
    grandchild->localScale = {0.5f, 3.0f, 1.0f};
    for (const Vector3 point : {Vector3(0, 0, 0), Vector3(1, 2, 3), Vector3(-7, 0.25f, 0)}) {
        ExpectNear(grandchild->InverseTransformPoint(grandchild->TransformPoint(point)), point);
    }
    ExpectNear(grandchild->TransformPoint(Vector3::zero()), grandchild->position());
    grandchild->SetPosition({5.0f, 5.0f, 0.0f});
    ExpectNear(grandchild->position(), {5.0f, 5.0f, 0.0f});
    ExpectNear(parent->TransformDirection(Vector3::right()), Vector3::up());
    ExpectNear(parent->TransformVector(Vector3::right()), {0.0f, 2.0f, 0.0f});
}

TEST_F(Transforms, TranslateAndRotateInSelfAndWorldSpace) {
    child->SetParent(parent, false);
    const Vector3 before = child->position();
    child->Translate(Vector3::right(), Space::World);
    ExpectNear(child->position(), before + Vector3::right());
    child->Translate(Vector3::right(), Space::Self);  // along the child's own x: 120 degrees
    ExpectNear(child->position(), before + Vector3::right() + Vector3(-0.5f, 0.8660254f, 0.0f));
    child->Rotate({0.0f, 0.0f, 15.0f}, Space::World);
    EXPECT_NEAR(child->eulerAngles().z, 135.0f, 1e-3f);
    child->Rotate(Vector3::forward(), -35.0f, Space::Self);
    EXPECT_NEAR(child->eulerAngles().z, 100.0f, 1e-3f);
}

TEST_F(Transforms, ChildrenKeepTheirOrderAndCanBeFoundByPath) {
    Transform* a = scene.CreateGameObject("A", parent)->transform();
    Transform* b = scene.CreateGameObject("B", parent)->transform();
    Transform* c = scene.CreateGameObject("C", parent)->transform();
    scene.CreateGameObject("Leaf", b);
    c->SetAsFirstSibling();
    EXPECT_EQ(parent->GetChild(0), c);
    EXPECT_EQ(parent->GetChild(1), a);
    EXPECT_EQ(b->GetSiblingIndex(), 2);
    a->SetSiblingIndex(99);
    EXPECT_EQ(a->GetSiblingIndex(), 2);
    EXPECT_EQ(parent->Find("B/Leaf"), b->GetChild(0));
    EXPECT_EQ(parent->Find("B/Nothing"), nullptr);
    EXPECT_THROW(parent->GetChild(3), std::logic_error);

    child->SetAsFirstSibling();  // roots are ordered too
    EXPECT_EQ(scene.GetRootGameObjects().front(), child->gameObject());
}

TEST_F(Transforms, ParentingIntoItsOwnSubtreeIsALogicError) {
    child->SetParent(parent);
    EXPECT_THROW(parent->SetParent(child), std::logic_error);
    EXPECT_THROW(parent->SetParent(parent), std::logic_error);
    EXPECT_EQ(parent->parent(), nullptr);
}

TEST(QuaternionMath, EulerAnglesRoundTrip) {
    const Vector3 cases[] = {{0, 0, 0}, {0, 0, 90}, {0, 0, 270}, {30, 45, 60}, {10, 200, 350}, {80, 0, 15}};
    for (const Vector3 degrees : cases) {
        const Quaternion q = Quaternion::Euler(degrees);
        EXPECT_TRUE(Quaternion::Euler(q.eulerAngles()) == q)
            << degrees.x << " " << degrees.y << " " << degrees.z;
    }
    ExpectNear(Quaternion::Euler(0, 0, 90).eulerAngles(), {0, 0, 90});
    ExpectNear(Quaternion::Euler(0, 0, -90).eulerAngles(), {0, 0, 270});
    // z first, then x, then y.
    ExpectNear(Quaternion::Euler(90, 90, 0) * Vector3::forward(), {0, -1, 0});
    ExpectNear(Quaternion::Euler(0, 90, 90) * Vector3::right(), {0, 1, 0});
}

}  // namespace
}  // namespace platform
