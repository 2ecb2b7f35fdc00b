#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "platform/engine/WaitInstruction.hpp"

namespace platform {

/// A stepwise routine: a C++20 coroutine that co_awaits WaitForSeconds, NextFrame, ... (WaitInstruction.hpp)
/// or another Routine. Component::StartCoroutine runs it up to its first suspension inside the call; the
/// scheduler resumes it when its wait is over, and destroys it (never resuming it again) when it is stopped
/// or its component is deactivated or destroyed.
/// Awaiting another Routine runs that one at once, nested; the caller goes on when it ends, in the same step.
/// A Routine owns its coroutine frame until it is started. The frame outlives the call that made it, so take
/// parameters by value and never make a routine from a capturing lambda.
class Routine {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) noexcept {
            const std::coroutine_handle<> next = finished.promise().continuation;
            return next ? next : std::noop_coroutine();
        }
        void await_resume() const noexcept {}
    };

    struct promise_type {
        std::coroutine_handle<> continuation;
        std::exception_ptr exception;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept { exception = std::current_exception(); }
    };

    /// Runs a nested routine inside the awaiting one.
    struct NestedAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept {
            child.promise().continuation = parent;
            return child;
        }
        void await_resume() const {
            if (child && child.promise().exception) {
                std::rethrow_exception(child.promise().exception);
            }
        }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    /// True while this holds a coroutine frame.
    explicit operator bool() const { return static_cast<bool>(handle_); }
    /// True once the body has run to its end.
    bool done() const { return !handle_ || handle_.done(); }

    NestedAwaiter operator co_await() && noexcept { return {handle_}; }
    NestedAwaiter operator co_await() & noexcept { return {handle_}; }

    /// The frame, still owned by this Routine.
    Handle handle() const { return handle_; }

  private:
    explicit Routine(Handle handle) : handle_(handle) {}
    void Reset() {
        if (handle_) {
            handle_.destroy();
            handle_ = {};
        }
    }

    Handle handle_;
};

}  // namespace platform
