/*
 * Draws chance gifts, hands the won ones to the economy and keeps a record of each draw. A single
 * process-wide instance holds that record together with the subscriptions to the visit timer's day
 * events, which Setup makes once.
 */
#include "game/progression/GiftManager.hpp"

#include <string>

#include "game/core/IntEventArgs.hpp"
#include "game/models/Constants.hpp"
#include "game/progression/TemporalManager.hpp"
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
    // The comparison includes equality, so a probability of 1 grants even when u is exactly 1.
    // With 0.25, a draw of 0.2 grants and 0.3 does not.
    const bool granted = probability >= u;
    // Recorded before the result is acted on, so draws() holds refusals as well.
    draws_.push_back({probability, granted});
    if (!granted) {
        return false;
    }
    // Counted before the economy is asked, so the count and the true result also cover a gift that
    // is then dropped.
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

void GiftManager::Setup() {
    GiftManager* self = GetInstance();
    // The stored subscriptions double as the mark that Setup has already run.
    if (!self->dayHandlers_.empty()) {
        return;  // a second set would log every line again
    }
    // A returning player gets no reward: the handlers only note the absence.
    self->dayHandlers_.push_back(TemporalManager::OnPassed1Day().Subscribe([](const IntEventArgs&) {}));
    self->dayHandlers_.push_back(TemporalManager::OnPassed3Days().Subscribe(
        [](const IntEventArgs&) { platform::Log::Info("Passed 3 days since last visit"); }));
    self->dayHandlers_.push_back(TemporalManager::OnPassed5Days().Subscribe(
        [](const IntEventArgs&) { platform::Log::Info("Passed 5 days since last visit"); }));
    self->dayHandlers_.push_back(TemporalManager::OnPassed7Days().Subscribe(
        [](const IntEventArgs&) { platform::Log::Info("Passed 7 days since last visit"); }));
    self->dayHandlers_.push_back(TemporalManager::OnPassedDays().Subscribe([](const IntEventArgs& args) {
        platform::Log::Info("Especial Passed {} days since last visit", args.value);
    }));
}
