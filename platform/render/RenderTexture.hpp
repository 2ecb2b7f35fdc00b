#pragma once

#include <memory>
#include <string>

#include "platform/engine/Color.hpp"
#include "platform/render/Texture.hpp"

namespace platform {

class Texture2D;

/// A picture the device draws into: a camera's target, or a snapshot. Its pixels live on the device
/// (made transparent black) and are lost when the device changes. Shared asset (std::shared_ptr).
class RenderTexture : public Texture {
  public:
    /// Pixels; depthBits is accepted for the game's sake and ignored (2D drawing sorts instead).
    RenderTexture(int width, int height, int depthBits = 0);

    static std::shared_ptr<RenderTexture> Create(int width, int height, int depthBits = 0) {
        return std::make_shared<RenderTexture>(width, height, depthBits);
    }

    int depth() const { return depth_; }

    /// A target of this size from the pool of released ones, or a new one. Give it back with
    /// ReleaseTemporary; its pixels are whatever was last drawn into it.
    static std::shared_ptr<RenderTexture> GetTemporary(int width, int height, int depthBits = 0);
    /// Returns a target to the pool (null and repeated releases are ignored).
    static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture);
    /// Targets waiting in the pool.
    static int pooledCount();
    /// Empties the pool.
    static void ClearPool();

    /// The device's pixels copied into a new picture. Null (logged) when the device cannot read them.
    std::shared_ptr<Texture2D> ReadPixels();
    /// Copies the device's pixels into destination, resizing it when needed. False (logged) on failure.
    bool ReadPixels(Texture2D& destination);
    /// Replaces the device's pixels with a picture of the same size (a logic error otherwise).
    void WritePixels(const Texture2D& source);
    /// Fills the whole target with one colour.
    void Clear(Color color);
    /// Writes the target to a PNG file. Logs and returns false when it cannot.
    bool SavePNG(const std::string& path);

    std::string name;

  protected:
    SDL_Texture* CreateNative(SDL_Renderer* device) override;

  private:
    int depth_;
};

}  // namespace platform
