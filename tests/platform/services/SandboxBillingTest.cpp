#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "platform/services/SandboxBilling.hpp"
#include "platform/text/Json.hpp"

namespace platform {
namespace {

TEST(SandboxBilling, FormatsPricesInDollarsAndCents) {
    const std::vector<std::pair<double, std::string>> cases = {
        {0.99, "$0.99"}, {2.99, "$2.99"},      {10.0, "$10.00"},
        {0.0, "$0.00"},  {1234.5, "$1234.50"}, {0.995, "$1.00"},
    };
    // The double nearest 0.995 lies slightly below it, so plain two-decimal printing would give
    // 0.99. Expecting $1.00 calls for rounding in cents, where 99.5 goes up to 100. The 1234.5
    // case shows that thousands get no separator.
    for (const auto& [price, text] : cases) {
        EXPECT_EQ(SandboxBilling::FormatPrice(price), text) << price;
    }
}

TEST(SandboxBilling, FinishesWorkOnlyAtUpdateWhileStarted) {
    SandboxBilling billing;
    std::vector<Billing::MarketItemDetails> details;
    std::vector<Billing::PurchaseResult> results;
    billing.SetHandlers({[&](const std::vector<Billing::MarketItemDetails>& d) { details = d; },
                         [&](const Billing::PurchaseResult& r) { results.push_back(r); }});

    billing.RefreshMarketItemsDetails({{"pack", 4.99}});
    // Backslashes and quotes must be escaped in the receipt, or parsing it below would fail.
    billing.Purchase("pack", R"(C:\data "folder")");
    billing.Update();
    EXPECT_TRUE(details.empty()) << "stopped";
    EXPECT_TRUE(results.empty());

    // Requests made while stopped were held, not dropped: the next Update delivers them along with
    // the second purchase.
    billing.StartBillingService();
    billing.SetPurchaseOutcome(Billing::PurchaseState::Cancelled);
    billing.Purchase("pack", "second");
    billing.Update();
    ASSERT_EQ(details.size(), 1u);
    EXPECT_EQ(details[0].priceText, "$4.99");
    EXPECT_EQ(details[0].currencyCode, "USD");
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].state, Billing::PurchaseState::Purchased) << "outcome fixed when asked";
    EXPECT_EQ(results[1].state, Billing::PurchaseState::Cancelled);
    EXPECT_TRUE(results[1].extras.empty());

    // The receipt is real JSON, whatever the payload holds.
    const Json receipt = ParseJson(results[0].extras.at("originalJson"));
    EXPECT_EQ(receipt.at("developerPayload"), R"(C:\data "folder")");
    EXPECT_EQ(receipt.at("productId"), "pack");
    EXPECT_EQ(results[0].extras.at("signature").size(), 32u);
    // Both purchases are recorded, the cancelled one included.
    EXPECT_EQ(billing.purchases().size(), 2u);
    EXPECT_EQ(billing.pendingCount(), 0u);
}

}  // namespace
}  // namespace platform
