#pragma once

#include <string>

namespace platform {

// Value texts that never depend on the C or C++ locale: the saved-data checks digest these, so the
// same value must give the same text on every machine.

/// Decimal digits, with '-' in front of negatives.
std::string FormatInt(int value);

/// The general format with at most seven significant digits, rounded ties-to-even: fixed notation when
/// the decimal exponent is in [-4, 7) (0.0001, 1234567), else "d.ddddddE+XX" (sign always, at least two
/// exponent digits: 1E-05, 1.234568E+07); no trailing zeros or point. Zero of either sign is "0";
/// NaN is "NaN"; infinities are "Infinity" and "-Infinity".
std::string FormatFloatGeneral(float value);

/// Fixed notation with exactly `decimals` digits after the point ("12.50"); none and no point for 0.
/// NaN and infinities as in FormatFloatGeneral. Throws std::logic_error for negative `decimals`.
std::string FormatFixed(float value, int decimals);

}  // namespace platform
