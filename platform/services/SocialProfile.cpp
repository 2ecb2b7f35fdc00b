/*
 * Holds the process's one active social service in a single owning slot. Activate fills the slot,
 * Active lends out a plain pointer that the frame pump fetches anew each frame, and Shutdown
 * empties it. The frame system stays registered after Shutdown and simply finds null.
 */
#include "platform/services/SocialProfile.hpp"

#include "platform/engine/SceneManager.hpp"
#include "platform/services/SocialProfileFrameSystem.hpp"

#include <stdexcept>

namespace platform {
namespace {

std::unique_ptr<SocialProfile>& Current() {
    static std::unique_ptr<SocialProfile> service;
    return service;
}

}  // namespace

const char* ProviderName(Provider provider) {
    return provider == Provider::FACEBOOK ? "FACEBOOK" : "TWITTER";
}

const char* SocialActionName(SocialActionType action) {
    switch (action) {
        case SocialActionType::UPDATE_STORY:
            return "UPDATE_STORY";
        case SocialActionType::UPLOAD_IMAGE:
            return "UPLOAD_IMAGE";
        case SocialActionType::INVITE:
            return "INVITE";
    }
    return "?";
}

SocialProfile& SocialProfile::Activate(std::unique_ptr<SocialProfile> service) {
    if (!service) {
        throw std::logic_error("SocialProfile.Activate: no service");
    }
    // A second Activate must not add a second pump, which would call Update twice a frame.
    if (SceneManager::GetSystem<SocialProfileFrameSystem>() == nullptr) {
        SceneManager::AddSystem(std::make_unique<SocialProfileFrameSystem>());
    }
    Current() = std::move(service);
    return *Current();
}

SocialProfile* SocialProfile::Active() {
    return Current().get();
}

// The slot is emptied before the destructor runs, so Active() already returns null during
// teardown.
void SocialProfile::Shutdown() {
    std::unique_ptr<SocialProfile> old = std::move(Current());
    old.reset();
}

}  // namespace platform
