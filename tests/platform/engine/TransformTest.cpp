/*
 * Checks the transform hierarchy: conversion between local and world placement, sibling order,
 * lookup by path, and the Euler angle convention of Quaternion. Most of the hierarchy tests share
 * a fixture with a rotated, unevenly scaled parent and a separate root that each test attaches as
 * it needs. The last part builds chains of several depths and compares the world reads, bit for
 * bit, with plain recursive versions written here.
 */
#include <gmock/gmock.h>

#include <array>
#include <bit>
#include <cstdint>
#include <string>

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
    // Declared before the transforms, because members are initialised in this order and both are
    // created in the scene.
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
    // 30 degrees in the world minus the parent's 90 is -60, which is reported as 300.
    EXPECT_NEAR(child->localEulerAngles().z, 300.0f, 1e-3f);
    ExpectNear(child->lossyScale(), {1.0f, 1.0f, 1.0f});
    // The parent's scale of (2, 4, 1) is divided out, so the product in lossyScale stays at 1 on
    // each axis.
    ExpectNear(child->localScale, {0.5f, 0.25f, 1.0f});
}

TEST_F(Transforms, ReparentingKeepsTheLocalPlacementOtherwise) {
    child->SetParent(parent, false);
    ExpectNear(child->localPosition, {12.0f, 0.0f, 0.0f});
    // 10 + quarter turn of (24, 0).
    ExpectNear(child->position(), {10.0f, 24.0f, 0.0f});
    // The parent's 90 degrees plus the child's own 30.
    EXPECT_NEAR(child->eulerAngles().z, 120.0f, 1e-3f);
    ExpectNear(child->lossyScale(), {2.0f, 4.0f, 1.0f});
}

TEST_F(Transforms, PointsRoundTripThroughANestedChain) {
    child->SetParent(parent, false);
    Transform* grandchild = scene.CreateGameObject("Grandchild", child)->transform();
    grandchild->localPosition = {-1.0f, 3.0f, 0.5f};
    grandchild->localScale = {0.5f, 3.0f, 1.0f};
    // The inverse divides by the scale at each level, so the round trip needs scales without a
    // zero, as all three levels have here.
    for (const Vector3 point : {Vector3(0, 0, 0), Vector3(1, 2, 3), Vector3(-7, 0.25f, 0)}) {
        ExpectNear(grandchild->InverseTransformPoint(grandchild->TransformPoint(point)), point);
    }
    ExpectNear(grandchild->TransformPoint(Vector3::zero()), grandchild->position());
    grandchild->SetPosition({5.0f, 5.0f, 0.0f});
    ExpectNear(grandchild->position(), {5.0f, 5.0f, 0.0f});
    // A direction is only turned and keeps its length, while a vector is scaled too: (1, 0, 0)
    // becomes (2, 0, 0) and then, after the quarter turn, (0, 2, 0).
    ExpectNear(parent->TransformDirection(Vector3::right()), Vector3::up());
    ExpectNear(parent->TransformVector(Vector3::right()), {0.0f, 2.0f, 0.0f});
}

TEST_F(Transforms, TranslateAndRotateInSelfAndWorldSpace) {
    child->SetParent(parent, false);
    const Vector3 before = child->position();
    child->Translate(Vector3::right(), Space::World);
    ExpectNear(child->position(), before + Vector3::right());
    child->Translate(Vector3::right(), Space::Self);  // along the child's own x: 120 degrees
    // The step is cos 120 = -0.5 and sin 120 = 0.866 with length 1: the parent's scale does not
    // stretch it.
    ExpectNear(child->position(), before + Vector3::right() + Vector3(-0.5f, 0.8660254f, 0.0f));
    // All the turns are about z, so they simply add up in either space: 120 + 15 = 135, then 135 -
    // 35 = 100.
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
    // The order goes from A, B, C to C, A, B, which puts B at index 2.
    c->SetAsFirstSibling();
    EXPECT_EQ(parent->GetChild(0), c);
    EXPECT_EQ(parent->GetChild(1), a);
    EXPECT_EQ(b->GetSiblingIndex(), 2);
    // An index past the end is clamped to the last place: with three children, 99 becomes 2 and
    // the order is C, B, A.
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
    // The refused calls must leave the hierarchy as it was, with the parent still a root.
    EXPECT_EQ(parent->parent(), nullptr);
}

TEST(QuaternionMath, EulerAnglesRoundTrip) {
    const Vector3 cases[] = {{0, 0, 0}, {0, 0, 90}, {0, 0, 270}, {30, 45, 60}, {10, 200, 350}, {80, 0, 15}};
    for (const Vector3 degrees : cases) {
        const Quaternion q = Quaternion::Euler(degrees);
        // Compares the rotations and not the degrees, since different angle triples can describe
        // the same rotation.
        EXPECT_TRUE(Quaternion::Euler(q.eulerAngles()) == q)
            << degrees.x << " " << degrees.y << " " << degrees.z;
    }
    ExpectNear(Quaternion::Euler(0, 0, 90).eulerAngles(), {0, 0, 90});
    ExpectNear(Quaternion::Euler(0, 0, -90).eulerAngles(), {0, 0, 270});
    // z first, then x, then y.
    ExpectNear(Quaternion::Euler(90, 90, 0) * Vector3::forward(), {0, -1, 0});
    // The z turn takes right to up, and the y turn then leaves it there. With y first the result
    // would be (0, 0, -1).
    ExpectNear(Quaternion::Euler(0, 90, 90) * Vector3::right(), {0, 1, 0});
}

// The level-by-level definitions of the world reads, written out as recursion.
Vector3 PointUp(const Transform* level, Vector3 point) {
    const Vector3 inParent =
        level->localPosition + level->localRotation * Vector3::Scale(level->localScale, point);
    return level->parent() != nullptr ? PointUp(level->parent(), inParent) : inParent;
}
// The parent's rotation multiplies from the left, so the product is grouped from the root down.
// Another grouping could round differently.
Quaternion RotationUp(const Transform* level) {
    return level->parent() != nullptr ? RotationUp(level->parent()) * level->localRotation
                                      : level->localRotation;
}
// Recurses to the root first and undoes the levels on the way back down, each in the reverse
// order: translation, rotation, scale. No scale component may be zero.
Vector3 PointDown(const Transform* level, Vector3 world) {
    const Vector3 inParent = level->parent() != nullptr ? PointDown(level->parent(), world) : world;
    const Vector3 local = Quaternion::Inverse(level->localRotation) * (inParent - level->localPosition);
    return {local.x / level->localScale.x, local.y / level->localScale.y, local.z / level->localScale.z};
}

// Stricter than comparing floats: 0.0 and -0.0 differ here, and equal NaN patterns match. The cast
// compiles only if Vector3 is exactly as large as three 32-bit values.
bool SameBits(Vector3 a, Vector3 b) {
    return std::bit_cast<std::array<std::uint32_t, 3>>(a) == std::bit_cast<std::array<std::uint32_t, 3>>(b);
}
bool SameBits(Quaternion a, Quaternion b) {
    return std::bit_cast<std::array<std::uint32_t, 4>>(a) == std::bit_cast<std::array<std::uint32_t, 4>>(b);
}

class ChainReads : public EngineTest, public ::testing::WithParamInterface<int> {};

// Callers compare world reads exactly (physics keeps the last value it read), so a faster read must give
// the very same floats, also past the depth where the reads change method.
TEST_P(ChainReads, WorldReadsEqualTheLevelByLevelDefinitionToTheBit) {
    Scene scene("Test");
    Transform* leaf = nullptr;
    // The first level is a root, as leaf is still null, and each later one hangs under the one
    // before. The depth must be at least 1, or leaf stays null for the reads below. At the deepest
    // level used, 39, the z scale is still 1 - 0.273 = 0.727, so the inverse can divide by it.
    for (int depth = 0; depth < GetParam(); ++depth) {
        Transform* level = scene.CreateGameObject("Level", leaf)->transform();
        const float f = static_cast<float>(depth);
        level->localPosition = {0.37f * f - 1.1f, 2.3f - 0.21f * f, 0.05f * f};
        level->localRotation = Quaternion::Euler(3.1f * f, 7.7f - f, 11.3f * f + 0.4f);
        level->localScale = {1.0f + 0.013f * f, 0.97f, 1.0f - 0.007f * f};
        leaf = level;
    }
    const Vector3 point(0.31f, -4.2f, 1.7f);
    // The leaf's own rotation and scale do not move its origin, so the climb starts at the parent
    // with the local position.
    const Vector3 position =
        leaf->parent() != nullptr ? PointUp(leaf->parent(), leaf->localPosition) : leaf->localPosition;
    EXPECT_TRUE(SameBits(leaf->position(), position));
    EXPECT_TRUE(SameBits(leaf->TransformPoint(point), PointUp(leaf, point)));
    EXPECT_TRUE(SameBits(leaf->rotation(), RotationUp(leaf)));
    EXPECT_TRUE(SameBits(leaf->InverseTransformPoint(point), PointDown(leaf, point)));
}

std::string DepthName(const ::testing::TestParamInfo<int>& param) {
    return "Depth" + std::to_string(param.param);
}

// A depth of 1 is a lone root, which takes the branches without a parent.
INSTANTIATE_TEST_SUITE_P(Depths, ChainReads, ::testing::Values(1, 6, 40), DepthName);

}  // namespace
}  // namespace platform
