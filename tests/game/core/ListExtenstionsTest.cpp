/*
 * Checks that the variadic append adds its arguments in call order, including repeated and null
 * ones, and does nothing without arguments.
 */
#include "game/core/ListExtenstions.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(ListExtenstions, AppendsInOrderKeepingDuplicatesAndNulls) {
    std::vector<std::string> list{"first"};
    // Mixing literals with a std::string shows that each argument is converted to the element type
    // separately.
    ListExtenstions::AddMany(list, "b", std::string("a"), "b");
    EXPECT_EQ(list, (std::vector<std::string>{"first", "b", "a", "b"}));

    int x = 1;
    std::vector<const int*> pointers;
    ListExtenstions::AddMany(pointers, &x, nullptr, &x);
    EXPECT_EQ(pointers, (std::vector<const int*>{&x, nullptr, &x}));
}

TEST(ListExtenstions, NoItemsLeavesTheListUnchanged) {
    std::vector<int> list{1, 2};
    ListExtenstions::AddMany(list);
    EXPECT_EQ(list, (std::vector<int>{1, 2}));
}

}  // namespace
