#pragma once

#include "platform/engine/Vector2.hpp"

namespace platform {

class Camera;

/// A component that decides whether a point on its UI element (or on any element below it) counts as a
/// hit. Returning false lets the pointer pass through to whatever lies behind.
class ICanvasRaycastFilter {
  public:
    virtual ~ICanvasRaycastFilter() = default;
    /// screenPoint in pixels (origin bottom-left); eventCamera is the canvas's camera, null for overlays.
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) = 0;
};

}  // namespace platform
