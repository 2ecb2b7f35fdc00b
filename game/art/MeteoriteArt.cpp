/*
 * Paints burning rocks in two sizes and a glowing ember, and registers three variants of each
 * rock. Draw does the work for both sizes: Lumpy makes the body, Crust colours it, Veins adds the
 * magma, and craters, edge shading and an outline follow. The order matters, since each layer
 * covers or brightens those below it. Most lengths are fractions of the radius, so a rock keeps
 * its look at another size, and the seed made from the variant number drives the noise and the
 * places of the craters.
 */
#include "game/art/MeteoriteArt.hpp"

#include "game/art/ArtTypes.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/art/ArtKit.hpp"
#include "game/art/ArtPalette.hpp"
#include "game/art/SpriteLibrary.hpp"
#include "platform/render/PaintNoise.hpp"
#include "platform/render/Painter.hpp"

namespace Art {

namespace {

constexpr float kPi = platform::Mathf::PI;

// The crust blends through these three in order, from the lit side to the dark one.
constexpr Color kCharLight = Hex(0x5E4C45);
constexpr Color kChar = Hex(0x302624);
constexpr Color kCharDark = Hex(0x171212);
constexpr Color kMagma = Hex(0xFF7A1A);
constexpr Color kMagmaHot = Hex(0xFFE08A);

// Sets the corners at equal angles and moves each in or out by noise. A wobble of 0.3 means up to
// 15% either way, so a radius of 42 gives corners between 35.7 and 48.3 before the shape is grown.
// The corner count must be at least 3 for a real outline.
PaintShape Lumpy(Vector2 c, float radius, float wobble, int corners, unsigned seed) {
    std::vector<Vector2> points;
    for (int i = 0; i < corners; ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(corners);
        const float n = PaintNoise::Value(static_cast<float>(i) * 1.1f, 0.7f, seed) - 0.5f;
        const float r = radius * (1.0f + wobble * n);
        points.emplace_back(c.x + std::cos(a) * r, c.y + std::sin(a) * r);
    }
    return PaintShape::Polygon(points).Grown(1.5f).Cached(8.0f, 1.0f);
}

// Charred crust, darker away from the top-left light, with magma glowing through the cells' seams.
Paint Crust(Vector2 c, float radius, unsigned seed, float seams) {
    return Paint::Custom([c, radius, seed, seams](Vector2 q) {
        const Vector2 d = q - (c - Vector2(radius * 0.4f, radius * 0.4f));
        // Distance from a light point up and left of the centre, scaled so that the rock stays
        // below 1: the centre gets about 0.30 and the lower right edge about 0.82. The colour
        // turns from light to char up to 0.5 and from char to dark beyond it.
        const float t = std::clamp(std::sqrt(d.x * d.x + d.y * d.y) / (radius * 1.9f), 0.0f, 1.0f);
        const Color lit = t < 0.5f ? Color::Lerp(kCharLight, kChar, t * 2.0f)
                                   : Color::Lerp(kChar, kCharDark, (t - 0.5f) * 2.0f);
        const float grain = PaintNoise::Fractal(q.x / 6.0f, q.y / 6.0f, 3, seed) - 0.5f;
        const float s = 1.0f + grain * 0.4f;
        // The side away from the light still glows faintly with the heat inside.
        const float heat = seams * t * t;
        // The heat goes fully into red, 35% into green and not at all into blue, so it tints the
        // crust orange. With seams at 0.25 and t at 0.82 it adds about 0.17 to red. The clamps
        // keep the channels in range after grain and heat.
        return Color(std::clamp(lit.r * s + heat, 0.0f, 1.0f),
                     std::clamp(lit.g * s + heat * 0.35f, 0.0f, 1.0f), std::clamp(lit.b * s, 0.0f, 1.0f),
                     1.0f);
    });
}

// Glowing magma veins: crooked lines from near the centre toward the rim, clipped to the body.
void Veins(Painter& p, const PaintShape& body, Vector2 c, float radius, unsigned seed, int count) {
    // Circles of zero radius serve as empty starting shapes for the unions below.
    PaintShape glow = PaintShape::Circle(c, 0.0f);
    PaintShape core = PaintShape::Circle(c, 0.0f);
    for (int v = 0; v < count; ++v) {
        // The circle is split into one sector per vein and noise picks the angle within it, so the
        // veins spread round the rock instead of bunching up.
        const float a0 = 2.0f * kPi *
                         (static_cast<float>(v) + PaintNoise::Value(static_cast<float>(v), 0.2f, seed)) /
                         static_cast<float>(count);
        Vector2 at = c + Vector2(std::cos(a0), std::sin(a0)) * radius * 0.15f;
        float a = a0;
        for (int step = 0; step < 4; ++step) {
            // The index v * 5 + step doesn't repeat, as a vein takes only four steps, so the veins
            // bend independently. A step turns by at most 0.7 radians either way.
            a += (PaintNoise::Value(static_cast<float>(v * 5 + step), 1.3f, seed + 9u) - 0.5f) * 1.4f;
            const Vector2 next = at + Vector2(std::cos(a), std::sin(a)) * radius * 0.24f;
            const float w = radius * (0.07f - 0.012f * static_cast<float>(step));
            // The segments are joined before filling, so the half-transparent glow is laid down
            // once and overlaps don't get brighter. The line thins from 0.07 to 0.034 of the
            // radius over the four steps.
            glow = glow.Union(PaintShape::Capsule(at, next, w * 2.4f));
            core = core.Union(PaintShape::Capsule(at, next, w));
            at = next;
        }
    }
    // A straight vein reaches 0.15 + 4 * 0.24 = 1.11 radii, past the rim, so the clip has to cut
    // it off. It is cleared again below because later layers must not inherit it.
    p.SetClip(body);
    p.Fill(glow.Cached(6.0f), Color(kMagma.r, kMagma.g * 0.8f, kMagma.b, 0.55f),
           platform::BlendMode::Additive);
    p.Fill(core.Cached(4.0f), Paint::Radial(c, radius, kMagmaHot, kMagma));
    p.ClearClip();
}

void Draw(Painter& p, Vector2 c, float radius, float wobble, int corners, unsigned seed, float seams,
          float outline) {
    const PaintShape body = Lumpy(c, radius, wobble, corners, seed);
    // The heat haloes the rock.
    p.Shadow(body, {0.0f, 0.0f}, radius * 0.22f, Color(1.0f, 0.45f, 0.1f, 0.55f),
             platform::BlendMode::Additive);
    p.Fill(body, Crust(c, radius, seed, seams));
    // The large rocks have 10 to 14 corners and get five veins; the pieces have 5 to 7 and get
    // three.
    Veins(p, body, c, radius, seed, corners > 8 ? 5 : 3);
    // Craters: a dark bowl with a lit lower rim.
    for (int i = 0; i < 3; ++i) {
        // The seed sets the first angle and the next craters follow 1.8 radians apart. They move
        // outwards, at 0.25, 0.43 and 0.61 of the radius, and shrink from 0.16 to 0.10.
        const float a = static_cast<float>(seed % 7u + static_cast<unsigned>(i) * 2u) * 0.9f;
        const Vector2 at =
            c + Vector2(std::cos(a), std::sin(a)) * radius * (0.25f + 0.18f * static_cast<float>(i));
        const float r = radius * (0.16f - 0.03f * static_cast<float>(i));
        p.Fill(PaintShape::Circle(at, r), Color(0.05f, 0.04f, 0.04f, 0.55f));
        p.Stroke(PaintShape::Circle(at + Vector2(0.6f, 0.8f), r), 1.0f, Color(1.0f, 0.85f, 0.7f, 0.25f));
    }
    p.InnerShadow(body, {-2.5f, -2.5f}, 2.5f, Color(1.0f, 0.9f, 0.8f, 0.3f));
    p.InnerShadow(body, {3.0f, 4.0f}, radius * 0.15f, Color(0.0f, 0.0f, 0.0f, 0.5f));
    p.Stroke(body, outline, ArtPalette::outline);
}

}  // namespace

std::shared_ptr<platform::Texture2D> MeteoriteArt::PaintMeteorite(int variant) {
    const float s = static_cast<float>(kSize);
    auto texture = ArtKit::Picture(kSize, kSize, "meteorite");
    Painter p(*texture);
    const unsigned seed = 307u + static_cast<unsigned>(variant) * 41u;
    // Variants 0 to 2 get a radius of 42, 44 and 46 and 10, 12 and 14 corners.
    Draw(p, {s * 0.5f, s * 0.5f}, 42.0f + 2.0f * static_cast<float>(variant), 0.3f, 10 + variant * 2, seed,
         0.25f, 2.4f);
    return texture;
}

std::shared_ptr<platform::Texture2D> MeteoriteArt::PaintPiece(int variant) {
    const float s = static_cast<float>(kPieceSize);
    auto texture = ArtKit::Picture(kPieceSize, kPieceSize, "meteorite_piece");
    Painter p(*texture);
    const unsigned seed = 401u + static_cast<unsigned>(variant) * 29u;
    // Twice the wobble on far fewer corners makes the pieces look like sharp fragments.
    Draw(p, {s * 0.5f, s * 0.5f}, 18.0f, 0.6f, 5 + variant, seed, 0.3f, 1.8f);
    return texture;
}

std::shared_ptr<platform::Texture2D> MeteoriteArt::PaintEmber() {
    auto texture = ArtKit::Picture(48, 48, "meteorite_ember");
    Painter p(*texture);
    const Vector2 c(24.0f, 24.0f);
    // The last stop has zero alpha, so the ember fades out at 23 px, just inside the texture's
    // edge.
    p.Fill(PaintShape::Circle(c, 23.0f), Paint::Radial(c, 23.0f,
                                                       {{0.0f, Color(1.0f, 0.95f, 0.7f, 1.0f)},
                                                        {0.3f, Color(1.0f, 0.6f, 0.15f, 0.8f)},
                                                        {1.0f, Color(0.8f, 0.2f, 0.05f, 0.0f)}}));
    return texture;
}

void MeteoriteArt::Register() {
    static bool done = false;
    if (done) {
        return;
    }
    done = true;
    for (int i = 0; i < 3; ++i) {
        const std::string body = "meteorite_" + std::to_string(i);
        // The lambda keeps its own copies of index and name, and replaces the shared texture name
        // with the numbered one.
        SpriteLibrary::Register(body, [i, body] { return ArtKit::Named(PaintMeteorite(i), body); });
        const std::string piece = "meteorite_piece_" + std::to_string(i);
        SpriteLibrary::Register(piece, [i, piece] { return ArtKit::Named(PaintPiece(i), piece); });
    }
    SpriteLibrary::Register("meteorite_ember", [] { return ArtKit::Named(PaintEmber(), "meteorite_ember"); });
}

}  // namespace Art
