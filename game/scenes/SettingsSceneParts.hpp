#pragma once

#include <memory>

#include "platform/engine/Template.hpp"

namespace platform {
class AnimatorController;
class GameObject;
class Scene;
}  // namespace platform
class ContentAnim;
class MainMenuManager;
class ModalOptionsManager;
class PersistentDataManager;
class WarningSigns;
class endGameController;

/// The settings panel's content: the scrolling rows in the panel's well with the pulley over it, the
/// panel's vertical switcher (its content is in while the panel is up, which the rows' culling reads) and
/// the settings screen, handed to the saved-data owner's set-up.
class SettingsSceneParts {
  public:
    SettingsSceneParts() = delete;

    struct Settings {
        ModalOptionsManager* screen = nullptr;
        ContentAnim* switcher = nullptr;
    };

    /// Fills the settings panel that MenuSceneParts made. The panel is left active for its first frame, in
    /// which the switcher hides it: build it before the menu manager, as the store.
    static Settings Build(platform::Scene& scene, platform::GameObject& optionsPanel,
                          PersistentDataManager* persistentData);
    /// What the screen reaches once the rest of the scene is built: the menu's scroll sound, the fade to
    /// black that reloads the scene and the help signs.
    static void Wire(const Settings& settings, MainMenuManager* menu, endGameController* gameOver,
                     WarningSigns* helpSigns);

    /// One settings row: its visuals (first child) with the icon, the title and the on/off button.
    static platform::Template RowTemplate();
    /// The panel's states: in and out as the other full-screen panels, each telling the switcher twice.
    static std::shared_ptr<const platform::AnimatorController> PanelController();
};
