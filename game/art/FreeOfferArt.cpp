/*
 * Draws small interface pictures in code: four 128 x 128 offer icons, a play sign, a countdown
 * pill, a clock face and a badge. Register gives SpriteLibrary a name and a closure for each
 * picture; when the closure runs, it calls the matching Paint method and wraps the texture as a
 * sprite. Each Paint method makes its own texture and draws on it from back to front, so the order
 * of the calls decides what covers what. Coordinates are pixels with y growing downward, and most
 * of them are written out for one fixed canvas size.
 */
#include "game/art/FreeOfferArt.hpp"

#include <array>
#include <cmath>
#include <string>

#include "game/art/ArtKit.hpp"
#include "game/art/ArtPalette.hpp"
#include "game/art/ArtTypes.hpp"
#include "game/art/SpriteLibrary.hpp"
#include "platform/render/Painter.hpp"

namespace Art {
namespace {

// Only Disc scales with this value. The Draw functions place their motifs at absolute positions
// meant for a 128 canvas, so changing kIconSize alone would move the disc away from its motif.
constexpr float kS = static_cast<float>(FreeOfferArt::kIconSize);
constexpr float kPi = 3.14159265f;

// The round coloured disc most icons sit on, lit from the top.
void Disc(Painter& p, Color light, Color dark) {
    // At 128 the centre is 64 and the radius 56.32, which leaves 7.68 px on each side for the
    // outline and the shadow.
    const PaintShape disc = PaintShape::Circle({kS * 0.5f, kS * 0.5f}, kS * 0.44f);
    p.Shadow(disc, {0.0f, 4.0f}, 4.0f, ArtPalette::shadow);
    // The gradient ends are the disc's own top and bottom: 0.06 and 0.94 of 128 give 7.68 and
    // 120.32, the same as 64 minus and plus 56.32.
    p.Fill(disc, Paint::Linear({0.0f, kS * 0.06f}, {0.0f, kS * 0.94f}, light, dark));
    p.InnerShadow(disc, {0.0f, -5.0f}, 8.0f, Color(0.0f, 0.0f, 0.0f, 0.35f));
    p.Fill(PaintShape::Ellipse({kS * 0.44f, kS * 0.26f}, {kS * 0.26f, kS * 0.1f}),
           Color(1.0f, 1.0f, 1.0f, 0.22f));
    // Stroked last so that the outline lies over the edges of the fill and the inner shadow.
    p.Stroke(disc, 4.0f, ArtPalette::outline);
}

// Points right and is as high as size, but only 0.95 of it wide. The given center is not the
// middle of the box: for center x 66 and size 34 the corners lie at x 52.4 and 84.7, so the box's
// middle is 2.55 px further right.
PaintShape Triangle(Vector2 center, float size) {
    return PaintShape::Polygon({{center.x - size * 0.4f, center.y - size * 0.5f},
                                {center.x + size * 0.55f, center.y},
                                {center.x - size * 0.4f, center.y + size * 0.5f}});
}

void DrawScreen(Painter& p) {
    // A brass-framed screen on a little stand, an ad playing on it.
    const PaintShape stand =
        PaintShape::Polygon({{52.0f, 100.0f}, {76.0f, 100.0f}, {86.0f, 116.0f}, {42.0f, 116.0f}});
    // The stand goes first because its top edge, y 100, lies 2 px above the frame's bottom at 102;
    // the frame then hides the joint.
    p.Fill(stand,
           Paint::Linear({0.0f, 100.0f}, {0.0f, 116.0f}, ArtPalette::steelLight, ArtPalette::steelDark));
    p.Stroke(stand, 3.0f, ArtPalette::outline);
    const PaintShape frame = PaintShape::RoundedRect({10.0f, 18.0f, 108.0f, 84.0f}, 12.0f);
    p.Shadow(frame, {0.0f, 4.0f}, 4.0f, ArtPalette::shadow);
    p.Fill(frame,
           Paint::Linear({0.0f, 18.0f}, {0.0f, 102.0f}, ArtPalette::brassShine, ArtPalette::brassDark));
    p.Stroke(frame, 4.0f, ArtPalette::outline);
    const PaintShape glass = PaintShape::RoundedRect({20.0f, 27.0f, 88.0f, 64.0f}, 6.0f);
    p.Fill(glass,
           Paint::Radial({64.0f, 52.0f}, 58.0f, ArtPalette::buttonTealLight, ArtPalette::buttonTealDark));
    // The bright slanted polygon below has square corners at the glass's left edge, which would
    // stick out past the 6 px rounding without this clip.
    p.SetClip(glass);
    // Eight faint lines, 2 px high and 8 px apart, from y 28 to y 84; the last ends at 86, inside
    // the glass, which reaches 91.
    for (int i = 0; i < 8; ++i) {
        p.Fill(PaintShape::Rectangle({20.0f, 28.0f + static_cast<float>(i) * 8.0f, 88.0f, 2.0f}),
               Color(1.0f, 1.0f, 1.0f, 0.07f));
    }
    p.Fill(PaintShape::Polygon({{20.0f, 27.0f}, {70.0f, 27.0f}, {36.0f, 91.0f}, {20.0f, 91.0f}}),
           Color(1.0f, 1.0f, 1.0f, 0.12f));
    // Lifted before the outline and the play sign, which must not be cut to the glass's inside.
    p.ClearClip();
    p.Stroke(glass, 3.0f, ArtPalette::outline);
    // Set at x 66 rather than the glass's middle, 64, because the triangle's weight lies to its
    // left: its centroid falls at about 63.2.
    const PaintShape play = Triangle({66.0f, 59.0f}, 34.0f);
    p.Shadow(play, {0.0f, 2.0f}, 2.0f, ArtPalette::shadow);
    p.Fill(play, Color::white());
    p.Stroke(play, 2.5f, ArtPalette::outline);
    ArtKit::Rivet(p, {17.0f, 25.0f}, 3.0f);
    ArtKit::Rivet(p, {111.0f, 25.0f}, 3.0f);
}

void DrawCamera(Painter& p) {
    Disc(p, ArtPalette::bannerRedLight, ArtPalette::bannerRedDark);
    // Two film reels over a camera body with its lens cone.
    for (const Vector2 at : {Vector2{44.0f, 42.0f}, Vector2{74.0f, 38.0f}}) {
        // The reels are painted before the body, whose top edge at y 56 covers the lowest pixel of
        // the left reel (42 + 15 = 57).
        const PaintShape reel = PaintShape::Circle(at, 15.0f);
        p.Fill(reel, Paint::Linear({0.0f, at.y - 15.0f}, {0.0f, at.y + 15.0f}, ArtPalette::steelShine,
                                   ArtPalette::steel));
        p.Stroke(reel, 3.0f, ArtPalette::outline);
        for (int i = 0; i < 3; ++i) {
            // Puts three holes a third of a turn apart, 7 px from the reel's centre. For the reel
            // at (44, 42) the first lands at (51, 42). With a radius of 3 they reach 10 px out,
            // well inside the reel's 15.
            const float a = static_cast<float>(i) * 2.0f * kPi / 3.0f;
            p.Fill(PaintShape::Circle({at.x + std::cos(a) * 7.0f, at.y + std::sin(a) * 7.0f}, 3.0f),
                   ArtPalette::outline);
        }
    }
    const PaintShape body = PaintShape::RoundedRect({28.0f, 56.0f, 56.0f, 40.0f}, 7.0f);
    p.Fill(body, Paint::Linear({0.0f, 56.0f}, {0.0f, 96.0f}, ArtPalette::steelLight, ArtPalette::steelDark));
    p.Stroke(body, 3.5f, ArtPalette::outline);
    // The narrow side sits on the body's right edge, x 28 + 56 = 84, and the cone opens from 16 px
    // high there to 36 px at x 104.
    const PaintShape lens =
        PaintShape::Polygon({{84.0f, 68.0f}, {104.0f, 58.0f}, {104.0f, 94.0f}, {84.0f, 84.0f}});
    p.Fill(lens, Paint::Linear({0.0f, 58.0f}, {0.0f, 94.0f}, ArtPalette::steel, ArtPalette::steelDark));
    p.Stroke(lens, 3.0f, ArtPalette::outline);
    p.Fill(PaintShape::Circle({40.0f, 66.0f}, 4.0f), ArtPalette::bannerRedLight);
}

void DrawLike(Painter& p) {
    Disc(p, Hex(0x6FA8FF), Hex(0x23509E));
    // A raised thumb: the fist's block and the thumb leaning up from it.
    const PaintShape fist = PaintShape::RoundedRect({46.0f, 58.0f, 42.0f, 38.0f}, 9.0f);
    const PaintShape thumb = PaintShape::Capsule({58.0f, 62.0f}, {66.0f, 32.0f}, 9.0f);
    // Merged into one shape so that shadow, gradient and outline treat the hand as a whole;
    // stroking the two parts apart would draw a line where the thumb joins the fist.
    const PaintShape hand = fist.Union(thumb);
    p.Shadow(hand, {0.0f, 3.0f}, 3.0f, ArtPalette::shadow);
    p.Fill(hand, Paint::Linear({0.0f, 26.0f}, {0.0f, 96.0f}, Color::white(), Hex(0xD7DEE8)));
    for (int i = 1; i < 4; ++i) {
        // Splits the fist's 38 px height into four fingers of 9.5 px, with creases at y 67.5, 77
        // and 86.5.
        const float y = 58.0f + static_cast<float>(i) * 9.5f;
        p.Fill(PaintShape::Rectangle({62.0f, y, 24.0f, 2.0f}), Color(0.1f, 0.15f, 0.3f, 0.35f));
    }
    p.Stroke(hand, 3.0f, ArtPalette::outline);
    // Ends at x 46, where the fist begins, and is painted after the hand so that its own outline
    // closes the wrist.
    const PaintShape cuff = PaintShape::RoundedRect({32.0f, 58.0f, 14.0f, 40.0f}, 3.0f);
    p.Fill(cuff, Paint::Linear({0.0f, 58.0f}, {0.0f, 98.0f}, ArtPalette::brassLight, ArtPalette::brassDark));
    p.Stroke(cuff, 3.0f, ArtPalette::outline);
}

void DrawShare(Painter& p) {
    Disc(p, ArtPalette::fillGreenLight, ArtPalette::fillGreenDark);
    // The middle entry is the hub: both links below start from nodes[1], so the order of the
    // points matters.
    const std::array<Vector2, 3> nodes{{{84.0f, 38.0f}, {42.0f, 64.0f}, {84.0f, 90.0f}}};
    // Links come before the nodes, whose 13 px discs then cover the capsules' round ends and the
    // spot where both links meet.
    for (const Vector2 end : {nodes[0], nodes[2]}) {
        const PaintShape link = PaintShape::Capsule(nodes[1], end, 4.5f);
        p.Fill(link, Color::white());
        p.Stroke(link, 2.0f, ArtPalette::outline);
    }
    for (const Vector2 at : nodes) {
        const PaintShape node = PaintShape::Circle(at, 13.0f);
        p.Shadow(node, {0.0f, 2.0f}, 2.0f, ArtPalette::shadow);
        p.Fill(node,
               Paint::Linear({0.0f, at.y - 13.0f}, {0.0f, at.y + 13.0f}, Color::white(), Hex(0xD7E8DA)));
        p.Stroke(node, 3.0f, ArtPalette::outline);
    }
}

}  // namespace

// The name only labels the texture, while icon alone picks the drawing; Register keeps the two in
// step. The switch has no default, so a new Icon value needs a case here or its picture comes back
// with nothing drawn on it.
std::shared_ptr<platform::Texture2D> FreeOfferArt::PaintIcon(std::string_view name, Icon icon) {
    auto texture = ArtKit::Picture(kIconSize, kIconSize, std::string(name));
    Painter p(*texture);
    switch (icon) {
        case Icon::Interstitial:
            DrawScreen(p);
            break;
        case Icon::Video:
            DrawCamera(p);
            break;
        case Icon::Like:
            DrawLike(p);
            break;
        case Icon::Share:
            DrawShare(p);
            break;
    }
    return texture;
}

std::shared_ptr<platform::Texture2D> FreeOfferArt::PaintPlay() {
    auto texture = ArtKit::Picture(64, 64, std::string(kPlay));
    Painter p(*texture);
    // Spans x 12.4 to 54.2 and y 10 to 54, which is where the fill's gradient ends come from.
    const PaintShape play = Triangle({30.0f, 32.0f}, 44.0f);
    p.Shadow(play, {0.0f, 3.0f}, 3.0f, ArtPalette::shadow);
    p.Fill(play, Paint::Linear({0.0f, 10.0f}, {0.0f, 54.0f}, Color::white(), Hex(0xE4E4E4)));
    p.Stroke(play, 3.0f, ArtPalette::outline);
    return texture;
}

std::shared_ptr<platform::Texture2D> FreeOfferArt::PaintTimer() {
    auto texture = ArtKit::Picture(120, 40, std::string(kTimer));
    Painter p(*texture);
    // The radius of 18 is half the 36 px height, so both ends are full half circles.
    const PaintShape pill = PaintShape::RoundedRect({2.0f, 2.0f, 116.0f, 36.0f}, 18.0f);
    p.Fill(pill, Paint::Linear({0.0f, 2.0f}, {0.0f, 38.0f}, Hex(0x1E232B, 0.92f), Hex(0x0E1116, 0.92f)));
    p.InnerShadow(pill, {0.0f, 3.0f}, 4.0f, Color(0.0f, 0.0f, 0.0f, 0.6f));
    p.Stroke(pill, 2.5f, ArtPalette::brassDark);
    return texture;
}

std::shared_ptr<platform::Texture2D> FreeOfferArt::PaintClock() {
    auto texture = ArtKit::Picture(40, 40, std::string(kClock));
    Painter p(*texture);
    const PaintShape face = PaintShape::Circle({20.0f, 20.0f}, 16.0f);
    p.Fill(face, Paint::Linear({0.0f, 4.0f}, {0.0f, 36.0f}, Color::white(), Hex(0xD9D2C3)));
    p.Stroke(face, 3.5f, ArtPalette::brassLight);
    p.Fill(PaintShape::Capsule({20.0f, 20.0f}, {20.0f, 9.0f}, 2.0f), ArtPalette::outline);
    p.Fill(PaintShape::Capsule({20.0f, 20.0f}, {28.0f, 22.0f}, 2.0f), ArtPalette::bannerRed);
    // Drawn over both hands to hide where they start at the centre.
    p.Fill(PaintShape::Circle({20.0f, 20.0f}, 2.5f), ArtPalette::outline);
    return texture;
}

std::shared_ptr<platform::Texture2D> FreeOfferArt::PaintBadge() {
    auto texture = ArtKit::Picture(48, 48, std::string(kBadge));
    Painter p(*texture);
    const PaintShape ring = PaintShape::Circle({24.0f, 24.0f}, 21.0f);
    p.Shadow(ring, {0.0f, 2.0f}, 2.0f, ArtPalette::shadow);
    p.Fill(ring, Paint::Linear({0.0f, 3.0f}, {0.0f, 45.0f}, ArtPalette::brassShine, ArtPalette::brassDark));
    // The ring is really a full disc of radius 21; this dot of radius 16 covers its middle and
    // leaves 5 px of brass showing.
    const PaintShape dot = PaintShape::Circle({24.0f, 24.0f}, 16.0f);
    p.Fill(dot,
           Paint::Linear({0.0f, 8.0f}, {0.0f, 40.0f}, ArtPalette::bannerRedLight, ArtPalette::bannerRedDark));
    p.Fill(PaintShape::Ellipse({22.0f, 15.0f}, {9.0f, 4.0f}), Color(1.0f, 1.0f, 1.0f, 0.35f));
    p.Stroke(ring, 2.5f, ArtPalette::outline);
    return texture;
}

// Keeps no flag, so every call registers all the names again.
void FreeOfferArt::Register() {
    constexpr SpriteLibrary::Runs later = SpriteLibrary::Runs::WhenAsked;
    struct Named {
        const char* name;
        Icon icon;
    };
    for (const Named& named : std::array<Named, 4>{{{"Free Icons/interstitial", Icon::Interstitial},
                                                    {"Free Icons/video", Icon::Video},
                                                    {"Free Icons/like", Icon::Like},
                                                    {"Free Icons/share", Icon::Share}}}) {
        // Captures a copy, because named refers into a temporary array that is gone after the
        // loop, while the closure may run much later. The copied name pointer stays valid since it
        // points to a string literal.
        SpriteLibrary::Register(
            named.name, [named] { return ArtKit::ToSprite(PaintIcon(named.name, named.icon)); }, later);
    }
    SpriteLibrary::Register(
        std::string(kPlay), [] { return ArtKit::ToSprite(PaintPlay()); }, later);
    SpriteLibrary::Register(
        std::string(kTimer),
        [] {
            // Borders of 18 px on a 120 x 40 picture leave a middle of 84 x 4 px to stretch.
            return ArtKit::ToSprite(PaintTimer(), {0.5f, 0.5f}, {18.0f, 18.0f, 18.0f, 18.0f});
        },
        later);
    SpriteLibrary::Register(
        std::string(kClock), [] { return ArtKit::ToSprite(PaintClock()); }, later);
    SpriteLibrary::Register(
        std::string(kBadge), [] { return ArtKit::ToSprite(PaintBadge()); }, later);
}

}  // namespace Art
