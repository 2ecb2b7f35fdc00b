#pragma once

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/engine/Vector2.hpp"
#include "platform/engine/Vector3.hpp"

namespace platform {

class Canvas;

/// One UI element under a pointer.
struct RaycastResult {
    /// The object of the hit graphic; null when nothing was hit.
    Ref<GameObject> gameObject;
    /// The root canvas that drew it.
    Ref<Canvas> canvas;
    /// Draw position within its canvas; higher is in front.
    int depth = 0;
    /// The canvas's sorting order.
    int sortingOrder = 0;
    /// Pixels, origin bottom-left.
    Vector2 screenPosition;
    /// Where the pointer meets the element, world units.
    Vector3 worldPosition;

    bool isValid() const { return static_cast<bool>(gameObject); }
    void Clear() { *this = RaycastResult(); }
};

}  // namespace platform
