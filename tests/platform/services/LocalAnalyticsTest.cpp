/*
 * Checks the JSON-lines file that the local analytics sink writes: reports go in through
 * CustomEvent or SendTransaction, and the file is then read back and parsed line by line. Sink
 * instances share nothing but that file, so a second one on the same path has to append to it. The
 * last test puts a folder in the file's place, to show that a failed write becomes a result code
 * and one log line and does not stop the caller.
 */
#include "platform/services/LocalAnalytics.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/engine/Log.hpp"
#include "platform/text/Json.hpp"
#include "tests/support/TempFolder.hpp"

namespace {

using platform::Analytics;
using platform::Json;
using platform::LocalAnalytics;

// std::getline drops the newline and adds no empty entry for a final one, so the size equals the
// number of records. A file that cannot be opened gives an empty list, which the size assertions
// then catch.
std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

TEST(LocalAnalyticsTest, EachEventIsOneJsonLineWithTypedFieldsInOrderAndTextEscaped) {
    platform::testing::TempFolder folder;
    // Nothing creates "sub" in the test, so the sink has to make the missing parent folder itself.
    const auto file = folder / "sub" / LocalAnalytics::kFileName;
    // A raw newline in the output would split this record in two and break the count of three
    // below. The space after \x01 ends the hex escape.
    const std::string awkward = "a \"quoted\"\nline\\with\ttabs and \x01 control";
    {
        LocalAnalytics analytics(file);
        analytics.CustomEvent("OnPlayerLost", {{"meters", 12.5}, {"highscore", std::string("True")}});
        analytics.CustomEvent("OnCurrencyBalanceChanged",
                              {{"amountAdded", -200}, {"virtualCurrency", awkward}});
    }
    LocalAnalytics{file}.CustomEvent("OnItemPurchased", {{"itemID", std::string("zibbet_id")}});

    const std::vector<std::string> lines = Lines(file);
    // Fatal on a mismatch, because lines[0] to lines[2] are indexed below.
    ASSERT_EQ(lines.size(), 3u) << "appended, one line each, across instances";
    const Json lost = platform::ParseJson(lines[0]);
    EXPECT_EQ(lost["event"], "OnPlayerLost");
    // An object that sorted its keys would put "highscore" before "meters", so looking at the
    // first key is enough to tell the two apart.
    EXPECT_EQ(lost["fields"].begin().key(), "meters") << "fields keep their order";
    EXPECT_EQ(lost["fields"]["meters"], 12.5);
    EXPECT_EQ(lost["fields"]["highscore"], "True");
    const Json balance = platform::ParseJson(lines[1]);
    EXPECT_TRUE(balance["fields"]["amountAdded"].is_number_integer());
    EXPECT_EQ(balance["fields"]["amountAdded"], -200);
    EXPECT_EQ(balance["fields"]["virtualCurrency"], awkward) << "the text survives the trip";
    EXPECT_EQ(platform::ParseJson(lines[2])["fields"]["itemID"], "zibbet_id");
}

TEST(LocalAnalyticsTest, ATransactionNeverWritesItsReceiptOrSignature) {
    platform::testing::TempFolder folder;
    const auto file = folder / LocalAnalytics::kFileName;
    LocalAnalytics analytics(file);
    const Analytics::Result result = analytics.SendTransaction({.productId = "acorn_bag",
                                                                .amount = 2.99,
                                                                .currency = "USD",
                                                                .receipt = "RECEIPT-{\"order\":1}",
                                                                .signature = "SIGNATURE-abc"});
    EXPECT_EQ(result, Analytics::Result::Ok);
    analytics.SendTransaction({.productId = "revive_pack",
                               .amount = 0.99,
                               .currency = "EUR",
                               .receipt = std::nullopt,
                               .signature = std::nullopt});

    const std::vector<std::string> lines = Lines(file);
    ASSERT_EQ(lines.size(), 2u);
    // The capitalised words occur in the receipt and signature values alone. The search is
    // case-sensitive, so the keys hasReceipt and hasSignature do not trip it.
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find("RECEIPT"), std::string::npos) << line;
        EXPECT_EQ(line.find("SIGNATURE"), std::string::npos) << line;
    }
    const Json bag = platform::ParseJson(lines[0])["transaction"];
    EXPECT_EQ(bag["productId"], "acorn_bag");
    EXPECT_EQ(bag["amount"], 2.99);
    EXPECT_EQ(bag["currency"], "USD");
    EXPECT_EQ(bag["hasReceipt"], true);
    EXPECT_EQ(bag["hasSignature"], true);
    EXPECT_EQ(platform::ParseJson(lines[1])["transaction"]["hasReceipt"], false);
}

TEST(LocalAnalyticsTest, AFileThatCannotBeWrittenIsLoggedOnceAndReportsGoOn) {
    platform::testing::TempFolder folder;
    // A folder where the file should be: nothing can be appended to it.
    std::filesystem::create_directories(folder / LocalAnalytics::kFileName);
    LocalAnalytics analytics(folder / LocalAnalytics::kFileName);
    // Capture begins after construction, so it counts what the three reports log.
    platform::ScopedLogCapture log;
    analytics.CustomEvent("OnLevelStarted", {{"levelName", std::string("SKY")}});
    EXPECT_EQ(analytics.SendTransaction({.productId = "acorn_bag",
                                         .amount = 1.0,
                                         .currency = "USD",
                                         .receipt = std::nullopt,
                                         .signature = std::nullopt}),
              Analytics::Result::Failed);
    analytics.CustomEvent("OnLevelStarted", {{"levelName", std::string("SPACE")}});
    // Three reports fail and one line is logged, so a sink that cannot write does not flood the
    // log.
    EXPECT_EQ(log.Lines().size(), 1u) << log.Joined();
}

}  // namespace
