#pragma once

#include "game/models/Mission.hpp"
#include "game/models/SettingsOption.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Ref.hpp"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class MainCustomClothesManager;
class MissionManager;
class ModalOptionsManager;
class PopulateMissionStars;
class PowerUpsGen;
class StoreUpgradesManager;
class StoreCustomClothesManager;
class StoreFreeCoinsManager;
class StoreMoreAcornsManager;

/// Owner of saved data while the game scene lives. At creation it wipes the preference store when the
/// stored missions version is missing, unverifiable or too old, then loads or rebuilds the settings and
/// the mission catalogue, so every setting can be read from the first frame on. The lists are filled
/// once at creation and never resized afterwards: references into them stay valid for the scene's life.
///
/// In its first frame it starts the economy (once per process, with the store catalogue, in the data folder
/// next to the preferences) and the games-service bridge or, when the economy already runs, sets the
/// scene's managers up at once (onStoreInitialized). The economy's ready event reaches whichever owner is
/// live when it arrives, and the set-up runs once per load of the scene.
class PersistentDataManager : public platform::Component {
  public:
    static constexpr int MISSIONS_VERSION = 41;
    static constexpr int SETTINGS_VERSION = 5;
    /// Stored missions versions up to this one are too old to keep.
    static constexpr int MISSIONS_MINIMUM_VERSION = 40;

    /// Chosen colour index per cloth item id; -1 until a colour is chosen on the very first start-up.
    std::map<std::string, int, std::less<>> ClothEquipedColorsMap;
    std::vector<Models::SettingsOption> AvailableSettings;
    std::vector<Models::Mission> AvailableMissions;

    /// The owner of the loaded game scene; set in Awake.
    static PersistentDataManager* instance;

    /// The scene's managers that the set-up steps call (scene data). The other steps' managers are
    /// singletons; a step whose manager is absent is skipped.
    platform::Ref<MissionManager> missionManager;
    platform::Ref<PowerUpsGen> powerUpsGenerator;
    /// The home screen's level bar, redrawn on every load.
    platform::Ref<PopulateMissionStars> starsPopulateScript;
    platform::Ref<StoreMoreAcornsManager> moreAcornsManager;
    platform::Ref<StoreFreeCoinsManager> freeCoinsManager;
    platform::Ref<StoreUpgradesManager> upgradesManager;
    platform::Ref<MainCustomClothesManager> mainClothsManager;
    platform::Ref<StoreCustomClothesManager> customClothesManager;
    platform::Ref<ModalOptionsManager> optionsManager;

    /// The steps the set-up ran on this load, by name, in order (for tests and the debug aids).
    std::vector<std::string_view> setUpSteps;
    /// Whether the set-up has run on this load.
    bool storeSetUp() const { return storeSetUp_; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// The set-up of every manager that needs the economy, in its fixed order. Runs once per load: a
    /// second call on the same load does nothing. An error in a step stops the steps after it.
    void onStoreInitialized();

    /// Stores a changed setting and puts it in place of the listed one. Throws std::logic_error
    /// ("Setting not found") and stores nothing when its id is not listed; does nothing for an empty id.
    void UpdateSettings(const Models::SettingsOption& option);
    /// As UpdateSettings, for missions ("Mission not found").
    void UpdateMissions(const Models::Mission& mission);
    void SetCustomClothColor(const std::string& clothId, int colorIndex);

    void SetupSettings();
    void InitBaseSettings();
    void UpdateBaseSettings();
    /// A new list of the eight default settings, in screen order.
    std::vector<Models::SettingsOption> GetOptionsList();

    void SetupMissions();
    /// Builds and stores the catalogue, merging the progress of `previous` when given.
    std::vector<Models::Mission> InitMissions(const std::optional<std::vector<Models::Mission>>& previous);

    void InitCustomClothsColors();

    int getMissionsVersion() const { return MISSIONS_VERSION; }
    int getSettingsVersion() const { return SETTINGS_VERSION; }

  private:
    bool storeSetUp_ = false;

    // The record stored under `id`, or nothing when it is missing, does not parse or belongs to another id.
    std::optional<Models::SettingsOption> LoadSetting(const std::string& id) const;
};
