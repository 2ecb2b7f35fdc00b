/*
 * Feeds hand-built SDL events to SdlInputBackend and reads the outcome through Input and Device.
 * Handle translates one event at a time: keys, mouse buttons and fingers become Input events that
 * show after the next Frame, while closing the window or quitting goes to Device and shows at
 * once. Positions change on the way, from SDL's y running downwards to Input's y running upwards.
 * Only the last test uses Pump and SDL's own queue.
 */
#include "platform/input/SdlInputBackend.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/input/Device.hpp"
#include "platform/input/Input.hpp"
#include "platform/process/ProcessState.hpp"
#include "platform/render/Graphics.hpp"

namespace platform {
namespace {

// No display is needed: events are built by hand and handed to the backend as SDL would.
class SdlInputBackendTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetProcessState(); }
    void TearDown() override { ResetProcessState(); }

    static void Frame() { Input::Sample(1.0f / 60.0f); }

    // SDL_Event is a union in which type tells which member is valid, so the helpers zero the
    // whole event and then fill the member that belongs to its type.
    static SDL_Event Key(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = sym;
        e.key.repeat = repeat;
        return e;
    }
    // The coordinates are window pixels counted from the top left, and which is the id of the
    // mouse that sent the event.
    static SDL_Event Button(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
        e.button.which = which;
        return e;
    }
    // Unlike the mouse, a finger reports its position as a fraction of the window, from 0 to 1,
    // with y again running downwards.
    static SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 7;
        e.tfinger.fingerId = finger;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    static SDL_Event Window(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        return e;
    }

    // Not registered with Input, so Frame does not pump it and only the events given to Handle
    // arrive.
    SdlInputBackend backend;
};

TEST_F(SdlInputBackendTest, EscapeAndAndroidBackAreTheOneBackKey) {
    // The second key can show a new press only because the first was released, as both map to the
    // same KeyCode.
    for (SDL_Keycode sym : {SDLK_ESCAPE, SDLK_AC_BACK}) {
        backend.Handle(Key(SDL_KEYDOWN, sym));
        Frame();
        EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape)) << sym;
        backend.Handle(Key(SDL_KEYUP, sym));
        Frame();
        EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape)) << sym;
    }
}

// Checks both ends of the letter and digit ranges, where an offset mistake would show. The
// keypad's Enter shares a code with Return, and a key without an entry gives nullopt.
TEST_F(SdlInputBackendTest, KeyTableCoversRangesAndLeavesTheRestOut) {
    EXPECT_EQ(SdlInputBackend::KeyFromSdl(SDLK_a), KeyCode::A);
    EXPECT_EQ(SdlInputBackend::KeyFromSdl(SDLK_z), KeyCode::Z);
    EXPECT_EQ(SdlInputBackend::KeyFromSdl(SDLK_0), KeyCode::Alpha0);
    EXPECT_EQ(SdlInputBackend::KeyFromSdl(SDLK_9), KeyCode::Alpha9);
    EXPECT_EQ(SdlInputBackend::KeyFromSdl(SDLK_F12), KeyCode::F12);
    EXPECT_EQ(SdlInputBackend::KeyFromSdl(SDLK_KP_ENTER), KeyCode::Return);
    EXPECT_EQ(SdlInputBackend::KeyFromSdl(SDLK_CAPSLOCK), std::nullopt);
}

TEST_F(SdlInputBackendTest, KeyRepeatsAreNotPresses) {
    backend.Handle(Key(SDL_KEYDOWN, SDLK_SPACE));
    Frame();
    backend.Handle(Key(SDL_KEYUP, SDLK_SPACE));
    // The key is already up when this repeat arrives, so Input would take it for a new press; the
    // backend has to drop it by its repeat flag. The second Frame leaves time for a wrongly queued
    // press to appear.
    backend.Handle(Key(SDL_KEYDOWN, SDLK_SPACE, 1));
    Frame();
    Frame();
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
}

// A pixel maps to its centre, hence the halves: x = 10 becomes 10.5, and y becomes h - y - 0.5.
// Row 0 gives h - 0.5 and the bottom row, h - 1, gives 0.5.
TEST_F(SdlInputBackendTest, MouseBecomesTouchZeroWithYFlipped) {
    const int h = Graphics::screenHeight();
    backend.Handle(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 0));
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    // The top row of the window is the top row of the screen.
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(10.5f, static_cast<float>(h) - 0.5f));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));

    backend.Handle(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 10, h - 1));
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(10.5f, 0.5f));

    // SDL numbers the right button 3 and Input numbers it 1, so the number cannot be passed
    // through unchanged.
    backend.Handle(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 1, 1));
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
}

TEST_F(SdlInputBackendTest, MouseEventsMadeFromFingersAreDropped) {
    // SDL can send a mouse event of its own for a finger, marked with this id. Since the finger
    // arrives as a finger event too, keeping both would count it twice.
    backend.Handle(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10, SDL_TOUCH_MOUSEID));
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(SdlInputBackendTest, FingersKeepTheirIdentityAcrossEvents) {
    const auto w = static_cast<float>(Graphics::screenWidth());
    const auto h = static_cast<float>(Graphics::screenHeight());
    backend.Handle(Finger(SDL_FINGERDOWN, 1000, 0.25f, 0.25f));
    backend.Handle(Finger(SDL_FINGERDOWN, 2000, 0.75f, 0.5f));
    Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    // A quarter of the way down from the top is three quarters of the way up, so y = 0.25 becomes
    // 0.75 * h.
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(0.25f * w, 0.75f * h));
    EXPECT_EQ(Input::GetTouch(1).position, Vector2(0.75f * w, 0.5f * h));

    // The two events come in the opposite order to the touches, so each has to be matched by SDL's
    // finger id.
    backend.Handle(Finger(SDL_FINGERMOTION, 2000, 0.5f, 0.5f));
    backend.Handle(Finger(SDL_FINGERUP, 1000, 0.25f, 0.25f));
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(1).position, Vector2(0.5f * w, 0.5f * h));

    // A finger SDL reuses after lifting is a new touch, not the old one back.
    backend.Handle(Finger(SDL_FINGERDOWN, 1000, 0.1f, 0.1f));
    Frame();
    // The lifted touch is gone by now, which moves finger 2000 to index 0 and puts the new touch
    // at index 1.
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);

    // Motion of a finger SDL never reported down is ignored.
    backend.Handle(Finger(SDL_FINGERMOTION, 3000, 0.3f, 0.3f));
    Frame();
    EXPECT_EQ(Input::touchCount(), 2);
}

TEST_F(SdlInputBackendTest, ClosingAsksToQuitAndLosingFocusCancels) {
    backend.Handle(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f));
    Frame();
    // Once focus is lost the release may never be reported, so the touch is canceled rather than
    // left down.
    backend.Handle(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);

    EXPECT_FALSE(Device::quitRequested());
    backend.Handle(Window(SDL_WINDOWEVENT_CLOSE));
    EXPECT_TRUE(Device::quitRequested());

    // Clears the request made by the window event, so the check after SDL_QUIT proves that event
    // by itself.
    Device::Reset();
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    backend.Handle(quit);
    EXPECT_TRUE(Device::quitRequested());
}

TEST_F(SdlInputBackendTest, PumpDrainsSdlsQueue) {
    // SDL's event queue has to be running before an event can be pushed.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    SDL_Event down = Key(SDL_KEYDOWN, SDLK_AC_BACK);
    SDL_PushEvent(&down);
    // Registered this time, so the Sample inside Frame calls Pump, which must take the event from
    // the queue without any call to Handle here.
    Input::AddBackend(std::make_unique<SdlInputBackend>());
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

}  // namespace
}  // namespace platform
