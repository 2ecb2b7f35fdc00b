#pragma once

#include "platform/ui/IEventSystemHandler.hpp"

namespace platform {

class PointerEventData;

/// A pointer went down and up on this object without dragging past the threshold.
class IPointerClickHandler : public virtual IEventSystemHandler {
  public:
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

}  // namespace platform
