/*
 * Holds an RGBA picture in memory that can be read, edited, loaded from and saved to image files,
 * and copied to an SDL texture. Storage has the top row first, while GetPixel32 and SetPixel32
 * count y from the bottom and flip it. Each change raises version_, and RefreshNative uploads the
 * whole picture when that differs from uploadedVersion_.
 */
#include "platform/render/Texture2D.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/engine/Log.hpp"

namespace platform {

Texture2D::Texture2D(int width, int height)
    : Texture(width, height), pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {}

// With a height of 4, y = 0 reads stored row 3 and y = 3 reads stored row 0.
Color32 Texture2D::GetPixel32(int x, int y) const {
    x = std::clamp(x, 0, width() - 1);
    y = std::clamp(y, 0, height() - 1);
    return pixels_[static_cast<std::size_t>(height() - 1 - y) * width() + x];
}

void Texture2D::SetPixel32(int x, int y, Color32 color) {
    if (x < 0 || y < 0 || x >= width() || y >= height()) {
        return;
    }
    pixels_[static_cast<std::size_t>(height() - 1 - y) * width() + x] = color;
    ++version_;
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
    // Texel centres lie at half steps, hence the 0.5: at width 4, u = 0.5 gives fx = 1.5, an equal
    // mix of columns 1 and 2.
    const float fx = u * static_cast<float>(width()) - 0.5f;
    const float fy = v * static_cast<float>(height()) - 0.5f;
    // Floor, since a cast would round -0.5 up to 0: u = 0 needs x0 = -1, which GetPixel clamps to
    // the edge column.
    const int x0 = static_cast<int>(std::floor(fx));
    const int y0 = static_cast<int>(std::floor(fy));
    const float tx = fx - static_cast<float>(x0);
    const float ty = fy - static_cast<float>(y0);
    const Color bottom = Color::LerpUnclamped(GetPixel(x0, y0), GetPixel(x0 + 1, y0), tx);
    const Color top = Color::LerpUnclamped(GetPixel(x0, y0 + 1), GetPixel(x0 + 1, y0 + 1), tx);
    return Color::LerpUnclamped(bottom, top, ty);
}

std::span<Color32> Texture2D::MutablePixels() {
    // Counted when the span is handed out, so writes through a span kept past an upload need
    // Apply().
    ++version_;
    return pixels_;
}

void Texture2D::Fill(Color32 color) {
    std::fill(pixels_.begin(), pixels_.end(), color);
    ++version_;
}

void Texture2D::Resize(int width, int height) {
    SetSize(width, height);
    pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), Color32());
    // version_ starts at 1 and grows, so 0 never matches it and forces an upload.
    uploadedVersion_ = 0;
    ++version_;
}

bool Texture2D::SavePNG(const std::string& path) const {
    // The surface borrows pixels_ without copying, so freeing it leaves them alone.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Color32*>(pixels_.data()), width(), height(), 32, width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        Log::Error("Texture2D: cannot save \"{}\": {}", path, SDL_GetError());
        return false;
    }
    const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!saved) {
        Log::Error("Texture2D: cannot save \"{}\": {}", path, IMG_GetError());
    }
    SDL_FreeSurface(surface);
    return saved;
}

std::shared_ptr<Texture2D> Texture2D::LoadPNG(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr) {
        Log::Error("Texture2D: cannot read \"{}\": {}", path, IMG_GetError());
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr || rgba->w <= 0 || rgba->h <= 0) {
        Log::Error("Texture2D: cannot convert \"{}\": {}", path, SDL_GetError());
        SDL_FreeSurface(rgba);
        return nullptr;
    }
    auto texture = Create(rgba->w, rgba->h);
    std::span<Color32> out = texture->MutablePixels();
    SDL_LockSurface(rgba);
    // Copied row by row because the surface's pitch may include padding, which pixels_ has not.
    for (int row = 0; row < rgba->h; ++row) {
        std::memcpy(
            out.data() + static_cast<std::size_t>(row) * rgba->w,
            static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(row) * rgba->pitch,
            static_cast<std::size_t>(rgba->w) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    texture->name = path;
    return texture;
}

SDL_Texture* Texture2D::CreateNative(SDL_Renderer* device) {
    // A new native texture has no picture yet, so the next refresh must upload.
    uploadedVersion_ = 0;
    return SDL_CreateTexture(device, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width(), height());
}

void Texture2D::RefreshNative(SDL_Texture* native) {
    if (uploadedVersion_ == version_) {
        return;
    }
    if (SDL_UpdateTexture(native, nullptr, pixels_.data(), width() * 4) != 0) {
        Log::Error("Texture2D: upload failed: {}", SDL_GetError());
    }
    uploadedVersion_ = version_;
}

}  // namespace platform
