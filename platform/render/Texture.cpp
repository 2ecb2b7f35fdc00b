/*
 * Manages the device copy behind a texture. NativeTexture() makes it on first use, makes it again
 * when the device generation changes, and notes the frame of each successful request.
 * DropIdleNatives() compares those frames with the current one to release copies that can be
 * rebuilt, finding them through a process-wide set that has no lock.
 */
#include "platform/render/Texture.hpp"

#include <SDL.h>

#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/engine/Log.hpp"
#include "platform/engine/Time.hpp"
#include "platform/render/Graphics.hpp"

namespace platform {
namespace {

void ApplyFilter(SDL_Texture* native, FilterMode mode) {
    SDL_SetTextureScaleMode(native, mode == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
}

// Textures holding a device copy; they are made and drawn on the main thread only.
std::unordered_set<Texture*>& WithNatives() {
    static std::unordered_set<Texture*> textures;
    return textures;
}

}  // namespace

Texture::Texture(int width, int height) : width_(width), height_(height) {
    if (width <= 0 || height <= 0) {
        throw std::logic_error("Texture: size must be at least 1 x 1, got " + std::to_string(width) + " x " +
                               std::to_string(height));
    }
}

Texture::~Texture() {
    DropNative();
}

void Texture::SetFilterMode(FilterMode mode) {
    filterMode_ = mode;
    // Without a live copy the mode is only stored; NativeTexture() applies it when it makes one.
    if (SDL_Texture* native = CurrentNative()) {
        ApplyFilter(native, mode);
    }
}

SDL_Texture* Texture::NativeTexture() {
    SDL_Renderer* device = Graphics::Device();
    if (device == nullptr) {
        return nullptr;
    }
    const std::uint64_t generation = Graphics::DeviceGeneration();
    if (native_ == nullptr || generation_ != generation) {
        if (refusedGeneration_ == generation) {
            return nullptr;
        }
        // A handle from an earlier generation is simply replaced, because SDL frees textures
        // together with their renderer.
        native_ = CreateNative(device);
        generation_ = generation;
        if (native_ == nullptr) {
            refusedGeneration_ = generation;
            Log::Error("Texture: the device refused a {} x {} texture: {}", width_, height_, SDL_GetError());
            return nullptr;
        }
        ApplyFilter(native_, filterMode_);
        SDL_SetTextureBlendMode(native_, SDL_BLENDMODE_BLEND);
        WithNatives().insert(this);
    }
    lastDrawnFrame_ = static_cast<std::uint64_t>(Time::frameCount());
    RefreshNative(native_);
    return native_;
}

bool Texture::refused() const {
    return refusedGeneration_ != 0 && refusedGeneration_ == Graphics::DeviceGeneration();
}

SDL_Texture* Texture::CurrentNative() const {
    return native_ != nullptr && generation_ == Graphics::DeviceGeneration() && Graphics::HasDevice()
               ? native_
               : nullptr;
}

void Texture::DropNative() {
    // A copy from a former device is forgotten without being destroyed, as its handle is no longer
    // valid.
    if (SDL_Texture* native = CurrentNative()) {
        SDL_DestroyTexture(native);
    }
    if (native_ != nullptr) {
        WithNatives().erase(this);
    }
    native_ = nullptr;
}

void Texture::DropIdleNatives(std::uint64_t idleFrames) {
    const auto now = static_cast<std::uint64_t>(Time::frameCount());
    // Collected first, because DropNative() erases from the set being walked.
    std::vector<Texture*> idle;
    for (Texture* texture : WithNatives()) {
        // With idleFrames 60, a copy last requested in frame 40 stays in frame 100, as 60 > 60 is
        // false, and goes in frame 101.
        if (texture->CanRemakeNative() && now - texture->lastDrawnFrame_ > idleFrames) {
            idle.push_back(texture);
        }
    }
    for (Texture* texture : idle) {
        texture->DropNative();
    }
}

std::size_t Texture::NativeCount() {
    return WithNatives().size();
}

void Texture::SetSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        throw std::logic_error("Texture: size must be at least 1 x 1");
    }
    // The old copy was made for the old size; the next NativeTexture() call makes a new one.
    DropNative();
    refusedGeneration_ = 0;  // another size may be accepted
    width_ = width;
    height_ = height;
}

}  // namespace platform
