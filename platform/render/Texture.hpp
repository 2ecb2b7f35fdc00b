#pragma once

#include <cstddef>
#include <cstdint>

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

/// How a texture is sampled when drawn larger or smaller than its pixels.
enum class FilterMode { Point, Bilinear };
/// What texture coordinates outside 0..1 show: the edge pixels, or the picture again.
enum class TextureWrapMode { Clamp, Repeat };

/// Base of Texture2D and RenderTexture: a size in pixels and a device copy made on demand.
/// Textures are shared assets (std::shared_ptr); the device copy belongs to the texture.
class Texture {
  public:
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    virtual ~Texture();

    /// Pixels.
    int width() const { return width_; }
    /// Pixels.
    int height() const { return height_; }
    FilterMode filterMode() const { return filterMode_; }
    void SetFilterMode(FilterMode mode);
    /// Repeat is honoured by splitting geometry at the picture's edges (the device only clamps).
    TextureWrapMode wrapMode = TextureWrapMode::Clamp;

    /// The device texture to draw with, made (or brought up to date) on the current device. Owned by this
    /// texture and valid until the next change of device; null when the device refuses it. A refusal is
    /// logged once and remembered until the size or the device changes, so it is not retried every frame.
    SDL_Texture* NativeTexture();
    /// True when the current device refused this texture.
    bool refused() const;

    /// Drops the device copies of textures that can be sent again (Texture2D) and were not drawn for
    /// idleFrames frames: a screen seen once then holds no device memory for the rest of the session.
    static void DropIdleNatives(std::uint64_t idleFrames);
    /// How many textures hold a device copy now.
    static std::size_t NativeCount();

  protected:
    Texture(int width, int height);

    /// Makes the device copy on a new device.
    virtual SDL_Texture* CreateNative(SDL_Renderer* device) = 0;
    /// Brings an existing device copy up to date before it is used.
    virtual void RefreshNative(SDL_Texture* native) { (void)native; }
    /// The device copy when it exists on the current device, else null (never makes one).
    SDL_Texture* CurrentNative() const;
    /// Forgets the device copy (destroying it when its device is still alive).
    void DropNative();
    /// Whether the device copy can be made again from what the texture keeps (not a render target's).
    virtual bool CanRemakeNative() const { return false; }
    void SetSize(int width, int height);

  private:
    int width_;
    int height_;
    FilterMode filterMode_ = FilterMode::Bilinear;
    SDL_Texture* native_ = nullptr;
    std::uint64_t generation_ = 0;
    std::uint64_t refusedGeneration_ = 0;  // the device that refused this size; 0: none
    std::uint64_t lastDrawnFrame_ = 0;
};

}  // namespace platform
