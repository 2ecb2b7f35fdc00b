/*
 * Draws flat coloured squares and looks at single points of the picture to see which sprite won,
 * what was left out and what was cleared. Most tests shoot the fixture camera's target and read it
 * at world positions; the one with two cameras reads the screen by pixel. Every expected colour is
 * a pure one, so a wrong order, mask or mirror shows up as a different colour rather than a shade.
 */
#include <gtest/gtest.h>

#include "RenderFixture.hpp"
#include "platform/render/Material.hpp"

namespace platform::rendertest {
namespace {

constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};
constexpr Color32 kBlack{0, 0, 0, 255};

// One pair of overlapping squares. A layer, an order and a z are given for each, and onTop is the
// colour expected where they overlap. The name labels failures and also becomes part of the test's
// name.
struct OverlapCase {
    const char* name;
    const char* redLayer;
    int redOrder;
    float redZ;
    const char* blueLayer;
    int blueOrder;
    float blueZ;
    Color32 onTop;
};

class SortingTest : public RenderFixture, public ::testing::WithParamInterface<OverlapCase> {};

TEST_P(SortingTest, DecidesWhichOverlappingSpriteShows) {
    const OverlapCase& c = GetParam();
    // Listed from back to front: a later layer is drawn over an earlier one.
    SortingLayers::SetOrder({"Background", "Default", "Foreground"});
    // Red is always created before blue, which the full-tie case relies on: with everything equal,
    // the later square shows.
    SpriteRenderer* red = AddSquare("red", Color::red(), {-0.25f, 0.0f, c.redZ});
    SpriteRenderer* blue = AddSquare("blue", Color::blue(), {0.25f, 0.0f, c.blueZ});
    red->SetSortingLayerName(c.redLayer);
    red->sortingOrder = c.redOrder;
    blue->SetSortingLayerName(c.blueLayer);
    blue->sortingOrder = c.blueOrder;

    const auto picture = Shoot();
    EXPECT_TRUE(Near(At(*picture, 0.0f, 0.0f), c.onTop)) << c.name;
    // Where only one of them lies, it shows whatever the order.
    EXPECT_TRUE(Near(At(*picture, -0.6f, 0.0f), kRed)) << c.name;
    EXPECT_TRUE(Near(At(*picture, 0.6f, 0.0f), kBlue)) << c.name;
    EXPECT_TRUE(Near(At(*picture, 0.0f, 0.8f), kBlack)) << c.name;
}

// A smaller z is nearer to the camera. Each case sets a stronger rule against a weaker one where
// it can: in "order beats nearness" red is nearer at z = -1, yet blue wins with order 1 over 0,
// and in "layer beats order" red's order of 10 doesn't lift it out of Background.
INSTANTIATE_TEST_SUITE_P(
    Cases, SortingTest,
    ::testing::Values(
        OverlapCase{"higher order on top", "Default", 1, 0.0f, "Default", 0, 0.0f, kRed},
        OverlapCase{"order beats nearness", "Default", 0, -1.0f, "Default", 1, 0.0f, kBlue},
        OverlapCase{"layer beats order", "Background", 10, 0.0f, "Default", 0, 0.0f, kBlue},
        OverlapCase{"later layer on top", "Foreground", -5, 0.0f, "Default", 5, 0.0f, kRed},
        OverlapCase{"nearer on top at equal order", "Default", 0, 1.0f, "Default", 0, -1.0f, kBlue},
        OverlapCase{"creation breaks a full tie", "Default", 0, 0.0f, "Default", 0, 0.0f, kBlue}),
    [](const auto& testInfo) {
        std::string name = testInfo.param.name;
        // GoogleTest doesn't accept spaces in parameter names. The names must also stay different
        // from each other after this change.
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST_F(RenderFixture, CullingMaskAndActivityDecideWhatIsDrawn) {
    SpriteRenderer* onLayer8 = AddSquare("layer 8", Color::blue(), {-0.5f, 0.5f, 0.0f}, 0.5f);
    onLayer8->gameObject()->SetLayer(8);
    AddSquare("layer 0", Color::red(), {0.5f, 0.5f, 0.0f}, 0.5f);
    SpriteRenderer* disabled = AddSquare("disabled", Color::green(), {-0.5f, -0.5f, 0.0f}, 0.5f);
    disabled->SetEnabled(false);
    SpriteRenderer* inactive = AddSquare("inactive", Color::green(), {0.5f, -0.5f, 0.0f}, 0.5f);
    inactive->gameObject()->SetActive(false);

    // Bit n of the mask stands for layer n, so this draws every layer except 8. The disabled
    // renderer and the inactive object are on layers the mask lets through, so only their own
    // state can hide them.
    camera->cullingMask = ~(1u << 8);
    auto picture = Shoot();
    EXPECT_TRUE(Near(At(*picture, -0.5f, 0.5f), kBlack));
    EXPECT_TRUE(Near(At(*picture, 0.5f, 0.5f), kRed));
    EXPECT_TRUE(Near(At(*picture, -0.5f, -0.5f), kBlack));
    EXPECT_TRUE(Near(At(*picture, 0.5f, -0.5f), kBlack));

    camera->cullingMask = 1u << 8;
    picture = Shoot();
    EXPECT_TRUE(Near(At(*picture, -0.5f, 0.5f), kBlue));
    EXPECT_TRUE(Near(At(*picture, 0.5f, 0.5f), kBlack));
}

TEST_F(RenderFixture, ClipPlanesAndClearFlags) {
    AddSquare("behind the camera", Color::red(), {0.0f, 0.0f, -20.0f});
    auto picture = Shoot();
    EXPECT_TRUE(Near(At(*picture, 0.0f, 0.0f), kBlack));

    AddSquare("in view", Color::blue(), {0.5f, 0.5f, 0.0f}, 0.5f);
    // Leaves the blue square in the target; without this shot, the check without clearing would
    // have nothing to find.
    Shoot();
    // Nothing to draw and no clearing: the last picture stays.
    camera->cullingMask = 0;
    camera->clearFlags = CameraClearFlags::Nothing;
    picture = Shoot();
    EXPECT_TRUE(Near(At(*picture, 0.5f, 0.5f), kBlue));
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color::green();
    // The mask is still 0, so the green can only come from clearing.
    picture = Shoot();
    EXPECT_TRUE(Near(At(*picture, 0.5f, 0.5f), {0, 255, 0, 255}));
}

TEST_F(RenderFixture, EnabledCamerasDrawByDepthIntoTheScreen) {
    camera->targetTexture = nullptr;
    camera->depth = 0.0f;
    AddSquare("low", Color::red(), {0.0f, 0.0f, 0.0f}, 2.0f)->gameObject()->SetLayer(1);
    GameObject* overObject = scene->CreateGameObject("Camera 2");
    overObject->transform()->localPosition = {0.0f, 0.0f, -10.0f};
    auto* over = overObject->AddComponent<Camera>();
    over->orthographicSize = 1.0f;
    over->depth = 1.0f;
    // Leaves the colours already on the screen alone; SolidColor here would wipe out the red
    // square drawn by the first camera.
    over->clearFlags = CameraClearFlags::Depth;
    over->cullingMask = 1u << 2;
    // Each camera sees just one layer, so neither square can be drawn by the wrong camera.
    camera->cullingMask = 1u << 1;
    AddSquare("high", Color::blue(), {0.0f, 0.0f, 0.0f}, 0.5f)->gameObject()->SetLayer(2);

    Graphics::RenderFrame();
    const auto screen = Graphics::ReadScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(Near(screen->GetPixel32(32, 32), kBlue));  // the deeper camera drew last
    // The small blue square doesn't reach this corner, so it shows what the second camera left
    // there.
    EXPECT_TRUE(Near(screen->GetPixel32(4, 4), kRed));     // and did not clear what the first drew
    EXPECT_EQ(Graphics::lastFrameStats().cameras, 2);
}

TEST_F(RenderFixture, SpriteFlipAndPivot) {
    // A sprite with its pivot at the bottom-left corner and its left half red, right half blue.
    auto texture = Texture2D::Create(4, 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            texture->SetPixel32(x, y, x < 2 ? kRed : kBlue);
        }
    }
    // Without blending between texels, the border between red and blue stays sharp.
    texture->SetFilterMode(FilterMode::Point);
    GameObject* object = scene->CreateGameObject("sprite");
    auto* renderer = object->AddComponent<SpriteRenderer>();
    // Four texels at 4 per unit make the sprite one unit wide. With the pivot in the corner it
    // covers x from 0 to 1, so x = 0.2 falls on the first texel and 0.8 on the last.
    renderer->sprite = Sprite::Create(texture, {0.0f, 0.0f}, 4.0f);
    auto picture = Shoot();
    EXPECT_TRUE(Near(At(*picture, 0.2f, 0.5f), kRed));
    EXPECT_TRUE(Near(At(*picture, 0.8f, 0.5f), kBlue));
    EXPECT_TRUE(Near(At(*picture, -0.5f, 0.5f), kBlack));

    // The sprite still covers 0 to 1, so x = 0.2 now shows what was at 0.8.
    renderer->flipX = true;  // the picture mirrors in place
    picture = Shoot();
    EXPECT_TRUE(Near(At(*picture, 0.2f, 0.5f), kBlue));
    EXPECT_TRUE(Near(At(*picture, 0.8f, 0.5f), kRed));
    EXPECT_TRUE(Near(At(*picture, -0.5f, 0.5f), kBlack));

    object->transform()->localScale = {-1.0f, 1.0f, 1.0f};  // a negative scale mirrors around the pivot
    // Switched off so that only the scale mirrors. The sprite now covers x from -1 to 0, and -0.2
    // shows what 0.2 showed at first.
    renderer->flipX = false;
    picture = Shoot();
    EXPECT_TRUE(Near(At(*picture, -0.2f, 0.5f), kRed));
    EXPECT_TRUE(Near(At(*picture, -0.8f, 0.5f), kBlue));
    EXPECT_TRUE(Near(At(*picture, 0.5f, 0.5f), kBlack));
}

}  // namespace
}  // namespace platform::rendertest
