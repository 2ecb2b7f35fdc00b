/*
 * Finds the event camera through the canvas that the current or the press raycast refers to,
 * giving null when that reference is empty.
 */
#include "platform/ui/PointerEventData.hpp"

#include "platform/ui/Canvas.hpp"

namespace platform {

Camera* PointerEventData::enterEventCamera() const {
    const Canvas* canvas = pointerCurrentRaycast.canvas.Get();
    return canvas != nullptr ? canvas->eventCamera() : nullptr;
}

Camera* PointerEventData::pressEventCamera() const {
    const Canvas* canvas = pointerPressRaycast.canvas.Get();
    return canvas != nullptr ? canvas->eventCamera() : nullptr;
}

}  // namespace platform
