#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace platform {

/// The platform store that sells the catalogue's market items for real money. The economy owns one and
/// calls it on the main thread; an implementation finishes its work later and reports it from Update,
/// which the economy calls at each pump, so the handlers run on the main thread too.
class Billing {
  public:
    /// A market product as the catalogue prices it.
    struct Product {
        std::string productId;
        double price = 0.0;
    };

    /// What the store reports for a product.
    struct MarketItemDetails {
        std::string productId;
        std::string priceText;     ///< the price with its currency, as the player sees it (e.g. "$0.99")
        std::string currencyCode;  ///< ISO 4217 code (e.g. "USD")
    };

    enum class PurchaseState { Purchased, Cancelled, Failed };

    struct PurchaseResult {
        std::string productId;
        std::string payload;  ///< what the purchase was started with
        PurchaseState state = PurchaseState::Failed;
        /// For a completed purchase: the store's receipt fields ("originalJson", "signature", ...).
        std::map<std::string, std::string> extras;
        std::string error;  ///< why it failed, for the log
    };

    struct Handlers {
        std::function<void(const std::vector<MarketItemDetails>&)> marketItemsRefreshed;
        std::function<void(const PurchaseResult&)> purchaseFinished;
    };

    virtual ~Billing() = default;

    /// Where results go; replaces any earlier handlers.
    virtual void SetHandlers(Handlers handlers) = 0;

    /// Connects to the store (in the background on a device). Purchases and price requests finish only
    /// while the service is started; earlier ones wait.
    virtual void StartBillingService() = 0;
    virtual void StopBillingService() = 0;
    virtual bool IsBillingServiceStarted() const = 0;

    /// Asks the store for the price texts of the products; the answer arrives at a later Update.
    virtual void RefreshMarketItemsDetails(const std::vector<Product>& products) = 0;
    /// Starts a purchase of the product; its result arrives at a later Update.
    virtual void Purchase(const std::string& productId, const std::string& payload) = 0;

    /// Hands finished work to the handlers, on the calling thread.
    virtual void Update() = 0;
};

}  // namespace platform
