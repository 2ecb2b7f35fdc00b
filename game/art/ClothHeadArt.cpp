/*
 * Paints the raccoon's headwear from vector shapes, one free function per item, and hands the
 * functions over as one table for the "Head" slot. Each function gets a ClothPen and works from
 * back to front in pixels from the head's centre, with y growing downwards, so the order of its
 * calls decides what covers what. A true flag on a pen call marks a part as dyed; those parts
 * start from white or grey, while the others carry their own colour. The functions share no
 * changing state, just the colour constants and the shape helpers Dome and Horn.
 */
#include "game/art/ClothHeadArt.hpp"

#include <cmath>
#include <vector>

#include "game/art/ArtPalette.hpp"
#include "game/art/ClothArt.hpp"
#include "game/art/ClothPen.hpp"

namespace Art {

namespace {

using S = PaintShape;
using R = platform::Rect;

// Pixels from the head's centre: the skull's top is at y -30, its sides at x +-34, the ears rise from
// (+-25, -25) to about (+-36, -54), the eyes are at (+-14, 1) and the nose at (0, 14).
constexpr ClothArt::Frame kFrame{136, 150, {68.0f, 106.0f}};

constexpr Color kGold = Hex(0xE9B730);
constexpr Color kSilver = Hex(0xB9C2CC);
constexpr Color kIron = Hex(0x6D7480);
constexpr Color kBlack = Hex(0x2A2A30);
// The off-white of trim that keeps its colour under a dye, such as the mushroom's spots and the
// bandana's dots. Dyed parts start from Color::white() instead, so the two are not
// interchangeable.
constexpr Color kWhite = Hex(0xF4F1EA);
constexpr Color kRed = Hex(0xD6372E);

// The top of a dome: an ellipse cut off flat at y.
S Dome(Vector2 centre, Vector2 radii, float cutY) {
    // The rectangle starts 2 px outside the ellipse at the left, right and top, so that its bottom
    // edge alone does the cutting. For centre (0, -26), radii (36, 28) and cutY -16 it starts at y
    // -56 and is 40 high, ending at -16. cutY must lie below the ellipse's top, or the height
    // would shrink to nothing or turn negative.
    return S::Ellipse(centre, radii)
        .Intersect(S::Rectangle(R(centre.x - radii.x - 2.0f, centre.y - radii.y - 2.0f, radii.x * 2.0f + 4.0f,
                                  cutY - (centre.y - radii.y - 2.0f))));
}

// A curved horn from its root to its tip, thinning as it goes.
S Horn(Vector2 root, Vector2 bend, Vector2 tip, float width) {
    // The horn is a quadratic Bezier curve sampled at 11 points, with one edge collected on either
    // side of it. The bend only pulls at the curve, which doesn't pass through it: root (28, -30),
    // bend (56, -38) and tip (52, -78) give a midpoint of (48, -46).
    std::vector<Vector2> outer;
    std::vector<Vector2> inner;
    for (int i = 0; i <= 10; ++i) {
        const float t = static_cast<float>(i) / 10.0f;
        const Vector2 a = root * ((1 - t) * (1 - t)) + bend * (2 * (1 - t) * t) + tip * (t * t);
        // The curve's derivative at t, which gives the direction of travel. Turned by a quarter
        // and scaled to length 1 it becomes the normal n along which the two edges are set off.
        const Vector2 d = (bend - root) * (2 * (1 - t)) + (tip - bend) * (2 * t);
        // The small addition keeps the division below from hitting zero when points coincide and
        // the curve has no direction.
        const float len = std::sqrt(d.x * d.x + d.y * d.y) + 1e-4f;
        const Vector2 n{-d.y / len, d.x / len};
        // Half the thickness, falling evenly to a tenth at the tip: a width of 15 gives 7.5 px to
        // either side at the root and 0.75 px at the end. Stopping short of zero keeps the tip
        // slightly blunt.
        const float w = width * (1.0f - t * 0.9f) * 0.5f;
        outer.push_back(a + n * w);
        inner.push_back(a - n * w);
    }
    // The second edge is added backwards, so the outline runs up one side and down the other.
    // Added in its own order, it would jump from tip to root and the polygon would cross itself.
    for (auto it = inner.rbegin(); it != inner.rend(); ++it) {
        outer.push_back(*it);
    }
    return S::Polygon(outer);
}

void BaseballCap(ClothPen& p) {
    const S crown = Dome({0, -26}, {36, 28}, -16);
    p.Piece(crown, kRed);
    p.Fill(Dome({0, -26}, {14, 27}, -17), kWhite);
    p.Line({0, -53}, {0, -18}, 1.2f, Hex(0x8E1F1A));
    // The brim comes after the crown because it covers the crown's flat cut at y -16: it reaches
    // from y -24 to -10.
    p.Piece(S::Ellipse({0, -17}, {42, 7}), Hex(0xB82A22));
    p.Piece(S::Circle({0, -54}, 4), kRed, false, 1.4f);
    p.Shine(Dome({-10, -36}, {16, 12}, -30));
}

void PropellerBeanie(ClothPen& p) {
    const S cap = Dome({0, -24}, {31, 24}, -12);
    p.Piece(cap, Hex(0x2E6FD8));
    // The stripes are 80 px wide but the cap is at most 62, so the clip trims them to its curve.
    // It has to be lifted before the shaft is drawn, since that rises from the cap's top at y -48
    // to -58 and would be cut away.
    p.Clip(cap);
    for (float y : {-40.0f, -28.0f}) {
        p.Fill(S::Rectangle(R(-40, y, 80, 6)), Hex(0xF2C230));
    }
    p.Fill(S::Rectangle(R(-40, -18, 80, 6)), kRed);
    p.Unclip();
    p.Line({0, -48}, {0, -58}, 3.0f, kIron);
    p.Piece(S::Ellipse({-14, -60}, {14, 4}), kRed, false, 1.4f);
    p.Piece(S::Ellipse({14, -60}, {14, 4}), Hex(0x3FB54A), false, 1.4f);
    p.Metal(S::Circle({0, -60}, 3.5f), kGold);
}

void Tricorne(ClothPen& p) {
    const S hat = S::Polygon({{-56, -24}, {-30, -58}, {0, -50}, {30, -58}, {56, -24}, {0, -14}});
    // Only the painted shape is grown by 2 px; the gold trim below uses nearly the ungrown corners
    // and so lies a little inside the black edge.
    p.Piece(hat.Grown(2.0f), kBlack, false, 2.4f);
    p.Fill(S::Polygon({{-50, -25}, {0, -17}, {50, -25}, {0, -21}}), kGold);
    p.Line({-52, -26}, {-29, -55}, 2.0f, kGold);
    p.Line({52, -26}, {29, -55}, 2.0f, kGold);
    // A skull and bones at the front.
    p.Line({-9, -28}, {9, -42}, 2.6f, kWhite);
    p.Line({9, -28}, {-9, -42}, 2.6f, kWhite);
    // The skull follows the bones to hide the place where they cross, at (0, -35), leaving just
    // their ends in view.
    p.Fill(S::Circle({0, -37}, 6.5f), kWhite);
    p.Fill(S::Circle({-2.5f, -37}, 1.6f), kBlack);
    p.Fill(S::Circle({2.5f, -37}, 1.6f), kBlack);
}

void GasMask(ClothPen& p) {
    // The straps go first so that their inner ends, at x +-20, vanish under the face piece.
    p.Line({-34, -10}, {-20, -4}, 4.0f, Hex(0x3B3B36));
    p.Line({34, -10}, {20, -4}, 4.0f, Hex(0x3B3B36));
    const S face = S::Ellipse({0, 8}, {30, 26});
    p.Piece(face, Hex(0x59604B), false, 2.4f);
    for (float s : {-1.0f, 1.0f}) {
        // Rim and lens share the eye's centre at (+-14, 1). Radius 11.5 under radius 8.5 leaves a
        // 3 px metal ring, so the rim must be painted before the glass.
        p.Metal(S::Circle({s * 14, 1}, 11.5f), kIron);
        p.Glass(S::Circle({s * 14, 1}, 8.5f), Hex(0x7FB7A8, 0.9f), 1.6f);
    }
    p.Metal(S::RoundedRect(R(-10, 18, 20, 16), 5), kIron);
    p.Piece(S::Ellipse({0, 36}, {12, 8}), Hex(0x393B34), false, 1.8f);
    for (float x : {-6.0f, 0.0f, 6.0f}) {
        p.Line({x, 31}, {x, 40}, 1.6f, Hex(0x1D1D1A));
    }
}

void Headphones(ClothPen& p) {
    std::vector<Vector2> band;
    for (int i = 0; i <= 20; ++i) {
        // The angle runs from pi to two pi, where the sine is negative. As y grows downwards this
        // puts the arc over the head: from (-40, -2) through (0, -42) to (40, -2).
        const float a = 3.14159f * (1.0f + static_cast<float>(i) / 20.0f);
        band.push_back({std::cos(a) * 40.0f, -2.0f + std::sin(a) * 40.0f});
    }
    // The first segment seeds the union and the loop adds the other 19 of the 20. The capsules'
    // round ends overlap at the joints, which keeps the band smooth and lets it be painted as one
    // piece.
    S arc = S::Capsule(band[0], band[1], 4.0f);
    for (std::size_t i = 1; i + 1 < band.size(); ++i) {
        arc = arc.Union(S::Capsule(band[i], band[i + 1], 4.0f));
    }
    p.Piece(arc.Cached(4.0f), kBlack, false, 1.6f);
    for (float s : {-1.0f, 1.0f}) {
        p.Piece(S::RoundedRect(R(s * 40 - 9, -14, 18, 28), 8), Hex(0xD63A3A), false, 2.0f);
        // A rectangle is placed by its left edge, so multiplying by s alone would not mirror it.
        // The two offsets do that: the left pad covers x -47 to -37, the right one 37 to 47.
        p.Piece(S::RoundedRect(R(s * 40 - (s < 0 ? 7 : 3), -10, 10, 20), 5), kBlack, false, 1.4f);
    }
}

void Beret(ClothPen& p) {
    // The floppy top sits 6 px to the right of the part that hugs the skull. Joining the two
    // before painting avoids a seam between them.
    const S beret = S::Ellipse({6, -30}, {40, 15}).Union(S::Ellipse({0, -22}, {34, 10}));
    p.Piece(beret.Cached(4.0f), Hex(0x9B1D30));
    p.Piece(S::Capsule({6, -45}, {8, -50}, 2.5f), Hex(0x9B1D30), false, 1.2f);
    p.Fill(S::Ellipse({0, -15}, {33, 3}), Hex(0x5E0E1B));
    p.Shine(S::Ellipse({-6, -36}, {20, 7}));
}

void TopHat(ClothPen& p) {
    p.Piece(S::Ellipse({0, -24}, {42, 8}), kBlack, false, 2.2f);
    const S tube = S::Polygon({{-24, -24}, {-27, -84}, {27, -84}, {24, -24}});
    p.Piece(tube, kBlack, false, 2.2f);
    p.Piece(S::Ellipse({0, -84}, {27, 6}), Hex(0x3A3A42), false, 2.0f);
    // The tube widens from 24 to 27 px at either side as it rises, so the ribbon's corners widen
    // too, from 24.5 to 25.4, to keep to its slanting sides.
    p.Fill(S::Polygon({{-24.5f, -36}, {-25.4f, -46}, {25.4f, -46}, {24.5f, -36}}), kRed);
    p.Shine(S::Rectangle(R(-20, -80, 9, 52)), 0.25f);
}

void SpikyHair(ClothPen& p) {
    // The points from (28, -20) over (0, -26) to (-28, -18) are the hairline. It stays well above
    // the eyes at y 1, and the other points make the spikes.
    const S hair = S::Polygon({{-40, -2},
                               {-48, -30},
                               {-34, -34},
                               {-44, -64},
                               {-22, -50},
                               {-20, -90},
                               {-4, -58},
                               {8, -96},
                               {14, -58},
                               {34, -80},
                               {30, -46},
                               {52, -52},
                               {38, -28},
                               {50, -8},
                               {28, -20},
                               {0, -26},
                               {-28, -18}})
                       .Grown(1.5f)
                       .Cached(4.0f);
    p.Piece(hair, Hex(0xF5D33A), false, 2.2f);
    p.Fill(S::Polygon({{-18, -46}, {-12, -80}, {-8, -52}}), Hex(0xFFF2A6));
    p.Fill(S::Polygon({{8, -52}, {10, -84}, {16, -56}}), Hex(0xFFF2A6));
    p.Fill(S::Polygon({{-38, -30}, {-36, -56}, {-26, -44}}), Hex(0xFFF2A6));
}

void BunnyHood(ClothPen& p) {
    // The ears are painted before the hood, whose top edge then covers their round lower ends. The
    // pink strip has radius 4.5 inside 9.5, leaving 5 px of white on both sides.
    for (float s : {-1.0f, 1.0f}) {
        const S ear = S::Capsule({s * 14, -44}, {s * 16, -94}, 9.5f);
        p.Piece(ear, kWhite);
        p.Fill(S::Capsule({s * 14, -52}, {s * 15.6f, -88}, 4.5f), Hex(0xF2A7B6));
    }
    const S hood = Dome({0, -18}, {38, 28}, -6);
    p.Piece(hood, kWhite);
    p.Fill(S::Ellipse({0, -8}, {36, 4}), Hex(0xD8D2C8));
}

void BatCowl(ClothPen& p) {
    // The lower edge rises to y -10 above the eyes at (+-14, 1) and dips to (0, 8) between them,
    // so it forms a nose guard without covering the eyes' centres.
    const S cowl = S::Polygon({{-38, -6},
                               {-40, -34},
                               {-34, -70},
                               {-20, -40},
                               {20, -40},
                               {34, -70},
                               {40, -34},
                               {38, -6},
                               {24, -6},
                               {14, -10},
                               {6, -4},
                               {0, 8},
                               {-6, -4},
                               {-14, -10},
                               {-24, -6}})
                       .Grown(1.0f)
                       .Cached(4.0f);
    p.Piece(cowl, Hex(0x30323C), false, 2.4f);
    p.Shine(S::Ellipse({-14, -28}, {14, 10}), 0.25f);
    p.Fill(S::Polygon({{-4, -26},
                       {0, -18},
                       {4, -26},
                       {10, -24},
                       {14, -30},
                       {6, -30},
                       {0, -34},
                       {-6, -30},
                       {-14, -30},
                       {-10, -24}}),
           kGold);
}

void CowboyHat(ClothPen& p) {
    const S brim =
        S::Polygon({{-58, -30}, {-44, -20}, {0, -16}, {44, -20}, {58, -30}, {40, -26}, {0, -26}, {-40, -26}})
            .Grown(2.5f);
    p.Piece(brim, Color::white(), true);
    const S crown =
        S::Polygon({{-26, -26}, {-30, -58}, {-12, -66}, {0, -58}, {12, -66}, {30, -58}, {26, -26}})
            .Grown(1.5f);
    p.Piece(crown, Color::white(), true);
    // The crown's sides move out by 4 px over 32 px of height, an eighth of a pixel per pixel.
    // From 26 at y -26 that makes 26.5 at y -30 and 27.5 at y -38, the ribbon's corners. The
    // ribbon is not dyed and keeps its brown on a hat of another colour.
    p.Fill(S::Polygon({{-26.5f, -30}, {-27.5f, -38}, {27.5f, -38}, {26.5f, -30}}), Hex(0x4A3020));
    p.Metal(S::Circle({0, -34}, 3.0f), kSilver, 1.0f);
    p.Line({-6, -58}, {0, -52}, 1.4f, Hex(0x9A9A9A), true);
    p.Line({6, -58}, {0, -52}, 1.4f, Hex(0x9A9A9A), true);
}

void MushroomCap(ClothPen& p) {
    p.Piece(S::Ellipse({0, -14}, {44, 8}), kWhite);
    for (float x = -36; x <= 36; x += 8) {
        p.Line({x * 0.9f, -12}, {x, -17}, 1.0f, Hex(0xC9BFAE));
    }
    const S cap = Dome({0, -18}, {54, 44}, -12);
    p.Piece(cap, Color::white(), true, 2.4f);
    p.Clip(cap);
    // Each entry is a spot's centre and radius. The spots are filled without the dye flag, so they
    // stay pale on a dyed cap.
    for (const auto& [c, r] : std::vector<std::pair<Vector2, float>>{{{-26, -36}, 8},
                                                                     {{4, -52}, 9},
                                                                     {{30, -34}, 7},
                                                                     {{-6, -28}, 5},
                                                                     {{44, -20}, 5},
                                                                     {{-44, -20}, 5}}) {
        p.Fill(S::Circle(c, r), kWhite);
    }
    p.Unclip();
    p.Shine(S::Ellipse({-18, -46}, {20, 10}), 0.3f);
}

void Bandana(ClothPen& p) {
    const S wrap = Dome({0, -20}, {36, 26}, -8);
    p.Piece(wrap, Color::white(), true);
    p.Clip(wrap);
    for (const Vector2 dot : std::vector<Vector2>{
             {-20, -30}, {0, -38}, {20, -30}, {-10, -20}, {10, -20}, {-26, -16}, {26, -16}, {0, -26}}) {
        p.Fill(S::Circle(dot, 2.2f), kWhite);
    }
    p.Unclip();
    // The knot and its tails at the side.
    p.Piece(S::Circle({36, -14}, 6), Color::white(), true, 1.6f);
    p.Piece(S::Polygon({{38, -12}, {56, -2}, {50, 6}, {36, -8}}), Color::white(), true, 1.6f);
    p.Piece(S::Polygon({{40, -16}, {60, -18}, {58, -8}, {40, -11}}), Color::white(), true, 1.6f);
}

void Crown(ClothPen& p) {
    const S crown = S::Polygon(
        {{-26, -24}, {-30, -60}, {-16, -42}, {-8, -66}, {0, -46}, {8, -66}, {16, -42}, {30, -60}, {26, -24}});
    p.Metal(crown, kGold, 2.0f);
    // The band reaches 1 px beyond the crown's foot at either side and covers its lower edge at y
    // -24. The gems sit on it at y -28 and must come later.
    p.Metal(S::RoundedRect(R(-27, -32, 54, 9), 3), Hex(0xD79E22), 1.6f);
    // The balls sit 2 px above the four outer spikes, at y -62 and -68 over points at -60 and -66.
    for (const Vector2 tip : std::vector<Vector2>{{-30, -62}, {-8, -68}, {8, -68}, {30, -62}}) {
        p.Metal(S::Circle(tip, 3.2f), kGold, 1.2f);
    }
    p.Glass(S::Ellipse({0, -28}, {5, 3.5f}), Hex(0xD0213B), 1.2f);
    p.Glass(S::Circle({-16, -28}, 3), Hex(0x2E6FD8), 1.0f);
    p.Glass(S::Circle({16, -28}, 3), Hex(0x3FB54A), 1.0f);
}

void WizardHat(ClothPen& p) {
    p.Piece(S::Ellipse({0, -22}, {50, 9}), Color::white(), true, 2.2f);
    const S cone =
        S::Polygon({{-28, -24}, {-18, -60}, {0, -88}, {22, -104}, {14, -78}, {12, -54}, {28, -24}});
    p.Piece(cone.Grown(1.0f), Color::white(), true, 2.2f);
    p.Fill(S::Polygon({{-27, -28}, {-24, -38}, {24, -38}, {27, -28}}), Hex(0xE3C04A));
    // Stars and a moon, stitched in silver.
    p.Fill(S::Polygon({{-6, -62},
                       {-4, -56},
                       {2, -56},
                       {-3, -52},
                       {-1, -46},
                       {-6, -50},
                       {-11, -46},
                       {-9, -52},
                       {-14, -56},
                       {-8, -56}}),
           kGold);
    // Taking a circle of radius 3.5, shifted right and up, out of one of radius 4 leaves a
    // crescent. It is about 2.7 px thick at the lower left and open at the upper right.
    p.Fill(S::Circle({12, -72}, 4).Subtract(S::Circle({14, -73}, 3.5f)), kGold);
}

void MouseHood(ClothPen& p) {
    for (float s : {-1.0f, 1.0f}) {
        p.Piece(S::Circle({s * 36, -44}, 19), Hex(0x8F8F99));
        p.Fill(S::Circle({s * 36, -43}, 12), Hex(0xF2A7B6));
    }
    const S hood = Dome({0, -18}, {38, 28}, -6);
    p.Piece(hood, Hex(0x8F8F99));
    p.Fill(S::Ellipse({0, -8}, {36, 4}), Hex(0x6E6E78));
}

void VikingHelmet(ClothPen& p) {
    for (float s : {-1.0f, 1.0f}) {
        // The horns precede the dome because their roots at (+-28, -30) lie inside it and are
        // hidden by it. Multiplying each x by s mirrors the whole curve.
        p.Piece(Horn({s * 28, -30}, {s * 56, -38}, {s * 52, -78}, 15).Cached(4.0f), Hex(0xEFE3C6));
    }
    const S dome = Dome({0, -20}, {34, 30}, -12);
    p.Metal(dome, kIron, 2.2f);
    p.Metal(S::RoundedRect(R(-35, -20, 70, 9), 3), Hex(0x8C6A3A), 1.6f);
    p.Metal(S::Rectangle(R(-3, -50, 6, 32)), Hex(0x8C6A3A), 1.2f);
    for (float x : {-26.0f, -13.0f, 13.0f, 26.0f}) {
        // The rivets lie at y -15.5, the middle of the brow band, which runs from -20 to -11.
        p.Metal(S::Circle({x, -15.5f}, 2), kSilver, 0.8f);
    }
}

void ClownHair(ClothPen& p) {
    for (float s : {-1.0f, 1.0f}) {
        S puff = S::Circle({s * 40, -20}, 13);
        for (const Vector2 c : std::vector<Vector2>{{46, -6}, {52, -22}, {34, -34}, {44, -38}, {30, 4}}) {
            // One side is built from six overlapping circles merged into a single shape, so no
            // edges show where they meet.
            puff = puff.Union(S::Circle({s * c.x, c.y}, 10));
        }
        p.Piece(puff.Cached(4.0f), Color::white(), true, 2.0f);
        for (const Vector2 c : std::vector<Vector2>{{44, -22}, {38, -8}, {40, -36}}) {
            // The shift by -2 is deliberately outside the mirroring by s: on both sides the
            // highlight moves left and up, as if lit from the same direction.
            p.Fill(S::Circle({s * c.x - 2, c.y - 2}, 3), Hex(0xFFFFFF), true);
        }
    }
    S tuft = S::Circle({0, -36}, 9).Union(S::Circle({-9, -32}, 7)).Union(S::Circle({9, -32}, 7));
    p.Piece(tuft.Cached(4.0f), Color::white(), true, 1.8f);
}

void SpaceHelmet(ClothPen& p) {
    const S helmet = S::Ellipse({0, -4}, {40, 38});
    p.Piece(helmet, Hex(0x55744A), false, 2.4f);
    p.Piece(S::RoundedRect(R(-8, -44, 16, 22), 4), Hex(0x6E8F60), false, 1.6f);
    const S visor = S::RoundedRect(R(-30, -12, 60, 24), 11);
    p.Glass(visor, Hex(0xE2A227), 2.2f);
    p.Fill(S::Rectangle(R(-40, 22, 80, 3)), Hex(0x3C5234));
    p.Shine(S::Ellipse({-16, -24}, {16, 10}), 0.3f);
}

void GauchoHatAndMask(ClothPen& p) {
    // The eye holes are cut out of the mask at the eyes' centres, so the raccoon's own eyes show
    // through. Painting ellipses on top would hide them.
    const S band = S::RoundedRect(R(-38, -8, 76, 16), 7)
                       .Subtract(S::Ellipse({-14, 1}, {8, 5.5f}))
                       .Subtract(S::Ellipse({14, 1}, {8, 5.5f}));
    p.Piece(band.Cached(4.0f), kBlack, false, 1.8f);
    p.Piece(S::Polygon({{38, -4}, {52, 6}, {46, 12}, {36, 4}}), kBlack, false, 1.6f);
    p.Piece(S::Ellipse({0, -26}, {50, 8}), kBlack, false, 2.2f);
    p.Piece(S::Polygon({{-24, -28}, {-22, -48}, {22, -48}, {24, -28}}), kBlack, false, 2.2f);
    p.Fill(S::Polygon({{-23.5f, -32}, {-23, -38}, {23, -38}, {23.5f, -32}}), Hex(0x5C5C66));
}

void NinjaHeadband(ClothPen& p) {
    const S band = S::Polygon({{-36, -22}, {36, -22}, {37, -8}, {-37, -8}});
    p.Piece(band, Hex(0x2F4F9E), false, 1.8f);
    p.Piece(S::Polygon({{36, -18}, {58, -6}, {54, 2}, {36, -10}}), Hex(0x2F4F9E), false, 1.6f);
    p.Piece(S::Polygon({{36, -14}, {60, -20}, {60, -12}, {37, -9}}), Hex(0x2F4F9E), false, 1.6f);
    const S plate = S::RoundedRect(R(-16, -22, 32, 14), 3);
    // The plate is exactly as high as the band, y -22 to -8, and covers its middle. The swirl's
    // four strokes then join end to end on it.
    p.Metal(plate, kSilver, 1.4f);
    // An engraved swirl.
    p.Line({-5, -15}, {4, -18}, 1.2f, Hex(0x4E5660));
    p.Line({4, -18}, {5, -12}, 1.2f, Hex(0x4E5660));
    p.Line({5, -12}, {-1, -12}, 1.2f, Hex(0x4E5660));
    p.Line({-1, -12}, {0, -15}, 1.2f, Hex(0x4E5660));
}

void DragonHelmet(ClothPen& p) {
    for (float s : {-1.0f, 1.0f}) {
        p.Piece(Horn({s * 24, -40}, {s * 40, -70}, {s * 14, -92}, 14).Cached(4.0f), Hex(0xD9CCAE));
    }
    // The cheek guards start at y -4 and -2, above the dome's cut at 0. That overlap fuses them
    // with the dome into one metal piece.
    const S helm = Dome({0, -14}, {38, 34}, 0)
                       .Union(S::Polygon({{-38, -4}, {-30, 14}, {-26, -2}}))
                       .Union(S::Polygon({{38, -4}, {30, 14}, {26, -2}}));
    p.Metal(helm.Cached(4.0f), Hex(0x5E636E), 2.2f);
    p.Metal(S::Polygon({{-4, -14}, {4, -14}, {3, 10}, {0, 14}, {-3, 10}}), Hex(0x7C828E), 1.4f);
    // These sockets are dark paint on the helm, not holes as in GauchoHatAndMask, so they must
    // follow the helm.
    p.Fill(S::Ellipse({-14, -4}, {9, 5}), Hex(0x1A1A20));
    p.Fill(S::Ellipse({14, -4}, {9, 5}), Hex(0x1A1A20));
    p.Metal(S::RoundedRect(R(-36, -22, 72, 6), 2), Hex(0x9E7B3E), 1.2f);
}

void Pompadour(ClothPen& p) {
    // A slicked quiff: the back hair over the skull, the front rolled up and forward.
    const S back = Dome({0, -22}, {37, 24}, -8);
    p.Piece(back, Hex(0x3B2216), false, 2.0f);
    const S quiff = S::Ellipse({6, -46}, {30, 15}).Union(S::Ellipse({26, -48}, {18, 11})).Cached(4.0f);
    p.Piece(quiff, Hex(0x553220), false, 2.2f);
    // The strands are longer than the quiff is wide at their heights: the lowest starts at (-22,
    // -36), outside the shape. The clip trims them to the roll and ends before the strokes on the
    // back hair, which lie outside it.
    p.Clip(quiff);
    for (float y : {-56.0f, -49.0f, -42.0f}) {
        p.Line({-22, y + 6}, {40, y - 2}, 1.6f, Hex(0x7D4F33));
    }
    p.Unclip();
    p.Shine(S::Ellipse({2, -52}, {22, 6}), 0.5f);
    p.Line({-30, -16}, {-20, -32}, 1.4f, Hex(0x6A4028));
    p.Line({30, -16}, {20, -30}, 1.4f, Hex(0x6A4028));
}

// Each row holds a number, a dye flag and the drawing function. The flag is true for exactly those
// functions that pass true to the pen, so keep the two in step when a drawing gains or loses its
// dyed parts.
const ClothArt::Item kItems[] = {
    {1, false, BaseballCap},    {2, false, PropellerBeanie},
    {3, false, Tricorne},       {4, false, GasMask},
    {5, false, Headphones},     {6, false, Beret},
    {7, false, TopHat},         {8, false, SpikyHair},
    {9, false, BunnyHood},      {10, false, BatCowl},
    {11, true, CowboyHat},      {12, true, MushroomCap},
    {13, true, Bandana},        {14, false, Crown},
    {15, true, WizardHat},      {16, false, MouseHood},
    {17, false, VikingHelmet},  {18, true, ClownHair},
    {19, false, SpaceHelmet},   {20, false, GauchoHatAndMask},
    {21, false, NinjaHeadband}, {22, false, DragonHelmet},
    {23, false, Pompadour},
};

}  // namespace

void ClothHeadArt::Register() {
    // The drawings have internal linkage, so this table is the way to reach them from outside. By
    // kFrame's numbers the head's centre has 106 px above it and 44 below, which bounds how tall a
    // new hat can be.
    ClothArt::RegisterSlot("Head", kFrame, kItems);
}

}  // namespace Art
