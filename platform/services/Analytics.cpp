/*
 * Owns the one active analytics service; a pointer from Active or a reference from Activate holds
 * only until the next Activate or Shutdown.
 */
#include "platform/services/Analytics.hpp"

#include <stdexcept>

namespace platform {

namespace {

std::unique_ptr<Analytics>& Slot() {
    static std::unique_ptr<Analytics> active;
    return active;
}

}  // namespace

Analytics& Analytics::Activate(std::unique_ptr<Analytics> service) {
    if (!service) {
        throw std::logic_error("Analytics::Activate needs a service");
    }
    Slot() = std::move(service);
    return *Slot();
}

Analytics* Analytics::Active() {
    return Slot().get();
}

void Analytics::Shutdown() {
    Slot().reset();
}

}  // namespace platform
