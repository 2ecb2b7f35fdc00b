/*
 * Owns the one active rating prompt in a function-local static, which is created at first use and
 * so does not depend on the initialization order of other statics.
 */
#include "platform/services/RatingPrompt.hpp"

#include <stdexcept>
#include <utility>

namespace platform {
namespace {

std::unique_ptr<RatingPrompt>& Current() {
    static std::unique_ptr<RatingPrompt> prompt;
    return prompt;
}

}  // namespace

RatingPrompt& RatingPrompt::Activate(std::unique_ptr<RatingPrompt> service) {
    if (!service) {
        // Thrown before the assignment, so a null argument leaves the current prompt in place.
        throw std::logic_error("RatingPrompt.Activate: no prompt");
    }
    Current() = std::move(service);
    return *Current();
}

RatingPrompt* RatingPrompt::Active() {
    return Current().get();
}

void RatingPrompt::Shutdown() {
    Current().reset();
}

}  // namespace platform
