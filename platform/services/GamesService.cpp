/*
 * Owns the process's single games service and swaps it on activation or shutdown. The holder is a
 * function-local static, so it is built on first use.
 */
#include "platform/services/GamesService.hpp"

#include "platform/engine/SceneManager.hpp"
#include "platform/services/GamesServiceFrameSystem.hpp"

#include <stdexcept>

namespace platform {
namespace {

std::unique_ptr<GamesService>& Current() {
    static std::unique_ptr<GamesService> service;
    return service;
}

}  // namespace

GamesService& GamesService::Activate(std::unique_ptr<GamesService> service) {
    if (!service) {
        throw std::logic_error("GamesService.Activate: no service");
    }
    // Looked up on each activation, because a second frame system would pump the service twice a
    // frame.
    if (SceneManager::GetSystem<GamesServiceFrameSystem>() == nullptr) {
        SceneManager::AddSystem(std::make_unique<GamesServiceFrameSystem>());
    }
    // The assignment destroys the service that was active before.
    Current() = std::move(service);
    return *Current();
}

GamesService* GamesService::Active() {
    return Current().get();
}

void GamesService::Shutdown() {
    // Moved out first: a completion run by the old service's destructor must see none active.
    std::unique_ptr<GamesService> old = std::move(Current());
    old.reset();
}

}  // namespace platform
