#pragma once

#include <string>
#include <utility>

namespace platform {

/// How an item of the catalogue is paid for.
enum class PurchaseType {
    None,     ///< not for sale (currencies)
    Market,   ///< real money, through the platform store (Billing)
    Virtual,  ///< an amount of one of the economy's currencies
};

/// The price of a catalogue item: a market product with its price, or an amount of a currency.
struct Purchase {
    PurchaseType type = PurchaseType::None;

    /// Market: the product's id in the platform store and its price in that store's currency.
    std::string productId;
    double price = 0.0;
    /// Market: what the platform store reports for the product (e.g. "$0.99", "USD"); empty until the
    /// economy has fetched the details from billing. Filled in by the economy, never by the catalogue.
    std::string marketPriceText;
    std::string marketCurrencyCode;

    /// Virtual: the item id of the currency paid and the whole amount of it.
    std::string currencyItemId;
    int amount = 0;

    static Purchase Market(std::string productId, double price) {
        Purchase purchase;
        purchase.type = PurchaseType::Market;
        purchase.productId = std::move(productId);
        purchase.price = price;
        return purchase;
    }

    static Purchase Virtual(std::string currencyItemId, int amount) {
        Purchase purchase;
        purchase.type = PurchaseType::Virtual;
        purchase.currencyItemId = std::move(currencyItemId);
        purchase.amount = amount;
        return purchase;
    }

    bool IsMarket() const { return type == PurchaseType::Market; }
    bool IsVirtual() const { return type == PurchaseType::Virtual; }
};

}  // namespace platform
