// When the demo player takes the revive on offer: an owned one always, one bought with acorns only high up.
#include "app/UpgradeShopping.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using app::UpgradeShopping;

const std::vector<float> kStages{100.0f, 225.0f, 455.0f, 700.0f};

struct ReviveCase {
    const char* name;
    int owned;
    float height;
    std::vector<float> stages;
    bool take;
};

class ReviveChoiceTest : public ::testing::TestWithParam<ReviveCase> {};

TEST_P(ReviveChoiceTest, ABoughtReviveIsKeptForAClimbIntoTheStageBeforeTheLast) {
    const ReviveCase& c = GetParam();
    EXPECT_EQ(UpgradeShopping::TakeRevive(c.owned, c.height, c.stages), c.take);
}

INSTANTIATE_TEST_SUITE_P(Offers, ReviveChoiceTest,
                         ::testing::Values(ReviveCase{"LowDown", 0, 300.0f, kStages, false},
                                           ReviveCase{"JustShortOfTheSky", 0, 454.0f, kStages, false},
                                           ReviveCase{"InTheSky", 0, 455.0f, kStages, true},
                                           ReviveCase{"InSpace", 0, 900.0f, kStages, true},
                                           ReviveCase{"OwnedLowDown", 1, 20.0f, kStages, true},
                                           // Without stages to judge by, every revive is worth it.
                                           ReviveCase{"NoStages", 0, 20.0f, {}, true}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
