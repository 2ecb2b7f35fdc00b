/*
 * Fixes the edge cases of the vector, scalar, colour and rectangle helpers: zero lengths,
 * parameters out of range, halves, overshoot and wrapping. Each test stands alone and needs no
 * scene.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "platform/engine/Math.hpp"

namespace platform {
namespace {

TEST(Math, NormalizingAZeroVectorGivesZeroNotNaN) {
    EXPECT_EQ(Vector3::zero().Normalized(), Vector3::zero());
    // A length of 1e-7 is not zero but already counts as too short to divide by.
    EXPECT_EQ(Vector2(1e-7f, 0.0f).Normalized(), Vector2::zero());
    EXPECT_FLOAT_EQ(Vector3(3.0f, 0.0f, 4.0f).Normalized().Magnitude(), 1.0f);
    EXPECT_EQ(Vector3::Angle(Vector3::zero(), Vector3::up()), 0.0f);
}

TEST(Math, LerpsClampTheirParameter) {
    EXPECT_EQ(Mathf::Lerp(2.0f, 4.0f, 1.5f), 4.0f);
    EXPECT_EQ(Mathf::Lerp(2.0f, 4.0f, -1.0f), 2.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f);
    EXPECT_EQ(Vector3::Lerp(Vector3::zero(), Vector3::one(), 2.0f), Vector3::one());
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 2.0f), Color::white());
    // Equal ends would mean a division by zero; the result is defined as 0.
    EXPECT_EQ(Mathf::InverseLerp(1.0f, 1.0f, 5.0f), 0.0f);
    EXPECT_EQ(Mathf::InverseLerp(0.0f, 10.0f, 2.5f), 0.25f);
}

TEST(Math, RoundingTakesHalvesToEven) {
    EXPECT_EQ(Mathf::RoundToInt(2.5f), 2);
    EXPECT_EQ(Mathf::RoundToInt(3.5f), 4);
    EXPECT_EQ(Mathf::RoundToInt(-2.5f), -2);
    // Floor goes down, not towards zero: cutting off the fraction would give 0.
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
}

TEST(Math, MoveTowardsAndSmoothDampNeverOvershoot) {
    EXPECT_EQ(Mathf::MoveTowards(0.0f, 1.0f, 5.0f), 1.0f);
    EXPECT_EQ(Mathf::MoveTowards(0.0f, -1.0f, 0.25f), -0.25f);
    // The distance is 5, less than the allowed 10, so the move lands exactly on the target.
    EXPECT_EQ(Vector2::MoveTowards({0, 0}, {3, 4}, 10.0f), Vector2(3, 4));
    float value = 0.0f;
    float velocity = 0.0f;
    // 600 steps of 1/60 are ten seconds, long enough to settle with a smoothing time of 0.3. The
    // assertion stops at the first overshoot.
    for (int i = 0; i < 600; ++i) {
        value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
        ASSERT_LE(value, 10.0f);
    }
    EXPECT_NEAR(value, 10.0f, 1e-3f);
}

TEST(Math, AnglesWrapTheShortWay) {
    // The plain difference is -340; adding a full turn gives 20.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10.0f, 350.0f), -20.0f);
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1.0f, 3.0f), 2.0f);
    // The value climbs to 2 and comes back: 4 - 3.5 = 0.5.
    EXPECT_FLOAT_EQ(Mathf::PingPong(3.5f, 2.0f), 0.5f);
}

TEST(Math, RectContainsItsMinimumEdgeButNotItsMaximum) {
    const Rect rect(0.0f, 0.0f, 2.0f, 1.0f);
    EXPECT_TRUE(rect.Contains({0.0f, 0.0f}));
    EXPECT_FALSE(rect.Contains({2.0f, 0.5f}));
    EXPECT_TRUE(rect.Overlaps(Rect(1.5f, 0.5f, 1.0f, 1.0f)));
    // Touching edges share no area, so this is no overlap.
    EXPECT_FALSE(rect.Overlaps(Rect(2.0f, 0.0f, 1.0f, 1.0f)));
}

}  // namespace
}  // namespace platform
