/*
 * Empties the SDL event queue and turns events into Input injections or calls on Device and
 * Graphics. Pump passes each event to Handle, which converts key codes, buttons and positions
 * through the helpers and ignores event types it has no case for. What lasts between events is the
 * finger map, which ties SDL's ids to our pointer ids from a finger's down to its up, and the
 * counter that supplies new ids.
 */
#include "platform/input/SdlInputBackend.hpp"

#include <SDL.h>

#include "platform/input/Device.hpp"
#include "platform/render/Graphics.hpp"

namespace platform {

namespace {

// Pixel centres: the window's top row of pixels is the screen's top row, not a line above it.
Vector2 MouseToScreen(int x, int y) {
    // SDL counts y downward from the top. On a screen 960 high, row 0 becomes 959.5 and row 959
    // becomes 0.5.
    return {static_cast<float>(x) + 0.5f,
            static_cast<float>(Graphics::screenHeight()) - (static_cast<float>(y) + 0.5f)};
}

// SDL gives finger positions as fractions from 0 to 1, so they are scaled rather than moved to a
// pixel centre. On a 540 by 960 screen, (0.5, 0.25) becomes (270, 720).
Vector2 FingerToScreen(float x, float y) {
    return {x * static_cast<float>(Graphics::screenWidth()),
            (1.0f - y) * static_cast<float>(Graphics::screenHeight())};
}

// SDL numbers the middle button before the right one, while here right is 1 and middle is 2, so
// subtracting one would swap them. Side buttons give nullopt and are dropped by Handle.
std::optional<int> ButtonFromSdl(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return std::nullopt;
    }
}

}  // namespace

SdlInputBackend::SdlInputBackend() {
    // The mouse already stands in for a finger inside Input; SDL must not make a second one.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
}

void SdlInputBackend::Pump(float realDt) {
    (void)realDt;
    if (SDL_WasInit(SDL_INIT_EVENTS) == 0) {
        return;
    }
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        Handle(event);
    }
}

// The three range checks rely on KeyCode listing its letters, digits and function keys in unbroken
// runs in SDL's order: SDLK_c becomes A + 2. SDL's letter codes are the lower-case ones whether or
// not Shift is held. Keypad digits lie outside these ranges and give nullopt.
std::optional<KeyCode> SdlInputBackend::KeyFromSdl(std::int32_t sdlKey) {
    if (sdlKey >= SDLK_a && sdlKey <= SDLK_z) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (sdlKey - SDLK_a));
    }
    if (sdlKey >= SDLK_0 && sdlKey <= SDLK_9) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (sdlKey - SDLK_0));
    }
    if (sdlKey >= SDLK_F1 && sdlKey <= SDLK_F12) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (sdlKey - SDLK_F1));
    }
    switch (sdlKey) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return KeyCode::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        default:
            return std::nullopt;
    }
}

void SdlInputBackend::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            Device::Quit();
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                // SDL sends this for size changes made by the program as well as by the user,
                // whereas SDL_WINDOWEVENT_RESIZED covers only the latter.
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    Graphics::WindowResized(event.window.data1, event.window.data2);
                    break;
                // A release made while another window has the focus may not reach this one, which
                // would leave a button or finger held down.
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    Input::InjectCancelAll();
                    break;
                // SDL normally follows the close of the last window with SDL_QUIT, so one click
                // can reach Device::Quit twice.
                case SDL_WINDOWEVENT_CLOSE:
                    Device::Quit();
                    break;
                default:
                    break;
            }
            break;
        // Mobile systems send this just before the app is hidden; the touches in progress are
        // dropped as on a loss of focus.
        case SDL_APP_WILLENTERBACKGROUND:
            Input::InjectCancelAll();
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // While a key is held SDL keeps sending key-down events; only the first is a real
            // press.
            if (event.key.repeat != 0) {
                break;
            }
            if (const std::optional<KeyCode> key = KeyFromSdl(event.key.keysym.sym)) {
                if (event.type == SDL_KEYDOWN) {
                    Input::InjectKeyDown(*key);
                } else {
                    Input::InjectKeyUp(*key);
                }
            }
            break;
        }
        case SDL_MOUSEMOTION:
            // Mouse events SDL makes from fingers would double every touch.
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                Input::InjectMouseMove(MouseToScreen(event.motion.x, event.motion.y));
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const std::optional<int> button = ButtonFromSdl(event.button.button);
            if (!button || event.button.which == SDL_TOUCH_MOUSEID) {
                break;
            }
            const Vector2 at = MouseToScreen(event.button.x, event.button.y);
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                Input::InjectMouseDown(*button, at);
            } else {
                Input::InjectMouseUp(*button, at);
            }
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // These are touches SDL makes from the mouse. The hint set in the constructor turns
            // them off, and this check drops any that still arrive.
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) {
                break;
            }
            // A finger id identifies a finger only within its touch device, so the device id is
            // part of the key.
            const auto key = std::make_pair(static_cast<std::int64_t>(event.tfinger.touchId),
                                            static_cast<std::int64_t>(event.tfinger.fingerId));
            const Vector2 at = FingerToScreen(event.tfinger.x, event.tfinger.y);
            if (event.type == SDL_FINGERDOWN) {
                // A second down for a finger already in the map keeps its pointer id and uses up
                // no new one. Ids only count up: after finger 0 is lifted, the next finger gets 1.
                const auto [it, fresh] = fingers_.try_emplace(key, nextPointer_);
                if (fresh) {
                    ++nextPointer_;
                }
                Input::InjectTouchDown(it->second, at);
            } else if (const auto it = fingers_.find(key); it != fingers_.end()) {
                // Getting here means the finger is in the map; a move or lift without an earlier
                // down is ignored.
                if (event.type == SDL_FINGERMOTION) {
                    Input::InjectTouchMove(it->second, at);
                } else {
                    Input::InjectTouchUp(it->second, at);
                    // The entry goes only after its id has been used for the lift. If SDL reuses
                    // the finger id, the next down gets a fresh pointer id.
                    fingers_.erase(it);
                }
            }
            break;
        }
        default:
            break;
    }
}

}  // namespace platform
