#pragma once

#include "platform/ui/IEventSystemHandler.hpp"

namespace platform {

class PointerEventData;

/// A pointer went down on this draggable object; a drag may follow.
class IInitializePotentialDragHandler : public virtual IEventSystemHandler {
  public:
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

}  // namespace platform
