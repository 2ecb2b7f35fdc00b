/*
 * Paints the shaft's left wall from noise and makes the right wall by flipping it. PaintLeftWall
 * lays mortar over the whole picture, sets ten rows of Block stones on it and then shades the wall
 * as a whole, so the order of the layers matters. The noise fits a whole number of cells into the
 * height and the stones stay 3 pixels inside their rows, so the top and bottom edges meet without
 * a seam. The seeds are fixed, so both walls show the same stones.
 */
#include "game/art/WallArt.hpp"

#include "game/art/ArtTypes.hpp"

#include <algorithm>
#include <cmath>

#include "game/art/ArtKit.hpp"
#include "game/art/ArtPalette.hpp"
#include "game/art/SpriteLibrary.hpp"
#include "platform/render/PaintNoise.hpp"
#include "platform/render/Painter.hpp"

namespace Art {

using platform::Rect;

namespace {

constexpr int kRows = 10;  // 71 pixels each: the picture repeats exactly
constexpr float kRowHeight = static_cast<float>(WallArt::kHeight) / kRows;

// Hashes to one of 1000 steps from 0 to 0.999. The same numbers give the same result, so a stone
// draws its separate traits by changing y.
float Unit(int x, int y, unsigned seed) {
    return static_cast<float>(PaintNoise::Hash(x, y, seed) % 1000u) / 1000.0f;
}

// One rough-cut stone: its own tint, pitted face, chiselled edges and now and then a crack.
void Block(Painter& p, Rect r, int index, unsigned seed) {
    // Unit stays below 1, so jitter runs from -0.5 to 0.499 and the tint below mixes in 0.05 to
    // 0.65 of the lighter rock, within range although the lerp is unclamped.
    const float jitter = Unit(index, 1, seed) - 0.5f;
    const PaintShape stone = PaintShape::RoundedRect(r, 5.0f + 5.0f * Unit(index, 2, seed));
    const Color base = Color::LerpUnclamped(ArtPalette::rock, ArtPalette::rockLight, 0.35f + jitter * 0.6f);
    const float h = static_cast<float>(WallArt::kHeight);
    p.Fill(stone, Paint::Custom([=](Vector2 q) {
               // Periodic in y so the wall tiles.
               const float rough = PaintNoise::Fractal(q.x / 18.0f, q.y / h * 40.0f, 3, seed, 0, 40);
               const float pits = PaintNoise::Cellular(q.x / 9.0f, q.y / h * 80.0f, seed + 5u, 0, 80);
               // A height of 710 gives 355 cells of 2 pixels, the same size as across. The last
               // argument is the period and must equal the factor, or the seam shows.
               const float grain = PaintNoise::Value(q.x / 2.0f, q.y / h * 355.0f, seed + 9u, 0, 355);
               // Values under 0.18 make a pit: 0.09 gives 0.5, which takes 0.125 off the shade.
               const float pit = pits < 0.18f ? (0.18f - pits) / 0.18f : 0.0f;
               const float shade = 0.8f + (rough - 0.5f) * 0.6f - pit * 0.25f + (grain - 0.5f) * 0.12f;
               return Color(base.r * shade, base.g * shade, base.b * shade, 1.0f);
           }));
    if (Unit(index, 3, seed) < 0.25f) {
        // A crack running across the stone, dark with a lit lower lip.
        const Vector2 a(r.x + r.width * (0.15f + 0.3f * Unit(index, 4, seed)), r.y + r.height * 0.2f);
        const Vector2 m(r.x + r.width * (0.35f + 0.3f * Unit(index, 5, seed)), r.y + r.height * 0.55f);
        const Vector2 b(r.x + r.width * (0.55f + 0.35f * Unit(index, 6, seed)), r.y + r.height * 0.85f);
        const PaintShape crack = PaintShape::Capsule(a, m, 0.9f).Union(PaintShape::Capsule(m, b, 0.6f));
        // The lit lip goes first, 1.2 lower, so that the dark crack drawn next leaves just its
        // lower rim showing.
        p.Fill(crack.Translated({0.0f, 1.2f}), Color(1.0f, 0.9f, 0.8f, 0.15f));
        p.Fill(crack, Color(0.06f, 0.04f, 0.03f, 0.6f));
    }
    // Chiselled edges: light on the upper and shaft (right) side, dark below and behind.
    p.InnerShadow(stone, {-3.0f, 3.0f}, 3.0f, Color(1.0f, 0.93f, 0.8f, 0.35f));
    p.InnerShadow(stone, {4.0f, -6.0f}, 6.0f, Color(0.04f, 0.03f, 0.02f, 0.7f));
    p.Stroke(stone, 1.5f, Color(0.06f, 0.05f, 0.04f, 0.9f));
}

}  // namespace

std::shared_ptr<platform::Texture2D> WallArt::PaintLeftWall() {
    auto texture = platform::Texture2D::Create(kWidth, kHeight);
    Painter p(*texture);
    const float w = kWidth;
    const float h = kHeight;
    // Mortar behind the stones.
    p.Fill(PaintShape::Rectangle({0.0f, 0.0f, w, h}), Paint::Custom([h](Vector2 q) {
               const float n = PaintNoise::Fractal(q.x / 8.0f, q.y / h * 88.0f, 2, 77u, 0, 88);
               return Color::LerpUnclamped(ArtPalette::rockDark, Hex(0x3A302A), n);
           }));
    // Counts on through all rows, so no two stones share an index.
    int index = 0;
    for (int row = 0; row < kRows; ++row) {
        const float y = static_cast<float>(row) * kRowHeight;
        // Stones of uneven length; each row starts at its own offset so the joints stagger.
        float x = -60.0f * Unit(row, 7, 900u);
        while (x < w) {
            // Lengths run from 58 to just under 108, and the last stone of a row may run past the
            // right edge.
            const float length = 58.0f + 50.0f * Unit(row, index, 901u);
            Block(p, {x + 3.0f, y + 3.0f, length - 6.0f, kRowHeight - 6.0f}, index,
                  100u + static_cast<unsigned>(row));
            x += length;
            ++index;
        }
    }
    // The wall curves away from the light: bright at the shaft edge, deep shadow on the far side.
    p.Fill(PaintShape::Rectangle({0.0f, 0.0f, w, h}), Paint::Linear({0.0f, 0.0f}, {w, 0.0f},
                                                                    {{0.0f, Color(0.0f, 0.0f, 0.0f, 0.7f)},
                                                                     {0.55f, Color(0.0f, 0.0f, 0.0f, 0.15f)},
                                                                     {1.0f, Color(0.0f, 0.0f, 0.0f, 0.0f)}}));
    // Added light on the last 10 pixels, growing from nothing at x 118 to 0.22 at the shaft edge.
    p.Fill(PaintShape::Rectangle({w - 10.0f, 0.0f, 10.0f, h}),
           Paint::Linear({w - 10.0f, 0.0f}, {w, 0.0f}, Color(1.0f, 0.9f, 0.75f, 0.0f),
                         Color(1.0f, 0.9f, 0.75f, 0.22f)),
           platform::BlendMode::Additive);
    texture->name = "wall_left";
    return texture;
}

std::shared_ptr<platform::Texture2D> WallArt::Mirrored(const platform::Texture2D& source) {
    auto mirrored = platform::Texture2D::Create(source.width(), source.height());
    auto out = mirrored->MutablePixels();
    const auto in = source.pixels();
    const int w = source.width();
    for (int row = 0; row < source.height(); ++row) {
        for (int x = 0; x < w; ++x) {
            // With 128 columns, column 0 takes column 127. The name is not carried over, so
            // Register sets it.
            out[static_cast<std::size_t>(row) * w + x] = in[static_cast<std::size_t>(row) * w + (w - 1 - x)];
        }
    }
    return mirrored;
}

void WallArt::Register() {
    SpriteLibrary::Register("wall_left", [] { return ArtKit::ToSprite(PaintLeftWall()); });
    SpriteLibrary::Register("wall_right", [] {
        auto right = Mirrored(*PaintLeftWall());
        right->name = "wall_right";
        return ArtKit::ToSprite(std::move(right));
    });
}

}  // namespace Art
