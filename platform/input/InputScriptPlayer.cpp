/*
 * Replays gestures as mouse and Escape injections, timed by a clock that Pump moves on. Add sorts
 * them into a key queue and a pointer queue, which run independently. Each Pump handles the key
 * first, then lets Advance drag or lift the active gesture, and only then may press the next one,
 * so a press and its release fall in different pumps.
 */
#include "platform/input/InputScriptPlayer.hpp"

#include <algorithm>

#include "platform/engine/Log.hpp"
#include "platform/input/Input.hpp"
#include "platform/render/Camera.hpp"

namespace platform {

namespace {

using Kind = InputScript::Gesture::Kind;

// Summed frame times drift by far less than this over any run we make.
constexpr double kDueSlack = 1e-6;

}  // namespace

InputScriptPlayer::InputScriptPlayer(const InputScript& script) {
    for (const InputScript::Gesture& g : script.gestures()) {
        Add(g);
    }
}

void InputScriptPlayer::Add(const InputScript::Gesture& gesture) {
    auto& queue = gesture.kind == Kind::Back ? keyQueue_ : pointerQueue_;
    // upper_bound puts a gesture behind those with the same time, so equal times play in the order
    // they were added.
    const auto later = std::upper_bound(queue.begin(), queue.end(), gesture.time,
                                        [](double t, const InputScript::Gesture& g) { return t < g.time; });
    queue.insert(later, gesture);
}

std::optional<Vector2> InputScriptPlayer::ToScreen(const InputScript::Gesture& g, Vector2 point) const {
    if (!g.world) {
        return point;
    }
    Camera* camera = Camera::main();
    if (camera == nullptr) {
        return std::nullopt;
    }
    return Vector2(camera->WorldToScreenPoint(Vector3(point)));
}

void InputScriptPlayer::Pump(float realDt) {
    const double before = clock_;
    clock_ += std::max(0.0f, realDt);

    // One change per pump: two backs due at once take four pumps, down, up, down, up.
    if (keyDown_) {
        Input::InjectKeyUp(KeyCode::Escape);
        keyDown_ = false;
    } else if (!keyQueue_.empty() && keyQueue_.front().time <= clock_ + kDueSlack) {
        Input::InjectKeyDown(KeyCode::Escape);
        keyDown_ = true;
        keyQueue_.pop_front();
    }

    pointerChanged_ = false;
    if (active_) {
        Advance();
    }
    // The loop goes round again only after a skipped gesture; a press sets active_ and ends it.
    while (!active_ && !pointerChanged_ && !pointerQueue_.empty() &&
           pointerQueue_.front().time <= clock_ + kDueSlack) {
        // A copy, because pop_front destroys the queued element.
        const InputScript::Gesture g = pointerQueue_.front();
        pointerQueue_.pop_front();
        const std::optional<Vector2> screen = ToScreen(g, g.from);
        if (!screen) {
            Log::Warning("input script line {}: no main camera for a world point; gesture skipped", g.line);
            continue;
        }
        // A gesture that had to wait starts now rather than at its written time.
        active_ = Active{g, std::max(g.time, before), *screen};
        Input::InjectMouseDown(0, *screen);
        pointerChanged_ = true;
    }
}

void InputScriptPlayer::Advance() {
    Active& a = *active_;
    const InputScript::Gesture& g = a.gesture;
    // A tap has duration 0, so it is lifted at the pump after its press. A 0.5 s hold that had to
    // wait and was pressed in the pump from 1.2 to 1.3 starts at 1.2 and is lifted once the clock
    // reaches 1.7.
    const bool done = clock_ + kDueSlack >= a.start + g.duration;

    if (g.kind == Kind::Swipe) {
        // A swipe from x 100 to 400 in 0.2 s that started at 3.00 is at progress 0.25, x 175, when
        // the clock shows 3.05. The last step uses exactly 1, so the drag ends on its end point
        // however long the frame was.
        const float progress =
            done ? 1.0f : static_cast<float>((clock_ - a.start) / std::max(g.duration, kDueSlack));
        const Vector2 point = Vector2::LerpUnclamped(g.from, g.to, progress);
        if (const std::optional<Vector2> screen = ToScreen(g, point)) {
            a.lastScreen = *screen;
        }
        Input::InjectMouseMove(a.lastScreen);
    }
    if (done) {
        // Taps and holds are lifted where they went down: a finger on the glass stays put even when
        // the camera moves under it.
        Input::InjectMouseUp(0, a.lastScreen);
        pointerChanged_ = true;
        active_.reset();
    }
}

}  // namespace platform
