/*
 * Counts significant events in a key-value store and works out from them when the player may be
 * asked for a rating. RecordSignificantEvent writes the count and the may-ask flag, ShouldAskNow
 * only reads them, and SetReply either settles the prompt or starts the count again.
 */
#include "platform/services/LocalRatingPrompt.hpp"

#include "platform/engine/Log.hpp"

#include <stdexcept>

namespace platform {
namespace {

constexpr const char* kEventsKey = "events";
constexpr const char* kMayAskKey = "mayAsk";
constexpr const char* kSettledKey = "settled";

}  // namespace

LocalRatingPrompt::LocalRatingPrompt(const std::filesystem::path& storePath, Options options)
    : options_(options) {
    // Checked before the store is opened, so bad options leave no store file behind.
    if (options_.eventsBeforeAsking < 1) {
        throw std::logic_error("LocalRatingPrompt: at least one event before asking");
    }
    store_ = std::make_unique<KeyValueStore>(storePath);
}

int LocalRatingPrompt::EventsCounted() const {
    return store_->GetInt(kEventsKey).value_or(0);
}

bool LocalRatingPrompt::Settled() const {
    return store_->GetInt(kSettledKey).value_or(0) != 0;
}

void LocalRatingPrompt::RecordSignificantEvent(bool canAskNow) {
    if (Settled()) {
        return;
    }
    const int events = EventsCounted();
    store_->Transaction([&] {
        // Capped, so a player who never answers cannot run the count over.
        store_->SetInt(kEventsKey, events < options_.eventsBeforeAsking ? events + 1 : events);
        // Overwritten by each event, so the latest one decides: with a threshold of 3, events
        // allowing yes, yes, no leave the count at 3 but ShouldAskNow false until a later event
        // allows it.
        store_->SetInt(kMayAskKey, canAskNow ? 1 : 0);
    });
}

bool LocalRatingPrompt::ShouldAskNow() const {
    return !Settled() && store_->GetInt(kMayAskKey).value_or(0) != 0 &&
           EventsCounted() >= options_.eventsBeforeAsking;
}

void LocalRatingPrompt::SetReply(Reply reply) {
    switch (reply) {
        case Reply::RateNow:
            Log::Info("rating prompt: the player would rate the game now; there is no store to open here");
            store_->SetInt(kSettledKey, 1);
            break;
        case Reply::RemindLater:
            store_->Transaction([&] {
                store_->SetInt(kEventsKey, 0);
                store_->SetInt(kMayAskKey, 0);
            });
            break;
        case Reply::Declined:
            store_->SetInt(kSettledKey, 1);
            break;
    }
}

}  // namespace platform
