/*
 * Draws the eyewear and registers it for the "Eyes" slot. The designs work in pixels from the
 * head's centre with y growing downward, and paint back to front: arms and straps mostly go first
 * so that lenses and rims cover their ends. Pairs of lenses come from a loop over s = -1 and 1
 * that mirrors the x coordinates. As in the other slots, the closing table links each function to
 * its path index and its mask.
 */
#include "game/art/ClothEyesArt.hpp"

#include <vector>

#include "game/art/ArtPalette.hpp"
#include "game/art/ClothArt.hpp"
#include "game/art/ClothPen.hpp"

namespace Art {

namespace {

using S = PaintShape;
using R = platform::Rect;

// Pixels from the head's centre: the eyes are at (+-14, 1) inside a dark mask about 16 x 10 around each,
// the brows at y -13, the head's sides at x +-34.
constexpr ClothArt::Frame kFrame{100, 52, {50.0f, 26.0f}};

constexpr Color kGold = Hex(0xE9B730);
constexpr Color kBlack = Hex(0x202026);
constexpr Color kWhite = Hex(0xF7F5F0);

void ShutterShades(ClothPen& p) {
    for (float s : {-1.0f, 1.0f}) {
        // Slats across see-through gaps, in a frame of the cloth's colour.
        const R outer(s * 16 - 14, -9, 28, 20);
        // The tinted pane fills the whole outline and goes down first, so the frame and slats
        // cover its edge and it shows only through the gaps.
        p.Glass(S::RoundedRect(outer, 6), Color(0.1f, 0.1f, 0.12f, 0.45f), 0.0f);
        p.Piece(S::RoundedRect(outer, 6).Subtract(S::RoundedRect(R(s * 16 - 11, -6, 22, 14), 4)),
                Color::white(), true, 1.6f);
        // The opening runs from y -6 to 8. Slats 2.8 tall around -2.5 and 2.5 leave three gaps,
        // the lowest being the largest.
        for (float y : {-2.5f, 2.5f}) {
            p.Piece(S::Rectangle(R(s * 16 - 11, y - 1.4f, 22, 2.8f)), Color::white(), true, 1.0f);
        }
    }
    // The lenses end at x -2 and 2, so a bridge from -3 to 3 overlaps each by one pixel and leaves
    // no slit.
    p.Piece(S::Rectangle(R(-3, -5, 6, 4)), Color::white(), true, 1.4f);
    p.Line({-30, -4}, {-38, -6}, 3.0f, Hex(0xE0E0E0), true);
    p.Line({30, -4}, {38, -6}, 3.0f, Hex(0xE0E0E0), true);
}

void EyePatch(ClothPen& p) {
    p.Line({-40, -12}, {40, -4}, 2.6f, Hex(0x2B2421));
    const S patch = S::Ellipse({-14, 2}, {12, 10});
    p.Piece(patch, kBlack, false, 2.0f);
    p.Shine(S::Ellipse({-17, -2}, {6, 4}), 0.3f);
}

void Monocle(ClothPen& p) {
    p.Line({24, 8}, {34, 22}, 1.2f, kGold);
    p.Line({34, 22}, {40, 18}, 1.2f, kGold);
    const S ring = S::Circle({14, 1}, 12).Subtract(S::Circle({14, 1}, 9.5f));
    // The glass has radius 10 and the ring's hole 9.5, so the ring painted next hides the edge of
    // the glass.
    p.Glass(S::Circle({14, 1}, 10), Color(0.85f, 0.95f, 1.0f, 0.35f), 0.0f);
    p.Metal(ring, kGold, 1.2f);
}

void Scouter(ClothPen& p) {
    p.Metal(S::RoundedRect(R(-44, -6, 12, 16), 4), Hex(0xC9CED6), 1.6f);
    p.Metal(S::Polygon({{-36, -4}, {-26, -10}, {-24, -6}, {-34, 0}}), Hex(0xC9CED6), 1.2f);
    const S lens = S::Polygon({{-28, -10}, {-2, -8}, {-2, 10}, {-28, 8}});
    // One lens over one eye, partly see-through so that the eye stays visible; it carries the dyed
    // flag, as do the glint and read-out on it.
    p.Piece(lens, Color(0.95f, 0.95f, 0.95f, 0.75f), true, 1.8f);
    p.Fill(S::Polygon({{-26, -8}, {-18, -8}, {-26, 2}}), Color(1.0f, 1.0f, 1.0f, 0.5f), true);
    // The read-out.
    p.Line({-22, 4}, {-10, 4}, 1.2f, Hex(0x555555), true);
    p.Line({-22, 0}, {-14, 0}, 1.2f, Hex(0x555555), true);
    p.Fill(S::Circle({-48, 2}, 2.5f), Hex(0xE23B3B));
}

void Aviators(ClothPen& p) {
    p.Line({-30, -7}, {-40, -8}, 1.8f, kGold);
    p.Line({30, -7}, {40, -8}, 1.8f, kGold);
    p.Line({-5, -6}, {5, -6}, 1.8f, kGold);
    p.Line({-4, -2}, {4, -2}, 1.4f, kGold);
    // The lenses come after the arms and both bridge bars, whose ends reach under them: the upper
    // bar stops at x 5, the lens begins near 3.
    for (float s : {-1.0f, 1.0f}) {
        const S lens =
            S::Polygon({{s * 3, -8}, {s * 29, -9}, {s * 28, 4}, {s * 18, 12}, {s * 8, 10}, {s * 4, 2}})
                .Grown(1.5f);
        p.Piece(lens, Color::white(), true, 1.6f);
        p.Fill(S::Polygon({{s * 8, -6}, {s * 18, -7}, {s * 9, 2}}), Color(1.0f, 1.0f, 1.0f, 0.6f), true);
    }
}

void PixelShades(ClothPen& p) {
    // Square pixels of four, as a pixel-art pair of shades.
    const int rows[4][14] = {{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
                             {0, 1, 2, 1, 1, 1, 1, 1, 1, 2, 1, 1, 1, 0},
                             {0, 1, 1, 2, 1, 1, 0, 0, 1, 1, 2, 1, 1, 0},
                             {0, 0, 1, 1, 1, 0, 0, 0, 0, 1, 1, 1, 0, 0}};
    const float size = 4.0f;
    // The top bar equals row 0 of the table and gives the unions a shape to start from.
    S all = S::Rectangle(R(-28, -6, 56, 4));
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 14; ++c) {
            // Glint cells (2) count as part of the shades too, so the dark shape has no holes
            // beneath them. Row 1, column 2 lands at x -20, y -2.
            if (rows[r][c] != 0) {
                all = all.Union(S::Rectangle(R(-28 + c * size, -6 + r * size, size, size)));
            }
        }
    }
    // A pale edge, one pixel larger all round, must go below the dark shape or it would veil it.
    p.Fill(all.Grown(1.0f).Cached(3.0f), Hex(0xFFFFFF, 0.6f));
    p.Piece(all.Cached(3.0f), Hex(0x2A2A30), false, 0.0f);
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 14; ++c) {
            if (rows[r][c] == 2) {
                p.Fill(S::Rectangle(R(-28 + c * size, -6 + r * size, size, size)), kWhite);
            }
        }
    }
    p.Fill(S::Rectangle(R(-40, -6, 12, 3)), Hex(0x0E0E10));
    p.Fill(S::Rectangle(R(28, -6, 12, 3)), Hex(0x0E0E10));
}

void RoundSpecs(ClothPen& p) {
    p.Line({-26, -2}, {-38, -6}, 1.6f, Hex(0x3A2A20));
    p.Line({26, -2}, {38, -6}, 1.6f, Hex(0x3A2A20));
    for (float s : {-1.0f, 1.0f}) {
        p.Glass(S::Circle({s * 14, 1}, 10), Color(0.85f, 0.95f, 1.0f, 0.25f), 0.0f);
        // The rim's hole has the same radius as the glass, 10, so the two meet without
        // overlapping.
        p.Metal(S::Circle({s * 14, 1}, 12).Subtract(S::Circle({s * 14, 1}, 10)), Hex(0x5A3A26), 1.0f);
    }
    p.Metal(S::Capsule({-3, -3}, {3, -3}, 1.4f), Hex(0x5A3A26), 0.8f);
}

void GooglyEyes(ClothPen& p) {
    p.Line({-4, -1}, {4, -1}, 3.0f, Hex(0xE34A8C));
    p.Line({-30, -1}, {-40, -5}, 3.0f, Hex(0xE34A8C));
    p.Line({30, -1}, {40, -5}, 3.0f, Hex(0xE34A8C));
    // Pupils are placed one by one, not mirrored, to make the eyes look apart: the left sits up
    // and outward from its centre by (-3, -3), the right down by (2, 6).
    const Vector2 pupils[2] = {{-19, -3}, {18, 6}};
    for (int i = 0; i < 2; ++i) {
        const float s = i == 0 ? -1.0f : 1.0f;
        // Largest disc first: the white covers the middle of the pink one and leaves a rim three
        // pixels wide.
        p.Piece(S::Circle({s * 16, 0}, 13.5f), Hex(0xE34A8C), false, 1.8f);
        p.Piece(S::Circle({s * 16, 0}, 10.5f), kWhite, false, 1.2f);
        p.Fill(S::Circle(pupils[i], 5.0f), kBlack);
        p.Fill(S::Circle(pupils[i] + Vector2(-1.5f, -1.5f), 1.5f), kWhite);
    }
}

// The entries marked true are the designs that pass the dyed flag; keep the two in step when a
// design changes.
const ClothArt::Item kItems[] = {
    {1, true, ShutterShades}, {2, false, EyePatch},    {3, false, Monocle},    {4, true, Scouter},
    {5, true, Aviators},      {6, false, PixelShades}, {7, false, RoundSpecs}, {8, false, GooglyEyes},
};

}  // namespace

void ClothEyesArt::Register() {
    ClothArt::RegisterSlot("Eyes", kFrame, kItems);
}

}  // namespace Art
