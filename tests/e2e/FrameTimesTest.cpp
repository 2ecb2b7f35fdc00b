/*
 * Checks how recorded frame times are summed up: samples go in one by one in any order, and a
 * percentile reads back a recorded time at its stored precision, without using the samples up.
 */
#include "app/FrameTimes.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(FrameTimesTest, PercentilesAreNearestRanks) {
    app::FrameTimes times;
    EXPECT_EQ(times.Percentile(50), 0.0);
    // 1..20 ms, added out of order.
    for (int ms = 20; ms >= 1; --ms) {
        times.Add(ms);
    }
    EXPECT_EQ(times.Count(), 20);
    EXPECT_DOUBLE_EQ(times.Percentile(50), 10.0);
    // 95% of 20 samples is rank 19; 1% is 0.2, which rounds up to rank 1.
    EXPECT_DOUBLE_EQ(times.Percentile(95), 19.0);
    EXPECT_DOUBLE_EQ(times.Percentile(100), 20.0);
    EXPECT_DOUBLE_EQ(times.Percentile(1), 1.0);
}

TEST(FrameTimesTest, OneSlowFrameInTwentyIsTheNinetyFifthPercentileOnlyPastIt) {
    app::FrameTimes times;
    for (int i = 0; i < 19; ++i) {
        times.Add(4.0);
    }
    times.Add(250.0);
    EXPECT_DOUBLE_EQ(times.Percentile(95), 4.0);
    times.Add(250.0);
    // With 21 samples the rank is 19.95, rounded up to 20, the first slow frame.
    EXPECT_DOUBLE_EQ(times.Percentile(95), 250.0);
    EXPECT_DOUBLE_EQ(times.Percentile(50), 4.0);
}

TEST(FrameTimesTest, KeepsHundredthsBelowAHundredMillisecondsAndClampsTheRest) {
    struct Case {
        double added;
        double reported;
    };
    // From 100 ms up, times round to whole milliseconds, up to a ceiling of 10,000; negative ones
    // count as 0.
    for (const Case c :
         {Case{3.456, 3.46}, Case{0.004, 0.0}, Case{-2.0, 0.0}, Case{99.99, 99.99}, Case{99.996, 100.0},
          Case{100.4, 100.0}, Case{1234.6, 1235.0}, Case{1e9, 10'000.0}}) {
        app::FrameTimes times;
        times.Add(c.added);
        EXPECT_DOUBLE_EQ(times.Percentile(50), c.reported) << c.added;
    }
    EXPECT_THROW(app::FrameTimes().Percentile(0), std::logic_error);
    EXPECT_THROW(app::FrameTimes().Percentile(101), std::logic_error);
}

}  // namespace
