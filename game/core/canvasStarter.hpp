#pragma once

#include "platform/engine/Component.hpp"
#include "platform/engine/Ref.hpp"

namespace platform {
class Camera;
}

/// On the root of the UI canvas: at creation it lets the panels that the menus use run their own
/// creation steps, and picks the door for the start mode (the long first-launch door, or the short one).
class canvasStarter : public platform::Component {
  public:
    platform::Ref<platform::GameObject> DoorScreen;
    platform::Ref<platform::GameObject> DoorScreen2;
    platform::Ref<platform::GameObject> Door1LogoBack;
    platform::Ref<platform::GameObject> Door1LogoFront;
    platform::Ref<platform::GameObject> PauseModal;
    platform::Ref<platform::GameObject> CreditsModal;
    platform::Ref<platform::Camera> uiCamera;

    void Awake() override;
    void DisableCamera();
    /// The canvas draws again after a run in which the UI camera was off.
    void EnableCamera();
    const platform::MethodTable& Methods() const override;
};
