/*
 * Checks that a curve gives the right value between, on and outside its keys, and that it sorts
 * the keys it is given. Outside its keys a curve holds the nearest end value.
 */
#include "platform/anim/AnimationCurve.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

namespace platform {
namespace {

TEST(AnimationCurveTest, SamplesEachInterpolation) {
    struct Case {
        const char* what;
        AnimationCurve curve;
        float time;
        float expected;
    };
    const AnimationCurve linear = AnimationCurve::Linear(1.0f, 10.0f, 3.0f, 20.0f);
    const AnimationCurve smooth = AnimationCurve::EaseInOut(0.0f, 0.0f, 2.0f, 4.0f);
    // A key holds its value until the time of the next key is reached.
    const AnimationCurve steps = AnimationCurve::Steps({{0.0f, 1.0f}, {0.5f, 2.0f}, {1.0f, 3.0f}});
    // A slope of 2 per second over a 2 s segment: the same as a straight line from 0 to 4.
    const AnimationCurve sloped{{0.0f, 0.0f, 0.0f, 2.0f}, {2.0f, 4.0f, 2.0f, 0.0f}};
    // The smooth quarter is 0.5 s of 2 s: 3 * 0.25^2 - 2 * 0.25^3 = 0.15625 of the rise of 4.
    const Case cases[] = {
        {"linear before the first key", linear, 0.0f, 10.0f},
        {"linear at its middle", linear, 2.0f, 15.0f},
        {"linear after the last key", linear, 9.0f, 20.0f},
        {"smooth at its middle", smooth, 1.0f, 2.0f},
        {"smooth at a quarter eases in", smooth, 0.5f, 4.0f * 0.15625f},
        {"step holds its value", steps, 0.49f, 1.0f},
        {"step changes at the key", steps, 0.5f, 2.0f},
        {"step after the last key", steps, 5.0f, 3.0f},
        {"tangents shape the segment", sloped, 0.5f, 1.0f},
        {"empty curve", AnimationCurve(), 1.0f, 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f) << c.what;
    }
}

TEST(AnimationCurveTest, KeysAreKeptInTimeOrder) {
    AnimationCurve curve;
    curve.AddKey({2.0f, 20.0f, 0.0f, 0.0f, Interpolation::Linear});
    curve.AddKey({0.0f, 0.0f, 0.0f, 0.0f, Interpolation::Linear});
    curve.AddKey({1.0f, 5.0f, 0.0f, 0.0f, Interpolation::Linear});
    // Halfway between 0 and 5, then between 5 and 20: correct only if the keys added out of order
    // were sorted.
    EXPECT_NEAR(curve.Evaluate(0.5f), 2.5f, 1e-6f);
    EXPECT_NEAR(curve.Evaluate(1.5f), 12.5f, 1e-6f);
    EXPECT_FLOAT_EQ(curve.EndTime(), 2.0f);
    // A second key at an occupied time is refused, even with another value.
    EXPECT_THROW(curve.AddKey({1.0f, 7.0f}), std::logic_error);
}

}  // namespace
}  // namespace platform
