/*
 * Turns game and economy happenings into named events with typed fields, and market purchases into
 * transactions. The custom-event handlers build a field list and pass it to Send, which stores a
 * text copy in a process-wide list and then forwards the typed fields to the service Sink finds.
 * Market purchases take their own path, with a second list and a logged result. Both lists are
 * filled before the service is asked, so they show what was attempted, not what was delivered.
 */
#include "game/services/ZibAnalytics.hpp"

#include <array>
#include <cstdlib>
#include <memory>

#include "game/models/Constants.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Subscription.hpp"
#include "platform/services/Economy.hpp"
#include "platform/services/LocalAnalytics.hpp"
#include "platform/storage/KeyValueStore.hpp"
#include "platform/text/NumberFormat.hpp"

namespace {

const std::string kAcornCurrency(Constants::STORE_ACORN_CURRENCY_ID);

// The list is a function-local static, so it is built on first use and does not depend on the
// order in which other globals are initialised.
std::vector<ZibAnalytics::CustomEvent>& Sent() {
    static std::vector<ZibAnalytics::CustomEvent> events;
    return events;
}

std::vector<platform::Analytics::Transaction>& Transactions() {
    static std::vector<platform::Analytics::Transaction> transactions;
    return transactions;
}

// The active service; the local one in the data folder when none is, once the preferences say where that is.
platform::Analytics* Sink() {
    if (platform::Analytics* active = platform::Analytics::Active()) {
        return active;
    }
    // Without open preferences there is no folder to place the file in. Nothing is cached here, so
    // the next report tries again.
    if (!platform::PlayerPrefs::IsOpen()) {
        return nullptr;
    }
    const auto file =
        platform::PlayerPrefs::Store().Path().parent_path() / platform::LocalAnalytics::kFileName;
    return &platform::Analytics::Activate(std::make_unique<platform::LocalAnalytics>(file));
}

std::string Text(const platform::Analytics::Value& value) {
    if (const auto* whole = std::get_if<int>(&value)) {
        return std::to_string(*whole);
    }
    if (const auto* decimal = std::get_if<double>(&value)) {
        // Narrowing back to float undoes the widening, so a value that began as 12.3f reads as a
        // float's short decimal and not as a long double.
        return platform::FormatFloatGeneral(static_cast<float>(*decimal));
    }
    // Only a string may be left at this point; another alternative would make std::get throw
    // std::bad_variant_access.
    return std::get<std::string>(value);
}

void Send(std::string name, std::vector<platform::Analytics::Field> fields) {
    // The name is copied, not moved, because the service call below still needs it.
    ZibAnalytics::CustomEvent kept{name, {}};
    for (const platform::Analytics::Field& field : fields) {
        kept.fields.emplace_back(field.key, Text(field.value));
    }
    Sent().push_back(std::move(kept));
    if (platform::Analytics* sink = Sink()) {
        sink->CustomEvent(name, fields);
    }
}

// A float as the decimal it reads as, not its binary neighbour: 12.3f goes out as 12.3.
double Decimal(float value) {
    return std::strtod(platform::FormatFloatGeneral(value).c_str(), nullptr);
}

}  // namespace

ZibAnalytics::StorePlatform ZibAnalytics::storePlatform = ZibAnalytics::StorePlatform::Android;

std::string ZibAnalytics::CustomEvent::Field(const std::string& key) const {
    for (const auto& [fieldName, value] : fields) {
        if (fieldName == key) {
            return value;
        }
    }
    return {};
}

void ZibAnalytics::Start() {
    Subscribe();
}

// Subscribe may be called repeatedly: the array's initialiser runs on the first call only, and the
// subscriptions it holds last until the process ends.
void ZibAnalytics::Subscribe() {
    // Static: made once, kept for the process. A handler per reload would send every event once per load.
    static const std::array<platform::Subscription, 4> subscriptions = {
        platform::Economy::currencyBalanceChanged().Subscribe(&ZibAnalytics::OnCurrencyBalanceChanged),
        platform::Economy::marketPurchase().Subscribe(&ZibAnalytics::OnMarketPurchase),
        platform::Economy::itemPurchased().Subscribe(&ZibAnalytics::OnItemPurchased),
        platform::Economy::goodUpgrade().Subscribe(&ZibAnalytics::OnGoodUpgrade),
    };
    (void)subscriptions;
}

void ZibAnalytics::OnLevelStarted(const std::string& levelName) {
    // Zero stands both for an economy that is not ready and for an acorn item it does not know;
    // the event goes out either way.
    int acorns = 0;
    if (platform::Economy::IsInitialized()) {
        try {
            acorns = platform::Economy::GetItemBalance(kAcornCurrency);
        } catch (const platform::VirtualItemNotFoundException&) {
            // A failed report never reaches the player.
        }
    }
    Send("OnLevelStarted", {{"levelName", levelName}, {"currentAcorns", acorns}});
}

void ZibAnalytics::OnPlayerLost(float meters, bool wasHighscore) {
    Send("OnPlayerLost",
         {{"meters", Decimal(meters)}, {"highscore", std::string(wasHighscore ? "True" : "False")}});
}

void ZibAnalytics::OnCurrencyBalanceChanged(const platform::VirtualItem& currency, int balance,
                                            int amountAdded) {
    (void)balance;
    Send("OnCurrencyBalanceChanged", {{"amountAdded", amountAdded}, {"virtualCurrency", currency.itemId}});
}

void ZibAnalytics::OnItemPurchased(const platform::VirtualItem& item, const std::string& payload) {
    (void)payload;
    Send("OnItemPurchased", {{"itemID", item.itemId}});
}

void ZibAnalytics::OnGoodUpgrade(const platform::VirtualItem& good, const platform::VirtualItem* upgrade) {
    // A null upgrade becomes an empty string, so the field is present in each event.
    Send("OnGoodUpgrade",
         {{"itemID", good.itemId}, {"currentUpgrade", upgrade != nullptr ? upgrade->itemId : std::string()}});
}

void ZibAnalytics::OnMarketPurchase(const platform::VirtualItem& item, const std::string& payload,
                                    const std::map<std::string, std::string>& extras) {
    (void)payload;
    // Items not bought through the market, such as those paid for in virtual currency, produce no
    // transaction.
    if (!item.purchase.IsMarket()) {
        return;
    }
    platform::Analytics::Transaction transaction;
    transaction.productId = item.itemId;
    transaction.amount = item.purchase.price;
    transaction.currency = item.purchase.marketCurrencyCode;
    // The early returns below come before the transaction is stored, so a purchase dropped here
    // appears neither in the list nor in the log. On iOS, receipt and signature keep their default
    // values.
    switch (storePlatform) {
        case StorePlatform::IOS:
            break;
        case StorePlatform::Android: {
            const auto receipt = extras.find("originalJson");
            const auto signature = extras.find("signature");
            if (receipt == extras.end() || signature == extras.end()) {
                return;
            }
            transaction.receipt = receipt->second;
            transaction.signature = signature->second;
            break;
        }
        case StorePlatform::Other:
            return;
    }
    Transactions().push_back(transaction);
    platform::Analytics* sink = Sink();
    // The null test must come first; a missing service is logged as "Failed", just like a refused
    // transaction.
    const bool sent =
        sink != nullptr && sink->SendTransaction(transaction) == platform::Analytics::Result::Ok;
    // The proofs stay out of the log.
    platform::Log::Info("Analytics transaction {} {} {}: {}", transaction.productId, transaction.amount,
                        transaction.currency, sent ? "Ok" : "Failed");
}

void ZibAnalytics::OnWhaleAvailable(int payRank, float adProbability) {
    std::vector<platform::Analytics::Field> fields = {{"payRank", payRank}};
    if (adProbability == -1.0f) {
        fields.push_back({"adProbability", -1.0});
    }
    Send("OnWhaleAvailable", std::move(fields));
}

// Returns the live list, not a copy: a later event may reallocate it and invalidate held iterators
// or element references.
const std::vector<ZibAnalytics::CustomEvent>& ZibAnalytics::SentEvents() {
    return Sent();
}

const std::vector<platform::Analytics::Transaction>& ZibAnalytics::SentTransactions() {
    return Transactions();
}

std::map<std::string, int> ZibAnalytics::EventCounts() {
    std::map<std::string, int> counts;
    for (const CustomEvent& event : Sent()) {
        // A name seen for the first time starts at zero, so two "OnPlayerLost" events and one
        // "OnLevelStarted" give 2 and 1. Names with no events are absent.
        ++counts[event.name];
    }
    return counts;
}

void ZibAnalytics::ClearSentEvents() {
    Sent().clear();
    Transactions().clear();
}
