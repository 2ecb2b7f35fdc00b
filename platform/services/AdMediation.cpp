/*
 * Owns the one active ad service of the process. Activate registers the frame system that pumps
 * it; Shutdown leaves that system in place, where it finds no service.
 */
#include "platform/services/AdMediation.hpp"

#include "platform/engine/SceneManager.hpp"
#include "platform/services/AdMediationFrameSystem.hpp"

#include <stdexcept>

namespace platform {
namespace {

std::unique_ptr<AdMediation>& Current() {
    static std::unique_ptr<AdMediation> service;
    return service;
}

}  // namespace

AdMediation& AdMediation::Activate(std::unique_ptr<AdMediation> service) {
    if (!service) {
        throw std::logic_error("AdMediation.Activate: no service");
    }
    if (SceneManager::GetSystem<AdMediationFrameSystem>() == nullptr) {
        SceneManager::AddSystem(std::make_unique<AdMediationFrameSystem>());
    }
    Current() = std::move(service);
    return *Current();
}

AdMediation* AdMediation::Active() {
    return Current().get();
}

void AdMediation::Shutdown() {
    // Moved out first, so Active() already returns null while the service's destructor runs.
    std::unique_ptr<AdMediation> old = std::move(Current());
    old.reset();
}

}  // namespace platform
