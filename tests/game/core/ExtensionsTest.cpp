/*
 * Checks that replacing one vector component gives a changed copy, and that the source still reads
 * 1, 2, 3 after the calls.
 */
#include "game/core/Extensions.hpp"

#include <gtest/gtest.h>

namespace {

void ExpectVector(platform::Vector3 v, float x, float y, float z) {
    EXPECT_EQ(v.x, x);
    EXPECT_EQ(v.y, y);
    EXPECT_EQ(v.z, z);
}

TEST(Extensions, ReplacesOneComponentOfACopy) {
    const platform::Vector3 v(1, 2, 3);
    ExpectVector(Extensions::WithX(v, 9), 9, 2, 3);
    ExpectVector(Extensions::WithY(v, 9), 1, 9, 3);
    ExpectVector(Extensions::WithZ(v, 9), 1, 2, 9);
    ExpectVector(v, 1, 2, 3);
}

}  // namespace
