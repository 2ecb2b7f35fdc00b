/*
 * Checks the finger trail and the speed lines of the game scene loaded at "Home". SetUp finds the
 * trail object and keeps pointers to its HandTrail and TrailRenderer, which the scene owns. The
 * drag tests inject touches in screen coordinates, advance frames and compare the recorded points
 * with the same positions in world space, converted by the camera that the trail itself uses. The
 * last test looks at the speed lines on their own.
 */
#include <gtest/gtest.h>

#include "game/core/HandTrail.hpp"
#include "game/core/SpeedEffect.hpp"
#include "platform/render/ParticleSystem.hpp"
#include "platform/render/SortingLayers.hpp"
#include "platform/render/TrailRenderer.hpp"
#include "tests/game/scenes/GameSceneFixture.hpp"

namespace {

using platform::Vector2;
using platform::Vector3;

class EffectsScenePartsTest : public GameSceneFixture {
  protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        LoadGame("Home");
        RunFrames(2);
        platform::GameObject* object = FindAny("HandTrail");
        ASSERT_NE(object, nullptr);
        hand = object->GetComponent<HandTrail>();
        trail = object->GetComponent<platform::TrailRenderer>();
        ASSERT_NE(hand, nullptr);
        ASSERT_NE(trail, nullptr);
        ASSERT_TRUE(hand->viewCamera);
    }

    // Uses the trail's own camera; the main camera frames the scene differently and would give
    // other world positions.
    Vector3 World(Vector2 screen) const {
        return hand->viewCamera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
    }
    // The trail's recorded points all lie on the segment from a to b (world), within a small margin.
    void ExpectPointsBetween(Vector3 a, Vector3 b) const {
        // A trail without points passes, so callers first check positionCount.
        for (int i = 0; i < trail->positionCount(); ++i) {
            const Vector3 p = trail->GetPosition(i);
            EXPECT_GE(p.x, std::min(a.x, b.x) - 1e-3f) << i;
            EXPECT_LE(p.x, std::max(a.x, b.x) + 1e-3f) << i;
            // The height expected on the segment at p.x: from (0, 0) to (2, 4), a point at x = 0.5
            // must have y = 1. The two ends must differ in x, or this divides by zero.
            EXPECT_NEAR(p.y, a.y + (b.y - a.y) * (p.x - a.x) / (b.x - a.x), 1e-3f) << i;
        }
    }

    HandTrail* hand = nullptr;
    platform::TrailRenderer* trail = nullptr;
};

TEST_F(EffectsScenePartsTest, TheTrailIsDrawnByTheCameraItFollowsFingersThrough) {
    EXPECT_EQ(trail->sortingLayerName(), "Default");
    EXPECT_EQ(trail->sortingOrder, HandTrail::kSortingOrder);
    // Turns the layer number into its mask bit, so layer 5 becomes 32.
    const std::uint32_t layerBit = 1u << static_cast<unsigned>(trail->gameObject()->layer());
    EXPECT_NE(hand->viewCamera->cullingMask & layerBit, 0u);
    // Together with the check above, this means that just one of the two cameras draws the trail.
    EXPECT_EQ(Controller().mainCamera->cullingMask & layerBit, 0u) << "drawn twice, in two framings";
}

TEST_F(EffectsScenePartsTest, TheTrailFollowsADragAndANewFingerStartsAFreshOne) {
    const Vector2 from(100.0f, 300.0f);
    const Vector2 to(400.0f, 600.0f);
    platform::Input::InjectTouchDown(0, from);
    RunFrames(1);
    EXPECT_TRUE(trail->emitting);
    constexpr int kSteps = 10;
    for (int i = 1; i <= kSteps; ++i) {
        // Ten equal steps of 30 by 30 pixels: the first move goes to (130, 330), the last to (400,
        // 600). One frame per step lets the trail record each position.
        platform::Input::InjectTouchMove(0, from + (to - from) * (static_cast<float>(i) / kSteps));
        RunFrames(1);
    }
    const Vector3 at = hand->transform()->position();
    EXPECT_NEAR(at.x, World(to).x, 1e-3f);
    EXPECT_NEAR(at.y, World(to).y, 1e-3f);
    EXPECT_GE(trail->positionCount(), kSteps);
    ExpectPointsBetween(World(from), World(to));

    platform::Input::InjectTouchUp(0, to);
    RunFrames(1);
    EXPECT_FALSE(trail->emitting);

    // The next finger, far from the last: no streak joins the two.
    const Vector2 next(450.0f, 150.0f);
    // This drag runs leftwards, which is why the helper orders its x limits with min and max.
    const Vector2 nextTo(300.0f, 200.0f);
    platform::Input::InjectTouchDown(0, next);
    RunFrames(1);
    platform::Input::InjectTouchMove(0, nextTo);
    RunFrames(1);
    ASSERT_GE(trail->positionCount(), 1);
    // A point left over from the first drag would show up here: at screen x = 400 the new line is
    // at about y = 167, far from the old end at 600.
    ExpectPointsBetween(World(next), World(nextTo));
    platform::Input::InjectTouchUp(0, nextTo);
    // Lifting the finger stops new points, but the recorded ones need time to expire, hence the 30
    // frames.
    RunFrames(30);
    EXPECT_EQ(trail->positionCount(), 0) << "the lifted trail fades away";
}

TEST_F(EffectsScenePartsTest, AFrozenScreenTakesNoTrail) {
    // Frozen before the finger lands, so neither the touch nor the move may start a trail.
    platform::Time::SetTimeScale(0.0f);
    platform::Input::InjectTouchDown(0, {100.0f, 300.0f});
    RunFrames(1);
    platform::Input::InjectTouchMove(0, {300.0f, 500.0f});
    RunFrames(1);
    EXPECT_FALSE(trail->emitting);
    EXPECT_EQ(trail->positionCount(), 0);
    // The time scale is global, so it is put back before the test ends.
    platform::Time::SetTimeScale(1.0f);
}

TEST_F(EffectsScenePartsTest, TheSpeedLinesWaitAboveTheViewAndEmitNothingAtHome) {
    platform::GameObject* object = FindAny("SpeedLines");
    ASSERT_NE(object, nullptr);
    ASSERT_NE(object->GetComponent<SpeedEffect>(), nullptr);
    auto* lines = object->GetComponent<platform::ParticleSystem>();
    ASSERT_NE(lines, nullptr);
    // Viewport y = 1 is the upper edge of the view, so the lines' origin must lie above it.
    const Vector3 top = Controller().mainCamera->ViewportToWorldPoint({0.5f, 1.0f, 10.0f});
    EXPECT_GT(object->transform()->position().y, top.y);
    RunSeconds(1.0f);
    // The rate itself has to be 0; a particle count of 0 alone could also mean that none had been
    // born yet.
    EXPECT_EQ(lines->emission.rateOverTime, 0.0f);
    EXPECT_EQ(lines->particleCount(), 0);
}

}  // namespace
