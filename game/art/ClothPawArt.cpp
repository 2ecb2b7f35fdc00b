/*
 * Paints gloves, shoes and cuffs for the raccoon's paws in coordinates taken from the left paw's
 * centre. Most drawings put a Mitt over the paw and a Cuff over the wrist, then add details, with
 * later pen calls covering earlier ones. One table serves both paws: Register hands it over twice,
 * under "PawL" and "PawR". No state is kept between drawings.
 */
#include "game/art/ClothPawArt.hpp"

#include <vector>

#include "game/art/ArtPalette.hpp"
#include "game/art/ClothArt.hpp"
#include "game/art/ClothPen.hpp"

namespace Art {

namespace {

using S = PaintShape;
using R = platform::Rect;

// Pixels from the left paw's centre: the paw is about 14 x 13 around it, gripping the rope with its
// fingers up, and the arm leaves it downwards, the wrist at about (-3, 14).
constexpr ClothArt::Frame kFrame{56, 70, {28.0f, 32.0f}};

// These names also exist in the head and mouth drawings with partly different values; the unnamed
// namespace keeps each set to its own source file.
constexpr Color kWhite = Hex(0xF7F5F0);
constexpr Color kBlack = Hex(0x24242A);
constexpr Color kRed = Hex(0xD6372E);
// A neutral grey for seams on dyed parts, passed with the dye flag so that it changes along with
// them.
constexpr Color kShade{0.7f, 0.7f, 0.7f, 1.0f};

// A 32 x 30 ellipse for the paw joined with a smaller bump at its lower left. The parameter adds
// the same number of pixels to every radius, so 1 gives 17 x 16 and 7 x 8.
S Mitt(float grow = 0.0f) {
    return S::Ellipse({0, -1}, {16 + grow, 15 + grow})
        .Union(S::Ellipse({-12, 4}, {6 + grow, 7 + grow}))
        .Cached(4.0f);
}

S Cuff(float top, float height, float halfWidth = 11.0f) {
    // Centred on x -3 because the wrist is there and not under the paw's middle: Cuff(12, 8)
    // covers x -14 to 8 and y 12 to 20. With corners of radius 3, a height of 6 is the least that
    // fits them.
    return S::RoundedRect(R(-3 - halfWidth, top, halfWidth * 2.0f, height), 3.0f);
}

// Finger seams across the top of a mitt.
void Fingers(ClothPen& p, Color color, bool dyed) {
    for (float x : {-5.0f, 1.0f, 7.0f}) {
        p.Line({x, -15}, {x + 0.5f, -7}, 1.2f, color, dyed);
    }
}

void Sneaker(ClothPen& p) {
    p.Piece(Mitt(), kWhite, false, 1.8f);
    // The toe cap reaches y -17, just above the mitt's top at -16, so it is cut to the mitt's
    // outline.
    p.Piece(S::Ellipse({0, -10}, {13, 7}).Intersect(Mitt()), Hex(0xE9E4DA), false, 1.2f);
    p.Fill(S::Polygon({{-12, 6}, {10, -2}, {12, 2}, {-8, 10}}), kRed);
    p.Piece(Cuff(12, 8), Hex(0xDADADA), false, 1.6f);
    for (float y : {-3.0f, 1.0f}) {
        p.Line({-4, y}, {6, y}, 1.2f, Hex(0x5A5A5A));
    }
}

void WoodenCuff(ClothPen& p) {
    // There is no mitt here: the wood starts at y 4, so the fingers stay bare.
    const S wood = S::RoundedRect(R(-14, 4, 22, 26), 4);
    p.Piece(wood, Hex(0x9A6234), false, 1.8f);
    p.Clip(wood);
    for (float x : {-9.0f, -3.0f, 3.0f}) {
        p.Line({x, 4}, {x + 1, 30}, 1.0f, Hex(0x6E4322));
    }
    p.Unclip();
    for (float y : {8.0f, 24.0f}) {
        // The hoops stand out 1 px beyond the wood on both sides, so they are drawn after the clip
        // is lifted.
        p.Metal(S::RoundedRect(R(-15, y, 24, 4), 1.5f), Hex(0x6D7480), 1.0f);
    }
}

void BunnySlipper(ClothPen& p) {
    for (float x : {-7.0f, 5.0f}) {
        // The ears go before the mitt, which hides their lower ends.
        p.Piece(S::Ellipse({x, -18}, {4.5f, 10}), Color::white(), true, 1.4f);
        p.Fill(S::Ellipse({x, -18}, {2, 6.5f}), Hex(0xF2A7B6));
    }
    p.Piece(Mitt(1.0f), Color::white(), true, 1.8f);
    p.Fill(S::Circle({-5, -4}, 1.8f), kBlack);
    p.Fill(S::Circle({5, -4}, 1.8f), kBlack);
    p.Fill(S::Ellipse({0, 1}, {2.6f, 2}), Hex(0xF2A7B6));
    p.Piece(Cuff(12, 8, 12), Color::white(), true, 1.4f);
}

void MushroomSlipper(ClothPen& p) {
    p.Piece(Cuff(6, 18, 10), Hex(0xF0E6D2), false, 1.6f);
    // The ellipse would reach down to y 10; the rectangle ends at y 4 and gives the cap a flat
    // underside.
    const S cap = S::Ellipse({0, -4}, {19, 14}).Intersect(S::Rectangle(R(-22, -20, 44, 24)));
    p.Piece(cap, Color::white(), true, 1.8f);
    for (const auto& [c, r] :
         std::vector<std::pair<Vector2, float>>{{{-9, -8}, 3.5f}, {{4, -13}, 3}, {{10, -4}, 2.5f}}) {
        p.Fill(S::Circle(c, r), kWhite);
    }
}

void StarSneaker(ClothPen& p) {
    p.Piece(Mitt(), Color::white(), true, 1.8f);
    p.Piece(S::Ellipse({0, -11}, {12, 6}).Intersect(Mitt()), kWhite, false, 1.2f);
    p.Piece(Cuff(12, 9), Color::white(), true, 1.6f);
    p.Piece(S::Circle({-10, 16}, 5), kWhite, false, 1.0f);
    p.Fill(S::Polygon({{-10, 13},
                       {-9, 15.5f},
                       {-7, 16},
                       {-9, 17},
                       {-8.5f, 19.5f},
                       {-10, 18},
                       {-11.5f, 19.5f},
                       {-11, 17},
                       {-13, 16},
                       {-11, 15.5f}}),
           Hex(0x2E4FA8));
    // The seams come last because they run over the white toe cap, which would otherwise cover
    // them.
    Fingers(p, kShade, true);
}

void DuckFoot(ClothPen& p) {
    const S foot =
        S::Polygon({{-16, 2}, {-18, -16}, {-8, -8}, {0, -22}, {8, -8}, {18, -16}, {16, 2}, {6, 10}, {-6, 10}})
            .Grown(2.0f)
            .Cached(4.0f);
    p.Piece(foot, Color::white(), true, 1.8f);
    // These lines carry on from the notches at (+-8, -8) and separate the toes down the foot.
    p.Line({-8, -8}, {-3, 6}, 1.2f, kShade, true);
    p.Line({8, -8}, {3, 6}, 1.2f, kShade, true);
    p.Piece(Cuff(10, 8, 9), Hex(0xF4E7C8), false, 1.4f);
}

void DressShoe(ClothPen& p) {
    p.Piece(Mitt(), kBlack, false, 1.8f);
    p.Shine(S::Ellipse({-4, -8}, {8, 5}), 0.55f);
    p.Line({-4, 0}, {6, -2}, 1.2f, Hex(0x8A8A90));
    p.Piece(Cuff(12, 6), Hex(0x3A3A42), false, 1.4f);
}

void Boot(ClothPen& p) {
    p.Piece(S::RoundedRect(R(-15, 2, 24, 30), 4), Color::white(), true, 1.8f);
    p.Piece(Mitt(), Color::white(), true, 1.8f);
    // Five crossed pairs of laces at y 6, 11, 16, 21 and 26, each crossing at x -3, the middle of
    // the shaft. The upper ones lie on the mitt, so they must follow it.
    for (float y = 6; y <= 26; y += 5) {
        p.Line({-8, y}, {2, y + 2}, 1.2f, Hex(0xF0E0C0));
        p.Line({2, y}, {-8, y + 2}, 1.2f, Hex(0xF0E0C0));
    }
    p.Piece(S::RoundedRect(R(-16, 29, 26, 4), 1.5f), Hex(0x3A2A20), false, 1.0f);
}

void ClownShoe(ClothPen& p, Color shoe, Color cuff, bool dots) {
    // Larger than Mitt, with radii of 21 x 18 against 16 x 15, but with the bump on the same side.
    // Colours and dots are parameters because the table makes two items from this function.
    const S big = S::Ellipse({0, -3}, {21, 18}).Union(S::Ellipse({-14, 4}, {8, 9})).Cached(4.0f);
    p.Piece(big, shoe, false, 2.0f);
    if (dots) {
        p.Clip(big);
        for (const Vector2 c : std::vector<Vector2>{{-10, -10}, {6, -14}, {12, 0}, {-2, 2}, {-16, 6}}) {
            p.Fill(S::Circle(c, 3.2f), kWhite);
        }
        p.Unclip();
    }
    p.Shine(S::Ellipse({-6, -12}, {9, 5}), 0.5f);
    p.Piece(Cuff(13, 8, 12), cuff, false, 1.6f);
}

void CrossTrainer(ClothPen& p) {
    p.Piece(Mitt(), Color::white(), true, 1.8f);
    // The mesh lines lean 8 px to the right, the last from (16, -16) to (24, 14), well outside the
    // mitt, so they need the clip.
    p.Clip(Mitt());
    for (float x = -16; x <= 16; x += 4) {
        p.Line({x, -16}, {x + 8, 14}, 0.8f, kShade, true);
    }
    p.Unclip();
    p.Piece(S::RoundedRect(R(-17, -2, 30, 7), 2.5f), Hex(0x5A5D66), false, 1.4f);
    p.Piece(Cuff(12, 8), kWhite, false, 1.4f);
}

void FighterGlove(ClothPen& p) {
    p.Piece(Mitt(), Hex(0xF08A24), false, 1.8f);
    Fingers(p, Hex(0xB85E12), false);
    p.Piece(Cuff(10, 12, 12), Hex(0x2F4F9E), false, 1.6f);
    p.Fill(S::Rectangle(R(-15, 14, 24, 2.5f)), Hex(0xF4D22E));
}

void CurlySlipper(ClothPen& p) {
    // The toe rises from inside the mitt to (12, -22), and the circle at (8, -24) turns it back to
    // the left, where the bell hangs. The mitt painted afterwards hides its root.
    const S toe = S::Capsule({4, -12}, {12, -22}, 3.5f).Union(S::Circle({8, -24}, 4));
    p.Piece(toe.Cached(3.0f), Color::white(), true, 1.4f);
    p.Metal(S::Circle({5, -27}, 3), Hex(0xE9B730), 1.0f);
    p.Piece(Mitt(), Color::white(), true, 1.8f);
    p.Fill(S::Polygon({{-10, -2}, {-6, -8}, {-2, -2}, {2, -8}, {6, -2}, {10, -8}, {10, -4}, {-10, 2}}),
           Hex(0xD8D8D8), true);
    p.Piece(Cuff(12, 8), Hex(0xE3C04A), false, 1.4f);
}

void SkeletonGlove(ClothPen& p) {
    p.Piece(Mitt(), kBlack, false, 1.8f);
    const Color bone = Hex(0xEDE6D3);
    for (float x : {-6.0f, 0.0f, 6.0f}) {
        p.Fill(S::Capsule({x, -12}, {x, -7}, 1.6f), bone);
        // The lower bones draw together towards the palm: the one for x 6 runs from 4.8 to 3.6.
        p.Fill(S::Capsule({x * 0.8f, -4}, {x * 0.6f, 2}, 1.6f), bone);
    }
    p.Fill(S::Capsule({-14, 2}, {-10, 6}, 1.6f), bone);
    p.Fill(S::Ellipse({-1, 6}, {7, 3}), bone);
    p.Piece(Cuff(12, 7), Hex(0x3A3A42), false, 1.4f);
}

void SkaterShoe(ClothPen& p) {
    p.Piece(Mitt(), Color::white(), true, 1.8f);
    p.Line({-12, 4}, {12, -4}, 2.6f, kWhite);
    const S cuff = Cuff(11, 10, 12);
    p.Piece(cuff, kWhite, false, 1.6f);
    p.Clip(cuff);
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 7; ++c) {
            if ((r + c) % 2 == 0) {
                // Seven columns of 3.6 and three rows of 3.4 make 25.2 x 10.2 px, slightly more
                // than the 24 x 10 cuff, so no bare strip is left and the clip trims the excess
                // and the corners. An even sum of row and column paints 11 of the 21 squares.
                p.Fill(S::Rectangle(R(-15.0f + c * 3.6f, 11.0f + r * 3.4f, 3.6f, 3.4f)), kBlack);
            }
        }
    }
    p.Unclip();
}

void PuffShoe(ClothPen& p) {
    const S puff = S::Circle({0, -2}, 18).Union(S::Ellipse({-13, 5}, {7, 8})).Cached(4.0f);
    p.Piece(puff, Hex(0xE2335A), false, 2.0f);
    p.Shine(S::Ellipse({-6, -10}, {8, 6}), 0.6f);
    p.Piece(Cuff(13, 7, 11), Hex(0xF7A8C4), false, 1.4f);
}

// The flag is true for exactly those drawings with dyed parts. Items 9 and 10 wrap ClownShoe in
// lambdas, since it takes more than the pen.
const ClothArt::Item kItems[] = {
    {1, false, Sneaker},
    {2, false, WoodenCuff},
    {3, true, BunnySlipper},
    {4, true, MushroomSlipper},
    {5, true, StarSneaker},
    {6, true, DuckFoot},
    {7, false, DressShoe},
    {8, true, Boot},
    {9, false, [](ClothPen& p) { ClownShoe(p, kRed, Hex(0xF4D22E), false); }},
    {10, false, [](ClothPen& p) { ClownShoe(p, Hex(0x3FB54A), Hex(0xF08A24), true); }},
    {11, true, CrossTrainer},
    {12, false, FighterGlove},
    {13, true, CurlySlipper},
    {14, false, SkeletonGlove},
    {15, true, SkaterShoe},
    {16, false, PuffShoe},
};

}  // namespace

void ClothPawArt::Register() {
    ClothArt::RegisterSlot("PawL", kFrame, kItems);
    // The same frame and drawings as for the left paw; the final true is the one thing that sets
    // the right paw apart, so a change to a drawing reaches both.
    ClothArt::RegisterSlot("PawR", kFrame, kItems, true);
}

}  // namespace Art
