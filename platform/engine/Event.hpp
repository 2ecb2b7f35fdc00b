#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Subscription.hpp"

namespace platform {

/// A list of handlers called in subscription order. Handlers may subscribe and unsubscribe (themselves or
/// others) while it is being raised: removed ones are skipped at once, added ones wait for the next Invoke.
/// The event may be destroyed before its tokens, and even by one of its own handlers (the handlers after
/// that one are then not called).
template <class... Args>
class Event {
  public:
    using Handler = std::function<void(Args...)>;

    Event() : state_(std::make_shared<State>()) {}
    ~Event() { state_->alive = false; }
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    /// Adds a handler; it stays until the returned token is destroyed or unsubscribed.
    [[nodiscard]] Subscription Subscribe(Handler handler) {
        const std::uint64_t id = ++state_->lastId;
        state_->handlers.push_back({id, std::make_shared<Handler>(std::move(handler))});
        return Subscription(std::weak_ptr<EventSource>(state_), id);
    }

    /// Calls every handler subscribed before this call and still subscribed when its turn comes.
    void Invoke(Args... args) {
        const std::shared_ptr<State> state = state_;  // a handler may destroy this event
        const std::size_t count = state->handlers.size();
        ++state->dispatching;
        try {
            for (std::size_t i = 0; i < count && state->alive; ++i) {
                if (state->handlers[i].id == 0) {
                    continue;
                }
                // Held here: the handler may unsubscribe itself or grow the list while it runs.
                const std::shared_ptr<Handler> handler = state->handlers[i].handler;
                (*handler)(args...);
            }
        } catch (...) {
            state->EndDispatch();
            throw;
        }
        state->EndDispatch();
    }

    std::size_t subscriberCount() const {
        std::size_t count = 0;
        for (const auto& entry : state_->handlers) {
            count += entry.id != 0 ? 1 : 0;
        }
        return count;
    }

  private:
    struct Entry {
        std::uint64_t id;
        std::shared_ptr<Handler> handler;
    };

    struct State : EventSource {
        std::vector<Entry> handlers;
        std::uint64_t lastId = 0;
        int dispatching = 0;
        bool holes = false;
        bool alive = true;  // false once the Event is destroyed, even mid-dispatch

        void Unsubscribe(std::uint64_t id) override {
            for (Entry& entry : handlers) {
                if (entry.id == id) {
                    entry.id = 0;
                    holes = true;
                }
            }
            Compact();
        }
        void EndDispatch() {
            --dispatching;
            Compact();
        }
        void Compact() {
            if (dispatching == 0 && holes) {
                std::erase_if(handlers, [](const Entry& entry) { return entry.id == 0; });
                holes = false;
            }
        }
    };

    std::shared_ptr<State> state_;
};

}  // namespace platform
