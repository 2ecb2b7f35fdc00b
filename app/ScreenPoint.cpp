/*
 * Turns a UI object into the screen point at the middle of its rectangle, giving none when the
 * object is null or inactive, or lacks a rectangle or a canvas above it.
 */
#include "app/ScreenPoint.hpp"

#include "platform/engine/Component.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/RectTransformUtility.hpp"

#include <array>

namespace app {

std::optional<platform::Vector2> ScreenPoint::Of(const platform::GameObject* object) {
    if (object == nullptr || !object->activeInHierarchy()) {
        return std::nullopt;
    }
    const auto* rect = object->GetComponent<platform::RectTransform>();
    const auto* canvas = object->GetComponentInParent<platform::Canvas>();
    if (rect == nullptr || canvas == nullptr) {
        return std::nullopt;
    }
    // Corners 0 and 2 lie diagonally opposite, so half their sum is the centre: (0, 0) and (100,
    // 40) give (50, 20). The camera is taken from the root canvas, since the nearest one may be
    // nested.
    const std::array<platform::Vector3, 4> corners = rect->GetWorldCorners();
    return platform::RectTransformUtility::WorldToScreenPoint(canvas->rootCanvas()->eventCamera(),
                                                              (corners[0] + corners[2]) * 0.5f);
}

std::optional<platform::Vector2> ScreenPoint::Of(const platform::Component* element) {
    return element != nullptr ? Of(element->gameObject()) : std::nullopt;
}

}  // namespace app
