/*
 * Feeds touches and mouse clicks into the input layer and checks which of them push the character.
 * Gestures are written in world units and turned into screen points by the scene's camera. Each
 * push is measured as the change of the root's sideways speed over the one frame in which the
 * finger or button is lifted, and compared with the speed that the gesture's width should give.
 * The device type chooses between the touch rules and the mouse rules, so it is set before the
 * gesture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/scenes/RaccoonSkeleton.hpp"
#include "tests/game/climbing/CharacterSceneFixture.hpp"

namespace {

using platform::Vector2;
using platform::Vector3;

class SwipeControllerTest : public CharacterSceneFixture {
  protected:
    void SetUp() override {
        CharacterSceneFixture::SetUp();
        platform::Device::SetDeviceType(platform::DeviceType::Handheld);
        Frame();  // first frames: the swipe input takes its character and camera
    }

    Vector2 Screen(Vector2 world) const {
        const Vector3 p = camera->WorldToScreenPoint({world.x, world.y, 0.0f});
        return {p.x, p.y};
    }

    // A finger down at from, held for frames frames, lifted at to. Returns the root's change of sideways
    // speed in the frame the finger is lifted (the impulse acts at once).
    float Swipe(Vector2 from, Vector2 to, int frames) {
        // The finger rests at the start for all the frames and reaches its end only when lifted,
        // so the frame count sets the duration and nothing else.
        platform::Input::InjectTouchDown(1, Screen(from));
        Frame();
        for (int i = 1; i < frames; ++i) {
            Frame();
        }
        // Read just before the lift, so that swinging during the hold is not taken for a push.
        const float before = rootBody().velocity().x;
        platform::Input::InjectTouchUp(1, Screen(to));
        Frame();
        return rootBody().velocity().x - before;
    }

    // The mouse counterpart of Swipe, held for a single frame because no time limit applies to it.
    float Click(Vector2 from, Vector2 to) {
        platform::Input::InjectMouseDown(0, Screen(from));
        Frame();
        const float before = rootBody().velocity().x;
        platform::Input::InjectMouseUp(0, Screen(to));
        Frame();
        return rootBody().velocity().x - before;
    }

    // The speed a push of that horizontal length gives the root's body.
    float PushFor(float dx) const {
        // An impulse divided by the mass gives the change of speed. The result has no sign;
        // callers multiply it by the direction.
        return std::fabs(dx) * SwipeController::kGestureScale * swipe->swipePower / rootBody().mass();
    }
};

struct SwipeCase {
    const char* name;
    Vector2 from;
    Vector2 to;
    int frames;
    int direction;  // 1 right, -1 left, 0 no push
};

// The cases sit close to the limits: 0.3 is long enough and 0.29 is not, and a swipe as high as it
// is wide fails. Ten frames are quick enough and 31 are too many. Height does not add to the push:
// the left swipe also rises by 0.2 but is measured by its width of 1.
TEST_F(SwipeControllerTest, ASwipeMustBeQuickSidewaysAndLongEnough) {
    const SwipeCase cases[] = {
        {"right", {0.0f, 0.0f}, {0.3f, 0.0f}, 10, 1},
        {"left", {0.5f, -1.0f}, {-0.5f, -0.8f}, 10, -1},
        {"just too short", {0.0f, 0.0f}, {0.29f, 0.0f}, 10, 0},
        {"as steep as wide", {0.0f, 0.0f}, {0.5f, 0.5f}, 10, 0},
        {"too slow", {0.0f, 0.0f}, {1.0f, 0.0f}, 31, 0},
        {"from above the play area", {0.0f, 5.5f}, {1.0f, 4.0f}, 10, 0},
    };
    for (const SwipeCase& c : cases) {
        SCOPED_TRACE(c.name);
        Respawn();
        const std::string before = animation();
        const float push = Swipe(c.from, c.to, c.frames);
        if (c.direction == 0) {
            EXPECT_NEAR(push, 0.0f, 1e-3f);
            EXPECT_EQ(animation(), before);
        } else {
            EXPECT_NEAR(push, static_cast<float>(c.direction) * PushFor(c.to.x - c.from.x), 2e-2f);
            EXPECT_EQ(animation(),
                      c.direction > 0 ? RaccoonSkeleton::kSwingRight : RaccoonSkeleton::kSwingLeft);
        }
        // A refused swipe must leave the input ready for the next one too.
        EXPECT_TRUE(swipe->canSwipe);
    }
}

// canSwipe is false while a touch belongs to something else. Lifting that finger sets it again, so
// only the one gesture is lost.
TEST_F(SwipeControllerTest, ATouchThatWorkedAGearSwipesNothingAndFreesTheNextOne) {
    swipe->canSwipe = false;
    EXPECT_NEAR(Swipe({0.0f, 0.0f}, {1.0f, 0.0f}, 5), 0.0f, 1e-3f);
    EXPECT_TRUE(swipe->canSwipe);
    EXPECT_GT(Swipe({0.0f, 0.0f}, {1.0f, 0.0f}, 5), 0.0f);
}

TEST_F(SwipeControllerTest, AStunnedCharacterIsNotPushed) {
    raccoon().SetUnconsious(5.0f);
    EXPECT_NEAR(Swipe({0.0f, 0.0f}, {1.0f, 0.0f}, 5), 0.0f, 1e-3f);
    EXPECT_EQ(animation(), RaccoonSkeleton::kStun);
}

TEST_F(SwipeControllerTest, AFrozenScreenReadsNoTouch) {
    platform::Time::SetTimeScale(0.0f);
    platform::Input::InjectTouchDown(1, Screen({0.0f, 0.0f}));
    Frame();
    EXPECT_FALSE(swipe->isSwipe);
    // The time scale is global and would freeze the tests that follow.
    platform::Time::SetTimeScale(1.0f);
}

struct ClickCase {
    const char* name;
    Vector2 to;
    int direction;
};

TEST_F(SwipeControllerTest, OnADesktopTheMouseSwipesWithoutTimeOrLengthLimits) {
    // Replaces the handheld setting from SetUp, so the mouse is read instead of touches.
    platform::Device::SetDeviceType(platform::DeviceType::Desktop);
    const ClickCase cases[] = {
        {"right", {0.2f, 0.05f}, 1},
        {"left", {-1.5f, 0.3f}, -1},
        {"too steep", {0.5f, 0.5f}, 0},
        {"a click on the spot", {0.0f, 0.0f}, 0},
    };
    for (const ClickCase& c : cases) {
        SCOPED_TRACE(c.name);
        Respawn();
        const float push = Click({0.0f, 0.0f}, c.to);
        // A click on the spot has zero length, and scaling such a vector to unit length would
        // divide by zero. A NaN would then spread into the body's velocity.
        EXPECT_FALSE(std::isnan(swipe->currentSwipe.x) || std::isnan(swipe->currentSwipe.y));
        EXPECT_FALSE(std::isnan(rootBody().velocity().x));
        if (c.direction == 0) {
            EXPECT_NEAR(push, 0.0f, 1e-3f);
        } else {
            EXPECT_NEAR(push, static_cast<float>(c.direction) * PushFor(c.to.x), 2e-2f);
        }
        EXPECT_TRUE(swipe->canSwipe);
    }
}

TEST_F(SwipeControllerTest, TheTeleportPowerTeleportsWhereTheTouchBegins) {
    Game::canTeleport = true;
    platform::Input::InjectTouchDown(1, Screen({1.5f, 1.0f}));
    Frame();
    EXPECT_TRUE(raccoon().isTeleporting);
    EXPECT_EQ(root().layer(), CharacterSceneParts::kLayerShielded);
    // Starts at 1 because the frame that began the teleport already counts. The bound of 15 ends
    // the loop if the teleport never finishes.
    int frames = 1;
    while (raccoon().isTeleporting && frames < 15) {
        Frame();
        ++frames;
    }
    // A tenth of the way each frame, whatever the distance.
    EXPECT_EQ(frames, 10);
    EXPECT_FALSE(raccoon().isTeleporting);
    EXPECT_EQ(root().layer(), CharacterSceneParts::kLayerCharacter);
    EXPECT_NEAR(root().transform()->position().x, 1.5f, 1e-3f);
    EXPECT_NEAR(root().transform()->position().y, 1.0f, 1e-3f);
}

}  // namespace
