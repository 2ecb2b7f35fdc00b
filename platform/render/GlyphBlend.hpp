#pragma once

#include "platform/engine/Color.hpp"

struct SDL_Surface;

namespace platform {

class Texture2D;

/// Blends a surface of rendered glyphs (its alpha is the coverage) in `color` over `target`, its top-left
/// corner at pixel (left, top) of the picture, "source over" with straight alpha; what falls outside is cut.
void BlendGlyphs(Texture2D& target, SDL_Surface* glyphs, int left, int top, Color color);

}  // namespace platform
