/*
 * Pins down how Input turns injected events into per-frame state. Events wait in a queue until
 * Sample, which the fixture wraps as Frame, and the getters then describe that one frame. A press
 * and its release do not share a frame: what does not fit stays queued for later frames, in order.
 * Input is static, so the fixture resets the process state around each test. The last test adds a
 * backend, which Sample calls first so that its events count for the same frame.
 */
#include "platform/input/Input.hpp"
#include "platform/process/ProcessState.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace platform {
namespace {

class InputTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetProcessState(); }
    void TearDown() override { ResetProcessState(); }

    static void Frame() { Input::Sample(1.0f / 60.0f); }

    // Phases of the current touches in index order, which lets a test compare a whole frame at
    // once; empty when nothing touches.
    static std::vector<TouchPhase> Phases() {
        std::vector<TouchPhase> phases;
        for (int i = 0; i < Input::touchCount(); ++i) {
            phases.push_back(Input::GetTouch(i).phase);
        }
        return phases;
    }
};

TEST_F(InputTest, MouseDragShowsAsTouchZeroThroughEveryPhase) {
    Input::InjectMouseDown(0, {100, 200});
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    Touch t = Input::GetTouch(0);
    EXPECT_EQ(t.fingerId, 0);
    EXPECT_EQ(t.phase, TouchPhase::Began);
    EXPECT_EQ(t.position, Vector2(100, 200));
    EXPECT_EQ(t.deltaPosition, Vector2(0, 0));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));

    // Two moves within a frame merge into one. The delta is measured from the position in the last
    // frame, (100, 200) to (130, 190), not from the move in between.
    Input::InjectMouseMove({110, 195});
    Input::InjectMouseMove({130, 190});
    Frame();
    t = Input::GetTouch(0);
    EXPECT_EQ(t.phase, TouchPhase::Moved);
    EXPECT_EQ(t.position, Vector2(130, 190));
    EXPECT_EQ(t.deltaPosition, Vector2(30, -10));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(130, 190, 0));

    // With no events the touch stays listed, but its delta drops back to zero.
    Frame();
    t = Input::GetTouch(0);
    EXPECT_EQ(t.phase, TouchPhase::Stationary);
    EXPECT_EQ(t.deltaPosition, Vector2(0, 0));

    // The release brings its own position, so the last delta is 140 - 130 = 10 even without a move
    // event. The touch is still counted in its Ended frame and disappears in the next.
    Input::InjectMouseUp(0, {140, 190});
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    t = Input::GetTouch(0);
    EXPECT_EQ(t.phase, TouchPhase::Ended);
    EXPECT_EQ(t.position, Vector2(140, 190));
    EXPECT_EQ(t.deltaPosition, Vector2(10, 0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));

    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST_F(InputTest, ClickInsideOneFrameBeginsThenEndsInTheNext) {
    // All three events are queued before the first frame. That frame stops at the press, so
    // neither the move to 80 nor the release at 90 may show yet.
    Input::InjectMouseDown(0, {50, 60});
    Input::InjectMouseMove({80, 60});
    Input::InjectMouseUp(0, {90, 60});
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // The frame that sees the press sees it where it happened.
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(50, 60));
    EXPECT_EQ(Input::mousePosition(), Vector3(50, 60, 0));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));

    // The move to 80 never appears as a frame of its own; the release position replaces it.
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(90, 60));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));

    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

// The second press has to wait until the first release has had its frame. The fifth frame finds no
// touch and adds nothing to the list.
TEST_F(InputTest, TwoClicksInOneFrameBecomeFourFrames) {
    Input::InjectMouseDown(0, {1, 1});
    Input::InjectMouseUp(0, {1, 1});
    Input::InjectMouseDown(0, {2, 2});
    Input::InjectMouseUp(0, {2, 2});
    std::vector<TouchPhase> seen;
    for (int i = 0; i < 5; ++i) {
        Frame();
        for (TouchPhase p : Phases()) {
            seen.push_back(p);
        }
    }
    EXPECT_EQ(seen, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began,
                                             TouchPhase::Ended}));
}

// Only button 0 can stand in for a finger. Switching that off removes the touch but leaves the
// button state working.
TEST_F(InputTest, RightButtonAndMouseAsTouchOffMakeNoTouch) {
    Input::InjectMouseDown(1, {5, 5});
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_EQ(Input::touchCount(), 0);

    Input::SetMouseAsTouch(false);
    Input::InjectMouseDown(0, {5, 5});
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, FingersKeepTheOrderTheyWentDownIn) {
    // The ids passed in, 70 and 12, are not what callers see: fingerId is the lowest free number,
    // here 0 and then 1.
    Input::InjectTouchDown(70, {10, 10});
    Input::InjectTouchDown(12, {20, 20});
    Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(10, 10));
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(1).position, Vector2(20, 20));
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);

    // The first finger lifts while a third goes down: the third takes the next free id, and the
    // lifted one is gone the frame after its Ended.
    Input::InjectTouchUp(70, {10, 10});
    Input::InjectTouchDown(5, {30, 30});
    Input::InjectTouchMove(12, {25, 20});
    Frame();
    EXPECT_EQ(Phases(), (std::vector<TouchPhase>{TouchPhase::Ended, TouchPhase::Moved, TouchPhase::Began}));
    // Id 0 is not free yet, because the lifted finger is still listed with its Ended phase, so the
    // newcomer gets 2.
    EXPECT_EQ(Input::GetTouch(2).fingerId, 2);

    // The remaining touches move up one index but keep their fingerId. Code that follows a finger
    // over several frames must therefore match the id, not the index.
    Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(25, 20));
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 2);
    EXPECT_EQ(Phases(), (std::vector<TouchPhase>{TouchPhase::Stationary, TouchPhase::Stationary}));

    // A freed id is reused.
    Input::InjectTouchDown(99, {40, 40});
    Frame();
    // The new touch has the lowest id but the last index, since the order follows when fingers
    // went down.
    EXPECT_EQ(Input::GetTouch(2).fingerId, 0);
}

// The mouse is touch 0 only when nothing went down before it; here the finger came first, so the
// mouse is at index 1 and its release leaves the finger alone.
TEST_F(InputTest, MouseTouchAndFingerAreSeparateTouches) {
    Input::InjectTouchDown(3, {10, 10});
    Input::InjectMouseDown(0, {20, 20});
    Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).position, Vector2(20, 20));
    Input::InjectMouseUp(0, {20, 20});
    Frame();
    EXPECT_EQ(Phases(), (std::vector<TouchPhase>{TouchPhase::Stationary, TouchPhase::Ended}));
}

// Down and up arrive together, but the key still counts as held for the frame of its press, and
// the release shows one frame later.
TEST_F(InputTest, BackKeyIsDownForExactlyOneFrame) {
    Input::InjectKeyDown(KeyCode::Escape);
    Input::InjectKeyUp(KeyCode::Escape);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_TRUE(Input::anyKeyDown());
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));

    Frame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    EXPECT_FALSE(Input::anyKeyDown());
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));

    Frame();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
}

TEST_F(InputTest, HeldKeyRepeatsAreNotNewPresses) {
    Input::InjectKeyDown(KeyCode::Space);
    Frame();
    // A second down without an up between them, as systems send while a key is held. Taking it as
    // a press would fire GetKeyDown again.
    Input::InjectKeyDown(KeyCode::Space);
    Frame();
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
}

// The mouse touch is canceled along with the finger. The button and the key report an ordinary
// release, so code waiting for the up does not wait forever.
TEST_F(InputTest, CancelAllCancelsFingersAndReleasesEverything) {
    Input::InjectTouchDown(1, {10, 10});
    Input::InjectMouseDown(0, {20, 20});
    Input::InjectKeyDown(KeyCode::A);
    Frame();
    Input::InjectCancelAll();
    Frame();
    EXPECT_EQ(Phases(), (std::vector<TouchPhase>{TouchPhase::Canceled, TouchPhase::Canceled}));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::A));
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
}

// The cancel waits a frame just as a release would; otherwise the touch would end without ever
// having begun.
TEST_F(InputTest, CancelRightAfterAPressStillShowsThePressFirst) {
    Input::InjectTouchDown(1, {10, 10});
    Input::InjectCancelAll();
    Frame();
    EXPECT_EQ(Phases(), (std::vector<TouchPhase>{TouchPhase::Began}));
    Frame();
    EXPECT_EQ(Phases(), (std::vector<TouchPhase>{TouchPhase::Canceled}));
}

// A release with no press before it must not show, or callers would get an up they never saw go
// down.
TEST_F(InputTest, StrayEventsForUnknownFingersAreIgnored) {
    Input::InjectTouchMove(4, {1, 1});
    Input::InjectTouchUp(4, {1, 1});
    Input::InjectMouseUp(0, {1, 1});
    Input::InjectKeyUp(KeyCode::Escape);
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
}

// Covers a touch index with no touches present, the button numbers 3 and -1, a negative finger id
// and a null backend. Each throws at the call itself, without waiting for a Sample.
TEST_F(InputTest, MisuseIsALogicError) {
    EXPECT_THROW(Input::GetTouch(0), std::logic_error);
    EXPECT_THROW(Input::GetMouseButton(3), std::logic_error);
    EXPECT_THROW(Input::GetMouseButtonDown(-1), std::logic_error);
    EXPECT_THROW(Input::InjectTouchDown(-1, {0, 0}), std::logic_error);
    EXPECT_THROW(Input::AddBackend(std::unique_ptr<InputBackend>()), std::logic_error);
}

// Notes the time of each Pump and injects a press from inside it. The list is held by reference
// because the backend itself is handed over to Input, so the vector must outlive the backend's
// last Pump.
class RecordingBackend : public InputBackend {
  public:
    explicit RecordingBackend(std::vector<float>& pumps) : pumps_(pumps) {}
    void Pump(float realDt) override {
        pumps_.push_back(realDt);
        Input::InjectTouchDown(0, {1, 2});
    }

  private:
    std::vector<float>& pumps_;
};

TEST_F(InputTest, BackendsPumpAtTheSampleAndTheirEventsShowInThatFrame) {
    std::vector<float> pumps;
    // Input takes the backend over; the reference it returns is what the test later uses to remove
    // it.
    InputBackend& backend = Input::AddBackend(std::make_unique<RecordingBackend>(pumps));
    Input::Sample(0.25f);
    EXPECT_EQ(pumps, (std::vector<float>{0.25f}));
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);

    // The list must stay at one entry, since a removed backend is no longer pumped.
    Input::RemoveBackend(&backend);
    Frame();
    EXPECT_EQ(pumps.size(), 1u);
}

}  // namespace
}  // namespace platform
