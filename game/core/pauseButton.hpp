#pragma once

#include "platform/engine/Component.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/engine/Vector3.hpp"

namespace platform {
class Camera;
}
class MainMenuManager;

/// The pause button of a run: a sprite in the world, not a UI button. It polls the first touch and
/// pauses when a touch begins strictly inside the unit square around the sprite.
class pauseButton : public platform::Component {
  public:
    platform::Ref<MainMenuManager> manager;
    /// The pause sprite's transform.
    platform::Ref<platform::Transform> button;
    /// The run controller's main camera, taken in the first frame.
    platform::Ref<platform::Camera> mainCamera;
    /// The last touch, world units.
    platform::Vector3 mPos;

    void Start() override;
    void Update() override;

    /// MainMenuManager::Pause.
    void PushButton();
    const platform::MethodTable& Methods() const override;
};
