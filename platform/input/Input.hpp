#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "platform/engine/Vector2.hpp"
#include "platform/engine/Vector3.hpp"
#include "platform/input/InputBackend.hpp"
#include "platform/input/KeyCode.hpp"
#include "platform/input/Touch.hpp"

namespace platform {

/// Touches, mouse and keys as the current frame sees them. Raw events are queued by the Inject
/// operations (from backends or tests) and turned into this frame's state once per frame by Sample,
/// so every component reads the same state during a frame. Each finger, the mouse and each key change
/// state at most once per sample: a press and release that both arrive between two frames show as
/// pressed in one frame and released in the next. Positions are screen pixels, origin bottom-left, y up.
class Input {
  public:
    /// Raw id of a finger as the backend knows it (any value >= 0).
    using PointerId = std::int64_t;

    /// Number of touches this frame, the mouse's included while it stands in for a finger.
    static int touchCount();
    /// Touch i of this frame, in the order the fingers went down. Throws std::logic_error out of range.
    static Touch GetTouch(int index);

    /// True while mouse button 0 (left), 1 (right) or 2 (middle) is held. Other buttons throw
    /// std::logic_error.
    static bool GetMouseButton(int button);
    /// True in the frame the button went down.
    static bool GetMouseButtonDown(int button);
    /// True in the frame the button went up.
    static bool GetMouseButtonUp(int button);
    /// The mouse pointer, pixels, z 0.
    static Vector3 mousePosition();

    /// True while the key is held.
    static bool GetKey(KeyCode key);
    /// True in the frame the key went down (Escape: the back key).
    static bool GetKeyDown(KeyCode key);
    /// True in the frame the key went up.
    static bool GetKeyUp(KeyCode key);
    /// True in the frame some key or mouse button went down.
    static bool anyKeyDown();

    /// When set (the default), the left mouse button also shows as a touch: press Began, drag Moved,
    /// still Stationary, release Ended.
    static bool mouseAsTouch();
    /// Takes effect at the next press.
    static void SetMouseAsTouch(bool enabled);

    /// Frame step 1: pumps every backend, then builds this frame's state from the queued events.
    /// realDt is the frame's real time, seconds.
    static void Sample(float realDt);

    /// Adds a backend, owned by Input from now on, pumped after those added before. Returns it.
    /// A null backend throws std::logic_error.
    template <class T>
    static T& AddBackend(std::unique_ptr<T> backend) {
        T* added = backend.get();
        Adopt(std::unique_ptr<InputBackend>(std::move(backend)));
        return *added;
    }
    /// Removes and destroys a backend; unknown ones are ignored.
    static void RemoveBackend(const InputBackend* backend);

    // Raw events, queued for the next Sample. Positions are screen pixels; negative finger ids and
    // unknown buttons throw std::logic_error.

    /// A finger went down; a finger already down is ignored.
    static void InjectTouchDown(PointerId pointer, Vector2 position);
    /// A finger that is down moved; others are ignored.
    static void InjectTouchMove(PointerId pointer, Vector2 position);
    /// A finger was lifted.
    static void InjectTouchUp(PointerId pointer, Vector2 position);
    /// The system took the finger away.
    static void InjectTouchCancel(PointerId pointer);
    /// The mouse pointer moved (with or without buttons held).
    static void InjectMouseMove(Vector2 position);
    /// A mouse button (0 to 2) went down at a point.
    static void InjectMouseDown(int button, Vector2 position);
    /// A mouse button went up at a point.
    static void InjectMouseUp(int button, Vector2 position);
    /// A key went down; repeats while held are ignored.
    static void InjectKeyDown(KeyCode key);
    /// A key went up.
    static void InjectKeyUp(KeyCode key);
    /// Focus lost: every finger is canceled, mouse buttons and keys are released.
    static void InjectCancelAll();

    /// Forgets all state, queued events and backends; mouse-as-touch goes back on. For tests and start-up.
    static void Reset();

  private:
    static void Adopt(std::unique_ptr<InputBackend> backend);
};

}  // namespace platform
