/*
 * Makes dialogs from keyed templates and counts how many of them hold the screen frozen. Start
 * registers the live registry, points the service callbacks at it and tries out each template.
 * GetModal builds a dialog, marks it as a holder and freezes the screen, after which the caller
 * fills it with Create. ReleaseFreeze takes one hold back and unfreezes at zero. The static Show
 * methods take the same path.
 */
#include "game/menus/ModalsManager.hpp"

#include "game/core/EnvironmentController.hpp"
#include "game/menus/BasicModalController.hpp"
#include "game/menus/NotInitializedException.hpp"
#include "game/services/ServiceDialogs.hpp"
#include "game/services/SocialHelper.hpp"
#include "platform/input/Device.hpp"
#include "platform/text/Localisation.hpp"

#include <algorithm>
#include <stdexcept>

ModalsManager* ModalsManager::Instance = nullptr;

const platform::MethodTable& ModalsManager::Methods() const {
    static const auto table = platform::MethodTable::Of<ModalsManager>(
        {{"OkayClicked", &ModalsManager::OkayClicked}, {"CancelClicked", &ModalsManager::CancelClicked}});
    return table;
}

void ModalsManager::Start() {
    Instance = this;
    // The service bridges say "no connection" through the registry of the live scene.
    ServiceDialogs::connectivityDialog = [] { ShowConnectivityModal(); };
    ServiceDialogs::loginDialog = [] { ShowLoginModal(); };
    ServiceDialogs::smileDialog = [](const ServiceDialogs::Dialog& dialog) {
        BasicModalController* modal = nullptr;
        // Without a registry or a "SmileModal" key the request is dropped and neither action runs.
        if (Instance != nullptr && Instance->TryGetModal("SmileModal", modal)) {
            modal->Create(dialog.title, dialog.message, dialog.positive, dialog.negative, dialog.onPositive,
                          dialog.onNegative);
        }
    };
    // Checked first, because the loop below reads Modals by the index of Keys.
    if (Keys.size() != Modals.size()) {
        throw NotInitializedException("There must be a key for every modal!");
    }
    // Each template is built once, off to the side, to see that it makes a dialog.
    for (std::size_t i = 0; i < Keys.size(); ++i) {
        const std::string message = "Modal[" + Keys[i] + "] doesn't have a BasicModalController";
        if (!Modals[i]) {
            throw std::logic_error(message);
        }
        platform::GameObject* probe = platform::Object::Instantiate(Modals[i], transform());
        const bool carries = probe->GetComponent<BasicModalController>() != nullptr;
        // Removed before the check can throw, so that no trial dialog stays among the registry's
        // children.
        platform::Object::DestroyImmediate(probe);
        if (!carries) {
            throw std::logic_error(message);
        }
    }
}

void ModalsManager::OnDestroy() {
    // An old registry destroyed after a new one has started must not clear the new one's pointer
    // and callbacks.
    if (Instance == this) {
        Instance = nullptr;
        ServiceDialogs::connectivityDialog = nullptr;
        ServiceDialogs::loginDialog = nullptr;
        ServiceDialogs::smileDialog = nullptr;
    }
}

BasicModalController* ModalsManager::ControllerOf(platform::GameObject& dialog) {
    return dialog.GetComponent<BasicModalController>();
}

BasicModalController* ModalsManager::GetModal(const std::string& key) {
    const auto found = std::find(Keys.begin(), Keys.end(), key);
    // The first of several equal keys wins. The index is checked as well, since Start registers
    // before it compares the two lengths.
    if (found == Keys.end() || static_cast<std::size_t>(found - Keys.begin()) >= Modals.size()) {
        return nullptr;
    }
    const platform::Template& original = Modals[static_cast<std::size_t>(found - Keys.begin())];
    // Built under the registry, so it keeps its own layout and stays out of the snapshot's fade.
    platform::GameObject* dialog = platform::Object::Instantiate(original, transform());
    BasicModalController* modal = ControllerOf(*dialog);
    if (modal == nullptr) {
        // Removed before the throw and before a hold is taken, so a failed dialog neither freezes
        // the screen nor raises the count.
        platform::Object::DestroyImmediate(dialog);
        throw std::logic_error("Modal[" + key + "] doesn't have a BasicModalController");
    }
    modal->registry_ = this;
    modal->holdsFreeze_ = true;
    ++freezeHolds_;
    // Asked for with each dialog, even on a frozen screen, while the unfreeze comes only with the
    // last hold.
    if (EnvironmentController* controller = EnvironmentController::GetInstance()) {
        controller->ModalFreezeScreen();
    }
    return modal;
}

bool ModalsManager::TryGetModal(const std::string& key, BasicModalController*& modal) {
    modal = GetModal(key);
    return modal != nullptr;
}

void ModalsManager::DestroyModal(BasicModalController* modal) {
    if (modal != nullptr) {
        platform::Object::Destroy(modal->gameObject());
    }
}

void ModalsManager::ReleaseFreeze() {
    // A surplus call is ignored, so the count stays at zero or above and no second unfreeze
    // starts.
    if (freezeHolds_ <= 0) {
        return;
    }
    --freezeHolds_;
    // With two dialogs up the count goes 2, 1, 0: the first release stops here and the second goes
    // on to unfreeze.
    if (freezeHolds_ > 0) {
        return;
    }
    if (EnvironmentController* controller = EnvironmentController::GetInstance()) {
        controller->iniModalUnfreezeScreen();
    }
}

bool ModalsManager::CheckAndShowConnectivityModal() {
    if (platform::Device::internetReachability() != platform::NetworkReachability::NotReachable) {
        return false;
    }
    ShowConnectivityModal();
    // Reports that the network is missing, not that a dialog appeared: it is true even when no
    // registry could show one.
    return true;
}

void ModalsManager::ShowConnectivityModal() {
    ModalsManager* registry = GetInstance();
    BasicModalController* modal = nullptr;
    if (registry == nullptr || !registry->TryGetModal("BasicModal", modal)) {
        return;
    }
    modal->Create("Oops!", platform::Localisation::Get("check_internet"), platform::Localisation::Get("ok"),
                  "", nullptr, nullptr);
}

bool ModalsManager::CheckAndShowLoginModal() {
    if (SocialHelper::GetActiveProvider().has_value()) {
        return false;
    }
    ShowLoginModal();
    return true;
}

void ModalsManager::ShowLoginModal() {
    ModalsManager* registry = GetInstance();
    BasicModalController* modal = nullptr;
    if (registry == nullptr || !registry->TryGetModal("LoginModal", modal)) {
        return;
    }
    // Both answers log in: Facebook takes the positive slot and Twitter the negative one, so
    // neither is a cancel.
    modal->Create(
        platform::Localisation::Get("login_modal_title"), platform::Localisation::Get("login_modal_message"),
        "Facebook", "Twitter", [] { SocialHelper::Login(platform::Provider::FACEBOOK); },
        [] { SocialHelper::Login(platform::Provider::TWITTER); });
}
