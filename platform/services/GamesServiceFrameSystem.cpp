/*
 * Pumps whichever service is active during the input step; with none active it does nothing.
 */
#include "platform/services/GamesServiceFrameSystem.hpp"

#include "platform/services/GamesService.hpp"

namespace platform {

void GamesServiceFrameSystem::SampleInput(Scene& scene) {
    (void)scene;
    if (GamesService* service = GamesService::Active()) {
        service->Update();
    }
}

}  // namespace platform
