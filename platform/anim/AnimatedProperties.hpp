#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "platform/engine/Component.hpp"

namespace platform {

/// The component fields that clips may drive, registered by class and name, once, before a clip names them:
///
///     AnimatedProperties::Register<startLine>("alpha", &startLine::alpha);
///     AnimatedProperties::Register<RacoonAnim>("_fire", [](RacoonAnim& r, float v) { r.SetFire(v); });
class AnimatedProperties {
  public:
    /// One registered field: finds the component on an object and writes a value into it.
    struct Field {
        std::string name;
        std::function<Component*(GameObject&)> find;
        std::function<void(Component&, float)> set;
    };

    /// Registers a float member. Registering a name twice for one class replaces the first.
    template <class T>
    static const Field& Register(std::string name, float T::*member) {
        return Register<T>(std::move(name),
                           [member](T& component, float value) { component.*member = value; });
    }
    /// Registers a setter, for fields that need more than a plain write.
    template <class T, class Setter>
    requires std::is_invocable_v<Setter&, T&, float>
    static const Field& Register(std::string name, Setter setter) {
        static_assert(std::is_base_of_v<Component, T>, "AnimatedProperties: T must be a Component");
        Field field;
        field.name = name;
        field.find = [](GameObject& object) -> Component* { return object.GetComponent<T>(); };
        field.set = [setter = std::move(setter)](Component& component, float value) mutable {
            setter(static_cast<T&>(component), value);
        };
        return Store(std::type_index(typeid(T)), std::move(name), std::move(field));
    }

    /// The registered field, or nullptr.
    template <class T>
    static const Field* Find(std::string_view name) {
        return Find(std::type_index(typeid(T)), name);
    }
    /// The registered field; a name never registered for T is a logic error.
    template <class T>
    static const Field& Get(std::string_view name) {
        if (const Field* field = Find<T>(name)) {
            return *field;
        }
        throw std::logic_error("AnimatedProperties: no field \"" + std::string(name) + "\" registered for " +
                               typeid(T).name());
    }

    static const Field* Find(std::type_index type, std::string_view name);

  private:
    static const Field& Store(std::type_index type, std::string name, Field field);
};

}  // namespace platform
