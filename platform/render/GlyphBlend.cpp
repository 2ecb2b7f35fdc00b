/*
 * Draws text into a texture's pixels on the CPU, weighting the text colour by the alpha of the
 * glyph surface and writing straight-alpha results back.
 */
#include "platform/render/GlyphBlend.hpp"

#include <SDL.h>

#include <cstddef>
#include <cstdint>

#include "platform/render/Color32.hpp"
#include "platform/render/Texture2D.hpp"

namespace platform {

void BlendGlyphs(Texture2D& target, SDL_Surface* glyphs, int left, int top, Color color) {
    // Fixes the byte order as R, G, B, A, so byte 3 is the alpha below. The copy is freed here;
    // glyphs stays with the caller.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0);
    if (rgba == nullptr) {
        return;
    }
    SDL_LockSurface(rgba);
    auto out = target.MutablePixels();
    for (int y = 0; y < rgba->h; ++y) {
        const int ty = top + y;
        if (ty < 0 || ty >= target.height()) {
            continue;
        }
        // Steps by pitch because surface rows may be padded beyond four bytes per pixel.
        const auto* row =
            static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            const int tx = left + x;
            const float coverage = static_cast<float>(row[x * 4 + 3]) / 255.0f;
            if (tx < 0 || tx >= target.width() || coverage <= 0.0f) {
                continue;
            }
            Color32& pixel = out[static_cast<std::size_t>(ty) * target.width() + tx];
            const Color dst = pixel.ToColor();
            const float sa = coverage * color.a;
            // Dividing by outA keeps the colour straight: white at coverage 0.5 over a fully
            // transparent pixel gives white with alpha 0.5, not grey.
            const float outA = sa + dst.a * (1.0f - sa);
            const float keep = dst.a * (1.0f - sa);
            pixel = Color32::FromColor({(color.r * sa + dst.r * keep) / outA,
                                        (color.g * sa + dst.g * keep) / outA,
                                        (color.b * sa + dst.b * keep) / outA, outA});
        }
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
}

}  // namespace platform
