// How the demo player reads what it sees: which way it swings for a thing coming at the character, when it
// leaves a thing alone, and when it swings into an air bubble.
#include "app/AutoPlayer.hpp"
#include "app/ThreatWatch.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using app::AutoPlayer;
using app::ThreatWatch;
using platform::Vector2;

// The character hangs still below its rope; one metre of swipe adds about three metres a second.
const Vector2 kHanging(0.0f, -3.4f);
constexpr float kKick = 2.8f;

ThreatWatch::Sighting Falling(float x, float y, float vy, float half = 0.46f) {
    return {Vector2(x, y), Vector2(0.0f, vy), 0.0f, Vector2(half, half), false};
}

struct Case {
    const char* name;
    std::vector<ThreatWatch::Sighting> threats;
    bool danger;
    // -1 a swipe to the left now, +1 to the right, 0 none yet.
    int swipe;
};

class DodgePlanTest : public ::testing::TestWithParam<Case> {};

TEST_P(DodgePlanTest, TheSwipeGoesAwayFromWhatComesAndOnlyWhenItMatters) {
    const Case& c = GetParam();
    const AutoPlayer::DodgePlan plan = AutoPlayer::PlanDodge(c.threats, kHanging, Vector2(0, 0), kKick);
    EXPECT_EQ(plan.danger, c.danger);
    const int side = !plan.swipe ? 0 : (*plan.swipe > 0 ? 1 : -1);
    EXPECT_EQ(side, c.swipe) << (plan.swipe ? *plan.swipe : 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Threats, DodgePlanTest,
                         ::testing::Values(
                             // Half a second off, a little to the right of the character's line: swing left.
                             Case{"JustRightAndClose", {Falling(0.3f, -0.4f, -6.0f)}, true, -1},
                             Case{"JustLeftAndClose", {Falling(-0.3f, -0.4f, -6.0f)}, true, 1},
                             // Two seconds off: seen, but a swing now would be spent before it arrives.
                             Case{"OnTheLineButFarOff", {Falling(0.2f, 4.6f, -4.0f)}, true, 0},
                             // Falling past the character's side with room to spare, or rising away from it.
                             Case{"WideOfTheCharacter", {Falling(2.0f, -0.4f, -6.0f)}, false, 0},
                             Case{"GoingAway", {Falling(0.0f, 0.5f, 3.0f)}, false, 0}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(DodgePlanTest, ShortOfBreathItSwingsIntoABubbleThatWouldPassBy) {
    // A bubble rising in the right lane, level with the character in about half a second.
    const ThreatWatch::Sighting right{Vector2(1.5f, -4.0f), Vector2(0.0f, 1.25f), 0.0f, Vector2(0.6f, 0.6f),
                                      false};
    const std::optional<float> swing = AutoPlayer::PlanReach({right}, kHanging, Vector2(0, 0), kKick);
    ASSERT_TRUE(swing.has_value());
    EXPECT_GT(*swing, 0.0f);

    // One rising straight into the character needs no swipe, and no bubble in sight none either.
    const ThreatWatch::Sighting below{Vector2(0.0f, -4.4f), Vector2(0.0f, 1.25f), 0.0f, Vector2(0.6f, 0.6f),
                                      false};
    EXPECT_FALSE(AutoPlayer::PlanReach({below}, kHanging, Vector2(0, 0), kKick).has_value());
    EXPECT_FALSE(AutoPlayer::PlanReach({}, kHanging, Vector2(0, 0), kKick).has_value());
}

}  // namespace
