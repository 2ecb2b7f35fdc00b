/*
 * Paints the acorn pictures in code and hands them to the sprite library by name. Register stores
 * one painting function per sprite; when such a function runs, it creates a texture, draws on it
 * through a Painter and returns it named. The shape and drawing helpers work in one set of drawing
 * units, which a Frame turns into pixels, so the separate layers line up and the icon can draw all
 * of them at half the size. The sparkle alone is laid out directly in pixels.
 */
#include "game/art/AcornArt.hpp"

#include <cmath>
#include <string>
#include <vector>

#include "game/art/ArtKit.hpp"
#include "game/art/ArtPalette.hpp"
#include "game/art/ArtTypes.hpp"
#include "game/art/SpriteLibrary.hpp"

namespace Art {

namespace {

constexpr float kPi = platform::Mathf::PI;
// The acorn's drawing is made at 1; the layers are painted larger, to fill their square.
constexpr float kLayerScale = 1.3f;

// The nut's gradient runs through all three shades; the cap's dome goes from light straight to
// dark, and its stem from mid to dark.
struct Tones {
    Color light;
    Color mid;
    Color dark;
};

// Gold changes only the colours, never the shapes, so plain and gold layers fit each other's
// places.
Tones NutTones(bool gold) {
    return gold ? Tones{ArtPalette::brassShine, ArtPalette::brassLight, ArtPalette::brassDark}
                : Tones{Hex(0xE0A060), Hex(0xB86A2C), Hex(0x5E2E10)};
}

Tones CapTones(bool gold) {
    return gold ? Tones{Hex(0xF7D77A), ArtPalette::brass, Hex(0x5C360C)}
                : Tones{Hex(0x9C7046), Hex(0x6B4525), Hex(0x33200F)};
}

// Every layer is drawn around the same centre and scale, so the icon can reuse the pieces.
struct Frame {
    Vector2 c;
    float k;
    // Places go through At, while lengths and radii must be multiplied by k by the caller. On a
    // 256 layer k is 1.3 and c is (128, 120.2), so At(0, 78) is (128, 221.6). In these units y
    // grows from the stem towards the nut's point.
    Vector2 At(float x, float y) const { return c + Vector2(x, y) * k; }
};

// The nut: a round-bellied egg narrowing to a short point.
PaintShape NutShape(const Frame& f) {
    const PaintShape belly = PaintShape::Ellipse(f.At(0.0f, 18.0f), Vector2(44.0f, 48.0f) * f.k);
    const PaintShape tip =
        PaintShape::Polygon({f.At(-26.0f, 46.0f), f.At(26.0f, 46.0f), f.At(3.0f, 80.0f), f.At(-3.0f, 80.0f)});
    // The polygon's upper edge lies inside the belly, so the union shows no step there. The small
    // circle covers the 6-wide cut end of the polygon and rounds it off at 82.
    return belly.Union(tip).Union(PaintShape::Circle(f.At(0.0f, 78.0f), 4.0f * f.k));
}

PaintShape CapShape(const Frame& f) {
    // A dome over the nut's shoulders with a thick, rounded rim.
    const PaintShape dome =
        PaintShape::Ellipse(f.At(0.0f, -14.0f), Vector2(54.0f, 34.0f) * f.k)
            .Intersect(PaintShape::Rectangle(
                {f.At(-60.0f, -52.0f).x, f.At(-60.0f, -52.0f).y, 120.0f * f.k, 44.0f * f.k}));
    // The rectangle above cuts the dome off at -8 and the rim starts at -16, so the straight cut
    // is buried in the rim. A radius of 11 is half the rim's height, which makes its ends full
    // half circles.
    const PaintShape rim = PaintShape::RoundedRect(
        {f.At(-56.0f, -16.0f).x, f.At(-56.0f, -16.0f).y, 112.0f * f.k, 22.0f * f.k}, 11.0f * f.k);
    return dome.Union(rim);
}

PaintShape StemShape(const Frame& f) {
    return PaintShape::Capsule(f.At(-2.0f, -42.0f), f.At(10.0f, -66.0f), 6.0f * f.k);
}

void DrawNut(Painter& p, const Frame& f, bool gold) {
    const Tones t = NutTones(gold);
    const PaintShape nut = NutShape(f);
    // The shadow goes down first so that the fill covers all but its offset edge, and the outline
    // comes last to tidy the ends of the grain and shading.
    p.Shadow(nut, Vector2(3.0f, 4.0f) * f.k, 5.0f * f.k, ArtPalette::shadow);
    p.Fill(nut,
           Paint::Radial(f.At(-16.0f, 4.0f), 78.0f * f.k, {{0.0f, t.light}, {0.5f, t.mid}, {1.0f, t.dark}}));
    // Faint grain running down the shell.
    for (int i = -2; i <= 2; ++i) {
        // The lines converge towards the point: for i = 2, x is 28, so the line runs from 25.2 at
        // the top to 12.6 at the bottom.
        const float x = static_cast<float>(i) * 14.0f;
        p.Fill(PaintShape::Capsule(f.At(x * 0.9f, 0.0f), f.At(x * 0.45f, 60.0f), 1.4f * f.k).Intersect(nut),
               Color(t.dark.r, t.dark.g, t.dark.b, 0.18f));
    }
    p.InnerShadow(nut, Vector2(-5.0f, -6.0f) * f.k, 7.0f * f.k, Color(t.dark.r, t.dark.g, t.dark.b, 0.6f));
    p.Stroke(nut, 3.0f * f.k, ArtPalette::outline);
}

void DrawCap(Painter& p, const Frame& f, bool gold) {
    const Tones t = CapTones(gold);
    const PaintShape stem = StemShape(f);
    // The stem is painted before the cap, which then hides its root: the lower end at -42 is
    // inside the dome, whose top is at -48.
    p.Fill(stem, Paint::Linear(f.At(-4.0f, -66.0f), f.At(12.0f, -42.0f), t.mid, t.dark));
    p.Stroke(stem, 2.5f * f.k, ArtPalette::outline);
    const PaintShape cap = CapShape(f);
    // This shadow belongs to the cap's own layer, so it darkens the nut's shoulders once the cap
    // is stacked over the nut.
    p.Shadow(cap, Vector2(0.0f, 5.0f) * f.k, 4.0f * f.k, ArtPalette::shadow);
    p.Fill(cap, Paint::Linear(f.At(0.0f, -48.0f), f.At(0.0f, 6.0f), t.light, t.dark));
    // Overlapping scales in staggered rows, darker at their lower edge.
    for (int row = 0; row < 4; ++row) {
        const float y = -40.0f + static_cast<float>(row) * 11.0f;
        // Odd rows shift by 7, half the spacing of 14, like roof tiles. The columns run past the
        // cap's sides on purpose, and the intersection with the cap trims them.
        const float offset = (row % 2) * 7.0f;
        for (int i = -5; i <= 5; ++i) {
            const Vector2 at = f.At(static_cast<float>(i) * 14.0f + offset, y);
            const PaintShape scale = PaintShape::Ellipse(at, Vector2(7.5f, 5.0f) * f.k).Intersect(cap);
            p.Stroke(scale, 1.6f * f.k, Color(t.dark.r, t.dark.g, t.dark.b, 0.55f));
            p.Fill(PaintShape::Circle(at + Vector2(-2.0f, -1.5f) * f.k, 1.6f * f.k).Intersect(cap),
                   Color(t.light.r, t.light.g, t.light.b, 0.5f));
        }
    }
    ArtKit::Bevel(p, cap, 3.0f * f.k, 0.7f);
    p.Stroke(cap, 3.0f * f.k, ArtPalette::outline);
}

// Two highlights fall on the nut and the last one on the cap. They are plain white, so one glint
// layer serves both the plain and the gold acorn.
void DrawGlint(Painter& p, const Frame& f) {
    p.Fill(PaintShape::Ellipse(f.At(-22.0f, 12.0f), Vector2(7.0f, 16.0f) * f.k),
           Paint::Linear(f.At(-22.0f, -4.0f), f.At(-22.0f, 28.0f), Color(1.0f, 1.0f, 1.0f, 0.85f),
                         Color(1.0f, 1.0f, 1.0f, 0.05f)));
    p.Fill(PaintShape::Circle(f.At(-16.0f, 36.0f), 3.5f * f.k), Color(1.0f, 1.0f, 1.0f, 0.6f));
    p.Fill(PaintShape::Ellipse(f.At(-22.0f, -30.0f), Vector2(12.0f, 4.0f) * f.k),
           Color(1.0f, 1.0f, 1.0f, 0.4f));
}

// The layers sit a little low so the stem fits: the acorn's middle is the picture's middle.
Frame LayerFrame(float size, float k) {
    // The drawing runs from about -70 at the stem to 82 at the point, so its middle is near 6;
    // moving the origin by 6 units puts that middle at the picture's centre.
    return {Vector2(size * 0.5f, size * 0.5f - 6.0f * k), k};
}

}  // namespace

std::shared_ptr<platform::Texture2D> AcornArt::PaintNut(bool gold) {
    auto texture = ArtKit::Picture(kSize, kSize, std::string(gold ? kNutGold : kNut));
    Painter p(*texture);
    DrawNut(p, LayerFrame(kSize, kLayerScale), gold);
    return texture;
}

std::shared_ptr<platform::Texture2D> AcornArt::PaintCap(bool gold) {
    auto texture = ArtKit::Picture(kSize, kSize, std::string(gold ? kCapGold : kCap));
    Painter p(*texture);
    DrawCap(p, LayerFrame(kSize, kLayerScale), gold);
    return texture;
}

std::shared_ptr<platform::Texture2D> AcornArt::PaintGlint() {
    auto texture = ArtKit::Picture(kSize, kSize, std::string(kGlint));
    Painter p(*texture);
    DrawGlint(p, LayerFrame(kSize, kLayerScale));
    return texture;
}

std::shared_ptr<platform::Texture2D> AcornArt::PaintSparkle() {
    auto texture = ArtKit::Picture(kSparkleSize, kSparkleSize, std::string(kSparkle));
    Painter p(*texture);
    const Vector2 c(kSparkleSize * 0.5f, kSparkleSize * 0.5f);
    std::vector<Vector2> star;
    for (int i = 0; i < 8; ++i) {
        // Eight corners 45 degrees apart, starting at -90. Even ones reach out 30 and odd ones
        // only 6, which gives four long points along the axes and leaves 2 pixels free at each
        // edge of the 64-pixel picture.
        const float a = kPi * 0.25f * static_cast<float>(i) - kPi * 0.5f;
        const float r = i % 2 == 0 ? 30.0f : 6.0f;
        star.push_back(c + Vector2(std::cos(a), std::sin(a)) * r);
    }
    // The halo lies under the star and fades to nothing exactly at its radius, so no rim shows.
    p.Fill(PaintShape::Circle(c, 16.0f),
           Paint::Radial(c, 16.0f, Color(1.0f, 0.95f, 0.7f, 0.6f), Color(1.0f, 0.8f, 0.3f, 0.0f)));
    p.Fill(PaintShape::Polygon(star), Paint::Radial(c, 30.0f,
                                                    {{0.0f, Color(1.0f, 1.0f, 1.0f, 1.0f)},
                                                     {0.4f, Color(1.0f, 0.93f, 0.6f, 1.0f)},
                                                     {1.0f, Color(1.0f, 0.75f, 0.25f, 0.6f)}}));
    return texture;
}

std::shared_ptr<platform::Texture2D> AcornArt::PaintIcon() {
    auto texture = ArtKit::Picture(kIconSize, kIconSize, std::string(kIcon));
    Painter p(*texture);
    // Scales with the picture: 1.3 * 128 / 256 = 0.65, which keeps the acorn in the same relative
    // place as on the layers.
    const float k = kLayerScale * static_cast<float>(kIconSize) / static_cast<float>(AcornArt::kSize);
    const Frame f = LayerFrame(kIconSize, k);
    // Nut, cap, glint is the order in which the layers are stacked; the cap has to cover the nut's
    // top and the glint both.
    DrawNut(p, f, false);
    DrawCap(p, f, false);
    DrawGlint(p, f);
    return texture;
}

void AcornArt::Register() {
    static bool done = false;
    if (done) {
        return;
    }
    done = true;
    for (const bool gold : {false, true}) {
        const std::string nut(gold ? kNutGold : kNut);
        const std::string cap(gold ? kCapGold : kCap);
        // Nothing is painted here, only a function is stored. It captures copies because gold and
        // the strings end with each pass of the loop, before the function may be called.
        SpriteLibrary::Register(nut, [gold, nut] { return ArtKit::Named(PaintNut(gold), nut); });
        SpriteLibrary::Register(cap, [gold, cap] { return ArtKit::Named(PaintCap(gold), cap); });
    }
    SpriteLibrary::Register(std::string(kGlint),
                            [] { return ArtKit::Named(PaintGlint(), std::string(kGlint)); });
    SpriteLibrary::Register(std::string(kSparkle),
                            [] { return ArtKit::Named(PaintSparkle(), std::string(kSparkle)); });
    SpriteLibrary::Register(std::string(kIcon),
                            [] { return ArtKit::Named(PaintIcon(), std::string(kIcon)); });
}

}  // namespace Art
