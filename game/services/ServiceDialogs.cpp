#include "game/services/ServiceDialogs.hpp"

#include "platform/engine/Log.hpp"
#include "platform/input/Device.hpp"

void ServiceDialogs::ShowConnectivity() {
    if (connectivityDialog) {
        connectivityDialog();
        return;
    }
    static bool logged = false;
    if (!logged) {
        logged = true;
        platform::Log::Warning("No connection, and no dialog to say so");
    }
}

bool ServiceDialogs::CheckAndShowConnectivity() {
    if (platform::Device::internetReachability() != platform::NetworkReachability::NotReachable) {
        return false;
    }
    ShowConnectivity();
    return true;
}
