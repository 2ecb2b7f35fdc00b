#pragma once

#include <string>

/// A float kept in memory only as a random whole-number offset and the value plus that offset, so a
/// memory scanner cannot find heights and acorn counts. A plain two-float value: no allocation.
class SafeFloat {
  public:
    /// A whole number in [-1000, 999], drawn anew on every write.
    float offset = 0.0f;
    /// The real value plus `offset`.
    float value = 0.0f;

    /// Never written: both fields 0, so it reads 0.
    SafeFloat() = default;
    explicit SafeFloat(float realValue);

    /// Stores `realValue` under a freshly drawn offset.
    void SetValue(float realValue);
    float GetValue() const { return value - offset; }
    float GetObfuscatedValue() const { return value; }
    /// Both fields to 0.
    void Dispose();
    std::string ToString() const;

    friend SafeFloat operator+(const SafeFloat& a, const SafeFloat& b) {
        return SafeFloat(a.GetValue() + b.GetValue());
    }
    friend SafeFloat operator-(const SafeFloat& a, const SafeFloat& b) {
        return SafeFloat(a.GetValue() - b.GetValue());
    }
    friend SafeFloat operator*(const SafeFloat& a, const SafeFloat& b) {
        return SafeFloat(a.GetValue() * b.GetValue());
    }
    friend SafeFloat operator/(const SafeFloat& a, const SafeFloat& b) {
        return SafeFloat(a.GetValue() / b.GetValue());
    }

    // On the real values, so NaN compares false except for !=.
    friend bool operator==(const SafeFloat& a, const SafeFloat& b) { return a.GetValue() == b.GetValue(); }
    friend bool operator!=(const SafeFloat& a, const SafeFloat& b) { return a.GetValue() != b.GetValue(); }
    friend bool operator<(const SafeFloat& a, const SafeFloat& b) { return a.GetValue() < b.GetValue(); }
    friend bool operator>(const SafeFloat& a, const SafeFloat& b) { return a.GetValue() > b.GetValue(); }
    friend bool operator<=(const SafeFloat& a, const SafeFloat& b) { return a.GetValue() <= b.GetValue(); }
    friend bool operator>=(const SafeFloat& a, const SafeFloat& b) { return a.GetValue() >= b.GetValue(); }
};
