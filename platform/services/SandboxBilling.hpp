#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/Billing.hpp"

namespace platform {

/// The local platform store: no network and no money. Prices are the catalogue's, shown in US dollars;
/// a purchase finishes at the first Update while the service is started, as purchased with a made-up
/// receipt unless told otherwise. Every purchase asked for is recorded, for tests.
class SandboxBilling : public Billing {
  public:
    struct PurchaseRecord {
        std::string productId;
        std::string payload;
        PurchaseState outcome = PurchaseState::Purchased;
    };

    /// The outcome of the purchases started from now on (Purchased at first).
    void SetPurchaseOutcome(PurchaseState outcome) { nextOutcome_ = outcome; }
    /// Every purchase asked for, in order, finished or not.
    const std::vector<PurchaseRecord>& purchases() const { return purchases_; }
    /// Purchases asked for that have not finished yet.
    std::size_t pendingCount() const { return pending_.size(); }

    /// A price in dollars and cents, whatever the process locale: 0.99 -> "$0.99", 10 -> "$10.00".
    static std::string FormatPrice(double price);

    void SetHandlers(Handlers handlers) override { handlers_ = std::move(handlers); }
    void StartBillingService() override { started_ = true; }
    void StopBillingService() override { started_ = false; }
    bool IsBillingServiceStarted() const override { return started_; }
    void RefreshMarketItemsDetails(const std::vector<Product>& products) override;
    void Purchase(const std::string& productId, const std::string& payload) override;
    void Update() override;

  private:
    PurchaseResult Finish(const PurchaseRecord& record);

    Handlers handlers_;
    bool started_ = false;
    PurchaseState nextOutcome_ = PurchaseState::Purchased;
    std::vector<PurchaseRecord> purchases_;
    std::vector<std::size_t> pending_;  // indices into purchases_
    std::vector<Product> refreshing_;
    bool refreshAsked_ = false;
    int orders_ = 0;
};

}  // namespace platform
