/*
 * Pumps the economy whenever input is sampled, whatever scene is passed.
 */
#include "platform/services/EconomyFrameSystem.hpp"

#include "platform/services/Economy.hpp"

namespace platform {

void EconomyFrameSystem::SampleInput(Scene& scene) {
    (void)scene;
    Economy::Update();
}

}  // namespace platform
