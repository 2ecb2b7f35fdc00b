// The command line's checks: every value that would make a run meaningless is refused before the run
// starts, with a message short enough to read.
#include "app/CommandLine.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One refused command line. The name becomes part of the test's name, so it must be unique and
// made of letters and digits; the message need only occur somewhere in the error output.
struct BadLine {
    const char* name;
    std::vector<std::string> args;
    std::string message;
};

class CommandLineRefusalTest : public ::testing::TestWithParam<BadLine> {};

// A refusal means no options, a nonzero exit code and an error that contains the expected text.
TEST_P(CommandLineRefusalTest, RefusesWithAShortMessage) {
    const BadLine& bad = GetParam();
    std::vector<std::string> args{"gorvane", "--headless"};
    args.insert(args.end(), bad.args.begin(), bad.args.end());
    std::string out;
    std::string err;
    const app::ParsedCommandLine parsed = app::ParseCommandLine(args, out, err);
    EXPECT_FALSE(parsed.options);
    EXPECT_NE(parsed.exitCode, 0);
    EXPECT_NE(err.find(bad.message), std::string::npos) << err;
    // The bound matters most for the 100,000-character value, which the parser must not echo in
    // full.
    EXPECT_LT(err.size(), 160u) << err;
}

// Each case appends its own value to these. The value is expected as it was typed, not as
// converted: 1e-999 would underflow to 0 as a double, yet the message must still say 1e-999.
// Seconds are echoed bare, seeds in double quotes.
const std::string kSecondsRange = "--seconds: must be more than 0 and at most 1000000, got ";
const std::string kSeedRange = "--seed: must be a whole number from 0 to 18446744073709551615, got ";

// Numeric cases sit just past a limit (1000000.5, or 18446744073709551616, one more than 64 bits
// hold) or far outside it. Infinity is parsed and refused by the range, while nan gets the "not a
// number" message. The option cases cover a missing value, unusable report paths, conflicting
// options and an unknown name.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineRefusalTest,
    ::testing::Values(
        BadLine{"SecondsZero", {"--seconds", "0"}, kSecondsRange + "0"},
        BadLine{"SecondsNegative", {"--seconds", "-1"}, kSecondsRange + "-1"},
        BadLine{"SecondsPastTheLimit", {"--seconds", "1000000.5"}, kSecondsRange + "1000000.5"},
        BadLine{"SecondsThatOverflowAFrameCount", {"--seconds", "9.3e18"}, kSecondsRange + "9.3e18"},
        BadLine{"SecondsNearTheLargestDouble", {"--seconds", "1e308"}, kSecondsRange + "1e308"},
        BadLine{"SecondsBeyondDouble", {"--seconds", "1e999"}, kSecondsRange + "1e999"},
        BadLine{"SecondsBelowDouble", {"--seconds", "1e-999"}, kSecondsRange + "1e-999"},
        BadLine{"SecondsInfinite", {"--seconds", "inf"}, kSecondsRange + "inf"},
        BadLine{"SecondsNan", {"--seconds", "nan"}, "--seconds: \"nan\" is not a number"},
        BadLine{"SecondsWord", {"--seconds", "soon"}, "--seconds: \"soon\" is not a number"},
        BadLine{"SecondsTrailing", {"--seconds", "5s"}, "--seconds: \"5s\" is not a number"},
        BadLine{"SecondsHugeWord", {"--seconds", std::string(100'000, 'x')}, "is not a number"},
        BadLine{"SeedNegative", {"--seed", "-1"}, kSeedRange + "\"-1\""},
        BadLine{"SeedPastSixtyFourBits",
                {"--seed", "18446744073709551616"},
                kSeedRange + "\"18446744073709551616\""},
        BadLine{"SeedFraction", {"--seed", "1.5"}, kSeedRange + "\"1.5\""},
        BadLine{"SeedMissing", {"--seed"}, "--seed"},
        BadLine{"ReportInAMissingFolder",
                {"--report", "/no/such/folder/report.json"},
                "--report: no folder /no/such/folder"},
        BadLine{"ReportIsAFolder", {"--report", "/"}, "--report: / is a folder"},
        BadLine{"TourWithoutPictures", {"--tour"}, "--tour: needs --screenshot DIR"},
        // Scripted taps would fight the tour's own hands.
        BadLine{"TourWithScriptedInput",
                {"--tour", "--screenshot", "pictures", "--input", "/dev/null"},
                "excludes --tour"},
        BadLine{"UnknownOption", {"--no-such-option"}, "--no-such-option"}),
    [](const ::testing::TestParamInfo<BadLine>& param) { return std::string(param.param.name); });

// Counterpart of the refusals: the upper limits themselves are valid, as are seed 0 and a small
// positive number of seconds. Zero seconds is refused, so 0.001 stands for the low end.
TEST(CommandLineLimitsTest, AcceptsTheEndsOfEachRange) {
    std::string out;
    std::string err;
    const auto parsed = app::ParseCommandLine(
        {"gorvane", "--seconds", "1000000", "--seed", "18446744073709551615", "--report", "report.json"}, out,
        err);
    // Must stop the test on failure, because the lines below dereference the options.
    ASSERT_TRUE(parsed.options) << err;
    EXPECT_DOUBLE_EQ(*parsed.options->seconds, 1'000'000);
    EXPECT_EQ(*parsed.options->seed, 18446744073709551615u);
    // A bare file name is accepted too, although it names no folder.
    EXPECT_EQ(*parsed.options->report, "report.json");

    const auto small = app::ParseCommandLine({"gorvane", "--seconds", "0.001", "--seed", "0"}, out, err);
    ASSERT_TRUE(small.options) << err;
    EXPECT_DOUBLE_EQ(*small.options->seconds, 0.001);
    EXPECT_EQ(*small.options->seed, 0u);
}

}  // namespace
