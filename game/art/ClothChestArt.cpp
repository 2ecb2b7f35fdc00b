/*
 * Draws the neckwear as small vector designs and registers them for the "Chest" slot. Each design
 * is a plain function that paints back to front through the pen, in pixels from the neck with y
 * growing downward, so later pieces cover the joins of earlier ones. Patterns are held inside a
 * garment by a Clip, which is closed with Unclip before anything else is drawn. The table at the
 * end ties each function to its path index and says whether it has a mask.
 */
#include "game/art/ClothChestArt.hpp"

#include <cmath>
#include <vector>

#include "game/art/ArtPalette.hpp"
#include "game/art/ClothArt.hpp"
#include "game/art/ClothPen.hpp"

namespace Art {

namespace {

using S = PaintShape;
using R = platform::Rect;

// Pixels from the neck: the head hides everything above y 12 or so, the body is an oval of 29 x 37 about
// (0, 29) with a pale belly below y 12, and the arms rise behind it from the shoulders (+-28, -2).
constexpr ClothArt::Frame kFrame{132, 100, {66.0f, 14.0f}};

constexpr Color kGold = Hex(0xE9B730);
constexpr Color kSilver = Hex(0xC3CAD3);
constexpr Color kWhite = Hex(0xF7F5F0);
constexpr Color kRed = Hex(0xD6372E);
// A grey for details on dyed cloth; it is passed with the dyed flag set wherever it is used.
constexpr Color kShade{0.72f, 0.72f, 0.72f, 1.0f};

// Points along the arc a necklace hangs in, from one side of the neck to the other.
std::vector<Vector2> Drape(float halfWidth, float top, float depth, int count) {
    // The points lie on a parabola: the ends sit at top and the middle at top + depth. Drape(24,
    // 10, 24, 13) runs from (-24, 10) through (0, 34) to (24, 10). count must be at least 2,
    // because the step divides by count - 1, and halfWidth must not be 0.
    std::vector<Vector2> points;
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(count - 1);
        const float x = (t * 2.0f - 1.0f) * halfWidth;
        points.push_back({x, top + depth * (1.0f - (x / halfWidth) * (x / halfWidth))});
    }
    return points;
}

void Chain(ClothPen& p, const std::vector<Vector2>& points, float width, Color color) {
    // Comparing i + 1 with the size, instead of i with size - 1, keeps an empty list from wrapping
    // round; fewer than two points draw nothing.
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        p.Line(points[i], points[i + 1], width, color);
    }
}

void Tie(ClothPen& p, float halfWidth, float length, Color base, bool dyed) {
    p.Piece(S::Polygon({{-12, 10}, {0, 16}, {-5, 22}}).Grown(1.0f), kWhite, false, 1.4f);
    p.Piece(S::Polygon({{12, 10}, {0, 16}, {5, 22}}).Grown(1.0f), kWhite, false, 1.4f);
    // The blade widens down to 80% of its length, then closes to a point. A length of 42 puts the
    // corners at y 53.6 and the tip at 62; callers that clip a pattern to the blade repeat these
    // numbers, so change them together.
    const S blade = S::Polygon({{-4, 20},
                                {4, 20},
                                {halfWidth, 20 + length * 0.8f},
                                {0, 20 + length},
                                {-halfWidth, 20 + length * 0.8f}});
    p.Piece(blade, base, dyed, 1.8f);
    // The knot comes last to cover the blade's top edge at y 20 and the inner points of the
    // collar.
    p.Piece(S::Polygon({{-5, 14}, {5, 14}, {4, 22}, {-4, 22}}), base, dyed, 1.6f);
}

void BlingBling(ClothPen& p) {
    const auto links = Drape(24, 10, 24, 13);
    for (const Vector2 link : links) {
        p.Piece(S::Ellipse(link, {3.4f, 2.6f}), Color::white(), true, 1.2f);
    }
    // The medal's top is at y 34, just where the middle link of the chain hangs.
    const S medal = S::Circle({0, 44}, 10);
    p.Piece(medal, Color::white(), true, 1.8f);
    // A dollar sign stamped in it.
    p.Line({-3, 39}, {3, 39}, 2.0f, kShade, true);
    p.Line({-3, 39}, {-3, 44}, 2.0f, kShade, true);
    p.Line({-3, 44}, {3, 44}, 2.0f, kShade, true);
    p.Line({3, 44}, {3, 49}, 2.0f, kShade, true);
    p.Line({3, 49}, {-3, 49}, 2.0f, kShade, true);
    // The upright runs three pixels past the S at both ends, from y 36 to 52.
    p.Line({0, 36}, {0, 52}, 1.4f, kShade, true);
    p.Shine(S::Circle({-3, 40}, 5), 0.5f);
}

void StripedTie(ClothPen& p) {
    Tie(p, 8, 42, Hex(0x26407A), false);
    p.Clip(S::Polygon({{-4, 20}, {4, 20}, {8, 53.6f}, {0, 62}, {-8, 53.6f}}));
    // Each stripe is four pixels tall and climbs six from left to right. The first starts above
    // the blade and the bands are wider than it, so the clip gives them clean ends.
    for (float y = 16; y < 66; y += 9) {
        p.Fill(S::Polygon({{-10, y}, {10, y - 6}, {10, y - 2}, {-10, y + 4}}), kRed);
    }
    p.Unclip();
}

void Scarf(ClothPen& p) {
    const S tail = S::Polygon({{-20, 14}, {-8, 16}, {-14, 54}, {-28, 52}});
    p.Piece(tail, Hex(0xC8322C), false, 1.8f);
    const S wrap = S::RoundedRect(R(-32, 4, 64, 16), 8);
    p.Piece(wrap, Hex(0xC8322C), false, 2.0f);
    // One clip over both parts lets the same bands cross them: the one at y 10 falls on the wrap,
    // those at 26 and 40 on the tail.
    p.Clip(tail.Union(wrap));
    for (float y : {10.0f, 26.0f, 40.0f}) {
        p.Fill(S::Rectangle(R(-40, y, 80, 4)), kWhite);
    }
    p.Unclip();
    // Five threads, drawn after Unclip because they hang below the tail's edge down to y 58.
    for (float x = -27; x <= -15; x += 3) {
        p.Line({x, 52}, {x - 1, 58}, 1.6f, Hex(0xC8322C));
    }
}

void AztecCollar(ClothPen& p) {
    // Both ellipses reach y -12 at the top, but the outer ends at 32 and the inner at 16, so the
    // collar grows from nothing behind the neck to 16 pixels in front.
    const S collar = S::Ellipse({0, 10}, {34, 22}).Subtract(S::Ellipse({0, 2}, {22, 14}));
    p.Piece(collar.Cached(4.0f), Hex(0x1FA39A), false, 1.8f);
    p.Clip(collar);
    // Nine teeth, eight pixels apart from x -32 to 32; the clip trims those that run over the
    // collar's curved edge.
    for (int i = -4; i <= 4; ++i) {
        const float x = static_cast<float>(i) * 8.0f;
        p.Fill(S::Polygon({{x - 4, 28}, {x, 18}, {x + 4, 28}}), kGold);
        p.Fill(S::Circle({x, 30}, 1.6f), kRed);
    }
    p.Unclip();
    p.Metal(S::Polygon({{-6, 30}, {6, 30}, {0, 42}}), kGold, 1.4f);
}

void Capelet(ClothPen& p) {
    // s flips only the x coordinates, so one outline serves both sides.
    for (float s : {-1.0f, 1.0f}) {
        p.Piece(S::Polygon({{s * 6, 8}, {s * 34, 4}, {s * 50, 40}, {s * 36, 46}, {s * 16, 24}}), kRed, false,
                2.0f);
    }
    p.Metal(S::Circle({0, 14}, 6), kGold, 1.4f);
    const S shield = S::Polygon({{-10, 26}, {10, 26}, {12, 32}, {0, 46}, {-12, 32}});
    p.Piece(shield, Hex(0xF2C230), false, 1.6f);
    p.Fill(S::Polygon({{-5, 30}, {5, 30}, {-2, 36}, {4, 36}, {-4, 42}, {0, 36}, {-6, 36}}), kRed);
}

void DogCollar(ClothPen& p) {
    const S band = S::RoundedRect(R(-30, 8, 60, 11), 5);
    p.Piece(band, Color::white(), true, 1.8f);
    // Whole-number steps are exact in float, so the loop does reach 24 and sets seven studs evenly
    // about the middle.
    for (float x = -24; x <= 24; x += 8) {
        p.Metal(S::Polygon({{x - 2.5f, 16}, {x, 10}, {x + 2.5f, 16}}), kSilver, 0.8f);
    }
    p.Metal(S::Circle({0, 21}, 3).Subtract(S::Circle({0, 21}, 1.8f)), kGold, 0.8f);
    // The tag's top at y 23 overlaps the small ring, whose lower edge is at 24, so it appears to
    // hang from it.
    p.Metal(S::Circle({0, 29}, 6), kGold, 1.2f);
    p.Fill(S::Circle({0, 29}, 2.2f), Hex(0xB0801C));
}

void CrossPendant(ClothPen& p) {
    Chain(p, Drape(20, 10, 20, 12), 1.6f, kSilver);
    // The bars are joined first so that the metal is painted over one shape, with no seam where
    // they cross. The top at y 30 meets the lowest part of the chain.
    const S cross = S::Rectangle(R(-2.5f, 30, 5, 20)).Union(S::Rectangle(R(-8, 35, 16, 5)));
    p.Metal(cross, kSilver, 1.2f);
}

void OrangeBall(ClothPen& p) {
    Chain(p, Drape(18, 10, 22, 12), 1.6f, Hex(0x5A3A22));
    const S ball = S::Circle({0, 40}, 9);
    p.Glass(ball, Hex(0xF59A23), 1.6f);
    for (const Vector2 star : std::vector<Vector2>{{-3, 38}, {3, 38}, {0, 43}}) {
        p.Fill(S::Polygon({{star.x, star.y - 2.5f},
                           {star.x + 1, star.y - 0.6f},
                           {star.x + 2.4f, star.y},
                           {star.x + 1, star.y + 0.8f},
                           {star.x, star.y + 2.5f},
                           {star.x - 1, star.y + 0.8f},
                           {star.x - 2.4f, star.y},
                           {star.x - 1, star.y - 0.6f}}),
               Hex(0xD12A1E));
    }
}

void ClownTie(ClothPen& p) {
    Tie(p, 13, 44, Hex(0xF4D22E), false);
    // This is the blade of Tie(13, 44) with its corner height of 55.2 rounded to 55. At y 34 the
    // blade is about 7.6 wide on each side, so the dot at x 8 is cut by its edge.
    p.Clip(S::Polygon({{-4, 20}, {4, 20}, {13, 55}, {0, 64}, {-13, 55}}));
    for (const Vector2 dot : std::vector<Vector2>{{0, 28}, {-6, 40}, {6, 44}, {-3, 54}, {5, 58}, {8, 34}}) {
        p.Fill(S::Circle(dot, 3.2f), dot.x < 0 ? Hex(0x2E6FD8) : Hex(0xE2335A));
    }
    p.Unclip();
}

void BowTie(ClothPen& p) {
    const S left = S::Polygon({{0, 16}, {-16, 8}, {-18, 14}, {-16, 26}, {0, 18}}).Grown(1.5f);
    const S right = S::Polygon({{0, 16}, {16, 8}, {18, 14}, {16, 26}, {0, 18}}).Grown(1.5f);
    p.Piece(left, Color::white(), true, 1.6f);
    p.Piece(right, Color::white(), true, 1.6f);
    p.Line({-12, 12}, {-8, 18}, 1.2f, kShade, true);
    p.Line({12, 12}, {8, 18}, 1.2f, kShade, true);
    // The knot goes on after both loops, as it hides the line where they meet at x 0.
    p.Piece(S::RoundedRect(R(-4, 12, 8, 9), 2.5f), Color::white(), true, 1.4f);
}

void BoneWings(ClothPen& p) {
    const Color bone = Hex(0xEDE6D3);
    for (float s : {-1.0f, 1.0f}) {
        const Vector2 root{s * 18, 24};
        const Vector2 elbow{s * 44, 6};
        p.Piece(S::Capsule(root, elbow, 3.2f), bone, false, 1.4f);
        for (const Vector2 tip : std::vector<Vector2>{{62, -6}, {64, 14}, {58, 32}, {46, 42}}) {
            p.Piece(S::Capsule(elbow, {s * tip.x, tip.y}, 2.0f), bone, false, 1.2f);
            p.Piece(S::Circle({s * tip.x, tip.y}, 2.8f), bone, false, 1.0f);
        }
        // The elbow joint is painted after the arm and the four fingers to cover their shared
        // ends; the strap below does the same for the roots.
        p.Piece(S::Circle(elbow, 4.5f), bone, false, 1.2f);
    }
    p.Metal(S::RoundedRect(R(-20, 18, 40, 10), 4), Hex(0x5A4A3A), 1.4f);
}

void CobraNeck(ClothPen& p) {
    const S body = S::Ellipse({0, 14}, {32, 11}).Subtract(S::Ellipse({0, 10}, {24, 6}));
    p.Piece(body.Cached(4.0f), Color::white(), true, 1.8f);
    // The slanted scale lines are longer than the ring is thick, so they are cut to it.
    p.Clip(body);
    for (float x = -30; x <= 30; x += 6) {
        p.Line({x, 12}, {x + 3, 26}, 1.2f, kShade, true);
    }
    p.Unclip();
    // The hood and head rise at the side.
    const S hood = S::Ellipse({32, 0}, {10, 14});
    p.Piece(hood, Color::white(), true, 1.8f);
    // The belly takes the chosen colour along with the hood; the eyes and the forked tongue leave
    // the flag out and keep their own.
    p.Fill(S::Ellipse({32, 3}, {5, 8}), Hex(0xD9D9D9), true);
    p.Fill(S::Circle({29, -4}, 1.6f), Hex(0x141414));
    p.Fill(S::Circle({35, -4}, 1.6f), Hex(0x141414));
    p.Line({32, 12}, {32, 18}, 1.0f, kRed);
    p.Line({32, 18}, {30, 21}, 1.0f, kRed);
    p.Line({32, 18}, {34, 21}, 1.0f, kRed);
}

void NeckTowel(ClothPen& p) {
    for (float s : {-1.0f, 1.0f}) {
        const S end = S::Polygon({{s * 10, 12}, {s * 24, 10}, {s * 22, 56}, {s * 10, 58}});
        p.Piece(end, kWhite, false, 1.8f);
        // The stripe follows the towel's slanted side: the outer edge goes from x 24 at y 10 to 22
        // at y 56, so it is near 22.5 at y 45.
        p.Fill(S::Polygon({{s * 10.5f, 46}, {s * 22.5f, 45}, {s * 22.4f, 49}, {s * 10.4f, 50}}),
               Hex(0x2E6FD8));
    }
    p.Piece(S::RoundedRect(R(-30, 4, 60, 13), 6), kWhite, false, 1.8f);
    for (float x = -24; x <= 24; x += 6) {
        p.Line({x, 7}, {x + 1, 14}, 0.8f, Hex(0xD8D4CC));
    }
}

// The path index becomes part of the sprite's name, so it must stay unique and match what callers
// ask for. The second value must be true for a design that passes the dyed flag, since Paint
// otherwise gives the pen no mask to mark.
const ClothArt::Item kItems[] = {
    {1, true, BlingBling},  {2, false, StripedTie}, {3, false, Scarf},        {4, false, AztecCollar},
    {5, false, Capelet},    {6, true, DogCollar},   {7, false, CrossPendant}, {8, false, OrangeBall},
    {9, false, ClownTie},   {10, true, BowTie},     {11, false, BoneWings},   {12, true, CobraNeck},
    {13, false, NeckTowel},
};

}  // namespace

void ClothChestArt::Register() {
    ClothArt::RegisterSlot("Chest", kFrame, kItems);
}

}  // namespace Art
