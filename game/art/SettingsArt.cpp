/*
 * Builds the option icons and the toggle's face as vector shapes painted into textures. An icon's
 * name travels from Register's callback through PaintIcon to PaintInto, which picks the matching
 * shape and passes it to Glyph for a common shadow, fill and outline; two icons add coloured
 * details around that. The list of names and the branches in PaintInto must agree, as an unknown
 * name throws. The toggle has its own painter and shares none of the glyph steps.
 */
#include "game/art/SettingsArt.hpp"

#include "game/art/ArtTypes.hpp"

#include <array>
#include <stdexcept>
#include <string>

#include "game/art/ArtKit.hpp"
#include "game/art/ArtPalette.hpp"
#include "game/art/SpriteLibrary.hpp"
#include "platform/render/Painter.hpp"

namespace Art {

namespace {

// Used for the glyph gradient. The shapes below have fixed coordinates, mostly laid out around x =
// 60, so changing kIconSize resizes the canvas but does not scale them.
constexpr float kS = static_cast<float>(SettingsArt::kIconSize);
// Register walks this list. A name added here without a branch in PaintInto registers normally and
// throws when its picture is painted.
constexpr std::array<std::string_view, 7> kIcons = {"Sound",    "Music",     "Vibration", "Battery",
                                                    "Graphics", "HelpSigns", "Tutorial"};

// A ring's slice: the band between two radii inside a wedge.
PaintShape Arc(Vector2 c, float inner, float outer, const PaintShape& wedge) {
    // The wedge should start at c and reach past the outer radius, or its far side would clip the
    // band.
    return PaintShape::Circle(c, outer).Subtract(PaintShape::Circle(c, inner)).Intersect(wedge);
}

// Every icon is one cream glyph, raised by a soft shadow and drawn round with the outline colour.
void Glyph(Painter& p, const PaintShape& shape) {
    p.Shadow(shape, {0.0f, 4.0f}, 3.0f, Color(0.0f, 0.0f, 0.0f, 0.55f));
    // The gradient spans the canvas and not the shape, so a given height has the same tone in all
    // the icons.
    p.Fill(shape, Paint::Linear({0.0f, 14.0f}, {0.0f, kS - 14.0f}, Color::white(), ArtPalette::brassShine));
    p.Stroke(shape, 3.0f, ArtPalette::outline);
}

PaintShape Sound() {
    const PaintShape body = PaintShape::RoundedRect({22.0f, 46.0f, 22.0f, 28.0f}, 3.0f);
    const PaintShape cone =
        PaintShape::Polygon({{42.0f, 46.0f}, {66.0f, 26.0f}, {66.0f, 94.0f}, {42.0f, 74.0f}});
    const Vector2 c(66.0f, 60.0f);
    // Opens about 41 degrees up and down from the cone's mouth. It reaches 52 units to the right,
    // beyond the larger arc's radius of 35, so both waves end on its slanted sides.
    const PaintShape wedge = PaintShape::Polygon({c, {118.0f, 14.0f}, {118.0f, 106.0f}});
    return body.Union(cone).Union(Arc(c, 12.0f, 20.0f, wedge)).Union(Arc(c, 27.0f, 35.0f, wedge));
}

PaintShape Music() {
    const PaintShape heads = PaintShape::Ellipse({38.0f, 86.0f}, {13.0f, 10.0f})
                                 .Union(PaintShape::Ellipse({80.0f, 78.0f}, {13.0f, 10.0f}));
    const PaintShape stems = PaintShape::Capsule({49.0f, 84.0f}, {49.0f, 32.0f}, 4.0f)
                                 .Union(PaintShape::Capsule({91.0f, 76.0f}, {91.0f, 24.0f}, 4.0f));
    // The beam rises to the right like the notes, whose second head and stem sit 8 units higher.
    // It covers both stem tops: at x = 49 it spans about y = 29 to 43, and that stem starts at 32.
    const PaintShape beam =
        PaintShape::Polygon({{45.0f, 30.0f}, {95.0f, 20.0f}, {95.0f, 34.0f}, {45.0f, 44.0f}});
    return heads.Union(stems).Union(beam);
}

PaintShape Vibration() {
    // The button is added after the screen is cut out, and lies in the strip below it, between y =
    // 83 and 100.
    PaintShape shape = PaintShape::RoundedRect({40.0f, 20.0f, 40.0f, 80.0f}, 9.0f)
                           .Subtract(PaintShape::RoundedRect({47.0f, 31.0f, 26.0f, 52.0f}, 3.0f))
                           .Union(PaintShape::Circle({60.0f, 91.0f}, 3.5f));
    // Mirrors the shake lines about x = 60: the near ones fall at 29 and 91, the far, shorter ones
    // at 17 and 103, all clear of the phone's sides at 40 and 80.
    for (const float side : {-1.0f, 1.0f}) {
        const float near = 60.0f + side * 31.0f;
        const float far = 60.0f + side * 43.0f;
        shape = shape.Union(PaintShape::Capsule({near, 42.0f}, {near, 78.0f}, 3.5f))
                    .Union(PaintShape::Capsule({far, 50.0f}, {far, 70.0f}, 3.5f));
    }
    return shape;
}

PaintShape BatteryCase() {
    // Just the hollow case and its terminal. The charge is painted separately in PaintInto because
    // Glyph gives a shape a single fill.
    return PaintShape::RoundedRect({16.0f, 38.0f, 78.0f, 44.0f}, 8.0f)
        .Subtract(PaintShape::RoundedRect({24.0f, 46.0f, 62.0f, 28.0f}, 3.0f))
        .Union(PaintShape::RoundedRect({94.0f, 50.0f, 10.0f, 20.0f}, 3.0f));
}

PaintShape Graphics() {
    const PaintShape frame = PaintShape::RoundedRect({16.0f, 24.0f, 88.0f, 72.0f}, 8.0f)
                                 .Subtract(PaintShape::RoundedRect({24.0f, 32.0f, 72.0f, 56.0f}, 3.0f));
    // The hills and the sun stay within the frame's opening, x = 24 to 96 and y = 32 to 88, so
    // they read as a picture inside it.
    const PaintShape hills =
        PaintShape::Polygon({{26.0f, 86.0f}, {50.0f, 52.0f}, {64.0f, 70.0f}, {76.0f, 58.0f}, {94.0f, 86.0f}});
    return frame.Union(hills).Union(PaintShape::Circle({80.0f, 45.0f}, 7.0f));
}

PaintShape HelpSigns() {
    const PaintShape sign =
        PaintShape::Polygon({{60.0f, 14.0f}, {108.0f, 98.0f}, {12.0f, 98.0f}}).Grown(3.0f);
    const PaintShape mark = PaintShape::Capsule({60.0f, 44.0f}, {60.0f, 70.0f}, 6.0f)
                                .Union(PaintShape::Circle({60.0f, 84.0f}, 6.0f));
    // The exclamation mark is a hole, so what lies behind the icon shows through, and Glyph's
    // outline follows its edge too.
    return sign.Subtract(mark);
}

PaintShape Tutorial() {
    // A light bulb: an idea, the hint the first runs give.
    const PaintShape glass =
        PaintShape::Circle({60.0f, 46.0f}, 28.0f)
            .Union(PaintShape::Polygon({{42.0f, 62.0f}, {78.0f, 62.0f}, {72.0f, 80.0f}, {48.0f, 80.0f}}));
    // Three narrowing bands with gaps of 2 and 1 units, and 2 below the glass. Being separate,
    // each gets its own outline and they look like a screw base.
    const PaintShape base = PaintShape::RoundedRect({46.0f, 82.0f, 28.0f, 8.0f}, 3.0f)
                                .Union(PaintShape::RoundedRect({48.0f, 92.0f, 24.0f, 8.0f}, 3.0f))
                                .Union(PaintShape::RoundedRect({53.0f, 101.0f, 14.0f, 6.0f}, 3.0f));
    return glass.Union(base);
}

// Names are matched exactly, including case.
void PaintInto(Painter& p, std::string_view which) {
    if (which == "Sound") {
        Glyph(p, Sound());
    } else if (which == "Music") {
        Glyph(p, Music());
    } else if (which == "Vibration") {
        Glyph(p, Vibration());
    } else if (which == "Battery") {
        Glyph(p, BatteryCase());
        // Three charge bars, the last one low.
        for (int i = 0; i < 3; ++i) {
            // The bars start at x = 28, 47 and 66. The last ends at 81, inside the case's opening
            // of 24 to 86, and 4 units stay free above and below.
            const PaintShape bar =
                PaintShape::RoundedRect({28.0f + 19.0f * static_cast<float>(i), 50.0f, 15.0f, 20.0f}, 2.0f);
            p.Fill(bar, Paint::Linear({0.0f, 50.0f}, {0.0f, 70.0f}, ArtPalette::fillGreenLight,
                                      ArtPalette::fillGreenDark));
        }
    } else if (which == "Graphics") {
        Glyph(p, Graphics());
    } else if (which == "HelpSigns") {
        Glyph(p, HelpSigns());
    } else if (which == "Tutorial") {
        const PaintShape bulb = Tutorial();
        // A yellow shadow without offset spreads evenly as a glow. It must come before Glyph,
        // which paints its dark shadow and the bulb over it.
        p.Shadow(bulb, {0.0f, 0.0f}, 10.0f, Color(1.0f, 0.9f, 0.45f, 0.45f));
        Glyph(p, bulb);
        // The filament.
        p.Stroke(PaintShape::Polygon(
                     {{50.0f, 60.0f}, {55.0f, 48.0f}, {60.0f, 60.0f}, {65.0f, 48.0f}, {70.0f, 60.0f}}),
                 2.0f, ArtPalette::brass);
    } else {
        throw std::logic_error("SettingsArt: no icon " + std::string(which));
    }
}

}  // namespace

std::shared_ptr<platform::Texture2D> SettingsArt::PaintIcon(std::string_view which) {
    // The string is the same as the key in Register; keep the two in step.
    auto texture = ArtKit::Picture(kIconSize, kIconSize, "Options Icons/" + std::string(which));
    Painter p(*texture);
    PaintInto(p, which);
    return texture;
}

std::shared_ptr<platform::Texture2D> SettingsArt::PaintToggle() {
    constexpr float s = static_cast<float>(kToggleSize);
    auto texture = ArtKit::Picture(kToggleSize, kToggleSize, "options_toggle");
    Painter p(*texture);
    // The rim leaves 6 units above and 10 below, since its shadow falls downwards.
    const PaintShape rim = PaintShape::RoundedRect({8.0f, 6.0f, s - 16.0f, s - 16.0f}, 26.0f);
    p.Shadow(rim, {0.0f, 5.0f}, 4.0f, Color(0.0f, 0.0f, 0.0f, 0.55f));
    p.Fill(rim, Paint::Linear({0.0f, 6.0f}, {0.0f, s - 10.0f}, Color(0.92f, 0.92f, 0.92f, 1.0f),
                              Color(0.55f, 0.55f, 0.55f, 1.0f)));
    p.Stroke(rim, 3.0f, ArtPalette::outline);
    // Growing by a negative amount shrinks the rim by 9 units on each side, so the face keeps an
    // even border.
    const PaintShape face = rim.Grown(-9.0f);
    p.Fill(face,
           Paint::Radial({s * 0.5f, s * 0.32f}, s * 0.75f, Color::white(), Color(0.7f, 0.7f, 0.7f, 1.0f)));
    p.InnerShadow(face, {0.0f, -4.0f}, 4.0f, Color(0.0f, 0.0f, 0.0f, 0.3f));
    // The power mark: an open ring and its stem.
    const Vector2 c(s * 0.5f, s * 0.5f + 2.0f);
    // A wedge about 29 degrees to each side of straight up. Its top lies 44 units above c, past
    // the ring's outer radius of 30, so it cuts right through.
    const PaintShape gap = PaintShape::Polygon({c, {c.x - 24.0f, c.y - 44.0f}, {c.x + 24.0f, c.y - 44.0f}});
    // The stem joins after the gap is cut; before it, the wedge would remove the stem as well.
    const PaintShape mark = PaintShape::Circle(c, 30.0f)
                                .Subtract(PaintShape::Circle(c, 21.0f))
                                .Subtract(gap)
                                .Union(PaintShape::Capsule({c.x, c.y - 36.0f}, {c.x, c.y - 6.0f}, 5.0f));
    // A light shadow below the dark mark makes it look pressed into the face.
    p.Shadow(mark, {0.0f, 2.0f}, 2.0f, Color(1.0f, 1.0f, 1.0f, 0.7f));
    p.Fill(mark, Color(0.2f, 0.2f, 0.2f, 1.0f));
    // The ellipse runs from 0.14s to 0.38s, the same span as its gradient, so it fades out exactly
    // at its lower edge.
    const PaintShape gloss = PaintShape::Ellipse({s * 0.5f, s * 0.26f}, {s * 0.32f, s * 0.12f});
    p.Fill(gloss, Paint::Linear({0.0f, s * 0.14f}, {0.0f, s * 0.38f}, Color(1.0f, 1.0f, 1.0f, 0.55f),
                                Color(1.0f, 1.0f, 1.0f, 0.0f)));
    return texture;
}

void SettingsArt::Register() {
    for (const std::string_view which : kIcons) {
        // The callback may run after the loop has ended, so it captures the view by value. The
        // characters belong to string literals and outlive it.
        SpriteLibrary::Register(
            "Options Icons/" + std::string(which), [which] { return ArtKit::ToSprite(PaintIcon(which)); },
            SpriteLibrary::Runs::WhenAsked);
    }
    SpriteLibrary::Register(
        "options_toggle", [] { return ArtKit::ToSprite(PaintToggle()); }, SpriteLibrary::Runs::WhenAsked);
}

}  // namespace Art
