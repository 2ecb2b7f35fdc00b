/*
 * Turns raw input events into a per-frame snapshot of touches, mouse and keys. The Inject
 * functions only validate and append to a pending queue; Sample pumps the backends, clears the
 * last frame's one-frame flags and passes the queue to Process. Process sends each event to Apply,
 * or holds it back when its finger, mouse or key has already changed in this sample, and held-back
 * events open the next queue. The getters just read the resulting state, so their answers stay the
 * same until the next Sample. Everything lives in one unlocked static State.
 */
#include "platform/input/Input.hpp"

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

namespace {

enum class EventType {
    TouchDown,
    TouchMove,
    TouchUp,
    TouchCancel,
    MouseMove,
    MouseDown,
    MouseUp,
    MouseCancel,
    KeyDown,
    KeyUp,
    CancelAll,
};

struct Event {
    explicit Event(EventType type_, Input::PointerId pointer_ = 0, int button_ = 0,
                   KeyCode key_ = KeyCode::None, Vector2 position_ = {})
        : type(type_), pointer(pointer_), button(button_), key(key_), position(position_) {}

    EventType type;
    Input::PointerId pointer;
    int button;
    KeyCode key;
    Vector2 position;
};

// Each finger, the mouse as a whole and each key is one channel: it changes state at most once per
// sample, so a change that arrives after it is held back to the next sample.
struct Channel {
    // The kind keeps equal ids apart, so finger 0, the mouse (whose id is 0) and a key with code 0
    // do not block one another.
    enum class Kind { Finger, Mouse, Key } kind;
    std::int64_t id;
    bool operator==(const Channel&) const = default;
};

// The mouse's own touch, kept apart from every finger id a backend can give.
constexpr Input::PointerId kMousePointer = -1;
constexpr int kMouseButtons = 3;

// One touch as the game sees it. pointer is the raw id used to match events, while fingerId is the
// small number reported by GetTouch. previous is the position at the start of the sample, and an
// ended slot stays in the list until the next Sample so that its last phase can be read.
struct TouchSlot {
    Input::PointerId pointer;
    int fingerId;
    Vector2 position;
    Vector2 previous;
    bool began = false;
    bool ended = false;
    bool canceled = false;
};

// The Held arrays last from press to release; the Down and Up arrays and anyKeyDown are cleared at
// each Sample. touches keeps the order in which touches began, which is the order GetTouch
// indexes.
struct State {
    std::vector<Event> pending;
    std::vector<TouchSlot> touches;
    std::array<bool, kMouseButtons> mouseHeld{};
    std::array<bool, kMouseButtons> mouseDown{};
    std::array<bool, kMouseButtons> mouseUp{};
    Vector2 mousePosition;
    std::array<bool, kKeyCodeCount> keyHeld{};
    std::array<bool, kKeyCodeCount> keyDown{};
    std::array<bool, kKeyCodeCount> keyUp{};
    bool anyKeyDown = false;
    bool mouseAsTouch = true;
    std::vector<std::unique_ptr<InputBackend>> backends;
};

State& S() {
    static State state;
    return state;
}

std::size_t KeyIndex(KeyCode key) {
    // A negative code would wrap to a huge index here, so the single upper check rejects it too.
    const auto index = static_cast<std::size_t>(key);
    if (index >= kKeyCodeCount) {
        throw std::logic_error("Input: unknown key code " + std::to_string(index));
    }
    return index;
}

std::size_t ButtonIndex(int button) {
    if (button < 0 || button >= kMouseButtons) {
        throw std::logic_error("Input: mouse button " + std::to_string(button) + " does not exist (0 to 2)");
    }
    return static_cast<std::size_t>(button);
}

// Ended slots are skipped because they linger for one frame and must not take further events. The
// returned pointer goes into the touches vector, so it must not be kept across a BeginTouch or a
// Sample.
TouchSlot* FindActive(State& s, Input::PointerId pointer) {
    for (TouchSlot& slot : s.touches) {
        if (slot.pointer == pointer && !slot.ended) {
            return &slot;
        }
    }
    return nullptr;
}

// Returns the lowest id no slot uses, counting slots that ended in this sample. With ids 0 and 1
// down and 0 just lifted, a new finger gets 2; a frame later, once the lifted slot is gone, it
// would get 0. The loop ends because the list is finite.
int FreeFingerId(const State& s) {
    for (int id = 0;; ++id) {
        const bool used = std::any_of(s.touches.begin(), s.touches.end(),
                                      [id](const TouchSlot& t) { return t.fingerId == id; });
        if (!used) {
            return id;
        }
    }
}

void BeginTouch(State& s, Input::PointerId pointer, Vector2 position) {
    // Position and previous start equal, so a new touch has no movement in its first frame.
    TouchSlot slot{pointer, FreeFingerId(s), position, position};
    slot.began = true;
    s.touches.push_back(slot);
}

// CancelAll must not come here: it would count as a mouse event. Process splits it into separate
// events first.
Channel ChannelOf(const Event& e) {
    switch (e.type) {
        case EventType::TouchDown:
        case EventType::TouchMove:
        case EventType::TouchUp:
        case EventType::TouchCancel:
            return {Channel::Kind::Finger, e.pointer};
        case EventType::KeyDown:
        case EventType::KeyUp:
            return {Channel::Kind::Key, static_cast<std::int64_t>(e.key)};
        default:
            return {Channel::Kind::Mouse, 0};
    }
}

// Applies one event; true when it changed the channel's state (a press, release or cancel).
bool Apply(State& s, const Event& e) {
    switch (e.type) {
        case EventType::TouchDown:
            if (FindActive(s, e.pointer) != nullptr) {
                return false;
            }
            BeginTouch(s, e.pointer, e.position);
            return true;
        case EventType::TouchMove:
            if (TouchSlot* slot = FindActive(s, e.pointer)) {
                // Only position changes, so several moves in one sample add up: from a previous x
                // of 10, moves to 14 and then 20 report a delta of 10. Returning false leaves the
                // channel open for a later press or release.
                slot->position = e.position;
            }
            return false;
        case EventType::TouchUp:
        case EventType::TouchCancel: {
            TouchSlot* slot = FindActive(s, e.pointer);
            if (slot == nullptr) {
                return false;
            }
            // A cancel event carries no position, so the slot keeps its last known one.
            if (e.type == EventType::TouchUp) {
                slot->position = e.position;
            } else {
                slot->canceled = true;
            }
            slot->ended = true;
            return true;
        }
        case EventType::MouseMove:
            s.mousePosition = e.position;
            // Found only while the left button's touch is active, so plain hovering moves the
            // pointer without creating a touch.
            if (TouchSlot* slot = FindActive(s, kMousePointer)) {
                slot->position = e.position;
            }
            return false;
        case EventType::MouseDown: {
            const std::size_t b = ButtonIndex(e.button);
            // Stored before the held check, so even a repeated press updates the pointer position.
            s.mousePosition = e.position;
            if (s.mouseHeld[b]) {
                return false;
            }
            s.mouseHeld[b] = true;
            s.mouseDown[b] = true;
            s.anyKeyDown = true;
            if (b == 0 && s.mouseAsTouch && FindActive(s, kMousePointer) == nullptr) {
                BeginTouch(s, kMousePointer, e.position);
            }
            return true;
        }
        case EventType::MouseUp: {
            const std::size_t b = ButtonIndex(e.button);
            s.mousePosition = e.position;
            if (!s.mouseHeld[b]) {
                return false;
            }
            s.mouseHeld[b] = false;
            s.mouseUp[b] = true;
            // Does not look at mouseAsTouch: a touch begun while the option was on must still end
            // if it was switched off during the drag.
            if (b == 0) {
                if (TouchSlot* slot = FindActive(s, kMousePointer)) {
                    slot->position = e.position;
                    slot->ended = true;
                }
            }
            return true;
        }
        case EventType::MouseCancel: {
            bool changed = false;
            // All buttons are released within one event. Separate releases would share the mouse
            // channel and be spread over several frames.
            for (std::size_t b = 0; b < s.mouseHeld.size(); ++b) {
                if (s.mouseHeld[b]) {
                    s.mouseHeld[b] = false;
                    s.mouseUp[b] = true;
                    changed = true;
                }
            }
            if (TouchSlot* slot = FindActive(s, kMousePointer)) {
                slot->ended = true;
                slot->canceled = true;
                changed = true;
            }
            return changed;
        }
        case EventType::KeyDown: {
            const std::size_t k = KeyIndex(e.key);
            // Index 0 can never become held, which is why the cancel loop in Process can start at
            // 1.
            if (k == 0 || s.keyHeld[k]) {
                return false;
            }
            s.keyHeld[k] = true;
            s.keyDown[k] = true;
            s.anyKeyDown = true;
            return true;
        }
        case EventType::KeyUp: {
            const std::size_t k = KeyIndex(e.key);
            if (!s.keyHeld[k]) {
                return false;
            }
            s.keyHeld[k] = false;
            s.keyUp[k] = true;
            return true;
        }
        // Process never passes this on; the case only keeps the switch complete.
        case EventType::CancelAll:
            break;
    }
    return false;
}

// Applies a batch in order, with at most one state change per channel. If down, move and up of one
// finger arrive together, the down is applied and the other two wait; the next sample applies the
// move and then the up, so the touch shows as Began in one frame and Ended in the next.
void Process(State& s, std::vector<Event> events) {
    std::vector<Channel> changed;
    std::vector<Event> deferred;
    auto isChanged = [&changed](const Channel& c) {
        return std::find(changed.begin(), changed.end(), c) != changed.end();
    };
    auto route = [&](const Event& e) {
        const Channel channel = ChannelOf(e);
        // Once a channel has changed, everything after it is held back, moves included. Letting a
        // move through would put it ahead of events that came before it.
        if (isChanged(channel)) {
            deferred.push_back(e);
        } else if (Apply(s, e)) {
            changed.push_back(channel);
        }
    };

    for (const Event& e : events) {
        if (e.type != EventType::CancelAll) {
            route(e);
            continue;
        }
        // Split into one cancel per channel, so a channel that already changed this sample keeps
        // that change visible for a frame and is canceled in the next.
        std::vector<Input::PointerId> fingers;
        for (const TouchSlot& slot : s.touches) {
            // The mouse's touch is left out here, since MouseCancel ends it along with the
            // buttons.
            if (!slot.ended && slot.pointer != kMousePointer) {
                fingers.push_back(slot.pointer);
            }
        }
        // Covers a finger that was lifted and pressed again in this batch: its new press is still
        // waiting and needs a cancel queued behind it. A finger listed twice does no harm, as the
        // second cancel finds no active touch.
        for (const Event& d : deferred) {
            if (ChannelOf(d).kind == Channel::Kind::Finger) {
                fingers.push_back(d.pointer);
            }
        }
        for (Input::PointerId pointer : fingers) {
            route(Event{EventType::TouchCancel, pointer});
        }
        route(Event{EventType::MouseCancel});
        for (std::size_t k = 1; k < kKeyCodeCount; ++k) {
            const auto key = static_cast<KeyCode>(k);
            // A key released and pressed again in this batch is not held now, but its waiting
            // press would leave it stuck down; the release queued behind that press prevents this.
            const bool waiting = std::any_of(deferred.begin(), deferred.end(), [key](const Event& d) {
                return d.type == EventType::KeyDown && d.key == key;
            });
            if (s.keyHeld[k] || waiting) {
                route(Event{EventType::KeyUp, 0, 0, key});
            }
        }
    }
    // Events injected while this ran (none today) stay behind the held-back ones.
    deferred.insert(deferred.end(), s.pending.begin(), s.pending.end());
    s.pending = std::move(deferred);
}

void Queue(const Event& e) {
    S().pending.push_back(e);
}

void CheckPointer(Input::PointerId pointer) {
    if (pointer < 0) {
        throw std::logic_error("Input: finger ids must not be negative, got " + std::to_string(pointer));
    }
}

}  // namespace

int Input::touchCount() {
    return static_cast<int>(S().touches.size());
}

Touch Input::GetTouch(int index) {
    const State& s = S();
    if (index < 0 || index >= static_cast<int>(s.touches.size())) {
        throw std::logic_error("Input.GetTouch: index " + std::to_string(index) + " out of range (" +
                               std::to_string(s.touches.size()) + " touches)");
    }
    const TouchSlot& slot = s.touches[static_cast<std::size_t>(index)];
    Touch touch;
    touch.fingerId = slot.fingerId;
    touch.position = slot.position;
    touch.deltaPosition = slot.began ? Vector2{} : slot.position - slot.previous;
    // The order of the tests matters: a canceled slot is also marked ended, and an ended one may
    // have moved. A finger lifted at x 13 after 10 reports Ended with a delta of 3, not Moved.
    if (slot.canceled) {
        touch.phase = TouchPhase::Canceled;
    } else if (slot.ended) {
        touch.phase = TouchPhase::Ended;
    } else if (slot.began) {
        touch.phase = TouchPhase::Began;
    } else if (slot.position.x != slot.previous.x || slot.position.y != slot.previous.y) {
        touch.phase = TouchPhase::Moved;
    } else {
        touch.phase = TouchPhase::Stationary;
    }
    return touch;
}

bool Input::GetMouseButton(int button) {
    return S().mouseHeld[ButtonIndex(button)];
}
bool Input::GetMouseButtonDown(int button) {
    return S().mouseDown[ButtonIndex(button)];
}
bool Input::GetMouseButtonUp(int button) {
    return S().mouseUp[ButtonIndex(button)];
}
Vector3 Input::mousePosition() {
    return Vector3(S().mousePosition);
}

bool Input::GetKey(KeyCode key) {
    return S().keyHeld[KeyIndex(key)];
}
bool Input::GetKeyDown(KeyCode key) {
    return S().keyDown[KeyIndex(key)];
}
bool Input::GetKeyUp(KeyCode key) {
    return S().keyUp[KeyIndex(key)];
}
bool Input::anyKeyDown() {
    return S().anyKeyDown;
}

bool Input::mouseAsTouch() {
    return S().mouseAsTouch;
}
void Input::SetMouseAsTouch(bool enabled) {
    S().mouseAsTouch = enabled;
}

// Must run once per frame: a second call would wipe the Down and Up flags before components had
// read them.
void Input::Sample(float realDt) {
    State& s = S();
    // Walked by index with the size read again each round, so a backend added during Pump does not
    // break the loop. Pumping comes first so that events injected there count in this frame.
    for (std::size_t i = 0; i < s.backends.size(); ++i) {
        s.backends[i]->Pump(realDt);
    }

    // Dropping ended touches here, and not when they end, is what makes Ended and Canceled visible
    // for exactly one frame.
    std::erase_if(s.touches, [](const TouchSlot& t) { return t.ended; });
    for (TouchSlot& t : s.touches) {
        // Must come before Process, so that the delta covers just this sample's moves.
        t.previous = t.position;
        t.began = false;
    }
    s.mouseDown = {};
    s.mouseUp = {};
    s.keyDown = {};
    s.keyUp = {};
    s.anyKeyDown = false;

    std::vector<Event> events;
    // Leaves pending empty, ready to receive the events Process holds back.
    events.swap(s.pending);
    Process(s, std::move(events));
}

void Input::Adopt(std::unique_ptr<InputBackend> backend) {
    // AddBackend relies on this throw, since it dereferences its raw pointer right after this
    // call.
    if (!backend) {
        throw std::logic_error("Input.AddBackend: null backend");
    }
    S().backends.push_back(std::move(backend));
}

void Input::RemoveBackend(const InputBackend* backend) {
    // Matches by address; erasing the owning pointer destroys the backend, so references returned
    // by AddBackend become invalid.
    std::erase_if(S().backends, [backend](const auto& b) { return b.get() == backend; });
}

void Input::InjectTouchDown(PointerId pointer, Vector2 position) {
    // Negative ids are refused because -1 marks the mouse's own touch; a finger using it would be
    // mixed up with the mouse.
    CheckPointer(pointer);
    Queue(Event(EventType::TouchDown, pointer, 0, KeyCode::None, position));
}
void Input::InjectTouchMove(PointerId pointer, Vector2 position) {
    CheckPointer(pointer);
    Queue(Event(EventType::TouchMove, pointer, 0, KeyCode::None, position));
}
void Input::InjectTouchUp(PointerId pointer, Vector2 position) {
    CheckPointer(pointer);
    Queue(Event(EventType::TouchUp, pointer, 0, KeyCode::None, position));
}
void Input::InjectTouchCancel(PointerId pointer) {
    CheckPointer(pointer);
    Queue(Event(EventType::TouchCancel, pointer));
}
void Input::InjectMouseMove(Vector2 position) {
    Queue(Event(EventType::MouseMove, 0, 0, KeyCode::None, position));
}
void Input::InjectMouseDown(int button, Vector2 position) {
    // Called only for its throw, so a bad button fails at the caller. Failing later in Sample
    // would lose the rest of the batch, which has already left the queue.
    ButtonIndex(button);
    Queue(Event(EventType::MouseDown, 0, button, KeyCode::None, position));
}
void Input::InjectMouseUp(int button, Vector2 position) {
    ButtonIndex(button);
    Queue(Event(EventType::MouseUp, 0, button, KeyCode::None, position));
}
void Input::InjectKeyDown(KeyCode key) {
    KeyIndex(key);
    Queue(Event(EventType::KeyDown, 0, 0, key));
}
void Input::InjectKeyUp(KeyCode key) {
    KeyIndex(key);
    Queue(Event(EventType::KeyUp, 0, 0, key));
}
void Input::InjectCancelAll() {
    // Queued like any other event, so it affects only what came before it; a press injected
    // afterwards still counts.
    Queue(Event(EventType::CancelAll));
}

void Input::Reset() {
    // Destroys the owned backends too, so they must be added again afterwards.
    S() = State{};
}

}  // namespace platform
