/*
 * Keeps pictures on the device that can be drawn into, read back, overwritten and cleared, plus a
 * small pool of released ones for reuse. Operations that draw or read switch the device to the
 * texture through a scope object, which puts the earlier target back on every return path. They
 * first ask for the native texture and give up when there is none. The pool is one static list
 * shared by the whole process, with no locking.
 */
#include "platform/render/RenderTexture.hpp"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "platform/engine/Log.hpp"
#include "platform/render/Graphics.hpp"
#include "platform/render/Texture2D.hpp"

namespace platform {
namespace {

constexpr std::size_t kMaxPooled = 16;

std::vector<std::shared_ptr<RenderTexture>>& Pool() {
    static std::vector<std::shared_ptr<RenderTexture>> pool;
    return pool;
}

// Points the device at a target for the length of a scope; ok() is false when the device refused it.
class TargetScope {
  public:
    // previous_ is declared before ok_, so it is initialised first and records the old target
    // before SetRenderTarget replaces it.
    TargetScope(SDL_Renderer* device, SDL_Texture* target)
        : previous_(SDL_GetRenderTarget(device)), ok_(Graphics::SetRenderTarget(target)) {}
    ~TargetScope() {
        // A refused switch is not undone, so the destructor acts only when the constructor changed
        // the target.
        if (ok_) {
            Graphics::SetRenderTarget(previous_);
        }
    }
    TargetScope(const TargetScope&) = delete;
    TargetScope& operator=(const TargetScope&) = delete;

    bool ok() const { return ok_; }

  private:
    SDL_Texture* previous_;
    bool ok_;
};

}  // namespace

RenderTexture::RenderTexture(int width, int height, int depthBits)
    : Texture(width, height), depth_(depthBits) {}

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depthBits) {
    auto& pool = Pool();
    for (auto it = pool.begin(); it != pool.end(); ++it) {
        // Only the size is compared: a pooled target keeps the depth it was made with, whatever
        // depthBits asks for. Erasing the entry before returning it keeps one target from being
        // handed to two callers.
        if ((*it)->width() == width && (*it)->height() == height) {
            std::shared_ptr<RenderTexture> found = *it;
            pool.erase(it);
            return found;
        }
    }
    return Create(width, height, depthBits);
}

void RenderTexture::ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture) {
    auto& pool = Pool();
    if (!texture || std::find(pool.begin(), pool.end(), texture) != pool.end()) {
        return;
    }
    // The oldest release sits at the front and makes room: with 16 waiting, a 17th drops the
    // first, and the pool stays at 16.
    if (pool.size() >= kMaxPooled) {
        pool.erase(pool.begin());
    }
    pool.push_back(texture);
}

int RenderTexture::pooledCount() {
    return static_cast<int>(Pool().size());
}

void RenderTexture::ClearPool() {
    Pool().clear();
}

SDL_Texture* RenderTexture::CreateNative(SDL_Renderer* device) {
    SDL_Texture* native =
        SDL_CreateTexture(device, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width(), height());
    if (native != nullptr) {
        TargetScope scope(device, native);
        if (!scope.ok()) {
            SDL_DestroyTexture(native);  // a target that cannot be drawn into is no target
            return nullptr;
        }
        SDL_SetRenderDrawBlendMode(device, SDL_BLENDMODE_NONE);
        // SDL leaves a new target texture's contents undefined, so it is cleared to transparent
        // black before anyone can draw or read it.
        SDL_SetRenderDrawColor(device, 0, 0, 0, 0);
        SDL_RenderClear(device);
    }
    return native;
}

std::shared_ptr<Texture2D> RenderTexture::ReadPixels() {
    auto picture = Texture2D::Create(width(), height());
    return ReadPixels(*picture) ? picture : nullptr;
}

bool RenderTexture::ReadPixels(Texture2D& destination) {
    SDL_Texture* native = NativeTexture();
    if (native == nullptr) {
        return false;
    }
    if (destination.width() != width() || destination.height() != height()) {
        // The resize has to come before MutablePixels is taken below, since the read fills width x
        // height pixels of that buffer.
        destination.Resize(width(), height());
    }
    SDL_Renderer* device = Graphics::Device();
    TargetScope scope(device, native);
    if (!scope.ok()) {
        return false;  // reading now would read another target's pixels
    }
    // RGBA32 takes four bytes per pixel, so the row pitch is width * 4: a target 64 pixels wide
    // has rows of 256 bytes.
    if (SDL_RenderReadPixels(device, nullptr, SDL_PIXELFORMAT_RGBA32, destination.MutablePixels().data(),
                             width() * 4) != 0) {
        Log::Error("RenderTexture: cannot read pixels: {}", SDL_GetError());
        return false;
    }
    return true;
}

void RenderTexture::WritePixels(const Texture2D& source) {
    // The upload below takes its row pitch from this target's width and reads a full picture, so
    // another size would read the source's rows wrongly or run past its end.
    if (source.width() != width() || source.height() != height()) {
        throw std::logic_error("RenderTexture::WritePixels: the picture must have the target's size");
    }
    SDL_Texture* native = NativeTexture();
    if (native == nullptr) {
        return;
    }
    if (SDL_UpdateTexture(native, nullptr, source.pixels().data(), width() * 4) != 0) {
        Log::Error("RenderTexture: cannot write pixels: {}", SDL_GetError());
    }
}

void RenderTexture::Clear(Color color) {
    SDL_Texture* native = NativeTexture();
    if (native == nullptr) {
        return;
    }
    SDL_Renderer* device = Graphics::Device();
    TargetScope scope(device, native);
    if (!scope.ok()) {
        return;
    }
    const Color32 c = Color32::FromColor(color);
    SDL_SetRenderDrawBlendMode(device, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(device, c.r, c.g, c.b, c.a);
    SDL_RenderClear(device);
}

bool RenderTexture::SavePNG(const std::string& path) {
    const auto picture = ReadPixels();
    return picture && picture->SavePNG(path);
}

}  // namespace platform
