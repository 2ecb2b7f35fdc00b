/*
 * Renders small UI trees and judges the result by the colour of single pixels. Most tests build
 * images under the fixture's canvas, draw them through a camera into an off-screen target with
 * Shoot, then sample canvas points with At and compare with Near. Sample points are chosen inside
 * or outside the expected shapes, far from edges. The last test skips the camera and reads the
 * screen after a whole frame instead.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>

#include "UiFixture.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/RenderTexture.hpp"
#include "platform/render/Texture2D.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/RectMask2D.hpp"
#include "platform/ui/Text.hpp"

namespace platform::uitest {
namespace {

// Compares red, green and blue within a tolerance that absorbs rounding in blending. Alpha is
// ignored.
bool Near(Color32 actual, Color32 expected, int tolerance = 6) {
    auto close = [tolerance](int a, int b) { return std::abs(a - b) <= tolerance; };
    return close(actual.r, expected.r) && close(actual.g, expected.g) && close(actual.b, expected.b);
}

constexpr Color32 kBlack{0, 0, 0, 255};
constexpr Color32 kWhite{255, 255, 255, 255};
constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kGreen{0, 255, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};

// The canvas drawn by a camera into a 108 x 192 target: 0.1 pixels per canvas unit, canvas (0, 0) at
// pixel (54, 96).
class CanvasDrawTest : public UiFixture {
  protected:
    void SetUp() override {
        // The base set-up comes first because the scene and canvas used below belong to it.
        UiFixture::SetUp();
        target = RenderTexture::Create(108, 192);
        GameObject* cameraObject = scene->CreateGameObject("ui camera");
        cameraObject->transform()->localPosition = {0.0f, 0.0f, -10.0f};
        camera = cameraObject->AddComponent<Camera>();
        camera->orthographicSize = 1.0f;
        camera->backgroundColor = Color::black();
        camera->targetTexture = target;
        // Switches the canvas to being drawn by this camera, on a plane 5 units in front of it.
        // The target was assigned above, so the picture goes there and not to the screen.
        canvas->renderMode = RenderMode::ScreenSpaceCamera;
        canvas->worldCamera = camera;
        canvas->planeDistance = 5.0f;
    }

    // Draws the present state and reads it back. At looks at the picture taken here, so changes to
    // the tree show only after another call.
    void Shoot() {
        camera->Render();
        picture = target->ReadPixels();
        ASSERT_NE(picture, nullptr);
    }
    Color32 At(Vector2 canvasPoint) const {
        // For example, canvas (250, 0) is pixel (79, 96), and (0, 800) is pixel (54, 176), still
        // inside the 192 rows. Points beyond 540 across or 960 up or down would fall outside the
        // picture.
        return picture->GetPixel32(static_cast<int>(54.0f + canvasPoint.x * 0.1f),
                                   static_cast<int>(96.0f + canvasPoint.y * 0.1f));
    }

    std::shared_ptr<RenderTexture> target;
    std::shared_ptr<Texture2D> picture;
    Camera* camera = nullptr;
};

struct AlphaCase {
    const char* name;
    float panelAlpha;
    float innerAlpha;
    bool innerIgnoresParents;
    // The expected channel value of white drawn over black, which is 255 times the effective
    // alpha: 0.5 gives 128 and 0.5 x 0.5 gives 64.
    int grey;
};

// Found by the test framework through argument lookup, so that a failing case is reported by name.
void PrintTo(const AlphaCase& c, std::ostream* os) {
    *os << c.name;
}

// WithParamInterface adds the parameter without a second test base class, which TestWithParam
// would bring in beside the fixture.
class GroupAlpha : public CanvasDrawTest, public ::testing::WithParamInterface<AlphaCase> {};

TEST_P(GroupAlpha, MultipliesTheDrawnAlphaDownTheTree) {
    const AlphaCase& c = GetParam();
    GameObject* panel = scene->CreateGameObject("panel", canvas->transform());
    panel->AddComponent<RectTransform>()->SetSizeDelta({1080, 1920});
    panel->AddComponent<CanvasGroup>()->alpha = c.panelAlpha;
    GameObject* inner = scene->CreateGameObject("inner", panel->transform());
    inner->AddComponent<RectTransform>()->SetSizeDelta({1080, 1920});
    auto* group = inner->AddComponent<CanvasGroup>();
    group->alpha = c.innerAlpha;
    // When set, the panel's alpha no longer counts: a panel at 0.2 over an inner group at 1 still
    // gives full white.
    group->ignoreParentGroups = c.innerIgnoresParents;
    AddImage("white", {0, 0}, {600, 600}, inner->transform());

    Shoot();
    const auto grey = static_cast<std::uint8_t>(c.grey);
    // The channel is cast to int for the message, since a byte would be printed as a character.
    EXPECT_TRUE(Near(At({0, 0}), {grey, grey, grey, 255})) << int(At({0, 0}).r);
    // The image reaches only 300 units up, so this point shows the background.
    EXPECT_TRUE(Near(At({0, 500}), kBlack));
}

INSTANTIATE_TEST_SUITE_P(Cases, GroupAlpha,
                         ::testing::Values(AlphaCase{"opaque", 1.0f, 1.0f, false, 255},
                                           AlphaCase{"half", 0.5f, 1.0f, false, 128},
                                           AlphaCase{"halfOfHalf", 0.5f, 0.5f, false, 64},
                                           AlphaCase{"innerIgnoresPanel", 0.2f, 1.0f, true, 255},
                                           AlphaCase{"hidden", 0.0f, 1.0f, false, 0}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(CanvasDrawTest, HierarchyOrderIsDrawOrder) {
    Image* parent = AddImage("red", {0, 0}, {600, 600}, nullptr, Color::red());
    AddImage("green child", {0, 0}, {200, 200}, parent->transform(), Color::green());
    // Spans x from 150 to 350 and so overlaps the red parent, which ends at 300. It is drawn after
    // the parent and its child, being a later sibling.
    AddImage("blue sibling", {250, 0}, {200, 200}, nullptr, Color::blue());
    Shoot();
    EXPECT_TRUE(Near(At({0, 0}), kGreen));
    // Inside the red square, which reaches -300, but left of the green child, which ends at -100.
    EXPECT_TRUE(Near(At({-200, 0}), kRed));
    EXPECT_TRUE(Near(At({250, 0}), kBlue));  // over the red parent
    EXPECT_TRUE(Near(At({0, 800}), kBlack));
}

TEST_F(CanvasDrawTest, FilledImageHalfCoversHalf) {
    Image* bar = AddImage("bar", {0, 0}, {800, 200});
    bar->type = Image::Type::Filled;
    bar->fillMethod = Image::FillMethod::Horizontal;
    // The bar runs from -400 to 400, so half of it ends at 0. The samples at -50 and 50 straddle
    // that end.
    bar->fillAmount = 0.5f;
    Shoot();
    EXPECT_TRUE(Near(At({-350, 0}), kWhite));
    EXPECT_TRUE(Near(At({-50, 0}), kWhite));
    EXPECT_TRUE(Near(At({50, 0}), kBlack));
    EXPECT_TRUE(Near(At({350, 0}), kBlack));
}

TEST_F(CanvasDrawTest, DisabledCanvasesHideTheirTrees) {
    GameObject* menu = scene->CreateGameObject("menu", canvas->transform());
    menu->AddComponent<RectTransform>()->SetSizeDelta({1080, 1920});
    auto* menuCanvas = menu->AddComponent<Canvas>();
    AddImage("menu item", {0, 300}, {200, 200}, menu->transform());
    AddImage("hud item", {0, -300}, {200, 200});

    // Only the nested canvas goes dark; the item directly under the root canvas is still drawn.
    menuCanvas->SetEnabled(false);
    Shoot();
    EXPECT_TRUE(Near(At({0, 300}), kBlack));
    EXPECT_TRUE(Near(At({0, -300}), kWhite));

    // The nested canvas is enabled again, yet its item stays hidden, because disabling the root
    // canvas covers the trees of canvases below it.
    menuCanvas->SetEnabled(true);
    canvas->SetEnabled(false);
    Shoot();
    EXPECT_TRUE(Near(At({0, 300}), kBlack));
    EXPECT_TRUE(Near(At({0, -300}), kBlack));
}

TEST_F(CanvasDrawTest, RectMaskClipsChildren) {
    Image* viewport = AddImage("viewport", {0, 0}, {400, 400}, nullptr, Color::black());
    viewport->gameObject()->AddComponent<RectMask2D>();
    // The row reaches 500 to either side, but the viewport ends at 200. Without the clip the
    // samples at 350 and -350 would be green.
    AddImage("row", {0, 0}, {1000, 100}, viewport->transform(), Color::green());
    Shoot();
    EXPECT_TRUE(Near(At({150, 0}), kGreen));
    EXPECT_TRUE(Near(At({350, 0}), kBlack));
    EXPECT_TRUE(Near(At({-350, 0}), kBlack));
}

TEST_F(CanvasDrawTest, RichTextDrawsRunsInTheirColours) {
    GameObject* labelObject = scene->CreateGameObject("label", canvas->transform());
    labelObject->AddComponent<RectTransform>()->SetSizeDelta({1000, 400});
    auto* label = labelObject->AddComponent<Text>();
    label->fontSize = 200;
    label->fontStyle = FontStyle::Bold;
    label->alignment = TextAnchor::MiddleCenter;
    label->color = Color::red();
    label->text = "<#00ff00>MM</color>MM";
    Shoot();

    int green = 0;
    int red = 0;
    int outside = 0;
    for (int y = 0; y < picture->height(); ++y) {
        for (int x = 0; x < picture->width(); ++x) {
            const Color32 p = picture->GetPixel32(x, y);
            // The label's 1000 x 400 rect in pixels: 54 plus or minus 50 across and 96 plus or
            // minus 20 up and down.
            const bool inRect = x >= 4 && x < 104 && y >= 76 && y < 116;
            // Only clearly coloured pixels count. Glyph edges blended with the black background
            // can fall in neither group.
            if (p.g > 150 && p.r < 80) {
                // Four equal letters are centred, so the two runs meet at x = 54. A pixel on the
                // wrong side takes 1000 off the count, which pulls it below the minimum checked at
                // the end.
                green += x < 54 ? 1 : -1000;  // the green run comes first
            } else if (p.r > 150 && p.g < 80) {
                red += x >= 54 ? 1 : -1000;
            }
            outside += !inRect && (p.r > 40 || p.g > 40) ? 1 : 0;
        }
    }
    EXPECT_GT(green, 20);
    EXPECT_GT(red, 20);
    EXPECT_EQ(outside, 0);
}

TEST_F(UiFixture, OverlayCanvasDrawsOnTheScreen) {
    Image* corner = AddImage("corner", {0, 0}, {100, 100}, nullptr, Color::blue());
    auto* rect = corner->GetComponent<RectTransform>();
    // Anchors and pivot all at the lower left pin the square to the screen's corner, with pixel
    // (0, 0) there.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetPivot({0, 0});
    rect->SetAnchoredPosition({0, 0});
    Graphics::RenderFrame();
    const auto screen = Graphics::ReadScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(Near(screen->GetPixel32(10, 10), kBlue));  // 100 canvas units are 50 pixels
    // The square ends at pixel 50 in both directions, so 60 is just past it on each axis.
    EXPECT_FALSE(Near(screen->GetPixel32(60, 10), kBlue));
    EXPECT_FALSE(Near(screen->GetPixel32(10, 60), kBlue));
}

}  // namespace
}  // namespace platform::uitest
