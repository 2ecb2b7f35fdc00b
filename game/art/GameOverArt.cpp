/*
 * Draws a set of pictures in code: a progress track with its fill, five round stage badges, a pin
 * with a raccoon's face, a ribbon, a bonus disc and shirt, rating stars, a sack of acorns and two
 * gift boxes. Register, which takes effect once, gives SpriteLibrary a name and a closure per
 * picture; the closure paints a texture and turns it into a sprite. Pictures are layered from back
 * to front, in pixels with y growing downward. The stage badges share a fixed frame: Badge paints
 * the rim and disc, the case clips to the disc and paints its motif, and CloseBadge ends the clip
 * and finishes the glass.
 */
#include "game/art/GameOverArt.hpp"

#include "game/art/AcornArt.hpp"
#include "game/art/ArtKit.hpp"
#include "game/art/ArtPalette.hpp"
#include "game/art/ArtTypes.hpp"
#include "game/art/RaccoonArt.hpp"
#include "game/art/SpriteLibrary.hpp"
#include "platform/render/Painter.hpp"

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace Art {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Walks ten corners in steps of 36 degrees, switching between the outer radius for tips and the
// inner one for notches. It starts at -90 degrees, which is straight up as y grows downward, so
// with no turn the first corner is (c.x, c.y - outer). The turn is in radians.
PaintShape Star(Vector2 c, float outer, float inner, float turn = 0.0f) {
    std::vector<Vector2> points;
    for (int i = 0; i < 10; ++i) {
        const float angle = -kPi * 0.5f + turn + static_cast<float>(i) * kPi / 5.0f;
        const float r = i % 2 == 0 ? outer : inner;
        points.emplace_back(c.x + std::cos(angle) * r, c.y + std::sin(angle) * r);
    }
    return PaintShape::Polygon(std::move(points));
}

// The star's size follows radius, but the shadow and outline stay 3 px, so a star of radius 12
// looks much heavier in line than one of 56.
void GoldStar(Painter& p, Vector2 c, float radius) {
    const PaintShape star = Star(c, radius, radius * 0.48f);
    p.Shadow(star, {0.0f, 3.0f}, 3.0f, ArtPalette::shadow);
    // The gradient runs a full radius below the centre, yet the lowest tips reach only about 0.81
    // of it, so the darkest brass never quite shows.
    p.Fill(star, Paint::Linear({0.0f, c.y - radius}, {0.0f, c.y + radius}, ArtPalette::brassShine,
                               ArtPalette::brass));
    p.Stroke(star, 3.0f, ArtPalette::outline);
    // A paler star laid on top as a shine: for radius 40 it has 18 px tips and 8 px notches and
    // sits 4.8 px above the centre.
    p.Fill(Star(c - Vector2(0.0f, radius * 0.12f), radius * 0.45f, radius * 0.2f),
           Color(1.0f, 1.0f, 1.0f, 0.35f));
}

// A round brass-rimmed badge; returns the inner disc to paint the motif in.
PaintShape Badge(Painter& p, Vector2 c, float radius, Color top, Color bottom) {
    // The rim is a full disc; the inner disc painted over it leaves a 9 px brass ring. The radius
    // must therefore be more than 9.
    const PaintShape rim = PaintShape::Circle(c, radius);
    p.Shadow(rim, {0.0f, 4.0f}, 4.0f, ArtPalette::shadow);
    p.Fill(rim, Paint::Linear({0.0f, c.y - radius}, {0.0f, c.y + radius}, ArtPalette::brassLight,
                              ArtPalette::brassDark));
    p.Stroke(rim, 3.0f, ArtPalette::outline);
    const PaintShape disc = PaintShape::Circle(c, radius - 9.0f);
    // Uses the rim's height for its gradient, so with radius 58 the disc shows only the part from
    // about 8 to 92 percent between top and bottom.
    p.Fill(disc, Paint::Linear({0.0f, c.y - radius}, {0.0f, c.y + radius}, top, bottom));
    return disc;
}

// Must come after the motif and get the same disc, centre and radius as the matching Badge call,
// since the shade, outline and glint are meant to lie over everything painted inside.
void CloseBadge(Painter& p, const PaintShape& disc, Vector2 c, float radius) {
    // The caller's clip is the disc itself; left on, it would cut the outer part of the outline
    // below and limit whatever is painted next.
    p.ClearClip();
    p.InnerShadow(disc, {0.0f, 4.0f}, 5.0f, Color(0.0f, 0.0f, 0.0f, 0.5f));
    p.Stroke(disc, 2.5f, ArtPalette::outline);
    // A glint on the glass.
    p.Fill(
        PaintShape::Ellipse(c + Vector2(-radius * 0.3f, -radius * 0.45f), {radius * 0.32f, radius * 0.14f}),
        Color(1.0f, 1.0f, 1.0f, 0.22f));
}

}  // namespace

// Builds the name for both Register and PaintStage, so that sprite and texture agree: stage 2
// gives "gameover_stage_2".
std::string GameOverArt::StageIcon(int stage) {
    return "gameover_stage_" + std::to_string(stage);
}

std::shared_ptr<platform::Texture2D> GameOverArt::PaintTrack() {
    auto texture = ArtKit::Picture(256, 64, std::string(kTrack));
    Painter p(*texture);
    const PaintShape rim = PaintShape::RoundedRect({4.0f, 4.0f, 248.0f, 56.0f}, 26.0f);
    p.Shadow(rim, {0.0f, 3.0f}, 3.0f, ArtPalette::shadow);
    p.Fill(rim, Paint::Linear({0.0f, 4.0f}, {0.0f, 60.0f}, ArtPalette::brassLight, ArtPalette::brassDark));
    p.Stroke(rim, 2.5f, ArtPalette::outline);
    // Lies 8 px inside the rim on all sides, with a radius 8 smaller (26 to 18), so the corners
    // share their centres and the brass keeps an even width round the bends.
    const PaintShape groove = PaintShape::RoundedRect({12.0f, 12.0f, 232.0f, 40.0f}, 18.0f);
    p.Fill(groove, Paint::Linear({0.0f, 12.0f}, {0.0f, 52.0f}, Hex(0x151A20), ArtPalette::steelDark));
    p.InnerShadow(groove, {0.0f, 3.0f}, 4.0f, Color(0.0f, 0.0f, 0.0f, 0.7f));
    p.Stroke(groove, 2.0f, ArtPalette::outline);
    return texture;
}

std::shared_ptr<platform::Texture2D> GameOverArt::PaintTrackFill() {
    auto texture = ArtKit::Picture(256, 64, std::string(kTrackFill));
    Painter p(*texture);
    // The same rectangle and radius as the groove in PaintTrack. The two pictures also share their
    // canvas size, so the fill lands exactly in the groove when both are shown at one size; change
    // them together.
    const PaintShape fill = PaintShape::RoundedRect({12.0f, 12.0f, 232.0f, 40.0f}, 18.0f);
    // White and grey only, so the bar has no hue of its own.
    p.Fill(fill, Paint::Linear({0.0f, 12.0f}, {0.0f, 52.0f}, Color::white(), Color(0.8f, 0.8f, 0.8f, 1.0f)));
    p.Fill(PaintShape::RoundedRect({20.0f, 15.0f, 216.0f, 10.0f}, 5.0f), Color(1.0f, 1.0f, 1.0f, 0.6f));
    return texture;
}

// Stages 0 to 3 have their own motif; any other number, negative ones included, gets the space
// badge.
std::shared_ptr<platform::Texture2D> GameOverArt::PaintStage(int stage) {
    constexpr int kSize = 128;
    auto texture = ArtKit::Picture(kSize, kSize, StageIcon(stage));
    Painter p(*texture);
    const Vector2 c(64.0f, 64.0f);
    // Leaves 6 px between the rim and the canvas edge for the outline and shadow. Badge takes 9
    // off this, so motifs have a disc of radius 49 to fill.
    constexpr float r = 58.0f;
    switch (stage) {
        case 0: {  // the tunnels: rock, a lamp's glow, stones
            const PaintShape disc = Badge(p, c, r, Hex(0x6B5444), ArtPalette::rockDark);
            p.SetClip(disc);
            // The second colour has zero alpha at the circle's edge, so the glow fades out without
            // a visible rim.
            p.Fill(PaintShape::Circle({64.0f, 50.0f}, 40.0f),
                   Paint::Radial({64.0f, 50.0f}, 40.0f, Color(1.0f, 0.8f, 0.4f, 0.55f),
                                 Color(1.0f, 0.7f, 0.3f, 0.0f)));
            for (const auto& [x, y, w, h] :
                 std::array<std::array<float, 4>, 4>{{{30.0f, 92.0f, 26.0f, 16.0f},
                                                      {70.0f, 98.0f, 30.0f, 18.0f},
                                                      {100.0f, 80.0f, 18.0f, 14.0f},
                                                      {48.0f, 76.0f, 14.0f, 10.0f}}}) {
                // The table holds full widths and heights, and Ellipse takes half of each: the
                // first stone, 26 x 16 at (30, 92), spans x 17 to 43. Its left end lies about 55
                // px from the badge's centre, outside the 49 px disc, and is cut off by the clip.
                const PaintShape stone = PaintShape::Ellipse({x, y}, {w * 0.5f, h * 0.5f});
                // Runs over twice the stone's height, so only the middle half of the colour range
                // shows and the shading stays soft.
                p.Fill(stone,
                       Paint::Linear({0.0f, y - h}, {0.0f, y + h}, ArtPalette::rockLight, ArtPalette::rock));
                p.Stroke(stone, 2.0f, ArtPalette::outline);
            }
            ArtKit::Gear(p, {64.0f, 46.0f}, 20.0f, 8, 0.0f, ArtPalette::brassDark, ArtPalette::brass,
                         ArtPalette::brassLight);
            CloseBadge(p, disc, c, r);
            break;
        }
        case 1: {  // the deep water: waves and bubbles
            const PaintShape disc = Badge(p, c, r, Hex(0x3FA7D6), Hex(0x0D3B66));
            p.SetClip(disc);
            for (int i = 0; i < 3; ++i) {
                // The three surfaces lie at y 52, 74 and 96. Each is filled down to the bottom
                // edge, so the layers add up and the water gets denser with depth.
                const float y = 52.0f + static_cast<float>(i) * 22.0f;
                std::vector<Vector2> wave;
                for (int k = 0; k <= 16; ++k) {
                    const float x = static_cast<float>(k) * 8.0f;
                    // Sampled every 8 px from 0 to 128 as a sine 4 px high with a wavelength of
                    // about 52 px. Adding i shifts each wave by one radian, so the crests do not
                    // line up.
                    wave.emplace_back(x, y + std::sin(x * 0.12f + static_cast<float>(i)) * 4.0f);
                }
                // Closes the shape by way of the bottom right and then the bottom left corner. The
                // wave ends on the right, so swapping these two points would make the outline
                // cross itself.
                wave.emplace_back(128.0f, 128.0f);
                wave.emplace_back(0.0f, 128.0f);
                p.Fill(PaintShape::Polygon(std::move(wave)), Color(0.05f, 0.25f, 0.45f, 0.35f));
            }
            for (const auto& [x, y, rr] : std::array<std::array<float, 3>, 4>{{{46.0f, 40.0f, 9.0f},
                                                                               {70.0f, 28.0f, 6.0f},
                                                                               {80.0f, 56.0f, 11.0f},
                                                                               {56.0f, 74.0f, 5.0f}}}) {
                // Only stroked, so the water shows through the bubble. The spot of light sits up
                // and to the left: for the bubble at (46, 40) with radius 9 it is centred at
                // (42.85, 36.85).
                p.Stroke(PaintShape::Circle({x, y}, rr), 2.5f, Color(0.85f, 0.97f, 1.0f, 0.9f));
                p.Fill(PaintShape::Circle({x - rr * 0.35f, y - rr * 0.35f}, rr * 0.25f),
                       Color(1.0f, 1.0f, 1.0f, 0.8f));
            }
            CloseBadge(p, disc, c, r);
            break;
        }
        case 2: {  // the forest: a fir on a green hill
            const PaintShape disc = Badge(p, c, r, Hex(0x9BD770), Hex(0x2E6B2A));
            p.SetClip(disc);
            // The hill reaches down to y 144, past the canvas; only its top, from y 92, shows
            // within the clip.
            p.Fill(PaintShape::Ellipse({64.0f, 118.0f}, {70.0f, 26.0f}), ArtPalette::fillGreenDark);
            p.Fill(PaintShape::Rectangle({58.0f, 84.0f, 12.0f, 22.0f}), ArtPalette::rust);
            for (int i = 0; i < 3; ++i) {
                // Tiers start at y 22, 40 and 58, are 34 px high and widen from 40 to 72 px.
                // Painted downward, each covers the lowest 16 px of the one above, and the last
                // hides the trunk's top, leaving it visible from y 92.
                const float top = 22.0f + static_cast<float>(i) * 18.0f;
                const float half = 20.0f + static_cast<float>(i) * 8.0f;
                const PaintShape tier = PaintShape::Polygon(
                    {{64.0f, top}, {64.0f + half, top + 34.0f}, {64.0f - half, top + 34.0f}});
                p.Fill(tier, Paint::Linear({0.0f, top}, {0.0f, top + 34.0f}, Hex(0x4FA83A), Hex(0x1F5A1E)));
                p.Stroke(tier, 2.0f, ArtPalette::outline);
            }
            CloseBadge(p, disc, c, r);
            break;
        }
        case 3: {  // the sky: the sun behind a cloud
            const PaintShape disc = Badge(p, c, r, Hex(0x8FD3FF), Hex(0x3C8DD9));
            p.SetClip(disc);
            p.Fill(PaintShape::Circle({82.0f, 44.0f}, 20.0f),
                   Paint::Radial({82.0f, 44.0f}, 20.0f, Hex(0xFFF6B0), ArtPalette::warning));
            // Three puffs and a flat base merged into one outline, so no seams are stroked between
            // them. The shape spans y 44 to 96, the same as its gradient.
            const PaintShape cloud = PaintShape::Circle({48.0f, 76.0f}, 18.0f)
                                         .Union(PaintShape::Circle({68.0f, 66.0f}, 22.0f))
                                         .Union(PaintShape::Circle({88.0f, 80.0f}, 16.0f))
                                         .Union(PaintShape::RoundedRect({32.0f, 76.0f, 70.0f, 20.0f}, 10.0f));
            // Falls on the sun as well as the sky, because the sun is already painted.
            p.Shadow(cloud, {0.0f, 3.0f}, 3.0f, Color(0.1f, 0.3f, 0.6f, 0.35f));
            p.Fill(cloud, Paint::Linear({0.0f, 44.0f}, {0.0f, 96.0f}, Color::white(), Hex(0xD6E8F5)));
            p.Stroke(cloud, 2.0f, Hex(0x5B7FA3));
            CloseBadge(p, disc, c, r);
            break;
        }
        default: {  // space: a ringed planet among stars
            const PaintShape disc = Badge(p, c, r, Hex(0x2B1E5C), Hex(0x0B0A1F));
            p.SetClip(disc);
            for (const auto& [x, y] : std::array<std::array<float, 2>, 6>{{{30.0f, 40.0f},
                                                                           {96.0f, 30.0f},
                                                                           {40.0f, 96.0f},
                                                                           {100.0f, 92.0f},
                                                                           {70.0f, 22.0f},
                                                                           {22.0f, 70.0f}}}) {
                p.Fill(Star({x, y}, 4.0f, 1.5f), Color(1.0f, 1.0f, 0.9f, 0.9f));
            }
            const PaintShape planet = PaintShape::Circle({64.0f, 64.0f}, 24.0f);
            p.Fill(planet, Paint::Linear({40.0f, 40.0f}, {88.0f, 88.0f}, Hex(0xFFB36B), Hex(0xB8582E)));
            p.Stroke(planet, 2.0f, ArtPalette::outline);
            // Cutting the smaller ellipse out leaves a flat hoop, 10 px wide at the sides but only
            // 5 px at top and bottom, which makes it look tilted.
            const PaintShape ring = PaintShape::Ellipse({64.0f, 66.0f}, {44.0f, 11.0f})
                                        .Subtract(PaintShape::Ellipse({64.0f, 66.0f}, {34.0f, 6.0f}));
            // Removes the hoop wherever it crosses the planet above y 66, its own centre line. The
            // far side then seems to pass behind the planet while the near side stays in front,
            // with no second painting of the planet.
            p.Fill(ring.Subtract(PaintShape::Rectangle({20.0f, 40.0f, 88.0f, 26.0f}).Intersect(planet)),
                   Color(0.95f, 0.85f, 0.6f, 0.95f));
            CloseBadge(p, disc, c, r);
            break;
        }
    }
    return texture;
}

std::shared_ptr<platform::Texture2D> GameOverArt::PaintMarker() {
    constexpr int kSize = 128;
    auto texture = ArtKit::Picture(kSize, kSize, std::string(kMarker));
    Painter p(*texture);
    const Vector2 c(64.0f, 58.0f);
    // The triangle's top edge at y 98 lies inside the circle, which is 60 px wide there against
    // the triangle's 40, so the two join without a gap.
    const PaintShape pin = PaintShape::Circle(c, 50.0f).Union(
        PaintShape::Polygon({{44.0f, 98.0f}, {84.0f, 98.0f}, {64.0f, 124.0f}}));
    p.Shadow(pin, {0.0f, 4.0f}, 4.0f, ArtPalette::shadow);
    p.Fill(pin, Paint::Linear({0.0f, 8.0f}, {0.0f, 124.0f}, ArtPalette::brassLight, ArtPalette::brassDark));
    p.Stroke(pin, 3.0f, ArtPalette::outline);
    const PaintShape face = PaintShape::Circle(c, 41.0f);
    p.Fill(face, Paint::Linear({0.0f, 17.0f}, {0.0f, 99.0f}, Hex(0xFFF3D6), Hex(0xE9C98F)));
    // The head may be 74 px across in both directions, and the corners of such a square lie about
    // 55 px from its middle, beyond the face's radius of 41. The clip keeps the picture off the
    // brass.
    p.SetClip(face);
    const auto head = RaccoonArt::PaintHead();
    const auto eyes = RaccoonArt::PaintEyes("open");
    // Fits the longer side to 74 px and keeps the proportions: a head of 148 x 120 would get scale
    // 0.5 and come out at 74 x 60. The head picture must not be empty, as its size is the divisor.
    const float scale = 74.0f / static_cast<float>(std::max(head->width(), head->height()));
    const float w = static_cast<float>(head->width()) * scale;
    const float h = static_cast<float>(head->height()) * scale;
    const platform::Rect at{c.x - w * 0.5f, c.y - h * 0.5f + 4.0f, w, h};
    p.DrawImage(*head, at);
    // Takes the head's scale, not one of its own, and the same centre 4 px below c. The eyes
    // therefore land correctly only if both pictures are drawn to the same scale around a common
    // middle.
    const float ew = static_cast<float>(eyes->width()) * scale;
    const float eh = static_cast<float>(eyes->height()) * scale;
    p.DrawImage(*eyes, platform::Rect{c.x - ew * 0.5f, c.y - eh * 0.5f + 4.0f, ew, eh});
    p.ClearClip();
    p.InnerShadow(face, {0.0f, 3.0f}, 4.0f, Color(0.0f, 0.0f, 0.0f, 0.45f));
    p.Stroke(face, 2.5f, ArtPalette::outline);
    return texture;
}

std::shared_ptr<platform::Texture2D> GameOverArt::PaintNewBest() {
    auto texture = ArtKit::Picture(256, 112, std::string(kNewBest));
    Painter p(*texture);
    // Tails behind, then the band with notched ends.
    for (const float side : {-1.0f, 1.0f}) {
        const float x = side < 0 ? 6.0f : 250.0f;
        // The inner edges, x 48 and 208, reach under the band's slanted sides, so the band painted
        // later hides the joints. The tails end at y 96, which is 12 px below the band.
        const float inner = side < 0 ? 48.0f : 208.0f;
        const PaintShape tail = PaintShape::Polygon(
            {{x, 40.0f}, {inner, 40.0f}, {inner, 96.0f}, {x, 96.0f}, {x - side * -16.0f, 68.0f}});
        p.Fill(tail, ArtPalette::bannerRedDark);
        p.Stroke(tail, 2.5f, ArtPalette::outline);
    }
    // Wider at the bottom than at the top: 216 px against 196.
    const PaintShape band =
        PaintShape::Polygon({{30.0f, 22.0f}, {226.0f, 22.0f}, {236.0f, 84.0f}, {20.0f, 84.0f}});
    p.Shadow(band, {0.0f, 4.0f}, 4.0f, ArtPalette::shadow);
    p.Fill(band,
           Paint::Linear({0.0f, 22.0f}, {0.0f, 84.0f}, ArtPalette::bannerRedLight, ArtPalette::bannerRed));
    p.Fill(PaintShape::Rectangle({30.0f, 26.0f, 196.0f, 8.0f}), Color(1.0f, 1.0f, 1.0f, 0.25f));
    p.Stroke(band, 3.0f, ArtPalette::outline);
    // Painted after the band's outline so that the stars lie over its upper corners; the left one
    // is the larger.
    GoldStar(p, {30.0f, 30.0f}, 24.0f);
    GoldStar(p, {228.0f, 30.0f}, 18.0f);
    return texture;
}

std::shared_ptr<platform::Texture2D> GameOverArt::PaintBonusDisc() {
    auto texture = ArtKit::Picture(128, 128, std::string(kBonusDisc));
    Painter p(*texture);
    const PaintShape disc = PaintShape::Circle({64.0f, 64.0f}, 58.0f);
    p.Shadow(disc, {0.0f, 4.0f}, 4.0f, ArtPalette::shadow);
    // Only white and grey, like the track's fill, so the disc has no hue of its own.
    p.Fill(disc,
           Paint::Linear({0.0f, 6.0f}, {0.0f, 122.0f}, Color::white(), Color(0.62f, 0.62f, 0.62f, 1.0f)));
    p.InnerShadow(disc, {0.0f, -4.0f}, 5.0f, Color(0.0f, 0.0f, 0.0f, 0.35f));
    p.Stroke(disc, 3.0f, ArtPalette::outline);
    p.Fill(PaintShape::Ellipse({52.0f, 34.0f}, {26.0f, 11.0f}), Color(1.0f, 1.0f, 1.0f, 0.45f));
    return texture;
}

std::shared_ptr<platform::Texture2D> GameOverArt::PaintBonusShirt() {
    auto texture = ArtKit::Picture(128, 128, std::string(kBonusShirt));
    Painter p(*texture);
    // The corners start left of the neck and go clockwise, mirrored about x 64: 46 pairs with 82,
    // 24 with 104, 42 with 86. Moving a point on one side needs the same move on the other.
    const PaintShape shirt = PaintShape::Polygon({{46.0f, 30.0f},
                                                  {56.0f, 36.0f},
                                                  {72.0f, 36.0f},
                                                  {82.0f, 30.0f},
                                                  {104.0f, 44.0f},
                                                  {96.0f, 60.0f},
                                                  {86.0f, 55.0f},
                                                  {86.0f, 98.0f},
                                                  {42.0f, 98.0f},
                                                  {42.0f, 55.0f},
                                                  {32.0f, 60.0f},
                                                  {24.0f, 44.0f}});
    p.Shadow(shirt, {0.0f, 3.0f}, 3.0f, ArtPalette::shadow);
    p.Fill(shirt, Paint::Linear({0.0f, 30.0f}, {0.0f, 98.0f}, Hex(0xFFF8E6), Hex(0xE6D2A8)));
    p.Stroke(shirt, 3.0f, ArtPalette::outline);
    p.Stroke(PaintShape::Ellipse({64.0f, 36.0f}, {9.0f, 6.0f}), 2.5f, ArtPalette::outline);
    GoldStar(p, {64.0f, 70.0f}, 12.0f);
    return texture;
}

std::shared_ptr<platform::Texture2D> GameOverArt::PaintRateStars() {
    auto texture = ArtKit::Picture(384, 128, std::string(kRateStars));
    Painter p(*texture);
    GoldStar(p, {88.0f, 76.0f}, 40.0f);
    GoldStar(p, {296.0f, 76.0f}, 40.0f);
    // The middle star is larger and its centre is 14 px higher, which puts its lower tips at about
    // y 107, nearly level with the side stars' 108. About 13 px stay free between neighbours.
    GoldStar(p, {192.0f, 62.0f}, 56.0f);
    return texture;
}

std::shared_ptr<platform::Texture2D> GameOverArt::PaintBag() {
    constexpr int kSize = 256;
    auto texture = ArtKit::Picture(kSize, kSize, std::string(kBagAcorns));
    Painter p(*texture);
    // The ellipse at the foot rounds the flat bottom and carries the sack down to y 240, where its
    // gradient ends.
    const PaintShape sack = PaintShape::Polygon({{84.0f, 92.0f},
                                                 {172.0f, 92.0f},
                                                 {206.0f, 150.0f},
                                                 {214.0f, 206.0f},
                                                 {190.0f, 236.0f},
                                                 {66.0f, 236.0f},
                                                 {42.0f, 206.0f},
                                                 {50.0f, 150.0f}})
                                .Union(PaintShape::Ellipse({128.0f, 222.0f}, {80.0f, 18.0f}));
    // Acorns heaped in the mouth, behind the sack's rim.
    const auto acorn = AcornArt::PaintIcon();
    for (const auto& [x, y, size] : std::array<std::array<float, 3>, 5>{{{70.0f, 40.0f, 64.0f},
                                                                         {122.0f, 22.0f, 72.0f},
                                                                         {98.0f, 56.0f, 60.0f},
                                                                         {142.0f, 54.0f, 60.0f},
                                                                         {168.0f, 36.0f, 56.0f}}}) {
        // The x in the table marks a point a quarter of the way into the picture, and y is its
        // top: the first acorn, 64 px wide at x 70, starts at x 54. The sack, painted next from y
        // 92 down, hides the lower parts.
        p.DrawImage(*acorn, platform::Rect{x - size * 0.25f, y, size, size});
    }
    p.Shadow(sack, {0.0f, 6.0f}, 6.0f, ArtPalette::shadow);
    p.Fill(sack, Paint::Linear({0.0f, 92.0f}, {0.0f, 240.0f}, Hex(0xD9B77E), Hex(0x8A6234)));
    p.SetClip(sack);
    for (int i = 0; i < 14; ++i) {  // the weave
        const float y = 100.0f + static_cast<float>(i) * 10.0f;
        // These strips run from x 30 to 230, wider than the sack's 42 to 214, and rely on the clip
        // to end at its edge.
        p.Fill(PaintShape::Rectangle({30.0f, y, 200.0f, 2.0f}), Color(0.35f, 0.22f, 0.08f, 0.18f));
    }
    p.ClearClip();
    // Shaded after the weave so that the threads darken along with the cloth.
    p.InnerShadow(sack, {-6.0f, -6.0f}, 10.0f, Color(0.3f, 0.18f, 0.05f, 0.45f));
    p.Stroke(sack, 4.0f, ArtPalette::outline);
    const PaintShape tie = PaintShape::RoundedRect({78.0f, 100.0f, 100.0f, 20.0f}, 9.0f);
    p.Fill(tie, Paint::Linear({0.0f, 100.0f}, {0.0f, 120.0f}, ArtPalette::bannerRedLight,
                              ArtPalette::bannerRedDark));
    p.Stroke(tie, 3.0f, ArtPalette::outline);
    // An acorn stamped on the front.
    p.DrawImage(*acorn, platform::Rect{96.0f, 138.0f, 64.0f, 64.0f}, Color(0.45f, 0.28f, 0.1f, 0.55f));
    return texture;
}

// Both packs share one box. The flag picks the texture's name, the colours and the sign on the
// badge: true gives red with a heart, false gives teal with an arrow.
std::shared_ptr<platform::Texture2D> GameOverArt::PaintPack(bool revive) {
    constexpr int kSize = 256;
    auto texture = ArtKit::Picture(kSize, kSize, std::string(revive ? kRevivePack : kHeadstartPack));
    Painter p(*texture);
    const Color light = revive ? ArtPalette::bannerRedLight : ArtPalette::buttonTealLight;
    const Color mid = revive ? ArtPalette::bannerRed : ArtPalette::buttonTeal;
    const Color dark = revive ? ArtPalette::bannerRedDark : ArtPalette::buttonTealDark;
    // A box seen from a little above: the lid's top, then the front.
    const PaintShape top =
        PaintShape::Polygon({{48.0f, 70.0f}, {128.0f, 40.0f}, {208.0f, 70.0f}, {128.0f, 100.0f}});
    const PaintShape front = PaintShape::Polygon({{48.0f, 70.0f},
                                                  {128.0f, 100.0f},
                                                  {208.0f, 70.0f},
                                                  {208.0f, 196.0f},
                                                  {128.0f, 230.0f},
                                                  {48.0f, 196.0f}});
    // Used only for the shadow and the outer outline; the three faces are filled one by one, as
    // each has its own shading.
    const PaintShape box = top.Union(front);
    p.Shadow(box, {0.0f, 6.0f}, 6.0f, ArtPalette::shadow);
    // The faces shade sideways. The left one ends dark at x 128 while the right one starts there
    // at the middle tone, and this step makes the corner stand out.
    p.Fill(PaintShape::Polygon({{48.0f, 70.0f}, {128.0f, 100.0f}, {128.0f, 230.0f}, {48.0f, 196.0f}}),
           Paint::Linear({48.0f, 0.0f}, {128.0f, 0.0f}, mid, dark));
    p.Fill(PaintShape::Polygon({{128.0f, 100.0f}, {208.0f, 70.0f}, {208.0f, 196.0f}, {128.0f, 230.0f}}),
           Paint::Linear({128.0f, 0.0f}, {208.0f, 0.0f}, mid, light));
    p.Fill(top, Paint::Linear({0.0f, 40.0f}, {0.0f, 100.0f}, light, mid));
    // A brass band round the box, under the badge.
    for (const auto& band :
         {std::array<Vector2, 4>{{{48.0f, 118.0f}, {128.0f, 148.0f}, {128.0f, 164.0f}, {48.0f, 134.0f}}},
          std::array<Vector2, 4>{{{128.0f, 148.0f}, {208.0f, 118.0f}, {208.0f, 134.0f}, {128.0f, 164.0f}}}}) {
        // Each strip falls or rises 30 px over 80, just like the lid's front edges, so the band
        // follows the box's slant. Both meet at x 128 between y 148 and 164, and their common
        // gradient makes the brass match there.
        const PaintShape strip = PaintShape::Polygon({band[0], band[1], band[2], band[3]});
        p.Fill(strip,
               Paint::Linear({0.0f, 118.0f}, {0.0f, 164.0f}, ArtPalette::brassLight, ArtPalette::brassDark));
        p.Stroke(strip, 2.0f, ArtPalette::outline);
    }
    p.Stroke(box, 4.0f, ArtPalette::outline);
    p.Stroke(PaintShape::Polygon({{48.0f, 70.0f}, {128.0f, 100.0f}, {208.0f, 70.0f}}), 3.0f,
             ArtPalette::outline);
    // The merged outline has no lines inside the silhouette, so the near vertical edge is drawn by
    // hand, 4 px wide around x 128. Coming after the brass band, it also marks the fold there.
    p.Fill(PaintShape::Rectangle({126.0f, 100.0f, 4.0f, 130.0f}), ArtPalette::outline);
    // The badge on the front: a heart for a revive, an up-arrow for a head start.
    const Vector2 c(88.0f, 152.0f);
    // Centred across the left face, halfway between x 48 and 128, and painted over the band.
    const PaintShape disc = PaintShape::Circle(c, 30.0f);
    p.Fill(disc, Paint::Linear({0.0f, c.y - 30.0f}, {0.0f, c.y + 30.0f}, ArtPalette::brassShine,
                               ArtPalette::brass));
    p.Stroke(disc, 3.0f, ArtPalette::outline);
    if (revive) {
        // Two lobes and a downward triangle joined into one shape, so the outline runs round the
        // heart and not through it. The triangle is 34 px wide, close to the 35 px the lobes span.
        const PaintShape heart =
            PaintShape::Circle(c + Vector2(-8.0f, -5.0f), 9.5f)
                .Union(PaintShape::Circle(c + Vector2(8.0f, -5.0f), 9.5f))
                .Union(PaintShape::Polygon(
                    {c + Vector2(-17.0f, -1.0f), c + Vector2(17.0f, -1.0f), c + Vector2(0.0f, 18.0f)}));
        p.Fill(heart, ArtPalette::bannerRed);
        p.Stroke(heart, 2.5f, ArtPalette::outline);
    } else {
        // Seven corners from the tip clockwise, mirrored about the badge's centre: a head 32 px
        // wide and a shaft 12 px wide, 38 px high in all.
        const PaintShape arrow = PaintShape::Polygon({c + Vector2(0.0f, -20.0f), c + Vector2(16.0f, -2.0f),
                                                      c + Vector2(6.0f, -2.0f), c + Vector2(6.0f, 18.0f),
                                                      c + Vector2(-6.0f, 18.0f), c + Vector2(-6.0f, -2.0f),
                                                      c + Vector2(-16.0f, -2.0f)});
        p.Fill(arrow, ArtPalette::buttonTealDark);
        p.Stroke(arrow, 2.5f, ArtPalette::outline);
    }
    // A bow of ribbon on the lid.
    const PaintShape bow = PaintShape::Ellipse({110.0f, 52.0f}, {20.0f, 12.0f})
                               .Union(PaintShape::Ellipse({146.0f, 52.0f}, {20.0f, 12.0f}));
    p.Fill(bow, Paint::Linear({0.0f, 40.0f}, {0.0f, 64.0f}, ArtPalette::brassShine, ArtPalette::brass));
    p.Stroke(bow, 3.0f, ArtPalette::outline);
    // The knot covers the small overlap of the two loops, x 126 to 130, and so comes after them.
    p.Fill(PaintShape::Circle({128.0f, 54.0f}, 9.0f), ArtPalette::brassLight);
    p.Stroke(PaintShape::Circle({128.0f, 54.0f}, 9.0f), 2.5f, ArtPalette::outline);
    return texture;
}

void GameOverArt::Register() {
    static bool done = false;
    if (done) {
        return;
    }
    done = true;
    // Both bar pictures have their corner centres 30 px in: 4 + 26 for the rim, 12 + 18 for the
    // groove and fill. Borders of 30 therefore keep the rounding out of the stretched middle,
    // which is 196 x 4 px. Changing an inset or a radius means changing this too.
    const platform::Vector4 bar{30.0f, 30.0f, 30.0f, 30.0f};
    SpriteLibrary::Register(std::string(kTrack), [bar] {
        return ArtKit::ToSprite(PaintTrack(), {0.5f, 0.5f}, bar);
    });
    SpriteLibrary::Register(std::string(kTrackFill), [bar] {
        return ArtKit::ToSprite(PaintTrackFill(), {0.5f, 0.5f}, bar);
    });
    for (int stage = 0; stage < 5; ++stage) {
        // The number is captured by value, so each closure keeps its own stage after the loop has
        // moved on. Stage 4 reaches the default case in PaintStage, and so would any stage added
        // to this loop without a case there.
        SpriteLibrary::Register(StageIcon(stage), [stage] { return ArtKit::ToSprite(PaintStage(stage)); });
    }
    SpriteLibrary::Register(std::string(kMarker), [] { return ArtKit::ToSprite(PaintMarker()); });
    SpriteLibrary::Register(std::string(kNewBest), [] { return ArtKit::ToSprite(PaintNewBest()); });
    SpriteLibrary::Register(std::string(kBonusDisc), [] { return ArtKit::ToSprite(PaintBonusDisc()); });
    SpriteLibrary::Register(std::string(kBonusShirt), [] { return ArtKit::ToSprite(PaintBonusShirt()); });
    SpriteLibrary::Register(std::string(kRateStars), [] { return ArtKit::ToSprite(PaintRateStars()); });
    SpriteLibrary::Register(std::string(kBagAcorns), [] { return ArtKit::ToSprite(PaintBag()); });
    // The flag must match the name given here, because PaintPack picks the texture's name from the
    // flag by itself.
    SpriteLibrary::Register(std::string(kHeadstartPack), [] { return ArtKit::ToSprite(PaintPack(false)); });
    SpriteLibrary::Register(std::string(kRevivePack), [] { return ArtKit::ToSprite(PaintPack(true)); });
}

}  // namespace Art
