/*
 * Draws the store's pictures: item rows, a counter, a diamond, gauges, a buy button and the round
 * upgrade icons with their frame. Register gives the sprite library a function for each name, some
 * with borders for stretching. An upgrade's number ties together its path, disc colour and emblem,
 * which PaintUpgradeIcon either borrows from PowerUpArt or draws with one of the helpers here.
 * Within a picture, later strokes cover earlier ones, so outlines and highlights come near the
 * end.
 */
#include "game/art/StoreArt.hpp"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "game/art/ArtKit.hpp"
#include "game/art/ArtPalette.hpp"
#include "game/art/ArtTypes.hpp"
#include "game/art/PowerUpArt.hpp"
#include "game/art/SpriteLibrary.hpp"
#include "platform/render/Painter.hpp"

namespace Art {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// The emblem each power-up's icon borrows from the capsules' art; -1 draws one of its own.
constexpr std::array<int, 9> kCapsuleKind{0, 1, 2, 3, -1, -1, -1, 4, 5};
constexpr std::array<unsigned, 9> kDiscColor{0x5FB84A, 0xE8A52C, 0xD8442A, 0x35C9DD, 0x2A63C8,
                                             0x8A4CC4, 0x9C5BD0, 0x8893C8, 0xE07A22};

// Leaves alpha alone and doesn't clamp: a channel of 0.91 scaled by 1.35 becomes about 1.23.
Color Scale(Color c, float k) {
    return Color(c.r * k, c.g * k, c.b * k, c.a);
}

// An upward rocket of a head start.
void DrawRocket(Painter& p, Vector2 c) {
    const PaintShape flame =
        PaintShape::Polygon({{c.x - 12.0f, c.y + 22.0f}, {c.x + 12.0f, c.y + 22.0f}, {c.x, c.y + 50.0f}});
    p.Fill(flame,
           Paint::Linear({0.0f, c.y + 20.0f}, {0.0f, c.y + 50.0f}, Hex(0xFFF0A0), Hex(0xFF6A1A, 0.2f)));
    const PaintShape body = PaintShape::Polygon({{c.x, c.y - 44.0f},
                                                 {c.x + 16.0f, c.y - 22.0f},
                                                 {c.x + 16.0f, c.y + 22.0f},
                                                 {c.x - 16.0f, c.y + 22.0f},
                                                 {c.x - 16.0f, c.y - 22.0f}});
    const PaintShape finL = PaintShape::Polygon(
        {{c.x - 16.0f, c.y + 2.0f}, {c.x - 30.0f, c.y + 26.0f}, {c.x - 16.0f, c.y + 20.0f}});
    const PaintShape finR = PaintShape::Polygon(
        {{c.x + 16.0f, c.y + 2.0f}, {c.x + 30.0f, c.y + 26.0f}, {c.x + 16.0f, c.y + 20.0f}});
    // The two fins are merged only to share one fill and one outline; they don't touch each other.
    p.Fill(finL.Union(finR), ArtPalette::bannerRed);
    p.Stroke(finL.Union(finR), 2.5f, ArtPalette::outline);
    p.Fill(body, Paint::Linear({c.x - 16.0f, 0.0f}, {c.x + 16.0f, 0.0f}, Hex(0xF4F4F4), Hex(0xA8B0BC)));
    p.Stroke(body, 3.0f, ArtPalette::outline);
    p.Fill(PaintShape::Circle({c.x, c.y - 8.0f}, 7.0f), Hex(0x6FD6FF));
    p.Stroke(PaintShape::Circle({c.x, c.y - 8.0f}, 7.0f), 2.5f, ArtPalette::brassDark);
}

// Air bubbles rising: breathe longer.
void DrawBubbles(Painter& p, Vector2 c) {
    // The three circles don't overlap, so their order in the table makes no difference to the
    // picture.
    const struct {
        Vector2 at;
        float r;
    } bubbles[] = {{{c.x - 8.0f, c.y + 14.0f}, 24.0f},
                   {{c.x + 20.0f, c.y - 20.0f}, 14.0f},
                   {{c.x - 18.0f, c.y - 32.0f}, 9.0f}};
    for (const auto& b : bubbles) {
        const PaintShape s = PaintShape::Circle(b.at, b.r);
        p.Fill(s, Paint::Radial(b.at - Vector2(b.r * 0.3f, b.r * 0.3f), b.r * 1.3f,
                                Color(1.0f, 1.0f, 1.0f, 0.85f), Color(0.6f, 0.9f, 1.0f, 0.35f)));
        p.Stroke(s, 3.0f, Color(1.0f, 1.0f, 1.0f, 0.95f));
        // The small highlight sits up and to the left by 0.4 of the radius, on the same side as
        // the bright centre of the gradient, and scales with the bubble.
        p.Fill(PaintShape::Circle(b.at - Vector2(b.r * 0.4f, b.r * 0.4f), b.r * 0.25f), Color::white());
    }
}

// A capsule falling with speed lines: drop more.
void DrawDrop(Painter& p, Vector2 c) {
    for (const float dx : {-14.0f, 0.0f, 14.0f}) {
        p.Fill(PaintShape::Capsule({c.x + dx, c.y - 46.0f}, {c.x + dx, c.y - 24.0f}, 3.0f),
               Color(1.0f, 1.0f, 1.0f, 0.7f));
    }
    // The halves overlap by 8 pixels. Stroking their union outlines the capsule as one body,
    // without a line through the middle, and the brass band then covers the join.
    const PaintShape top = PaintShape::RoundedRect({c.x - 24.0f, c.y - 18.0f, 48.0f, 30.0f}, 14.0f);
    const PaintShape bottom = PaintShape::RoundedRect({c.x - 24.0f, c.y + 4.0f, 48.0f, 30.0f}, 14.0f);
    p.Fill(bottom, Paint::Linear({0.0f, c.y}, {0.0f, c.y + 34.0f}, Hex(0xC9A6F0), Hex(0x6A3A9C)));
    p.Fill(top, Paint::Linear({0.0f, c.y - 18.0f}, {0.0f, c.y + 12.0f}, Hex(0xE9DDF9), Hex(0xA47ED6)));
    p.Stroke(top.Union(bottom), 3.0f, ArtPalette::outline);
    p.Fill(PaintShape::Rectangle({c.x - 25.0f, c.y + 2.0f, 50.0f, 6.0f}), ArtPalette::brass);
    p.Stroke(PaintShape::Rectangle({c.x - 25.0f, c.y + 2.0f, 50.0f, 6.0f}), 1.5f, ArtPalette::brassDark);
}

}  // namespace

// Paints the plank in steel or in a reddish metal; the shape and the rivets are the same, so the
// two can be exchanged freely. The 4 pixel inset leaves room for the shadow.
std::shared_ptr<platform::Texture2D> StoreArt::PaintRow(bool reddish) {
    auto texture = ArtKit::Picture(kRowWidth, kRowHeight, reddish ? "store_row_reddish" : "store_row");
    Painter p(*texture);
    const PaintShape plank =
        PaintShape::RoundedRect({4.0f, 4.0f, kRowWidth - 8.0f, kRowHeight - 8.0f}, 18.0f);
    p.Shadow(plank, {0.0f, 3.0f}, 3.0f, ArtPalette::shadow);
    if (reddish) {
        ArtKit::BrushedMetal(p, plank, Hex(0x5A2A18), Hex(0x9A5234), 31u);
    } else {
        ArtKit::BrushedMetal(p, plank, ArtPalette::steelDark, ArtPalette::steel, 17u);
    }
    ArtKit::Bevel(p, plank, 4.0f, 0.8f);
    p.Stroke(plank, 3.0f, ArtPalette::outline);
    // A rivet in each corner, reaching 23 pixels from the edge. That is inside the 34 pixel border
    // set in Register, so stretching the row doesn't distort them.
    for (const float x : {18.0f, kRowWidth - 18.0f}) {
        for (const float y : {18.0f, kRowHeight - 18.0f}) {
            ArtKit::Rivet(p, {x, y}, 5.0f);
        }
    }
    return texture;
}

std::shared_ptr<platform::Texture2D> StoreArt::PaintCounter() {
    constexpr int kW = 200;
    constexpr int kH = 64;
    auto texture = ArtKit::Picture(kW, kH, "store_counter");
    Painter p(*texture);
    const PaintShape rim = PaintShape::RoundedRect({3.0f, 3.0f, kW - 6.0f, kH - 6.0f}, 28.0f);
    p.Fill(rim,
           Paint::Linear({0.0f, 3.0f}, {0.0f, kH - 3.0f}, ArtPalette::brassLight, ArtPalette::brassDark));
    // The slot is inset 7 pixels more than the rim, and that difference is what remains visible of
    // the brass.
    const PaintShape slot = PaintShape::RoundedRect({10.0f, 10.0f, kW - 20.0f, kH - 20.0f}, 21.0f);
    p.Fill(slot, Paint::Linear({0.0f, 10.0f}, {0.0f, kH - 10.0f}, Hex(0x101318), Hex(0x262C35)));
    p.InnerShadow(slot, {0.0f, 3.0f}, 4.0f, Color(0.0f, 0.0f, 0.0f, 0.7f));
    p.Stroke(rim, 2.5f, ArtPalette::outline);
    return texture;
}

std::shared_ptr<platform::Texture2D> StoreArt::PaintDiamond() {
    auto texture = ArtKit::Picture(kIconSize, kIconSize, "store_diamond");
    Painter p(*texture);
    // The centre is set below the middle because the drawing extends 50 pixels both up to the
    // stalk and down to the tip, and offsets are taken from here.
    const Vector2 c(kIconSize * 0.5f, kIconSize * 0.56f);
    // A faceted crystal nut under a silver cap.
    const std::vector<Vector2> nut = {{c.x - 34.0f, c.y - 14.0f},
                                      {c.x + 34.0f, c.y - 14.0f},
                                      {c.x + 28.0f, c.y + 18.0f},
                                      {c.x, c.y + 50.0f},
                                      {c.x - 28.0f, c.y + 18.0f}};
    const PaintShape body = PaintShape::Polygon(nut);
    p.Shadow(body, {0.0f, 4.0f}, 4.0f, ArtPalette::shadow);
    p.Fill(body, Paint::Linear({c.x - 34.0f, c.y - 14.0f}, {c.x + 30.0f, c.y + 50.0f}, Hex(0xD8FBFF),
                               Hex(0x2C8FD0)));
    // Both facets are triangles that meet at the bottom tip. The left is lightened and the right
    // darkened, and the strip between them keeps the plain gradient.
    const std::vector<std::vector<Vector2>> facets = {
        {{c.x - 34.0f, c.y - 14.0f}, {c.x - 10.0f, c.y - 14.0f}, {c.x, c.y + 50.0f}},
        {{c.x + 10.0f, c.y - 14.0f}, {c.x + 34.0f, c.y - 14.0f}, {c.x, c.y + 50.0f}},
    };
    p.Fill(PaintShape::Polygon(facets[0]), Color(1.0f, 1.0f, 1.0f, 0.35f));
    p.Fill(PaintShape::Polygon(facets[1]), Color(0.0f, 0.2f, 0.5f, 0.3f));
    p.Stroke(body, 3.0f, ArtPalette::outline);
    // Painted after the nut's outline so that it hides the nut's flat top edge at c.y - 14; the
    // cap reaches down to c.y - 6.
    const PaintShape cap = PaintShape::Ellipse({c.x, c.y - 22.0f}, {40.0f, 16.0f});
    p.Fill(cap,
           Paint::Linear({0.0f, c.y - 38.0f}, {0.0f, c.y - 6.0f}, ArtPalette::steelShine, ArtPalette::steel));
    for (int i = -3; i <= 3; ++i) {
        // The dots sink by 1.5 pixels per step from the middle, 4.5 at the ends, which follows the
        // curve of the cap.
        p.Fill(
            PaintShape::Circle({c.x + static_cast<float>(i) * 10.0f, c.y - 22.0f + std::abs(i) * 1.5f}, 2.5f),
            Color(1.0f, 1.0f, 1.0f, 0.5f));
    }
    p.Stroke(cap, 3.0f, ArtPalette::outline);
    p.Fill(PaintShape::Capsule({c.x, c.y - 38.0f}, {c.x + 6.0f, c.y - 50.0f}, 4.0f), ArtPalette::steelDark);
    // A sparkle on the top-left facet.
    const Vector2 s(c.x - 16.0f, c.y + 2.0f);
    // Two thin diamonds, one upright and one lying, cross at s to form a four-pointed star.
    p.Fill(
        PaintShape::Polygon({{s.x, s.y - 10.0f}, {s.x + 3.0f, s.y}, {s.x, s.y + 10.0f}, {s.x - 3.0f, s.y}}),
        Color::white());
    p.Fill(
        PaintShape::Polygon({{s.x - 10.0f, s.y}, {s.x, s.y - 3.0f}, {s.x + 10.0f, s.y}, {s.x, s.y + 3.0f}}),
        Color::white());
    return texture;
}

// Paints either the dark track with empty pips or the lit pips alone, without a bar. The pips sit
// at the same places in both, so the lit picture fits exactly over the track.
std::shared_ptr<platform::Texture2D> StoreArt::PaintGauge(bool lit) {
    auto texture = ArtKit::Picture(kGaugeWidth, kGaugeHeight, lit ? "store_gauge_lit" : "store_gauge_track");
    Painter p(*texture);
    const PaintShape bar = PaintShape::RoundedRect({2.0f, 2.0f, kGaugeWidth - 4.0f, kGaugeHeight - 4.0f},
                                                   kGaugeHeight * 0.5f - 2.0f);
    if (!lit) {
        p.Fill(bar, Paint::Linear({0.0f, 2.0f}, {0.0f, kGaugeHeight - 2.0f}, ArtPalette::steelLight,
                                  ArtPalette::steelDark));
        p.Stroke(bar, 2.5f, ArtPalette::outline);
    }
    // The width inside 8 pixel ends is divided evenly among the steps. PaintGaugeGlow repeats this
    // formula, and the two must change together or the glow will drift off the pips.
    const float pitch = (kGaugeWidth - 16.0f) / kGaugeSteps;
    for (int i = 0; i < kGaugeSteps; ++i) {
        // Each pip gives up 3 pixels on either side, which leaves gaps of 6. With a pitch of 40,
        // pip 2 would run from 8 + 80 + 3 = 91 to 125.
        const PaintShape pip = PaintShape::RoundedRect(
            {8.0f + pitch * static_cast<float>(i) + 3.0f, 8.0f, pitch - 6.0f, kGaugeHeight - 16.0f}, 6.0f);
        if (lit) {
            p.Shadow(pip, {0.0f, 0.0f}, 4.0f, Color(0.7f, 1.0f, 0.4f, 0.8f));
            p.Fill(pip, Paint::Linear({0.0f, 8.0f}, {0.0f, kGaugeHeight - 8.0f}, ArtPalette::fillGreenLight,
                                      ArtPalette::fillGreen));
            p.Fill(PaintShape::RoundedRect(
                       {8.0f + pitch * static_cast<float>(i) + 7.0f, 10.0f, pitch - 14.0f, 4.0f}, 2.0f),
                   Color(1.0f, 1.0f, 1.0f, 0.6f));
        } else {
            p.Fill(pip, Hex(0x14171C));
            p.InnerShadow(pip, {0.0f, 2.0f}, 2.0f, Color(0.0f, 0.0f, 0.0f, 0.8f));
        }
    }
    return texture;
}

std::shared_ptr<platform::Texture2D> StoreArt::PaintGaugeGlow() {
    auto texture = ArtKit::Picture(kGaugeWidth, kGaugeHeight, "store_gauge_glow");
    Painter p(*texture);
    const float pitch = (kGaugeWidth - 16.0f) / kGaugeSteps;
    for (int i = 0; i < kGaugeSteps; ++i) {
        // Adding half a step lands on the middle of the pip in PaintGauge, since its 3 pixel
        // insets are equal on both sides.
        const Vector2 c(8.0f + pitch * (static_cast<float>(i) + 0.5f), kGaugeHeight * 0.5f);
        // The ellipse reaches 0.62 of a pitch, more than half, so neighbouring glows overlap and
        // add up into a continuous band.
        p.Fill(PaintShape::Ellipse(c, {pitch * 0.62f, kGaugeHeight * 0.5f}),
               Paint::Radial(c, pitch * 0.62f, Color(1.0f, 1.0f, 0.8f, 0.95f), Color(0.6f, 1.0f, 0.3f, 0.0f)),
               platform::BlendMode::Additive);
    }
    return texture;
}

std::shared_ptr<platform::Texture2D> StoreArt::PaintBuyFace() {
    constexpr int kW = 200;
    constexpr int kH = 80;
    auto texture = ArtKit::Picture(kW, kH, "store_buy_face");
    Painter p(*texture);
    const PaintShape face = PaintShape::RoundedRect({4.0f, 4.0f, kW - 8.0f, kH - 8.0f}, 24.0f);
    p.Shadow(face, {0.0f, 4.0f}, 3.0f, ArtPalette::shadow);
    p.Fill(face, Paint::Linear({0.0f, 4.0f}, {0.0f, kH - 4.0f}, Hex(0xF2F2F2), Hex(0x8C8C8C)));
    ArtKit::Bevel(p, face, 3.0f, 0.8f);
    // The gloss runs from x = 20 to 180. Its rounded ends finish at 27 pixels from each side,
    // inside the 30 pixel border, so only its straight part stretches.
    p.Fill(PaintShape::RoundedRect({20.0f, 10.0f, kW - 40.0f, 14.0f}, 7.0f), Color(1.0f, 1.0f, 1.0f, 0.45f));
    p.Stroke(face, 3.0f, ArtPalette::outline);
    return texture;
}

std::shared_ptr<platform::Texture2D> StoreArt::PaintIconFrame() {
    constexpr int kSize = 150;
    auto texture = ArtKit::Picture(kSize, kSize, "store_icon_frame");
    Painter p(*texture);
    const Vector2 c(kSize * 0.5f, kSize * 0.5f);
    const PaintShape ring = PaintShape::Circle(c, 70.0f).Subtract(PaintShape::Circle(c, 58.0f));
    p.Shadow(PaintShape::Circle(c, 70.0f), {0.0f, 4.0f}, 4.0f, ArtPalette::shadow);
    // The dark backing has radius 60, 2 pixels more than the ring's hole, so no gap can show where
    // they meet.
    p.Fill(PaintShape::Circle(c, 60.0f), Hex(0x101318));
    p.Fill(ring,
           Paint::Linear({0.0f, 5.0f}, {0.0f, kSize - 5.0f}, ArtPalette::brassShine, ArtPalette::brassDark));
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * kPi / 4.0f;
        // Eight rivets, 45 degrees apart, at radius 64, the middle of the ring between 58 and 70.
        ArtKit::Rivet(p, c + Vector2(std::cos(a), std::sin(a)) * 64.0f, 3.5f);
    }
    p.Stroke(PaintShape::Circle(c, 70.0f), 2.5f, ArtPalette::outline);
    p.Stroke(PaintShape::Circle(c, 58.0f), 2.0f, ArtPalette::outline);
    return texture;
}

// Layers a coloured glass disc, the emblem and a shine. The disc's radius of 58 equals the hole in
// PaintIconFrame, so the icon fills the frame.
std::shared_ptr<platform::Texture2D> StoreArt::PaintUpgradeIcon(int index) {
    const std::size_t i = static_cast<std::size_t>(index);
    auto texture = ArtKit::Picture(kIconSize, kIconSize, std::string(kIconPaths.at(i)));
    Painter p(*texture);
    const Vector2 c(kIconSize * 0.5f, kIconSize * 0.5f);
    // The checked access throws for an index outside the table, negative ones included, since they
    // turn into huge unsigned values. The plain lookup in kCapsuleKind below relies on this, as
    // both tables have nine entries.
    const Color disc = Hex(kDiscColor.at(i));
    const PaintShape glass = PaintShape::Circle(c, 58.0f);
    p.Fill(glass, Paint::Radial(c - Vector2(14.0f, 18.0f), 80.0f, Scale(disc, 1.35f), Scale(disc, 0.45f)));
    p.InnerShadow(glass, {0.0f, -4.0f}, 6.0f, Color(0.0f, 0.0f, 0.0f, 0.45f));
    if (kCapsuleKind[i] >= 0) {
        const auto emblem = PowerUpArt::PaintIcon(kCapsuleKind[i]);
        // The emblem is scaled into a 92 pixel square around the centre, whatever its own size.
        p.DrawImage(*emblem, platform::Rect{c.x - 46.0f, c.y - 46.0f, 92.0f, 92.0f});
    } else if (index == 4) {
        DrawRocket(p, c);
    } else if (index == 5) {
        DrawBubbles(p, c);
    } else {
        DrawDrop(p, c);
    }
    // The glass's shine over the emblem.
    p.Fill(PaintShape::Ellipse(c - Vector2(16.0f, 32.0f), {28.0f, 12.0f}), Color(1.0f, 1.0f, 1.0f, 0.28f));
    p.Stroke(glass, 3.0f, ArtPalette::outline);
    return texture;
}

void StoreArt::Register() {
    // Borders mark the edge parts that keep their size when the sprite is stretched. The plank's
    // corners end at 4 + 18 = 22 pixels, within 34.
    constexpr platform::Vector4 kRowBorder{34.0f, 34.0f, 34.0f, 34.0f};
    // Shared by the counter and the buy button. On the 64 pixel high counter it leaves a middle
    // only 4 pixels high.
    constexpr platform::Vector4 kCounterBorder{30.0f, 30.0f, 30.0f, 30.0f};
    for (const bool reddish : {false, true}) {
        SpriteLibrary::Register(reddish ? "store_row_reddish" : "store_row", [=] {
            return ArtKit::ToSprite(PaintRow(reddish), {0.5f, 0.5f}, kRowBorder);
        });
    }
    SpriteLibrary::Register("store_counter", [=] {
        return ArtKit::ToSprite(PaintCounter(), {0.5f, 0.5f}, kCounterBorder);
    });
    SpriteLibrary::Register("store_diamond", [] { return ArtKit::ToSprite(PaintDiamond()); });
    SpriteLibrary::Register("store_gauge_track", [] { return ArtKit::ToSprite(PaintGauge(false)); });
    SpriteLibrary::Register("store_gauge_lit", [] { return ArtKit::ToSprite(PaintGauge(true)); });
    SpriteLibrary::Register("store_gauge_glow", [] { return ArtKit::ToSprite(PaintGaugeGlow()); });
    SpriteLibrary::Register("store_buy_face", [=] {
        return ArtKit::ToSprite(PaintBuyFace(), {0.5f, 0.5f}, kCounterBorder);
    });
    SpriteLibrary::Register("store_icon_frame", [] { return ArtKit::ToSprite(PaintIconFrame()); });
    // The position in kIconPaths is also the number given to PaintUpgradeIcon, so reordering the
    // paths without the colour and emblem tables would put the wrong picture under a name.
    for (int i = 0; i < static_cast<int>(kIconPaths.size()); ++i) {
        SpriteLibrary::Register(std::string(kIconPaths[static_cast<std::size_t>(i)]),
                                [i] { return ArtKit::ToSprite(PaintUpgradeIcon(i)); });
    }
}

}  // namespace Art
