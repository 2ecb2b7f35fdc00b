/*
 * Paints the gear field's pictures in code and draws gears and walls through two shader effects.
 * Register ties each sprite name to a lambda that paints its picture, and two shader names to
 * GearEffect and WallLightEffect. The painters lay shapes on a picture from back to front, so the
 * order of the calls decides what covers what. Gear faces are painted almost white because
 * GearEffect multiplies them by a material colour at draw time. Both effects submit the picture
 * once with alpha blending, then add a second, additive pass when the material asks for it.
 */
#include "game/art/GearArt.hpp"

#include "game/art/ArtTypes.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/art/ArtKit.hpp"
#include "game/art/ArtPalette.hpp"
#include "game/art/SpriteLibrary.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/PaintNoise.hpp"
#include "platform/render/Painter.hpp"
#include "platform/render/RenderContext.hpp"
#include "platform/render/Shader.hpp"

namespace Art {

namespace {

constexpr float kPi = platform::Mathf::PI;

// Angles are in degrees and y grows downward in these pictures, so 0 points right and 90 points
// down: Polar({90, 90}, 50, 90) gives (90, 140). Turning is therefore clockwise on screen.
Vector2 Polar(Vector2 center, float radius, float degrees) {
    const float a = degrees * kPi / 180.0f;
    return center + Vector2(std::cos(a), std::sin(a)) * radius;
}

PaintShape Ring(Vector2 center, float outer, float inner) {
    return PaintShape::Circle(center, outer).Subtract(PaintShape::Circle(center, inner));
}

// The windows cut between the rim and the hub of a face, one pattern per variant.
PaintShape Windows(Vector2 c, int variant, float phase) {
    std::vector<PaintShape> holes;
    // A variant other than 0 or 1 falls through to the last pattern. The window counts of 5, 6 and
    // 4 are repeated in PaintFace, which sets its rivets between the windows, so the two must
    // change together.
    if (variant == 0) {
        for (int i = 0; i < 5; ++i) {
            holes.push_back(
                PaintShape::Circle(Polar(c, 50.0f, phase + 72.0f * static_cast<float>(i)), 11.5f));
        }
    } else if (variant == 1) {
        // Curved slots: short arcs of capsules around the wheel.
        for (int i = 0; i < 6; ++i) {
            const float a = phase + 60.0f * static_cast<float>(i);
            holes.push_back(
                PaintShape::Capsule(Polar(c, 50.0f, a - 14.0f), Polar(c, 50.0f, a + 14.0f), 7.5f));
        }
    } else {
        // Four wide windows between thick spokes.
        for (int i = 0; i < 4; ++i) {
            // The extra 45 degrees centres the windows between the spokes, which then stand at
            // phase, phase + 90 and so on, where PaintFace puts this variant's rivets. A window is
            // 60 degrees wide at radius 62 and 52 at radius 38, before Grown widens it by 2.5.
            const float a = phase + 45.0f + 90.0f * static_cast<float>(i);
            holes.push_back(PaintShape::Polygon({Polar(c, 38.0f, a - 26.0f), Polar(c, 62.0f, a - 30.0f),
                                                 Polar(c, 62.0f, a + 30.0f), Polar(c, 38.0f, a + 26.0f)})
                                .Grown(2.5f));
        }
    }
    PaintShape all = holes.front();
    for (std::size_t i = 1; i < holes.size(); ++i) {
        all = all.Union(holes[i]);
    }
    return all;
}

}  // namespace

// Builds one cut-out shape and reuses it for shadow, metal, bevel, lip and outline, so the windows
// stay open in all of them. teeth is a divisor below and must not be zero.
std::shared_ptr<platform::Texture2D> GearArt::PaintFace(int teeth, int variant, unsigned seed) {
    const float s = static_cast<float>(kGearSize);
    auto texture = ArtKit::Picture(kGearSize, kGearSize, "gear_face");
    Painter p(*texture);
    const Vector2 c(s * 0.5f, s * 0.5f);
    // Turns the teeth by a quarter of their spacing: 12 teeth are 30 degrees apart, so phase is
    // 7.5. Windows and rivets take the same phase and so keep their place relative to each other.
    const float phase = 360.0f / static_cast<float>(teeth) * 0.25f;
    const PaintShape body = PaintShape::Gear(c, 84.0f, 71.0f, teeth, phase)
                                .Subtract(PaintShape::Circle(c, 27.0f))
                                .Subtract(Windows(c, variant, phase))
                                .Cached(12.0f, 1.0f);

    p.Shadow(body, {3.0f, 5.0f}, 4.0f, Color(0.0f, 0.0f, 0.0f, 0.5f));
    // Light neutral metal: the material's colour makes the kind, the painted light and shade stay.
    p.Fill(body, Paint::Custom([c, seed](Vector2 q) {
               // Light falls off from the point (66, 62), up and left of the centre at (90, 90),
               // and drops from 0.97 to 0.55 over 150 pixels. A tooth tip at the lower right, near
               // (149, 149), is about 121 pixels away and gets roughly 0.63 before grain.
               const Vector2 d = q - (c - Vector2(24.0f, 28.0f));
               const float t = std::clamp(std::sqrt(d.x * d.x + d.y * d.y) / 150.0f, 0.0f, 1.0f);
               const float grain = PaintNoise::Fractal(q.x / 14.0f, q.y / 14.0f, 2, seed) - 0.5f;
               const float light = 0.97f - 0.42f * t + grain * 0.08f;
               return Color(light, light, light * 0.98f, 1.0f);
           }));
    // Machined grooves: one inside the teeth, one around the hub hole.
    p.Stroke(PaintShape::Circle(c, 66.0f), 2.5f, Color(0.0f, 0.0f, 0.0f, 0.28f));
    p.Stroke(PaintShape::Circle(c, 63.5f), 1.2f, Color(1.0f, 1.0f, 1.0f, 0.35f));
    p.Stroke(PaintShape::Circle(c, 31.0f), 2.0f, Color(0.0f, 0.0f, 0.0f, 0.25f));
    ArtKit::Bevel(p, body, 3.0f, 1.1f);
    // A bright lip on the upper-left teeth, where the shaft's light falls.
    p.InnerShadow(body, {-2.0f, -2.5f}, 2.0f, Color(1.0f, 1.0f, 1.0f, 0.4f));
    // Rivets on the hub ring, between the windows.
    const int rivets = variant == 0 ? 5 : variant == 1 ? 6 : 4;
    const float step = 360.0f / static_cast<float>(rivets);
    // Windows of variants 0 and 1 start at phase, so half a step moves the rivets into the gaps:
    // with 5 rivets the step is 72 and the first sits at phase + 36. Variant 2 already has its
    // windows 45 degrees off phase and needs no shift.
    const float offset = variant == 2 ? 0.0f : step * 0.5f;
    for (int i = 0; i < rivets; ++i) {
        ArtKit::Rivet(p, Polar(c, 38.0f, phase + offset + step * static_cast<float>(i)), 3.2f);
    }
    p.Stroke(body, 2.5f, ArtPalette::outline);
    texture->name = "gear_face";
    return texture;
}

// Works inward over the spiked body: striped ring, rivets, then the glowing core. The radii are
// nested by hand, with the core to 38, stripes 44 to 57 and rivets 58 to 64, so widening one means
// moving its neighbours.
std::shared_ptr<platform::Texture2D> GearArt::PaintBomb() {
    const float s = static_cast<float>(kGearSize);
    auto texture = ArtKit::Picture(kGearSize, kGearSize, "gear_bomb");
    Painter p(*texture);
    const Vector2 c(s * 0.5f, s * 0.5f);
    // Few, long teeth read as spikes.
    const PaintShape body = PaintShape::Gear(c, 86.0f, 64.0f, 9, 10.0f).Cached(12.0f, 1.0f);
    p.Shadow(body, {3.0f, 5.0f}, 4.0f, Color(0.0f, 0.0f, 0.0f, 0.55f));
    p.Fill(body, Paint::Radial(c - Vector2(26.0f, 30.0f), 150.0f,
                               {{0.0f, Hex(0x69717C)}, {0.45f, Hex(0x3A3F47)}, {1.0f, Hex(0x121418)}}));
    ArtKit::Bevel(p, body, 3.0f, 1.2f);

    const PaintShape stripes = Ring(c, 57.0f, 44.0f);
    ArtKit::HazardStripes(p, stripes, 7.0f, ArtPalette::warning, Hex(0x1A1A1A));
    p.InnerShadow(stripes, {0.0f, 3.0f}, 3.0f, Color(0.0f, 0.0f, 0.0f, 0.5f));
    p.Stroke(stripes, 1.8f, ArtPalette::outline);
    for (int i = 0; i < 9; ++i) {
        ArtKit::Rivet(p, Polar(c, 61.0f, 30.0f + 40.0f * static_cast<float>(i)), 3.0f);
    }

    // The live core: a hot red eye with a danger cross.
    const PaintShape core = PaintShape::Circle(c, 38.0f);
    p.Shadow(core, {}, 10.0f, Color(1.0f, 0.25f, 0.1f, 0.55f), platform::BlendMode::Additive);
    p.Fill(core, Paint::Radial(c - Vector2(10.0f, 12.0f), 52.0f,
                               {{0.0f, Hex(0xFFB37A)}, {0.35f, Hex(0xF0462C)}, {1.0f, Hex(0x5C0B08)}}));
    const PaintShape cross =
        PaintShape::Capsule(c + Vector2(-15.0f, -15.0f), c + Vector2(15.0f, 15.0f), 5.5f)
            .Union(PaintShape::Capsule(c + Vector2(15.0f, -15.0f), c + Vector2(-15.0f, 15.0f), 5.5f));
    // A pale copy 1.5 pixels lower goes down first, so that after the dark cross a thin lit edge
    // remains below it and the cross looks cut into the core.
    p.Fill(cross.Translated({0.0f, 1.5f}), Color(1.0f, 0.8f, 0.6f, 0.35f));
    p.Fill(cross, Hex(0x220605));
    p.Fill(PaintShape::Ellipse(c - Vector2(14.0f, 18.0f), {9.0f, 5.0f}), Color(1.0f, 1.0f, 1.0f, 0.55f));
    p.Stroke(core, 2.5f, ArtPalette::outline);
    p.Stroke(body, 2.5f, ArtPalette::outline);
    return texture;
}

std::shared_ptr<platform::Texture2D> GearArt::PaintWallLight() {
    constexpr int kWidth = 128;
    constexpr int kHeight = 710;
    auto texture = ArtKit::Picture(kWidth, kHeight, "wall_light");
    Painter p(*texture);
    const float w = kWidth;
    const float h = kHeight;
    // Light pooling along both edges (each wall shows it on its shaft side), in soft bands that tile.
    p.Fill(PaintShape::Rectangle({0.0f, 0.0f, w, h}), Paint::Custom([w, h](Vector2 q) {
               const float edge = std::min(q.x, w - q.x);
               const float fall = std::exp(-edge / 16.0f);
               // Five whole sine waves fit the height, 142 pixels each, so the last row runs on
               // into the first when the picture is stacked. A fraction of a wave would show a
               // seam. The band swings between 0.4 and 1.
               const float band = 0.7f + 0.3f * std::sin(q.y / h * 2.0f * kPi * 5.0f);
               // The noise moves one cell in 10 pixels, 71 over the height of 710, and the last
               // argument repeats that 71. Change the height and both must follow, so that the
               // noise tiles along with the bands.
               const float flicker = PaintNoise::Value(q.x / 10.0f, q.y / h * 71.0f, 31u, 0, 71);
               const float a = std::clamp(fall * band * (0.85f + 0.3f * flicker), 0.0f, 1.0f);
               return Color(1.0f, 1.0f, 1.0f, a);
           }));
    return texture;
}

namespace {

std::shared_ptr<platform::Texture2D> PaintInner() {
    auto texture = ArtKit::Picture(100, 100, "gear_inner");
    Painter p(*texture);
    const Vector2 c(50.0f, 50.0f);
    PaintShape wheel = PaintShape::Circle(c, 36.0f);
    for (int i = 0; i < 3; ++i) {
        // Windows are centred at 90, 210 and 330 degrees, which leaves three spokes at 30, 150 and
        // 270. Their inner edges come in to about 9.3 pixels from the centre once grown; the
        // washer of radius 12 painted later covers those ends.
        const float a = 90.0f + 120.0f * static_cast<float>(i);
        wheel = wheel.Subtract(PaintShape::Polygon({Polar(c, 13.0f, a - 30.0f), Polar(c, 28.0f, a - 40.0f),
                                                    Polar(c, 28.0f, a + 40.0f), Polar(c, 13.0f, a + 30.0f)})
                                   .Grown(2.0f));
    }
    wheel = wheel.Cached(8.0f, 1.0f);
    p.Shadow(wheel, {2.0f, 3.0f}, 3.0f, Color(0.0f, 0.0f, 0.0f, 0.5f));
    p.Fill(wheel, Paint::Radial(c - Vector2(12.0f, 14.0f), 60.0f,
                                {{0.0f, ArtPalette::brassShine},
                                 {0.35f, ArtPalette::brassLight},
                                 {0.75f, ArtPalette::brass},
                                 {1.0f, ArtPalette::brassDark}}));
    p.Stroke(PaintShape::Circle(c, 30.5f), 1.5f, Color(0.0f, 0.0f, 0.0f, 0.3f));
    ArtKit::Bevel(p, wheel, 2.5f);
    // The axle: a hex nut on a washer.
    const PaintShape washer = PaintShape::Circle(c, 12.0f);
    p.Fill(washer,
           Paint::Radial(c - Vector2(3.0f, 4.0f), 16.0f, ArtPalette::steelShine, ArtPalette::steelDark));
    std::vector<Vector2> hex;
    for (int i = 0; i < 6; ++i) {
        hex.push_back(Polar(c, 8.0f, 30.0f + 60.0f * static_cast<float>(i)));
    }
    const PaintShape nut = PaintShape::Polygon(hex);
    p.Fill(nut, Paint::Linear(c - Vector2(0.0f, 8.0f), c + Vector2(0.0f, 8.0f), ArtPalette::steelLight,
                              ArtPalette::steel));
    p.Stroke(nut, 1.2f, ArtPalette::outline);
    p.Fill(PaintShape::Circle(c, 3.0f), Hex(0x14171C));
    p.Stroke(washer, 1.2f, ArtPalette::outline);
    p.Stroke(wheel, 2.0f, ArtPalette::outline);
    return texture;
}

std::shared_ptr<platform::Texture2D> PaintPinion() {
    auto texture = ArtKit::Picture(72, 72, "gear_pinion");
    Painter p(*texture);
    ArtKit::Gear(p, {36.0f, 36.0f}, 32.0f, 9, 8.0f, ArtPalette::steelDark, ArtPalette::steelLight,
                 ArtPalette::steelShine);
    return texture;
}

std::shared_ptr<platform::Texture2D> PaintGlow() {
    auto texture = ArtKit::Picture(220, 220, "gear_glow");
    Painter p(*texture);
    const Vector2 c(110.0f, 110.0f);
    // Brightest just outside a gear's teeth, fading both ways, so it reads as a halo around the rim.
    p.Fill(PaintShape::Circle(c, 110.0f), Paint::Custom([c](Vector2 q) {
               const Vector2 d = q - c;
               const float r = std::sqrt(d.x * d.x + d.y * d.y);
               // A bell curve centred at 84, the tooth radius PaintFace gives its gears, so the
               // halo follows the rim when both are drawn at one scale. Alpha there is about 0.9 +
               // 0.08; in the middle the bell is near 0 and the core term leaves 0.35.
               const float ring = std::exp(-((r - 84.0f) * (r - 84.0f)) / (2.0f * 14.0f * 14.0f));
               const float core = std::clamp(1.0f - r / 110.0f, 0.0f, 1.0f) * 0.35f;
               return Color(1.0f, 1.0f, 1.0f, std::clamp(ring * 0.9f + core, 0.0f, 1.0f));
           }));
    return texture;
}

std::shared_ptr<platform::Texture2D> PaintExplosion() {
    auto texture = ArtKit::Picture(300, 300, "gear_explosion");
    Painter p(*texture);
    const Vector2 c(150.0f, 150.0f);
    std::vector<Vector2> star;
    for (int i = 0; i < 28; ++i) {
        const float jitter = static_cast<float>(PaintNoise::Hash(i, 3, 77u) % 1000u) / 1000.0f;
        // Even points are spikes at 120 to 144 and odd points are notches at 70 to 82, which makes
        // 14 spikes. 144 stays inside the picture's half size of 150.
        const float r = (i % 2 == 0) ? 120.0f + 24.0f * jitter : 70.0f + 12.0f * jitter;
        star.push_back(Polar(c, r, 360.0f / 28.0f * static_cast<float>(i)));
    }
    const PaintShape burst = PaintShape::Polygon(star).Cached(10.0f, 1.0f);
    p.Shadow(burst, {}, 14.0f, Color(1.0f, 0.45f, 0.1f, 0.6f));
    p.Fill(
        burst,
        Paint::Radial(
            c, 145.0f,
            {{0.0f, Hex(0xFFFBE0)}, {0.3f, Hex(0xFFD34A)}, {0.65f, Hex(0xF2701F)}, {1.0f, Hex(0xA8210E)}}));
    // Soot in the hot cloud, then a white-hot heart.
    p.Fill(burst, Paint::Custom([c](Vector2 q) {
               const float n = PaintNoise::Fractal(q.x / 26.0f, q.y / 26.0f, 3, 91u);
               const Vector2 d = q - c;
               const float edge = std::clamp(std::sqrt(d.x * d.x + d.y * d.y) / 140.0f, 0.0f, 1.0f);
               // Soot appears where the noise passes 0.55 and thickens outward, so the middle of
               // the blast stays bright: noise of 0.8 at 140 pixels gives 0.5 * 1 * 0.7 = 0.35,
               // while at the centre the edge factor is 0.
               return Color(0.2f, 0.08f, 0.04f, std::clamp((n - 0.55f) * 2.0f, 0.0f, 1.0f) * edge * 0.7f);
           }));
    p.Fill(PaintShape::Circle(c, 36.0f),
           Paint::Radial(c, 36.0f, Color(1.0f, 1.0f, 1.0f, 0.95f), Color(1.0f, 0.95f, 0.7f, 0.0f)));
    return texture;
}

std::shared_ptr<platform::Texture2D> PaintSmoke() {
    auto texture = ArtKit::Picture(160, 120, "gear_smoke");
    Painter p(*texture);
    const Vector2 blobs[] = {{52.0f, 66.0f},  {82.0f, 52.0f}, {110.0f, 68.0f}, {72.0f, 82.0f},
                             {100.0f, 86.0f}, {40.0f, 86.0f}, {124.0f, 88.0f}};
    // radii pairs with blobs by index, and the loop's 7 is the length of both, so a new puff needs
    // all three changed.
    const float radii[] = {26.0f, 30.0f, 24.0f, 24.0f, 22.0f, 18.0f, 16.0f};
    PaintShape cloud = PaintShape::Circle(blobs[0], radii[0]);
    for (int i = 1; i < 7; ++i) {
        cloud = cloud.Union(PaintShape::Circle(blobs[i], radii[i]));
    }
    cloud = cloud.Cached(10.0f, 1.0f);
    p.Shadow(cloud, {0.0f, 4.0f}, 8.0f, Color(0.0f, 0.0f, 0.0f, 0.25f));
    p.Fill(cloud, Paint::Custom([](Vector2 q) {
               const float n = PaintNoise::Fractal(q.x / 18.0f, q.y / 18.0f, 3, 55u);
               const float light = 0.62f + 0.3f * (1.0f - q.y / 120.0f) + (n - 0.5f) * 0.2f;
               return Color(light, light * 0.97f, light * 0.93f, 0.88f);
           }));
    p.InnerShadow(cloud, {-3.0f, -4.0f}, 6.0f, Color(0.25f, 0.22f, 0.2f, 0.45f));
    p.InnerShadow(cloud, {2.0f, 3.0f}, 4.0f, Color(1.0f, 1.0f, 1.0f, 0.4f));
    return texture;
}

std::shared_ptr<platform::Texture2D> PaintSpark() {
    auto texture = ArtKit::Picture(32, 32, "gear_spark");
    Painter p(*texture);
    p.Fill(PaintShape::Circle({16.0f, 16.0f}, 16.0f), Paint::Radial({16.0f, 16.0f}, 16.0f,
                                                                    {{0.0f, Color(1.0f, 1.0f, 1.0f, 1.0f)},
                                                                     {0.35f, Color(1.0f, 1.0f, 1.0f, 0.7f)},
                                                                     {1.0f, Color(1.0f, 1.0f, 1.0f, 0.0f)}}));
    return texture;
}

// Spent gears (their colour faded away) keep this grey.
constexpr Color kSpent{0.6f, 0.6f, 0.62f, 1.0f};

// Draws in up to two passes. The first tints the vertices in place and submits them with alpha
// blending; the second submits an untinted copy, scaled by the sheen colour, additively.
// draw.vertices keeps the tint after the call.
void GearEffect(platform::ShaderDraw& draw) {
    static const int colorId = platform::Material::PropertyToID("_color");
    static const int effectsId = platform::Material::PropertyToID("_colorEffects");
    static const int opacityId = platform::Material::PropertyToID("_ColorOpacity");
    static const int effectsOpacityId = platform::Material::PropertyToID("_ColorEffectsOpacity");
    const platform::Material& material = draw.material;
    const Color own = material.HasProperty(colorId) ? material.GetColor(colorId) : Color::white();
    const float opacity = std::clamp(material.GetFloatOr(opacityId, 1.0f), 0.0f, 1.0f);
    // Opacity 1 gives the gear's own colour and 0 the spent grey; a red of 0.92 at 0.5 becomes
    // 0.76. Alpha is then taken from the material's main colour, so the alpha of _color has no
    // effect.
    Color tint = Color::LerpUnclamped(kSpent, own, opacity);
    tint.a = material.color().a;

    auto& sheen = draw.context.EffectVertices();
    // The copy must be taken before the loop below tints the vertices, or the sheen would be
    // multiplied by the gear's colour as well.
    sheen.assign(draw.vertices.begin(), draw.vertices.end());
    for (platform::RenderVertex& v : draw.vertices) {
        v.color = v.color * tint;
    }
    draw.context.Submit(draw.texture, draw.vertices, draw.indices, platform::BlendMode::Alpha);

    const float strength = 0.3f * std::clamp(material.GetFloatOr(effectsOpacityId, 1.0f), 0.0f, 1.0f);
    if (strength <= 0.0f || !material.HasProperty(effectsId)) {
        return;
    }
    const Color bright = material.GetColor(effectsId);
    for (platform::RenderVertex& v : sheen) {
        // Strength is at most 0.3, which keeps the sheen a highlight over the tinted gear. Alpha
        // follows the tint so that the sheen fades together with the gear.
        v.color = v.color * Color(bright.r * strength, bright.g * strength, bright.b * strength, tint.a);
    }
    draw.context.Submit(draw.texture, sheen, draw.indices, platform::BlendMode::Additive);
}

// Shares the two-pass form of GearEffect, but the second pass draws a different picture, _light,
// with the same vertices and indices, so the light lands exactly where the wall does.
void WallLightEffect(platform::ShaderDraw& draw) {
    static const int lightId = platform::Material::PropertyToID("_light");
    static const int specialId = platform::Material::PropertyToID("_Special");
    static const int specialColorId = platform::Material::PropertyToID("_SpecialColor");
    const platform::Material& material = draw.material;
    auto& glow = draw.context.EffectVertices();
    glow.assign(draw.vertices.begin(), draw.vertices.end());
    const Color tint = material.color();
    for (platform::RenderVertex& v : draw.vertices) {
        v.color = v.color * tint;
    }
    draw.context.Submit(draw.texture, draw.vertices, draw.indices, platform::BlendMode::Alpha);

    const float special = std::clamp(material.GetFloat(specialId), 0.0f, 1.0f);
    const auto light = material.GetTexture(lightId);
    if (special <= 0.0f || !light) {
        return;
    }
    const Color power = material.GetColor(specialColorId);
    for (platform::RenderVertex& v : glow) {
        // Unlike the sheen in GearEffect, this replaces the vertex colour and keeps its alpha
        // alone, scaled by special. With special at 0.5 a power green of 0.8 becomes 0.4 and the
        // alpha halves.
        v.color = Color(power.r * special, power.g * special, power.b * special, v.color.a * special);
    }
    draw.context.Submit(light.get(), glow, draw.indices, platform::BlendMode::Additive);
}

}  // namespace

void GearArt::Register() {
    static bool done = false;
    if (done) {
        return;
    }
    done = true;
    SpriteLibrary::Register("gear_face_a",
                            [] { return ArtKit::Named(PaintFace(12, 0, 11u), "gear_face_a"); });
    SpriteLibrary::Register("gear_face_b",
                            [] { return ArtKit::Named(PaintFace(10, 1, 23u), "gear_face_b"); });
    SpriteLibrary::Register("gear_face_c",
                            [] { return ArtKit::Named(PaintFace(14, 2, 37u), "gear_face_c"); });
    SpriteLibrary::Register("gear_bomb", [] { return ArtKit::Named(PaintBomb(), "gear_bomb"); });
    SpriteLibrary::Register("gear_inner", [] { return ArtKit::Named(PaintInner(), "gear_inner"); });
    SpriteLibrary::Register("gear_pinion", [] { return ArtKit::Named(PaintPinion(), "gear_pinion"); });
    SpriteLibrary::Register("gear_glow", [] { return ArtKit::Named(PaintGlow(), "gear_glow"); });
    SpriteLibrary::Register("gear_explosion",
                            [] { return ArtKit::Named(PaintExplosion(), "gear_explosion"); });
    SpriteLibrary::Register("gear_smoke", [] { return ArtKit::Named(PaintSmoke(), "gear_smoke"); });
    SpriteLibrary::Register("gear_spark", [] { return ArtKit::Named(PaintSpark(), "gear_spark"); });
    SpriteLibrary::Register("wall_light", [] { return ArtKit::Named(PaintWallLight(), "wall_light"); });
    platform::Shader::Register("Gorvane/Gear", &GearEffect);
    platform::Shader::Register("Gorvane/WallLight", &WallLightEffect);
}

}  // namespace Art
