#pragma once

// Shared by the files that make up EnvironmentController; nothing else includes it.

#include "game/core/OptionsManager.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Ref.hpp"

#include <stdexcept>
#include <string>
#include <string_view>

namespace EnvironmentDetail {

inline bool SettingOn(std::string_view id) {
    OptionsManager* options = OptionsManager::GetInstance();
    if (options == nullptr) {
        throw std::logic_error("EnvironmentController needs the settings store in its scene");
    }
    return options->GetSettingByID(id).active;
}

inline float OnOff(bool on) {
    return on ? 1.0f : 0.0f;
}

// A component the scene must have put on the object; a missing one is a scene-building error.
template <class T>
T& Required(const platform::GameObject& object, std::string_view type) {
    T* component = object.GetComponent<T>();
    if (component == nullptr) {
        throw std::logic_error("EnvironmentController: \"" + object.name() + "\" needs a " +
                               std::string(type));
    }
    return *component;
}

inline void PlayOn(const platform::Ref<platform::GameObject>& object, std::string_view state) {
    Required<platform::Animator>(*object, "Animator").Play(state);
}

}  // namespace EnvironmentDetail
