/*
 * Runs pointer processing for one frame, provided a current event system exists, is active and
 * belongs to this hook's own scene.
 */
#include "platform/ui/EventSystemHook.hpp"

#include "platform/engine/GameObject.hpp"
#include "platform/ui/EventSystem.hpp"

namespace platform {

void EventSystemHook::SampleInput(Scene& scene) {
    (void)scene;
    EventSystem* system = EventSystem::current();
    if (system != nullptr && system->gameObject()->scene() == scene_ && system->isActiveAndEnabled()) {
        system->Process();
    }
}

}  // namespace platform
