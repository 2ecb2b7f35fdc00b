/*
 * Paints the pictures of the lava, water, fire and smoke floors, and animates the lava and water
 * at draw time by rewriting vertices. Small helpers turn position, depth and seeded noise into a
 * colour, and the Paint functions run them over a canvas. Register gives the pictures and the
 * three effects their names, and its guard makes later calls return at once. The lava sheet and
 * LavaSurfaceEffect share one layout, a square grid with the calm cell at the bottom right, so a
 * change to the grid must reach both. Each effect edits draw.vertices in place and then submits
 * the draw.
 */
#include "game/art/KillFloorArt.hpp"

#include "game/art/ArtTypes.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "game/art/ArtKit.hpp"
#include "game/art/ArtPalette.hpp"
#include "game/art/SpriteLibrary.hpp"
#include "platform/engine/Time.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/PaintNoise.hpp"
#include "platform/render/Painter.hpp"
#include "platform/render/RenderContext.hpp"
#include "platform/render/Shader.hpp"

namespace Art {

using platform::Rect;

namespace {

constexpr float kPi = platform::Mathf::PI;
// One cell of the sheet is 96 x 64 pixels, so six cells each way make a 576 x 384 picture.
// SurfaceCell's noise scale and repeat counts are worked out for a width of 96; another width
// needs new counts or the drift will no longer close.
constexpr int kCellWidth = 96;
constexpr int kCellHeight = 64;
// The sheet's frames in reading order; frame 35 (bottom right) is the calm cell between runs.
constexpr int kFrames = KillFloorArt::kSheetCells * KillFloorArt::kSheetCells - 1;

// Lava from the hottest to the coolest.
constexpr Color kLavaWhite = Hex(0xFFF4B0);
constexpr Color kLavaYellow = Hex(0xFFC23A);
constexpr Color kLavaOrange = Hex(0xFF7A1A);
constexpr Color kLavaRed = Hex(0xC8321A);
constexpr Color kLavaDeep = Hex(0x6E1410);
constexpr Color kCrust = Hex(0x2A1512);
constexpr Color kCrustLight = Hex(0x4A2A20);

constexpr Color kWaterLight = Hex(0x5FD0F0);
constexpr Color kWaterMid = Hex(0x1E7FC0);
constexpr Color kWaterDeep = Hex(0x0B2F63);

constexpr Color kSmokeLight = Hex(0xB9B4B0);
constexpr Color kSmokeMid = Hex(0x7C7774);
constexpr Color kSmokeDark = Hex(0x3E3A3A);

// An eased step from 0 at edge0 to 1 at edge1, flat at both ends. The two edges must differ, since
// their distance is the divisor. Smooth(0.06, 0.2, 0.13) is halfway, so t = 0.5 and the result is
// 0.5.
float Smooth(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// Hot lava by depth (0 at the skin, 1 deep) with a glow value in 0..1.
Color LavaAt(float depth, float glow) {
    // White enters above a glow of 0.6, so middling lava stays between orange and yellow. A glow
    // of 0.8 mixes 40% white into the yellow, and a glow of 1 mixes in 80%.
    const Color hot = Color::Lerp(kLavaYellow, kLavaWhite, std::clamp(glow - 0.6f, 0.0f, 1.0f) * 2.0f);
    const Color warm = Color::Lerp(kLavaOrange, hot, glow);
    // Depth takes over from glow: up to a depth of about 0.08 the warm colour stands alone, and
    // from about 0.92 it has given way to the red and deep tones.
    return Color::Lerp(warm, Color::Lerp(kLavaRed, kLavaDeep, depth),
                       std::clamp(depth * 1.2f - 0.1f, 0.0f, 1.0f));
}

// Distances to the nearest and second-nearest of one random point per cell (cells of size 1, repeating
// every period cells along x when period > 0): their difference is small along the borders of the cells.
struct CellDistances {
    // Kept as plain distances in cell units, with nearest no greater than second, so second -
    // nearest is never negative.
    float nearest;
    float second;
};

// Looks at the cell holding the point and its eight neighbours, because a neighbour's random point
// can be closer than the cell's own. Nine candidates are enough to replace both 1e9 starting
// values, so neither reaches the caller.
CellDistances Cells(float x, float y, unsigned seed, int period) {
    const int cx = static_cast<int>(std::floor(x));
    const int cy = static_cast<int>(std::floor(y));
    CellDistances d{1e9f, 1e9f};
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const int ix = cx + dx;
            const int iy = cy + dy;
            // The wrapped index feeds the hash alone; the position below keeps the unwrapped ix,
            // so distances stay true across the seam. The second modulo handles negative cells:
            // with a period of 2, ix = -1 gives -1, then 1, the same point as cell 1.
            const int hx = period > 0 ? ((ix % period) + period) % period : ix;
            // One hash supplies both coordinates, the low 16 bits for x and the high 16 for y. The
            // 0.15 and 0.7 keep each point between 0.15 and 0.85 of its cell, so points in
            // adjoining cells can't coincide.
            const std::uint32_t h = PaintNoise::Hash(hx, iy, seed);
            const float px =
                static_cast<float>(ix) + 0.15f + 0.7f * static_cast<float>(h & 0xFFFFu) / 65535.0f;
            const float py = static_cast<float>(iy) + 0.15f + 0.7f * static_cast<float>(h >> 16u) / 65535.0f;
            const float dist = std::sqrt((x - px) * (x - px) + (y - py) * (y - py));
            // The old nearest moves down to second before it is replaced. On a tie the first test
            // fails and the second passes, so both distances become equal and the difference is 0,
            // as it should be on a border.
            if (dist < d.nearest) {
                d.second = d.nearest;
                d.nearest = dist;
            } else if (dist < d.second) {
                d.second = dist;
            }
        }
    }
    return d;
}

// Cooling crust: plates with glowing channels between them, their borders frayed a little. Returns 1 deep
// on a plate, 0 in a channel.
float Crust(float x, float y, unsigned seed, int periodX) {
    const CellDistances d = Cells(x, y, seed, periodX);
    // The fray samples noise five times finer than the plates, so its period is five times theirs
    // as well; otherwise the ragged edges would jump where the plates repeat. A period of 0 stays
    // 0 and means no repeat.
    const float fray = (PaintNoise::Value(x * 5.0f, y * 5.0f, seed + 1u, periodX * 5) - 0.5f) * 0.08f;
    // Below 0.06 the point lies in a channel and above 0.2 on a plate, with a soft shoulder
    // between. Raising either number widens the glowing seams.
    return Smooth(0.06f, 0.2f, d.second - d.nearest + fray);
}

// One cell of the lava surface: crust drifting by phase (one full period over a run) and a bubble that
// swells until progress 0.7, pops by 0.85 and leaves rings.
Color SurfaceCell(float px, float py, float progress) {
    const float w = static_cast<float>(kCellWidth);
    const float h = static_cast<float>(kCellHeight);
    const float depth = py / h;
    // The skin: a bright, wavy rim along the top edge.
    const float rimLine = 3.0f + 1.5f * std::sin((px / w) * 2.0f * kPi * 2.0f + progress * 2.0f * kPi);
    // The line swings between 1.5 and 4.5 pixels from the top, two waves to a cell so that both
    // sides meet. Alpha rises from 0 to 1 over the first 1.5 pixels. Returning here also keeps
    // crust and bubbles off the skin.
    if (py < rimLine) {
        return Color(kLavaWhite.r, kLavaWhite.g, kLavaWhite.b, Smooth(0.0f, 1.5f, py));
    }
    // Over a run the pattern slides by one cell width. That is 96 / 24 = 4 units of nx, which
    // becomes 6 noise cells for the heat and 2 crust cells, exactly the periods passed below. So
    // the pattern meets itself at the sides of the cell and at the end of the run.
    const float drift = progress * w;
    const float nx = (px + drift) / 24.0f;
    const float ny = py / 24.0f;
    const float heat = PaintNoise::Fractal(nx * 1.5f, ny * 1.5f, 3, 71u, 6);
    Color color = LavaAt(depth, 0.9f - depth * 0.7f + (heat - 0.5f) * 0.4f);
    // The surface runs open and bright; crust drifts only in the lower part of the strip.
    const float plate = Crust(nx * 0.5f, ny * 0.5f + 0.3f, 19u, 2) * Smooth(0.4f, 0.85f, depth);
    color = Color::Lerp(color, Color::Lerp(kCrust, kCrustLight, heat), plate * 0.7f);

    // Three bubbles across the cell, each at its own point of the cycle.
    const std::array<float, 3> xs = {0.2f, 0.55f, 0.85f};
    const std::array<float, 3> lags = {0.0f, 0.18f, 0.32f};
    for (std::size_t i = 0; i < xs.size(); ++i) {
        // Rescales the time left after a bubble's lag to 0..1, so late bubbles run faster and
        // finish with the others. With a lag of 0.18, progress 0.59 gives p = 0.5, and the pop
        // starts at progress 0.754. By frame 34 (progress 0.971) each p is past 0.92, and at
        // progress 0 none is above 0, so the loop closes and the calm cell rests without bubbles.
        const float p = (progress - lags[i]) / (1.0f - lags[i]);
        if (p <= 0.0f || p >= 0.92f) {
            continue;
        }
        // Hung from the rim line of this pixel's own column, so the bubble rides the wave of the
        // skin.
        const Vector2 c(xs[i] * w, rimLine + 2.0f);
        const float dx = px - c.x;
        const float dy = py - c.y;
        const float d = std::sqrt(dx * dx + dy * dy);
        if (p < 0.7f) {
            // Grows from 3 to 15 pixels as p goes from 0 to 0.7. Inside the radius the dome
            // replaces the lava colour outright, so crust doesn't show through it.
            const float r = 3.0f + 12.0f * (p / 0.7f);
            if (d < r) {
                // A swelling dome, bright at its rim, lit from the top-left.
                const float rim = Smooth(r * 0.6f, r, d);
                const float light = std::clamp(1.0f - (dx + dy) / (r * 2.0f), 0.0f, 1.0f);
                color = Color::Lerp(LavaAt(0.2f, 0.5f + light * 0.5f), kLavaWhite, rim * 0.8f);
            }
        } else {
            // The pop: a ring spreading out and fading.
            const float t = (p - 0.7f) / 0.22f;
            const float r = 10.0f + 14.0f * t;
            const float ring = 1.0f - Smooth(0.0f, 2.5f, std::fabs(d - r));
            color = Color::Lerp(color, kLavaWhite, ring * (1.0f - t));
        }
    }
    return color;
}

// Colour of one pixel of the lava body. Both variants use crust seed 5 and the same period, so the
// plates lie in the same places whichever graphics level is chosen; low leaves out the heat noise
// and the shading of the crust.
Color CaveLava(float px, float py, float width, float height, bool low) {
    const float depth = py / height;
    const float nx = px / 64.0f;
    const float ny = py / 64.0f;
    if (low) {
        // One plate cell is 64 pixels, so a width of 256 repeats after 4 cells. The division is
        // cut to a whole number, so the width must be a multiple of 64 for the crust to tile
        // sideways.
        const float plate = Crust(nx, ny, 5u, static_cast<int>(width / 64.0f));
        const Color base = Color::Lerp(kLavaOrange, kLavaDeep, depth);
        return Color::Lerp(base, kCrust, plate * 0.6f * Smooth(0.05f, 0.3f, depth));
    }
    const int period = static_cast<int>(width / 64.0f);
    const float heat = PaintNoise::Fractal(nx * 2.0f, ny * 2.0f, 4, 13u, period * 2);
    // Noise shifts the depth by up to a tenth either way, which breaks up the level bands. The
    // clamp is needed because the shift can push it below 0 at the surface.
    Color color = LavaAt(std::clamp(depth * 0.9f + (heat - 0.5f) * 0.2f, 0.0f, 1.0f), 1.0f - depth);
    const float plate = Crust(nx, ny, 5u, period);
    const Color crust = Color::Lerp(kCrust, kCrustLight, PaintNoise::Fractal(nx * 3.0f, ny * 3.0f, 2, 9u));
    // Plates show more the further down they have cooled; near the surface the lava runs open.
    color = Color::Lerp(color, crust, plate * (0.35f + 0.55f * Smooth(0.0f, 0.3f, depth)));
    return color;
}

}  // namespace

// Time runs along each row and then down to the next: row 2, column 3 is frame 15, at progress 15
// / 35, about 0.43.
std::shared_ptr<platform::Texture2D> KillFloorArt::PaintLavaSheet() {
    const int cells = kSheetCells;
    auto texture = ArtKit::Picture(kCellWidth * cells, kCellHeight * cells, "killfloor_lava_sheet");
    Painter p(*texture);
    for (int row = 0; row < cells; ++row) {
        for (int column = 0; column < cells; ++column) {
            const int frame = row * cells + column;
            // The calm cell ends the cycle where the first frame begins it.
            const float progress = static_cast<float>(frame) / static_cast<float>(kFrames);
            const float x0 = static_cast<float>(column * kCellWidth);
            const float y0 = static_cast<float>(row * kCellHeight);
            const Rect cell(x0, y0, static_cast<float>(kCellWidth), static_cast<float>(kCellHeight));
            // The painter passes positions in the whole sheet, so the cell's corner is subtracted
            // to give SurfaceCell its own 0..96 by 0..64 range. Frame 35 would come out at
            // progress 1 and is painted at 0 instead, exactly like frame 0.
            p.Fill(PaintShape::Rectangle(cell), Paint::Custom([x0, y0, progress, frame](Vector2 q) {
                       return SurfaceCell(q.x - x0, q.y - y0, frame == kFrames ? 0.0f : progress);
                   }));
        }
    }
    return texture;
}

std::shared_ptr<platform::Texture2D> KillFloorArt::PaintLavaBody(bool low) {
    const int width = 256;
    const int height = 512;
    auto texture = ArtKit::Picture(width, height, low ? "killfloor_lava_body_low" : "killfloor_lava_body");
    Painter p(*texture);
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    p.Fill(PaintShape::Rectangle(Rect(0.0f, 0.0f, w, h)),
           Paint::Custom([w, h, low](Vector2 q) { return CaveLava(q.x, q.y, w, h, low); }));
    return texture;
}

std::shared_ptr<platform::Texture2D> KillFloorArt::PaintWaterBody() {
    const int width = 256;
    const int height = 512;
    auto texture = ArtKit::Picture(width, height, "killfloor_water_body");
    Painter p(*texture);
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    p.Fill(PaintShape::Rectangle(Rect(0.0f, 0.0f, w, h)), Paint::Custom([h](Vector2 q) {
               const float depth = q.y / h;
               // Two ramps that meet at kWaterMid, so there is no step at depth 0.35 (about row
               // 179 of 512). The light water is used up in the top third and the rest sinks
               // slowly to the deep blue.
               Color color = depth < 0.35f ? Color::Lerp(kWaterLight, kWaterMid, depth / 0.35f)
                                           : Color::Lerp(kWaterMid, kWaterDeep, (depth - 0.35f) / 0.65f);
               // Caustics: the bright edges of a cellular pattern, strongest near the top.
               const float cells = PaintNoise::Cellular(q.x / 40.0f, q.y / 28.0f, 41u, 6);
               // A thin band around the noise value 0.5: full strength within 0.05 of it, gone at
               // 0.16. The last factor fades the light out toward the bottom.
               const float caustic = (1.0f - Smooth(0.05f, 0.16f, std::fabs(cells - 0.5f))) * (1.0f - depth);
               color = Color::Lerp(color, kWaterLight, caustic * 0.45f);
               // Set after the mixing, so the whole body has one opacity and whatever lies behind
               // shows through faintly.
               color.a = 0.93f;
               return color;
           }));
    return texture;
}

std::shared_ptr<platform::Texture2D> KillFloorArt::PaintFlame() {
    const int width = 128;
    const int height = 192;
    auto texture = ArtKit::Picture(width, height, "killfloor_flame");
    Painter p(*texture);
    // One flame outline, reused at three sizes from the same base point, so the layers share a
    // foot. Lean shifts the shoulders once and the tip twice, which bends the tongue: at scale 1
    // and lean 4 the tip is at (72, 6). The circle rounds the belly.
    const auto tongue = [](float scale, float lean) {
        const Vector2 base(64.0f, 186.0f);
        return PaintShape::Polygon({{base.x - 54.0f * scale, base.y},
                                    {base.x - 46.0f * scale, base.y - 70.0f * scale},
                                    {base.x - 20.0f * scale + lean, base.y - 120.0f * scale},
                                    {base.x + lean * 2.0f, base.y - 180.0f * scale},
                                    {base.x + 22.0f * scale + lean, base.y - 110.0f * scale},
                                    {base.x + 48.0f * scale, base.y - 64.0f * scale},
                                    {base.x + 54.0f * scale, base.y}})
            .Union(PaintShape::Circle({base.x, base.y - 40.0f * scale}, 52.0f * scale));
    };
    // A shadow without offset in a warm colour acts as a glow around the tongue. It goes first so
    // the fills cover its middle.
    p.Shadow(tongue(1.0f, 4.0f), {0.0f, 0.0f}, 10.0f, Color(1.0f, 0.35f, 0.05f, 0.5f));
    p.Fill(tongue(1.0f, 4.0f),
           Paint::Linear({64.0f, 190.0f}, {64.0f, 0.0f},
                         {{0.0f, kLavaRed}, {0.55f, kLavaOrange}, {1.0f, Hex(0xFF5A1A, 0.6f)}}));
    // Each smaller tongue is laid over the last and has a shorter gradient, because its tip is
    // lower: row 60 for this one, row 114 for the hot core.
    p.Fill(tongue(0.7f, 2.0f), Paint::Linear({64.0f, 190.0f}, {64.0f, 40.0f}, kLavaYellow, kLavaOrange));
    p.Fill(tongue(0.4f, 1.0f), Paint::Linear({64.0f, 190.0f}, {64.0f, 100.0f}, kLavaWhite, kLavaYellow));
    return texture;
}

std::shared_ptr<platform::Texture2D> KillFloorArt::PaintFireBody() {
    const int width = 256;
    const int height = 512;
    auto texture = ArtKit::Picture(width, height, "killfloor_fire_body");
    Painter p(*texture);
    const float h = static_cast<float>(height);
    p.Fill(PaintShape::Rectangle(Rect(0.0f, 0.0f, static_cast<float>(width), h)),
           Paint::Custom([h](Vector2 q) {
               const float depth = q.y / h;
               const float embers = PaintNoise::Fractal(q.x / 20.0f, q.y / 20.0f, 3, 57u, 12);
               const float coal = PaintNoise::Cellular(q.x / 26.0f, q.y / 26.0f, 61u, 9);
               // Charred logs and coals, glowing in the gaps, hotter toward the flames.
               const float glow = Smooth(0.35f, 0.7f, embers) * (1.0f - depth * 0.6f);
               Color base = Color::Lerp(Hex(0x6A2410), Hex(0x2A0E08), depth);
               base = Color::Lerp(base, Hex(0x1A0C08), (1.0f - Smooth(0.25f, 0.4f, coal)) * 0.55f);
               // Glow is used twice, as the amount of light and as its colour, so faint spots are
               // a thin orange and strong ones a solid yellow.
               return Color::Lerp(base, Color::Lerp(kLavaOrange, kLavaYellow, glow), glow);
           }));
    return texture;
}

std::shared_ptr<platform::Texture2D> KillFloorArt::PaintSmokePuff() {
    const int size = 192;
    auto texture = ArtKit::Picture(size, size, "killfloor_smoke_puff");
    Painter p(*texture);
    const float s = static_cast<float>(size);
    p.Fill(PaintShape::Rectangle(Rect(0.0f, 0.0f, s, s)), Paint::Custom([s](Vector2 q) {
               // Rescales the pixel to -1..1 from the centre, with y growing downward, so a
               // negative d.y is the upper half.
               const Vector2 d = (q - Vector2(s * 0.5f, s * 0.5f)) * (2.0f / s);
               const float r = std::sqrt(d.x * d.x + d.y * d.y);
               const float billow = PaintNoise::Fractal(q.x / 30.0f, q.y / 30.0f, 3, 83u);
               // Noise moves the start of the fade between 0.55 and 0.85 of the radius, which
               // makes the outline lumpy. It ends at 0.98, inside the picture, so the square's
               // sides and corners stay fully transparent.
               const float edge = 1.0f - Smooth(0.55f + billow * 0.3f, 0.98f, r);
               // Lit from above: light tops, dark undersides.
               const float light = std::clamp(0.6f - d.y * 0.45f + (billow - 0.5f) * 0.5f, 0.0f, 1.0f);
               Color color = Color::Lerp(kSmokeDark, kSmokeLight, light);
               color.a = edge * 0.95f;
               return color;
           }));
    return texture;
}

std::shared_ptr<platform::Texture2D> KillFloorArt::PaintSmokeBody() {
    const int width = 256;
    const int height = 512;
    auto texture = ArtKit::Picture(width, height, "killfloor_smoke_body");
    Painter p(*texture);
    const float h = static_cast<float>(height);
    p.Fill(PaintShape::Rectangle(Rect(0.0f, 0.0f, static_cast<float>(width), h)),
           Paint::Custom([h](Vector2 q) {
               const float depth = q.y / h;
               // Adding depth to the x coordinate slants the noise, so the swirls lean instead of
               // standing in upright columns.
               const float swirl = PaintNoise::Fractal(q.x / 48.0f + depth * 2.0f, q.y / 36.0f, 4, 29u, 5);
               Color color =
                   Color::Lerp(kSmokeMid, kSmokeDark, std::clamp(depth + (swirl - 0.5f) * 0.6f, 0.0f, 1.0f));
               // Pale wisps appear where the swirl passes 0.6, and they thin out toward the
               // bottom.
               color = Color::Lerp(color, kSmokeLight, Smooth(0.6f, 0.85f, swirl) * (1.0f - depth) * 0.5f);
               return color;
           }));
    return texture;
}

void KillFloorArt::LavaSurfaceEffect(platform::ShaderDraw& draw) {
    // The ids are looked up on the first draw and kept, since this runs for each strip.
    static const int v1 = platform::Material::PropertyToID("_value_1");
    static const int v2 = platform::Material::PropertyToID("_value_2");
    static const int v3 = platform::Material::PropertyToID("_value_3");
    static const int v4 = platform::Material::PropertyToID("_value_4");
    // Each draw is one strip quad, 0.06 of u wide; four quads in a row show one whole cell, so the cell
    // keeps its proportions and the groups of one material each show it once.
    constexpr float kCellSpan = 0.24f;
    // The smallest u tells which strip this is. It has to be read before the last loop, which
    // overwrites the uv values.
    float first = 1e30f;
    for (const platform::RenderVertex& v : draw.vertices) {
        first = std::min(first, v.uv.x);
    }
    // Rounds down to the start of the strip's group of four. A strip starting at 0.18 gets base 0
    // and shows 0.75..1 of the cell; the next, at 0.24, gets base 0.24 and starts again at 0. The
    // 1e-3 catches a start that rounding left just under a multiple, which would otherwise fall
    // into the group before.
    const float base = std::floor(first / kCellSpan + 1e-3f) * kCellSpan;
    // Strips are separate draws; each is widened by a little over half a pixel so their shared edges
    // leave no hairline between them.
    float middle = 0.0f;
    for (const platform::RenderVertex& v : draw.vertices) {
        middle += v.position.x;
    }
    // The mean x separates left vertices from right ones. The floor of 1 avoids dividing by zero
    // when the draw has no vertices.
    middle /= static_cast<float>(std::max<std::size_t>(draw.vertices.size(), 1));
    const platform::Material& m = draw.material;
    // Without values from the material these defaults pick the calm cell: the last sixth of u and
    // the first sixth of v, which counts up from the bottom.
    const float u0 = m.GetFloatOr(v1, 0.8333f);
    const float u1 = m.GetFloatOr(v2, 1.0f);
    const float w0 = m.GetFloatOr(v3, 0.0f);
    const float w1 = m.GetFloatOr(v4, 0.1666f);
    const Color tint = m.color();
    for (platform::RenderVertex& v : draw.vertices) {
        const float u = std::clamp((v.uv.x - base) / kCellSpan, 0.0f, 1.0f);
        v.position.x += v.position.x < middle ? -0.6f : 0.6f;
        // Half a texel in from the cell's edges so neighbouring cells never bleed in.
        v.uv.x = u0 + (u1 - u0) * (0.004f + u * 0.992f);
        // Cells are only 64 pixels high, so v gets a larger inset than u: 0.01 is 0.64 of a pixel,
        // against 0.38 for 0.004 of 96.
        v.uv.y = w0 + (w1 - w0) * (0.01f + std::clamp(v.uv.y, 0.0f, 1.0f) * 0.98f);
        v.color = v.color * tint;
    }
    draw.context.Submit(draw.texture, draw.vertices, draw.indices, platform::BlendMode::Alpha);
}

void KillFloorArt::LavaBodyEffect(platform::ShaderDraw& draw) {
    const float t = platform::Time::time();
    // Dividing positions by this gives the waves a fixed length in world units, whatever the zoom.
    // The lower limit guards the division.
    const float ppu = std::max(draw.context.pixelsPerUnit(), 1e-3f);
    const Color tint = draw.material.color();
    for (platform::RenderVertex& v : draw.vertices) {
        const float x = v.position.x / ppu;
        const float y = v.position.y / ppu;
        // Two waves of different speed run opposite ways along x, so the glow doesn't read as one
        // steady beat. Together they keep the brightness between 0.70 and 1.06.
        const float pulse = 0.88f + 0.12f * std::sin(t * 1.7f + x * 1.3f + y * 0.9f) +
                            0.06f * std::sin(t * 0.9f - x * 0.7f + y * 1.7f);
        v.color = Color(v.color.r * tint.r * pulse, v.color.g * tint.g * pulse, v.color.b * tint.b * pulse,
                        v.color.a * tint.a);
    }
    draw.context.Submit(draw.texture, draw.vertices, draw.indices, platform::BlendMode::Alpha);
}

void KillFloorArt::KillWaterEffect(platform::ShaderDraw& draw) {
    static const int distanceId = platform::Material::PropertyToID("_distance");
    const float climbed = draw.material.GetFloat(distanceId);
    const float t = platform::Time::time();
    const float ppu = std::max(draw.context.pixelsPerUnit(), 1e-3f);
    const Color tint = draw.material.color();
    for (platform::RenderVertex& v : draw.vertices) {
        const float x = v.position.x / ppu;
        const float y = v.position.y / ppu;
        // Light bands that roll upward as the climb goes on, with a little sway of their own.
        const float band = 0.5f + 0.5f * std::sin(y * 1.4f - climbed * 0.6f + std::sin(x * 0.8f + t) * 0.6f);
        const float light = 0.9f + 0.18f * band;
        // Light runs from 0.9 to 1.08, so bright colours could pass 1 and are capped. Alpha is
        // left out of the banding to keep the water's opacity even.
        v.color =
            Color(std::min(v.color.r * tint.r * light, 1.0f), std::min(v.color.g * tint.g * light, 1.0f),
                  std::min(v.color.b * tint.b * light, 1.0f), v.color.a * tint.a);
    }
    draw.context.Submit(draw.texture, draw.vertices, draw.indices, platform::BlendMode::Alpha);
}

void KillFloorArt::Register() {
    static bool done = false;
    if (done) {
        return;
    }
    // Set before the work starts, so a second call returns even if it comes during registration.
    done = true;
    SpriteLibrary::Register("killfloor_lava_sheet",
                            [] { return ArtKit::Named(PaintLavaSheet(), "killfloor_lava_sheet"); });
    SpriteLibrary::Register("killfloor_lava_body",
                            [] { return ArtKit::Named(PaintLavaBody(false), "killfloor_lava_body"); });
    SpriteLibrary::Register("killfloor_lava_body_low",
                            [] { return ArtKit::Named(PaintLavaBody(true), "killfloor_lava_body_low"); });
    SpriteLibrary::Register("killfloor_lava_glow", [] {
        auto texture = ArtKit::Picture(256, 128, "killfloor_lava_glow");
        Painter p(*texture);
        p.Fill(PaintShape::Rectangle(Rect(0.0f, 0.0f, 256.0f, 128.0f)), Paint::Custom([](Vector2 q) {
                   // Strongest at the bottom edge, where it meets the lava, and fading upward.
                   const float up = 1.0f - q.y / 128.0f;
                   const float side = std::sin(q.x / 256.0f * kPi);
                   // Since 1 - up is the height measured from the top, the power makes most of the
                   // glow hug the lower edge: halfway down it is about 22% of the full strength.
                   // The sides keep 55%, so neighbouring glows don't leave dark gaps.
                   const float a = std::pow(1.0f - up, 2.2f) * (0.55f + 0.45f * side);
                   return Color(1.0f, 0.45f, 0.1f, a * 0.8f);
               }));
        return ArtKit::Named(texture, "killfloor_lava_glow");
    });
    SpriteLibrary::Register("killfloor_ember", [] {
        auto texture = ArtKit::Picture(16, 16, "killfloor_ember");
        Painter p(*texture);
        p.Fill(PaintShape::Circle({8.0f, 8.0f}, 7.5f),
               Paint::Radial({8.0f, 8.0f}, 7.5f,
                             {{0.0f, kLavaWhite}, {0.4f, kLavaYellow}, {1.0f, Hex(0xFF5A1A, 0.0f)}}));
        return ArtKit::Named(texture, "killfloor_ember");
    });
    SpriteLibrary::Register("killfloor_water_body",
                            [] { return ArtKit::Named(PaintWaterBody(), "killfloor_water_body"); });
    SpriteLibrary::Register("killfloor_water_foam", [] {
        auto texture = ArtKit::Picture(256, 48, "killfloor_water_foam");
        Painter p(*texture);
        p.Fill(PaintShape::Rectangle(Rect(0.0f, 0.0f, 256.0f, 48.0f)), Paint::Custom([](Vector2 q) {
                   const float froth = PaintNoise::Fractal(q.x / 14.0f, q.y / 10.0f, 3, 97u, 18);
                   // The foam's lower edge wavers between rows 14 and 24. With froth at 0.5 it is
                   // row 19: solid down to row 13 and gone by row 23. The rest of the 48 rows stay
                   // clear.
                   const float edge = 14.0f + 10.0f * froth;
                   const float a = 1.0f - Smooth(edge - 6.0f, edge + 4.0f, q.y);
                   return Color(0.92f, 0.98f, 1.0f, a * (0.75f + 0.25f * froth));
               }));
        // Bubbles caught in the foam.
        for (int i = 0; i < 14; ++i) {
            // Hashing the index gives scattered but repeatable places: x from 4 to 251, y from 8
            // to 25, radius 2 to 5. The third argument is the seed; changing it rearranges the
            // bubbles.
            const auto seedX = PaintNoise::Hash(i, 1, 5u);
            const auto seedY = PaintNoise::Hash(i, 2, 5u);
            const Vector2 c(static_cast<float>(seedX % 248u) + 4.0f, static_cast<float>(seedY % 18u) + 8.0f);
            const float r = 2.0f + static_cast<float>(PaintNoise::Hash(i, 3, 5u) % 4u);
            p.Stroke(PaintShape::Circle(c, r), 1.2f, Color(1.0f, 1.0f, 1.0f, 0.9f));
        }
        return ArtKit::Named(texture, "killfloor_water_foam");
    });
    SpriteLibrary::Register("killfloor_bubble", [] {
        auto texture = ArtKit::Picture(24, 24, "killfloor_bubble");
        Painter p(*texture);
        p.Fill(PaintShape::Circle({12.0f, 12.0f}, 10.0f), Color(0.7f, 0.92f, 1.0f, 0.18f));
        p.Stroke(PaintShape::Circle({12.0f, 12.0f}, 10.0f), 1.6f, Color(0.9f, 0.98f, 1.0f, 0.85f));
        p.Fill(PaintShape::Circle({8.5f, 8.0f}, 2.5f), Color(1.0f, 1.0f, 1.0f, 0.9f));
        return ArtKit::Named(texture, "killfloor_bubble");
    });
    // The pivot sits 3% up from the bottom, about 6 of 192 pixels, which is where the tongue's
    // flat base lies. Scaling or swaying the flame then leaves its foot in place.
    SpriteLibrary::Register("killfloor_flame", [] { return ArtKit::ToSprite(PaintFlame(), {0.5f, 0.03f}); });
    SpriteLibrary::Register("killfloor_fire_body",
                            [] { return ArtKit::Named(PaintFireBody(), "killfloor_fire_body"); });
    SpriteLibrary::Register("killfloor_smoke_puff",
                            [] { return ArtKit::Named(PaintSmokePuff(), "killfloor_smoke_puff"); });
    SpriteLibrary::Register("killfloor_smoke_body",
                            [] { return ArtKit::Named(PaintSmokeBody(), "killfloor_smoke_body"); });
    platform::Shader::Register("Gorvane/LavaSurface", &LavaSurfaceEffect);
    platform::Shader::Register("Gorvane/LavaBody", &LavaBodyEffect);
    platform::Shader::Register("Gorvane/KillWater", &KillWaterEffect);
}

}  // namespace Art
