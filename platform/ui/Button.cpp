/*
 * Turns a pointer click into onClick, ignoring it while the button is inactive, disabled or not
 * interactable.
 */
#include "platform/ui/Button.hpp"

namespace platform {

void Button::OnPointerClick(PointerEventData& eventData) {
    (void)eventData;
    if (!isActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    onClick.Invoke();
}

}  // namespace platform
