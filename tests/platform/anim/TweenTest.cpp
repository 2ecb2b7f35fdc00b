/*
 * Runs tweens of position, rotation, scale and plain values through simulated frames and checks
 * where they stand part-way, when they complete and what stops them early. A tween starts when it
 * is created and moves on as Run advances frames; its completion callback is attached to the
 * returned handle. Without a frame time, Run steps 0.25 s, so a tween of one second takes four
 * frames and most checks look at a quarter or a half of the way. Cancelling a tween or destroying
 * its object ends it without the completion callback.
 */
#include "platform/anim/Tween.hpp"

#include <gmock/gmock.h>

#include <stdexcept>
#include <vector>

#include "AnimTest.hpp"
#include "platform/engine/Engine.hpp"

namespace platform {
namespace {

using TweenTest = AnimTest;

// The expected state of one tween of 90 degrees in one second while game time stands still. Real
// time gives 45 degrees after half a second, game time gives none.
struct ClockCase {
    bool ignoreTimeScale;
    float degreesAfterHalf;  // 0.5 s of real time at time scale 0
    bool completes;          // after 1 s of real time
};

class TweenClock : public TweenTest, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(TweenClock, RotatesByGameOrRealTime) {
    const ClockCase& c = GetParam();
    GameObject* gear = scene->CreateGameObject("gear");
    gear->transform()->SetLocalEulerAngles({0.0f, 0.0f, 10.0f});
    Time::SetTimeScale(0.0f);
    int completed = 0;
    // The turn is added to the starting angle, so it runs from 10 to 100 degrees and stands at 55
    // half-way.
    Tween::RotateAdd(gear, Vector3(0.0f, 0.0f, 90.0f), 1.0f, Ease::Linear, c.ignoreTimeScale).OnComplete([&] {
        ++completed;
    });

    Run(2);
    EXPECT_NEAR(gear->transform()->localEulerAngles().z, 10.0f + c.degreesAfterHalf, 1e-3f);
    // Six frames in all make 1.5 s, well past the end, so a completion raised twice would show in
    // the count.
    Run(4);
    EXPECT_EQ(completed, c.completes ? 1 : 0);
    EXPECT_EQ(Tween::IsTweening(gear), !c.completes);
}

INSTANTIATE_TEST_SUITE_P(Clocks, TweenClock,
                         ::testing::Values(ClockCase{true, 45.0f, true}, ClockCase{false, 0.0f, false}),
                         [](const auto& testInfo) {
                             return testInfo.param.ignoreTimeScale ? "RealTime" : "GameTime";
                         });

// The parent at x = 10 tells the two spaces apart: the world tween runs from x = 10 to 20 and ends
// at local x = 10, while the local tween leaves world x at 10 and moves in y. The scale tween
// names no easing and is at 1 + 2 * 0.25 = 1.5 after one frame.
TEST_F(TweenTest, MovesInWorldOrLocalSpaceAlongItsEasing) {
    GameObject* parent = scene->CreateGameObject("parent");
    parent->transform()->localPosition = {10.0f, 0.0f, 0.0f};
    GameObject* world = scene->CreateGameObject("world", parent->transform());
    GameObject* local = scene->CreateGameObject("local", parent->transform());
    GameObject* grown = scene->CreateGameObject("grown");
    Tween::MoveTo(world, Vector3(20.0f, 4.0f, 0.0f), 1.0f, Ease::InOutSine);
    Tween::MoveLocalTo(local, Vector3(0.0f, 8.0f, 0.0f), 1.0f, Ease::Hermite);
    Tween::ScaleTo(grown, Vector3(3.0f, 3.0f, 1.0f), 1.0f);

    Run(1);
    const float sine = Easing::InOutSine(0.25f);
    EXPECT_NEAR(world->transform()->position().x, 10.0f + 10.0f * sine, 1e-4f);
    EXPECT_NEAR(local->transform()->localPosition.y, 8.0f * Easing::Hermite(0.25f), 1e-4f);
    EXPECT_NEAR(grown->transform()->localScale.x, 1.5f, 1e-5f);
    Run(3);
    EXPECT_NEAR(world->transform()->position().x, 20.0f, 1e-4f);
    EXPECT_NEAR(world->transform()->localPosition.x, 10.0f, 1e-4f);
    EXPECT_NEAR(local->transform()->position().x, 10.0f, 1e-4f);
    EXPECT_NEAR(local->transform()->localPosition.y, 8.0f, 1e-4f);
    EXPECT_NEAR(grown->transform()->localScale.y, 3.0f, 1e-5f);
}

TEST_F(TweenTest, ValueCallsBackWithEachEasedValueAndCompletesOnce) {
    std::vector<float> values;
    int completed = 0;
    Tween::Value(
        0.0f, 10.0f, 1.0f, [&](float v) { values.push_back(v); }, Ease::Hermite)
        .OnComplete([&] { ++completed; });
    Run(6);
    // Calls come at 0.25, 0.5, 0.75 and 1 s: none for the starting value, and none in the two
    // frames after the end. The second is half-way, where the Hermite curve gives 5.
    ASSERT_EQ(values.size(), 4u);
    EXPECT_NEAR(values[1], 5.0f, 1e-5f);
    EXPECT_FLOAT_EQ(values[3], 10.0f);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, CancelledTweensStopWithoutCompleting) {
    GameObject* a = scene->CreateGameObject("a");
    GameObject* b = scene->CreateGameObject("b");
    int completed = 0;
    Tween::MoveLocalTo(a, Vector3(4.0f, 0.0f, 0.0f), 1.0f).OnComplete([&] { ++completed; });
    Tween::RotateAdd(a, Vector3(0.0f, 0.0f, 90.0f), 1.0f).OnComplete([&] { ++completed; });
    // OnComplete returns the tween, so the handle can be kept from the end of the chain.
    Tween handle = Tween::MoveLocalTo(b, Vector3(4.0f, 0.0f, 0.0f), 1.0f).OnComplete([&] { ++completed; });
    Run(1);

    // Cancelling by object ends both of its tweens and returns their number; the handle below ends
    // just its own. The objects stay where one frame had brought them, 4 * 0.25 = 1.
    EXPECT_EQ(Tween::Cancel(a), 2);
    handle.Cancel();
    EXPECT_FALSE(handle.IsActive());
    Run(4);
    EXPECT_FLOAT_EQ(a->transform()->localPosition.x, 1.0f);
    EXPECT_FLOAT_EQ(b->transform()->localPosition.x, 1.0f);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(Tween::IsTweening(a));
}

TEST_F(TweenTest, EndsWithItsObject) {
    GameObject* doomed = scene->CreateGameObject("doomed");
    GameObject* owner = scene->CreateGameObject("owner");
    int completed = 0;
    int updates = 0;
    Tween move = Tween::MoveTo(doomed, Vector3(5.0f, 5.0f, 0.0f), 1.0f).OnComplete([&] { ++completed; });
    Tween value =
        Tween::Value(owner, 0.0f, 1.0f, 1.0f, [&](float) { ++updates; }).OnComplete([&] { ++completed; });
    Run(1);
    Object::DestroyImmediate(doomed);
    Object::Destroy(owner);  // at the end of this frame
    Run(5);

    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(value.IsActive());
    // One update before the destroy and one in the frame after it, because the owner lives until
    // that frame ends.
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(completed, 0);
}

TEST_F(TweenTest, CompletionMayStartTheNextTween) {
    // A wheel that turns a quarter each second, for ever, as a chain of tweens.
    GameObject* wheel = scene->CreateGameObject("wheel");
    int turns = 0;
    // A std::function, so that the callback can start the same turn again by name. It and the
    // counter are captured by reference and must outlive the frames run below.
    std::function<void()> turn = [&] {
        Tween::RotateAdd(wheel, Vector3(0.0f, 0.0f, 90.0f), 1.0f, Ease::Linear, true).OnComplete([&] {
            ++turns;
            turn();
        });
    };
    turn();
    // A turn takes two frames of 0.5 s, so turns end in frames 2, 4 and 6. Frame 7 brings the
    // fourth turn half-way: 270 + 45 = 315 degrees.
    Run(7, 0.5f);
    EXPECT_EQ(turns, 3);  // the new tween of each completion first moves in the next frame
    EXPECT_NEAR(wheel->transform()->localEulerAngles().z, 315.0f, 1e-2f);
}

// Both mistakes throw at the call itself, before any frame runs.
TEST_F(TweenTest, RejectsANegativeDurationOrNoObject) {
    GameObject* a = scene->CreateGameObject("a");
    EXPECT_THROW(Tween::MoveTo(a, Vector3(), -1.0f), std::logic_error);
    EXPECT_THROW(Tween::RotateAdd(nullptr, Vector3(), 1.0f), std::logic_error);
}

}  // namespace
}  // namespace platform
