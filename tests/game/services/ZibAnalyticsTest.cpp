/*
 * Checks which events and transactions ZibAnalytics sends, both in its in-memory lists and in the
 * local file that holds one JSON object per line. Some cases call the handlers directly; others
 * act on a real economy in a temporary folder and let its events reach the subscribed handlers
 * when Pump runs the updates. The lists and the chosen store platform are static, so they are
 * cleared or restored around each case, and set-up events are cleared before anything is counted.
 */
#include "game/services/ZibAnalytics.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "game/models/Constants.hpp"
#include "game/store/StoreAssets.hpp"
#include "platform/engine/Log.hpp"
#include "platform/process/ProcessState.hpp"
#include "platform/services/Economy.hpp"
#include "platform/services/LocalAnalytics.hpp"
#include "platform/services/SandboxBilling.hpp"
#include "platform/storage/KeyValueStore.hpp"
#include "platform/text/Json.hpp"
#include "tests/game/store/EconomyFolder.hpp"

namespace {

const std::string kAcorn(Constants::STORE_ACORN_CURRENCY_ID);

TEST(ZibAnalyticsTest, ALevelStartCarriesTheStageNameAndNoBalanceBeforeTheEconomy) {
    ZibAnalytics::ClearSentEvents();
    ZibAnalytics::OnLevelStarted("FOREST");
    ASSERT_EQ(ZibAnalytics::SentEvents().size(), 1u);
    const ZibAnalytics::CustomEvent& event = ZibAnalytics::SentEvents()[0];
    EXPECT_EQ(event.name, "OnLevelStarted");
    EXPECT_EQ(event.Field("levelName"), "FOREST");
    // The field is present even without an economy and reads 0, whereas a field that was never set
    // reads as an empty string.
    EXPECT_EQ(event.Field("currentAcorns"), "0");
    EXPECT_EQ(event.Field("missing"), "");
}

TEST(ZibAnalyticsTest, ALevelStartCarriesTheAcornBalance) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("gorvane-analytics-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder);
    platform::EconomyCatalogue catalogue;
    catalogue.version = 1;
    catalogue.currencies = {platform::VirtualItem::Currency("Acorns", "", "ZIBBET_STORE_IDS_ACORN_CURRENCY")};
    platform::Economy::Initialize(catalogue, folder / "economy.sqlite");
    platform::Economy::GiveItem("ZIBBET_STORE_IDS_ACORN_CURRENCY", 275);

    ZibAnalytics::ClearSentEvents();
    ZibAnalytics::OnLevelStarted("SKY");
    // The economy is shut down before its folder goes, because its database lies there. Both steps
    // come before the assertions, since a failed ASSERT leaves the test at once and would skip the
    // clean-up.
    platform::Economy::Shutdown();
    std::filesystem::remove_all(folder);
    ASSERT_EQ(ZibAnalytics::SentEvents().size(), 1u);
    EXPECT_EQ(ZibAnalytics::SentEvents()[0].Field("currentAcorns"), "275");
}

// The store's catalogue over the sandbox store, with a preference store in the same folder so that the
// local analytics file lands there; the handlers subscribed as the scene's component does.
class ZibAnalyticsEconomyTest : public EconomyFolder {
  protected:
    // Subscribing before Initialize means that start-up events reach the handlers too; they are
    // pumped through and then cleared, so each case begins with an empty event list.
    void SetUp() override {
        platform::ResetProcessState();
        platform::PlayerPrefs::Open(folder / "prefs.sqlite");
        ZibAnalytics::ClearSentEvents();
        ZibAnalytics::storePlatform = ZibAnalytics::StorePlatform::Android;
        ZibAnalytics::Subscribe();
        platform::Economy::Initialize(StoreAssets(), folder / "economy.sqlite");
        Pump();
        ZibAnalytics::ClearSentEvents();
    }
    // The platform is a static that the parameterised cases change, so it is put back. The
    // preference store closes before the base class tears down, as its database lies in the base's
    // folder.
    void TearDown() override {
        ZibAnalytics::storePlatform = ZibAnalytics::StorePlatform::Android;
        platform::ResetProcessState();
        platform::PlayerPrefs::Close();
        EconomyFolder::TearDown();
    }
    static void Pump() {
        for (int i = 0; i < 3; ++i) {
            platform::Economy::Update();
        }
    }
    // The pointers refer to elements of the sent-event list itself, so use them before another
    // event is sent or the list is cleared.
    static std::vector<const ZibAnalytics::CustomEvent*> Named(std::string_view name) {
        std::vector<const ZibAnalytics::CustomEvent*> found;
        for (const ZibAnalytics::CustomEvent& event : ZibAnalytics::SentEvents()) {
            if (event.name == name) {
                found.push_back(&event);
            }
        }
        return found;
    }
    // The file is read afresh on each call, and a missing file gives an empty result because the
    // first getline fails.
    std::vector<platform::Json> FileLines() const {
        std::ifstream in(folder / platform::LocalAnalytics::kFileName);
        std::vector<platform::Json> lines;
        for (std::string line; std::getline(in, line);) {
            lines.push_back(platform::ParseJson(line));
        }
        return lines;
    }
    std::string FileText() const {
        std::ifstream in(folder / platform::LocalAnalytics::kFileName);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static const platform::VirtualItem& Pack(std::string_view productId) {
        return platform::Economy::GetPurchasableItemWithProductId(std::string(productId));
    }
};

TEST_F(ZibAnalyticsEconomyTest, AnAcornPurchaseSendsThePurchaseAndBalanceEventsButNoTransaction) {
    platform::Economy::GiveItem(kAcorn, 500);
    Pump();
    // The gift of 500 raises a balance event of its own, which must not be counted with the
    // purchase's.
    ZibAnalytics::ClearSentEvents();
    const std::string revive(Constants::STORE_REVIVE_ID);
    platform::Economy::BuyItem(revive);
    Pump();

    const auto purchased = Named("OnItemPurchased");
    ASSERT_EQ(purchased.size(), 1u);
    EXPECT_EQ(purchased[0]->Field("itemID"), revive);
    const auto balance = Named("OnCurrencyBalanceChanged");
    ASSERT_EQ(balance.size(), 1u);
    EXPECT_EQ(balance[0]->Field("virtualCurrency"), kAcorn);
    // The amount is the signed change, so spending gives a negative number: with a price of 100,
    // the balance of 400 less 500 would read -100.
    EXPECT_EQ(balance[0]->Field("amountAdded"),
              std::to_string(platform::Economy::GetItemBalance(kAcorn) - 500));
    EXPECT_TRUE(ZibAnalytics::SentTransactions().empty());
}

TEST_F(ZibAnalyticsEconomyTest, AnUpgradeNamesTheGoodAndItsNewLevel) {
    platform::Economy::GiveItem(kAcorn, 100000);
    Pump();
    ZibAnalytics::ClearSentEvents();
    platform::Economy::UpgradeGood(std::string(Constants::STORE_UPGRADE_PROTECTION_ID));
    Pump();
    const auto upgraded = Named("OnGoodUpgrade");
    ASSERT_EQ(upgraded.size(), 1u);
    EXPECT_EQ(upgraded[0]->Field("itemID"), Constants::STORE_UPGRADE_PROTECTION_ID);
    // The good and the level it reached are separate ids; the first upgrade in a fresh economy
    // arrives at level 1.
    EXPECT_EQ(upgraded[0]->Field("currentUpgrade"), Constants::STORE_UPGRADE_PROTECTION_LVL_1_ID);
}

TEST_F(ZibAnalyticsEconomyTest, ALostRunWithANewBestIsReportedAndEveryEventIsALineOfTheFile) {
    ZibAnalytics::OnLevelStarted("SPACE");
    ZibAnalytics::OnPlayerLost(123.4f, true);
    const auto lost = Named("OnPlayerLost");
    ASSERT_EQ(lost.size(), 1u);
    EXPECT_EQ(lost[0]->Field("meters"), "123.4");
    EXPECT_EQ(lost[0]->Field("highscore"), "True");

    const std::vector<platform::Json> lines = FileLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "OnLevelStarted");
    EXPECT_EQ(lines[0]["fields"]["levelName"], "SPACE");
    // Field returns text, but the file keeps the balance as a JSON integer. The highscore flag, by
    // contrast, stays the string True there and is not a JSON boolean.
    EXPECT_TRUE(lines[0]["fields"]["currentAcorns"].is_number_integer());
    // Widened to double, 123.4f is about 123.4000015 and would not equal 123.4, so the number must
    // be written from its short decimal form.
    EXPECT_EQ(lines[1]["fields"]["meters"], 123.4) << "the height as it reads, not its float neighbour";
    EXPECT_EQ(lines[1]["fields"]["highscore"], "True");
}

TEST_F(ZibAnalyticsEconomyTest, HandlersAreSubscribedOncePerProcessHoweverOftenTheComponentStarts) {
    // SetUp has already subscribed once, so these make three calls. If each added a handler, the
    // single gift below would be reported three times.
    ZibAnalytics::Subscribe();
    ZibAnalytics::Subscribe();
    platform::Economy::GiveItem(kAcorn, 10);
    Pump();
    EXPECT_EQ(Named("OnCurrencyBalanceChanged").size(), 1u);
}

// One row of the transaction rule: the platform and extras go in, and the flags say whether a
// transaction is expected and whether it carries receipt and signature. A row with withProofs set
// must supply both extras, because the test reads them with at(), which throws on a missing key.
struct TransactionCase {
    const char* name;
    ZibAnalytics::StorePlatform platform;
    std::map<std::string, std::string> extras;
    bool sent;
    bool withProofs;
};

class ZibAnalyticsTransactionRule : public ZibAnalyticsEconomyTest,
                                    public ::testing::WithParamInterface<TransactionCase> {};

TEST_P(ZibAnalyticsTransactionRule, OnlyARealMoneyPurchaseWithItsProofsWhereTheStoreGivesThem) {
    const TransactionCase& c = GetParam();
    ZibAnalytics::storePlatform = c.platform;
    const platform::VirtualItem& bag = Pack(Constants::STORE_ACORN_BAG_PACK);
    ZibAnalytics::OnMarketPurchase(bag, "order-1", c.extras);
    // This purchase brings both proofs, so on Android only its being priced in acorns can keep it
    // from being sent.
    ZibAnalytics::OnMarketPurchase(
        platform::Economy::GetItemByItemId(std::string(Constants::STORE_REVIVE_ID)), "order-2",
        {{"originalJson", "{}"}, {"signature", "s"}});

    ASSERT_EQ(ZibAnalytics::SentTransactions().size(), c.sent ? 1u : 0u) << "an acorn purchase sends none";
    if (c.sent) {
        const platform::Analytics::Transaction& sent = ZibAnalytics::SentTransactions()[0];
        EXPECT_EQ(sent.productId, bag.itemId);
        EXPECT_DOUBLE_EQ(sent.amount, bag.purchase.price);
        EXPECT_EQ(sent.receipt.has_value(), c.withProofs);
        EXPECT_EQ(sent.signature.has_value(), c.withProofs);
        if (c.withProofs) {
            EXPECT_EQ(*sent.receipt, c.extras.at("originalJson"));
            EXPECT_EQ(*sent.signature, c.extras.at("signature"));
        }
        // The handler is called directly, with no economy purchase behind it, so the transaction
        // is the only line expected.
        ASSERT_EQ(FileLines().size(), 1u);
        EXPECT_EQ(FileLines()[0]["transaction"]["productId"], bag.itemId);
    }
}

const std::map<std::string, std::string> kProofs = {{"originalJson", "{\"orderId\":\"A1\"}"},
                                                    {"signature", "c2lnbmVk"}};

// Android sends only when both proofs are there, iOS sends without them and leaves them out even
// when given, and any other platform sends nothing. The row's name becomes part of the test name,
// so it must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, ZibAnalyticsTransactionRule,
    ::testing::Values(
        TransactionCase{"AndroidWithBoth", ZibAnalytics::StorePlatform::Android, kProofs, true, true},
        TransactionCase{"AndroidWithoutSignature",
                        ZibAnalytics::StorePlatform::Android,
                        {{"originalJson", "{}"}},
                        false,
                        false},
        TransactionCase{"AndroidWithoutReceipt",
                        ZibAnalytics::StorePlatform::Android,
                        {{"signature", "s"}},
                        false,
                        false},
        TransactionCase{"IOSWithoutProofs", ZibAnalytics::StorePlatform::IOS, {}, true, false},
        TransactionCase{"IOSIgnoresProofs", ZibAnalytics::StorePlatform::IOS, kProofs, true, false},
        TransactionCase{"OtherPlatform", ZibAnalytics::StorePlatform::Other, kProofs, false, false}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(ZibAnalyticsEconomyTest, AStorePurchasesProofsReachNeitherTheLogNorTheAnalyticsFile) {
    std::map<std::string, std::string> proofs;
    // A second listener copies the extras, so the test knows the exact strings to search for. The
    // handler holds proofs by reference, and proofs is declared first so that it is destroyed
    // after the subscription.
    const platform::Subscription watch = platform::Economy::marketPurchase().Subscribe(
        [&](const platform::VirtualItem&, const std::string&,
            const std::map<std::string, std::string>& extras) { proofs = extras; });
    platform::ScopedLogCapture log;
    platform::Economy::StartBillingService();
    Pump();
    platform::Economy::BuyItem(Pack(Constants::STORE_ACORN_BAG_PACK).itemId, "order-3");
    Pump();

    ASSERT_EQ(ZibAnalytics::SentTransactions().size(), 1u) << "the sandbox store hands over both proofs";
    ASSERT_TRUE(proofs.count("originalJson") && proofs.count("signature"));
    // The transaction must appear in both the log and the file; otherwise the searches below would
    // pass merely because nothing was written.
    EXPECT_TRUE(log.Contains("Analytics transaction")) << log.Joined();
    const std::string file = FileText();
    EXPECT_NE(file.find("\"transaction\""), std::string::npos);
    for (const std::string& secret : {proofs.at("originalJson"), proofs.at("signature")}) {
        EXPECT_EQ(log.Joined().find(secret), std::string::npos);
        EXPECT_EQ(file.find(secret), std::string::npos);
    }
}

}  // namespace
