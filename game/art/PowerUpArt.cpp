/*
 * Paints the power-up textures in code and hands their painters to the sprite library. Register is
 * the way in: it pairs sprite names with lambdas, and such a lambda runs one Paint method and
 * wraps the texture through ArtKit::Named. A Paint method gets its canvas from ArtKit::Picture,
 * then lays shapes down with a Painter from back to front, so the order of calls decides what
 * covers what. An int kind ties the pieces together: it indexes kKinds for the name and kColors
 * for the tint, and it selects the emblem in PaintIcon.
 */
#include "game/art/PowerUpArt.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/art/ArtKit.hpp"
#include "game/art/ArtPalette.hpp"
#include "game/art/ArtTypes.hpp"
#include "game/art/SpriteLibrary.hpp"

namespace Art {

namespace {

constexpr float kPi = platform::Mathf::PI;
// The shell canvas is 104 wide, so a radius of 48 leaves 4 pixels on either side of the glass.
constexpr float kShellRadius = 48.0f;

// Scales the brightness and leaves alpha alone; the clamp keeps the channels in range when k is
// above 1. Shading {0.44, 0.78, 0.33, 1} by 0.6 gives about {0.26, 0.47, 0.20, 1}.
Color Shade(Color c, float k) {
    return Color(std::clamp(c.r * k, 0.0f, 1.0f), std::clamp(c.g * k, 0.0f, 1.0f),
                 std::clamp(c.b * k, 0.0f, 1.0f), c.a);
}

// Mixes toward white and replaces the alpha, so the alpha of c is dropped. With toWhite at 0 it
// changes nothing but the opacity, which is how PaintShell makes its middle gradient stop.
Color Tint(Color c, float toWhite, float alpha) {
    const Color w = Color::Lerp(c, Color(1.0f, 1.0f, 1.0f), toWhite);
    return Color(w.r, w.g, w.b, alpha);
}

// A disc cut to its upper or lower half (painter y grows downward).
PaintShape HalfDisc(Vector2 c, float r, bool top) {
    // The rectangle overshoots the disc by 2 pixels on its three outer sides and ends exactly at
    // c.y, so c.y is the one place where it cuts. For a disc of radius 48 at (52, 52) with top
    // set, it keeps y 2 to 52.
    const platform::Rect keep =
        top ? platform::Rect(c.x - r - 2.0f, c.y - r - 2.0f, 2.0f * r + 4.0f, r + 2.0f)
            : platform::Rect(c.x - r - 2.0f, c.y, 2.0f * r + 4.0f, r + 2.0f);
    return PaintShape::Circle(c, r).Intersect(PaintShape::Rectangle(keep));
}

// Walks points * 2 vertices, the even ones at the outer radius and the odd ones at the inner. Five
// points give ten vertices 36 degrees apart. phase is the angle of the first tip; since y grows
// downward, -kPi / 2 turns that tip straight up.
PaintShape Star(Vector2 c, float outer, float inner, int points, float phase) {
    std::vector<Vector2> pts;
    for (int i = 0; i < points * 2; ++i) {
        const float a = phase + kPi * static_cast<float>(i) / static_cast<float>(points);
        const float r = (i % 2 == 0) ? outer : inner;
        pts.emplace_back(c.x + std::cos(a) * r, c.y + std::sin(a) * r);
    }
    return PaintShape::Polygon(pts);
}

void IconShield(Painter& p, Color c) {
    const std::vector<Vector2> outline = {{32, 6},  {54, 13}, {52, 34}, {44, 48},
                                          {32, 58}, {20, 48}, {12, 34}, {10, 13}};
    const PaintShape body = PaintShape::Polygon(outline);
    p.Shadow(body, {1.5f, 2.5f}, 2.5f, ArtPalette::shadow);
    p.Fill(body, Paint::Linear({32, 6}, {32, 58}, Tint(c, 0.35f, 1.0f), Shade(c, 0.6f)));
    p.Stroke(body, 3.0f, ArtPalette::brassLight);
    // A negative growth pulls the outline 4 pixels inward, so this faint white line runs inside
    // the brass rim.
    p.Stroke(body.Grown(-4.0f), 1.2f, Color(1.0f, 1.0f, 1.0f, 0.35f));
    p.Fill(Star({32, 30}, 12.0f, 5.5f, 5, -kPi / 2.0f), ArtPalette::brassShine);
    p.Stroke(Star({32, 30}, 12.0f, 5.5f, 5, -kPi / 2.0f), 1.2f, ArtPalette::brassDark);
}

void IconAcorn(Painter& p) {
    const PaintShape nut = PaintShape::Ellipse({32, 38}, {14.0f, 17.0f})
                               .Union(PaintShape::Polygon({{24, 48}, {32, 60}, {40, 48}}));
    p.Shadow(nut, {1.5f, 2.0f}, 2.0f, ArtPalette::shadow);
    p.Fill(nut, Paint::Radial({27, 32}, 22.0f, ArtPalette::brassShine, ArtPalette::brass));
    p.Stroke(nut, 2.0f, ArtPalette::brassDark);
    const PaintShape cap = PaintShape::Ellipse({32, 24}, {18.0f, 9.0f});
    p.Fill(cap, Paint::Linear({32, 15}, {32, 33}, Hex(0x9A6A2E), Hex(0x5A3A16)));
    // Five ridges fan out over the cap: their tops stand 6 pixels apart, from x 20 to 44, and
    // their feet 7 apart, from x 18 to 46. The cap's outline is stroked after them, so it runs
    // over the outermost feet, which lie on the rim.
    for (int i = -2; i <= 2; ++i) {
        p.Stroke(PaintShape::Capsule({32.0f + 6.0f * static_cast<float>(i), 18},
                                     {32.0f + 7.0f * static_cast<float>(i), 30}, 0.4f),
                 1.2f, Hex(0x3A2410, 0.7f));
    }
    p.Stroke(cap, 2.0f, Hex(0x3A2410));
    p.Fill(PaintShape::Capsule({32, 15}, {35, 7}, 2.2f), Hex(0x5A3A16));
    p.Fill(PaintShape::Ellipse({26, 36}, {3.5f, 6.0f}), Color(1.0f, 1.0f, 1.0f, 0.55f));
}

void IconGears(Painter& p) {
    ArtKit::Gear(p, {24, 38}, 17.0f, 10, 8.0f, Hex(0x7A1C12), Hex(0xD2452B), Hex(0xFF8A5B));
    // Painted second, so the brass gear lies in front wherever the two overlap.
    ArtKit::Gear(p, {44, 22}, 13.0f, 8, 0.0f, ArtPalette::brassDark, ArtPalette::brass,
                 ArtPalette::brassLight);
}

void IconHourglass(Painter& p, Color c) {
    const PaintShape frameTop = PaintShape::RoundedRect({14, 6, 36, 7}, 3.0f);
    const PaintShape frameBottom = PaintShape::RoundedRect({14, 51, 36, 7}, 3.0f);
    const PaintShape glass =
        PaintShape::Polygon({{19, 13}, {45, 13}, {34, 32}, {45, 51}, {19, 51}, {30, 32}});
    p.Shadow(glass, {1.5f, 2.0f}, 2.0f, ArtPalette::shadow);
    p.Fill(glass, Tint(c, 0.7f, 0.55f));
    p.Fill(PaintShape::Polygon({{24, 18}, {40, 18}, {33, 29}, {31, 29}}), Hex(0xF3D38A));
    p.Fill(PaintShape::Polygon({{32, 36}, {41, 48}, {23, 48}}), Hex(0xF3D38A));
    // A thin stream joins the two heaps: it starts just above the waist at y 32 and ends inside
    // the lower heap, which begins at y 36.
    p.Fill(PaintShape::Capsule({32, 30}, {32, 44}, 0.8f), Hex(0xF3D38A));
    p.Stroke(glass, 1.8f, Shade(c, 0.5f));
    for (const PaintShape& bar : {frameTop, frameBottom}) {
        // The gradient spans the whole 64-pixel icon, not one bar. The top bar, at y 6 to 13,
        // therefore takes the light end and the bottom bar, at y 51 to 58, the dark end.
        p.Fill(bar, Paint::Linear({0, 0}, {0, 64}, ArtPalette::brassLight, ArtPalette::brassDark));
        p.Stroke(bar, 1.2f, ArtPalette::outline);
    }
    p.Fill(PaintShape::Capsule({17, 13}, {17, 51}, 1.6f), ArtPalette::brass);
    p.Fill(PaintShape::Capsule({47, 13}, {47, 51}, 1.6f), ArtPalette::brass);
}

void IconMagnet(Painter& p) {
    const PaintShape outer = PaintShape::Circle({32, 30}, 22.0f);
    const PaintShape inner = PaintShape::Circle({32, 30}, 10.0f);
    // The ring is 22 - 10 = 12 pixels thick, the width of the legs, and its sides fall on the same
    // columns: x 10 to 22 and 42 to 54. The arch is kept down to y 31 while the legs start at y
    // 30, so the union has no gap. Radii and leg positions must change together.
    const PaintShape arch = outer.Subtract(inner).Intersect(PaintShape::Rectangle({6, 4, 52, 27}));
    const PaintShape legs =
        PaintShape::Rectangle({10, 30, 12, 20}).Union(PaintShape::Rectangle({42, 30, 12, 20}));
    const PaintShape body = arch.Union(legs);
    p.Shadow(body, {1.5f, 2.0f}, 2.0f, ArtPalette::shadow);
    p.Fill(body, Paint::Linear({6, 0}, {58, 0}, Hex(0xE0483A), Hex(0x8E1F19)));
    p.Fill(PaintShape::Rectangle({10, 48, 12, 10}),
           Paint::Linear({10, 0}, {22, 0}, Hex(0xF1F4F8), Hex(0x8D99A8)));
    p.Fill(PaintShape::Rectangle({42, 48, 12, 10}),
           Paint::Linear({42, 0}, {54, 0}, Hex(0xF1F4F8), Hex(0x8D99A8)));
    // The outline follows the union of the red body and both steel tips, so no line is drawn where
    // a leg meets its tip.
    p.Stroke(
        body.Union(PaintShape::Rectangle({10, 48, 12, 10})).Union(PaintShape::Rectangle({42, 48, 12, 10})),
        1.8f, ArtPalette::outline);
    p.Fill(PaintShape::Capsule({15, 30}, {15, 44}, 1.5f), Color(1.0f, 1.0f, 1.0f, 0.45f));
}

void IconBolt(Painter& p) {
    const PaintShape bolt =
        PaintShape::Polygon({{38, 4}, {16, 36}, {30, 36}, {24, 60}, {48, 26}, {34, 26}, {42, 4}});
    // With no offset, a wide blur and a bright colour, the shadow call works as a glow around the
    // bolt.
    p.Shadow(bolt, {0.0f, 0.0f}, 6.0f, Hex(0xFFD24A, 0.8f));
    p.Fill(bolt, Paint::Linear({30, 4}, {30, 60}, Hex(0xFFF7C2), Hex(0xF39A1E)));
    p.Stroke(bolt, 1.8f, Hex(0x7A3A08));
}

}  // namespace

// kind indexes kKinds directly and must be 0 to 5. ShellName(1, true) gives
// "powerup_shell_top_gold". Register and PaintShell both build the name here, so the registered
// name and the texture's name agree.
std::string PowerUpArt::ShellName(int kind, bool top) {
    return std::string(top ? "powerup_shell_top_" : "powerup_shell_bottom_") +
           std::string(kKinds[static_cast<std::size_t>(kind)]);
}

// Takes the same range of kind as ShellName; 5 gives "powerup_icon_teleport".
std::string PowerUpArt::IconName(int kind) {
    return "powerup_icon_" + std::string(kKinds[static_cast<std::size_t>(kind)]);
}

std::shared_ptr<platform::Texture2D> PowerUpArt::PaintShell(int kind, bool top) {
    auto texture = ArtKit::Picture(kShellWidth, kShellHeight, ShellName(kind, top));
    Painter p(*texture);
    const Color c = kColors[static_cast<std::size_t>(kind)];
    const float w = static_cast<float>(kShellWidth);
    // The seam lies on the picture's bottom edge for the top half and on its top edge for the bottom half.
    const Vector2 centre(w * 0.5f, top ? static_cast<float>(kShellHeight) - 4.0f : 4.0f);
    // Both halves come from one disc, centred at (52, 52) in the top picture and (52, 4) in the
    // bottom one. The gradient below starts from the same offset to that centre in either case.
    // For the bottom half its bright point falls at (36, -16), above the picture, so the lower
    // glass takes up the shading where the upper half leaves off.
    const PaintShape glass = HalfDisc(centre, kShellRadius, top);
    // Coloured glass, deeper toward the rim, lit from the top-left.
    p.Fill(glass,
           Paint::Radial(
               centre + Vector2(-16.0f, -20.0f), kShellRadius * 1.5f,
               {{0.0f, Tint(c, 0.45f, 0.92f)}, {0.55f, Tint(c, 0.0f, 0.82f)}, {1.0f, Shade(c, 0.45f)}}));
    // The offset changes sign with the half, so the shading is mirrored across the seam.
    p.InnerShadow(glass, {0.0f, top ? -3.0f : 3.0f}, 6.0f, Color(0.0f, 0.0f, 0.0f, 0.35f));
    p.Stroke(glass, 2.5f, Shade(c, 0.35f));
    if (top) {
        // A window of light on the dome and a small glint beside it.
        const PaintShape window = PaintShape::Ellipse(centre + Vector2(-15.0f, -30.0f), {15.0f, 7.0f})
                                      .Intersect(PaintShape::Circle(centre, kShellRadius - 6.0f));
        // The window was cut by a circle 6 pixels smaller than the glass, which keeps the light
        // off the rim. The fade runs from y -38 to -22 about the centre and so just encloses the
        // ellipse, which spans -37 to -23.
        p.Fill(window, Paint::Linear(centre + Vector2(0.0f, -38.0f), centre + Vector2(0.0f, -22.0f),
                                     Color(1.0f, 1.0f, 1.0f, 0.8f), Color(1.0f, 1.0f, 1.0f, 0.1f)));
        p.Fill(PaintShape::Circle(centre + Vector2(10.0f, -36.0f), 3.0f), Color(1.0f, 1.0f, 1.0f, 0.8f));
    } else {
        p.Fill(PaintShape::Ellipse(centre + Vector2(18.0f, 30.0f), {10.0f, 4.0f})
                   .Intersect(PaintShape::Circle(centre, kShellRadius - 5.0f)),
               Color(1.0f, 1.0f, 1.0f, 0.25f));
    }
    // The brass band along the seam, with two rivets.
    const float bandY = top ? static_cast<float>(kShellHeight) - 10.0f : 0.0f;
    // The band covers y 46 to 56 in the top picture and 0 to 10 in the bottom one, so it hides the
    // flat cut of the glass at y 52 or y 4. It runs from x 4 to 100, the full width of the glass.
    // It has to be painted after the glass and its outline.
    const PaintShape band = PaintShape::RoundedRect({4.0f, bandY, w - 8.0f, 10.0f}, 4.0f);
    p.Fill(band, Paint::Linear({0.0f, bandY}, {0.0f, bandY + 10.0f}, ArtPalette::brassLight,
                               ArtPalette::brassDark));
    p.Stroke(band, 1.5f, ArtPalette::outline);
    ArtKit::Rivet(p, {14.0f, bandY + 5.0f}, 2.5f);
    ArtKit::Rivet(p, {w - 14.0f, bandY + 5.0f}, 2.5f);
    return texture;
}

std::shared_ptr<platform::Texture2D> PowerUpArt::PaintIcon(int kind) {
    auto texture = ArtKit::Picture(kIconSize, kIconSize, IconName(kind));
    Painter p(*texture);
    // The case numbers follow the order of kKinds, so reordering that array means reordering these
    // too. The default draws kind 5; it does not widen the accepted range, because IconName has
    // already used kind as an index. The shield and the hourglass take their colour from kColors,
    // while the other emblems have fixed colours and ignore a change there.
    switch (kind) {
        case 0:
            IconShield(p, kColors[0]);
            break;
        case 1:
            IconAcorn(p);
            break;
        case 2:
            IconGears(p);
            break;
        case 3:
            IconHourglass(p, kColors[3]);
            break;
        case 4:
            IconMagnet(p);
            break;
        default:
            IconBolt(p);
            break;
    }
    return texture;
}

std::shared_ptr<platform::Texture2D> PowerUpArt::PaintShieldBubble() {
    constexpr int kSize = 220;
    auto texture = ArtKit::Picture(kSize, kSize, "powerup_shield_bubble");
    Painter p(*texture);
    const Vector2 c(kSize * 0.5f, kSize * 0.5f);
    const float r = 104.0f;
    const Color tint = kColors[0];
    const PaintShape shell = PaintShape::Circle(c, r);
    // A glassy film, thicker at the rim, with a faint honeycomb that catches the light.
    p.Fill(shell, Paint::Custom([c, r, tint](Vector2 q) {
               const Vector2 d = q - c;
               // Distance from the centre as a share of the radius: 0 in the middle, 1 at the rim.
               const float k = std::clamp(std::sqrt(d.x * d.x + d.y * d.y) / r, 0.0f, 1.0f);
               const float hx = q.x / 18.0f;
               // Cells are 18 pixels wide and 15.6 high, and even columns shift by half a cell.
               // The pattern is made of staggered boxes, which read as a honeycomb without any
               // hexagon arithmetic.
               const float hy = q.y / 15.6f + (static_cast<int>(std::floor(hx)) % 2 == 0 ? 0.5f : 0.0f);
               const float fx = hx - std::floor(hx) - 0.5f;
               const float fy = hy - std::floor(hy) - 0.5f;
               // fx and fy run from -0.5 to 0.5 within a cell, so the larger of the two tells how
               // near the cell's border is. Past 0.44 the pixel belongs to a line. The factor 1.15
               // makes the upright lines thicker: they start at |fx| of about 0.38.
               const float cell = std::max(std::abs(fx) * 1.15f, std::abs(fy));
               const float line = cell > 0.44f ? 0.22f : 0.0f;
               // The cube keeps the film thin until close to the rim. Away from the lines, alpha
               // is 0.06 at the centre, about 0.12 halfway out and 0.56 at the rim. The lines add
               // 0.22 * k, so they fade out toward the middle and reach 0.78 at the rim.
               const Color film = Color::Lerp(Tint(tint, 0.6f, 1.0f), Color(0.85f, 1.0f, 0.9f), k);
               return Color(film.r, film.g, film.b,
                            std::clamp(0.06f + 0.5f * k * k * k + line * k, 0.0f, 1.0f));
           }));
    p.Stroke(shell, 3.0f, Tint(tint, 0.7f, 0.9f));
    p.Fill(PaintShape::Ellipse(c + Vector2(-38.0f, -50.0f), {30.0f, 14.0f})
               .Intersect(PaintShape::Circle(c, r - 8.0f)),
           Paint::Linear(c + Vector2(0.0f, -64.0f), c + Vector2(0.0f, -36.0f), Color(1.0f, 1.0f, 1.0f, 0.75f),
                         Color(1.0f, 1.0f, 1.0f, 0.05f)));
    p.Fill(PaintShape::Circle(c + Vector2(-70.0f, -12.0f), 5.0f), Color(1.0f, 1.0f, 1.0f, 0.8f));
    return texture;
}

std::shared_ptr<platform::Texture2D> PowerUpArt::PaintMagnetRings() {
    constexpr int kSize = 220;
    auto texture = ArtKit::Picture(kSize, kSize, "powerup_magnet_rings");
    Painter p(*texture);
    const Vector2 c(kSize * 0.5f, kSize * 0.5f);
    const Color tint = kColors[4];
    // Four rings at radii 40, 60, 80 and 100 weaken outward, with alpha 0.75, 0.59, 0.43 and 0.27.
    // A wide stroke at about a third of that alpha goes down first as a halo, then a thin, whiter
    // one on top. The last ring nearly fills the canvas, whose half width is 110, so a fifth at
    // this spacing would not fit.
    for (int i = 0; i < 4; ++i) {
        const float r = 40.0f + 20.0f * static_cast<float>(i);
        const float a = 0.75f - 0.16f * static_cast<float>(i);
        p.Stroke(PaintShape::Circle(c, r), 7.0f - static_cast<float>(i), Tint(tint, 0.5f, a * 0.35f));
        p.Stroke(PaintShape::Circle(c, r), 2.0f, Tint(tint, 0.8f, a));
    }
    p.Fill(PaintShape::Circle(c, 36.0f),
           Paint::Radial(c, 36.0f, Tint(tint, 0.8f, 0.35f), Tint(tint, 0.5f, 0.0f)));
    return texture;
}

std::shared_ptr<platform::Texture2D> PowerUpArt::PaintVignette() {
    constexpr int kSize = 128;
    auto texture = ArtKit::Picture(kSize, kSize, "powerup_vignette");
    Painter p(*texture);
    p.Fill(PaintShape::Rectangle({0, 0, kSize, kSize}), Paint::Custom([](Vector2 q) {
               const float dx = std::abs(q.x / kSize - 0.5f) * 2.0f;
               const float dy = std::abs(q.y / kSize - 0.5f) * 2.0f;
               // The fourth-power norm gives contours shaped like rounded squares, so the clear
               // area follows the picture's shape. The middle of a side gives 1; a corner gives
               // about 1.19 and is clamped to 1.
               const float d =
                   std::clamp(std::pow(std::pow(dx, 4.0f) + std::pow(dy, 4.0f), 0.25f), 0.0f, 1.0f);
               // Fully clear up to d = 0.55, then squared for a soft start: d = 0.775 gives a =
               // 0.5 and an alpha of 0.25.
               const float a = std::clamp((d - 0.55f) / 0.45f, 0.0f, 1.0f);
               return Color(1.0f, 1.0f, 1.0f, a * a);
           }));
    return texture;
}

std::shared_ptr<platform::Texture2D> PowerUpArt::PaintBolt() {
    auto texture = ArtKit::Picture(64, 16, "powerup_bolt");
    Painter p(*texture);
    p.Fill(PaintShape::Rectangle({0, 0, 64, 16}), Paint::Custom([](Vector2 q) {
               // The colour depends on y alone, so all columns are alike. d is 0 on the middle
               // line and 1 at the top and bottom edges, where the glow reaches zero.
               const float d = std::abs(q.y - 8.0f) / 8.0f;
               const float glow = std::clamp(1.0f - d, 0.0f, 1.0f);
               // core is either 0 or 1, so the Lerp below picks one of two colours rather than
               // blending. Within about 1.8 pixels of the middle the strand is near-white and
               // opaque; outside that it is amber and fades, with an alpha of 0.2 at d = 0.5.
               const float core = d < 0.22f ? 1.0f : 0.0f;
               const Color c = Color::Lerp(Color(1.0f, 0.85f, 0.4f), Color(1.0f, 1.0f, 0.95f), core);
               return Color(c.r, c.g, c.b, std::clamp(glow * glow * 0.8f + core, 0.0f, 1.0f));
           }));
    return texture;
}

std::shared_ptr<platform::Texture2D> PowerUpArt::PaintBanner() {
    constexpr int kW = 512;
    constexpr int kH = 112;
    auto texture = ArtKit::Picture(kW, kH, "powerup_banner");
    Painter p(*texture);
    // Ribbon tails behind the plaque, folded at their ends.
    for (const float side : {-1.0f, 1.0f}) {
        const float x0 = side < 0.0f ? 8.0f : kW - 8.0f;
        const float x1 = side < 0.0f ? 86.0f : kW - 86.0f;
        // The fifth point is the notch in the ribbon's end. Subtracting side * 22 moves it inward
        // on both sides: to x 30 on the left and x 482 on the right. The inner ends reach x 86 and
        // 426, well under the plaque that spans 60 to 452, so no gap shows.
        const PaintShape tail = PaintShape::Polygon(
            {{x0, 34.0f}, {x1, 34.0f}, {x1, 92.0f}, {x0, 92.0f}, {x0 - side * 22.0f, 63.0f}});
        p.Shadow(tail, {0.0f, 4.0f}, 4.0f, ArtPalette::shadow);
        p.Fill(tail,
               Paint::Linear({0.0f, 34.0f}, {0.0f, 92.0f}, ArtPalette::bannerRed, ArtPalette::bannerRedDark));
        p.Stroke(tail, 2.0f, ArtPalette::outline);
    }
    const PaintShape plaque = PaintShape::RoundedRect({60.0f, 12.0f, kW - 120.0f, 84.0f}, 18.0f);
    p.Shadow(plaque, {0.0f, 5.0f}, 6.0f, ArtPalette::shadow);
    ArtKit::BrushedMetal(p, plaque, ArtPalette::brassDark, ArtPalette::brassLight, 17u);
    ArtKit::Bevel(p, plaque, 5.0f);
    const PaintShape face = PaintShape::RoundedRect({76.0f, 24.0f, kW - 152.0f, 60.0f}, 12.0f);
    p.Fill(face, Paint::Linear({0.0f, 24.0f}, {0.0f, 84.0f}, Hex(0x2B2F38), Hex(0x15171C)));
    p.InnerShadow(face, {0.0f, 3.0f}, 5.0f, Color(0.0f, 0.0f, 0.0f, 0.6f));
    p.Stroke(plaque, 2.0f, ArtPalette::outline);
    // The rivets sit on the brass rim left between the plaque's edge and the dark face, which
    // starts 16 pixels further in; y 54 is the middle height of both.
    for (const float x : {70.0f, kW - 70.0f}) {
        ArtKit::Rivet(p, {x, 54.0f}, 5.0f);
    }
    return texture;
}

void PowerUpArt::Register() {
    static bool done = false;
    if (done) {
        return;
    }
    done = true;
    // Six kinds with three sprites each, plus the five single ones below, make 23 names. The loop
    // follows kKinds, so a new kind needs a colour in kColors and a case in PaintIcon as well.
    for (int kind = 0; kind < static_cast<int>(kKinds.size()); ++kind) {
        for (const bool top : {true, false}) {
            const std::string name = ShellName(kind, top);
            // The lambda holds its own copies of kind, top and name, since these locals end with
            // the loop pass.
            SpriteLibrary::Register(name,
                                    [kind, top, name] { return ArtKit::Named(PaintShell(kind, top), name); });
        }
        const std::string icon = IconName(kind);
        SpriteLibrary::Register(icon, [kind, icon] { return ArtKit::Named(PaintIcon(kind), icon); });
    }
    SpriteLibrary::Register("powerup_shield_bubble",
                            [] { return ArtKit::Named(PaintShieldBubble(), "powerup_shield_bubble"); });
    SpriteLibrary::Register("powerup_magnet_rings",
                            [] { return ArtKit::Named(PaintMagnetRings(), "powerup_magnet_rings"); });
    SpriteLibrary::Register("powerup_vignette",
                            [] { return ArtKit::Named(PaintVignette(), "powerup_vignette"); });
    SpriteLibrary::Register("powerup_bolt", [] { return ArtKit::Named(PaintBolt(), "powerup_bolt"); });
    SpriteLibrary::Register("powerup_banner", [] { return ArtKit::Named(PaintBanner(), "powerup_banner"); });
}

}  // namespace Art
