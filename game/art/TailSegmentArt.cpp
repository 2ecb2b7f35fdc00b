/*
 * Cuts one shared painting of the tail into equal bands that overlap at the hinges, and registers
 * a sprite for each band. Spacing and Piece derive from the same band height, so the hinge
 * distance matches the cuts.
 */
#include "game/art/TailSegmentArt.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/art/ArtKit.hpp"
#include "game/art/RaccoonArt.hpp"
#include "game/art/SpriteLibrary.hpp"
#include "platform/render/Texture2D.hpp"

namespace Art {

namespace {

// Pixels a piece reaches past each of its hinges.
constexpr float kOverlap = 4.0f;

const platform::Texture2D& WholeTail() {
    // Painted once, whichever thread asks first.
    static const std::shared_ptr<platform::Texture2D> tail = RaccoonArt::PaintTail();
    return *tail;
}

float PiecePixels() {
    return static_cast<float>(WholeTail().height()) / static_cast<float>(TailSegmentArt::kPieces);
}

}  // namespace

float TailSegmentArt::Spacing() {
    return PiecePixels() / ArtKit::kPixelsPerUnit;
}

std::shared_ptr<platform::Sprite> TailSegmentArt::Piece(int index) {
    const platform::Texture2D& tail = WholeTail();
    const float step = PiecePixels();
    // With a 300 px tail, piece 1 has its hinge at y 30 and is cut from y 26 to 64, so its pivot
    // is (64 - 30) / 38, about 0.89. Piece 0 has nothing above its hinge and gets 1.
    const float hinge = step * static_cast<float>(index);
    // Rounding outwards keeps the overlap at 4 px or more; the clamps stop the first and last
    // pieces at the texture's ends.
    const int top = static_cast<int>(std::max(0.0f, std::floor(hinge - kOverlap)));
    const int bottom =
        static_cast<int>(std::min(static_cast<float>(tail.height()), std::ceil(hinge + step + kOverlap)));
    auto texture = ArtKit::Crop(tail, 0, top, tail.width(), bottom - top);
    const std::string name = "raccoon_tail_seg_" + std::to_string(index);
    texture->name = name;
    // The pivot counts from the piece's bottom edge.
    const float pivotY = (static_cast<float>(bottom) - hinge) / static_cast<float>(bottom - top);
    auto sprite = ArtKit::ToSprite(std::move(texture), {0.5f, pivotY});
    sprite->name = name;
    return sprite;
}

void TailSegmentArt::Register() {
    static bool done = false;
    if (done) {
        return;
    }
    done = true;
    for (int i = 0; i < kPieces; ++i) {
        SpriteLibrary::Register("raccoon_tail_seg_" + std::to_string(i), [i] { return Piece(i); });
    }
}

}  // namespace Art
