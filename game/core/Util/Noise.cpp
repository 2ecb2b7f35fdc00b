/*
 * Computes three-dimensional simplex noise as a repeatable function of position. GetNoise finds
 * the tetrahedral cell around the point, hashes each of its four corners through perm to a
 * direction in grad3, and sums the corners' fading contributions. The tables are constant and
 * nothing is kept between calls, so equal inputs give equal results.
 */
#include "game/core/Util/Noise.hpp"

namespace Util {
namespace {

// Skewing adds a third of the coordinate sum to each axis, which doubles the sum; G3 is half of F3
// so that unskewing takes exactly that amount off again.
constexpr double F3 = 1.0 / 3.0;
constexpr double G3 = 1.0 / 6.0;

// Repeating the table lets GetNoise add an index of up to 256 to an entry of up to 255 without
// wrapping: the largest sum, 511, is still inside.
constexpr std::array<int, 512> Doubled(const std::array<int, 256>& table) {
    std::array<int, 512> result{};
    for (int i = 0; i < 512; ++i) {
        result[static_cast<std::size_t>(i)] = table[static_cast<std::size_t>(i & 255)];
    }
    return result;
}

// One corner's share: zero outside the corner's radius.
double Corner(int gradient, double x, double y, double z) {
    // The fourth power makes the share fade smoothly to zero at the radius, so no seam shows where
    // a corner drops out. At offset (0.5, 0, 0), t is 0.35 and its fourth power about 0.015; with
    // gradient (1, 1, 0) the share is about 0.0075.
    double t = 0.6 - x * x - y * y - z * z;
    if (t < 0.0) {
        return 0.0;
    }
    t *= t;
    return t * t * Noise::dot(Noise::grad3[static_cast<std::size_t>(gradient)], x, y, z);
}

}  // namespace

// Directions to the twelve edge midpoints of a cube. The hash in GetNoise is taken modulo 12, so
// the count here and that divisor must change together.
const std::array<std::array<int, 3>, 12> Noise::grad3 = {{{1, 1, 0},
                                                          {-1, 1, 0},
                                                          {1, -1, 0},
                                                          {-1, -1, 0},
                                                          {1, 0, 1},
                                                          {-1, 0, 1},
                                                          {1, 0, -1},
                                                          {-1, 0, -1},
                                                          {0, 1, 1},
                                                          {0, -1, 1},
                                                          {0, 1, -1},
                                                          {0, -1, -1}}};

const std::array<int, 256> Noise::p = {
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103, 30,
    69,  142, 8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,  197, 62,
    94,  252, 219, 203, 117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174, 20,  125, 136,
    171, 168, 68,  175, 74,  165, 71,  134, 139, 48,  27,  166, 77,  146, 158, 231, 83,  111, 229, 122,
    60,  211, 133, 230, 220, 105, 92,  41,  55,  46,  245, 40,  244, 102, 143, 54,  65,  25,  63,  161,
    1,   216, 80,  73,  209, 76,  132, 187, 208, 89,  18,  169, 200, 196, 135, 130, 116, 188, 159, 86,
    164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250, 124, 123, 5,   202, 38,  147, 118, 126,
    255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,  182, 189, 28,  42,  223, 183, 170, 213,
    119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101, 155, 167, 43,  172, 9,   129, 22,  39,  253,
    19,  98,  108, 110, 79,  113, 224, 232, 178, 185, 112, 104, 218, 246, 97,  228, 251, 34,  242, 193,
    238, 210, 144, 12,  191, 179, 162, 241, 81,  51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,
    181, 199, 106, 157, 184, 84,  204, 176, 115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,
    222, 114, 67,  29,  24,  72,  243, 141, 128, 195, 78,  66,  215, 61,  156, 180};

const std::array<int, 512> Noise::perm = Doubled(Noise::p);

int Noise::fastfloor(double x) {
    const int truncated = static_cast<int>(x);
    return x > 0.0 ? truncated : truncated - 1;
}

double Noise::dot(const std::array<int, 3>& g, double x, double y, double z) {
    return g[0] * x + g[1] * y + g[2] * z;
}

float Noise::GetNoise(double xin, double yin, double zin) {
    // Skew into the simplex grid to find the cell, then unskew the cell's origin back.
    const double s = (xin + yin + zin) * F3;
    // For (1.2, 0.5, 0.1), s is 0.6 and the cell is (1, 1, 0); t is then 1/3 and the offsets from
    // the cell's origin are about (0.53, -0.17, 0.43).
    const int i = fastfloor(xin + s);
    const int j = fastfloor(yin + s);
    const int k = fastfloor(zin + s);
    const double t = (i + j + k) * G3;
    const double x0 = xin - (i - t);
    const double y0 = yin - (j - t);
    const double z0 = zin - (k - t);

    // Which of the six tetrahedra of the cube holds the point.
    int i1, j1, k1, i2, j2, k2;
    // The path from the origin to the far corner steps along the axis with the largest offset
    // first, then the middle one, then the smallest. In the example above the order is x, z, y, so
    // the second corner is (1, 0, 0) and the third (1, 0, 1).
    if (x0 >= y0) {
        if (y0 >= z0) {
            i1 = 1, j1 = 0, k1 = 0, i2 = 1, j2 = 1, k2 = 0;
        } else if (x0 >= z0) {
            i1 = 1, j1 = 0, k1 = 0, i2 = 1, j2 = 0, k2 = 1;
        } else {
            i1 = 0, j1 = 0, k1 = 1, i2 = 1, j2 = 0, k2 = 1;
        }
    } else {
        if (y0 < z0) {
            i1 = 0, j1 = 0, k1 = 1, i2 = 0, j2 = 1, k2 = 1;
        } else if (x0 < z0) {
            i1 = 0, j1 = 1, k1 = 0, i2 = 0, j2 = 1, k2 = 1;
        } else {
            i1 = 0, j1 = 1, k1 = 0, i2 = 1, j2 = 1, k2 = 0;
        }
    }

    // Each whole step in the skewed grid moves every unskewed coordinate back by G3, hence one,
    // two and three times G3 for the second, third and last corner.
    const double x1 = x0 - i1 + G3, y1 = y0 - j1 + G3, z1 = z0 - k1 + G3;
    const double x2 = x0 - i2 + 2.0 * G3, y2 = y0 - j2 + 2.0 * G3, z2 = z0 - k2 + 2.0 * G3;
    const double x3 = x0 - 1.0 + 3.0 * G3, y3 = y0 - 1.0 + 3.0 * G3, z3 = z0 - 1.0 + 3.0 * G3;

    // The mask also maps negative cells into the table, -1 becoming 255, and makes the pattern
    // repeat every 256 cells along each skewed axis.
    const int ii = i & 255;
    const int jj = j & 255;
    const int kk = k & 255;
    auto hash = [](int a, int b, int c) {
        return perm[static_cast<std::size_t>(
                   a + perm[static_cast<std::size_t>(b + perm[static_cast<std::size_t>(c)])])] %
               12;
    };
    // The corner steps are added after masking, so neighbouring cells hash a shared corner alike
    // and the noise stays continuous between them.
    const double sum = Corner(hash(ii, jj, kk), x0, y0, z0) +
                       Corner(hash(ii + i1, jj + j1, kk + k1), x1, y1, z1) +
                       Corner(hash(ii + i2, jj + j2, kk + k2), x2, y2, z2) +
                       Corner(hash(ii + 1, jj + 1, kk + 1), x3, y3, z3);
    // The factor 32 stretches the sum to about -1 to 1, and the last step moves that to about 0 to
    // 1, with 0.5 for a zero sum. Nothing is clamped.
    const float scaled = static_cast<float>(sum) * 32.0f;
    return (scaled + 1.0f) * 0.5f;
}

}  // namespace Util
