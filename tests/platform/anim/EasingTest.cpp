/*
 * Checks four easing curves against values worked out here rather than stored. A table sends each
 * through Evaluate at the start, the middle, the end and beyond both, then a second test calls the
 * curve functions directly, including the forms that take a start and an end value.
 */
#include "platform/anim/Easing.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace platform {
namespace {

TEST(EasingTest, ValuesAtStartMiddleAndEnd) {
    struct Case {
        Ease ease;
        float at0, atHalf, at1;
    };
    // The bounce's middle: (sin(0.5 pi (0.2 + 2.5 / 8)) * 0.5^2.2 + 0.5) * (1 + 0.6).
    const float bounceHalf = (std::sin(0.5f * 3.14159265f * 0.5125f) * std::pow(0.5f, 2.2f) + 0.5f) * 1.6f;
    const Case cases[] = {
        {Ease::Linear, 0.0f, 0.5f, 1.0f},
        {Ease::InOutSine, 0.0f, 0.5f, 1.0f},
        {Ease::Hermite, 0.0f, 0.5f, 1.0f},
        {Ease::Bounce, 0.0f, bounceHalf, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(Easing::Evaluate(c.ease, 0.0f), c.at0, 1e-6f);
        // The middle gets a wider tolerance than the ends, as the bounce's goes through sin and
        // pow; it comes to about 1.051.
        EXPECT_NEAR(Easing::Evaluate(c.ease, 0.5f), c.atHalf, 1e-5f);
        EXPECT_NEAR(Easing::Evaluate(c.ease, 1.0f), c.at1, 1e-6f);
        // Progress outside [0, 1] is clamped, never extrapolated.
        EXPECT_NEAR(Easing::Evaluate(c.ease, -2.0f), c.at0, 1e-6f);
        EXPECT_NEAR(Easing::Evaluate(c.ease, 3.0f), c.at1, 1e-6f);
    }
}

TEST(EasingTest, ShapesBetweenTheEnds) {
    // Sine and Hermite start slower than linear; the bounce overshoots its target before settling.
    EXPECT_NEAR(Easing::InOutSine(0.25f), (1.0f - std::cos(3.14159265f * 0.25f)) / 2.0f, 1e-6f);
    EXPECT_NEAR(Easing::Hermite(0.25f), 0.0625f * 2.5f, 1e-6f);
    EXPECT_GT(Easing::Bounce(0.5f), 1.0f);
    // Half way, Hermite gives 0.5, so 2 + (6 - 2) * 0.5 = 4.
    EXPECT_NEAR(Easing::Hermite(2.0f, 6.0f, 0.5f), 4.0f, 1e-6f);
    EXPECT_NEAR(Easing::Bounce(10.0f, 20.0f, 1.0f), 20.0f, 1e-5f);
}

}  // namespace
}  // namespace platform
