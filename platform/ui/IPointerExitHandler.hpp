#pragma once

#include "platform/ui/IEventSystemHandler.hpp"

namespace platform {

class PointerEventData;

/// A pointer left this object (touches leave when lifted).
class IPointerExitHandler : public virtual IEventSystemHandler {
  public:
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

}  // namespace platform
