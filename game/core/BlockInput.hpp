#pragma once

#include "platform/engine/Component.hpp"
#include "platform/ui/ICanvasRaycastFilter.hpp"

/// Makes its UI element transparent to presses: they reach whatever lies behind it.
class BlockInput : public platform::Component, public platform::ICanvasRaycastFilter {
  public:
    bool IsRaycastLocationValid(platform::Vector2 screenPoint, platform::Camera* eventCamera) override;
};
