// Rects are remembered between reads; every input that can change one must be seen on the next read.
#include <ostream>

#include "platform/engine/Object.hpp"
#include "platform/render/Screen.hpp"
#include "tests/platform/ui/UiFixture.hpp"

namespace platform::uitest {
namespace {

// Canvas 1080 x 1920 units; frame stretched inside it with margins (1000 x 1800); leaf stretched over the
// frame's left half, 100 shorter (500 x 1700). "other" is a 300 x 400 box beside the frame.
class RefreshFixture : public UiFixture {
  public:
    using UiFixture::canvas;
    using UiFixture::scaler;
    using UiFixture::scene;

  protected:
    void SetUp() override {
        UiFixture::SetUp();
        frame = MakeRect("frame", canvas->transform(), {0, 0}, {1, 1}, {-80, -120});
        leaf = MakeRect("leaf", frame->transform(), {0, 0}, {0.5f, 1}, {0, -100});
        leaf->SetAnchoredPosition({0, 0});
        other = MakeRect("other", canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 400});
        canvas->UpdateLayout();
    }

    RectTransform* MakeRect(const char* name, Transform* parent, Vector2 anchorMin, Vector2 anchorMax,
                            Vector2 sizeDelta) {
        auto* rect = scene->CreateGameObject(name, parent)->AddComponent<RectTransform>();
        rect->SetAnchorMin(anchorMin);
        rect->SetAnchorMax(anchorMax);
        rect->SetSizeDelta(sizeDelta);
        return rect;
    }

  public:
    RectTransform* frame = nullptr;
    RectTransform* leaf = nullptr;
    RectTransform* other = nullptr;
};

struct RefreshCase {
    const char* name;
    void (*change)(RefreshFixture& f);
    Vector2 leafSize;
    Vector2 leafPivot = {0.5f, 0.5f};
};

void PrintTo(const RefreshCase& c, std::ostream* os) {
    *os << c.name;
}

class RectRefresh : public RefreshFixture, public testing::WithParamInterface<RefreshCase> {
  protected:
    // Reads everything first so any remembered values are in place, then makes the change.
    void Change() {
        ASSERT_EQ(frame->rect().size(), Vector2(1000, 1800));
        ASSERT_EQ(leaf->rect().size(), Vector2(500, 1700));
        ASSERT_EQ(other->rect().size(), Vector2(300, 400));
        GetParam().change(*this);
    }

    static Rect Expected() {
        const RefreshCase& c = GetParam();
        return {-c.leafPivot.x * c.leafSize.x, -c.leafPivot.y * c.leafSize.y, c.leafSize.x, c.leafSize.y};
    }
};

TEST_P(RectRefresh, ReadAfterChangeSeesTheNewRect) {
    Change();
    // The parent is read first: a child must still notice its parent's rect was worked out anew.
    if (const RectTransform* parent = RectTransform::Of(leaf->transform()->parent()->gameObject())) {
        (void)parent->rect();
    }
    EXPECT_EQ(leaf->rect(), Expected());
}

TEST_P(RectRefresh, LayoutPassAfterChangePlacesAsAFreshObject) {
    Change();
    canvas->UpdateLayout();
    const Vector3 placed = leaf->transform()->localPosition;
    EXPECT_EQ(leaf->rect(), Expected());
    // A fresh object with the same fields is made only now, as making one is itself a change that makes
    // every rect be worked out again.
    RectTransform* twin = MakeRect("twin", leaf->transform()->parent(), leaf->anchorMin(), leaf->anchorMax(),
                                   leaf->sizeDelta());
    twin->SetPivot(leaf->pivot());
    twin->SetAnchoredPosition(leaf->anchoredPosition());
    canvas->UpdateLayout();
    EXPECT_EQ(placed, twin->transform()->localPosition);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, RectRefresh,
    testing::Values(
        RefreshCase{"ownAnchorMax",
                    [](RefreshFixture& f) {
                        f.leaf->SetAnchorMax({1, 1});
                    },
                    {1000, 1700}},
        RefreshCase{"ownAnchorMin",
                    [](RefreshFixture& f) {
                        f.leaf->SetAnchorMin({0.25f, 0});
                    },
                    {250, 1700}},
        RefreshCase{"ownPivot",
                    [](RefreshFixture& f) {
                        f.leaf->SetPivot({0, 0});
                    },
                    {500, 1700},
                    {0, 0}},
        RefreshCase{"ownSizeDelta",
                    [](RefreshFixture& f) {
                        f.leaf->SetSizeDelta({20, 0});
                    },
                    {520, 1800}},
        // offsetMin is (0, 50) and offsetMax (0, -50): moving an edge resizes by as much.
        RefreshCase{"ownOffsetMin",
                    [](RefreshFixture& f) {
                        f.leaf->SetOffsetMin({20, 50});
                    },
                    {480, 1700}},
        RefreshCase{"ownOffsetMax",
                    [](RefreshFixture& f) {
                        f.leaf->SetOffsetMax({0, 0});
                    },
                    {500, 1750}},
        RefreshCase{"parentSizeDelta",
                    [](RefreshFixture& f) {
                        f.frame->SetSizeDelta({-280, -120});
                    },
                    {400, 1700}},
        RefreshCase{"parentAnchorMin",
                    [](RefreshFixture& f) {
                        f.frame->SetAnchorMin({0.5f, 0});
                    },
                    {230, 1700}},
        RefreshCase{"canvasSize",
                    [](RefreshFixture& f) {
                        Screen::SetResolution(540, 1080, false);  // width-matched: 1080 x 2160 units
                        f.canvas->UpdateLayout();
                    },
                    {500, 1940}},
        RefreshCase{"canvasScaleFactor",
                    [](RefreshFixture& f) {
                        f.scaler->uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
                        f.scaler->constantScaleFactor = 2.0f;  // 270 x 480 units
                        f.canvas->UpdateLayout();
                    },
                    {95, 260}},
        RefreshCase{"reparented",
                    [](RefreshFixture& f) { f.leaf->transform()->SetParent(f.other->transform(), false); },
                    {150, 300}},
        RefreshCase{"parentReparented",
                    [](RefreshFixture& f) { f.frame->transform()->SetParent(f.other->transform(), false); },
                    {110, 180}},
        RefreshCase{"parentRectRemoved",
                    [](RefreshFixture& f) {
                        f.leaf->transform()->SetParent(f.other->transform(), false);
                        (void)f.leaf->rect();
                        Object::DestroyImmediate(f.other);
                    },
                    {0, -100}},
        RefreshCase{"parentRectAdded",
                    [](RefreshFixture& f) {
                        GameObject* holder = f.scene->CreateGameObject("holder", f.canvas->transform());
                        f.leaf->transform()->SetParent(holder->transform(), false);
                        (void)f.leaf->rect();
                        holder->AddComponent<RectTransform>();  // 100 x 100 by default
                    },
                    {50, 0}}),
    [](const testing::TestParamInfo<RefreshCase>& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
}  // namespace platform::uitest

namespace platform::uitest {
namespace {

// A switched-off subtree is skipped by the layout pass (nothing of it is drawn or hit), and is placed by
// the first pass after it is switched on, as if it had been on all along.
TEST_F(RefreshFixture, ASwitchedOffSubtreeIsPlacedByThePassAfterItComesOn) {
    const Vector3 before = leaf->transform()->localPosition;
    frame->gameObject()->SetActive(false);
    frame->SetSizeDelta({-480, -120});  // 200 narrower on each side: the leaf's half moves
    canvas->UpdateLayout();

    frame->gameObject()->SetActive(true);
    canvas->UpdateLayout();
    const Vector3 placed = leaf->transform()->localPosition;
    EXPECT_NE(placed, before);
    RectTransform* twin =
        MakeRect("twin", frame->transform(), leaf->anchorMin(), leaf->anchorMax(), leaf->sizeDelta());
    twin->SetAnchoredPosition(leaf->anchoredPosition());
    canvas->UpdateLayout();
    EXPECT_EQ(placed, twin->transform()->localPosition);
}

}  // namespace
}  // namespace platform::uitest
