/*
 * Paints charred logs, splintered chunks and a puff of dust, and registers the logs and chunks
 * under numbered names. Bark and Rings only build a colour function of the pixel position; the
 * painters cut the shapes and fill them with it. The variant number feeds the noise seed and moves
 * a log's stub and knot, and nothing else makes one variant differ from another. The painters name
 * their textures without the number, so Register passes the numbered name on to ArtKit::Named.
 */
#include "game/art/LogArt.hpp"

#include "game/art/ArtTypes.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/art/ArtKit.hpp"
#include "game/art/ArtPalette.hpp"
#include "game/art/SpriteLibrary.hpp"

namespace Art {

namespace {

constexpr Color kBark = Hex(0x5B3A22);
constexpr Color kBarkDark = Hex(0x2E1C10);
constexpr Color kBarkLight = Hex(0x8A5C36);
constexpr Color kWood = Hex(0xD9A566);
constexpr Color kWoodDark = Hex(0x9C6A38);
constexpr Color kMoss = Hex(0x6E9A34);
constexpr Color kEmber = Hex(0xFF7A1E);

// Bark: long furrows along the log, knots, and the top lit.
Paint Bark(float top, float height, unsigned seed) {
    return Paint::Custom([top, height, seed](Vector2 q) {
        const float across = std::clamp((q.y - top) / height, 0.0f, 1.0f);
        // The noise is stretched to 40 px along x against 3.5 px across, which draws it out into
        // long, thin furrows.
        const float furrow = PaintNoise::Fractal(q.x / 40.0f, q.y / 3.5f, 3, seed);
        // Peaks with 1 at 30% of the height and drops to 0.61 at the top edge and 0.09 at the
        // bottom. With a neutral furrow of 0.5 the blend towards the light bark is 0.8 at the peak
        // and about 0.07 at the bottom.
        const float lit = 1.0f - std::abs(across - 0.3f) * 1.3f;
        Color c =
            Color::Lerp(kBarkDark, kBarkLight, std::clamp(lit * 0.8f + (furrow - 0.5f) * 0.9f, 0.0f, 1.0f));
        // The deepest furrows are pulled a further 60% to the dark colour, so they stay visible on
        // the lit part too.
        if (furrow < 0.34f) {
            c = Color::Lerp(c, kBarkDark, 0.6f);
        }
        return c;
    });
}

// Growth rings of a cut end, centred on c.
Paint Rings(Vector2 c, float radius, unsigned seed) {
    return Paint::Custom([c, radius, seed](Vector2 q) {
        const Vector2 d = q - c;
        const float r = std::sqrt(d.x * d.x + d.y * d.y) / radius;
        // Shifting the radius before the sine makes the rings waver. The factor 22 gives 22 /
        // 6.28, about 3.5 rings from centre to edge.
        const float wobble = PaintNoise::Value(q.x / 5.0f, q.y / 5.0f, seed) * 0.12f;
        const float ring = 0.5f + 0.5f * std::sin((r + wobble) * 22.0f);
        // The second term darkens the wood outwards. At the edge the blend reaches at most 0.55 +
        // 0.3 = 0.85.
        return Color::Lerp(kWood, kWoodDark, ring * 0.55f + r * 0.3f);
    });
}

}  // namespace

std::shared_ptr<platform::Texture2D> LogArt::PaintBody(int variant) {
    const float w = static_cast<float>(kBodyWidth);
    const float h = static_cast<float>(kBodyHeight);
    auto texture = ArtKit::Picture(kBodyWidth, kBodyHeight, "log_body");
    Painter p(*texture);
    const unsigned seed = 401u + static_cast<unsigned>(variant) * 29u;
    // At 160 x 56 the radius is 24 and the capsule's end centres lie at x = 28 and 128, so the log
    // covers x = 4 to 152 and y = 4 to 52. The margin takes the outline and the shadow.
    const float radius = h * 0.5f - 4.0f;
    const Vector2 left(radius + 4.0f, h * 0.5f);
    const Vector2 right(w - radius - 8.0f, h * 0.5f);
    const PaintShape log = PaintShape::Capsule(left, right, radius).Cached(8.0f, 1.0f);
    p.Shadow(log, {2.0f, 3.0f}, 3.0f, Color(0.0f, 0.0f, 0.0f, 0.45f));
    p.Fill(log, Bark(left.y - radius, radius * 2.0f, seed));
    // A broken branch stub and a knot.
    const float stubX = w * (variant == 0 ? 0.38f : 0.62f);
    // The base lies 3 px inside the log's top edge, so no gap opens between them. Variant 0 has
    // the stub on the left and the knot on the right; other values swap the sides.
    const PaintShape stub = PaintShape::Polygon({{stubX - 7.0f, left.y - radius + 3.0f},
                                                 {stubX - 2.0f, 1.0f},
                                                 {stubX + 6.0f, 2.0f},
                                                 {stubX + 8.0f, left.y - radius + 3.0f}})
                                .Grown(1.0f);
    p.Fill(stub, kBark);
    p.Stroke(stub, 1.6f, ArtPalette::outline);
    const Vector2 knot(w * (variant == 0 ? 0.66f : 0.3f), h * 0.58f);
    p.Fill(PaintShape::Ellipse(knot, {7.0f, 4.5f}), kBarkDark);
    p.Fill(PaintShape::Ellipse(knot, {3.5f, 2.0f}), kWoodDark);
    // Moss along the top, embers glowing in the charred cracks below.
    for (int i = 0; i < 9; ++i) {
        const float x = left.x + (right.x - left.x) * (static_cast<float>(i) + 0.5f) / 9.0f;
        const float n = PaintNoise::Value(static_cast<float>(i) * 1.7f, 0.3f, seed);
        // One noise value decides for both, so a place gets moss above 0.45, an ember below 0.3,
        // nothing in between and never both. The nine places run from x = 33.6 to 122.4, about 11
        // px apart.
        if (n > 0.45f) {
            p.Fill(PaintShape::Ellipse({x, left.y - radius + 3.0f}, {7.0f + 6.0f * n, 3.0f}),
                   Color(kMoss.r, kMoss.g, kMoss.b, 0.9f));
        }
        if (n < 0.3f) {
            p.Fill(PaintShape::Capsule({x - 5.0f, left.y + radius * 0.55f},
                                       {x + 5.0f, left.y + radius * 0.45f}, 1.4f),
                   kEmber, platform::BlendMode::Additive);
        }
    }
    p.InnerShadow(log, {0.0f, -4.0f}, 5.0f, Color(0.0f, 0.0f, 0.0f, 0.45f));
    p.Stroke(log, 2.5f, ArtPalette::outline);
    // The sawn end on the right shows its rings.
    const PaintShape end =
        PaintShape::Ellipse({right.x + 2.0f, right.y}, {radius * 0.55f, radius}).Cached(6.0f);
    // The rings are measured with the full radius while the ellipse is only 0.55 as wide, so they
    // stay round and are cut off at the sides.
    p.Fill(end, Rings({right.x + 2.0f, right.y}, radius, seed + 3u));
    p.InnerShadow(end, {1.5f, 1.5f}, 2.5f, Color(0.0f, 0.0f, 0.0f, 0.35f));
    p.Stroke(end, 2.2f, ArtPalette::outline);
    return texture;
}

std::shared_ptr<platform::Texture2D> LogArt::PaintPiece(int variant) {
    const float w = static_cast<float>(kPieceWidth);
    const float h = static_cast<float>(kPieceHeight);
    auto texture = ArtKit::Picture(kPieceWidth, kPieceHeight, "log_piece");
    Painter p(*texture);
    const unsigned seed = 503u + static_cast<unsigned>(variant) * 31u;
    // A chunk of log with a jagged, splintered break on one side.
    std::vector<Vector2> outline = {{6.0f, 8.0f}, {w * 0.55f, 5.0f}};
    // Goes down the right side in seven points, 5 px apart. Odd points lie 9 px further in, so
    // with a noise of 0.5 x swings between 58 and 49. The points before and after follow the top
    // and bottom edges in the same turning direction, which keeps the outline from crossing
    // itself.
    for (int i = 0; i <= 6; ++i) {
        const float y = 5.0f + (h - 10.0f) * static_cast<float>(i) / 6.0f;
        const float jag =
            (i % 2 == 0 ? 0.0f : 9.0f) + 4.0f * PaintNoise::Value(static_cast<float>(i), 0.7f, seed);
        outline.emplace_back(w - 4.0f - jag, y);
    }
    outline.emplace_back(w * 0.5f, h - 5.0f);
    outline.emplace_back(6.0f, h - 8.0f);
    const PaintShape chunk = PaintShape::Polygon(outline).Grown(1.0f).Cached(6.0f, 1.0f);
    p.Shadow(chunk, {1.5f, 2.0f}, 2.0f, Color(0.0f, 0.0f, 0.0f, 0.45f));
    p.Fill(chunk, Bark(5.0f, h - 10.0f, seed));
    // The bright inner wood where it split.
    const PaintShape split = chunk.Intersect(PaintShape::Rectangle({w * 0.62f, 0.0f, w, h}));
    // The gradient starts at the split's left edge, x = 39.68, so the palest wood lies next to the
    // bark.
    p.Fill(split, Paint::Linear({w * 0.62f, 0.0f}, {w, h}, kWood, kWoodDark));
    p.InnerShadow(chunk, {-1.5f, -1.5f}, 2.0f, Color(1.0f, 0.9f, 0.7f, 0.25f));
    p.Stroke(chunk, 2.0f, ArtPalette::outline);
    return texture;
}

std::shared_ptr<platform::Texture2D> LogArt::PaintDust() {
    auto texture = ArtKit::Picture(64, 64, "log_dust");
    Painter p(*texture);
    const Vector2 c(32.0f, 32.0f);
    p.Fill(PaintShape::Circle(c, 31.0f), Paint::Custom([c](Vector2 q) {
               const Vector2 d = q - c;
               const float r = std::sqrt(d.x * d.x + d.y * d.y) / 31.0f;
               const float n = PaintNoise::Fractal(q.x / 8.0f, q.y / 8.0f, 3, 17u);
               // Alpha falls to 0 at the circle's rim, so its hard edge doesn't show. With a noise
               // of 0.5 the centre gets 0.8 and the halfway point 0.4. The clamp catches strong
               // noise, which could give up to 1.1.
               const float a = std::clamp((1.0f - r) * (0.5f + 0.6f * n), 0.0f, 1.0f);
               return Color(0.45f, 0.42f, 0.4f, a);
           }));
    return texture;
}

void LogArt::Register() {
    static bool done = false;
    if (done) {
        return;
    }
    done = true;
    for (int i = 0; i < kVariants; ++i) {
        const std::string name = "log_body_" + std::to_string(i);
        // Index and name are copied into the lambda, so it stays valid once the loop has moved on.
        SpriteLibrary::Register(name, [i, name] { return ArtKit::Named(PaintBody(i), name); });
    }
    for (int i = 0; i < 3; ++i) {
        const std::string name = "log_piece_" + std::to_string(i);
        SpriteLibrary::Register(name, [i, name] { return ArtKit::Named(PaintPiece(i), name); });
    }
    SpriteLibrary::Register("log_dust", [] { return ArtKit::Named(PaintDust(), "log_dust"); });
}

}  // namespace Art
