#pragma once

#include <array>

namespace Util {

/// Smooth 3D simplex noise over fixed tables (the improved-noise reference permutation); allocates
/// nothing per call.
class Noise {
  public:
    Noise() = delete;

    /// Edge midpoints of a cube: the twelve gradients.
    static const std::array<std::array<int, 3>, 12> grad3;
    /// The reference permutation of 0..255.
    static const std::array<int, 256> p;
    /// p twice over, so hashes need no wrap.
    static const std::array<int, 512> perm;

    /// Noise at a point, in [0, 1].
    static float GetNoise(double xin, double yin, double zin);
    /// Integer part of x for x > 0, that minus 1 otherwise (so 0 gives -1, as the reference does).
    static int fastfloor(double x);
    static double dot(const std::array<int, 3>& g, double x, double y, double z);
};

}  // namespace Util
