#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "platform/engine/Event.hpp"
#include "platform/engine/Subscription.hpp"

namespace platform {

/// The listeners of a UI event (a button's click, a trigger entry), run in the order they were added, with
/// the engine's event rules: each listener lives as long as the token AddListener returns (keep it as a
/// member of its owner), listeners added while it runs wait for the next Invoke, listeners removed while
/// it runs are skipped, and the event may be destroyed by one of its own listeners.
template <class... Args>
class UIEvent {
  public:
    using Listener = std::function<void(Args...)>;

    /// Adds a listener after the others; it stays until the returned token is destroyed or unsubscribed.
    [[nodiscard]] Subscription AddListener(Listener listener) {
        return event_->Subscribe(std::move(listener));
    }
    int GetListenerCount() const { return static_cast<int>(event_->subscriberCount()); }

    void Invoke(Args... args) {
        // By the heap event, not this holder: a listener may move the holder (a growing trigger list).
        Event<Args...>& event = *event_;
        event.Invoke(args...);
    }

  private:
    // On the heap so that holders can move (trigger entries live in a vector) while tokens stay valid.
    std::unique_ptr<Event<Args...>> event_ = std::make_unique<Event<Args...>>();
};

}  // namespace platform
