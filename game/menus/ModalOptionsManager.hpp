#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/menus/ScreenManager.hpp"
#include "game/models/SettingsOption.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/engine/Template.hpp"
#include "platform/engine/Vector2.hpp"
#include "platform/engine/Vector3.hpp"

namespace platform {
class Image;
class RawImage;
class RectTransform;
class Sprite;
}  // namespace platform
class MainMenuManager;
class PersistentDataManager;
class WarningSigns;
class endGameController;

/// The settings screen on the menus' settings panel: one row per setting the player may change, built by
/// the economy-ready set-up. A tap switches a setting, stores it at once and applies it where the run
/// reads it; graphics (either way) and the battery saver (on) ask first, and a confirmed graphics change
/// reloads the game scene into the home screen. The scroll turns two cogs, runs a rope and drives the
/// menu's scroll sound.
class ModalOptionsManager : public platform::Component, public ScreenManager {
  public:
    static constexpr float kRowPitch = 195.0f;
    static constexpr float kFirstRowDrop = 95.0f;
    static constexpr float kContentPadding = 230.0f;

    /// Set by Setup; cleared when this one is destroyed.
    static ModalOptionsManager* instance;

    platform::Ref<PersistentDataManager> persistentDataManager;
    /// The in-world help signs, switched with their setting.
    platform::Ref<WarningSigns> helpSigns;
    platform::Ref<platform::Image> cog1;
    platform::Ref<platform::Image> cog2;
    platform::Ref<platform::RawImage> rope;
    /// The cogs' rotation, degrees; z follows the content each frame.
    platform::Vector3 rot;
    /// The rope's texture offset; x follows the content each frame.
    platform::Vector2 offset;
    /// Its fade to black reloads the scene.
    platform::Ref<endGameController> gameOverScript;
    /// The local y from which rows are laid out: the content's top edge.
    int inicialPosition = 600;
    /// One row's share of the content's height.
    int size = 150;
    platform::Ref<platform::RectTransform> content;
    platform::Template rowTemplate;
    /// Background of the rows at even places.
    std::shared_ptr<platform::Sprite> redishTab;
    /// The band, as fractions of the screen height, inside which rows show.
    float topLimit = 1.0f;
    float bottomLimit = 0.0f;
    /// The content's y in the previous frame.
    float rpmTemp = 0.0f;
    platform::Ref<MainMenuManager> mainMenu;

    /// None until the economy-ready set-up has run on this load.
    static ModalOptionsManager* GetInstance() { return instance; }
    /// Settings that never get a row: recording, the debugger and the social logins.
    static bool IsExcluded(std::string_view itemID);

    /// Registers this screen and builds the rows under content.
    void Setup();
    /// Recolours the rows and puts the list back at its top.
    void WillBecomeActive() override;
    /// Recolours every row's button from its setting.
    void RefreshStates();
    /// Switches a setting, or for graphics and switching the battery saver on, asks first in the
    /// "BasicModal" dialog and changes nothing now (nothing at all when no such dialog is registered).
    void ToggleOption(Models::SettingsOption& option);
    /// The confirmation's positive action: switches, stores and applies the setting.
    void ToggleOptionConfirmation(Models::SettingsOption& option);
    /// Stores the start mode and plays the fade to black that reloads the scene.
    void Restart(const std::string& startMode);

    /// For callers outside the screen (a failed social login): toggles the listed setting of that id as a
    /// tap would. False, and nothing happens, before the screen is set up or for an id that is not listed.
    static bool ToggleOptionByID(std::string_view itemID);

    /// The listed record of that id (the last match, as the store keeps it); null when none.
    Models::SettingsOption* SettingOf(std::string_view itemID) const;
    /// The scroll decoration.
    void Update() override;
    void OnDestroy() override;
    const platform::MethodTable& Methods() const override;

  private:
    void Store(const Models::SettingsOption& option);
};
