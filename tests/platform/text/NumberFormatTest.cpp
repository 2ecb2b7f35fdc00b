/*
 * Fixes the exact text that numbers are turned into, for general floats, integers and a fixed
 * count of decimals. Expected strings are compared literally, so rounding, exponent form and the
 * sign of zero are all part of the contract. The last test repeats a few conversions under a
 * locale with a decimal comma to show that the process locale does not leak in.
 */
#include "platform/text/NumberFormat.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <clocale>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace platform {
namespace {

struct FloatCase {
    float value;
    const char* text;
};

// At most seven significant digits are kept and trailing zeros dropped. Plain notation holds from
// 0.0001 up to 9999999; outside that the exponent form takes over with at least two exponent
// digits. So 12345678 is rounded to 1.234568 and gets E+07, while 1234567 stays as it is.
const FloatCase kGeneralCases[] = {
    {2.5f, "2.5"},
    {100.0f, "100"},
    {0.1f, "0.1"},
    {1234567.0f, "1234567"},
    {12345678.0f, "1.234568E+07"},
    {0.0001f, "0.0001"},
    {0.00001f, "1E-05"},
    {-3.25f, "-3.25"},
    {1.0f / 3.0f, "0.3333333"},
    {123.456f, "123.456"},
    {1.0f, "1"},
    {-1.0f, "-1"},
    {9999999.0f, "9999999"},
    {10000000.0f, "1E+07"},
    {0.000012345678f, "1.234568E-05"},
    {0.00012345678f, "0.0001234568"},
    {1.5e-10f, "1.5E-10"},
    {-2.0e20f, "-2E+20"},
    {std::numeric_limits<float>::max(), "3.402823E+38"},
    {std::numeric_limits<float>::denorm_min(), "1.401298E-45"},
    {99999995.0f, "9.999999E+07"},  // the float is 99999992
    // An exact tie at the eighth digit goes to the even digit.
    {1234568.5f, "1234568"},
    {1234567.5f, "1234568"},
    // Float noise beyond seven digits never shows.
    {0.3f, "0.3"},
    {16.7f, "16.7"},
};

TEST(NumberFormatTest, FormatFloatGeneralTable) {
    for (const FloatCase& c : kGeneralCases) {
        EXPECT_EQ(FormatFloatGeneral(c.value), c.text) << "expected " << c.text;
    }
}

TEST(NumberFormatTest, FormatFloatGeneralSpecialValues) {
    EXPECT_EQ(FormatFloatGeneral(0.0f), "0");
    // Negative zero loses its sign.
    EXPECT_EQ(FormatFloatGeneral(-0.0f), "0");
    EXPECT_EQ(FormatFloatGeneral(std::numeric_limits<float>::quiet_NaN()), "NaN");
    EXPECT_EQ(FormatFloatGeneral(std::numeric_limits<float>::infinity()), "Infinity");
    EXPECT_EQ(FormatFloatGeneral(-std::numeric_limits<float>::infinity()), "-Infinity");
}

TEST(NumberFormatTest, FormatInt) {
    // INT_MIN is the edge case: its magnitude, 2147483648, does not fit in an int, so negating it
    // first would overflow.
    const std::pair<int, const char*> cases[] = {
        {0, "0"}, {7, "7"}, {-42, "-42"}, {41, "41"}, {INT_MAX, "2147483647"}, {INT_MIN, "-2147483648"}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(FormatInt(value), text);
    }
}

TEST(NumberFormatTest, FormatFixed) {
    struct Case {
        float value;
        int decimals;
        const char* text;
    };
    // Exact ties go to the even digit: -7.25 gives -7.2, 2.5 gives 2 and 3.5 gives 4. A value that
    // rounds to zero drops its minus sign, as -0.001 does, and a carry may add to the whole part,
    // as 0.999 does.
    const Case cases[] = {
        {12.5f, 2, "12.50"},    {0.0f, 0, "0"},       {3.14159f, 3, "3.142"}, {-7.25f, 1, "-7.2"},
        {1e6f, 1, "1000000.0"}, {-0.001f, 2, "0.00"}, {-0.0f, 1, "0.0"},      {0.999f, 2, "1.00"},
        {2.5f, 0, "2"},         {3.5f, 0, "4"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatFixed(c.value, c.decimals), c.text) << c.value << " with " << c.decimals;
    }
    EXPECT_EQ(FormatFixed(std::numeric_limits<float>::quiet_NaN(), 2), "NaN");
    EXPECT_EQ(FormatFixed(-std::numeric_limits<float>::infinity(), 2), "-Infinity");
    EXPECT_THROW(FormatFixed(1.0f, -1), std::logic_error);
}

TEST(NumberFormatTest, TextsIgnoreACommaDecimalLocale) {
    const char* previous = std::setlocale(LC_ALL, nullptr);
    // Copied because a later setlocale call may overwrite the string it returned.
    const std::string saved = previous != nullptr ? previous : "C";
    const char* chosen = nullptr;
    for (const char* name : {"de_DE.UTF-8", "pt_BR.UTF-8", "pt_PT.UTF-8", "fr_FR.UTF-8", "de_DE", "pt_BR"}) {
        if (std::setlocale(LC_ALL, name) != nullptr) {
            chosen = name;
            break;
        }
    }
    if (chosen == nullptr) {
        // Failed setlocale calls leave the locale unchanged, so there is nothing to restore before
        // skipping.
        GTEST_SKIP() << "no comma-decimal locale installed";
    }
    const std::string general = FormatFloatGeneral(2.5f);
    const std::string fixed = FormatFixed(12.5f, 2);
    const std::string big = FormatInt(1234567);
    // The texts are made under the foreign locale, which is then put back before comparing, since
    // it applies to the whole process.
    std::setlocale(LC_ALL, saved.c_str());
    EXPECT_EQ(general, "2.5") << chosen;
    EXPECT_EQ(fixed, "12.50") << chosen;
    EXPECT_EQ(big, "1234567") << chosen;
}

}  // namespace
}  // namespace platform
