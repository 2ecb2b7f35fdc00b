#pragma once

#include <cstdint>
#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace platform {

class Camera;
class Texture2D;

/// What the last drawn frame cost.
struct FrameStats {
    int cameras = 0;
    int renderers = 0;  ///< renderer draws, over all cameras
    int batches = 0;    ///< geometry submissions to the device
    int triangles = 0;
    int targetSwitches = 0;  ///< changes of the device's render target, Present's included
};

/// The drawing device and the frame. One device per process, over SDL2's 2D renderer:
/// - a window (InitWindow): resizable, accelerated renderer with a software fallback, drawn every frame;
/// - headless (InitHeadless, or made on first use by anything that draws): a software renderer over an
///   RGBA surface, where frames are drawn only when asked (CaptureFrame, RequestCapture, Camera::Render).
/// Textures are re-made on demand after a change of device, so the device may be replaced at any time.
class Graphics {
  public:
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;

    /// Opens a portrait window (pixels) and its renderer. Logs and returns false when there is no display.
    static bool InitWindow(const std::string& title, int width = kDefaultWidth, int height = kDefaultHeight);
    /// A software device over a width x height surface (pixels), replacing any device.
    static void InitHeadless(int width = kDefaultWidth, int height = kDefaultHeight);
    /// Closes the device (and the window). Textures keep their pixels and re-upload on the next device.
    static void Shutdown();

    static bool HasDevice();
    static bool HasWindow();
    /// The device, made headless at the default size when there is none yet.
    static SDL_Renderer* Device();
    /// The window, or null when headless.
    static SDL_Window* Window();
    /// The device target cameras without a texture draw into: null (the surface itself, or the window's own
    /// frame when it has the screen's size); an offscreen picture of the screen's size only when a window
    /// must scale the frame (copied into it by Present).
    static SDL_Texture* ScreenTarget();
    /// Points the device at a target (null: the surface or the window itself). False when the device
    /// refuses, logged once per device: the device stays where it was, so the caller draws nothing there.
    static bool SetRenderTarget(SDL_Texture* target);
    /// Changes with every new device; device textures remember the one they were made on.
    static std::uint64_t DeviceGeneration();

    /// Draws every enabled camera by depth into its target or the screen, then the screen overlay.
    static void RenderFrame();
    /// Draws one camera now into its target (or the screen).
    static void RenderCamera(Camera& camera);
    /// Shows the drawn frame in the window (nothing when headless).
    static void Present();

    /// Draws the frame now and writes the screen to a PNG file. Logs and returns false on failure.
    static bool CaptureFrame(const std::string& path);
    /// The next frame's render step draws and writes the screen to path.
    static void RequestCapture(std::string path);
    /// The screen as drawn last; in a window, read it before Present (a window's frame is undefined after
    /// it is shown). Null (logged) when it cannot be read.
    static std::shared_ptr<Texture2D> ReadScreen();

    /// Whether the render step draws every frame: on for a window, off headless (frames on request).
    static bool drawEveryFrame();
    static void SetDrawEveryFrame(bool draw);
    /// Called by the render step once per frame: draws (and presents) when due.
    static void FrameStep();

    static const FrameStats& lastFrameStats();

    /// The screen's size in pixels (the frame drawn, before any scaling to the window).
    static int screenWidth();
    static int screenHeight();
    /// Sets the screen's size: headless, a new surface; in a window, the frame is drawn at this size and
    /// scaled into the window (aspect kept).
    static void SetScreenSize(int width, int height);
    /// The window was resized (pixels): the frame follows it unless a size was set explicitly.
    static void WindowResized(int width, int height);
};

}  // namespace platform
