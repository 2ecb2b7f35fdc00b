/*
 * Passes requests for a dialog to whichever handler is installed, and guards actions that need a
 * connection or a social login. The two Check methods return true when the caller should stop,
 * even if no handler was there to show anything.
 */
#include "game/services/ServiceDialogs.hpp"

#include "game/services/SocialHelper.hpp"
#include "platform/engine/Log.hpp"
#include "platform/input/Device.hpp"

namespace {

void LogMissingOnce(bool& logged, const char* line) {
    if (!logged) {
        logged = true;
        platform::Log::Warning("{}", line);
    }
}

}  // namespace

void ServiceDialogs::ShowConnectivity() {
    if (connectivityDialog) {
        connectivityDialog();
        return;
    }
    // Each of the two Show methods has its own flag, so one missing dialog does not silence the
    // warning about the other.
    static bool logged = false;
    LogMissingOnce(logged, "No connection, and no dialog to say so");
}

bool ServiceDialogs::CheckAndShowConnectivity() {
    if (platform::Device::internetReachability() != platform::NetworkReachability::NotReachable) {
        return false;
    }
    ShowConnectivity();
    return true;
}

void ServiceDialogs::ShowLogin() {
    if (loginDialog) {
        loginDialog();
        return;
    }
    static bool logged = false;
    LogMissingOnce(logged, "No social login, and no dialog to ask for one");
}

bool ServiceDialogs::CheckAndShowLogin() {
    if (SocialHelper::GetActiveProvider().has_value()) {
        return false;
    }
    ShowLogin();
    return true;
}

void ServiceDialogs::ShowSmile(const Dialog& dialog) {
    if (smileDialog) {
        smileDialog(dialog);
    }
}
