#pragma once

#include "platform/ui/IEventSystemHandler.hpp"

namespace platform {

class PointerEventData;

/// The pointer dragging this object moved.
class IDragHandler : public virtual IEventSystemHandler {
  public:
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

}  // namespace platform
