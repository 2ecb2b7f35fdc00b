/*
 * Registers the newest instance as the shared one and finds settings by a linear search of the
 * data manager's list. A missing manager or setting throws, because a returned reference cannot
 * express "none".
 */
#include "game/core/OptionsManager.hpp"

#include "game/savedata/PersistentDataManager.hpp"
#include "platform/engine/GameObject.hpp"

#include <stdexcept>

OptionsManager* OptionsManager::instance = nullptr;

void OptionsManager::Awake() {
    instance = this;
    persistentDataManager = GetComponent<PersistentDataManager>();
}

void OptionsManager::OnDestroy() {
    // A newer instance may have registered itself since; destroying the older one must not clear
    // that registration.
    if (instance == this) {
        instance = nullptr;
    }
}

Models::SettingsOption& OptionsManager::GetSettingByID(std::string_view itemID) {
    // The data owner may be added to the object after this one.
    if (!persistentDataManager) {
        persistentDataManager = GetComponent<PersistentDataManager>();
    }
    if (!persistentDataManager) {
        throw std::logic_error("OptionsManager needs a PersistentDataManager on its object");
    }
    for (Models::SettingsOption& option : persistentDataManager->AvailableSettings) {
        if (option.itemID == itemID) {
            return option;
        }
    }
    throw std::logic_error("Setting not found");
}
