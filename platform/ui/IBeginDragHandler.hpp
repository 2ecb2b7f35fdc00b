#pragma once

#include "platform/ui/IEventSystemHandler.hpp"

namespace platform {

class PointerEventData;

/// The pointer pressed on this object moved past the drag threshold.
class IBeginDragHandler : public virtual IEventSystemHandler {
  public:
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

}  // namespace platform
