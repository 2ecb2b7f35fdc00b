#pragma once

#include "platform/engine/Component.hpp"
#include "platform/ui/ICanvasRaycastFilter.hpp"

/// Makes its UI element hittable at every point of its rectangle.
class UnBlockInput : public platform::Component, public platform::ICanvasRaycastFilter {
  public:
    bool IsRaycastLocationValid(platform::Vector2 screenPoint, platform::Camera* eventCamera) override;
};
