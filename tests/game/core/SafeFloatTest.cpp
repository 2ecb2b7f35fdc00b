/*
 * Checks a float stored as a pair: a random whole offset and the real value plus that offset. Each
 * write draws a new offset and each read subtracts it, so arithmetic and comparisons must work on
 * real values and not on the stored sums. Tables drive the operator tests, and the others cover
 * the zero state, repeated writes, rounding, the offset range and independence from the game's
 * random source.
 */
#include "game/core/SafeFloat.hpp"

#include "platform/engine/Random.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

namespace {

// Offsets are one of 2000 whole numbers. Being whole, they let moderate whole values survive the
// add and subtract exactly.
void ExpectWholeOffsetInRange(const SafeFloat& f) {
    EXPECT_EQ(f.offset, std::floor(f.offset));
    EXPECT_GE(f.offset, -1000.0f);
    EXPECT_LE(f.offset, 999.0f);
}

struct ArithmeticCase {
    const char* name;
    float a;
    float b;
    char op;
    float expected;  // NaN means "expect NaN"
    // GoogleTest finds this by argument-dependent lookup and prints the case name instead of the
    // struct's raw bytes.
    friend void PrintTo(const ArithmeticCase& c, std::ostream* os) { *os << c.name; }
};

class SafeFloatArithmetic : public ::testing::TestWithParam<ArithmeticCase> {};

TEST_P(SafeFloatArithmetic, WorksOnRealValuesWithAFreshOffset) {
    const ArithmeticCase& c = GetParam();
    const SafeFloat a(c.a);
    const SafeFloat b(c.b);
    // The copy has to keep the same offset and sum, since the checks at the end compare the stored
    // fields directly.
    const SafeFloat aBefore = a;
    SafeFloat result;
    switch (c.op) {
        case '+':
            result = a + b;
            break;
        case '-':
            result = a - b;
            break;
        case '*':
            result = a * b;
            break;
        default:
            result = a / b;
            break;
    }
    // NaN is not equal even to itself, so an equality check could never pass for this case.
    if (std::isnan(c.expected)) {
        EXPECT_TRUE(std::isnan(result.GetValue()));
    } else {
        // Exact equality works because the finite results are whole or end in .5: 2.5 with an
        // offset of 999 is stored as 1001.5 without rounding. Infinity stays infinity when a
        // finite offset is added or removed.
        EXPECT_EQ(result.GetValue(), c.expected);
    }
    ExpectWholeOffsetInRange(result);
    // Operands are left alone.
    EXPECT_EQ(a.offset, aBefore.offset);
    EXPECT_EQ(a.value, aBefore.value);
}

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(Cases, SafeFloatArithmetic,
                         ::testing::Values(ArithmeticCase{"FiveByTwo", 5, 2, '/', 2.5f},
                                           ArithmeticCase{"Sum", 3, 4, '+', 7},
                                           ArithmeticCase{"Difference", 10, 12.5f, '-', -2.5f},
                                           ArithmeticCase{"Product", 1.5f, 4, '*', 6},
                                           ArithmeticCase{"ByZero", 1, 0, '/', kInf},
                                           ArithmeticCase{"NegativeByZero", -1, 0, '/', -kInf},
                                           ArithmeticCase{"ZeroByZero", 0, 0, '/', kNaN}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

struct ComparisonCase {
    const char* name;
    float a;
    float b;
    // Each operator has its own expected result, because with NaN they are no longer opposites of
    // one another.
    bool eq, ne, lt, gt, le, ge;
    friend void PrintTo(const ComparisonCase& c, std::ostream* os) { *os << c.name; }
};

class SafeFloatComparison : public ::testing::TestWithParam<ComparisonCase> {};

TEST_P(SafeFloatComparison, ComparesRealValues) {
    const ComparisonCase& c = GetParam();
    const SafeFloat a(c.a);
    const SafeFloat b(c.b);
    EXPECT_EQ(a == b, c.eq);
    EXPECT_EQ(a != b, c.ne);
    EXPECT_EQ(a < b, c.lt);
    EXPECT_EQ(a > b, c.gt);
    EXPECT_EQ(a <= b, c.le);
    EXPECT_EQ(a >= b, c.ge);
}

// In the NaN rows only != is true. An operator <= written as !(a > b) would pass the ordinary rows
// but fail these.
INSTANTIATE_TEST_SUITE_P(
    Cases, SafeFloatComparison,
    ::testing::Values(ComparisonCase{"Equal", 3, 3, true, false, false, false, true, true},
                      ComparisonCase{"Less", 2, 3, false, true, true, false, true, false},
                      ComparisonCase{"Greater", -1, -4, false, true, false, true, false, true},
                      ComparisonCase{"NaNLeft", kNaN, 1, false, true, false, false, false, false},
                      ComparisonCase{"NaNBoth", kNaN, kNaN, false, true, false, false, false, false}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(SafeFloat, NeverWrittenAndDisposedReadZero) {
    SafeFloat f;
    EXPECT_EQ(f.offset, 0.0f);
    EXPECT_EQ(f.value, 0.0f);
    EXPECT_EQ(f.GetValue(), 0.0f);

    // A real value is written first, so the zeros read after Dispose cannot simply be left over
    // from construction.
    f.SetValue(123.0f);
    f.Dispose();
    EXPECT_EQ(f.offset, 0.0f);
    EXPECT_EQ(f.value, 0.0f);
    EXPECT_EQ(f.GetValue(), 0.0f);
}

TEST(SafeFloat, RewritingTheSameValueChangesTheStoredPair) {
    SafeFloat f(42.0f);
    const float first = f.GetObfuscatedValue();
    bool changed = false;
    // A new offset may repeat the old one by chance (1 in 2000), so allow a few writes.
    for (int i = 0; i < 10 && !changed; ++i) {
        f.SetValue(42.0f);
        EXPECT_EQ(f.GetValue(), 42.0f);
        // The accessor returns the stored sum itself, not the real value.
        EXPECT_EQ(f.GetObfuscatedValue(), f.value);
        ExpectWholeOffsetInRange(f);
        changed = f.GetObfuscatedValue() != first;
    }
    EXPECT_TRUE(changed);
}

TEST(SafeFloat, TwoThreesWithDifferentPairsAreEqual) {
    const SafeFloat a(3.0f);
    SafeFloat b(3.0f);
    // Redraws until the offsets differ; otherwise equal sums would make the comparison below pass
    // without showing anything.
    for (int i = 0; i < 10 && b.offset == a.offset; ++i) {
        b.SetValue(3.0f);
    }
    // For example, offsets 10 and -4 would store 3 as 13 and -1, and the two must still compare
    // equal.
    ASSERT_NE(a.value, b.value);
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a != b);
}

TEST(SafeFloat, FractionalValuesReadBackAtTheStoredSumsPrecision) {
    for (int i = 0; i < 200; ++i) {
        const SafeFloat f(0.1f);
        // Exactly what the masked pair gives: no wider type is kept beside it.
        EXPECT_EQ(f.GetValue(), (0.1f + f.offset) - f.offset);
        // Near 1000 neighbouring floats are about 0.00006 apart, so storing 0.1 plus an offset can
        // lose about half of that, which is within this tolerance.
        EXPECT_NEAR(f.GetValue(), 0.1f, 0.0001f);
        // Whole values lose nothing: the largest sum here is 1234 + 999 = 2233, far below the
        // point where floats skip whole numbers.
        EXPECT_EQ(SafeFloat(1234.0f).GetValue(), 1234.0f);
    }
}

TEST(SafeFloat, OffsetsSpanTheirRange) {
    float lowest = 0.0f;
    float highest = 0.0f;
    // If the draws are even, about one in twenty falls in each outer tail, so 5000 draws are
    // practically certain to reach both.
    for (int i = 0; i < 5000; ++i) {
        const SafeFloat f(1.0f);
        ExpectWholeOffsetInRange(f);
        lowest = std::min(lowest, f.offset);
        highest = std::max(highest, f.offset);
    }
    EXPECT_LT(lowest, -900.0f);
    EXPECT_GT(highest, 900.0f);
}

TEST(SafeFloat, WritesDoNotDisturbTheGamesRandomSource) {
    platform::Random::InitState(77);
    const int expected = platform::Random::Range(0, 1000000);
    // Seeding again restarts the sequence. Had the writes drawn from this source, the next Range
    // call would return a later number than the expected one.
    platform::Random::InitState(77);
    for (int i = 0; i < 100; ++i) {
        [[maybe_unused]] const SafeFloat f(static_cast<float>(i));
    }
    EXPECT_EQ(platform::Random::Range(0, 1000000), expected);
}

TEST(SafeFloat, ToStringShowsTheRealValue) {
    // Both values survive the offset exactly, so the text shows no stray digits from rounding, and
    // a whole number prints without a decimal part.
    EXPECT_EQ(SafeFloat(2.5f).ToString(), "2.5");
    EXPECT_EQ(SafeFloat(-7.0f).ToString(), "-7");
}

}  // namespace
