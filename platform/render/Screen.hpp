#pragma once

namespace platform {

/// The screen the frame is drawn to, as the game sees it: pixels, origin bottom-left, y up.
class Screen {
  public:
    /// Pixels.
    static int width();
    /// Pixels.
    static int height();
    /// Dots per inch of the display (96 when unknown or headless).
    static float dpi();
    static bool fullScreen();
    /// The drawing resolution in pixels. Headless this resizes the surface; in a window the frame is drawn
    /// at this size and scaled into the window. A desktop window stays a window; fullScreen is recorded.
    /// Sizes under 1 x 1 are ignored with a warning.
    static void SetResolution(int width, int height, bool fullScreen);
};

}  // namespace platform
