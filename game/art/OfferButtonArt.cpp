/*
 * Paints the offer buttons' faces, the heart icon, the glow ring and the edge streaks, each on a
 * texture of its own. PaintFace builds both faces from the same plate, button and gloss; its flag
 * picks the colours and the name and adds the chevrons. Positions on the face derive from the
 * constants of OfferButtonArt, so the parts move with them. Register gives SpriteLibrary one
 * painter per name, and each painter writes that same constant into its texture.
 */
#include "game/art/OfferButtonArt.hpp"

#include "game/art/ArtKit.hpp"
#include "game/art/ArtPalette.hpp"
#include "game/art/ArtTypes.hpp"
#include "game/art/SpriteLibrary.hpp"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace Art {

namespace {

struct FaceColours {
    Color light;
    Color mid;
    Color dark;
};

constexpr FaceColours kReviveColours{Hex(0xFF8A78), Hex(0xE2483A), Hex(0x8E1E1A)};
constexpr FaceColours kHeadStartColours{Hex(0x8FE0FF), Hex(0x2A9BE0), Hex(0x12507E)};

// A heart of the given half-width around its centre, point down (pixels, y down).
std::vector<Vector2> Heart(Vector2 c, float halfWidth) {
    std::vector<Vector2> points;
    constexpr int kSteps = 72;
    // The curve swings x between -16 and 16, so this scale makes halfWidth the true reach to each
    // side: 40 gives 2.5 px per unit.
    const float s = halfWidth / 16.0f;
    // Stops one 5-degree step short of the full turn, so the first point is not repeated at the
    // end.
    for (int i = 0; i < kSteps; ++i) {
        const float t = static_cast<float>(i) * 2.0f * std::numbers::pi_v<float> / kSteps;
        const float x = 16.0f * std::pow(std::sin(t), 3.0f);
        const float y =
            13.0f * std::cos(t) - 5.0f * std::cos(2.0f * t) - 2.0f * std::cos(3.0f * t) - std::cos(4.0f * t);
        // The curve's y grows upwards, hence the minus. It runs from -17 at the point to about 12
        // at the lobes, and adding 2 makes that -15 to 14, which centres the heart on c.
        points.emplace_back(c.x + x * s, c.y - (y + 2.0f) * s);
    }
    return points;
}

// One upward chevron: its tip at `tip`, arms `half` wide and `thick` thick.
std::vector<Vector2> Chevron(Vector2 tip, float half, float drop, float thick) {
    // The points go round the outline: down the right arm, back under the tip, then out and up the
    // left arm. The thickness is measured vertically, so a sloping arm looks thinner: 34 wide, 24
    // of drop and 15 thick give about 12 px across.
    return {tip,
            {tip.x + half, tip.y + drop},
            {tip.x + half, tip.y + drop + thick},
            {tip.x, tip.y + thick},
            {tip.x - half, tip.y + drop + thick},
            {tip.x - half, tip.y + drop}};
}

void PaintPlate(Painter& p) {
    const float w = OfferButtonArt::kFaceWidth;
    const float cy = OfferButtonArt::kPlateCenterY;
    // The plate spans y = 186 to 242, just below the brass ring, which ends at 96 + 88 = 184.
    const PaintShape plate = PaintShape::RoundedRect({14.0f, cy - 28.0f, w - 28.0f, 56.0f}, 16.0f);
    p.Shadow(plate, {0.0f, 4.0f}, 4.0f, Color(0.0f, 0.0f, 0.0f, 0.55f));
    p.Fill(plate,
           Paint::Linear({0.0f, cy - 28.0f}, {0.0f, cy + 28.0f}, ArtPalette::steel, ArtPalette::steelDark));
    // The wide brass border goes first; painted second, it would cover the thin dark line on the
    // same edge.
    p.Stroke(
        plate, 4.0f,
        Paint::Linear({0.0f, cy - 28.0f}, {0.0f, cy + 28.0f}, ArtPalette::brassLight, ArtPalette::brassDark));
    p.Stroke(plate, 1.5f, ArtPalette::outline);
    for (const float x : {28.0f, w - 28.0f}) {
        ArtKit::Rivet(p, {x, cy}, 4.5f);
    }
}

void PaintButton(Painter& p, const FaceColours& colours) {
    const Vector2 c(OfferButtonArt::kFaceWidth * 0.5f, OfferButtonArt::kButtonCenterY);
    const float r = OfferButtonArt::kButtonRadius;
    const PaintShape ring = PaintShape::Circle(c, r);
    p.Shadow(ring, {0.0f, 6.0f}, 5.0f, Color(0.0f, 0.0f, 0.0f, 0.6f));
    p.Fill(ring,
           Paint::Linear({0.0f, c.y - r}, {0.0f, c.y + r}, ArtPalette::brassShine, ArtPalette::brassDark));
    p.Stroke(ring, 3.0f, ArtPalette::outline);
    // Eight bolts around the brass ring, as on the gears.
    for (int i = 0; i < 8; ++i) {
        // The offset is about half of the 45-degree step, so no bolt sits exactly at the top,
        // bottom or sides. The 7 px inset puts the bolts in the middle of the 14 px band between
        // ring and face.
        const float angle = static_cast<float>(i) * std::numbers::pi_v<float> / 4.0f + 0.39f;
        ArtKit::Rivet(p, c + Vector2(std::cos(angle), std::sin(angle)) * (r - 7.0f), 3.2f);
    }
    const PaintShape face = PaintShape::Circle(c, r - 14.0f);
    // The light centre lies 35 px above the button's centre. The radius of about 114 px still
    // covers the face's lowest point, 109 px away, so the shading runs on to the bottom edge.
    p.Fill(face, Paint::Radial(c - Vector2(0.0f, r * 0.4f), r * 1.3f,
                               {{0.0f, colours.light}, {0.45f, colours.mid}, {1.0f, colours.dark}}));
    p.InnerShadow(face, {0.0f, -5.0f}, 5.0f, Color(0.0f, 0.0f, 0.0f, 0.4f));
    p.Stroke(face, 2.0f, Color(0.0f, 0.0f, 0.0f, 0.6f));
}

void PaintGloss(Painter& p) {
    const Vector2 c(OfferButtonArt::kFaceWidth * 0.5f, OfferButtonArt::kButtonCenterY);
    const float r = OfferButtonArt::kButtonRadius - 14.0f;
    const PaintShape gloss = PaintShape::Ellipse(c - Vector2(0.0f, r * 0.5f), {r * 0.72f, r * 0.36f});
    // The white fades out at about y = 85, where the ellipse ends, so the gloss shows no hard
    // lower edge.
    p.Fill(gloss, Paint::Linear({0.0f, c.y - r * 0.9f}, {0.0f, c.y - r * 0.15f},
                                Color(1.0f, 1.0f, 1.0f, 0.55f), Color(1.0f, 1.0f, 1.0f, 0.0f)));
}

void PaintChevrons(Painter& p) {
    const float cx = OfferButtonArt::kFaceWidth * 0.5f;
    // The tips land at y = 50, 78 and 106, and the last chevron ends at 106 + 24 + 15 = 145,
    // inside the face, which reaches down to 170.
    const float top = OfferButtonArt::kButtonCenterY - 46.0f;
    for (int i = 0; i < 3; ++i) {
        const Vector2 tip(cx, top + static_cast<float>(i) * 28.0f);
        const PaintShape chevron = PaintShape::Polygon(Chevron(tip, 34.0f, 24.0f, 15.0f));
        // Brighter toward the top, like a climb gathering speed.
        const float fade = 1.0f - static_cast<float>(i) * 0.22f;
        p.Shadow(chevron, {0.0f, 3.0f}, 2.0f, Color(0.0f, 0.1f, 0.25f, 0.6f));
        p.Fill(chevron, Paint::Linear({0.0f, tip.y}, {0.0f, tip.y + 40.0f}, Color(1.0f, 1.0f, 1.0f, fade),
                                      Hex(0xCDEBFF, fade)));
        p.Stroke(chevron, 2.0f, Hex(0x0B3556, 0.85f * fade));
    }
}

}  // namespace

std::shared_ptr<platform::Texture2D> OfferButtonArt::PaintFace(bool headStart) {
    auto texture = platform::Texture2D::Create(kFaceWidth, kFaceHeight);
    Painter p(*texture);
    // Painted back to front: the button's shadow falls on the plate, and the gloss comes last so
    // that it also shines over the chevrons.
    PaintPlate(p);
    PaintButton(p, headStart ? kHeadStartColours : kReviveColours);
    if (headStart) {
        PaintChevrons(p);
    }
    PaintGloss(p);
    texture->name = std::string(headStart ? kHeadStartFace : kReviveFace);
    return texture;
}

std::shared_ptr<platform::Texture2D> OfferButtonArt::PaintReviveIcon() {
    auto texture = platform::Texture2D::Create(kIconSize, kIconSize);
    Painter p(*texture);
    // The heart's centre is below the middle, at y = 74, so its lobes start near y = 39 and leave
    // the space above for the halo.
    const Vector2 c(kIconSize * 0.5f, kIconSize * 0.58f);
    const PaintShape heart = PaintShape::Polygon(Heart(c, 40.0f));
    p.Shadow(heart, {0.0f, 4.0f}, 3.0f, Color(0.25f, 0.0f, 0.0f, 0.6f));
    p.Fill(heart, Paint::Linear({0.0f, c.y - 36.0f}, {0.0f, c.y + 40.0f}, Color::white(), Hex(0xFFD9D2)));
    p.Stroke(heart, 3.0f, Hex(0x5E1210, 0.9f));
    // A small cross of life in the heart.
    const PaintShape upright = PaintShape::RoundedRect({c.x - 6.0f, c.y - 20.0f, 12.0f, 34.0f}, 3.0f);
    // Both bars are 34 by 12 px and share a centre 3 px above the heart's, which makes the arms of
    // the cross equal.
    const PaintShape bar = PaintShape::RoundedRect({c.x - 17.0f, c.y - 9.0f, 34.0f, 12.0f}, 3.0f);
    p.Fill(upright, ArtPalette::bannerRed);
    p.Fill(bar, ArtPalette::bannerRed);
    // The halo above.
    const PaintShape halo = PaintShape::Ellipse({c.x, 17.0f}, {30.0f, 8.0f});
    // The wide translucent stroke is the halo's glow; the narrower gold one goes over it.
    p.Stroke(halo, 8.0f, Color(1.0f, 0.85f, 0.35f, 0.35f));
    p.Stroke(halo, 4.5f, Paint::Linear({0.0f, 9.0f}, {0.0f, 25.0f}, Hex(0xFFF3B0), Hex(0xD99A1E)));
    texture->name = std::string(kReviveIcon);
    return texture;
}

std::shared_ptr<platform::Texture2D> OfferButtonArt::PaintGlow() {
    auto texture = platform::Texture2D::Create(kGlowSize, kGlowSize);
    Painter p(*texture);
    const float half = kGlowSize * 0.5f;
    const Vector2 c(half, half);
    // The ring peaks at 0.78 of the 126 px radius, about 98 px out, and falls to zero at both the
    // centre and the rim, so the circle's edge never shows.
    p.Fill(PaintShape::Circle(c, half - 2.0f), Paint::Radial(c, half - 2.0f,
                                                             {{0.0f, Color(1.0f, 1.0f, 1.0f, 0.0f)},
                                                              {0.55f, Color(1.0f, 1.0f, 1.0f, 0.15f)},
                                                              {0.78f, Color(1.0f, 1.0f, 1.0f, 0.85f)},
                                                              {0.86f, Color(1.0f, 1.0f, 1.0f, 0.55f)},
                                                              {1.0f, Color(1.0f, 1.0f, 1.0f, 0.0f)}}));
    texture->name = std::string(kGlow);
    return texture;
}

std::shared_ptr<platform::Texture2D> OfferButtonArt::PaintStreaks() {
    auto texture = platform::Texture2D::Create(kStreaksWidth, kStreaksHeight);
    Painter p(*texture);
    const float w = kStreaksWidth;
    const float h = kStreaksHeight;
    // A cool rush of air along both edges, clear in the middle where the character flies.
    for (const bool left : {true, false}) {
        const float edge = left ? 0.0f : w;
        // Each tint reaches zero exactly where its 54 px band ends, leaving the middle 72 px clear
        // without a visible border.
        const float inner = left ? w * 0.3f : w * 0.7f;
        p.Fill(PaintShape::Rectangle({left ? 0.0f : w * 0.7f, 0.0f, w * 0.3f, h}),
               Paint::Linear({edge, 0.0f}, {inner, 0.0f}, Hex(0xBFE9FF, 0.55f), Hex(0xBFE9FF, 0.0f)));
    }
    // Speed lines of varied length, brightest at the edges.
    constexpr int kLines = 26;
    for (int i = 0; i < kLines; ++i) {
        // 37 and 26 share no factor, so the 26 lines get 26 different values of u, in a scattered
        // but repeatable order. A small u means near the edge, long, thick and bright. For i = 1,
        // u = 11/26: the line sits 24 px from the right edge and is 92 px long.
        const float u = static_cast<float>((i * 37) % kLines) / kLines;
        const bool left = i % 2 == 0;
        const float depth = 4.0f + u * w * 0.26f;
        const float x = left ? depth : w - depth;
        // Wraps the start into the picture's height: i = 6 gives 366, which becomes 46. The length
        // is not wrapped, so a line that starts low runs off the bottom.
        const float y = std::fmod(static_cast<float>(i) * 61.0f, h);
        const float length = 40.0f + (1.0f - u) * 90.0f;
        const float alpha = 0.75f * (1.0f - u * 0.8f);
        p.Fill(PaintShape::Capsule({x, y}, {x, y + length}, 1.2f + (1.0f - u) * 1.3f),
               Paint::Linear({0.0f, y}, {0.0f, y + length}, Color(1.0f, 1.0f, 1.0f, 0.0f),
                             Color(1.0f, 1.0f, 1.0f, alpha)));
    }
    texture->name = std::string(kStreaks);
    return texture;
}

void OfferButtonArt::Register() {
    static bool done = false;
    if (done) {
        return;
    }
    done = true;
    SpriteLibrary::Register(std::string(kReviveFace), [] { return ArtKit::ToSprite(PaintFace(false)); });
    SpriteLibrary::Register(std::string(kHeadStartFace), [] { return ArtKit::ToSprite(PaintFace(true)); });
    SpriteLibrary::Register(std::string(kReviveIcon), [] { return ArtKit::ToSprite(PaintReviveIcon()); });
    SpriteLibrary::Register(std::string(kGlow), [] { return ArtKit::ToSprite(PaintGlow()); });
    SpriteLibrary::Register(std::string(kStreaks), [] { return ArtKit::ToSprite(PaintStreaks()); });
}

}  // namespace Art
