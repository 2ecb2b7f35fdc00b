#pragma once

#include <cstdint>
#include <memory>

namespace platform {

/// The side of an event that a Subscription detaches from.
class EventSource {
  public:
    virtual ~EventSource() = default;
    virtual void Unsubscribe(std::uint64_t id) = 0;
};

/// A move-only token for one handler of an Event: it unsubscribes when destroyed (or on Unsubscribe).
/// Keep it as a member, so the handler ends with its owner. Outliving the event is fine.
class Subscription {
  public:
    Subscription() = default;
    Subscription(std::weak_ptr<EventSource> source, std::uint64_t id) : source_(std::move(source)), id_(id) {}
    Subscription(Subscription&& other) noexcept;
    Subscription& operator=(Subscription&& other) noexcept;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Unsubscribe(); }

    /// Detaches the handler now; it is not called again, even later in a dispatch under way.
    void Unsubscribe();
    /// True while the handler is attached to a living event.
    bool active() const { return id_ != 0 && !source_.expired(); }

  private:
    std::weak_ptr<EventSource> source_;
    std::uint64_t id_ = 0;
};

}  // namespace platform
