#pragma once

#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/ui/BaseEventData.hpp"
#include "platform/ui/EventTriggerType.hpp"
#include "platform/ui/IBeginDragHandler.hpp"
#include "platform/ui/IDragHandler.hpp"
#include "platform/ui/IEndDragHandler.hpp"
#include "platform/ui/IInitializePotentialDragHandler.hpp"
#include "platform/ui/IPointerClickHandler.hpp"
#include "platform/ui/IPointerDownHandler.hpp"
#include "platform/ui/IPointerEnterHandler.hpp"
#include "platform/ui/IPointerExitHandler.hpp"
#include "platform/ui/IPointerUpHandler.hpp"
#include "platform/ui/UIEvent.hpp"

namespace platform {

/// Runs listeners for pointer events on its object. Each entry names one event type; when the event
/// arrives, every entry of that type runs its listeners, entries and listeners in the order added.
/// Like any handler it takes every pointer event it implements, so a parent's drag handler does not
/// see drags that start on it.
class EventTrigger : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
  public:
    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerClick;
        /// Receives the event's data (a PointerEventData for every pointer event).
        UIEvent<BaseEventData&> callback;
    };

    std::vector<Entry> triggers;

    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

  private:
    void Run(EventTriggerType type, BaseEventData& eventData);
};

}  // namespace platform
