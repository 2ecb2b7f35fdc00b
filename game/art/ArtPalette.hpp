/*
 * Holds the colours shared by the painters, as constants worked out at compile time from hex
 * numbers. Most come in families running from dark to light, which the painters use as the stops
 * of a gradient or the two ends of a metal fill. Changing one value changes every picture that
 * uses it.
 */
#pragma once

#include "platform/engine/Color.hpp"

namespace Art {

/// A colour written as 0xRRGGBB.
constexpr platform::Color Hex(unsigned rgb, float alpha = 1.0f) {
    // Each byte becomes a fraction of 255: 0x2F9BE0 gives 47, 155 and 224, or about 0.18, 0.61 and
    // 0.88. Bits above the lowest 24 are ignored, so opacity has to come through the second
    // argument.
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

/// The game's colours: warm brass and copper machinery in a cool, dark steel shaft.
struct ArtPalette {
    static constexpr platform::Color outline = Hex(0x1B1612);
    // Partly transparent, so what lies under it shows through, unlike the opaque outline colour.
    static constexpr platform::Color shadow = Hex(0x000000, 0.45f);
    static constexpr platform::Color highlight = Hex(0xFFFFFF, 0.55f);

    static constexpr platform::Color steelDark = Hex(0x2A313B);
    static constexpr platform::Color steel = Hex(0x46505E);
    static constexpr platform::Color steelLight = Hex(0x6E7B8C);
    static constexpr platform::Color steelShine = Hex(0xA9B6C6);

    // Brushed metal blends between the dark and light ends; the shine serves as the brightest stop
    // of a gradient.
    static constexpr platform::Color brassDark = Hex(0x7A4A12);
    static constexpr platform::Color brass = Hex(0xC98A2B);
    static constexpr platform::Color brassLight = Hex(0xF2C35B);
    static constexpr platform::Color brassShine = Hex(0xFFF0B8);

    static constexpr platform::Color copper = Hex(0xB8582E);
    static constexpr platform::Color rust = Hex(0x7B3A1E);

    static constexpr platform::Color rockDark = Hex(0x2B2420);
    static constexpr platform::Color rock = Hex(0x5A4A3F);
    static constexpr platform::Color rockLight = Hex(0x8A7563);

    static constexpr platform::Color warning = Hex(0xF5C02A);
    static constexpr platform::Color ink = Hex(0x17181C);

    static constexpr platform::Color bannerRed = Hex(0xC4302B);
    static constexpr platform::Color bannerRedDark = Hex(0x7D1A1A);
    static constexpr platform::Color bannerRedLight = Hex(0xE8584A);

    static constexpr platform::Color buttonTeal = Hex(0x2FB3A5);
    static constexpr platform::Color buttonTealDark = Hex(0x17675F);
    static constexpr platform::Color buttonTealLight = Hex(0x7FE6D8);

    static constexpr platform::Color fillGreen = Hex(0x5BD13A);
    static constexpr platform::Color fillGreenDark = Hex(0x2C7D1C);
    static constexpr platform::Color fillGreenLight = Hex(0xB8F58F);
};

}  // namespace Art
