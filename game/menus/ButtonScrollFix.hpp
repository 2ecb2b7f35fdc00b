#pragma once

#include "platform/engine/Component.hpp"
#include "platform/engine/Ref.hpp"

namespace platform {
class CanvasScaler;
}  // namespace platform

/// Lets a finger scroll a list covered with buttons on any screen density: a press turns into a drag
/// after about 5 reference pixels.
class ButtonScrollFix : public platform::Component {
  public:
    platform::Ref<platform::CanvasScaler> canvasScaler;

    /// The event system's drag threshold becomes the scaler's factor x 5, whole pixels.
    void Start() override;
};
