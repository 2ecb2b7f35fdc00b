#pragma once

#include "platform/engine/Component.hpp"
#include "platform/engine/Ref.hpp"

class StoreAcornsTextUpdater;

/// Keeps the platform store connected while the store is shown: when its object becomes active it
/// refreshes the wallet counters and starts the economy's billing, and it stops billing when the object
/// goes inactive. Before the economy is running it does nothing either way.
class StoreEnabler : public platform::Component {
  public:
    platform::Ref<StoreAcornsTextUpdater> acornsTextUpdater;

    void OnEnable() override;
    void OnDisable() override;
};
