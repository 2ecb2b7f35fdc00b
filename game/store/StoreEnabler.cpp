/*
 * Ties the economy's billing service to this component being enabled, refreshing the optional
 * acorns text first; both handlers return quietly while the economy is uninitialized.
 */
#include "game/store/StoreEnabler.hpp"

#include "game/store/StoreAcornsTextUpdater.hpp"
#include "platform/services/Economy.hpp"

void StoreEnabler::OnEnable() {
    if (!platform::Economy::IsInitialized()) {
        return;
    }
    if (acornsTextUpdater) {
        acornsTextUpdater->UpdateText();
    }
    platform::Economy::StartBillingService();
}

void StoreEnabler::OnDisable() {
    if (platform::Economy::IsInitialized()) {
        platform::Economy::StopBillingService();
    }
}
