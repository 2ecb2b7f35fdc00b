/*
 * Owns the process's drawing device, its optional window and the offscreen frame used for scaling,
 * held together in one state object. InitWindow, InitHeadless or the first call to Device makes
 * the device, and replacing it raises a generation number by which textures can tell that their
 * copy is stale. In normal running FrameStep leads: RenderFrame draws through FrameRenderer, a
 * pending capture is read back, and Present shows the result. Target changes go through
 * SetRenderTarget, which counts them and reports refusals.
 */
#include "platform/render/Graphics.hpp"

#include <SDL.h>

#include <memory>

#include "platform/engine/Log.hpp"
#include "platform/engine/Time.hpp"
#include "platform/render/FrameRenderer.hpp"
#include "platform/render/RenderTexture.hpp"
#include "platform/render/Texture2D.hpp"

namespace platform {
namespace {

// A renderer without a window means headless, and then surface holds the pixels. In window mode
// surface stays null.
struct State {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Surface* surface = nullptr;
    std::unique_ptr<RenderTexture> screen;  // window mode: the frame before it is scaled to the window
    bool videoStarted = false;
    // Starts at 1 so that the 0 in targetRefusalLogged matches no device and a first refusal is
    // logged.
    std::uint64_t generation = 1;
    int width = Graphics::kDefaultWidth;
    int height = Graphics::kDefaultHeight;
    // Set by SetScreenSize; while true, resizing the window no longer changes the frame's size.
    bool explicitSize = false;
    bool drawEveryFrame = false;
    // Empty means that no capture is waiting.
    std::string pendingCapture;
    // RenderFrame resets these; cameras drawn separately and Present add to them afterwards.
    FrameStats stats;
    // Minus one lets a first frame numbered 0 through in FrameStep.
    int lastFrameStep = -1;
    std::uint64_t targetRefusalLogged = 0;  // the device a refused switch was logged for
};

// Never destroyed: textures and components may be released by other statics at exit, after this would be.
State& S() {
    static State* state = new State();
    return *state;
}

void ReleaseDevice() {
    State& s = S();
    if (s.renderer != nullptr) {
        Graphics::SetRenderTarget(nullptr);  // never take down the texture being drawn into
    }
    // Released while the device that made it still exists, and before the generation moves on.
    s.screen.reset();
    ++s.generation;  // so no texture tries to free its copy on the dying device
    if (s.renderer != nullptr) {
        // The software renderer draws into the surface and a window renderer into the window, so
        // the renderer goes before both.
        SDL_DestroyRenderer(s.renderer);
        s.renderer = nullptr;
    }
    if (s.surface != nullptr) {
        SDL_FreeSurface(s.surface);
        s.surface = nullptr;
    }
    if (s.window != nullptr) {
        SDL_DestroyWindow(s.window);
        s.window = nullptr;
    }
}

// Overwrites the device pointers, so the old device must be released first. On failure there is no
// device and the recorded size is unchanged.
bool MakeSoftwareDevice(int width, int height) {
    State& s = S();
    s.surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (s.surface == nullptr) {
        Log::Error("Graphics: cannot make a {} x {} surface: {}", width, height, SDL_GetError());
        return false;
    }
    s.renderer = SDL_CreateSoftwareRenderer(s.surface);
    if (s.renderer == nullptr) {
        Log::Error("Graphics: cannot make the software renderer: {}", SDL_GetError());
        SDL_FreeSurface(s.surface);
        s.surface = nullptr;
        return false;
    }
    ++s.generation;
    s.width = width;
    s.height = height;
    SDL_SetRenderDrawColor(s.renderer, 0, 0, 0, 255);
    SDL_RenderClear(s.renderer);
    return true;
}

// A frame of the window's own size is drawn straight into the window: an offscreen frame costs a target
// switch and a full-screen copy every frame, so it is made only when the frame must be scaled.
void MakeScreenTarget() {
    State& s = S();
    // Moves the device off the old offscreen frame before the reset below releases it.
    if (s.renderer != nullptr) {
        Graphics::SetRenderTarget(nullptr);
    }
    s.screen.reset();
    if (s.window == nullptr) {
        return;
    }
    // Scales the frame into the window, letterboxed, and maps mouse events back to frame pixels.
    SDL_RenderSetLogicalSize(s.renderer, s.width, s.height);
    int outputWidth = 0;
    int outputHeight = 0;
    // A 540 x 960 frame in a 1080 x 1920 output gets an offscreen picture; in a 540 x 960 output
    // it gets none. A failed size query counts as different.
    if (SDL_GetRendererOutputSize(s.renderer, &outputWidth, &outputHeight) != 0 || outputWidth != s.width ||
        outputHeight != s.height) {
        s.screen = std::make_unique<RenderTexture>(s.width, s.height);
        s.screen->name = "Screen";
    }
}

}  // namespace

// Failures after video has started go through Shutdown, which undoes whatever part was already
// made.
bool Graphics::InitWindow(const std::string& title, int width, int height) {
    Shutdown();
    State& s = S();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error("Graphics: no video: {}", SDL_GetError());
        return false;
    }
    s.videoStarted = true;
    s.window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
    if (s.window == nullptr) {
        Log::Error("Graphics: cannot open a window: {}", SDL_GetError());
        Shutdown();
        return false;
    }
    // Target textures are asked for because camera textures and the offscreen frame are drawn
    // into.
    s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (s.renderer == nullptr) {
        Log::Warning("Graphics: no accelerated renderer ({}); drawing in software", SDL_GetError());
        s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    if (s.renderer == nullptr) {
        Log::Error("Graphics: cannot make a renderer: {}", SDL_GetError());
        Shutdown();
        return false;
    }
    ++s.generation;
    s.width = width;
    s.height = height;
    // A size set for an earlier device does not carry over, so the frame follows this window until
    // SetScreenSize is called.
    s.explicitSize = false;
    s.drawEveryFrame = true;
    MakeScreenTarget();
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(s.renderer, &info);
    Log::Info("Graphics: {} x {} window, renderer \"{}\"", width, height,
              info.name != nullptr ? info.name : "?");
    return true;
}

// Failure is logged but not returned; the next call to Device tries again.
void Graphics::InitHeadless(int width, int height) {
    Shutdown();
    S().drawEveryFrame = false;
    MakeSoftwareDevice(width, height);
}

// May be repeated, since released pointers are null, though the generation still goes up. The
// screen size and a pending capture are kept.
void Graphics::Shutdown() {
    State& s = S();
    ReleaseDevice();
    s.drawEveryFrame = false;
    s.stats = {};  // the figures of a device that is gone
    if (s.videoStarted) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        s.videoStarted = false;
    }
}

bool Graphics::HasDevice() {
    return S().renderer != nullptr;
}
bool Graphics::HasWindow() {
    return S().window != nullptr;
}

// Uses the last recorded size, which is the default until something changes it. Null means that
// making the device failed, and a later call tries again.
SDL_Renderer* Graphics::Device() {
    State& s = S();
    if (s.renderer == nullptr) {
        MakeSoftwareDevice(s.width, s.height);
    }
    return s.renderer;
}

SDL_Window* Graphics::Window() {
    return S().window;
}

SDL_Texture* Graphics::ScreenTarget() {
    State& s = S();
    // A refused offscreen frame is drawn straight into the window, scaled there by the device.
    return s.screen ? s.screen->NativeTexture() : nullptr;
}

// Unlike Device, this does not create a device.
bool Graphics::SetRenderTarget(SDL_Texture* target) {
    State& s = S();
    if (s.renderer == nullptr) {
        return false;
    }
    // Asking for the current target succeeds without a switch, so it costs nothing and is not
    // counted.
    if (SDL_GetRenderTarget(s.renderer) == target) {
        return true;
    }
    if (SDL_SetRenderTarget(s.renderer, target) != 0) {
        if (s.targetRefusalLogged != s.generation) {
            s.targetRefusalLogged = s.generation;
            Log::Error("Graphics: the device refused a render target: {}", SDL_GetError());
        }
        return false;
    }
    ++s.stats.targetSwitches;
    return true;
}

std::uint64_t Graphics::DeviceGeneration() {
    return S().generation;
}

void Graphics::RenderFrame() {
    State& s = S();
    // Reset before drawing, so the figures cover this frame and not the ones before.
    s.stats = FrameStats();
    FrameRenderer::RenderAll(s.stats);
}

void Graphics::RenderCamera(Camera& camera) {
    FrameRenderer::RenderCamera(camera, S().stats);
}

// A null ScreenTarget means the frame is already in the window and just needs showing.
void Graphics::Present() {
    State& s = S();
    if (s.window == nullptr || s.renderer == nullptr) {
        return;
    }
    if (!SetRenderTarget(nullptr)) {
        return;
    }
    SDL_Texture* frame = ScreenTarget();
    if (frame != nullptr) {
        // Black fills the bars left around a frame whose shape differs from the window's.
        SDL_SetRenderDrawColor(s.renderer, 0, 0, 0, 255);
        SDL_RenderClear(s.renderer);
        // Copies the pixels as they are; blending would let the frame's alpha mix it with the
        // black behind.
        SDL_SetTextureBlendMode(frame, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(s.renderer, frame, nullptr, nullptr);
    }
    SDL_RenderPresent(s.renderer);
}

std::shared_ptr<Texture2D> Graphics::ReadScreen() {
    State& s = S();
    // The offscreen object can exist while its native texture is null; the frame then went
    // straight into the window and is read from there.
    if (s.screen && ScreenTarget() != nullptr) {
        return s.screen->ReadPixels();
    }
    SDL_Renderer* device = Device();
    if (device == nullptr || !SetRenderTarget(nullptr)) {
        return nullptr;
    }
    int outputWidth = 0;
    int outputHeight = 0;
    // Headless skips this check, because the surface was made at exactly the screen's size.
    if (s.window != nullptr && (SDL_GetRendererOutputSize(device, &outputWidth, &outputHeight) != 0 ||
                                outputWidth != s.width || outputHeight != s.height)) {
        // Only the scaled frame is in the window: reading it would not give the screen's pixels.
        Log::Error("Graphics: cannot read the screen: the window holds it scaled");
        return nullptr;
    }
    auto picture = Texture2D::Create(s.width, s.height);
    // Rows are packed at four bytes per pixel, so a width of 540 gives a pitch of 2160.
    if (SDL_RenderReadPixels(device, nullptr, SDL_PIXELFORMAT_RGBA32, picture->MutablePixels().data(),
                             s.width * 4) != 0) {
        Log::Error("Graphics: cannot read the screen: {}", SDL_GetError());
        return nullptr;
    }
    return picture;
}

bool Graphics::CaptureFrame(const std::string& path) {
    RenderFrame();
    const auto picture = ReadScreen();
    return picture && picture->SavePNG(path);
}

// One request is held at a time: a second one before the next step replaces the first.
void Graphics::RequestCapture(std::string path) {
    S().pendingCapture = std::move(path);
}

bool Graphics::drawEveryFrame() {
    return S().drawEveryFrame;
}
void Graphics::SetDrawEveryFrame(bool draw) {
    S().drawEveryFrame = draw;
}

void Graphics::FrameStep() {
    State& s = S();
    const int frame = Time::frameCount();
    if (frame == s.lastFrameStep) {
        return;  // one draw per frame, however many scenes take part in it
    }
    s.lastFrameStep = frame;
    if (!s.pendingCapture.empty()) {
        // Taken out before drawing, so a request made while drawing stays for a later step and a
        // failed capture is not repeated.
        const std::string path = std::move(s.pendingCapture);
        s.pendingCapture.clear();
        CaptureFrame(path);
        Present();
        return;
    }
    // A plain step does not create a device; a capture does, through CaptureFrame, even with
    // drawEveryFrame off.
    if (s.drawEveryFrame && s.renderer != nullptr) {
        RenderFrame();
        Present();
    }
}

const FrameStats& Graphics::lastFrameStats() {
    return S().stats;
}

int Graphics::screenWidth() {
    return S().width;
}
int Graphics::screenHeight() {
    return S().height;
}

void Graphics::SetScreenSize(int width, int height) {
    State& s = S();
    // Set even when the size is unchanged, so asking for the current size still pins it against
    // window resizing.
    s.explicitSize = true;
    if (width == s.width && height == s.height) {
        return;
    }
    if (s.window != nullptr) {
        s.width = width;
        s.height = height;
        MakeScreenTarget();
    } else if (s.renderer != nullptr) {
        const bool draw = s.drawEveryFrame;
        // A surface cannot change size, so headless replaces the whole device and the generation
        // changes. A window keeps its device and just remakes the offscreen frame.
        ReleaseDevice();
        MakeSoftwareDevice(width, height);
        s.drawEveryFrame = draw;
    } else {
        // Without a device the size is just recorded for Device to use later.
        s.width = width;
        s.height = height;
    }
}

void Graphics::WindowResized(int width, int height) {
    State& s = S();
    // Sizes below one pixel are ignored, so the last usable frame size stays.
    if (s.window == nullptr || width < 1 || height < 1) {
        return;
    }
    // With an explicit 540 x 960, a window resized to 1080 x 1920 keeps the small frame and scales
    // it up; otherwise the frame becomes 1080 x 1920.
    if (!s.explicitSize) {
        s.width = width;
        s.height = height;
    }
    MakeScreenTarget();  // whether the frame must be scaled may have changed
}

}  // namespace platform
