#pragma once

#include <coroutine>
#include <functional>

namespace platform {

/// What a Routine waits for at a co_await. Made by the functions below; may be stored and awaited again
/// (each await starts a new wait). Every wait lasts at least until the next frame, except the end-of-frame
/// and fixed-step waits, which may end later in the same frame.
class WaitInstruction {
  public:
    enum class Kind { NextFrame, GameSeconds, RealSeconds, Until, While, EndOfFrame, FixedUpdate };

    WaitInstruction(Kind kind, float seconds, std::function<bool()> predicate = {});

    Kind kind() const { return kind_; }
    float seconds() const { return seconds_; }
    const std::function<bool()>& predicate() const { return predicate_; }

    bool await_ready() const noexcept { return false; }
    /// Hands the waiting coroutine to the scheduler; awaiting outside a started routine is a logic error.
    void await_suspend(std::coroutine_handle<> waiting) const;
    void await_resume() const noexcept {}

  private:
    Kind kind_;
    float seconds_;
    std::function<bool()> predicate_;
};

/// Resumes once this many seconds of game time have passed; at time scale 0 it does not end.
WaitInstruction WaitForSeconds(float seconds);
/// Resumes once this many real seconds have passed, whatever the time scale.
WaitInstruction WaitForSecondsRealtime(float seconds);
/// Resumes in the next frame, after Update.
WaitInstruction NextFrame();
/// Resumes at the end of this frame, after rendering.
WaitInstruction WaitForEndOfFrame();
/// Resumes after the next fixed step (FixedUpdate, physics, contacts).
WaitInstruction WaitForFixedUpdate();
/// Resumes in the first later frame, after Update, in which the predicate is true.
WaitInstruction WaitUntil(std::function<bool()> predicate);
/// Resumes in the first later frame, after Update, in which the predicate is false.
WaitInstruction WaitWhile(std::function<bool()> predicate);

}  // namespace platform
