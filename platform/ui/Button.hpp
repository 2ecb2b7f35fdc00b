#pragma once

#include "platform/ui/IPointerClickHandler.hpp"
#include "platform/ui/Selectable.hpp"
#include "platform/ui/UIEvent.hpp"

namespace platform {

/// A control that runs its click listeners, in the order added, when a pointer goes down and up on it
/// without dragging past the event system's threshold, while it is interactable.
class Button : public Selectable, public IPointerClickHandler {
  public:
    UIEvent<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace platform
