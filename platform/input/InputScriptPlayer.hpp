#pragma once

#include <deque>
#include <optional>

#include "platform/engine/Vector2.hpp"
#include "platform/input/InputBackend.hpp"
#include "platform/input/InputScript.hpp"

namespace platform {

/// Plays an InputScript through Input's injection path, as the mouse (so it is touch 0 as well).
/// Its clock is the real time handed to Pump: a gesture at time t starts at the first pump at which
/// the summed real time reaches t. World points go through Camera::main at the moment each press,
/// drag step or release is sent, so a moving camera is followed. Input shows one press or release per
/// finger and key each frame, so the player sends no more than that: gestures that fall due faster wait
/// here, in order, and cost nothing per frame until they are sent.
class InputScriptPlayer : public InputBackend {
  public:
    InputScriptPlayer() = default;
    explicit InputScriptPlayer(const InputScript& script);

    /// Queues a gesture; one whose time has passed starts at the next pump. A pointer gesture waits
    /// for the one before it to end.
    void Add(const InputScript::Gesture& gesture);

    void Pump(float realDt) override;

    /// Real seconds played so far.
    double elapsed() const { return clock_; }
    /// True when every gesture has been sent, releases included.
    bool finished() const { return pointerQueue_.empty() && keyQueue_.empty() && !active_ && !keyDown_; }

  private:
    struct Active {
        InputScript::Gesture gesture;
        double start;
        Vector2 lastScreen;
    };

    std::optional<Vector2> ToScreen(const InputScript::Gesture& g, Vector2 point) const;
    // Drags or lifts the gesture pressed in an earlier pump.
    void Advance();

    double clock_ = 0.0;
    std::deque<InputScript::Gesture> pointerQueue_;
    std::deque<InputScript::Gesture> keyQueue_;
    std::optional<Active> active_;
    // The pointer was pressed or released in this pump; a second change waits for the next one.
    bool pointerChanged_ = false;
    // The back key went down in the last pump and goes up in this one.
    bool keyDown_ = false;
};

}  // namespace platform
