#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/Color.hpp"
#include "platform/render/Color32.hpp"
#include "platform/render/Texture.hpp"

namespace platform {

/// A picture kept in memory as RGBA8 pixels and copied to the device when it is drawn after a change.
/// GetPixel/SetPixel count from the bottom-left corner, y up, like texture coordinates; the raw pixel
/// span is in image order (row 0 at the top), like PNG files and the painter.
class Texture2D : public Texture {
  public:
    /// width x height pixels, all transparent black. Throws std::logic_error for a size under 1 x 1.
    Texture2D(int width, int height);

    static std::shared_ptr<Texture2D> Create(int width, int height) {
        return std::make_shared<Texture2D>(width, height);
    }

    /// Out-of-range coordinates are clamped to the edge.
    Color GetPixel(int x, int y) const { return GetPixel32(x, y).ToColor(); }
    Color32 GetPixel32(int x, int y) const;
    /// Writes outside the picture are ignored.
    void SetPixel(int x, int y, Color color) { SetPixel32(x, y, Color32::FromColor(color)); }
    void SetPixel32(int x, int y, Color32 color);
    /// Bilinear sample at normalised coordinates (0, 0 bottom-left; 1, 1 top-right), clamped at the edges.
    Color GetPixelBilinear(float u, float v) const;

    /// Row 0 is the top row. Reading does not count as a change.
    std::span<const Color32> pixels() const { return pixels_; }
    /// Row 0 is the top row; the texture counts as changed.
    std::span<Color32> MutablePixels();
    void Fill(Color32 color);
    /// New size, all pixels transparent black.
    void Resize(int width, int height);
    /// Marks the pixels changed (they are re-sent to the device before the next draw).
    void Apply() { ++version_; }
    /// Grows on every change; caches built from these pixels compare it.
    std::uint64_t version() const { return version_; }

    /// Writes a PNG file. Logs and returns false when it cannot.
    bool SavePNG(const std::string& path) const;
    /// Reads a PNG (or any image SDL2_image reads). Logs and returns null when it cannot.
    static std::shared_ptr<Texture2D> LoadPNG(const std::string& path);

    std::string name;

  protected:
    SDL_Texture* CreateNative(SDL_Renderer* device) override;
    void RefreshNative(SDL_Texture* native) override;
    bool CanRemakeNative() const override { return true; }

  private:
    std::vector<Color32> pixels_;
    std::uint64_t version_ = 1;
    std::uint64_t uploadedVersion_ = 0;
};

}  // namespace platform
