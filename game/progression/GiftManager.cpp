#include "game/progression/GiftManager.hpp"

#include <string>

#include "game/models/Constants.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Random.hpp"
#include "platform/services/Economy.hpp"

namespace {

const std::string kGift(Constants::STORE_GIFT_ID);

}  // namespace

GiftManager* GiftManager::GetInstance() {
    static GiftManager manager;
    return &manager;
}

bool GiftManager::GiveRandomGift(float probability) {
    const float u = platform::Random::Range(0.0f, 1.0f);
    const bool granted = probability >= u;
    draws_.push_back({probability, granted});
    if (!granted) {
        return false;
    }
    ++grantedGifts_;
    // A gift the economy cannot take is logged and dropped; the player goes on without it.
    if (!platform::Economy::IsInitialized()) {
        platform::Log::Warning("GiftManager: a gift was granted before the economy was ready");
        return true;
    }
    try {
        platform::Economy::GiveItem(kGift, 1);
    } catch (const platform::VirtualItemNotFoundException&) {
        platform::Log::Warning("GiftManager: the catalogue has no gift item");
    }
    return true;
}
