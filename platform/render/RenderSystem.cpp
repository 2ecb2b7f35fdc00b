/*
 * Hooks drawing into the scene systems: Render hands each call to Graphics without using the
 * scene, and Install reuses a registered instance before adding one.
 */
#include "platform/render/RenderSystem.hpp"

#include <memory>

#include "platform/engine/SceneManager.hpp"
#include "platform/render/Graphics.hpp"

namespace platform {

void RenderSystem::Render(Scene& scene) {
    (void)scene;
    Graphics::FrameStep();
}

RenderSystem& RenderSystem::Install() {
    if (RenderSystem* existing = SceneManager::GetSystem<RenderSystem>()) {
        return *existing;
    }
    return SceneManager::AddSystem(std::make_unique<RenderSystem>());
}

}  // namespace platform
