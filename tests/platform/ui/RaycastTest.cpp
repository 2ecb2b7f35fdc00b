/*
 * Checks which images a canvas point hits, and in what order, using two overlapping images under
 * one panel. SetUp builds that scene; the tests then change sibling order, filters, groups,
 * enabled state or the canvas camera and compare the names from HitNames, front-most first. The
 * pointer test drives Press and Release instead and asks the event system from inside Update.
 * Points are canvas units measured from the canvas centre.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "UiFixture.hpp"
#include "platform/render/Camera.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/ICanvasRaycastFilter.hpp"
#include "platform/ui/RectTransformUtility.hpp"

namespace platform::uitest {
namespace {

using Names = std::vector<std::string>;

// A raycast filter that lets every press through, as the game's BlockInput does.
class PassThrough : public Component, public ICanvasRaycastFilter {
  public:
    // False vetoes the hit, for this object and for the children below it.
    bool IsRaycastLocationValid(Vector2, Camera*) override { return false; }
};

// Records in Update whether the first touch is over the UI, as the game's tap-to-play reads it.
class OverProbe : public Component {
  public:
    void Update() override {
        // GetTouch(0) is read only when there is a touch, so frames without one add no entry.
        if (Input::touchCount() > 0) {
            over.push_back(EventSystem::current()->IsPointerOverGameObject(Input::GetTouch(0).fingerId));
        }
    }
    std::vector<bool> over;
};

class RaycastTest : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The panel has no image, so it is not among the hit names, and it is as large as the
        // canvas, so its children's positions are canvas positions. back covers x -300 to 100 and
        // front -100 to 300; they share only -100 to 100.
        panel = scene->CreateGameObject("panel", canvas->transform());
        panel->AddComponent<RectTransform>()->SetSizeDelta({1080, 1920});
        back = AddImage("back", {-100, 0}, {400, 400}, panel->transform());
        front = AddImage("front", {100, 0}, {400, 400}, panel->transform());
    }

    GameObject* panel = nullptr;
    Image* back = nullptr;
    Image* front = nullptr;
};

TEST_F(RaycastTest, FrontMostFirstAndOnlyWhereEachLies) {
    EXPECT_EQ(HitNames({0, 0}), (Names{"front", "back"}));
    EXPECT_EQ(HitNames({-250, 0}), (Names{"back"}));
    EXPECT_EQ(HitNames({250, 150}), (Names{"front"}));
    EXPECT_EQ(HitNames({0, 600}), Names{});
}

// back was created first and so lay underneath; moving it to the end of the panel's children puts
// it on top though neither rect moves.
TEST_F(RaycastTest, LaterSiblingWinsWhateverItsPosition) {
    back->transform()->SetAsLastSibling();
    EXPECT_EQ(HitNames({0, 0}), (Names{"back", "front"}));
}

// hits is what the canvas centre must give, where both images lie, so a missing name means that
// image was refused.
struct FilterCase {
    const char* name;
    bool frontTakesRaycasts;
    bool passThroughOnFront;
    bool passThroughOnPanel;
    bool panelGroupBlocks;
    bool frontGroupIgnoresParents;
    Names hits;
};

// GoogleTest finds this overload by its argument type and prints the case name in place of the raw
// bytes.
void PrintTo(const FilterCase& c, std::ostream* os) {
    *os << c.name;
}

class RaycastFilters : public RaycastTest, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(RaycastFilters, DecideWhatCountsAsHit) {
    const FilterCase& c = GetParam();
    front->raycastTarget = c.frontTakesRaycasts;
    if (c.passThroughOnFront) {
        front->gameObject()->AddComponent<PassThrough>();
    }
    if (c.passThroughOnPanel) {
        panel->AddComponent<PassThrough>();
    }
    // The panel has a group in every case, so only its blocksRaycasts value varies. When it does
    // not block, both images drop out, unless front has a group that ignores its parents: then
    // front is hit and back still is not.
    panel->AddComponent<CanvasGroup>()->blocksRaycasts = c.panelGroupBlocks;
    if (c.frontGroupIgnoresParents) {
        front->gameObject()->AddComponent<CanvasGroup>()->ignoreParentGroups = true;
    }
    EXPECT_EQ(HitNames({0, 0}), c.hits);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RaycastFilters,
    ::testing::Values(FilterCase{"plain", true, false, false, true, false, {"front", "back"}},
                      FilterCase{"notATarget", false, false, false, true, false, {"back"}},
                      FilterCase{"filterPassesThrough", true, true, false, true, false, {"back"}},
                      FilterCase{"parentFilterVetoesChildren", true, false, true, true, false, {}},
                      FilterCase{"groupNotBlocking", true, false, false, false, false, {}},
                      FilterCase{"childGroupIgnoresParentGroup", true, false, false, false, true, {"front"}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// The steps build on each other: front stays inactive throughout, and back is enabled again before
// the canvas is disabled, so the last empty result can only come from the canvas.
TEST_F(RaycastTest, DisabledCanvasOrInactiveObjectIsNotHit) {
    front->gameObject()->SetActive(false);
    EXPECT_EQ(HitNames({0, 0}), (Names{"back"}));
    back->SetEnabled(false);
    EXPECT_EQ(HitNames({0, 0}), Names{});
    back->SetEnabled(true);
    canvas->SetEnabled(false);
    EXPECT_EQ(HitNames({-250, 0}), Names{});
}

TEST_F(RaycastTest, PointerOverUiIsKnownInUpdateOfThePressFrame) {
    auto* probe = scene->CreateGameObject("probe")->AddComponent<OverProbe>();
    Press({-250, 0});
    Release({-250, 0});
    Press({0, 700});  // empty screen
    // The frame of the release still reports its touch, so press, release and press give three
    // entries; the one for the release is not checked.
    ASSERT_EQ(probe->over.size(), 3u);
    EXPECT_TRUE(probe->over[0]);
    EXPECT_FALSE(probe->over[2]);
    EXPECT_FALSE(events->IsPointerOverGameObject());

    // A fully transparent image still takes presses (a screen lock).
    back->color = Color::clear();
    Release({0, 700});
    Press({-250, 0});
    EXPECT_TRUE(events->IsPointerOverGameObject());
    EXPECT_TRUE(events->IsPointerOverGameObject(Input::GetTouch(0).fingerId));
}

TEST_F(RaycastTest, CameraCanvasConvertsThroughItsCamera) {
    GameObject* cameraObject = scene->CreateGameObject("ui camera");
    cameraObject->transform()->localPosition = {50.0f, 0.0f, -10.0f};
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->orthographicSize = 6.4f;
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = camera;
    canvas->UpdateLayout();

    // The canvas fills the camera's view, so screen mapping is unchanged.
    EXPECT_EQ(HitNames({-250, 0}), (Names{"back"}));
    EXPECT_EQ(HitNames({0, 0}), (Names{"front", "back"}));
    const Vector3 centre = back->transform()->position();
    // back's centre is -100 units, at half a pixel per unit -50 pixels. The view is 12.8 world
    // units high (twice 6.4) over 960 pixels, so that is about -0.667 from the camera's x of 50,
    // or 49.333.
    EXPECT_NEAR(centre.x, 50.0f + (-100.0f * 0.5f) * (12.8f / 960.0f), 1e-4f);
    EXPECT_NEAR(centre.z, -10.0f + canvas->planeDistance, 1e-4f);

    camera->SetEnabled(false);  // an unseen canvas takes no presses
    EXPECT_EQ(HitNames({-250, 0}), Names{});
}

}  // namespace
}  // namespace platform::uitest
