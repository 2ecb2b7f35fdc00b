/*
 * Ties input sampling to the frame: Install reuses the system SceneManager already holds or adds
 * one, and SampleInput passes on unscaled time, so time scaling does not affect it.
 */
#include "platform/input/InputSystem.hpp"

#include <memory>

#include "platform/engine/SceneManager.hpp"
#include "platform/engine/Time.hpp"
#include "platform/input/Input.hpp"

namespace platform {

InputSystem& InputSystem::Install() {
    if (InputSystem* existing = SceneManager::GetSystem<InputSystem>()) {
        return *existing;
    }
    return SceneManager::AddSystem(std::make_unique<InputSystem>());
}

void InputSystem::SampleInput(Scene& scene) {
    (void)scene;
    Input::Sample(Time::unscaledDeltaTime());
}

}  // namespace platform
