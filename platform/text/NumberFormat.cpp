/*
 * Turns ints and floats into text through std::to_chars, which ignores the locale. The general
 * format takes apart the digits and exponent of a scientific text and lays them out again in fixed
 * or exponent notation, while the fixed format keeps the requested number of decimals. Both float
 * formats share the words for non-finite values and drop the sign of a zero result.
 */
#include "platform/text/NumberFormat.hpp"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <system_error>

namespace platform {
namespace {

// Serves as both the precision and the first exponent written with "E": 1234567 stays fixed, while
// 12345678 becomes "1.234568E+07".
constexpr int kGeneralDigits = 7;
// Fixed notation covers decimal exponents in [kLowestFixedExponent, kGeneralDigits): 0.0001 is fixed,
// 0.00001 is "1E-05".
constexpr int kLowestFixedExponent = -4;

// NaN and infinities have the same words in every format; nullptr for finite values.
const char* NonFiniteText(float value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-Infinity" : "Infinity";
    }
    return nullptr;
}

}  // namespace

// The longest 32-bit value, "-2147483648", takes 11 characters, so the buffer suffices and the
// error is not checked.
std::string FormatInt(int value) {
    char buffer[16];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, end);
}

std::string FormatFloatGeneral(float value) {
    if (const char* word = NonFiniteText(value)) {
        return word;
    }
    // Negative zero compares equal too, so it also gives "0".
    if (value == 0.0f) {
        return "0";
    }
    // Round once, to seven significant digits of the exact value (ties to even); the notation follows
    // the exponent after rounding.
    char buffer[32];
    // The precision counts digits after the point, hence one less than the significant digits.
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific,
                                      kGeneralDigits - 1);
    const std::string_view scientific(buffer, static_cast<std::size_t>(end - buffer));
    const bool negative = scientific.front() == '-';
    const std::size_t mark = scientific.find('e');
    std::string digits;
    for (char c : scientific.substr(0, mark)) {
        if (c >= '0' && c <= '9') {
            digits += c;
        }
    }
    int exponent = 0;
    std::string_view exponentText = scientific.substr(mark + 1);
    // from_chars accepts a leading minus but not a plus.
    if (exponentText.front() == '+') {
        exponentText.remove_prefix(1);
    }
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    // Leaves "15" of "1500000"; the size check keeps at least one digit.
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
    }

    std::string text = negative ? "-" : "";
    if (exponent >= kLowestFixedExponent && exponent < kGeneralDigits) {
        if (exponent < 0) {
            text += "0.";
            // For 0.0015 the exponent is -3, so two zeros precede "15".
            text.append(static_cast<std::size_t>(-exponent - 1), '0');
            text += digits;
        } else {
            // Digits before the point: 1500 has exponent 3, so "15" is padded to four digits; 12.5
            // has exponent 1, so "125" splits after two.
            const std::size_t whole = static_cast<std::size_t>(exponent) + 1;
            if (digits.size() <= whole) {
                text += digits;
                text.append(whole - digits.size(), '0');
            } else {
                text += digits.substr(0, whole);
                text += '.';
                text += digits.substr(whole);
            }
        }
        return text;
    }
    text += digits.front();
    if (digits.size() > 1) {
        text += '.';
        text += digits.substr(1);
    }
    text += exponent < 0 ? "E-" : "E+";
    const int magnitude = exponent < 0 ? -exponent : exponent;
    // The exponent has at least two digits, as in "1.5E-05".
    if (magnitude < 10) {
        text += '0';
    }
    text += FormatInt(magnitude);
    return text;
}

std::string FormatFixed(float value, int decimals) {
    if (decimals < 0) {
        throw std::logic_error("FormatFixed needs a decimal count of 0 or more, got " + FormatInt(decimals));
    }
    if (const char* word = NonFiniteText(value)) {
        return word;
    }
    // The largest float has 39 whole digits.
    std::string buffer(static_cast<std::size_t>(48 + decimals), '\0');
    auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed, decimals);
    if (error != std::errc()) {
        throw std::logic_error("FormatFixed: buffer too small");
    }
    buffer.resize(static_cast<std::size_t>(end - buffer.data()));
    // A value that rounds to zero shows no sign, like zero itself.
    if (buffer.front() == '-' && buffer.find_first_not_of("-0.") == std::string::npos) {
        // With two decimals, -0.004 becomes "-0.00" and loses its sign, while "-0.05" keeps it
        // because of the 5.
        buffer.erase(0, 1);
    }
    return buffer;
}

}  // namespace platform
