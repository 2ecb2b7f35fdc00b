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

// A character held aside by a steady push: what the player learns of where it hangs, from watching it.
struct Held {
    const char* name;
    float rest;
    // Learnt from looks a tenth of a second apart, with a swipe's push in the middle of them.
    bool swipeInTheMiddle;
};

class RestPointTest : public ::testing::TestWithParam<Held> {};

TEST_P(RestPointTest, WatchingTheSwingTellsWhereTheCharacterComesToRest) {
    const Held& c = GetParam();
    ThreatWatch watch;
    // A swing out of a swipe, about wherever the push holds it; a second swipe may kick it again late on.
    Vector2 from(c.rest + 1.0f, kHanging.y);
    Vector2 kicked(-4.0f, 0.0f);
    float since = 0.0f;
    constexpr int kSecondSwipe = 9;
    for (int look = 0; look <= 12; ++look) {
        const float t = 0.1f * static_cast<float>(look);
        const bool pushed = c.swipeInTheMiddle && look == kSecondSwipe;
        if (pushed) {
            const float dt = 0.001f;
            const Vector2 at = ThreatWatch::SwingAt(from, kicked, t - since, c.rest);
            kicked = (ThreatWatch::SwingAt(from, kicked, t - since + dt, c.rest) - at) * (1.0f / dt) +
                     Vector2(6.0f, 0.0f);
            from = at;
            since = t;
        }
        const float dt = 0.001f;
        const Vector2 at = ThreatWatch::SwingAt(from, kicked, t - since, c.rest);
        const Vector2 velocity =
            (ThreatWatch::SwingAt(from, kicked, t - since + dt, c.rest) - at) * (1.0f / dt);
        watch.Follow(at, velocity, t, pushed);
    }
    EXPECT_NEAR(watch.rest(), c.rest, 0.1f);
    watch.Forget();
    EXPECT_EQ(watch.rest(), 0.0f) << "a new character starts from the hanging line";
}

INSTANTIATE_TEST_SUITE_P(Pushes, RestPointTest,
                         ::testing::Values(Held{"StillAir", 0.0f, false}, Held{"GustToTheLeft", -1.4f, false},
                                           Held{"GustToTheRight", 1.2f, false},
                                           Held{"GustAndASwipe", -1.4f, true}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(DodgePlanTest, ACharacterHeldAsideByTheWindIsJudgedWhereItHangs) {
    // Held still near the left wall; something comes down the left lane, a second off.
    const Vector2 held(-1.5f, kHanging.y);
    const std::vector<ThreatWatch::Sighting> lane{Falling(-2.0f, 4.0f, -7.0f, 0.5f)};
    ThreatWatch::Figure still;
    still.rest = 0.0f;
    // Taken for a character about to swing back to the middle, the thing would pass it by...
    EXPECT_FALSE(AutoPlayer::PlanDodge(lane, held, Vector2(0, 0), kKick, still).danger);
    // ...but held where it is, it is in the thing's way.
    ThreatWatch::Figure windy;
    windy.rest = -1.5f;
    EXPECT_TRUE(AutoPlayer::PlanDodge(lane, held, Vector2(0, 0), kKick, windy).danger);
    // Closer, the swipe goes right, away from the lane and the wall.
    const std::vector<ThreatWatch::Sighting> near{Falling(-2.0f, -0.6f, -7.0f, 0.5f)};
    const AutoPlayer::DodgePlan plan = AutoPlayer::PlanDodge(near, held, Vector2(0, 0), kKick, windy);
    ASSERT_TRUE(plan.swipe.has_value());
    EXPECT_GT(*plan.swipe, 0.0f);
}

TEST(DodgePlanTest, HeldInAThingNoSwingClearsItStillSwingsOutOfItAtTheLastMoment) {
    // A wide thing sinking slowly over the character, a little to its right: no swing clears it within the
    // swing's time, but swinging left cuts short the time spent in it.
    const std::vector<ThreatWatch::Sighting> over{Falling(0.3f, kHanging.y, -1.0f, 0.9f)};
    const AutoPlayer::DodgePlan plan = AutoPlayer::PlanDodge(over, kHanging, Vector2(0, 0), kKick);
    EXPECT_TRUE(plan.danger);
    ASSERT_TRUE(plan.swipe.has_value()) << "a character held in the thing is not left there";
    EXPECT_LT(*plan.swipe, 0.0f);
    // Swinging out spends less time inside than staying.
    const float stay = ThreatWatch::Exposure(over, kHanging, Vector2(0, 0), 0.8f, 0.15f);
    const float swung = ThreatWatch::Exposure(over, kHanging, Vector2(*plan.swipe * kKick, 0), 0.8f, 0.15f);
    EXPECT_LT(swung, stay);
}

TEST(DodgePlanTest, TheBodyBelowTheRopesGripIsMinded) {
    // Something passing half a metre below the point the rope holds and a little to the side.
    const std::vector<ThreatWatch::Sighting> low{Falling(0.8f, kHanging.y - 0.9f, 0.0f, 0.3f)};
    ThreatWatch::Figure grip;
    EXPECT_GT(ThreatWatch::Closest(low, kHanging, Vector2(0, 0), 0.5f, grip).gap, 0.0f);
    ThreatWatch::Figure body;
    body.centre = Vector2(0.0f, -0.45f);
    body.halfSize = Vector2(0.0f, 0.3f);
    EXPECT_LT(ThreatWatch::Closest(low, kHanging, Vector2(0, 0), 0.5f, body).gap, 0.0f);
}

}  // namespace
