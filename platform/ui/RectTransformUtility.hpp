#pragma once

#include "platform/engine/Vector2.hpp"
#include "platform/engine/Vector3.hpp"

namespace platform {

class Camera;
class RectTransform;

/// Conversions between screen pixels (origin bottom-left) and UI rects. camera is the canvas's camera,
/// or null for screen-space overlay canvases, whose world units are screen pixels.
class RectTransformUtility {
  public:
    /// Where the pointer ray meets the rect's plane, world units. False when the plane is edge-on.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector3& worldPoint);
    /// The same point in the rect's local space.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector2& localPoint);
    /// Inside the rect, or on its lower and left edges.
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                             const Camera* camera);
    /// Pixels of a world point.
    static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPoint);
};

}  // namespace platform
