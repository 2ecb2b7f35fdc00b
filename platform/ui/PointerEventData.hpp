#pragma once

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/engine/Vector2.hpp"
#include "platform/ui/BaseEventData.hpp"
#include "platform/ui/RaycastResult.hpp"

namespace platform {

class Camera;

/// The state of one pointer (a finger, or the mouse as id -1) as the EventSystem tracks it across frames,
/// handed to every pointer event. Positions are screen pixels, origin bottom-left.
class PointerEventData : public BaseEventData {
  public:
    using BaseEventData::BaseEventData;

    /// The finger id, or -1 for the mouse when it is not a touch.
    int pointerId = 0;
    Vector2 position;
    /// Movement since the last frame, pixels.
    Vector2 delta;
    /// Where the pointer went down.
    Vector2 pressPosition;
    /// What is under the pointer this frame.
    RaycastResult pointerCurrentRaycast;
    /// What was under the pointer when it went down.
    RaycastResult pointerPressRaycast;
    /// The object the pointer is over (the hit object), for enter and exit.
    Ref<GameObject> pointerEnter;
    /// The object that took the press (its down or click handler); null once a drag took over.
    Ref<GameObject> pointerPress;
    /// The object actually hit at the press.
    Ref<GameObject> rawPointerPress;
    /// The object that takes the drag, if any.
    Ref<GameObject> pointerDrag;
    /// Still counts as a click if released over the pressed object.
    bool eligibleForClick = false;
    /// A drag has begun.
    bool dragging = false;
    /// The drag starts only after the drag threshold; a handler may clear it in OnInitializePotentialDrag.
    bool useDragThreshold = true;
    /// Real seconds (Time::unscaledTime) of the press.
    float clickTime = 0.0f;
    /// 1 from the press on (presses are not counted up into double clicks).
    int clickCount = 0;

    bool IsPointerMoving() const { return delta.SqrMagnitude() > 0.0f; }
    /// The camera of the canvas under the pointer; null for overlays and empty screen.
    Camera* enterEventCamera() const;
    /// The camera of the canvas pressed; null for overlays and empty screen.
    Camera* pressEventCamera() const;
};

}  // namespace platform
