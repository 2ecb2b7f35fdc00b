/*
 * Paints the tiles of the scrolling backdrop in code and hands the sprite library a named function
 * for each. Register walks the stages and pairs each name with a Paint function wrapped in
 * ToSprite, which halves the picture and names the result. Far tiles lay an opaque ground through
 * Base and then decorate it, while the mid and nebula tiles start from a cleared picture.
 * Randomness comes from hashes of fixed seeds, so a tile looks the same whenever it is painted.
 * Whatever crosses the top or bottom edge has to repeat there, or stacked tiles would show a seam.
 */
#include "game/art/StageBackdropArt.hpp"

#include <span>

#include <cstdint>

#include "game/art/ArtTypes.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "game/art/ArtKit.hpp"
#include "game/art/ArtPalette.hpp"
#include "game/art/PictureScale.hpp"
#include "game/art/SpriteLibrary.hpp"
#include "platform/render/PaintNoise.hpp"
#include "platform/render/Painter.hpp"

namespace Art {

namespace {

constexpr float kPi = platform::Mathf::PI;
constexpr float W = static_cast<float>(StageBackdropArt::kWidth);
constexpr float H = static_cast<float>(StageBackdropArt::kHeight);
// Noise cells of 64 pixels repeat every tile height, so stacked tiles meet without a seam.
constexpr float kCell = 64.0f;
// 512 / 64 gives 8 noise cells per tile. The height must stay a multiple of 64: a remainder would
// be dropped here and the noise would no longer repeat exactly at the tile's edge.
constexpr int kPeriod = StageBackdropArt::kHeight / 64;

// The values double as indices into the table in StageName and as stage numbers in Register, so
// the order here and there must agree. The switches below mostly handle kSpace in their default
// branch.
enum Stage { kUnderground = 0, kUnderwater, kForest, kSky, kSpace };

// Eases from 0 at edge0 to 1 at edge1 with a flat start and end. The edges may be given in falling
// order, which turns the ramp round, as PaintInto does; equal edges would divide by zero.
float Smooth(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// Only the vertical direction gets a period. Tiles are stacked, not laid side by side, so the left
// and right edges need not match.
float Haze(Vector2 q, unsigned seed) {
    return PaintNoise::Fractal(q.x / kCell, q.y / kCell, 3, seed, 0, kPeriod);
}

// Darker toward the walls, so the middle of the shaft reads as the open space.
float Across(Vector2 q) {
    // The distance from the centre line runs from 0 in the middle to 1 at the walls, and squaring
    // it keeps the centre broad: a quarter of the way in, at x = 90, a is 0.5 and the result only
    // 0.25.
    const float a = std::abs(q.x / W - 0.5f) * 2.0f;
    return a * a;
}

// Factors above 1 brighten and are capped at full channel value, so a strong highlight can shift
// the hue of a light tint. Alpha passes through unchanged.
Color Shade(Color c, float k) {
    return {std::clamp(c.r * k, 0.0f, 1.0f), std::clamp(c.g * k, 0.0f, 1.0f), std::clamp(c.b * k, 0.0f, 1.0f),
            c.a};
}

// The stage's ground colour at a point; it depends on y only through noise that repeats every tile.
Color Base(int stage, Vector2 q) {
    // Each stage gets a seed of its own, 31 apart, so two stages blended in PaintInto don't share
    // one haze pattern. Taking off 0.5 lets the haze darken as well as lighten.
    const float haze = Haze(q, 17u + static_cast<unsigned>(stage) * 31u) - 0.5f;
    switch (stage) {
        case kUnderground: {
            // With neutral haze the middle gets 0.42 and the walls 0.42 - 0.45 = -0.03, clamped to
            // 0, the darkest colour. The clamp matters because the blend below is unclamped and
            // would run past both end colours.
            const float light = std::clamp(0.42f - Across(q) * 0.45f + haze * 0.5f, 0.0f, 1.0f);
            return Color::LerpUnclamped(Hex(0x07090D), Hex(0x2C3A4C), light);
        }
        case kUnderwater: {
            const float cell = PaintNoise::Cellular(q.x / kCell, q.y / kCell, 71u, 0, kPeriod);
            // Turns the cell noise into soft bands of light: below 0.38 adds nothing, 0.5 adds
            // 0.11 and 0.62 or more adds the full 0.22.
            const float caustic = Smooth(0.38f, 0.62f, cell) * 0.22f;
            const float light = std::clamp(0.5f - Across(q) * 0.4f + haze * 0.45f + caustic, 0.0f, 1.0f);
            return Color::LerpUnclamped(Hex(0x021524), Hex(0x11607E), light);
        }
        case kForest: {
            const float light = std::clamp(0.45f - Across(q) * 0.4f + haze * 0.55f, 0.0f, 1.0f);
            return Color::LerpUnclamped(Hex(0x06120A), Hex(0x2F5E33), light);
        }
        case kSky: {
            // The walls darken less here than in the other lit stages: 0.55 falls only to 0.30 at
            // the edge, so the sky stays open across the full width.
            const float light = std::clamp(0.55f - Across(q) * 0.25f + haze * 0.35f, 0.0f, 1.0f);
            return Color::LerpUnclamped(Hex(0x3E8CCF), Hex(0xBDE5FA), light);
        }
        default: {
            // Squaring the glow in the blend pushes middling values toward black: the neutral
            // centre value 0.25 becomes about 0.06, and only strong haze shows as colour.
            const float glow = std::clamp(0.25f + haze * 0.8f - Across(q) * 0.2f, 0.0f, 1.0f);
            return Color::LerpUnclamped(Hex(0x020309), Hex(0x1A1F4A), glow * glow);
        }
    }
}

// A gear seen dimly through the haze.
void GhostGear(Painter& p, Vector2 c, float radius, int teeth, float phase, Color color) {
    // The axle hole is cut out of the shape itself, so whatever was painted earlier shows through
    // it. The rim light below takes its strength from the gear's alpha and fades along with it.
    const PaintShape gear = PaintShape::Gear(c, radius, radius * 0.84f, teeth, phase)
                                .Subtract(PaintShape::Circle(c, radius * 0.3f))
                                .Cached(8.0f, 1.0f);
    p.Fill(gear, color);
    p.InnerShadow(gear, {0.0f, 3.0f}, 3.0f, Color(1.0f, 1.0f, 1.0f, color.a * 0.3f));
}

// A pipe from top to bottom (pixels); over the whole tile height it continues into the tiles around it.
void Pipe(Painter& p, float x, float width, Color tint, float top = 0.0f, float bottom = H) {
    const PaintShape pipe = PaintShape::Rectangle({x - width * 0.5f, top, width, bottom - top});
    // The gradient runs across the pipe, with its bright line at 35 percent of the width, which
    // makes the flat rectangle look round. It doesn't vary with y, so the pipe joins the one in
    // the next tile.
    p.Fill(pipe,
           Paint::Linear({x - width * 0.5f, 0.0f}, {x + width * 0.5f, 0.0f},
                         {{0.0f, Shade(tint, 0.5f)}, {0.35f, Shade(tint, 1.3f)}, {1.0f, Shade(tint, 0.4f)}}));
    // The flanges sit at y = 128 and y = 384, 256 apart. From 384 to the next tile's 128 is 256
    // again, so the spacing stays even across stacked tiles.
    for (const float y : {H * 0.25f, H * 0.75f}) {
        // A shortened pipe drops the flanges outside its span: with top = 256, as in the tile into
        // the water, only the one at 384 is drawn.
        if (y < top || y > bottom) {
            continue;
        }
        const PaintShape flange =
            PaintShape::RoundedRect({x - width * 0.8f, y - 5.0f, width * 1.6f, 10.0f}, 2.0f);
        p.Fill(flange, Shade(tint, 0.9f));
        p.Stroke(flange, 1.5f, Color(0.0f, 0.0f, 0.0f, 0.5f));
    }
}

// Fixed positions shared by the plain underground tiles and the tile leading out of them. Moving a
// pipe here moves it in both, which keeps the joints aligned.
void Pipes(Painter& p, float top = 0.0f, float bottom = H) {
    Pipe(p, 88.0f, 14.0f, Hex(0x2A323D), top, bottom);
    Pipe(p, 276.0f, 10.0f, Hex(0x252C36), top, bottom);
}

// Far trunks run through every forest tile at the same places; only their knots and leaves change.
constexpr std::array<std::pair<float, float>, 4> kTrunks = {
    {{58.0f, 26.0f}, {140.0f, 12.0f}, {232.0f, 16.0f}, {306.0f, 30.0f}}};

void Trunks(Painter& p, float top = 0.0f, float bottom = H) {
    for (const auto& [x, width] : kTrunks) {
        // Wider trunks come out darker, as if nearer: width 30 gives depth 1 and the darkest bark,
        // width 12 gives 0.4 and a greener one.
        const float depth = width / 30.0f;
        const Color bark = Color::LerpUnclamped(Hex(0x132A18), Hex(0x06100A), depth);
        p.Fill(PaintShape::Rectangle({x - width * 0.5f, top, width, bottom - top}),
               Paint::Linear({x - width * 0.5f, 0.0f}, {x + width * 0.5f, 0.0f},
                             {{0.0f, Shade(bark, 0.7f)}, {0.4f, Shade(bark, 1.4f)}, {1.0f, bark}}));
    }
}

// Points scattered inside the tile, away from its edges, the same for every paint of one seed.
std::vector<Vector2> Scatter(int count, unsigned seed, float margin) {
    std::vector<Vector2> points;
    for (int i = 0; i < count; ++i) {
        const float u = static_cast<float>(PaintNoise::Hash(i, 1, seed) % 1000u) / 1000.0f;
        const float v = static_cast<float>(PaintNoise::Hash(i, 2, seed) % 1000u) / 1000.0f;
        points.emplace_back(margin + u * (W - 2.0f * margin), margin + v * (H - 2.0f * margin));
    }
    return points;
}

// A repeatable value from 0 to 0.999. The salt separates the properties of one item: calls with
// the same i, salt and seed give the same number, so a new property needs an unused salt or it
// will move in step with another. Scatter already uses salts 1 and 2 for its points.
float Unit(int i, int salt, unsigned seed) {
    return static_cast<float>(PaintNoise::Hash(i, salt, seed) % 1000u) / 1000.0f;
}

// Spreads stars over the full width but only between top and bottom. The largest disc has a radius
// of just under 2.4, so the 4 pixel margin that callers leave keeps discs whole.
void Stars(Painter& p, int count, unsigned seed, float top, float bottom) {
    for (int i = 0; i < count; ++i) {
        const Vector2 c(4.0f + Unit(i, 1, seed) * (W - 8.0f), top + Unit(i, 2, seed) * (bottom - top));
        // The same random value is multiplied by itself, which makes small stars common and big
        // ones rare: 0.5 gives 1.05, 0.9 gives about 2.06.
        const float size = 0.6f + Unit(i, 3, seed) * Unit(i, 3, seed) * 1.8f;
        const float warm = Unit(i, 4, seed);
        // About a fifth of the stars turn out warm, a fifth bluish and the rest white.
        const Color color = warm > 0.8f ? Hex(0xFFE2B0) : (warm < 0.2f ? Hex(0xB8D4FF) : Hex(0xFFFFFF));
        // Only stars with a random value above roughly 0.75 pass this size, so about a quarter get
        // a halo. It goes down before the disc, so the star's own colour stays on top.
        if (size > 1.6f) {
            p.Shadow(PaintShape::Circle(c, size), {0.0f, 0.0f}, size * 3.0f,
                     Color(color.r, color.g, color.b, 0.5f), platform::BlendMode::Additive);
        }
        p.Fill(PaintShape::Circle(c, size), color);
    }
}

// Builds one outline from a wide, low ellipse and five round puffs, then shades it as a whole.
// Merging first matters because the fill is translucent: separately painted circles would show
// darker where they overlap.
void Cloud(Painter& p, Vector2 c, float scale, float alpha, unsigned seed) {
    PaintShape puff = PaintShape::Ellipse({c.x, c.y + 6.0f * scale}, {52.0f * scale, 16.0f * scale});
    for (int i = 0; i < 5; ++i) {
        const float dx = (Unit(i, 5, seed) - 0.5f) * 70.0f * scale;
        const float r = (14.0f + Unit(i, 6, seed) * 16.0f) * scale;
        // Each puff is raised by 0.3 of its radius, so its bottom lies at most 21 * scale below
        // the centre while the ellipse reaches 22 * scale. That keeps the underside smooth and
        // lets the bumps show on top.
        puff = puff.Union(PaintShape::Circle({c.x + dx, c.y - r * 0.3f}, r));
    }
    puff = puff.Cached(8.0f, 1.0f);
    p.Shadow(puff, {0.0f, 6.0f * scale}, 8.0f * scale, Color(0.25f, 0.4f, 0.6f, 0.25f * alpha));
    p.Fill(puff, Paint::Linear({0.0f, c.y - 40.0f * scale}, {0.0f, c.y + 24.0f * scale},
                               Color(1.0f, 1.0f, 1.0f, alpha), Color(0.82f, 0.9f, 0.98f, alpha)));
}

void Decorate(Painter& p, int stage, int variant) {
    // Stage times ten plus variant keeps the seeds apart as long as there are fewer than ten
    // variants: forest variant 1 gives 401 + 21 * 67 = 1808.
    const unsigned seed = 401u + static_cast<unsigned>(stage * 10 + variant) * 67u;
    switch (stage) {
        case kUnderground: {
            Pipes(p);
            if (variant == 0) {
                // Centres and radii are chosen together so that each gear ends inside the tile;
                // the lowest one below reaches 360 + 105 = 465 of 512. A gear crossing the top or
                // bottom would be cut, since the neighbouring tile may be the other variant.
                GhostGear(p, {120.0f, 150.0f}, 95.0f, 14, 6.0f, Hex(0x0B0F15, 0.85f));
                GhostGear(p, {270.0f, 360.0f}, 70.0f, 11, 2.0f, Hex(0x0D1219, 0.85f));
                GhostGear(p, {200.0f, 250.0f}, 30.0f, 8, 0.0f, Hex(0x111821, 0.8f));
            } else {
                GhostGear(p, {250.0f, 130.0f}, 80.0f, 12, 4.0f, Hex(0x0C1016, 0.85f));
                GhostGear(p, {110.0f, 360.0f}, 105.0f, 16, 9.0f, Hex(0x0A0E14, 0.85f));
            }
            return;
        }
        case kUnderwater: {
            // Light from the surface far above, fading out before either edge.
            for (int i = 0; i < 3; ++i) {
                const float x = 90.0f + static_cast<float>(i) * 90.0f + (Unit(i, 7, seed) - 0.5f) * 40.0f;
                // The beam leans right and widens downward. The rightmost can start near x = 290
                // and end near 350, still inside the 360 pixel tile.
                const PaintShape ray = PaintShape::Polygon(
                    {{x - 18.0f, 20.0f}, {x + 18.0f, 20.0f}, {x + 60.0f, H - 20.0f}, {x + 10.0f, H - 20.0f}});
                p.Fill(ray,
                       Paint::Linear({0.0f, 20.0f}, {0.0f, H - 20.0f},
                                     {{0.0f, Color(0.6f, 0.95f, 1.0f, 0.0f)},
                                      {0.45f, Color(0.6f, 0.95f, 1.0f, 0.09f)},
                                      {1.0f, Color(0.6f, 0.95f, 1.0f, 0.0f)}}),
                       platform::BlendMode::Additive);
            }
            for (const Vector2 c : Scatter(14, seed, 12.0f)) {
                // The bubble's whole-pixel x serves as the hash index, so the radius follows from
                // its position. It stays below 7 pixels, within the 12 pixel margin given to
                // Scatter.
                const float r = 2.0f + Unit(static_cast<int>(c.x), 8, seed) * 5.0f;
                p.Stroke(PaintShape::Circle(c, r), 1.2f, Color(0.75f, 0.95f, 1.0f, 0.35f));
                p.Fill(PaintShape::Circle({c.x - r * 0.35f, c.y - r * 0.35f}, r * 0.3f),
                       Color(1.0f, 1.0f, 1.0f, 0.4f));
            }
            return;
        }
        case kForest: {
            Trunks(p);
            for (int i = 0; i < 5; ++i) {
                // Five branches share four trunks, so the last returns to the first trunk at
                // another height. Even branches point right and odd ones left.
                const auto& [x, width] = kTrunks[static_cast<std::size_t>(i % 4)];
                // Keeps y between 60 and 452. The leaves reach about 45 pixels above this point,
                // so even the highest branch ends some 15 pixels below the tile's top.
                const float y = 60.0f + Unit(i, 9, seed) * (H - 120.0f);
                const float dir = (i % 2 == 0) ? 1.0f : -1.0f;
                const Vector2 from(x, y), to(x + dir * (30.0f + width), y - 24.0f);
                p.Fill(PaintShape::Capsule(from, to, width * 0.18f + 1.5f), Hex(0x0A1A0F));
                PaintShape leaves = PaintShape::Circle(to, 16.0f);
                leaves = leaves.Union(PaintShape::Circle({to.x + dir * 12.0f, to.y + 6.0f}, 12.0f))
                             .Union(PaintShape::Circle({to.x - dir * 6.0f, to.y - 10.0f}, 11.0f))
                             .Cached(8.0f, 1.0f);
                p.Fill(leaves, Hex(0x1D4424, 0.9f));
                p.InnerShadow(leaves, {0.0f, 4.0f}, 4.0f, Color(0.7f, 1.0f, 0.6f, 0.2f));
            }
            return;
        }
        case kSky: {
            // Mirrors the cloud layout about the centre line for the second variant: the first
            // cloud is at x = 100 in variant 0 and at x = 260 in variant 1.
            const float flip = variant == 0 ? 1.0f : -1.0f;
            Cloud(p, {W * 0.5f - flip * 80.0f, 110.0f}, 1.1f, 0.85f, seed);
            Cloud(p, {W * 0.5f + flip * 90.0f, 300.0f}, 0.8f, 0.7f, seed + 1u);
            Cloud(p, {W * 0.5f - flip * 20.0f, 430.0f}, 0.6f, 0.55f, seed + 2u);
            return;
        }
        default: {
            Stars(p, 70, seed, 4.0f, H - 4.0f);
            if (variant == 1) {
                const Vector2 c(250.0f, 210.0f);
                const PaintShape planet = PaintShape::Circle(c, 42.0f);
                p.Shadow(planet, {0.0f, 0.0f}, 16.0f, Color(0.5f, 0.6f, 1.0f, 0.35f),
                         platform::BlendMode::Additive);
                p.Fill(planet,
                       Paint::Radial({c.x - 14.0f, c.y - 16.0f}, 62.0f, Hex(0xC27BD8), Hex(0x2A1446)));
                const PaintShape ring =
                    PaintShape::Ellipse(c, {74.0f, 14.0f}).Subtract(PaintShape::Ellipse(c, {56.0f, 8.0f}));
                // Takes away the part of the ring that lies both above the planet's centre and
                // inside its disc, so the ring seems to pass behind it there and in front below.
                // The rectangle is larger than the ring's upper half, so no sliver is left.
                p.Fill(
                    ring.Subtract(
                        PaintShape::Rectangle({c.x - 80.0f, c.y - 20.0f, 160.0f, 20.0f}).Intersect(planet)),
                    Color(0.95f, 0.85f, 0.7f, 0.7f));
            }
            return;
        }
    }
}

template <class ColorAt>
void Ground(Painter& p, ColorAt colorAt) {
    p.Fill(PaintShape::Rectangle({0.0f, 0.0f, W, H}), Paint::Custom(colorAt));
}

std::shared_ptr<platform::Texture2D> Picture(const std::string& name) {
    return ArtKit::Picture(StageBackdropArt::kWidth, StageBackdropArt::kHeight, name);
}

// Painted at full size, where the painter's pixel measures were made, and kept at half: the backdrop is
// far and soft, and the five stages' tiles at full size would hold a fifth of the game's memory.
std::shared_ptr<platform::Sprite> ToSprite(std::shared_ptr<platform::Texture2D> painted,
                                           const std::string& name) {
    // Halving the pixels goes with halving the pixels per unit below: 180 / 25 is 7.2 units, the
    // same as 360 / 50. Changing one without the other would resize the backdrop in the scene.
    std::shared_ptr<platform::Texture2D> texture =
        PictureScale::Resampled(*painted, painted->width() / 2, painted->height() / 2);
    // The Paint functions give their pictures a generic name such as "backdrop_far"; the copy that
    // is kept gets the full sprite name here.
    texture->name = name;
    auto sprite =
        platform::Sprite::Create(std::move(texture), {0.5f, 0.5f}, StageBackdropArt::kPixelsPerUnit * 0.5f);
    sprite->name = name;
    return sprite;
}

}  // namespace

const char* StageBackdropArt::StageName(int stage) {
    static constexpr std::array<const char*, kStages> names = {"underground", "underwater", "forest", "sky",
                                                               "space"};
    // Numbers outside the range take the nearest stage instead of reading past the table: -1 gives
    // "underground" and 9 gives "space".
    return names[static_cast<std::size_t>(std::clamp(stage, 0, kStages - 1))];
}

std::shared_ptr<platform::Texture2D> StageBackdropArt::PaintFar(int stage, int variant) {
    auto texture = Picture("backdrop_far");
    Painter p(*texture);
    Ground(p, [stage](Vector2 q) { return Base(stage, q); });
    Decorate(p, stage, variant);
    return texture;
}

// Paints a single tile that joins two stages: near its bottom it must look like a plain tile of
// stage - 1 and near its top like one of stage. Both grounds come from Base with the seeds
// PaintFar uses, so colours and noise match at the two edges, and the scenery peculiar to the
// change is kept around the middle.
std::shared_ptr<platform::Texture2D> StageBackdropArt::PaintInto(int stage) {
    auto texture = Picture("backdrop_far_into");
    Painter p(*texture);
    const int below = stage - 1;
    // The lower part keeps the stage left behind so it meets the tile under it; the upper part is the next.
    Ground(p, [below, stage](Vector2 q) {
        // The edges are in falling order because y grows downward: above y = 143 the value is 1
        // and only the new stage shows, below y = 369 it is 0, and halfway at 256 the two are
        // mixed evenly.
        const float ahead = Smooth(H * 0.72f, H * 0.28f, q.y);
        return Color::LerpUnclamped(Base(below, q), Base(stage, q), ahead);
    });
    const unsigned seed = 977u + static_cast<unsigned>(stage) * 13u;
    switch (stage) {
        case kUnderwater: {
            // A rocky lip where the flooded shaft begins, with drips and the first bubbles.
            Pipes(p, H * 0.5f, H);
            std::vector<Vector2> lip;
            for (int i = 0; i <= 18; ++i) {
                const float x = W * static_cast<float>(i) / 18.0f;
                lip.emplace_back(x, H * 0.5f - 8.0f - Unit(i, 1, seed) * 22.0f);
            }
            // The lower edge is walked back from right to left so that the two edges form one
            // closed outline. Going left to right again would make the polygon cross itself.
            for (int i = 18; i >= 0; --i) {
                const float x = W * static_cast<float>(i) / 18.0f;
                lip.emplace_back(x, H * 0.5f + 14.0f + Unit(i, 2, seed) * 26.0f);
            }
            const PaintShape rock = PaintShape::Polygon(lip).Cached(8.0f, 1.0f);
            p.Fill(rock, Paint::Linear({0.0f, H * 0.4f}, {0.0f, H * 0.62f}, Hex(0x1E2A33), Hex(0x0A0F14)));
            p.InnerShadow(rock, {0.0f, 3.0f}, 3.0f, Color(0.6f, 0.9f, 1.0f, 0.35f));
            for (const Vector2 c : Scatter(10, seed, 20.0f)) {
                // Points in the lower part are skipped, so bubbles appear only on the water side
                // of the lip and their number is whatever is left of the ten.
                if (c.y < H * 0.45f) {
                    p.Stroke(PaintShape::Circle(c, 3.5f), 1.2f, Color(0.75f, 0.95f, 1.0f, 0.4f));
                }
            }
            break;
        }
        case kForest: {
            // The water's surface seen from below, bright and rippled, with reeds standing above it.
            Trunks(p, 0.0f, H * 0.55f);
            std::vector<Vector2> surface;
            for (int i = 0; i <= 36; ++i) {
                const float x = W * static_cast<float>(i) / 36.0f;
                surface.emplace_back(x, H * 0.55f + std::sin(static_cast<float>(i) * 0.9f) * 4.0f);
            }
            // Joins 37 points by 36 short strokes. The test on i + 1 stops before the last point,
            // which has no successor.
            for (std::size_t i = 0; i + 1 < surface.size(); ++i) {
                p.Fill(PaintShape::Capsule(surface[i], surface[i + 1], 2.2f), Color(0.8f, 1.0f, 1.0f, 0.75f),
                       platform::BlendMode::Additive);
            }
            p.Fill(PaintShape::Rectangle({0.0f, H * 0.55f, W, 40.0f}),
                   Paint::Linear({0.0f, H * 0.55f}, {0.0f, H * 0.55f + 40.0f}, Color(0.5f, 0.9f, 1.0f, 0.25f),
                                 Color(0.5f, 0.9f, 1.0f, 0.0f)),
                   platform::BlendMode::Additive);
            for (int i = 0; i < 9; ++i) {
                const float x = 70.0f + Unit(i, 3, seed) * (W - 140.0f);
                // Reeds rise between 40 and 100 pixels above the waterline, and their tips lean up
                // to 10 pixels to either side.
                const float top = H * 0.55f - 40.0f - Unit(i, 4, seed) * 60.0f;
                const Vector2 base(x, H * 0.55f);
                const Vector2 tip(x + (Unit(i, 5, seed) - 0.5f) * 20.0f, top);
                p.Fill(PaintShape::Capsule(base, tip, 2.0f), Hex(0x163A1C));
                p.Fill(PaintShape::Capsule({tip.x, tip.y + 6.0f}, {tip.x, tip.y + 22.0f}, 3.5f),
                       Hex(0x4A3319));
            }
            break;
        }
        case kSky: {
            // The top of the forest: a band of crowns with the sky opening above.
            Trunks(p, H * 0.62f, H);
            std::vector<Vector2> crowns;
            PaintShape canopy = PaintShape::Rectangle({0.0f, H * 0.6f, W, H * 0.1f});
            for (int i = 0; i < 9; ++i) {
                // Crowns stand 40 pixels apart, the outer ones 20 from the walls. The smallest
                // radius is 26, more than half the spacing, so neighbours overlap and the row has
                // no gaps.
                const float x = W * (static_cast<float>(i) + 0.5f) / 9.0f;
                const float r = 26.0f + Unit(i, 6, seed) * 18.0f;
                canopy =
                    canopy.Union(PaintShape::Circle({x, H * 0.6f - r * 0.3f + Unit(i, 7, seed) * 12.0f}, r));
            }
            canopy = canopy.Cached(8.0f, 1.0f);
            p.Shadow(canopy, {0.0f, -4.0f}, 10.0f, Color(1.0f, 1.0f, 0.9f, 0.25f));
            p.Fill(canopy, Paint::Linear({0.0f, H * 0.45f}, {0.0f, H * 0.72f}, Hex(0x2F6A33), Hex(0x0E2412)));
            p.InnerShadow(canopy, {0.0f, 5.0f}, 5.0f, Color(0.8f, 1.0f, 0.6f, 0.3f));
            Cloud(p, {W * 0.35f, H * 0.2f}, 0.7f, 0.7f, seed);
            break;
        }
        default: {
            // The thin glow of the air left below, and the first stars above it.
            p.Fill(PaintShape::Rectangle({0.0f, H * 0.5f - 14.0f, W, 28.0f}),
                   Paint::Linear({0.0f, H * 0.5f - 14.0f}, {0.0f, H * 0.5f + 14.0f},
                                 {{0.0f, Color(0.4f, 0.8f, 1.0f, 0.0f)},
                                  {0.5f, Color(0.6f, 0.9f, 1.0f, 0.35f)},
                                  {1.0f, Color(0.4f, 0.8f, 1.0f, 0.0f)}}),
                   platform::BlendMode::Additive);
            // Stars end at y = 215, clear of the glow band that starts at 242, and leave the lower
            // half to the sky.
            Stars(p, 40, seed, 4.0f, H * 0.42f);
            break;
        }
    }
    return texture;
}

std::shared_ptr<platform::Texture2D> StageBackdropArt::PaintMid(int stage) {
    auto texture = Picture("backdrop_mid");
    Painter p(*texture);
    // Unlike the far tiles there is no ground to cover the picture, so it is cleared first and the
    // layer behind shows between the shapes.
    p.Clear();
    const unsigned seed = 1301u + static_cast<unsigned>(stage) * 29u;
    switch (stage) {
        case kUnderground: {
            const Color metal = Hex(0x1A2028);
            // Starts 10 pixels outside the picture so that the rounded left end is cut away and
            // the pipe seems to come out of the wall.
            const PaintShape pipe = PaintShape::RoundedRect({-10.0f, 180.0f, 150.0f, 16.0f}, 6.0f);
            p.Fill(pipe, Paint::Linear({0.0f, 180.0f}, {0.0f, 196.0f}, Hex(0x3A4452), metal));
            // The spokes are added after the hole is cut; in the other order the cut would remove
            // them too.
            const PaintShape valve =
                PaintShape::Circle({140.0f, 188.0f}, 17.0f)
                    .Subtract(PaintShape::Circle({140.0f, 188.0f}, 12.0f))
                    .Union(PaintShape::Capsule({128.0f, 188.0f}, {152.0f, 188.0f}, 2.5f))
                    .Union(PaintShape::Capsule({140.0f, 176.0f}, {140.0f, 200.0f}, 2.5f));
            p.Fill(valve, Hex(0x6B2F1C));
            p.Stroke(valve, 1.0f, Color(0.0f, 0.0f, 0.0f, 0.5f));
            GhostGear(p, {330.0f, 380.0f}, 46.0f, 10, 3.0f, Hex(0x151A21, 0.95f));
            GhostGear(p, {285.0f, 420.0f}, 24.0f, 8, 0.0f, Hex(0x1C222B, 0.95f));
            return texture;
        }
        case kUnderwater: {
            for (int i = 0; i < 3; ++i) {
                // A fixed 140 pixel step in y keeps the three fish apart, and only x is random,
                // from 70 to just under 290.
                const Vector2 c(70.0f + Unit(i, 1, seed) * 220.0f, 80.0f + static_cast<float>(i) * 140.0f);
                const float s = 0.7f + Unit(i, 2, seed) * 0.6f;
                const float dir = i % 2 == 0 ? 1.0f : -1.0f;
                const PaintShape fish =
                    PaintShape::Ellipse(c, {22.0f * s, 9.0f * s})
                        .Union(PaintShape::Polygon({{c.x - dir * 18.0f * s, c.y},
                                                    {c.x - dir * 34.0f * s, c.y - 10.0f * s},
                                                    {c.x - dir * 34.0f * s, c.y + 10.0f * s}}))
                        .Cached(8.0f, 1.0f);
                p.Fill(fish, Hex(0x06263A, 0.85f));
            }
            const Vector2 jelly(250.0f, 300.0f);
            // Cutting the ellipse flat at y = 304 leaves a dome, and the tentacles below start
            // from exactly that line.
            const PaintShape bell = PaintShape::Ellipse(jelly, {24.0f, 18.0f})
                                        .Subtract(PaintShape::Rectangle({200.0f, 304.0f, 100.0f, 30.0f}));
            p.Fill(bell, Color(0.75f, 0.55f, 1.0f, 0.35f));
            for (int i = 0; i < 4; ++i) {
                const float x = jelly.x - 15.0f + static_cast<float>(i) * 10.0f;
                p.Fill(PaintShape::Capsule({x, 304.0f}, {x + std::sin(static_cast<float>(i)) * 6.0f, 345.0f},
                                           1.3f),
                       Color(0.75f, 0.55f, 1.0f, 0.3f));
            }
            return texture;
        }
        case kForest: {
            // Draws one branch from each wall, at different heights. Both begin 8 pixels outside
            // the picture, which hides their rounded ends, and dir turns the same shape toward the
            // middle.
            for (const float side : {0.0f, 1.0f}) {
                const float dir = side == 0.0f ? 1.0f : -1.0f;
                const float x0 = side == 0.0f ? -8.0f : W + 8.0f;
                const float y = side == 0.0f ? 150.0f : 360.0f;
                p.Fill(PaintShape::Capsule({x0, y}, {x0 + dir * 120.0f, y - 30.0f}, 5.0f), Hex(0x0B1A0D));
                PaintShape leaves = PaintShape::Circle({x0 + dir * 120.0f, y - 30.0f}, 20.0f);
                for (int i = 0; i < 6; ++i) {
                    // Leaf clumps run from 30 to 95 percent of the branch's length, in turn 12
                    // pixels above and below it.
                    const float t = 0.3f + static_cast<float>(i) * 0.13f;
                    leaves = leaves.Union(PaintShape::Circle(
                        {x0 + dir * 120.0f * t, y - 30.0f * t + (i % 2 == 0 ? -12.0f : 12.0f)}, 13.0f));
                }
                leaves = leaves.Cached(8.0f, 1.0f);
                p.Fill(leaves, Hex(0x10301A, 0.95f));
                p.InnerShadow(leaves, {0.0f, 4.0f}, 4.0f, Color(0.6f, 1.0f, 0.5f, 0.25f));
            }
            for (const Vector2 c : Scatter(6, seed, 40.0f)) {
                p.Shadow(PaintShape::Circle(c, 2.0f), {0.0f, 0.0f}, 7.0f, Color(1.0f, 0.95f, 0.4f, 0.7f),
                         platform::BlendMode::Additive);
                p.Fill(PaintShape::Circle(c, 1.6f), Hex(0xFFF6B0));
            }
            return texture;
        }
        case kSky: {
            Cloud(p, {90.0f, 140.0f}, 0.9f, 0.6f, seed);
            Cloud(p, {280.0f, 380.0f}, 1.0f, 0.5f, seed + 3u);
            return texture;
        }
        default: {
            for (int i = 0; i < 3; ++i) {
                const Vector2 c(60.0f + Unit(i, 1, seed) * 240.0f, 70.0f + static_cast<float>(i) * 150.0f);
                const float r = 10.0f + Unit(i, 2, seed) * 16.0f;
                std::vector<Vector2> outline;
                for (int k = 0; k < 9; ++k) {
                    const float a = 2.0f * kPi * static_cast<float>(k) / 9.0f;
                    // Each of the nine corners gets a radius between 0.75 and 1.25 of r. The index
                    // i * 10 + k keeps the corners of different rocks apart as long as a rock has
                    // at most ten.
                    const float rr = r * (0.75f + Unit(i * 10 + k, 3, seed) * 0.5f);
                    outline.emplace_back(c.x + std::cos(a) * rr, c.y + std::sin(a) * rr);
                }
                const PaintShape rock = PaintShape::Polygon(outline).Cached(8.0f, 1.0f);
                p.Fill(rock, Paint::Radial({c.x - r * 0.4f, c.y - r * 0.4f}, r * 1.8f, Hex(0x59566A),
                                           Hex(0x1B1A26)));
                p.Stroke(rock, 1.0f, Color(0.0f, 0.0f, 0.0f, 0.6f));
            }
            return texture;
        }
    }
}

std::shared_ptr<platform::Texture2D> StageBackdropArt::PaintNebula(int variant) {
    auto texture = Picture("backdrop_nebula");
    Painter p(*texture);
    p.Clear();
    const unsigned seed = 2203u + static_cast<unsigned>(variant) * 41u;
    const Vector2 centre(variant == 0 ? W * 0.35f : W * 0.65f, H * 0.5f);
    p.Fill(PaintShape::Rectangle({0.0f, 0.0f, W, H}), Paint::Custom([centre, seed](Vector2 q) {
               const float dx = (q.x - centre.x) / (W * 0.55f);
               const float dy = (q.y - centre.y) / (H * 0.45f);
               // Falls from 1 at the centre to 0 on an ellipse 198 pixels wide and 230 high on
               // each side. The top and bottom edges are 256 away and thus fully clear, so the
               // noise here needs no vertical period.
               const float falloff = std::clamp(1.0f - (dx * dx + dy * dy), 0.0f, 1.0f);
               const float wisps = PaintNoise::Fractal(q.x / 90.0f, q.y / 90.0f, 4, seed);
               // Noise below 0.35 leaves clear gaps. At the centre a value of 0.6 gives 0.25 * 1.6
               // * 0.5 = 0.2, and the last factor holds the alpha to one half at most.
               const float a = std::clamp((wisps - 0.35f) * 1.6f, 0.0f, 1.0f) * falloff * 0.5f;
               return Color(1.0f, 1.0f, 1.0f, a);
           }));
    return texture;
}

// Registers 21 sprites: ten far, four transitions, five mid and two nebula. The flag makes later
// calls return at once.
void StageBackdropArt::Register() {
    static bool done = false;
    if (done) {
        return;
    }
    done = true;
    for (int stage = 0; stage < kStages; ++stage) {
        const std::string name = StageName(stage);
        for (int variant = 0; variant < 2; ++variant) {
            const std::string far = "backdrop_far_" + name + "_" + std::to_string(variant);
            // The name is captured by value because the local string ends with this pass of the
            // loop while the library may still hold the function.
            SpriteLibrary::Register(
                far, [stage, variant, far] { return ToSprite(PaintFar(stage, variant), far); });
        }
        // The first stage has nothing beneath it, so it gets no transition; PaintInto needs a
        // valid stage - 1.
        if (stage > 0) {
            const std::string into = "backdrop_far_into_" + name;
            SpriteLibrary::Register(into, [stage, into] { return ToSprite(PaintInto(stage), into); });
        }
        const std::string mid = "backdrop_mid_" + name;
        SpriteLibrary::Register(mid, [stage, mid] { return ToSprite(PaintMid(stage), mid); });
    }
    for (int variant = 0; variant < 2; ++variant) {
        const std::string nebula = "backdrop_nebula_" + std::to_string(variant);
        SpriteLibrary::Register(nebula, [variant, nebula] { return ToSprite(PaintNebula(variant), nebula); });
    }
}

}  // namespace Art
