#include "game/menus/ExitDialog.hpp"

#include "game/menus/BasicModalController.hpp"
#include "game/menus/ModalsManager.hpp"
#include "platform/input/Device.hpp"
#include "platform/text/Localisation.hpp"

#include <string>

namespace {

// A text no table holds shows its key rather than nothing.
std::string Localised(const std::string& key) {
    return platform::Localisation::Has(key) ? platform::Localisation::Get(key) : key;
}

}  // namespace

BasicModalController* ExitDialog::Open() {
    ModalsManager* registry = ModalsManager::GetInstance();
    BasicModalController* modal = nullptr;
    if (registry == nullptr || !registry->TryGetModal("BasicModal", modal)) {
        return nullptr;
    }
    // "no" needs no action of its own: every button closes the dialog.
    modal->Create(
        Localised("exit"), Localised("exit_message"), Localised("okay"), Localised("no"),
        [] { platform::Device::Quit(); }, nullptr);
    return modal;
}
