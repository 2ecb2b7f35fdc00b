/*
 * Paints the pictures of a claw machine full of gifts: the machine and its parts, the pieces a
 * gift is wrapped from, small lights and icons, and a picture for each prize. Register ties each
 * picture's name to a lambda that paints it and turns it into a sprite. For prizes, PrizePicture
 * supplies the name both there and inside PaintPrize, so the two agree. The helpers at the top
 * draw boxes, acorns, a sack and stars for the prize pictures, and some of them serve the button
 * and the lights too. Shapes are laid back to front, with y growing downward.
 */
#include "game/art/GiftArt.hpp"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "game/art/ArtKit.hpp"
#include "game/art/ArtPalette.hpp"
#include "game/art/ArtTypes.hpp"
#include "game/art/SpriteLibrary.hpp"
#include "game/store/GiftPrize.hpp"
#include "platform/engine/Rect.hpp"

namespace Art {

namespace {

using platform::Rect;

constexpr float kPi = std::numbers::pi_v<float>;

// A wrapped box with a ribbon cross and a bow on top, its lid a little wider.
void GiftBox(Painter& p, Rect body, Color paper, Color ribbon) {
    const Color paperDark = Color::Lerp(paper, ArtPalette::outline, 0.35f);
    const Color paperLight = Color::Lerp(paper, Color::white(), 0.35f);
    // With the button's body of (22, 34, 84, 78) the lid is 21.8 high and sticks out 5 pixels on
    // either side, and the box starts at 51.5 and ends at 112, the body's own bottom. The box
    // starts at 0.8 of the lid height so that the two overlap and leave no gap.
    const float lidHeight = body.height * 0.28f;
    const Rect lid(body.x - body.width * 0.06f, body.y, body.width * 1.12f, lidHeight);
    const Rect box(body.x, body.y + lidHeight * 0.8f, body.width, body.height - lidHeight * 0.8f);
    p.Shadow(PaintShape::RoundedRect(box, 6.0f), {0.0f, 4.0f}, 6.0f, ArtPalette::shadow);
    p.Fill(PaintShape::RoundedRect(box, 6.0f),
           Paint::Linear({box.x, 0.0f}, {box.x + box.width, 0.0f}, paperLight, paperDark));
    p.Fill(PaintShape::RoundedRect(lid, 6.0f),
           Paint::Linear({0.0f, lid.y}, {0.0f, lid.y + lid.height}, paperLight, paper));
    const float band = body.width * 0.16f;
    const float cx = body.x + body.width * 0.5f;
    p.Fill(PaintShape::Rectangle(Rect(cx - band * 0.5f, body.y, band, body.height)), ribbon);
    p.Fill(PaintShape::Rectangle(Rect(body.x, box.y + box.height * 0.42f, body.width, band * 0.8f)), ribbon);
    // The bow: two loops and a knot.
    const float loop = body.width * 0.22f;
    // The loops rise 0.15 + 0.35 + 0.5 = 1 loop above body.y, that is 0.22 of the width. The
    // caller must leave that room: 18.5 pixels for a width of 84.
    const Vector2 knot(cx, body.y - loop * 0.15f);
    p.Fill(PaintShape::Ellipse(knot + Vector2(-loop * 0.7f, -loop * 0.35f), {loop * 0.75f, loop * 0.5f}),
           ribbon);
    p.Fill(PaintShape::Ellipse(knot + Vector2(loop * 0.7f, -loop * 0.35f), {loop * 0.75f, loop * 0.5f}),
           ribbon);
    p.Fill(PaintShape::Circle(knot, loop * 0.32f), Color::Lerp(ribbon, Color::white(), 0.3f));
    p.Stroke(PaintShape::RoundedRect(box, 6.0f), 2.5f, ArtPalette::outline);
    p.Stroke(PaintShape::RoundedRect(lid, 6.0f), 2.5f, ArtPalette::outline);
}

// An acorn standing upright: a cap over a rounded body.
void Acorn(Painter& p, Vector2 center, float size, Color body, Color cap) {
    // size is a scale and not the exact height: a size of 100 reaches 57 pixels above center, stem
    // included, and 54 below, and the cap is 84 wide.
    const Color bodyDark = Color::Lerp(body, ArtPalette::outline, 0.4f);
    const PaintShape nut =
        PaintShape::Ellipse(center + Vector2(0.0f, size * 0.12f), {size * 0.36f, size * 0.42f});
    p.Fill(nut, Paint::Radial(center + Vector2(-size * 0.12f, 0.0f), size * 0.6f,
                              Color::Lerp(body, Color::white(), 0.45f), bodyDark));
    p.Stroke(nut, 2.0f, ArtPalette::outline);
    // The cap spans -0.42 to -0.02 of size and the nut starts at -0.30, so the cap, painted later,
    // hides the nut's top.
    const PaintShape hat =
        PaintShape::Ellipse(center + Vector2(0.0f, -size * 0.22f), {size * 0.42f, size * 0.2f});
    p.Fill(hat, Paint::Linear({0.0f, center.y - size * 0.4f}, {0.0f, center.y},
                              Color::Lerp(cap, Color::white(), 0.2f),
                              Color::Lerp(cap, ArtPalette::outline, 0.4f)));
    p.Stroke(hat, 2.0f, ArtPalette::outline);
    p.Fill(PaintShape::Capsule(center + Vector2(0.0f, -size * 0.38f),
                               center + Vector2(size * 0.06f, -size * 0.52f), size * 0.05f),
           ArtPalette::rust);
}

// A cloth sack, open at the top.
void Sack(Painter& p, float s, Color cloth) {
    // The corners are fractions of the picture size s, so the sack has a fixed place: 0.08 to 0.92
    // across and 0.42 to 0.94 down. What should peep out of it has to be painted first.
    std::vector<Vector2> bag = {{s * 0.22f, s * 0.42f}, {s * 0.78f, s * 0.42f}, {s * 0.92f, s * 0.78f},
                                {s * 0.8f, s * 0.94f},  {s * 0.2f, s * 0.94f},  {s * 0.08f, s * 0.78f}};
    const PaintShape shape = PaintShape::Polygon(bag);
    p.Shadow(shape, {0.0f, 4.0f}, 6.0f, ArtPalette::shadow);
    p.Fill(shape, Paint::Linear({0.0f, s * 0.4f}, {0.0f, s}, Color::Lerp(cloth, Color::white(), 0.25f),
                                Color::Lerp(cloth, ArtPalette::outline, 0.35f)));
    p.Stroke(shape, 3.0f, ArtPalette::outline);
    p.Fill(PaintShape::RoundedRect(Rect(s * 0.2f, s * 0.4f, s * 0.6f, s * 0.08f), 4.0f),
           ArtPalette::brassDark);
}

void Sparkle(Painter& p, Vector2 c, float r, Color color) {
    std::vector<Vector2> star;
    // Eight corners 45 degrees apart alternate between r and 0.28 r, which gives four long points:
    // right, down, left and up. Additive blending lets the star brighten what lies beneath it.
    for (int i = 0; i < 8; ++i) {
        const float angle = static_cast<float>(i) * kPi / 4.0f;
        const float radius = i % 2 == 0 ? r : r * 0.28f;
        star.push_back(c + Vector2(std::cos(angle), std::sin(angle)) * radius);
    }
    p.Fill(PaintShape::Polygon(std::move(star)), color, platform::BlendMode::Additive);
}

}  // namespace

// The one table from prize id to sprite name. An unlisted id gives an empty name. A new prize
// needs a case here, a drawing in PaintPrize and an entry in Register's list.
std::string GiftArt::PrizePicture(int prizeId) {
    switch (prizeId) {
        case GiftPrize::kAcorns:
            return "gift_prize_acorns";
        case GiftPrize::kHeadStart:
            return "gift_prize_headstart";
        case GiftPrize::kRevive:
            return "gift_prize_revive";
        case GiftPrize::kGifts:
            return "gift_prize_gifts";
        case GiftPrize::kGoldenGifts:
            return "gift_prize_golden_gifts";
        case GiftPrize::kDiamondAcorns:
            return "gift_prize_diamonds";
        default:
            return {};
    }
}

std::shared_ptr<platform::Texture2D> GiftArt::PaintMachine() {
    auto texture = ArtKit::Picture(kMachineWidth, kMachineHeight, kMachine);
    Painter p(*texture);
    const float w = kMachineWidth;
    const float h = kMachineHeight;
    // The cabinet: a brass frame around a tall glass case, a top sign and a base with a chute.
    const PaintShape cabinet = PaintShape::RoundedRect(Rect(8.0f, 8.0f, w - 16.0f, h - 16.0f), 28.0f);
    p.Shadow(cabinet, {0.0f, 8.0f}, 12.0f, ArtPalette::shadow);
    ArtKit::BrushedMetal(p, cabinet, ArtPalette::brassDark, ArtPalette::brassLight, 11u);
    p.Stroke(cabinet, 4.0f, ArtPalette::outline);
    // The glass runs from 96 to h - 154. That leaves 18 pixels of cabinet below the sign, which
    // ends at 78, and 14 above the base at h - 140, so these three rectangles have to be moved
    // together.
    const Rect glass(40.0f, 96.0f, w - 80.0f, h - 250.0f);
    p.Fill(PaintShape::RoundedRect(glass, 14.0f),
           Paint::Linear({0.0f, glass.y}, {0.0f, glass.y + glass.height}, Hex(0x1E3A4A), Hex(0x0E1A24)));
    p.InnerShadow(PaintShape::RoundedRect(glass, 14.0f), {0.0f, 6.0f}, 14.0f, Hex(0x000000, 0.6f));
    // Glass shine.
    p.Fill(PaintShape::Polygon({{glass.x + 20.0f, glass.y + 10.0f},
                                {glass.x + 70.0f, glass.y + 10.0f},
                                {glass.x + 20.0f, glass.y + 150.0f}}),
           Hex(0xFFFFFF, 0.12f));
    p.Stroke(PaintShape::RoundedRect(glass, 14.0f), 5.0f, ArtPalette::brassDark);
    // Top sign with bulbs.
    const Rect sign(60.0f, 22.0f, w - 120.0f, 56.0f);
    p.Fill(PaintShape::RoundedRect(sign, 18.0f),
           Paint::Linear({0.0f, sign.y}, {0.0f, sign.y + sign.height}, ArtPalette::bannerRedLight,
                         ArtPalette::bannerRedDark));
    p.Stroke(PaintShape::RoundedRect(sign, 18.0f), 3.0f, ArtPalette::outline);
    // Nine bulbs have eight gaps, hence the division by 8: the first sits 24 pixels in from the
    // left end of the sign and the last 24 in from the right. A bulb's halo goes down before its
    // solid middle.
    for (int i = 0; i < 9; ++i) {
        const Vector2 bulb(sign.x + 24.0f + static_cast<float>(i) * (sign.width - 48.0f) / 8.0f,
                           sign.y + sign.height * 0.5f);
        p.Fill(PaintShape::Circle(bulb, 12.0f),
               Paint::Radial(bulb, 12.0f, ArtPalette::brassShine, Hex(0xFFB020, 0.0f)),
               platform::BlendMode::Additive);
        p.Fill(PaintShape::Circle(bulb, 5.0f), ArtPalette::brassShine);
    }
    // The rail the claw runs on.
    p.Fill(PaintShape::Rectangle(Rect(glass.x, glass.y + 8.0f, glass.width, 12.0f)), ArtPalette::steel);
    // The base with a chute and rivets.
    const Rect base(40.0f, h - 140.0f, w - 80.0f, 110.0f);
    ArtKit::BrushedMetal(p, PaintShape::RoundedRect(base, 12.0f), ArtPalette::steelDark,
                         ArtPalette::steelLight, 5u);
    ArtKit::Bevel(p, PaintShape::RoundedRect(base, 12.0f), 4.0f);
    // Follows the bevel, so the chute stays flat and dark like an opening.
    p.Fill(PaintShape::RoundedRect(Rect(w * 0.5f - 70.0f, base.y + 22.0f, 140.0f, 62.0f), 10.0f),
           ArtPalette::ink);
    for (const float x : {base.x + 24.0f, base.x + base.width - 24.0f}) {
        ArtKit::Rivet(p, {x, base.y + 24.0f}, 7.0f);
        ArtKit::Rivet(p, {x, base.y + base.height - 24.0f}, 7.0f);
    }
    return texture;
}

std::shared_ptr<platform::Texture2D> GiftArt::PaintClaw() {
    auto texture = ArtKit::Picture(kClawWidth, kClawHeight, kClaw);
    Painter p(*texture);
    const float cx = kClawWidth * 0.5f;
    // The hub, then three fingers curling in.
    const PaintShape hub = PaintShape::RoundedRect(Rect(cx - 34.0f, 10.0f, 68.0f, 52.0f), 14.0f);
    ArtKit::BrushedMetal(p, hub, ArtPalette::steel, ArtPalette::steelShine, 3u);
    p.Stroke(hub, 3.0f, ArtPalette::outline);
    ArtKit::Rivet(p, {cx, 36.0f}, 9.0f);
    // The outline goes down the outer edge to the tip, 34 out from cx at y 190, and back up the
    // inner one. Multiplying x by side mirrors it around cx, so one list serves both fingers. They
    // start at 58, inside the hub that ends at 62, so no gap shows.
    for (const float side : {-1.0f, 1.0f}) {
        std::vector<Vector2> finger = {{cx + side * 24.0f, 58.0f},  {cx + side * 66.0f, 110.0f},
                                       {cx + side * 58.0f, 176.0f}, {cx + side * 34.0f, 190.0f},
                                       {cx + side * 44.0f, 168.0f}, {cx + side * 46.0f, 116.0f},
                                       {cx + side * 12.0f, 64.0f}};
        const PaintShape shape = PaintShape::Polygon(std::move(finger));
        ArtKit::BrushedMetal(p, shape, ArtPalette::steelDark, ArtPalette::steelLight, 7u);
        p.Stroke(shape, 3.0f, ArtPalette::outline);
    }
    const PaintShape middle = PaintShape::Polygon(
        {{cx - 9.0f, 60.0f}, {cx + 9.0f, 60.0f}, {cx + 6.0f, 150.0f}, {cx - 6.0f, 150.0f}});
    ArtKit::BrushedMetal(p, middle, ArtPalette::steelDark, ArtPalette::steelLight, 9u);
    p.Stroke(middle, 3.0f, ArtPalette::outline);
    return texture;
}

std::shared_ptr<platform::Texture2D> GiftArt::PaintPlatform() {
    auto texture = ArtKit::Picture(kPlatformWidth, kPlatformHeight, kPlatform);
    Painter p(*texture);
    // Three stacked tiers with hand-set heights: the plate from 6 to 36, stripes from 40 to 58,
    // and a post from 58 to 88 that begins where the stripes end.
    const PaintShape top = PaintShape::RoundedRect(Rect(6.0f, 6.0f, kPlatformWidth - 12.0f, 30.0f), 10.0f);
    ArtKit::BrushedMetal(p, top, ArtPalette::brassDark, ArtPalette::brassLight, 13u);
    p.Stroke(top, 3.0f, ArtPalette::outline);
    ArtKit::HazardStripes(p, PaintShape::Rectangle(Rect(30.0f, 40.0f, kPlatformWidth - 60.0f, 18.0f)), 14.0f,
                          ArtPalette::warning, ArtPalette::ink);
    const PaintShape post = PaintShape::Rectangle(Rect(kPlatformWidth * 0.5f - 22.0f, 58.0f, 44.0f, 30.0f));
    ArtKit::BrushedMetal(p, post, ArtPalette::steelDark, ArtPalette::steelLight, 17u);
    p.Stroke(post, 2.0f, ArtPalette::outline);
    return texture;
}

std::shared_ptr<platform::Texture2D> GiftArt::PaintCorner(bool golden) {
    // The two versions have the same outline and size and differ in name and finish. Gold brings
    // its own metal colours, while the plain piece stays white to grey for tinting.
    auto texture = ArtKit::Picture(kCornerSize, kCornerSize, golden ? kGoldenCorner : kCorner);
    Painter p(*texture);
    const float s = kCornerSize;
    const PaintShape piece = PaintShape::RoundedRect(Rect(2.0f, 2.0f, s - 4.0f, s - 4.0f), 8.0f);
    if (golden) {
        ArtKit::BrushedMetal(p, piece, ArtPalette::brass, ArtPalette::brassShine, 19u);
    } else {
        // White paper with soft dots, so the gift's tint shows through.
        p.Fill(piece, Paint::Linear({0.0f, 0.0f}, {s, s}, Color::white(), Hex(0xC8C8C8)));
        for (int i = 0; i < 4; ++i) {
            // i % 2 picks the column and the whole-number i / 2 the row: 0 gives (0.25, 0.25), 1
            // gives (0.75, 0.25) and 2 gives (0.25, 0.75). Casting i before the division would
            // spoil the grid.
            const Vector2 dot(s * (0.25f + 0.5f * static_cast<float>(i % 2)),
                              s * (0.25f + 0.5f * static_cast<float>(i / 2)));
            p.Fill(PaintShape::Circle(dot, s * 0.08f), Hex(0xFFFFFF, 0.9f));
        }
    }
    p.Stroke(piece, 2.5f, ArtPalette::outline);
    return texture;
}

std::shared_ptr<platform::Texture2D> GiftArt::PaintBow() {
    auto texture = ArtKit::Picture(kBowSize, kBowSize, kBow);
    Painter p(*texture);
    const float s = kBowSize;
    const Vector2 c(s * 0.5f, s * 0.5f);
    // White, tinted by the gift.
    for (const float side : {-1.0f, 1.0f}) {
        // A loop is centred 0.22 s out with a half width of 0.24 s, so the two cross slightly at
        // the centre. The shading is centred on the knot, so the loops darken toward their outer
        // ends.
        const PaintShape loop =
            PaintShape::Ellipse(c + Vector2(side * s * 0.22f, -s * 0.06f), {s * 0.24f, s * 0.17f});
        p.Fill(loop, Paint::Radial(c, s * 0.5f, Color::white(), Hex(0xB0B0B0)));
        p.Stroke(loop, 2.5f, ArtPalette::outline);
        const PaintShape tail =
            PaintShape::Polygon({c + Vector2(side * 4.0f, 4.0f), c + Vector2(side * s * 0.3f, s * 0.42f),
                                 c + Vector2(side * s * 0.14f, s * 0.42f)});
        p.Fill(tail, Hex(0xD8D8D8));
        p.Stroke(tail, 2.0f, ArtPalette::outline);
    }
    // Painted after both sides because its radius of 0.12 s covers the place where loops and tails
    // meet.
    const PaintShape knot = PaintShape::Circle(c, s * 0.12f);
    p.Fill(knot, Color::white());
    p.Stroke(knot, 2.5f, ArtPalette::outline);
    return texture;
}

std::shared_ptr<platform::Texture2D> GiftArt::PaintShine() {
    auto texture = ArtKit::Picture(64, 64, kShine);
    Painter p(*texture);
    // The halo fades to zero alpha at radius 30 and leaves 2 pixels of margin; the star's points
    // reach 28, so they end inside it.
    p.Fill(PaintShape::Circle({32.0f, 32.0f}, 30.0f),
           Paint::Radial({32.0f, 32.0f}, 30.0f, Hex(0xFFF3B0, 0.6f), Hex(0xFFD040, 0.0f)),
           platform::BlendMode::Additive);
    Sparkle(p, {32.0f, 32.0f}, 28.0f, ArtPalette::brassShine);
    return texture;
}

std::shared_ptr<platform::Texture2D> GiftArt::PaintSparkle() {
    auto texture = ArtKit::Picture(32, 32, kSparkle);
    Painter p(*texture);
    p.Fill(
        PaintShape::Circle({16.0f, 16.0f}, 15.0f),
        Paint::Radial({16.0f, 16.0f}, 15.0f, Color(1.0f, 1.0f, 1.0f, 0.55f), Color(1.0f, 1.0f, 1.0f, 0.0f)),
        platform::BlendMode::Additive);
    Sparkle(p, {16.0f, 16.0f}, 15.0f, Color::white());
    return texture;
}

std::shared_ptr<platform::Texture2D> GiftArt::PaintButton() {
    auto texture = ArtKit::Picture(kIconSize, kIconSize, kButton);
    Painter p(*texture);
    GiftBox(p, Rect(22.0f, 34.0f, 84.0f, 78.0f), ArtPalette::bannerRed, ArtPalette::brassLight);
    return texture;
}

std::shared_ptr<platform::Texture2D> GiftArt::PaintBadge() {
    auto texture = ArtKit::Picture(64, 64, kBadge);
    Painter p(*texture);
    const PaintShape disc = PaintShape::Circle({32.0f, 32.0f}, 28.0f);
    // The gradient starts up and left of the disc's centre, which makes it look domed. The far rim
    // is 38 pixels from that point, beyond the gradient's 34, and so gets the darkest red.
    p.Fill(disc, Paint::Radial({26.0f, 24.0f}, 34.0f, ArtPalette::bannerRedLight, ArtPalette::bannerRedDark));
    p.Stroke(disc, 3.0f, Color::white());
    return texture;
}

// Positions are fractions of s, so the drawings scale with kPrizeSize. An id without a case gets a
// picture with nothing painted on it.
std::shared_ptr<platform::Texture2D> GiftArt::PaintPrize(int prizeId) {
    auto texture = ArtKit::Picture(kPrizeSize, kPrizeSize, PrizePicture(prizeId));
    Painter p(*texture);
    const float s = kPrizeSize;
    switch (prizeId) {
        case GiftPrize::kAcorns:
        case GiftPrize::kDiamondAcorns: {
            const bool diamond = prizeId == GiftPrize::kDiamondAcorns;
            const Color body = diamond ? Hex(0x7FE8FF) : ArtPalette::brassLight;
            const Color cap = diamond ? Hex(0x2A8FC0) : ArtPalette::brassDark;
            // The acorns come before the sack, which hides their lower ends: the left one reaches
            // down to 0.47 s and the sack begins at 0.40 s. The middle one's stem ends near 0.015
            // s, so a larger size there would be cut off at the top.
            Acorn(p, {s * 0.3f, s * 0.3f}, s * 0.32f, body, cap);
            Acorn(p, {s * 0.7f, s * 0.28f}, s * 0.32f, body, cap);
            Acorn(p, {s * 0.5f, s * 0.22f}, s * 0.36f, body, cap);
            Sack(p, s, diamond ? Hex(0x3B5C8C) : Hex(0x9C6B3A));
            Sparkle(p, {s * 0.82f, s * 0.18f}, s * 0.1f, Color::white());
            break;
        }
        case GiftPrize::kHeadStart: {
            // A rocket climbing on a flame.
            const Vector2 c(s * 0.5f, s * 0.46f);
            // The flame's top edge lies on the rocket's base, 0.22 s below c, and goes down first
            // so that the rocket's outline covers the seam. It fades out at 0.94 s; the nose is at
            // 0.06 s.
            p.Fill(PaintShape::Polygon({c + Vector2(-s * 0.1f, s * 0.22f), c + Vector2(s * 0.1f, s * 0.22f),
                                        c + Vector2(0.0f, s * 0.48f)}),
                   Paint::Linear({0.0f, c.y + s * 0.2f}, {0.0f, c.y + s * 0.48f}, ArtPalette::warning,
                                 Hex(0xE84A1A, 0.0f)));
            const PaintShape rocket =
                PaintShape::Polygon({c + Vector2(0.0f, -s * 0.4f), c + Vector2(s * 0.14f, -s * 0.12f),
                                     c + Vector2(s * 0.14f, s * 0.22f), c + Vector2(-s * 0.14f, s * 0.22f),
                                     c + Vector2(-s * 0.14f, -s * 0.12f)});
            p.Fill(rocket, Paint::Linear({c.x - s * 0.14f, 0.0f}, {c.x + s * 0.14f, 0.0f},
                                         ArtPalette::buttonTealLight, ArtPalette::buttonTealDark));
            p.Stroke(rocket, 3.0f, ArtPalette::outline);
            for (const float side : {-1.0f, 1.0f}) {
                const PaintShape fin = PaintShape::Polygon({c + Vector2(side * s * 0.14f, s * 0.02f),
                                                            c + Vector2(side * s * 0.28f, s * 0.26f),
                                                            c + Vector2(side * s * 0.14f, s * 0.22f)});
                p.Fill(fin, ArtPalette::bannerRed);
                p.Stroke(fin, 2.5f, ArtPalette::outline);
            }
            p.Fill(PaintShape::Circle(c + Vector2(0.0f, -s * 0.08f), s * 0.07f), Hex(0xCFF6FF));
            p.Stroke(PaintShape::Circle(c + Vector2(0.0f, -s * 0.08f), s * 0.07f), 3.0f, ArtPalette::outline);
            break;
        }
        case GiftPrize::kRevive: {
            const Vector2 c(s * 0.5f, s * 0.52f);
            const float r = s * 0.2f;
            std::vector<Vector2> heart;
            for (int i = 0; i < 48; ++i) {
                const float a = static_cast<float>(i) / 48.0f * 2.0f * kPi;
                // The sine is negative for about half of the points; pow accepts that because the
                // exponent is a whole number, and the cube keeps the sign that makes the left half
                // of the heart.
                const float x = 16.0f * std::pow(std::sin(a), 3.0f);
                const float y = 13.0f * std::cos(a) - 5.0f * std::cos(2.0f * a) - 2.0f * std::cos(3.0f * a) -
                                std::cos(4.0f * a);
                // The curve reaches 16 units to either side, so the scale gives a half width of
                // 1.9 r, or 0.38 s. y is negated because the formula points up and the picture
                // down: the tip at -17 lands about 0.40 s below c.
                heart.push_back(c + Vector2(x, -y) * (r / 16.0f * 1.9f));
            }
            const PaintShape shape = PaintShape::Polygon(std::move(heart));
            p.Shadow(shape, {0.0f, 4.0f}, 6.0f, ArtPalette::shadow);
            p.Fill(shape, Paint::Radial(c + Vector2(-r * 0.4f, -r * 0.5f), r * 2.6f,
                                        ArtPalette::bannerRedLight, ArtPalette::bannerRedDark));
            p.Stroke(shape, 3.0f, ArtPalette::outline);
            // Both bars are 1.1 r long, 0.32 r thick and centred 0.07 r above c, so they form an
            // even plus sign; shift them together.
            p.Fill(PaintShape::RoundedRect(Rect(c.x - r * 0.16f, c.y - r * 0.62f, r * 0.32f, r * 1.1f), 3.0f),
                   Color::white());
            p.Fill(PaintShape::RoundedRect(Rect(c.x - r * 0.55f, c.y - r * 0.23f, r * 1.1f, r * 0.32f), 3.0f),
                   Color::white());
            break;
        }
        case GiftPrize::kGifts:
            GiftBox(p, Rect(s * 0.08f, s * 0.42f, s * 0.46f, s * 0.48f), ArtPalette::buttonTeal,
                    ArtPalette::bannerRed);
            GiftBox(p, Rect(s * 0.48f, s * 0.3f, s * 0.42f, s * 0.6f), ArtPalette::bannerRed,
                    ArtPalette::brassLight);
            break;
        case GiftPrize::kGoldenGifts:
            GiftBox(p, Rect(s * 0.06f, s * 0.5f, s * 0.42f, s * 0.42f), ArtPalette::brass,
                    ArtPalette::bannerRed);
            GiftBox(p, Rect(s * 0.52f, s * 0.5f, s * 0.42f, s * 0.42f), ArtPalette::brass,
                    ArtPalette::bannerRed);
            // Painted after the lower two, whose lids start at 0.5 s. This box ends at 0.58 s, so
            // it overlaps them and stands in front.
            GiftBox(p, Rect(s * 0.28f, s * 0.16f, s * 0.44f, s * 0.42f), ArtPalette::brassLight,
                    ArtPalette::bannerRed);
            Sparkle(p, {s * 0.14f, s * 0.2f}, s * 0.08f, ArtPalette::brassShine);
            Sparkle(p, {s * 0.86f, s * 0.3f}, s * 0.1f, ArtPalette::brassShine);
            break;
        default:
            break;
    }
    return texture;
}

void GiftArt::Register() {
    SpriteLibrary::Register(kMachine, [] { return ArtKit::ToSprite(PaintMachine()); });
    SpriteLibrary::Register(kClaw, [] { return ArtKit::ToSprite(PaintClaw(), {0.5f, 1.0f}); });
    SpriteLibrary::Register(kPlatform, [] { return ArtKit::ToSprite(PaintPlatform()); });
    SpriteLibrary::Register(kCorner, [] { return ArtKit::ToSprite(PaintCorner(false)); });
    SpriteLibrary::Register(kGoldenCorner, [] { return ArtKit::ToSprite(PaintCorner(true)); });
    SpriteLibrary::Register(kBow, [] { return ArtKit::ToSprite(PaintBow()); });
    SpriteLibrary::Register(kShine, [] { return ArtKit::ToSprite(PaintShine()); });
    SpriteLibrary::Register(kButton, [] { return ArtKit::ToSprite(PaintButton()); });
    SpriteLibrary::Register(kBadge, [] { return ArtKit::ToSprite(PaintBadge()); });
    // Painted the first time a prize sparkles.
    SpriteLibrary::Register(
        kSparkle, [] { return ArtKit::ToSprite(PaintSparkle()); }, SpriteLibrary::Runs::WhenAsked);
    // These are the six ids PrizePicture has names for. One left out here would have a name with
    // no sprite registered under it by this function.
    for (const int id : {GiftPrize::kAcorns, GiftPrize::kHeadStart, GiftPrize::kRevive, GiftPrize::kGifts,
                         GiftPrize::kGoldenGifts, GiftPrize::kDiamondAcorns}) {
        // id is captured by value, since the lambda outlives the loop variable.
        SpriteLibrary::Register(PrizePicture(id), [id] { return ArtKit::ToSprite(PaintPrize(id)); });
    }
}

}  // namespace Art
