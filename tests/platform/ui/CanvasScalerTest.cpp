/*
 * Checks how the canvas scale follows the screen size. Each case sets up a headless screen and a
 * match value, lays the canvas out, and then compares the scale, the canvas size and its world
 * corners. The constant mode, which leaves the screen out, has a test of its own.
 */
#include "platform/ui/CanvasScaler.hpp"

#include <gtest/gtest.h>

#include <ostream>

#include "UiFixture.hpp"

namespace platform::uitest {
namespace {

struct ScaleCase {
    const char* name;
    int width;
    int height;
    float match;
    float scale;
};

void PrintTo(const ScaleCase& c, std::ostream* os) {
    *os << c.name;
}

class CanvasScale : public UiFixture, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(CanvasScale, FollowsTheScreenAgainstTheReference) {
    const ScaleCase& c = GetParam();
    // The screen size has to be set before the layout call, which derives the scale and the canvas
    // rect from it.
    Graphics::InitHeadless(c.width, c.height);
    scaler->matchWidthOrHeight = c.match;
    canvas->UpdateLayout();

    EXPECT_NEAR(scaler->scaleFactor(), c.scale, 1e-4f);
    EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f);
    // The canvas is the screen in canvas units, and its corners are the screen's corners.
    const auto* rect = canvas->GetComponent<RectTransform>();
    // Size times scale must give back the screen. With tabletWidth the scale is 1536 / 1080, so
    // the canvas is 1080 x 1440 units.
    EXPECT_NEAR(rect->rect().width * c.scale, static_cast<float>(c.width), 1e-2f);
    EXPECT_NEAR(rect->rect().height * c.scale, static_cast<float>(c.height), 1e-2f);
    const auto corners = rect->GetWorldCorners();
    EXPECT_NEAR(corners[0].x, 0.0f, 1e-2f);
    EXPECT_NEAR(corners[0].y, 0.0f, 1e-2f);
    // Index 2 is the corner opposite index 0, so these two fix the whole rectangle.
    EXPECT_NEAR(corners[2].x, static_cast<float>(c.width), 1e-2f);
    EXPECT_NEAR(corners[2].y, static_cast<float>(c.height), 1e-2f);
}

// Match 0 takes the width ratio against 1080 and 1 the height ratio against 1920. At 0.5 the
// result is the square root of 1.4222 x 1.0667, about 1.2317; a plain average would be 1.2444 and
// fail the tolerance.
INSTANTIATE_TEST_SUITE_P(Screens, CanvasScale,
                         ::testing::Values(ScaleCase{"halfSizeWidth", 540, 960, 0.0f, 0.5f},
                                           ScaleCase{"halfSizeHeight", 540, 960, 1.0f, 0.5f},
                                           ScaleCase{"tabletWidth", 1536, 2048, 0.0f, 1536.0f / 1080.0f},
                                           ScaleCase{"tabletHeight", 1536, 2048, 1.0f, 2048.0f / 1920.0f},
                                           // The geometric mean of the two ratios.
                                           ScaleCase{"tabletBlend", 1536, 2048, 0.5f, 1.2316795f}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(UiFixture, ConstantPixelSizeIgnoresTheScreen) {
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
    scaler->constantScaleFactor = 2.0f;
    // Exact comparison works here because 2 is representable and is passed through unchanged.
    EXPECT_EQ(scaler->scaleFactor(), 2.0f);
    EXPECT_EQ(canvas->scaleFactor(), 2.0f);
}

}  // namespace
}  // namespace platform::uitest
