#pragma once

namespace platform {

/// The pointer events an EventTrigger entry can answer.
enum class EventTriggerType {
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    InitializePotentialDrag,
    BeginDrag,
    Drag,
    EndDrag,
};

}  // namespace platform
