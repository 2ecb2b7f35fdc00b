#pragma once

#include "platform/engine/Component.hpp"
#include "platform/engine/Ref.hpp"

namespace platform {
class Camera;
}

/// On each door and on the fade-to-black object: the operations their animations' events call to bring
/// in the home screen, free the screen for play, end the loading mix and reload the scene.
class BlackScreenScript : public platform::Component {
  public:
    /// The camera that draws the doors.
    platform::Ref<platform::Camera> doorCamera;

    /// Switches the menu shell's animator on and shows the home content if it is hidden.
    void MainMenuShow();
    /// Starts the home screen, hides this door and switches its camera off.
    void MainMenuStart();
    /// As MainMenuStart, then destroys this door.
    void MainMenuStart2();
    /// Hides the menu's screen lock and this door: the run may be played.
    void StartGame();
    void DisabeMainCamera();
    /// The main camera draws its normal layers again (it does not re-enable a disabled camera).
    void EnableMainCamera();
    /// The master mix's "LOADING" off.
    void StopLoadingSound();
    /// End of the fade to black: heights to 0, time scale 1, and the active scene is loaded again.
    void Restart();

    const platform::MethodTable& Methods() const override;
};
