/*
 * Passes each pointer event the object receives to the entries registered for that type. The
 * overrides hold no logic of their own: each pairs its event with the matching type and hands over
 * to Run, which scans the shared list from front to back. One event may therefore run several
 * entries, or none.
 */
#include "platform/ui/EventTrigger.hpp"

#include "platform/ui/PointerEventData.hpp"

namespace platform {

void EventTrigger::Run(EventTriggerType type, BaseEventData& eventData) {
    // By index over the entries present now: a listener may add entries (they wait for the next event).
    const std::size_t count = triggers.size();
    // The live size is tested again on each pass because a listener may also remove entries: if
    // three entries shrink to one during the first call, the loop stops at index 1.
    for (std::size_t i = 0; i < count && i < triggers.size(); ++i) {
        if (triggers[i].eventID != type) {
            continue;
        }
        triggers[i].callback.Invoke(eventData);
    }
}

void EventTrigger::OnPointerEnter(PointerEventData& eventData) {
    Run(EventTriggerType::PointerEnter, eventData);
}
void EventTrigger::OnPointerExit(PointerEventData& eventData) {
    Run(EventTriggerType::PointerExit, eventData);
}
void EventTrigger::OnPointerDown(PointerEventData& eventData) {
    Run(EventTriggerType::PointerDown, eventData);
}
void EventTrigger::OnPointerUp(PointerEventData& eventData) {
    Run(EventTriggerType::PointerUp, eventData);
}
void EventTrigger::OnPointerClick(PointerEventData& eventData) {
    Run(EventTriggerType::PointerClick, eventData);
}
void EventTrigger::OnInitializePotentialDrag(PointerEventData& eventData) {
    Run(EventTriggerType::InitializePotentialDrag, eventData);
}
void EventTrigger::OnBeginDrag(PointerEventData& eventData) {
    Run(EventTriggerType::BeginDrag, eventData);
}
void EventTrigger::OnDrag(PointerEventData& eventData) {
    Run(EventTriggerType::Drag, eventData);
}
void EventTrigger::OnEndDrag(PointerEventData& eventData) {
    Run(EventTriggerType::EndDrag, eventData);
}

}  // namespace platform
