/*
 * Turns the interactable switch and two pointer flags into one state and fades the target graphic
 * to that state's colour. The pointer handlers change a flag and call Refresh at once, while
 * Update calls it to notice changes made elsewhere. Refresh acts only when the state differs from
 * the one last shown.
 */
#include "platform/ui/Selectable.hpp"

#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Graphic.hpp"
#include "platform/ui/PointerEventData.hpp"

namespace platform {

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::GroupsAllowInteraction(gameObject());
}

Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) {
        return SelectionState::Disabled;
    }
    // Pressed needs both flags, so a held pointer that leaves shows Normal, and Pressed again when
    // it returns.
    if (pointerDown_ && pointerInside_) {
        return SelectionState::Pressed;
    }
    return pointerInside_ ? SelectionState::Highlighted : SelectionState::Normal;
}

void Selectable::Awake() {
    if (!targetGraphic) {
        targetGraphic = GetComponent<Graphic>();
    }
}

void Selectable::OnEnable() {
    Refresh(true);
}

void Selectable::OnDisable() {
    pointerDown_ = false;
    pointerInside_ = false;
    // Makes the first Refresh after enabling set the colour even if the state is the same as
    // before.
    shownOnce_ = false;
    if (Graphic* graphic = targetGraphic.Get(); graphic != nullptr && transition == Transition::ColorTint) {
        graphic->CrossFadeColor(Color::white(), 0.0f, true, true);
    }
}

void Selectable::Update() {
    Refresh(false);
}

void Selectable::Refresh(bool instant) {
    const SelectionState state = currentSelectionState();
    // Without this check, Update would start the fade anew in every frame.
    if (shownOnce_ && state == shown_) {
        return;
    }
    const bool first = !shownOnce_;
    shown_ = state;
    shownOnce_ = true;
    Graphic* graphic = targetGraphic.Get();
    if (graphic == nullptr || transition != Transition::ColorTint) {
        return;
    }
    Color tint = colors.normalColor;
    switch (state) {
        case SelectionState::Normal:
            tint = colors.normalColor;
            break;
        case SelectionState::Highlighted:
            tint = colors.highlightedColor;
            break;
        case SelectionState::Pressed:
            tint = colors.pressedColor;
            break;
        case SelectionState::Disabled:
            tint = colors.disabledColor;
            break;
    }
    graphic->CrossFadeColor(tint * colors.colorMultiplier, instant || first ? 0.0f : colors.fadeDuration,
                            true, true);
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    (void)eventData;
    if (IsInteractable()) {
        pointerDown_ = true;
    }
    Refresh(false);
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    (void)eventData;
    // Cleared without asking IsInteractable, so a control disabled during a press doesn't stay
    // down.
    pointerDown_ = false;
    Refresh(false);
}

void Selectable::OnPointerEnter(PointerEventData& eventData) {
    (void)eventData;
    pointerInside_ = true;
    Refresh(false);
}

void Selectable::OnPointerExit(PointerEventData& eventData) {
    (void)eventData;
    pointerInside_ = false;
    Refresh(false);
}

}  // namespace platform
