#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/services/Analytics.hpp"

namespace platform {
struct VirtualItem;
}  // namespace platform

/// The game's door to usage analytics: the economy's balance changes, purchases and upgrades, which it
/// hears itself, the run's stage changes and lost runs, which the run controller reports, and a
/// transaction for each real-money purchase that carries the store's proof. Reports go to the active
/// analytics service (a LocalAnalytics in the data folder unless another is active) and are kept in
/// memory for the run's figures. A scene component; everything else is static.
class ZibAnalytics : public platform::Component {
  public:
    /// One custom event with its fields as text, in the order they were added.
    struct CustomEvent {
        std::string name;
        std::vector<std::pair<std::string, std::string>> fields;

        /// The field's value; empty when the event has no such field.
        std::string Field(const std::string& key) const;
    };

    /// Whose store proofs a market purchase carries, which decides whether a transaction is sent.
    enum class StorePlatform { Android, IOS, Other };
    /// Android: the sandbox store here hands over its receipt as "originalJson" and "signature", as that
    /// store does.
    static StorePlatform storePlatform;

    /// The economy's handlers, subscribed at the first frame.
    void Start() override;
    /// Subscribes the four economy handlers, once for the process: a reloaded scene's component adds none.
    static void Subscribe();

    /// "OnLevelStarted" with "levelName" and "currentAcorns" (the acorn balance; 0 before the economy is
    /// ready).
    static void OnLevelStarted(const std::string& levelName);
    /// "OnPlayerLost" with "meters" (the run's displayed height) and "highscore" ("True" or "False").
    static void OnPlayerLost(float meters, bool wasHighscore);
    /// "OnCurrencyBalanceChanged" with "amountAdded" and "virtualCurrency".
    static void OnCurrencyBalanceChanged(const platform::VirtualItem& currency, int balance, int amountAdded);
    /// "OnItemPurchased" with "itemID".
    static void OnItemPurchased(const platform::VirtualItem& item, const std::string& payload);
    /// "OnGoodUpgrade" with "itemID" and "currentUpgrade" (empty when the good has no level).
    static void OnGoodUpgrade(const platform::VirtualItem& good, const platform::VirtualItem* upgrade);
    /// The transaction of a real-money purchase: on iOS always, without proofs; on Android only with both
    /// "originalJson" and "signature" among the extras; elsewhere never. Its result is logged, without the
    /// proofs.
    static void OnMarketPurchase(const platform::VirtualItem& item, const std::string& payload,
                                 const std::map<std::string, std::string>& extras);
    /// "OnWhaleAvailable" with "payRank", and "adProbability" only when it is -1. Nothing calls it.
    static void OnWhaleAvailable(int payRank, float adProbability);

    /// Every custom event sent in this process, and every transaction (with its proofs, in memory only).
    static const std::vector<CustomEvent>& SentEvents();
    static const std::vector<platform::Analytics::Transaction>& SentTransactions();
    /// How many of each custom event were sent, by name.
    static std::map<std::string, int> EventCounts();
    static void ClearSentEvents();
};
