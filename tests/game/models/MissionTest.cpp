/*
 * Pins down how a mission counts progress, resets, merges with another row and turns into text.
 * The cases that need a mission build it with Make, change a field or two, and then check what a
 * call returns and what it leaves in the fields. Counting may carry progress past the target; a
 * merge with a row of the same itemID pulls it back into range. The JSON cases write through
 * platform::Json and read through ParseJson, so equality covers the round trip.
 */
#include "game/models/Mission.hpp"

#include "platform/text/Json.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// isActive, reset and isCompleted keep their defaults, which the printed and JSON forms below show
// as false.
Models::Mission Make(const std::string& id, int value, int maxValue) {
    Models::Mission m;
    m.itemID = id;
    m.descriptionKey = "key_" + id;
    m.level = 2;
    m.value = value;
    m.maxValue = maxValue;
    m.type = MissionType::ACORNS;
    m.persistent = true;
    return m;
}

struct IncrementCase {
    const char* name;
    int value;
    int maxValue;
    int amount;
    int expectedValue;
    bool expectedCompleted;
    // GoogleTest finds this by argument-dependent lookup and prints the case's name on a failure
    // instead of its raw bytes.
    friend void PrintTo(const IncrementCase& c, std::ostream* os) { *os << c.name; }
};

class MissionIncreament : public ::testing::TestWithParam<IncrementCase> {};

TEST_P(MissionIncreament, AddsBelowTheTargetAndReportsCompletion) {
    const IncrementCase& c = GetParam();
    Models::Mission m = Make("M", c.value, c.maxValue);
    EXPECT_EQ(m.Increament(c.amount), c.expectedCompleted);
    EXPECT_EQ(m.value, c.expectedValue);
    EXPECT_EQ(m.isCompleted, c.expectedCompleted);
}

// The sum is not capped: 498 + 5 gives 503 against a target of 500. Once the target is reached
// nothing more is added, so 503 stays 503, yet the call still returns true.
INSTANTIATE_TEST_SUITE_P(Cases, MissionIncreament,
                         ::testing::Values(IncrementCase{"Progress", 0, 10, 3, 3, false},
                                           IncrementCase{"ReachesTarget", 9, 10, 1, 10, true},
                                           IncrementCase{"Overshoots", 498, 500, 5, 503, true},
                                           IncrementCase{"CompletedStays", 503, 500, 5, 503, true}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(Mission, ResetKeepsACompletedMissionsProgress) {
    Models::Mission open = Make("A", 4, 10);
    open.Reset();
    EXPECT_EQ(open.value, 0);

    // Completion comes from Increament here (9 + 1 reaches 10), because Make alone leaves the flag
    // unset.
    Models::Mission done = Make("B", 9, 10);
    ASSERT_TRUE(done.Increament(1));
    done.Reset();
    EXPECT_EQ(done.value, 10);
}

TEST(Mission, ResolveConflictIgnoresOtherIdsAndItself) {
    // Progress starts above its target on purpose: a clamp would turn 503 into 500, so the
    // unchanged copies prove that both early exits come before any clamping.
    Models::Mission stored = Make("A", 503, 500);
    Models::Mission other = Make("B", 1, 400);
    const Models::Mission storedBefore = stored;
    const Models::Mission otherBefore = other;
    EXPECT_FALSE(stored.resolveConflict(other));
    EXPECT_EQ(stored, storedBefore);
    EXPECT_EQ(other, otherBefore);

    EXPECT_FALSE(stored.resolveConflict(stored));
    EXPECT_EQ(stored, storedBefore);
}

TEST(Mission, ResolveConflictTakesTheDefinitionAndClampsProgress) {
    Models::Mission stored = Make("A", 450, 500);
    stored.isActive = true;
    // The row's own progress of 0 is not taken over. The stored 450 is cut to the new target of
    // 400, which also completes the mission.
    Models::Mission row = Make("A", 0, 400);
    row.descriptionKey = "new_key";
    row.type = MissionType::POWERS;

    EXPECT_TRUE(stored.resolveConflict(row));
    EXPECT_EQ(stored.value, 400);
    EXPECT_EQ(stored.maxValue, 400);
    EXPECT_TRUE(stored.isCompleted);
    EXPECT_EQ(stored.descriptionKey, "new_key");
    EXPECT_EQ(stored.type, MissionType::POWERS);
    EXPECT_TRUE(stored.isActive);  // the merge never touches the active state
}

TEST(Mission, ResolveConflictWithTheSameDefinitionStillClamps) {
    Models::Mission over = Make("A", 503, 500);
    // The result tells whether the definition changed, so it is false here even though the value
    // moves from 503 to 500.
    EXPECT_FALSE(over.resolveConflict(Make("A", 0, 500)));
    EXPECT_EQ(over.value, 500);
    EXPECT_TRUE(over.isCompleted);

    Models::Mission negative = Make("A", -3, 500);
    // The flag is worked out again from the clamped value: -3 becomes 0, which is below 500, so a
    // wrongly set completion is cleared.
    negative.isCompleted = true;
    EXPECT_FALSE(negative.resolveConflict(Make("A", 0, 500)));
    EXPECT_EQ(negative.value, 0);
    EXPECT_FALSE(negative.isCompleted);
}

TEST(Mission, PrintsAllTenPropertiesWithCapitalisedFlags) {
    Models::Mission m = Make("ZIBBET_MISSIONS_IDS_10_ACORNS", 7, 10);
    m.isActive = true;
    EXPECT_EQ(
        m.ToString(),
        "[Mission: itemID=ZIBBET_MISSIONS_IDS_10_ACORNS, description=key_ZIBBET_MISSIONS_IDS_10_ACORNS, "
        "level=2, value=7, maxValue=10, type=ACORNS, isActive=True, persistent=True, reset=False, "
        "isCompleted=False]");
}

TEST(Mission, JsonKeepsDeclarationOrderAndReadsBack) {
    Models::Mission m = Make("X", 3, 9);
    m.type = MissionType::DISTANCE_455;
    const std::string text = platform::ToCompactText(platform::Json(m));
    EXPECT_EQ(
        text,
        R"({"itemID":"X","descriptionKey":"key_X","level":2,"value":3,"maxValue":9,"type":"DISTANCE_455",)"
        R"("isActive":false,"persistent":true,"reset":false,"isCompleted":false})");
    EXPECT_EQ(platform::ParseJson(text).get<Models::Mission>(), m);
}

TEST(Mission, WrongShapesAreJsonErrors) {
    // In order: missing members, a number for the type, an unknown type name, a string for the
    // level, and an array in place of an object.
    const char* texts[] = {
        R"({"itemID":"X"})",
        R"({"itemID":"X","descriptionKey":"k","level":1,"value":0,"maxValue":1,"type":3,)"
        R"("isActive":false,"persistent":false,"reset":false,"isCompleted":false})",
        R"({"itemID":"X","descriptionKey":"k","level":1,"value":0,"maxValue":1,"type":"NOPE",)"
        R"("isActive":false,"persistent":false,"reset":false,"isCompleted":false})",
        R"({"itemID":"X","descriptionKey":"k","level":"1","value":0,"maxValue":1,"type":"ACORNS",)"
        R"("isActive":false,"persistent":false,"reset":false,"isCompleted":false})",
        R"(["X"])",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        // Parsing stays outside the expectation, so the error has to come from the conversion and
        // not from malformed text.
        const platform::Json json = platform::ParseJson(text);
        EXPECT_THROW((void)json.get<Models::Mission>(), platform::JsonError);
    }
}

}  // namespace
