/*
 * Pins down the noise function from its parts to its output: the lookup tables, the floor helper,
 * single values and the overall range. The table and floor tests narrow down a failure that the
 * value tests would show merely as a wrong number.
 */
#include "game/core/Util/Noise.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>

namespace {

TEST(NoiseTest, TablesAreTheReferenceOnes) {
    std::array<int, 256> sorted = Util::Noise::p;
    std::sort(sorted.begin(), sorted.end());
    std::array<int, 256> identity{};
    std::iota(identity.begin(), identity.end(), 0);
    // A duplicate would push out some other number and shift the sorted list, so this one
    // comparison catches both repeats and gaps.
    EXPECT_EQ(sorted, identity) << "a permutation of 0..255";
    EXPECT_EQ((std::array<int, 6>{Util::Noise::p[0], Util::Noise::p[1], Util::Noise::p[2], Util::Noise::p[3],
                                  Util::Noise::p[4], Util::Noise::p[5]}),
              (std::array<int, 6>{151, 160, 137, 91, 90, 15}));
    EXPECT_EQ(Util::Noise::p[254], 156);
    EXPECT_EQ(Util::Noise::p[255], 180);
    for (int i = 0; i < 512; ++i) {
        // The table is the permutation laid out twice, so perm[256] is p[0] again, 151. An index
        // up to 511 thus needs no wrapping.
        ASSERT_EQ(Util::Noise::perm[static_cast<std::size_t>(i)],
                  Util::Noise::p[static_cast<std::size_t>(i % 256)]);
    }
    EXPECT_EQ(Util::Noise::grad3[4], (std::array<int, 3>{1, 0, 1}));
    EXPECT_EQ(Util::Noise::grad3[11], (std::array<int, 3>{0, -1, -1}));
}

TEST(NoiseTest, FastfloorMatchesTheReference) {
    struct Case {
        double x;
        int floor;
    };
    // Zero and negative whole numbers land one below their true floor: 0.0 gives -1 and -1.0 gives
    // -2. The expected noise values depend on this, so std::floor is no drop-in replacement.
    for (const Case c :
         {Case{0.0, -1}, Case{-1.0, -2}, Case{0.5, 0}, Case{-0.5, -1}, Case{2.0, 2}, Case{7.9, 7}}) {
        EXPECT_EQ(Util::Noise::fastfloor(c.x), c.floor) << c.x;
    }
}

TEST(NoiseTest, ValuesMatchASeparateImplementation) {
    // Worked out with an implementation of the reference algorithm written apart from this one.
    struct Case {
        double x, y, z;
        float expected;
    };
    for (const Case c :
         {Case{0.0, 0.0, 0.0, 0.5f}, Case{0.5, 0.0, 0.0, 0.71487860f}, Case{0.0, 0.5, 0.0, 0.52682140f},
          Case{1.3, -2.7, 0.4, 0.69829647f}, Case{-123.456, 0.0, 0.0, 0.18756177f},
          Case{0.0, 789.25, 0.0, 0.48841628f}, Case{10.1, 20.2, 30.3, 0.49801261f}}) {
        EXPECT_NEAR(Util::Noise::GetNoise(c.x, c.y, c.z), c.expected, 1e-6)
            << c.x << " " << c.y << " " << c.z;
    }
}

TEST(NoiseTest, StaysWithinZeroAndOneAndVaries) {
    float low = 1.0f;
    float high = 0.0f;
    for (int i = -40; i <= 40; ++i) {
        for (int j = -40; j <= 40; ++j) {
            // The grid has 81 x 81 points, and the uneven steps keep most samples off whole
            // coordinates, where the noise would show little variety.
            const float value = Util::Noise::GetNoise(i * 0.173, j * 0.291, (i - j) * 0.057);
            low = std::min(low, value);
            high = std::max(high, value);
        }
    }
    EXPECT_GE(low, 0.0f);
    EXPECT_LE(high, 1.0f);
    // A constant 0.5 would satisfy the two range checks, so the samples must also come near both
    // ends.
    EXPECT_LT(low, 0.2f);
    EXPECT_GT(high, 0.8f);
}

}  // namespace
