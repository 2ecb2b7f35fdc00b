/*
 * Paints what the raccoon wears or holds at its mouth, and registers the drawings as a table for
 * the "Mouth" slot. Coordinates are pixels from the head's centre, not the mouth's, and later pen
 * calls cover earlier ones. Most of the beards follow one scheme: a dyed shape, strands clipped to
 * it by Strands, then a shape from Moustache laid over the upper edge. Masks and objects mostly
 * skip the helpers and use fixed colours. Nothing is kept between calls.
 */
#include "game/art/ClothMouthArt.hpp"

#include <cmath>
#include <vector>

#include "game/art/ArtPalette.hpp"
#include "game/art/ClothArt.hpp"
#include "game/art/ClothPen.hpp"

namespace Art {

namespace {

using S = PaintShape;
using R = platform::Rect;

// Pixels from the head's centre: the nose is at (0, 14), the mouth at (0, 23) in a pale muzzle about
// 19 x 13 around (0, 19); the cheeks flare to x +-40 and end at y 32.
constexpr ClothArt::Frame kFrame{104, 66, {52.0f, 6.0f}};

// A neutral grey, darker than the white the beards start from. Strands draws it with the dye flag,
// so the lines stay visible and take on the beard's colour.
constexpr Color kHairLine{0.72f, 0.72f, 0.72f, 1.0f};
constexpr Color kBlack = Hex(0x202026);
constexpr Color kWhite = Hex(0xF7F5F0);

// Hair strands across a beard, dyed with it.
void Strands(ClothPen& p, const S& beard, std::vector<std::pair<Vector2, Vector2>> lines) {
    // The clip lets callers give rough end points. In Balaclava a strand runs to (-30, 44), though
    // the cloth ends at y 40 there, and the rest is cut off. The clip is removed before returning,
    // and callers have none of their own open.
    p.Clip(beard);
    for (const auto& [a, b] : lines) {
        p.Line(a, b, 1.3f, kHairLine, true);
    }
    p.Unclip();
}

// The width scales one half: the tips lie at 1.1 times the width from the middle, before the
// outline grows by 2 px. Droop moves the outer points down and leaves the middle where it is, so
// the centre keeps its place under the nose.
S Moustache(float width, float droop, float curl) {
    // Two bushy halves meeting under the nose.
    S m = S::Polygon({{0, 18},
                      {-width * 0.5f, 17},
                      {-width * 1.1f, 21 + droop},
                      {-width * 0.7f, 24 + droop},
                      {-width * 0.3f, 22},
                      {0, 21},
                      {width * 0.3f, 22},
                      {width * 0.7f, 24 + droop},
                      {width * 1.1f, 21 + droop},
                      {width * 0.5f, 17}})
              .Grown(2.0f);
    // Curled ends are a ball on a short stem at either side. Width 15 and curl 8 put the balls at
    // (+-20, 10), with stems from (+-16.5, 21). The stems start at y 21 whatever the droop, so a
    // large droop would pull the tips away from them. A curl of 0 adds nothing.
    if (curl > 0.0f) {
        m = m.Union(S::Circle({-width * 1.2f - 2, 18 - curl}, 3.0f))
                .Union(S::Circle({width * 1.2f + 2, 18 - curl}, 3.0f))
                .Union(S::Capsule({-width * 1.1f, 21}, {-width * 1.2f - 2, 18 - curl}, 2.2f))
                .Union(S::Capsule({width * 1.1f, 21}, {width * 1.2f + 2, 18 - curl}, 2.2f));
    }
    return m.Cached(3.0f);
}

void SmallBeard(ClothPen& p) {
    const S goatee = S::Polygon({{-9, 28}, {9, 28}, {5, 42}, {0, 46}, {-5, 42}}).Grown(1.5f);
    p.Piece(goatee, Color::white(), true, 1.6f);
    Strands(p, goatee, {{{-3, 30}, {-1, 42}}, {{3, 30}, {1, 42}}});
    p.Piece(Moustache(9, 0, 0), Color::white(), true, 1.6f);
}

void PirateBeard(ClothPen& p) {
    // The upper edge sinks from y 10 at the cheeks to 31 in the middle, passing below the mouth at
    // y 23 and leaving the muzzle free. The lower edge ends in three points, the middle one
    // longest.
    const S beard = S::Polygon({{-38, 10},
                                {-40, 30},
                                {-30, 46},
                                {-18, 54},
                                {-8, 50},
                                {0, 58},
                                {8, 50},
                                {18, 54},
                                {30, 46},
                                {40, 30},
                                {38, 10},
                                {26, 24},
                                {12, 30},
                                {0, 31},
                                {-12, 30},
                                {-26, 24}})
                        .Grown(2.0f)
                        .Cached(4.0f);
    p.Piece(beard, Color::white(), true, 2.0f);
    Strands(p, beard,
            {{{-30, 20}, {-24, 44}},
             {{-16, 32}, {-12, 50}},
             {{0, 34}, {0, 52}},
             {{16, 32}, {12, 50}},
             {{30, 20}, {24, 44}}});
    // The moustache comes after the strands, so that it lies over the beard and its lines.
    p.Piece(Moustache(14, 3, 0), Color::white(), true, 1.8f);
}

void Breather(ClothPen& p) {
    // The straps meet the mask's sides at x +-20, and the mask painted next covers their inner
    // ends.
    p.Line({-20, 20}, {-38, 12}, 3.0f, Hex(0x3C3F46));
    p.Line({20, 20}, {38, 12}, 3.0f, Hex(0x3C3F46));
    const S mask = S::RoundedRect(R(-20, 8, 40, 28), 12);
    p.Metal(mask, Hex(0x3B3E48), 2.0f);
    for (float x : {-10.0f, -5.0f, 0.0f, 5.0f, 10.0f}) {
        p.Line({x, 18}, {x, 30}, 1.6f, Hex(0x121216));
    }
    for (float s : {-1.0f, 1.0f}) {
        p.Metal(S::Circle({s * 20, 32}, 7), Hex(0x8E949E), 1.4f);
        p.Fill(S::Circle({s * 20, 32}, 3), Hex(0xE33B3B));
    }
}

void Handlebar(ClothPen& p) {
    const S m = Moustache(15, 0, 8);
    p.Piece(m, Color::white(), true, 1.6f);
    // The curled moustache itself serves as the clip, since there is no beard below it.
    Strands(p, m, {{{-12, 17}, {-4, 20}}, {{12, 17}, {4, 20}}});
}

void FullBeard(ClothPen& p) {
    // Built like PirateBeard, but with a rounded lower edge that ends at y 48 instead of 58.
    const S beard = S::Polygon({{-34, 12},
                                {-34, 30},
                                {-20, 44},
                                {0, 48},
                                {20, 44},
                                {34, 30},
                                {34, 12},
                                {22, 26},
                                {8, 30},
                                {-8, 30},
                                {-22, 26}})
                        .Grown(2.0f)
                        .Cached(4.0f);
    p.Piece(beard, Color::white(), true, 2.0f);
    Strands(p, beard,
            {{{-24, 26}, {-16, 40}}, {{-8, 34}, {-6, 44}}, {{8, 34}, {6, 44}}, {{24, 26}, {16, 40}}});
    p.Piece(Moustache(12, 2, 0), Color::white(), true, 1.8f);
}

void ChinStrap(ClothPen& p) {
    // The points follow the jaw's outer edge from left to right and return along the inner one,
    // which makes a strip rather than a full beard. It is 6 px wide at the top and 7 px at the
    // chin, from y 35 to 42.
    const S strap = S::Polygon({{-38, 4},
                                {-34, 30},
                                {-16, 40},
                                {0, 42},
                                {16, 40},
                                {34, 30},
                                {38, 4},
                                {32, 6},
                                {28, 26},
                                {14, 34},
                                {0, 35},
                                {-14, 34},
                                {-28, 26},
                                {-32, 6}})
                        .Cached(4.0f);
    p.Piece(strap, Color::white(), true, 1.6f);
    p.Piece(S::Polygon({{-4, 28}, {4, 28}, {0, 34}}).Grown(1.5f), Color::white(), true, 1.2f);
}

void BraidedBeard(ClothPen& p) {
    const S beard =
        S::Polygon(
            {{-32, 12}, {-32, 30}, {-14, 38}, {14, 38}, {32, 30}, {32, 12}, {20, 26}, {0, 30}, {-20, 26}})
            .Grown(2.0f)
            .Cached(4.0f);
    p.Piece(beard, Color::white(), true, 1.8f);
    for (float s : {-1.0f, 1.0f}) {
        for (int i = 0; i < 3; ++i) {
            // The links sit at y 40, 45.5 and 51. Being 7 px high and 5.5 px apart, they overlap
            // by 1.5 px, each over the one above, which reads as a braid. The first hides the
            // beard's lower edge, and the metal ring follows at y 55.
            p.Piece(S::Ellipse({s * 10, 40.0f + i * 5.5f}, {4.5f, 3.5f}), Color::white(), true, 1.2f);
        }
        p.Metal(S::RoundedRect(R(s * 10 - 3.5f, 55, 7, 4), 1.5f), Hex(0xE9B730), 1.0f);
    }
    p.Piece(Moustache(12, 2, 0), Color::white(), true, 1.8f);
}

void LongBeard(ClothPen& p) {
    const S beard = S::Polygon({{-30, 14},
                                {-28, 32},
                                {-14, 46},
                                {0, 62},
                                {14, 46},
                                {28, 32},
                                {30, 14},
                                {18, 26},
                                {0, 30},
                                {-18, 26}})
                        .Grown(2.0f)
                        .Cached(4.0f);
    p.Piece(beard, Color::white(), true, 2.0f);
    // The outer strands lean inwards as they fall, towards the point at (0, 62).
    Strands(p, beard, {{{-18, 28}, {-6, 50}}, {{0, 32}, {0, 58}}, {{18, 28}, {6, 50}}});
    p.Piece(Moustache(13, 4, 0), Color::white(), true, 1.8f);
}

void Lollipop(ClothPen& p) {
    // The stick runs from beside the mouth to (24, 38), which is inside the candy's circle, so the
    // candy painted next hides its end.
    p.Line({4, 24}, {24, 38}, 3.0f, kWhite);
    const S candy = S::Circle({30, 42}, 11);
    p.Piece(candy, Hex(0xF25C9A), false, 1.8f);
    p.Clip(candy);
    for (int i = 0; i < 3; ++i) {
        // The swirl is three crescents. The outer radii are 8, 5.2 and 2.4, the inner ones 1.4
        // less and shifted by (1, -1), so each is about 2.8 px thick at the lower left and fades
        // out at the upper right. A fourth turn would make the radius negative.
        p.Fill(S::Circle({30, 42}, 8.0f - i * 2.8f).Subtract(S::Circle({31.0f, 41.0f}, 6.6f - i * 2.8f)),
               kWhite);
    }
    p.Unclip();
    p.Shine(S::Ellipse({26, 37}, {5, 3}), 0.6f);
}

void FunnyNose(ClothPen& p) {
    const S m = Moustache(14, 2, 0);
    p.Piece(m, Hex(0x2A2120), false, 1.6f);
    // The false nose covers the raccoon's own at (0, 14) and also the moustache's middle, so it
    // must come second.
    const S nose = S::Ellipse({0, 11}, {9, 10});
    p.Piece(nose, Hex(0xEBA58C), false, 1.8f);
    p.Shine(S::Ellipse({-3, 7}, {4, 3}), 0.6f);
}

void BuckTeeth(ClothPen& p) {
    for (float s : {-1.0f, 1.0f}) {
        // The left edges are written out because s cannot mirror a rectangle placed by its corner.
        // The teeth cover x -7.5 to -0.5 and 0.5 to 7.5, and the line below fills the 1 px gap.
        p.Piece(S::RoundedRect(R(s < 0 ? -7.5f : 0.5f, 23, 7, 11), 2.0f), kWhite, false, 1.4f);
    }
    p.Line({0, 24}, {0, 33}, 1.0f, Hex(0xB0A898));
}

void Pipe(ClothPen& p) {
    p.Line({6, 25}, {26, 32}, 4.0f, Hex(0x3A2418));
    // The bowl hides the stem's end at (26, 32). The dark opening and the smaller ember then go on
    // top of it.
    const S bowl = S::RoundedRect(R(24, 20, 14, 18), 5);
    p.Piece(bowl, Hex(0x8A4B26), false, 1.8f);
    p.Fill(S::Ellipse({31, 21}, {6, 2.2f}), Hex(0x1E1410));
    p.Fill(S::Ellipse({31, 21.5f}, {3.5f, 1.2f}), Hex(0xF08A2A));
    // Three puffs of smoke, partly see-through, shrink from radius 3.2 to 2 as they rise.
    for (const auto& [c, r] :
         std::vector<std::pair<Vector2, float>>{{{34, 12}, 3.2f}, {{30, 5}, 2.6f}, {{35, -1}, 2.0f}}) {
        p.Fill(S::Circle(c, r), Color(0.9f, 0.9f, 0.92f, 0.7f));
    }
}

void Balaclava(ClothPen& p) {
    const S knit = S::Polygon({{-40, 4},
                               {-42, 24},
                               {-30, 40},
                               {-12, 48},
                               {12, 48},
                               {30, 40},
                               {42, 24},
                               {40, 4},
                               {20, 8},
                               {0, 9},
                               {-20, 8}})
                       .Subtract(S::Ellipse({0, 24}, {9, 5}))
                       .Cached(4.0f);
    p.Piece(knit, Color::white(), true, 2.0f);
    Strands(p, knit,
            {{{-30, 8}, {-30, 44}},
             {{-20, 8}, {-20, 48}},
             {{-10, 8}, {-10, 48}},
             {{0, 8}, {0, 18}},
             {{0, 30}, {0, 48}},
             {{10, 8}, {10, 48}},
             {{20, 8}, {20, 48}},
             {{30, 8}, {30, 44}}});
    // A dark rim inside the hole: its outer ellipse equals the one cut from the cloth, and the
    // inner one leaves 1.5 px at the sides and 1.2 px above and below.
    p.Fill(S::Ellipse({0, 24}, {9, 5}).Subtract(S::Ellipse({0, 24}, {7.5f, 3.8f})), kBlack);
}

void Sideburns(ClothPen& p) {
    for (float s : {-1.0f, 1.0f}) {
        const S chop = S::Polygon({{s * 30, -6},
                                   {s * 40, 4},
                                   {s * 42, 24},
                                   {s * 30, 34},
                                   {s * 16, 28},
                                   {s * 22, 18},
                                   {s * 28, 4}})
                           .Grown(1.5f)
                           .Cached(3.0f);
        p.Piece(chop, Color::white(), true, 1.6f);
        // Each side is painted and clipped on its own, as its strands belong to that shape. The
        // moustache comes after the loop, since its curled ends overlap the inner edges of both.
        Strands(p, chop, {{{s * 34, 0}, {s * 34, 26}}, {{s * 28, 10}, {s * 24, 26}}});
    }
    p.Piece(Moustache(13, 1, 3), Color::white(), true, 1.6f);
}

// The rows follow the numbers, not the order of the functions above: Sideburns is 10 and Balaclava
// 14. The flag is true for exactly those drawings that pass the dye flag to the pen.
const ClothArt::Item kItems[] = {
    {1, true, SmallBeard}, {2, true, PirateBeard}, {3, false, Breather},    {4, true, Handlebar},
    {5, true, FullBeard},  {6, true, ChinStrap},   {7, true, BraidedBeard}, {8, true, LongBeard},
    {9, false, Lollipop},  {10, true, Sideburns},  {11, false, FunnyNose},  {12, false, BuckTeeth},
    {13, false, Pipe},     {14, true, Balaclava},
};

}  // namespace

void ClothMouthArt::Register() {
    // Passes the table together with kFrame, whose origin is still the head's centre, so the
    // drawings line up with the face.
    ClothArt::RegisterSlot("Mouth", kFrame, kItems);
}

}  // namespace Art
