/*
 * Forwards each frame's input step to the active social service, or does nothing without one.
 */
#include "platform/services/SocialProfileFrameSystem.hpp"

#include "platform/services/SocialProfile.hpp"

namespace platform {

void SocialProfileFrameSystem::SampleInput(Scene& scene) {
    (void)scene;
    if (SocialProfile* service = SocialProfile::Active()) {
        service->Update();
    }
}

}  // namespace platform
