#pragma once

#include "platform/engine/Component.hpp"
#include "platform/engine/Ref.hpp"

namespace platform {
class RawImage;
class RectTransform;
}  // namespace platform
class MainMenuManager;

/// The pause panel: hidden from its first frame until the menu shows it; while shown, its rope texture
/// scrolls with the turning gear, and its animations play the menu's enter and exit sounds.
class PauseManager : public platform::Component {
  public:
    /// The panel's dialog object.
    platform::Ref<platform::GameObject> modal;
    platform::Ref<platform::RectTransform> gear;
    platform::Ref<platform::RawImage> rope;
    platform::Ref<MainMenuManager> mainMenuScript;

    void Start() override;
    void Update() override;

    /// Animation event: MainMenuManager::PlayMenuEnterExitSound.
    void animEvSoundEnterExit();
    const platform::MethodTable& Methods() const override;
};
