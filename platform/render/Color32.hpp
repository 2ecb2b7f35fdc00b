#pragma once

#include <cstdint>

#include "platform/engine/Color.hpp"

namespace platform {

/// One RGBA pixel, 8 bits per channel, straight (not premultiplied) alpha; bytes in R, G, B, A order.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_ = 255)
        : r(r_), g(g_), b(b_), a(a_) {}

    /// Channels clamped to [0, 1] and rounded to the nearest byte.
    static Color32 FromColor(Color color);
    Color ToColor() const;

    friend constexpr bool operator==(Color32, Color32) = default;
};

}  // namespace platform
