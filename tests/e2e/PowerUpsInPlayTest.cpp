// Power-ups in a whole session of the demo player: capsules drop during its runs, it opens some, and the
// report counts them by kind.
#include "game/hazards/PowerUpsGen.hpp"
#include "game/store/StoreAssets.hpp"
#include "platform/text/Json.hpp"
#include "tests/e2e/SeededSession.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

TEST(PowerUpsInPlayTest, TheDemoPlayerOpensCapsulesAndTheReportCountsThemByKind) {
    const platform::Json report = PlaySeededSession(3, 240.0);

    const auto& taken = report.at("powerUps");
    ASSERT_TRUE(taken.is_object()) << report.dump();
    int total = 0;
    const auto& pool = StoreAssets::UPGRADES_CATEGORY.itemIds;
    for (const auto& [kind, count] : taken.items()) {
        EXPECT_TRUE(std::any_of(pool.begin(), pool.end(), [&kind](const std::string& id) {
            return PowerUpsGen::KindOf(id) == kind;
        })) << kind;
        EXPECT_GT(count.get<int>(), 0) << kind;
        total += count.get<int>();
    }
    // How many depends on the whole seeded session; that one was opened and counted by kind is the point.
    EXPECT_GE(total, 1) << report.dump();
}

}  // namespace
