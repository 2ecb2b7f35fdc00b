#pragma once

#include "platform/engine/Component.hpp"
#include "platform/ui/IPointerDownHandler.hpp"

/// Records presses on the canvas: a press on a UI element clears `CanDismiss`, so it does not count as a
/// tap on empty screen.
class UIdismiss : public platform::Component, public platform::IPointerDownHandler {
  public:
    bool CanDismiss = false;

    void OnPointerDown(platform::PointerEventData& evd) override;
    void DisableDismiss();
    const platform::MethodTable& Methods() const override;
};
