/*
 * Draws the speed line as two upright capsules on one clear square, a wide faint one under a
 * narrow bright one, both shaded by gradients that are clear at the top. The painter is registered
 * as WhenAsked, so PaintAhead passes it over and the first Get paints it.
 */
#include "game/art/SpeedLineArt.hpp"

#include "game/art/ArtKit.hpp"
#include "game/art/ArtTypes.hpp"
#include "game/art/SpriteLibrary.hpp"

namespace Art {

std::shared_ptr<platform::Texture2D> SpeedLineArt::PaintLine() {
    auto texture = ArtKit::Picture(kSize, kSize, kLine);
    Painter p(*texture);
    const float x = kSize * 0.5f;
    // A soft halo first, then the core; both fade from the head (bottom) up the tail.
    const Paint halo = Paint::Linear({0.0f, 2.0f}, {0.0f, kSize - 3.0f}, Color(0.8f, 0.95f, 1.0f, 0.0f),
                                     Color(0.8f, 0.95f, 1.0f, 0.3f));
    p.Fill(PaintShape::Capsule({x, 4.0f}, {x, kSize - 5.0f}, 2.6f), halo);
    // The ramp runs from y = 2 to y = 45, so the middle stop at 0.6 falls near y = 27.8.
    const Paint core = Paint::Linear({0.0f, 2.0f}, {0.0f, kSize - 3.0f},
                                     {{0.0f, Color(1.0f, 1.0f, 1.0f, 0.0f)},
                                      {0.6f, Color(1.0f, 1.0f, 1.0f, 0.55f)},
                                      {1.0f, Color(1.0f, 1.0f, 1.0f, 0.95f)}});
    p.Fill(PaintShape::Capsule({x, 3.0f}, {x, kSize - 4.0f}, 1.1f), core);
    return texture;
}

void SpeedLineArt::Register() {
    SpriteLibrary::Register(
        kLine, [] { return ArtKit::ToSprite(PaintLine()); }, SpriteLibrary::Runs::WhenAsked);
}

}  // namespace Art
