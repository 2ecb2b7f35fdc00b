#pragma once

#include <cstdint>

namespace platform {

/// Names a started routine, for StopCoroutine. Stays valid (and harmless) after the routine ends.
class Coroutine {
  public:
    Coroutine() = default;
    explicit Coroutine(std::uint64_t id) : id_(id) {}

    std::uint64_t id() const { return id_; }
    /// False for the handle of a routine that could not start.
    explicit operator bool() const { return id_ != 0; }
    friend bool operator==(const Coroutine&, const Coroutine&) = default;

  private:
    std::uint64_t id_ = 0;
};

}  // namespace platform
