/*
 * Imitates a platform store by recording requests and answering them later through handlers_.
 * Update does nothing until started_ is set, so earlier requests wait; it then answers a refresh
 * first and finishes the pending purchases in the order they were asked for.
 */
#include "platform/services/SandboxBilling.hpp"

#include <fmt/format.h>

#include <cmath>
#include <utility>

#include "platform/storage/Md5.hpp"
#include "platform/text/Json.hpp"

namespace platform {

std::string SandboxBilling::FormatPrice(double price) {
    // Whole cents first: formatting the double itself would follow the locale or round 0.995 down.
    const long long cents = std::llround(price * 100.0);
    // The cents are padded to two digits: 3.05 becomes 305 cents and then "$3.05", not "$3.5".
    return fmt::format("${}.{:02}", cents / 100, cents % 100);
}

void SandboxBilling::RefreshMarketItemsDetails(const std::vector<Product>& products) {
    // A second call before the next Update replaces the list, so only the latest products are
    // answered.
    refreshing_ = products;
    refreshAsked_ = true;
}

void SandboxBilling::Purchase(const std::string& productId, const std::string& payload) {
    // Taken before the push, so it is the new record's position; an index stays right as
    // purchases_ grows. The outcome is fixed here too, so changing nextOutcome_ later does not
    // affect this purchase.
    pending_.push_back(purchases_.size());
    purchases_.push_back({productId, payload, nextOutcome_});
}

Billing::PurchaseResult SandboxBilling::Finish(const PurchaseRecord& record) {
    PurchaseResult result;
    result.productId = record.productId;
    result.payload = record.payload;
    result.state = record.outcome;
    switch (record.outcome) {
        case PurchaseState::Purchased: {
            // Only completed purchases use up a number: after order 6 and a cancellation, the next
            // is SANDBOX.0007.
            ++orders_;
            const std::string orderId = fmt::format("SANDBOX.{:04}", orders_);
            Json receipt;
            receipt["orderId"] = orderId;
            receipt["packageName"] = "gorvane.sandbox";
            receipt["productId"] = record.productId;
            receipt["purchaseState"] = 0;
            receipt["developerPayload"] = record.payload;
            receipt["purchaseToken"] = fmt::format("sandbox-token-{}", orders_);
            const std::string originalJson = ToCompactText(receipt);
            result.extras["orderId"] = orderId;
            result.extras["originalJson"] = originalJson;
            // Not a real signature: nothing here can verify one, but receivers expect it to be there.
            result.extras["signature"] = Md5::HexDigest(originalJson);
            break;
        }
        case PurchaseState::Cancelled:
            result.error = "cancelled by the player";
            break;
        case PurchaseState::Failed:
            result.error = "the sandbox store was told to fail";
            break;
    }
    return result;
}

void SandboxBilling::Update() {
    if (!started_) {
        return;
    }
    if (refreshAsked_) {
        // Cleared before the handler runs, so a refresh asked for inside it is kept for the next
        // Update.
        refreshAsked_ = false;
        std::vector<MarketItemDetails> details;
        for (const Product& product : std::exchange(refreshing_, {})) {
            details.push_back({product.productId, FormatPrice(product.price), "USD"});
        }
        if (handlers_.marketItemsRefreshed) {
            handlers_.marketItemsRefreshed(details);
        }
    }
    // Purchases asked for by the handlers below finish at the next Update.
    for (const std::size_t index : std::exchange(pending_, {})) {
        const PurchaseResult result = Finish(purchases_[index]);
        if (handlers_.purchaseFinished) {
            handlers_.purchaseFinished(result);
        }
    }
}

}  // namespace platform
