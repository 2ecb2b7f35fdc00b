#pragma once

#include <optional>

#include "platform/engine/Vector2.hpp"

namespace platform {
class Component;
class GameObject;
}  // namespace platform

namespace app {

/// Where a finger taps a UI element: the screen point of its rectangle's centre, while it is shown on a
/// canvas; nothing otherwise.
struct ScreenPoint {
    static std::optional<platform::Vector2> Of(const platform::GameObject* object);
    static std::optional<platform::Vector2> Of(const platform::Component* element);
};

}  // namespace app
