#pragma once

#include <vector>

#include "platform/engine/Subscription.hpp"

/// The process-wide chance-gift service: created on first use, it survives reloads of the game scene.
class GiftManager {
  public:
    /// One chance asked for, and whether it granted.
    struct Draw {
        float probability;
        bool granted;
    };

    /// Never null.
    static GiftManager* GetInstance();

    /// Draws u in [0, 1] from the game's random source; when probability >= u, one gift
    /// ("ZIBBET_STORE_IDS_GIFT_NEW") is given and the result is true.
    bool GiveRandomGift(float probability);

    /// Subscribes the handlers of the visit timer's day events, which only log. Runs at every load of the
    /// game scene, but subscribes once per process: the events are the process's, not the scene's.
    static void Setup();

    /// Every chance asked for in this process, in order.
    const std::vector<Draw>& draws() const { return draws_; }
    /// Gifts granted in this process.
    int grantedGifts() const { return grantedGifts_; }

  private:
    GiftManager() = default;

    std::vector<Draw> draws_;
    std::vector<platform::Subscription> dayHandlers_;
    int grantedGifts_ = 0;
};
