/*
 * Checks how a RectTransform turns anchors, pivot, anchored position and size delta into a local
 * position and a rect, and back again. The fixture makes a 400 x 200 parent and one child in a
 * bare scene with no canvas. A table covers the forward placement, and the single tests cover
 * resizing, offsets, direct transform writes, world corners and sizing by axis. The child's own
 * setters take effect at once, whereas after a parent resize the tests call ApplyLayout on the
 * child before reading its local position.
 */
#include "platform/ui/RectTransform.hpp"

#include <gtest/gtest.h>

#include <ostream>

#include "platform/engine/Scene.hpp"
#include "platform/engine/Transform.hpp"

namespace platform {
namespace {

// The first five vectors are inputs; localPosition and rect are the expected results.
// localPosition is the pivot point measured from the parent's pivot, while rect is measured from
// the child's own pivot, so its x and y are minus pivot times size.
struct LayoutCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Vector2 localPosition;
    Rect rect;
};

void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << c.name;
}

class RectTransformLayout : public testing::TestWithParam<LayoutCase> {
  protected:
    RectTransformLayout() {
        parentObject = scene.CreateGameObject("parent");
        parent = parentObject->AddComponent<RectTransform>();
        // The default pivot is the centre, which puts the parent's origin in the middle of its
        // rect.
        parent->SetSizeDelta({400.0f, 200.0f});  // rect (-200, -100) .. (200, 100)
        childObject = scene.CreateGameObject("child", parentObject->transform());
        child = childObject->AddComponent<RectTransform>();
    }

    Scene scene{"layout"};
    GameObject* parentObject;
    RectTransform* parent;
    GameObject* childObject;
    RectTransform* child;
};

TEST_P(RectTransformLayout, PlacesAgainstParentRect) {
    const LayoutCase& c = GetParam();
    child->SetAnchorMin(c.anchorMin);
    child->SetAnchorMax(c.anchorMax);
    child->SetPivot(c.pivot);
    child->SetSizeDelta(c.sizeDelta);
    child->SetAnchoredPosition(c.anchoredPosition);

    const Vector3 local = childObject->transform()->localPosition;
    EXPECT_EQ(Vector2(local.x, local.y), c.localPosition);
    EXPECT_EQ(child->rect(), c.rect);
}

// In the last case the anchors span the parent's left edge, y -100 to 100. A pivot of 0.25 picks y
// -50 on that span, and x is -200 + 8 = -192. The height is 200 - 100 = 100, so the rect starts at
// -0.25 * 100 = -25.
INSTANTIATE_TEST_SUITE_P(
    Anchors, RectTransformLayout,
    testing::Values(
        LayoutCase{"centrePoint",
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {10, 20},
                   {100, 50},
                   {10, 20},
                   {-50, -25, 100, 50}},
        LayoutCase{
            "bottomLeftPoint", {0, 0}, {0, 0}, {0, 0}, {5, 5}, {100, 50}, {-195, -95}, {0, 0, 100, 50}},
        LayoutCase{"topRightPivotBottomRight",
                   {1, 1},
                   {1, 1},
                   {1, 0},
                   {-10, -10},
                   {50, 50},
                   {190, 90},
                   {-50, 0, 50, 50}},
        LayoutCase{
            "stretchBoth", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {0, 0}, {-190, -95, 380, 190}},
        LayoutCase{
            "stretchTopBar", {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 40}, {0, 90}, {-200, -40, 400, 40}},
        LayoutCase{"stretchLeftColumnOffCentrePivot",
                   {0, 0},
                   {0, 1},
                   {0, 0.25f},
                   {8, 0},
                   {60, -100},
                   {-192, -50},
                   {0, -25, 60, 100}}),
    [](const testing::TestParamInfo<LayoutCase>& testInfo) { return std::string(testInfo.param.name); });

// Reuses the parent and child for tests without a table row. GetParam must not be called in them,
// as no parameter is set.
class RectTransformTest : public RectTransformLayout {};

TEST_F(RectTransformTest, StretchedChildFollowsParentResize) {
    child->SetAnchorMin({0, 0});
    child->SetAnchorMax({1, 1});
    child->SetSizeDelta({-20, -20});
    child->SetPivot({0, 0});
    ASSERT_EQ(Vector2(childObject->transform()->localPosition), Vector2(-200, -100));

    parent->SetSizeDelta({100, 60});
    // Moves the child to the resized parent's corner, (-50, -30). Its size is the parent's 100 x
    // 60 less 20 each way, and the offsets stay as they were because they are relative to the
    // anchors.
    child->ApplyLayout();

    EXPECT_EQ(child->rect().size(), Vector2(80, 40));
    EXPECT_EQ(child->offsetMin(), Vector2(0, 0));
    EXPECT_EQ(child->offsetMax(), Vector2(-20, -20));
    EXPECT_EQ(Vector2(childObject->transform()->localPosition), Vector2(-50, -30));
}

// Offsets are distances from the anchor corners, so the left edge goes to -200 + 10 = -190 and the
// top edge to 100 - 40 = 60. Setting the maximum must leave the minimum corner where the call
// before put it.
TEST_F(RectTransformTest, OffsetsMoveTheEdgesOnly) {
    child->SetAnchorMin({0, 0});
    child->SetAnchorMax({1, 1});
    child->SetSizeDelta({0, 0});
    child->SetOffsetMin({10, 20});
    child->SetOffsetMax({-30, -40});

    const auto corners = child->GetWorldCorners();
    EXPECT_EQ(Vector2(corners[0]), Vector2(-190, -80));  // bottom-left
    EXPECT_EQ(Vector2(corners[2]), Vector2(170, 60));    // top-right
}

TEST_F(RectTransformTest, TransformWritesMoveAnchoredPosition) {
    child->SetAnchorMin({0, 0});
    child->SetAnchorMax({0, 0});
    child->SetAnchoredPosition({10, 10});
    ASSERT_EQ(Vector2(childObject->transform()->localPosition), Vector2(-190, -90));
    childObject->transform()->localPosition.y += 25.0f;  // as code or an animation would

    // The anchor is the parent's corner at (-200, -100), so the written y of -65 reads back as 35.
    // That value must survive the resize: the corner moves to (-400, -200) and the child to (-390,
    // -165).
    EXPECT_EQ(child->anchoredPosition(), Vector2(10, 35));
    parent->SetSizeDelta({800, 400});
    child->ApplyLayout();
    EXPECT_EQ(Vector2(childObject->transform()->localPosition), Vector2(-390, -165));
}

TEST_F(RectTransformTest, WorldCornersFollowParentPlacement) {
    parentObject->transform()->localPosition = {1000, 500, 0};
    parentObject->transform()->localScale = {2, 2, 1};
    child->SetSizeDelta({100, 50});
    child->SetAnchoredPosition({10, 0});

    const auto corners = child->GetWorldCorners();
    // The parent's scale applies to both the child's offset and its half size: the left edge at 10
    // - 50 = -40 becomes 1000 - 80 = 920.
    EXPECT_EQ(corners[0], Vector3(1000 + 2 * (10 - 50), 500 - 50, 0));
    EXPECT_EQ(corners[2], Vector3(1000 + 2 * (10 + 50), 500 + 50, 0));
}

TEST_F(RectTransformTest, SizeWithCurrentAnchorsKeepsStretch) {
    child->SetAnchorMin({0, 0});
    child->SetAnchorMax({0.5f, 1});
    // The anchors span half of the parent's 400, so a width of 250 needs a size delta of 250 - 200
    // = 50. The anchors are not changed to reach it.
    child->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 250);

    EXPECT_EQ(child->rect().width, 250.0f);
    EXPECT_EQ(child->sizeDelta().x, 50.0f);
    EXPECT_EQ(child->rect().height, 200.0f + 100.0f);  // the default sizeDelta y stays
}

}  // namespace
}  // namespace platform
