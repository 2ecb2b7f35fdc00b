/*
 * Passes each frame's unscaled time to the active ad service, and does nothing when there is none.
 */
#include "platform/services/AdMediationFrameSystem.hpp"

#include "platform/engine/Time.hpp"
#include "platform/services/AdMediation.hpp"

namespace platform {

void AdMediationFrameSystem::SampleInput(Scene& scene) {
    (void)scene;
    if (AdMediation* service = AdMediation::Active()) {
        service->Update(Time::unscaledDeltaTime());
    }
}

}  // namespace platform
