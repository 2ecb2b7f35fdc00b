#pragma once

#include <cstdint>

namespace platform {

/// A seedable pseudo-random stream (xoshiro128**), identical on every machine for one seed.
class RandomStream {
  public:
    explicit RandomStream(std::uint64_t seed = 0x9E3779B97F4A7C15ull) { Seed(seed); }

    void Seed(std::uint64_t seed);
    std::uint32_t NextUInt();
    /// Whole number in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    /// Float in [a, b], both bounds included; the bounds may come in either order.
    float Range(float a, float b);
    /// Float in [0, 1], both bounds included.
    float Value();

  private:
    std::uint32_t state_[4];
};

/// The one random source of the game. Integer ranges exclude the upper bound, float ranges include both.
class Random {
  public:
    static void InitState(std::uint64_t seed) { Stream().Seed(seed); }
    static int Range(int minInclusive, int maxExclusive) {
        return Stream().Range(minInclusive, maxExclusive);
    }
    static float Range(float a, float b) { return Stream().Range(a, b); }
    static float Value() { return Stream().Value(); }
    static RandomStream& Stream();
};

}  // namespace platform
