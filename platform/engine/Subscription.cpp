/*
 * Detaches an event handler at most once, and holds the source weakly so that a token neither
 * keeps its event alive nor depends on it.
 */
#include "platform/engine/Subscription.hpp"

#include <utility>

namespace platform {

Subscription::Subscription(Subscription&& other) noexcept
    : source_(std::move(other.source_)), id_(std::exchange(other.id_, 0)) {}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        Unsubscribe();
        source_ = std::move(other.source_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

void Subscription::Unsubscribe() {
    if (id_ == 0) {
        return;
    }
    // The id is cleared before the outside call, so a nested Unsubscribe on this token returns at
    // once.
    const std::uint64_t id = std::exchange(id_, 0);
    if (const std::shared_ptr<EventSource> source = source_.lock()) {
        source->Unsubscribe(id);
    }
    source_.reset();
}

}  // namespace platform
