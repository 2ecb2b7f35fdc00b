/*
 * Builds the pictures of falling rocks procedurally: boulders and shards from a noisy outline
 * filled with noisy stone, dust and smoke from noise in the alpha channel, and a warning triangle
 * from plain polygons. The variant number drives the seed and corner count, so a given variant
 * comes out the same whenever it is painted. Register hands the SpriteLibrary lambdas that paint a
 * picture and give it its final name through ArtKit::Named.
 */
#include "game/art/RockArt.hpp"

#include "game/art/ArtTypes.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/art/ArtKit.hpp"
#include "game/art/ArtPalette.hpp"
#include "game/art/SpriteLibrary.hpp"
#include "platform/render/PaintNoise.hpp"
#include "platform/render/Painter.hpp"

namespace Art {

namespace {

constexpr float kPi = platform::Mathf::PI;

// A lumpy outline: a circle whose radius wobbles by seeded noise, so each boulder has its own silhouette.
PaintShape Craggy(Vector2 c, float radius, float wobble, int corners, unsigned seed) {
    // The corners sit at equal angles and the noise moves them in or out along their own spoke, so
    // the outline cannot cross itself while the radius stays positive.
    std::vector<Vector2> points;
    for (int i = 0; i < corners; ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(corners);
        // Subtracting 0.5 centres noise that runs from 0 to 1, so half of wobble is the largest
        // change. A boulder with radius 44 and wobble 0.28 has corners between 37.8 and 50.2
        // pixels from the centre.
        const float n = PaintNoise::Value(static_cast<float>(i) * 0.9f, 0.5f, seed) - 0.5f;
        const float r = radius * (1.0f + wobble * n);
        points.emplace_back(c.x + std::cos(a) * r, c.y + std::sin(a) * r);
    }
    // Growing adds 1.5 pixels outside the corners, so a boulder can reach 51.7 of the 55 pixels
    // from centre to edge. Count this in when raising the radius or the wobble.
    return PaintShape::Polygon(points).Grown(1.5f).Cached(8.0f, 1.0f);
}

// Stone lit from the top-left with grainy strata and darker pits.
Paint Stone(Vector2 c, float radius, unsigned seed) {
    return Paint::Custom([c, radius, seed](Vector2 q) {
        const Vector2 d = q - (c - Vector2(radius * 0.35f, radius * 0.4f));
        // The light's centre lies up and left of the rock's. At the rock's centre the distance is
        // 0.53 radii, so t is about 0.28; it reaches 1, the full dark colour, at 1.9 radii.
        const float t = std::clamp(std::sqrt(d.x * d.x + d.y * d.y) / (radius * 1.9f), 0.0f, 1.0f);
        const float grain = PaintNoise::Fractal(q.x / 9.0f, q.y / 9.0f, 3, seed) - 0.5f;
        // The offset seed keeps the pits from following the same noise pattern as the grain.
        const float pits = PaintNoise::Cellular(q.x / 13.0f, q.y / 13.0f, seed + 7u);
        const Color lit = Color::Lerp(ArtPalette::rockLight, ArtPalette::rockDark, t);
        // Noise from 0 to 1 gives a shade between 0.825 and 1.175, and a pit takes off another
        // 0.25. Values above 1 can push a light channel out of range, which is why the channels
        // are clamped below.
        const float shade = 1.0f + grain * 0.35f - (pits < 0.18f ? 0.25f : 0.0f);
        return Color(std::clamp(lit.r * shade, 0.0f, 1.0f), std::clamp(lit.g * shade, 0.0f, 1.0f),
                     std::clamp(lit.b * shade, 0.0f, 1.0f), 1.0f);
    });
}

}  // namespace

std::shared_ptr<platform::Texture2D> RockArt::PaintBoulder(int variant) {
    const float s = static_cast<float>(kBoulderSize);
    // The variants start with this common name; the lambdas in Register replace it with the
    // numbered one.
    auto texture = ArtKit::Picture(kBoulderSize, kBoulderSize, "rock_boulder");
    Painter p(*texture);
    const Vector2 c(s * 0.5f, s * 0.5f);
    const unsigned seed = 101u + static_cast<unsigned>(variant) * 37u;
    // Variants 0, 1 and 2 get 11, 13 and 15 corners, and the same seed shapes the outline and the
    // stone's grain.
    const PaintShape body = Craggy(c, 44.0f, 0.28f, 11 + variant * 2, seed);
    p.Shadow(body, {2.0f, 4.0f}, 4.0f, Color(0.0f, 0.0f, 0.0f, 0.5f));
    p.Fill(body, Stone(c, 44.0f, seed));
    // Cracks across the face.
    for (int i = 0; i < 3; ++i) {
        // The cracks start 110 degrees apart and turn by 40 degrees per variant: variant 1 has
        // them at 40, 150 and 260 degrees.
        const float a = static_cast<float>(variant * 40 + i * 110) * kPi / 180.0f;
        const Vector2 from = c + Vector2(std::cos(a), std::sin(a)) * 8.0f;
        // Swinging out by 0.3 radians and back to 0.1 puts a kink in the crack. It ends 36 pixels
        // out, short of the 37.8 to which a corner can shrink.
        const Vector2 mid = c + Vector2(std::cos(a + 0.3f), std::sin(a + 0.3f)) * 22.0f;
        const Vector2 to = c + Vector2(std::cos(a + 0.1f), std::sin(a + 0.1f)) * 36.0f;
        p.Fill(PaintShape::Capsule(from, mid, 1.4f).Union(PaintShape::Capsule(mid, to, 1.0f)),
               Color(0.08f, 0.06f, 0.05f, 0.7f));
    }
    // The pale and the dark rim have opposite offsets, so they shade opposite sides. They come
    // after the cracks to tint them as well, and the outline goes on last so nothing covers it.
    p.InnerShadow(body, {-3.0f, -3.5f}, 3.0f, Color(1.0f, 0.95f, 0.85f, 0.35f));
    p.InnerShadow(body, {4.0f, 5.0f}, 6.0f, Color(0.0f, 0.0f, 0.0f, 0.45f));
    p.Stroke(body, 2.5f, ArtPalette::outline);
    return texture;
}

std::shared_ptr<platform::Texture2D> RockArt::PaintPiece(int variant) {
    const float s = static_cast<float>(kPieceSize);
    auto texture = ArtKit::Picture(kPieceSize, kPieceSize, "rock_piece");
    Painter p(*texture);
    const Vector2 c(s * 0.5f, s * 0.5f);
    // These seeds start at 211 and step by 53, which keeps them apart from the boulders' 101, 138
    // and 175.
    const unsigned seed = 211u + static_cast<unsigned>(variant) * 53u;
    // Shards are angular: few corners, strong wobble.
    const PaintShape body = Craggy(c, 20.0f, 0.55f, 5 + variant, seed);
    p.Shadow(body, {1.5f, 2.5f}, 2.5f, Color(0.0f, 0.0f, 0.0f, 0.5f));
    p.Fill(body, Stone(c, 20.0f, seed));
    p.InnerShadow(body, {-2.0f, -2.0f}, 2.0f, Color(1.0f, 0.95f, 0.85f, 0.35f));
    p.Stroke(body, 2.0f, ArtPalette::outline);
    return texture;
}

std::shared_ptr<platform::Texture2D> RockArt::PaintDust() {
    auto texture = ArtKit::Picture(64, 64, "rock_dust");
    Painter p(*texture);
    const Vector2 c(32.0f, 32.0f);
    p.Fill(PaintShape::Circle(c, 31.0f), Paint::Custom([c](Vector2 q) {
               const Vector2 d = q - c;
               const float r = std::sqrt(d.x * d.x + d.y * d.y) / 31.0f;
               const float n = PaintNoise::Fractal(q.x / 8.0f, q.y / 8.0f, 3, 5u);
               // The first factor takes alpha to zero at the rim whatever the noise says. With
               // noise at 0.5, alpha is 0.85 in the centre and about 0.43 halfway out.
               const float a = std::clamp((1.0f - r) * (0.55f + 0.6f * n), 0.0f, 1.0f);
               return Color(0.78f, 0.7f, 0.6f, a);
           }));
    return texture;
}

std::shared_ptr<platform::Texture2D> RockArt::PaintWarning() {
    auto texture = ArtKit::Picture(96, 88, "rock_warning");
    Painter p(*texture);
    const PaintShape triangle =
        PaintShape::Polygon({{48.0f, 6.0f}, {90.0f, 80.0f}, {6.0f, 80.0f}}).Grown(4.0f).Cached(8.0f, 1.0f);
    // An additive shadow without an offset acts as a glow on all sides. It has to come before the
    // red fill, which then covers its middle.
    p.Shadow(triangle, {0.0f, 0.0f}, 8.0f, Color(1.0f, 0.3f, 0.1f, 0.6f), platform::BlendMode::Additive);
    p.Fill(triangle, ArtPalette::bannerRed);
    const PaintShape inner =
        PaintShape::Polygon({{48.0f, 22.0f}, {76.0f, 72.0f}, {20.0f, 72.0f}}).Grown(2.0f);
    p.Fill(inner, Paint::Linear({48.0f, 22.0f}, {48.0f, 72.0f}, ArtPalette::brassShine, ArtPalette::warning));
    // The exclamation mark is the mark's own label, so it can blink on its own.
    p.InnerShadow(triangle, {-2.0f, -2.0f}, 2.0f, Color(1.0f, 1.0f, 1.0f, 0.35f));
    p.Stroke(triangle, 2.5f, ArtPalette::outline);
    return texture;
}

std::shared_ptr<platform::Texture2D> RockArt::PaintSmokeTrail() {
    constexpr int kWidth = 128;
    constexpr int kHeight = 32;
    auto texture = ArtKit::Picture(kWidth, kHeight, "smoke_trail");
    Painter p(*texture);
    // Soft across the band, puffy along it; the noise wraps so the band repeats without a seam.
    p.Fill(PaintShape::Rectangle({0.0f, 0.0f, static_cast<float>(kWidth), static_cast<float>(kHeight)}),
           Paint::Custom([](Vector2 q) {
               const float across = std::abs(q.y - 16.0f) / 16.0f;
               // The band is 128 by 32 pixels and a noise cell is 16, which makes 8 by 2 cells,
               // the periods passed at the end. Change the size or the divisor and these periods
               // must change with it, or a seam appears where the band repeats.
               const float n = PaintNoise::Fractal(q.x / 16.0f, q.y / 16.0f, 3, 9u, 8, 2);
               // The squared falloff keeps the middle of the band dense and brings alpha to zero
               // at both long edges; with noise at 0.5 the centre row has about 0.73.
               const float a = std::clamp((1.0f - across * across) * (0.35f + 0.75f * n), 0.0f, 1.0f);
               return Color(0.86f, 0.84f, 0.82f, a);
           }));
    texture->wrapMode = platform::TextureWrapMode::Repeat;  // the smoke line tiles it along its length
    return texture;
}

void RockArt::Register() {
    static bool done = false;
    if (done) {
        return;
    }
    done = true;
    SpriteLibrary::Register("rock_boulder_0",
                            [] { return ArtKit::Named(PaintBoulder(0), "rock_boulder_0"); });
    SpriteLibrary::Register("rock_boulder_1",
                            [] { return ArtKit::Named(PaintBoulder(1), "rock_boulder_1"); });
    SpriteLibrary::Register("rock_boulder_2",
                            [] { return ArtKit::Named(PaintBoulder(2), "rock_boulder_2"); });
    SpriteLibrary::Register("rock_piece_0", [] { return ArtKit::Named(PaintPiece(0), "rock_piece_0"); });
    SpriteLibrary::Register("rock_piece_1", [] { return ArtKit::Named(PaintPiece(1), "rock_piece_1"); });
    SpriteLibrary::Register("rock_piece_2", [] { return ArtKit::Named(PaintPiece(2), "rock_piece_2"); });
    SpriteLibrary::Register("rock_dust", [] { return ArtKit::Named(PaintDust(), "rock_dust"); });
    SpriteLibrary::Register("rock_warning", [] { return ArtKit::Named(PaintWarning(), "rock_warning"); });
    SpriteLibrary::Register("smoke_trail", [] { return ArtKit::Named(PaintSmokeTrail(), "smoke_trail"); });
}

}  // namespace Art
