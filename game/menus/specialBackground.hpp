#pragma once

#include "platform/engine/Component.hpp"

/// The backdrop of turning rays behind reward moments. Its animator has "Start", "End" (whose end calls
/// Deactivate) and "Empty"; its first child carries the rays, whose animator turns them. Callers show the
/// object before OpenBackground: it hides itself at the end of its exit.
class specialBackground : public platform::Component {
  public:
    /// The rays' speed: 0 plays "Rotate", 1 "RotateSlow"; any other value leaves the rays alone.
    int number = 0;

    /// Comes in, and the rays start turning.
    void OpenBackground();
    /// Plays "End"; the backdrop stays until that ends.
    void CloseBackground();
    /// The event at the end of "End": back to "Empty", and the object hides.
    void Deactivate();

    const platform::MethodTable& Methods() const override;
};
