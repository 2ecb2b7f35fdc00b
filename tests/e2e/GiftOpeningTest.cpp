#include <gtest/gtest.h>

#include <string>

#include "platform/text/Json.hpp"
#include "tests/e2e/SeededSession.hpp"

namespace {

// A long demo session: the player opens the gifts it was granted on the claw machine now and then, and
// the report counts each opened gift once, by the kind of its prize.
TEST(GiftOpeningTest, TheDemoPlayerOpensItsGiftsAndTheReportCountsThemByPrize) {
    const platform::Json report = PlaySeededSession(11, 600.0);

    const int opened = report.at("gifts").at("opened").get<int>();
    EXPECT_GE(opened, 1) << report.dump();
    EXPECT_GE(report.at("gifts").at("granted").get<int>(), 1) << report.dump();
    int prizes = 0;
    for (const auto& [kind, count] : report.at("prizes").items()) {
        prizes += count.get<int>();
    }
    EXPECT_EQ(report.at("prizes").size(), 11u);
    EXPECT_EQ(prizes, opened) << report.dump();
}

}  // namespace
