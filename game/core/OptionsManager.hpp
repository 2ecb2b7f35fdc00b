#pragma once

#include "game/models/SettingsOption.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Ref.hpp"

#include <string_view>

class PersistentDataManager;

/// The settings store of the game scene: every reader finds a setting here by its id. Lives on the
/// same object as PersistentDataManager, whose list it searches; it keeps no copy.
class OptionsManager : public platform::Component {
  public:
    /// Set at creation, cleared when this one is destroyed.
    static OptionsManager* instance;

    platform::Ref<PersistentDataManager> persistentDataManager;

    /// None before the settings object has been created.
    static OptionsManager* GetInstance() { return instance; }

    /// The list's own record, so a change to it is seen by every reader (and kept only once passed to
    /// PersistentDataManager::UpdateSettings). Throws std::logic_error("Setting not found") for an
    /// id that is not listed.
    Models::SettingsOption& GetSettingByID(std::string_view itemID);

    void Awake() override;
    void OnDestroy() override;
};
