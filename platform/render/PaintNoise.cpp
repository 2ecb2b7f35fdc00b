/*
 * Produces repeatable noise from integer lattice points. Value blends pseudo-random numbers at the
 * four corners of a cell, and Fractal sums several Value layers of rising frequency. Cellular
 * instead uses Hash to place one point in each cell and measures the distance to the closest one
 * it checks. Periods work by wrapping lattice coordinates before they are hashed, so opposite
 * edges see the same numbers.
 */
#include "platform/render/PaintNoise.hpp"

#include <array>
#include <cmath>

namespace platform {
namespace {

// A fixed shuffle of 0..255, doubled, for cheap lattice hashing (art paints millions of samples).
const std::array<std::uint8_t, 512>& Permutation() {
    static const std::array<std::uint8_t, 512> table = [] {
        std::array<std::uint8_t, 512> t{};
        for (int i = 0; i < 256; ++i) {
            t[i] = static_cast<std::uint8_t>(i);
        }
        std::uint32_t state = 0x2545F491u;
        // Shuffles by swapping each entry with one at or below it, driven by a fixed start state
        // and 32-bit unsigned arithmetic, so the table is the same on each run.
        for (int i = 255; i > 0; --i) {
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            const int j = static_cast<int>(state % static_cast<std::uint32_t>(i + 1));
            const std::uint8_t swap = t[i];
            t[i] = t[j];
            t[j] = swap;
        }
        // The second copy lets Value add two bytes and index without masking, as the largest sum
        // is 510.
        for (int i = 0; i < 256; ++i) {
            t[256 + i] = t[i];
        }
        return t;
    }();
    return table;
}

// The remainder of a negative number is negative in C++, so it is moved up by one period: Wrap(-1,
// 4) gives 3. The mask keeps the result a valid table index.
int Wrap(int v, int period) {
    if (period <= 0) {
        return v & 255;
    }
    const int m = v % period;
    return (m < 0 ? m + period : m) & 255;
}

// Keeps the top 24 bits, which a float holds exactly, so the result runs from 0 to 1 with both
// ends possible.
float Unit(std::uint32_t h) {
    return static_cast<float>(h >> 8) / 16777215.0f;
}

}  // namespace

std::uint32_t PaintNoise::Hash(int x, int y, std::uint32_t seed) {
    std::uint32_t h = seed * 0x9E3779B1u;
    h ^= static_cast<std::uint32_t>(x) * 0x85EBCA77u;
    h = (h << 13) | (h >> 19);
    h ^= static_cast<std::uint32_t>(y) * 0xC2B2AE3Du;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

float PaintNoise::Value(float x, float y, std::uint32_t seed, int periodX, int periodY) {
    const std::uint8_t* p = Permutation().data();
    // A floor without a library call: -1.5 truncates to -1 and is lowered to -2, leaving fx = 0.5,
    // while -2.0 stays at -2.
    const int xi = static_cast<int>(x) - (x < 0.0f && static_cast<float>(static_cast<int>(x)) != x ? 1 : 0);
    const int yi = static_cast<int>(y) - (y < 0.0f && static_cast<float>(static_cast<int>(y)) != y ? 1 : 0);
    const float fx = x - static_cast<float>(xi);
    const float fy = y - static_cast<float>(yi);
    // This curve is flat at 0 and 1, so neighbouring cells meet without a visible crease.
    const float tx = fx * fx * fx * (fx * (fx * 6.0f - 15.0f) + 10.0f);
    const float ty = fy * fy * fy * (fy * (fy * 6.0f - 15.0f) + 10.0f);
    const int s = static_cast<int>(seed & 255u);
    int x0 = xi & 255;
    int x1 = (xi + 1) & 255;
    int y0 = yi & 255;
    int y1 = (yi + 1) & 255;
    if (periodX > 0) {
        x0 = Wrap(xi, periodX);
        x1 = Wrap(xi + 1, periodX);
    }
    if (periodY > 0) {
        y0 = Wrap(yi, periodY);
        y1 = Wrap(yi + 1, periodY);
    }
    // Mixes the row with the two lowest bytes of the seed; higher seed bits have no effect here.
    const int r0 = p[p[y0 + s] + ((seed >> 8) & 255u)];
    const int r1 = p[p[y1 + s] + ((seed >> 8) & 255u)];
    const float a = static_cast<float>(p[r0 + x0]) * (1.0f / 255.0f);
    const float b = static_cast<float>(p[r0 + x1]) * (1.0f / 255.0f);
    const float c = static_cast<float>(p[r1 + x0]) * (1.0f / 255.0f);
    const float d = static_cast<float>(p[r1 + x1]) * (1.0f / 255.0f);
    const float top = a + (b - a) * tx;
    const float bottom = c + (d - c) * tx;
    return top + (bottom - top) * ty;
}

float PaintNoise::Fractal(float x, float y, int octaves, std::uint32_t seed, int periodX, int periodY) {
    float sum = 0.0f;
    float weight = 1.0f;
    float total = 0.0f;
    float frequency = 1.0f;
    for (int i = 0; i < octaves; ++i) {
        // The period doubles along with the frequency, so each octave repeats over the same
        // distance: a period of 4 becomes 8, then 16.
        const int px = periodX > 0 ? periodX << i : 0;
        const int py = periodY > 0 ? periodY << i : 0;
        // Each octave gets its own seed, or the layers would repeat one pattern at different
        // sizes.
        sum +=
            Value(x * frequency, y * frequency, seed + static_cast<std::uint32_t>(i) * 101u, px, py) * weight;
        total += weight;
        weight *= 0.5f;
        frequency *= 2.0f;
    }
    // Dividing by the summed weights keeps the range at 0..1, and zero octaves give 0.
    return total > 0.0f ? sum / total : 0.0f;
}

float PaintNoise::Cellular(float x, float y, std::uint32_t seed, int periodX, int periodY) {
    const int cx = static_cast<int>(std::floor(x));
    const int cy = static_cast<int>(std::floor(y));
    // The point in the sample's own cell has a squared distance of at most about 2, so this start
    // value is always replaced.
    float best = 8.0f;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const int ix = cx + dx;
            const int iy = cy + dy;
            // Only the hash uses the wrapped cell. The point is placed from the unwrapped one, so
            // it lies next to the sample even across a seam.
            const std::uint32_t h =
                Hash(periodX > 0 ? Wrap(ix, periodX) : ix, periodY > 0 ? Wrap(iy, periodY) : iy, seed);
            const float px = static_cast<float>(ix) + Unit(h);
            // Remixes the same hash for the second coordinate, which saves another call to Hash.
            const float py = static_cast<float>(iy) + Unit(h * 0x2C1B3C6Du + 1u);
            const float d = (px - x) * (px - x) + (py - y) * (py - y);
            best = d < best ? d : best;
        }
    }
    return std::sqrt(best);
}

}  // namespace platform
