/*
 * Builds the settings list and carries out each switch on it. Setup registers the screen and makes
 * one row per setting that is not excluded. ToggleOption then either flips the record, stores it
 * and applies it, or opens a dialog whose positive answer leads to ToggleOptionConfirmation. The
 * records stay in persistentDataManager's AvailableSettings and are found by id through SettingOf.
 * Setup has to run first, since rows and ToggleOptionByID reach the screen through the static
 * instance.
 */
#include "game/menus/ModalOptionsManager.hpp"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "game/core/EnvironmentController.hpp"
#include "game/core/GameState.hpp"
#include "game/hazards/WarningSigns.hpp"
#include "game/menus/BasicModalController.hpp"
#include "game/menus/MainMenuManager.hpp"
#include "game/menus/ModalsManager.hpp"
#include "game/menus/OptionsTabScript.hpp"
#include "game/models/Constants.hpp"
#include "game/progression/endGameController.hpp"
#include "game/savedata/PersistentDataManager.hpp"
#include "game/store/StoreScrollDecoration.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/text/Localisation.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RawImage.hpp"
#include "platform/ui/RectTransform.hpp"

namespace {

// Matched by whole id, and only when rows are built: SettingOf and ToggleOptionByID still reach a
// setting listed here.
constexpr std::array<std::string_view, 5> kExcluded = {
    "ZIBBET_SETTINGS_IDS_REPLAY_RECORDING", "ZIBBET_SETTINGS_IDS_DEBUGGER",
    "ZIBBET_SETTINGS_IDS_FACEBOOK_LOGIN", "ZIBBET_SETTINGS_IDS_TWITTER_LOGIN",
    "ZIBBET_SETTINGS_IDS_FRIENDS_HIGHSCORES"};

std::string Localised(const std::string& key) {
    return platform::Localisation::Has(key) ? platform::Localisation::Get(key) : key;
}

}  // namespace

ModalOptionsManager* ModalOptionsManager::instance = nullptr;

const platform::MethodTable& ModalOptionsManager::Methods() const {
    static const auto table = platform::MethodTable::Of<ModalOptionsManager>({
        {"Setup", &ModalOptionsManager::Setup},
        {"WillBecomeActive", &ModalOptionsManager::WillBecomeActive},
        {"RefreshStates", &ModalOptionsManager::RefreshStates},
    });
    return table;
}

bool ModalOptionsManager::IsExcluded(std::string_view itemID) {
    return std::find(kExcluded.begin(), kExcluded.end(), itemID) != kExcluded.end();
}

void ModalOptionsManager::OnDestroy() {
    // A newer screen may have registered before this one is destroyed; its pointer must then stay.
    if (instance == this) {
        instance = nullptr;
    }
}

void ModalOptionsManager::Setup() {
    // Registered before the rows are built, because RearrangeTabs colours each row through
    // UpdateCogs, which finds its record by way of GetInstance. With no instance the rows would
    // keep the template's colour.
    instance = this;
    if (!persistentDataManager) {
        throw std::logic_error("ModalOptionsManager: the settings screen needs its saved-data owner");
    }
    std::vector<Models::SettingsOption>& settings = persistentDataManager->AvailableSettings;
    const auto rows = std::count_if(settings.begin(), settings.end(),
                                    [](const Models::SettingsOption& o) { return !IsExcluded(o.itemID); });
    platform::RectTransform* list = content.Get();
    if (list != nullptr) {
        // With the defaults and ten rows the height is 150 * 11 + 230 = 1880. The pivot's y
        // becomes 1 - 600 / 1880, about 0.68, which puts the top edge at local y 600, from where
        // the rows are measured down.
        const float height = static_cast<float>(size) * static_cast<float>(rows + 1) + kContentPadding;
        list->SetSizeWithCurrentAnchors(platform::RectTransform::Axis::Vertical, height);
        list->SetPivot({list->pivot().x, 1.0f - static_cast<float>(inicialPosition) / height});
    }
    // Places count every listed setting, so an excluded one before the last leaves a gap of one row.
    for (std::size_t i = 0; i < settings.size(); ++i) {
        if (IsExcluded(settings[i].itemID)) {
            continue;
        }
        platform::GameObject* made =
            Instantiate(rowTemplate, list != nullptr ? list->transform() : transform());
        auto* row = made->GetComponent<OptionsTabScript>();
        if (row == nullptr) {
            throw std::logic_error("ModalOptionsManager: the row template carries an OptionsTabScript");
        }
        row->screen = this;
        const float y =
            static_cast<float>(inicialPosition) - kFirstRowDrop - kRowPitch * static_cast<float>(i);
        // A null background leaves the template's own in place. Parity goes by i, so excluded
        // places count here too.
        row->RearrangeTabs(settings[i], list, {0.0f, y, 0.0f}, i % 2 == 0 ? redishTab : nullptr);
    }
}

void ModalOptionsManager::WillBecomeActive() {
    RefreshStates();
    if (platform::RectTransform* list = content.Get()) {
        // yMax is the distance from the pivot up to the top edge, 600 after a default Setup, so y
        // = -600 lays that edge on the anchor.
        list->SetAnchoredPosition({list->anchoredPosition().x, -list->rect().yMax()});
    }
}

void ModalOptionsManager::RefreshStates() {
    if (!content) {
        return;
    }
    const platform::Transform* rows = content->transform();
    for (int i = 0; i < rows->childCount(); ++i) {
        if (auto* row = rows->GetChild(i)->GetComponent<OptionsTabScript>()) {
            row->UpdateCogs();
        }
    }
}

Models::SettingsOption* ModalOptionsManager::SettingOf(std::string_view itemID) const {
    if (!persistentDataManager) {
        return nullptr;
    }
    std::vector<Models::SettingsOption>& settings = persistentDataManager->AvailableSettings;
    // Searching backwards makes the last of several equal ids win. The result points into the
    // vector, so it holds only until the list grows or is replaced.
    auto found = std::find_if(settings.rbegin(), settings.rend(),
                              [&](const Models::SettingsOption& o) { return o.itemID == itemID; });
    return found == settings.rend() ? nullptr : &*found;
}

void ModalOptionsManager::Store(const Models::SettingsOption& option) {
    if (persistentDataManager) {
        persistentDataManager->UpdateSettings(option);
    }
}

void ModalOptionsManager::ToggleOption(Models::SettingsOption& option) {
    const bool graphics = option.itemID == Constants::SETTINGS_IDS_GRAPHICS;
    const bool battery = option.itemID == Constants::SETTINGS_IDS_BATTERY;
    // Graphics asks both ways, the battery saver only when it is about to go on; switching it off
    // takes the immediate path below.
    if (graphics || (battery && !option.active)) {
        ModalsManager* registry = ModalsManager::GetInstance();
        BasicModalController* modal = nullptr;
        if (registry == nullptr || !registry->TryGetModal("BasicModal", modal)) {
            return;
        }
        const char* message = battery         ? "change_battery"
                              : option.active ? "change_graphics"
                                              : "change_graphics_activate";
        // The record is looked up again at the answer: the dialog may outlive nothing it captured.
        modal->Create(
            Localised("confirm_modal"), Localised(message), Localised("okay"), Localised("no"),
            [self = platform::Ref<ModalOptionsManager>(this), id = option.itemID] {
                if (!self) {
                    return;
                }
                if (Models::SettingsOption* listed = self->SettingOf(id)) {
                    self->ToggleOptionConfirmation(*listed);
                }
            },
            nullptr);
        // Nothing has changed yet, so the tapped row recolours to its old state until the answer
        // comes.
        return;
    }

    // Flipped and stored before the controller is told, because its Set calls are handed no value
    // here.
    option.active = !option.active;
    Store(option);
    EnvironmentController* controller = EnvironmentController::GetInstance();
    if (option.itemID == Constants::SETTINGS_IDS_SOUND) {
        if (controller != nullptr) {
            controller->SetSoundParameter();
        }
    } else if (option.itemID == Constants::SETTINGS_IDS_MUSIC) {
        if (controller != nullptr) {
            controller->SetMusicParameter();
        }
    } else if (option.itemID == Constants::SETTINGS_IDS_HELP_SIGNS) {
        if (helpSigns) {
            helpSigns->activateOptions(option.active);
        }
    } else if (battery) {
        // Only switching off gets here, since switching on went to the dialog above.
        if (controller != nullptr) {
            controller->SetBatteryMode();
        }
    }
    // Every other setting is read where it is used, the next time it is.
}

void ModalOptionsManager::ToggleOptionConfirmation(Models::SettingsOption& option) {
    option.active = !option.active;
    Store(option);
    if (option.itemID == Constants::SETTINGS_IDS_BATTERY) {
        if (EnvironmentController* controller = EnvironmentController::GetInstance()) {
            controller->SetBatteryMode();
        }
    } else if (option.itemID == Constants::SETTINGS_IDS_GRAPHICS) {
        Restart("Home");
    }
    // A tapped row coloured itself before the answer came, so the rows are recoloured now.
    RefreshStates();
}

void ModalOptionsManager::Restart(const std::string& startMode) {
    // Written before the fade starts, because the fade ends in a reload.
    GameState::State = startMode;
    if (gameOverScript) {
        gameOverScript->endAnimOut();
    }
}

bool ModalOptionsManager::ToggleOptionByID(std::string_view itemID) {
    if (instance == nullptr) {
        return false;
    }
    Models::SettingsOption* option = instance->SettingOf(itemID);
    if (option == nullptr) {
        platform::Log::Warning("Settings: no setting {} to toggle", itemID);
        return false;
    }
    instance->ToggleOption(*option);
    instance->RefreshStates();
    // True means that the setting was found, not that it has changed: for graphics the dialog may
    // still be waiting for its answer.
    return true;
}

void ModalOptionsManager::Update() {
    if (!content) {
        return;
    }
    // The position is read each frame, so the jump to the top in WillBecomeActive is followed just
    // like a drag.
    StoreScrollDecoration::Follow(content->transform()->localPosition.y, rot, offset, rpmTemp, cog1.Get(),
                                  cog2.Get(), rope.Get(), mainMenu.Get());
}
