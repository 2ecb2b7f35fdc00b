/*
 * Checks that PhysicsMath::AboutZ(r) gives the same bytes as Quaternion::Euler(0, 0, r in
 * degrees), first for hand-picked radians and then for an even sweep from -PI to PI.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include "platform/engine/Mathf.hpp"
#include "platform/physics/PhysicsMath.hpp"

namespace platform {
namespace {

// Comparing bytes is stricter than comparing floats: 0.0f and -0.0f are equal under == but differ
// here.
bool SameBits(Quaternion a, Quaternion b) {
    return std::memcmp(&a, &b, sizeof(Quaternion)) == 0;
}

// Write-backs turn bodies with the shortcut: any bit it differs in from Euler would drift the game.
TEST(PhysicsMathTest, AboutZIsEulerAboutZToTheBit) {
    const float edges[] = {0.0f,
                           -0.0f,
                           Mathf::PI,
                           -Mathf::PI,
                           Mathf::PI * 0.5f,
                           -Mathf::PI * 0.5f,
                           1e-30f,
                           -1e-30f,
                           1e-7f,
                           -1e-7f,
                           3.1415925f,
                           -3.1415925f,
                           7.0f,
                           -100.0f,
                           std::numeric_limits<float>::denorm_min()};
    for (float r : edges) {
        EXPECT_TRUE(SameBits(PhysicsMath::AboutZ(r), Quaternion::Euler(0.0f, 0.0f, r * Mathf::Rad2Deg))) << r;
    }
    // Mismatches are counted and checked once, so a broad break reports one number instead of up
    // to 400001 separate failures.
    int differing = 0;
    for (int i = -200000; i <= 200000; ++i) {
        // Neighbouring samples lie about 1.57e-5 rad apart; i = 100000 lands near PI / 2.
        const float r = static_cast<float>(i) * (Mathf::PI / 200000.0f);
        differing +=
            SameBits(PhysicsMath::AboutZ(r), Quaternion::Euler(0.0f, 0.0f, r * Mathf::Rad2Deg)) ? 0 : 1;
    }
    EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace platform
