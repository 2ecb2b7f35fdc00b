/*
 * Answers questions about the screen by asking Graphics for its size and SDL for its density. The
 * full-screen flag is only stored here and is not passed on to Graphics.
 */
#include "platform/render/Screen.hpp"

#include <SDL.h>

#include "platform/engine/Log.hpp"
#include "platform/render/Graphics.hpp"

namespace platform {
namespace {

bool& FullScreenFlag() {
    static bool flag = false;
    return flag;
}

}  // namespace

int Screen::width() {
    return Graphics::screenWidth();
}
int Screen::height() {
    return Graphics::screenHeight();
}

float Screen::dpi() {
    if (SDL_Window* window = Graphics::Window()) {
        float ddpi = 0.0f;
        // SDL returns 0 on success; a reported density of zero is also turned down, so callers can
        // divide by the result.
        if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window), &ddpi, nullptr, nullptr) == 0 &&
            ddpi > 0.0f) {
            return ddpi;
        }
    }
    return 96.0f;
}

bool Screen::fullScreen() {
    return FullScreenFlag();
}

void Screen::SetResolution(int width, int height, bool fullScreen) {
    // Rejected sizes return before anything is stored, so the full-screen flag keeps its value
    // too.
    if (width < 1 || height < 1) {
        Log::Warning("Screen: ignoring resolution {} x {}", width, height);
        return;
    }
    FullScreenFlag() = fullScreen;
    Graphics::SetScreenSize(width, height);
}

}  // namespace platform
