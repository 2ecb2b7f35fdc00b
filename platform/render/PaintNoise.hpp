#pragma once

#include <cstdint>

namespace platform {

/// Smooth value noise for painted textures (stone, wood grain, rust). Values are 0..1 and the same on
/// every machine for one seed. A period (in lattice cells, > 0, at most 256) makes the noise repeat along
/// that axis, so a picture painted from it tiles; without one it repeats every 256 cells.
class PaintNoise {
  public:
    static float Value(float x, float y, std::uint32_t seed, int periodX = 0, int periodY = 0);
    /// Sum of octaves, each twice the frequency and half the weight of the last, normalised to 0..1.
    static float Fractal(float x, float y, int octaves, std::uint32_t seed, int periodX = 0, int periodY = 0);
    /// Distance (in cells) to the nearest of one random point per cell: a cellular pattern for stones.
    static float Cellular(float x, float y, std::uint32_t seed, int periodX = 0, int periodY = 0);
    /// A well-mixed 32-bit hash of a lattice point.
    static std::uint32_t Hash(int x, int y, std::uint32_t seed);
};

}  // namespace platform
