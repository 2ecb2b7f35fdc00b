#pragma once

#include "platform/engine/Component.hpp"
#include "platform/engine/Rect.hpp"
#include "platform/ui/ICanvasRaycastFilter.hpp"

namespace platform {

/// Clips everything below its object to its rect (a scroll list's viewport), for drawing and for pointers.
/// Nested masks clip to their intersection. The clip is the rect's world-aligned bounds, so it suits
/// unrotated rects.
class RectMask2D : public Component, public ICanvasRaycastFilter {
  public:
    /// The rect's bounds in world units.
    Rect WorldClipRect() const;

    bool IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) override;
};

}  // namespace platform
