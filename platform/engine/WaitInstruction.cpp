/*
 * Builds the values a coroutine can co_await: each factory pairs a wait kind with its seconds or
 * predicate, and awaiting the value passes the suspended coroutine and the instruction itself to
 * the Scheduler.
 */
#include "platform/engine/WaitInstruction.hpp"

#include <utility>

#include "platform/engine/Scheduler.hpp"

namespace platform {

WaitInstruction::WaitInstruction(Kind kind, float seconds, std::function<bool()> predicate)
    : kind_(kind), seconds_(seconds), predicate_(std::move(predicate)) {}

// Reached on every co_await, because await_ready always returns false; even a wait of zero seconds
// suspends.
void WaitInstruction::await_suspend(std::coroutine_handle<> waiting) const {
    Scheduler::Suspend(waiting, *this);
}

WaitInstruction WaitForSeconds(float seconds) {
    return {WaitInstruction::Kind::GameSeconds, seconds};
}

WaitInstruction WaitForSecondsRealtime(float seconds) {
    return {WaitInstruction::Kind::RealSeconds, seconds};
}

WaitInstruction NextFrame() {
    return {WaitInstruction::Kind::NextFrame, 0.0f};
}

WaitInstruction WaitForEndOfFrame() {
    return {WaitInstruction::Kind::EndOfFrame, 0.0f};
}

WaitInstruction WaitForFixedUpdate() {
    return {WaitInstruction::Kind::FixedUpdate, 0.0f};
}

// The predicate is stored in the instruction, so anything it captures by reference must outlive
// the wait.
WaitInstruction WaitUntil(std::function<bool()> predicate) {
    return {WaitInstruction::Kind::Until, 0.0f, std::move(predicate)};
}

WaitInstruction WaitWhile(std::function<bool()> predicate) {
    return {WaitInstruction::Kind::While, 0.0f, std::move(predicate)};
}

}  // namespace platform
