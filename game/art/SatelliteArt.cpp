/*
 * Paints a wrecked satellite, a drone with its emitter, frames of an electric arc and a spark, and
 * assembles the drone's skeleton and clips. Register fills the SpriteLibrary with painting
 * lambdas; DroneSkeleton triggers it through BuildDrone, because the skeleton's regions are looked
 * up there by sprite name. The clips form a sequence of poses for the emitter bone: raising it
 * ends at 0.16, attacking starts and ends there, and lowering starts from it, so these values must
 * change together. The skeleton is built on the first request and shared afterwards.
 */
#include "game/art/SatelliteArt.hpp"

#include "game/art/ArtTypes.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/art/ArtKit.hpp"
#include "game/art/ArtPalette.hpp"
#include "game/art/SpriteLibrary.hpp"
#include "platform/anim/AnimationCurve.hpp"
#include "platform/anim/SkeletonClip.hpp"
#include "platform/anim/SkeletonData.hpp"
#include "platform/render/PaintNoise.hpp"
#include "platform/render/Painter.hpp"

namespace Art {

namespace {

using platform::AnimationCurve;
using platform::SkeletonData;

constexpr float kPi = platform::Mathf::PI;

constexpr Color kFoil = Hex(0xD9A53A);
constexpr Color kFoilDark = Hex(0x8A5E16);
constexpr Color kFoilLight = Hex(0xFFE39A);
constexpr Color kCell = Hex(0x1E3E7A);
constexpr Color kCellLight = Hex(0x4C7CC9);
constexpr Color kLens = Hex(0xE0302A);
// The emitter's glow and the ray are both tinted with this colour, so the spark at the prong's tip
// matches the arc.
constexpr Color kArc = Hex(0x8FE3FF);
constexpr Color kArcCore = Hex(0xF4FDFF);

// Crinkled foil: gold lit from the top-left, with creases from noise.
Paint Foil(Vector2 from, Vector2 to, unsigned seed) {
    return Paint::Custom([from, to, seed](Vector2 q) {
        // The point is projected onto the line between from and to, giving 0 at from and 1 at to.
        // The two must differ, since the squared length is the divisor. For the bus, from (74, 34)
        // to (128, 98), its centre (101, 66) gives 0.5, the plain foil colour.
        const Vector2 d = to - from;
        const float t =
            std::clamp(((q - from).x * d.x + (q - from).y * d.y) / (d.x * d.x + d.y * d.y), 0.0f, 1.0f);
        // The different divisors stretch the noise sideways, so the creases run longer across than
        // down.
        const float crease = PaintNoise::Fractal(q.x / 7.0f, q.y / 5.0f, 3, seed) - 0.5f;
        const Color base = t < 0.5f ? Color::Lerp(kFoilLight, kFoil, t * 2.0f)
                                    : Color::Lerp(kFoil, kFoilDark, (t - 0.5f) * 2.0f);
        // Noise from 0 to 1 scales the brightness between 0.725 and 1.275, hence the clamping of
        // the channels below.
        const float s = 1.0f + crease * 0.55f;
        return Color(std::clamp(base.r * s, 0.0f, 1.0f), std::clamp(base.g * s, 0.0f, 1.0f),
                     std::clamp(base.b * s, 0.0f, 1.0f), 1.0f);
    });
}

// A solar panel: dark blue cells in a steel frame, between corners a, b, c, d (clockwise).
void Panel(Painter& p, Vector2 a, Vector2 b, Vector2 c, Vector2 d, int columns, int rows, unsigned seed) {
    const PaintShape frame = PaintShape::Polygon({a, b, c, d}).Grown(1.0f);
    p.Shadow(frame, {2.0f, 3.0f}, 3.0f, ArtPalette::shadow);
    p.Fill(frame, ArtPalette::steelLight);
    // Maps u and v from 0 to 1 onto the four corners: (0, 0) is a, (1, 0) is b, (1, 1) is c and
    // (0, 1) is d. The last term bends the grid to fit panels that are not parallelograms, so the
    // cells follow a skewed wing. The corners must be passed in this order round the panel.
    auto at = [&](float u, float v) { return a + (b - a) * u + (d - a) * v + (c - b - d + a) * (u * v); };
    for (int i = 0; i < columns; ++i) {
        for (int j = 0; j < rows; ++j) {
            // The margins of 0.1 and 0.12 leave the steel frame visible between cells. With 4
            // columns the first cell runs from u 0.025 to 0.225 and the next starts at 0.275.
            const float u0 = (static_cast<float>(i) + 0.1f) / static_cast<float>(columns);
            const float u1 = (static_cast<float>(i) + 0.9f) / static_cast<float>(columns);
            const float v0 = (static_cast<float>(j) + 0.12f) / static_cast<float>(rows);
            const float v1 = (static_cast<float>(j) + 0.88f) / static_cast<float>(rows);
            const PaintShape cell = PaintShape::Polygon({at(u0, v0), at(u1, v0), at(u1, v1), at(u0, v1)});
            // A noise value per cell shifts its lighter end, so neighbouring cells differ a little
            // in tone.
            const float n =
                PaintNoise::Value(static_cast<float>(i) * 1.3f, static_cast<float>(j) * 0.7f, seed);
            p.Fill(cell, Paint::Linear(at(u0, v0), at(u1, v1),
                                       Color::Lerp(kCellLight, kCell, 0.3f + 0.4f * n), kCell));
        }
    }
    p.Stroke(frame, 1.8f, ArtPalette::outline);
}

}  // namespace

std::shared_ptr<platform::Texture2D> SatelliteArt::PaintBody() {
    auto texture = ArtKit::Picture(200, 130, "satellite_body");
    Painter p(*texture);
    // The left wing hangs on, the right one is snapped and bent down.
    Panel(p, {6.0f, 46.0f}, {62.0f, 50.0f}, {62.0f, 80.0f}, {8.0f, 84.0f}, 4, 2, 7u);
    // The strut reaches from inside the wing's edge at x 62 to x 76, past the bus's left side at
    // 74. The bus is painted later and hides that end.
    p.Fill(PaintShape::Capsule({60.0f, 65.0f}, {76.0f, 65.0f}, 3.0f), ArtPalette::steel);
    // The inner corners at x 126 and 120 lie left of the bus's right side at 128, so the bus must
    // be painted after this panel to cover them.
    Panel(p, {126.0f, 62.0f}, {178.0f, 78.0f}, {170.0f, 106.0f}, {120.0f, 90.0f}, 3, 2, 11u);
    p.Fill(PaintShape::Capsule({124.0f, 70.0f}, {134.0f, 72.0f}, 3.0f), ArtPalette::steel);

    // The bus, foil-wrapped, with a steel band.
    const PaintShape bus = PaintShape::RoundedRect({74.0f, 34.0f, 54.0f, 64.0f}, 6.0f).Cached(8.0f);
    p.Shadow(bus, {3.0f, 4.0f}, 4.0f, ArtPalette::shadow);
    p.Fill(bus, Foil({74.0f, 34.0f}, {128.0f, 98.0f}, 23u));
    // Intersecting with the bus trims the band to the body's outline, should either be moved or
    // rounded further.
    const PaintShape band = PaintShape::Rectangle({74.0f, 58.0f, 54.0f, 12.0f}).Intersect(bus);
    ArtKit::BrushedMetal(p, band, ArtPalette::steelDark, ArtPalette::steelShine, 5u);
    ArtKit::Rivet(p, {81.0f, 64.0f}, 2.2f);
    ArtKit::Rivet(p, {121.0f, 64.0f}, 2.2f);
    // A scorched hole where it was hit.
    p.Fill(PaintShape::Ellipse({110.0f, 86.0f}, {9.0f, 6.0f}),
           Paint::Radial({110.0f, 86.0f}, 10.0f, Hex(0x120C08), Hex(0x4A2A10, 0.4f)));
    // The rim shading follows the foil, band and scorch mark so that it falls on them alike, and
    // the outline closes the edge afterwards.
    p.InnerShadow(bus, {-2.0f, -2.0f}, 2.5f, ArtPalette::highlight);
    p.InnerShadow(bus, {3.0f, 4.0f}, 5.0f, Color(0.0f, 0.0f, 0.0f, 0.35f));
    p.Stroke(bus, 2.2f, ArtPalette::outline);

    // The dish on its mast, cracked, and a bent whip antenna.
    p.Fill(PaintShape::Capsule({101.0f, 34.0f}, {101.0f, 22.0f}, 2.5f), ArtPalette::steel);
    // Taking a smaller ellipse, raised by 6 pixels, out of the larger one leaves a crescent open
    // at the top. Its lowest point is y 25, which covers the mast's upper end at 22.
    const PaintShape dish = PaintShape::Ellipse({101.0f, 16.0f}, {22.0f, 9.0f})
                                .Subtract(PaintShape::Ellipse({101.0f, 10.0f}, {20.0f, 7.0f}))
                                .Cached(6.0f);
    p.Fill(dish, Paint::Linear({80.0f, 12.0f}, {122.0f, 24.0f}, ArtPalette::steelShine, ArtPalette::steel));
    p.Stroke(dish, 1.8f, ArtPalette::outline);
    p.Fill(PaintShape::Capsule({108.0f, 18.0f}, {114.0f, 24.0f}, 0.8f), ArtPalette::outline);
    // The two capsules share the point (64, 14), which forms the antenna's bend; the red knob sits
    // on the far end at (52, 12).
    p.Fill(PaintShape::Capsule({80.0f, 40.0f}, {64.0f, 14.0f}, 1.4f)
               .Union(PaintShape::Capsule({64.0f, 14.0f}, {52.0f, 12.0f}, 1.4f)),
           ArtPalette::steelDark);
    p.Fill(PaintShape::Circle({52.0f, 12.0f}, 3.0f), kLens);
    return texture;
}

std::shared_ptr<platform::Texture2D> SatelliteArt::PaintDrone() {
    auto texture = ArtKit::Picture(84, 72, "drone_body");
    Painter p(*texture);
    // The centre is 2 pixels left of the picture's middle at 42. The fins below are mirrored about
    // y 36, so moving it means moving their points as well.
    const Vector2 c(40.0f, 36.0f);
    // Two stubby fins, then the pod.
    const PaintShape fins = PaintShape::Polygon({{22.0f, 20.0f}, {8.0f, 6.0f}, {14.0f, 26.0f}})
                                .Union(PaintShape::Polygon({{22.0f, 52.0f}, {8.0f, 66.0f}, {14.0f, 46.0f}}))
                                .Grown(1.5f)
                                .Cached(6.0f);
    p.Fill(fins, Paint::Linear({8.0f, 6.0f}, {22.0f, 66.0f}, ArtPalette::copper, ArtPalette::rust));
    p.Stroke(fins, 1.8f, ArtPalette::outline);
    // With radius 25 the pod covers the fins' inner corners, which are about 24 pixels from its
    // centre. The fins therefore have to be painted first.
    const PaintShape pod = PaintShape::Circle(c, 25.0f);
    p.Shadow(pod, {2.0f, 3.0f}, 3.0f, ArtPalette::shadow);
    // The highlight's centre is up and left, 12 pixels from the pod's. The opposite rim is 37
    // pixels from it, beyond the gradient's 34, and so gets the full dark steel.
    p.Fill(pod, Paint::Radial(c - Vector2(8.0f, 9.0f), 34.0f, ArtPalette::steelShine, ArtPalette::steelDark));
    // A seam round the middle and the lens looking ahead.
    p.Fill(PaintShape::Rectangle({15.0f, 34.0f, 50.0f, 3.0f}).Intersect(pod), Color(0.0f, 0.0f, 0.0f, 0.35f));
    const PaintShape socket = PaintShape::Circle(c + Vector2(10.0f, 0.0f), 10.0f);
    p.Fill(socket, ArtPalette::ink);
    // The lens sits 2 pixels further forward than its socket, which makes the drone look ahead.
    // Its front edge, 18.5 pixels from the pod's centre, still lies within the socket's 20.
    const Vector2 lens = c + Vector2(12.0f, 0.0f);
    // With no offset and additive blending this shadow is a red glow round the lens; it goes under
    // the lens fill so that the glass stays clear.
    p.Shadow(PaintShape::Circle(lens, 6.0f), {0.0f, 0.0f}, 6.0f, Color(1.0f, 0.2f, 0.1f, 0.8f),
             platform::BlendMode::Additive);
    p.Fill(PaintShape::Circle(lens, 6.5f),
           Paint::Radial(lens - Vector2(2.0f, 2.0f), 8.0f, Hex(0xFFB09A), kLens));
    p.Fill(PaintShape::Circle(lens - Vector2(2.5f, 2.5f), 1.8f), Color(1.0f, 1.0f, 1.0f, 0.9f));
    ArtKit::Rivet(p, c + Vector2(-14.0f, -12.0f), 2.0f);
    ArtKit::Rivet(p, c + Vector2(-14.0f, 12.0f), 2.0f);
    p.InnerShadow(pod, {3.0f, 4.0f}, 5.0f, Color(0.0f, 0.0f, 0.0f, 0.4f));
    p.Stroke(pod, 2.2f, ArtPalette::outline);
    return texture;
}

std::shared_ptr<platform::Texture2D> SatelliteArt::PaintEmitter() {
    auto texture = ArtKit::Picture(44, 28, "drone_emitter");
    Painter p(*texture);
    // A prong pointing +x with a glowing spark tip.
    const PaintShape prong =
        PaintShape::Polygon({{2.0f, 9.0f}, {30.0f, 11.0f}, {30.0f, 17.0f}, {2.0f, 19.0f}})
            .Grown(1.0f)
            .Cached(4.0f);
    ArtKit::BrushedMetal(p, prong, ArtPalette::steelDark, ArtPalette::steelShine, 3u);
    p.Stroke(prong, 1.6f, ArtPalette::outline);
    const Vector2 tip(34.0f, 14.0f);
    // The glow fades to zero alpha at radius 9, which ends at x 43 in the 44 pixel picture. The
    // smaller solid core is painted over its centre.
    p.Fill(PaintShape::Circle(tip, 9.0f),
           Paint::Radial(tip, 9.0f, Color(kArc.r, kArc.g, kArc.b, 0.9f), Color(kArc.r, kArc.g, kArc.b, 0.0f)),
           platform::BlendMode::Additive);
    p.Fill(PaintShape::Circle(tip, 4.0f), kArcCore);
    return texture;
}

std::shared_ptr<platform::Texture2D> SatelliteArt::PaintRay(int frame) {
    // The bolts span the arc's length; the padding holds their round ends.
    constexpr int kWidth = static_cast<int>(SatelliteArt::kRayLength * ArtKit::kPixelsPerUnit) + 12;
    // The bolts' middle line is at half this height. They swing up to 17 pixels from it and their
    // glow adds 6, so they need 23 of the 32 pixels on either side.
    constexpr int kHeight = 64;
    auto texture = ArtKit::Picture(kWidth, kHeight, "satellite_ray");
    Painter p(*texture);
    const float mid = static_cast<float>(kHeight) * 0.5f;
    // A soft glow band along the whole arc.
    p.Fill(PaintShape::Capsule({6.0f, mid}, {static_cast<float>(kWidth) - 6.0f, mid}, 16.0f),
           Paint::Custom([mid](Vector2 q) {
               // Squaring makes the glow drop quickly away from the middle: alpha is 0.55 on the
               // centre line, about 0.14 at 8 pixels and 0 at 16.
               const float a = std::clamp(1.0f - std::abs(q.y - mid) / 16.0f, 0.0f, 1.0f);
               return Color(kArc.r, kArc.g, kArc.b, 0.55f * a * a);
           }),
           platform::BlendMode::Additive);
    // Two jagged bolts from end to end, a new zigzag each frame.
    for (int bolt = 0; bolt < 2; ++bolt) {
        // Frame and bolt both enter the seed, so the two bolts differ and frames do not repeat
        // each other: frame 0 uses 41 and 46, frame 1 uses 54 and 59. The same frame number gives
        // the same zigzag again.
        const unsigned seed = 41u + static_cast<unsigned>(frame) * 13u + static_cast<unsigned>(bolt) * 5u;
        constexpr int kSteps = 14;
        std::vector<Vector2> points;
        for (int i = 0; i <= kSteps; ++i) {
            const float x = 6.0f + (static_cast<float>(kWidth) - 12.0f) * static_cast<float>(i) / kSteps;
            // The sine is 0 at both ends and 1 in the middle, so the bolts start and finish on the
            // centre line while the zigzag is widest halfway. At step 7 of 14 the swing can reach
            // 17 pixels, half of 34.
            const float ends = std::sin(kPi * static_cast<float>(i) / kSteps);
            const float n = PaintNoise::Value(static_cast<float>(i) * 1.7f, 0.3f, seed) - 0.5f;
            points.emplace_back(x, mid + n * 34.0f * ends);
        }
        const float coreWidth = bolt == 0 ? 2.6f : 1.7f;
        // The first segment starts both shapes, which is why the loop below begins at index 1.
        // This needs at least two points; kSteps yields 15.
        PaintShape glow = PaintShape::Capsule(points[0], points[1], 6.0f);
        PaintShape core = PaintShape::Capsule(points[0], points[1], coreWidth);
        for (std::size_t i = 1; i + 1 < points.size(); ++i) {
            glow = glow.Union(PaintShape::Capsule(points[i], points[i + 1], 6.0f));
            core = core.Union(PaintShape::Capsule(points[i], points[i + 1], coreWidth));
        }
        // The coloured glow goes down before the thin bright core, and the second bolt is fainter
        // and thinner so that it reads as a side branch.
        p.Fill(glow.Cached(8.0f), Color(kArc.r, kArc.g, kArc.b, bolt == 0 ? 0.85f : 0.55f),
               platform::BlendMode::Additive);
        p.Fill(core.Cached(4.0f), kArcCore, platform::BlendMode::Additive);
    }
    return texture;
}

std::shared_ptr<platform::Texture2D> SatelliteArt::PaintSpark() {
    auto texture = ArtKit::Picture(32, 32, "space_spark");
    Painter p(*texture);
    const Vector2 c(16.0f, 16.0f);
    p.Fill(PaintShape::Circle(c, 15.0f),
           Paint::Radial(c, 15.0f, Color(1.0f, 0.9f, 0.6f, 0.7f), Color(1.0f, 0.5f, 0.2f, 0.0f)));
    // Four tips 15 pixels from the centre alternate with inner corners 2.5 pixels off in x and y,
    // which gives a thin four-pointed star.
    const PaintShape star = PaintShape::Polygon({{16.0f, 1.0f},
                                                 {18.5f, 13.5f},
                                                 {31.0f, 16.0f},
                                                 {18.5f, 18.5f},
                                                 {16.0f, 31.0f},
                                                 {13.5f, 18.5f},
                                                 {1.0f, 16.0f},
                                                 {13.5f, 13.5f}});
    p.Fill(star, Color(1.0f, 0.98f, 0.9f, 1.0f));
    return texture;
}

namespace {

std::shared_ptr<SkeletonData> BuildDrone() {
    // The sprites must be registered before the SpriteLibrary::Get calls below look them up.
    // Register ignores repeated calls, so it does not matter whether it has run already.
    SatelliteArt::Register();
    auto data = std::make_shared<SkeletonData>("drone");
    data->AddBone("root");
    // Body hangs from root and emitter from body, so the hovering and the recoil on the body bone
    // carry the emitter along.
    data->AddBone("body", "root");
    data->AddBone("emitter", "body", {.x = 0.18f, .y = 0.0f});
    // The prong sits behind the pod and slides out toward the arc.
    data->AddSlot("Emitter", "emitter", "emitter");
    data->AddSlot("Body", "body", "body");
    platform::Attachment::Placement prong;
    prong.x = 0.0f;
    data->AddRegion("Emitter", "emitter", SpriteLibrary::Get("drone_emitter"), prong);
    data->AddRegion("Body", "body", SpriteLibrary::Get("drone_body"));

    // The curves begin and end at the same values, so the hover can repeat without a jump: the
    // height goes to 0.04, then -0.04, and is back at 0 at 1.2 seconds, the clip's length.
    platform::SkeletonClip& idle = data->AddAnimation(std::string(SatelliteArt::kIdle), 1.2f);
    idle.AddTranslate("body", AnimationCurve(),
                      AnimationCurve({{0.0f, 0.0f}, {0.3f, 0.04f}, {0.9f, -0.04f}, {1.2f, 0.0f}}));
    idle.AddRotate("body", AnimationCurve({{0.0f, 0.0f}, {0.6f, 4.0f}, {1.2f, 0.0f}}));
    idle.AddEvent(0.0f, "sound");

    platform::SkeletonClip& raise = data->AddAnimation(std::string(SatelliteArt::kIniAttack), 0.4f);
    // Slides the emitter out to 0.16, the position from which the attack clip goes on.
    raise.AddTranslate("emitter", AnimationCurve::EaseInOut(0.0f, 0.0f, 0.4f, 0.16f), AnimationCurve());
    raise.AddColorKeys("Emitter", {{0.0f, Color(0.7f, 0.7f, 0.8f, 1.0f)}, {0.4f, Color::white()}});
    raise.AddEvent(0.0f, "sound");
    // The event sits on the clip's last moment, 0.4 seconds; a new clip length needs the event and
    // the curves' end times moved with it.
    raise.AddEvent(0.4f, "animEnd");

    platform::SkeletonClip& attack = data->AddAnimation(std::string(SatelliteArt::kAttack), 0.24f);
    // The emitter jitters by 0.015 round its raised position and returns to 0.16, so the clip can
    // repeat and the lowering clip can take over without a jump. Unlike the raising and lowering
    // clips, this one has no animEnd event.
    attack.AddTranslate("emitter", AnimationCurve({{0.0f, 0.16f}, {0.12f, 0.175f}, {0.24f, 0.16f}}),
                        AnimationCurve());
    attack.AddTranslate("body",
                        AnimationCurve({{0.0f, 0.0f}, {0.06f, -0.015f}, {0.18f, 0.015f}, {0.24f, 0.0f}}),
                        AnimationCurve());
    // Constant interpolation holds a colour until the next key, so the emitter turns blue abruptly
    // from 0.08 to 0.16 seconds instead of fading.
    attack.AddColorKeys("Emitter",
                        {{0.0f, Color::white()},
                         {0.08f, Color(0.75f, 0.95f, 1.0f, 1.0f)},
                         {0.16f, Color::white()},
                         {0.24f, Color::white()}},
                        platform::Interpolation::Constant);
    attack.AddEvent(0.0f, "sound");

    platform::SkeletonClip& lower = data->AddAnimation(std::string(SatelliteArt::kStopAttack), 0.4f);
    // Runs the raise backwards, from 0.16 to 0 in the same 0.4 seconds.
    lower.AddTranslate("emitter", AnimationCurve::EaseInOut(0.0f, 0.16f, 0.4f, 0.0f), AnimationCurve());
    lower.AddEvent(0.0f, "sound");
    lower.AddEvent(0.4f, "animEnd");
    return data;
}

}  // namespace

std::shared_ptr<const platform::SkeletonData> SatelliteArt::DroneSkeleton() {
    // A function-local static is built once, on the first call, and C++ makes other threads wait
    // while that happens. Callers share this one object through a pointer to const, so they cannot
    // change it for each other.
    static const std::shared_ptr<const SkeletonData> data = BuildDrone();
    return data;
}

void SatelliteArt::Register() {
    // The guard matters here because BuildDrone calls Register too, besides whatever calls it
    // directly.
    static bool done = false;
    if (done) {
        return;
    }
    done = true;
    SpriteLibrary::Register("satellite_body", [] { return ArtKit::Named(PaintBody(), "satellite_body"); });
    SpriteLibrary::Register("drone_body", [] { return ArtKit::Named(PaintDrone(), "drone_body"); });
    // Pivoted at its root, so the bone slides it out from inside the pod.
    SpriteLibrary::Register("drone_emitter", [] {
        return ArtKit::Named(PaintEmitter(), "drone_emitter", {0.0f, 0.5f});
    });
    for (int i = 0; i < kRayFrames; ++i) {
        const std::string name = "satellite_ray_" + std::to_string(i);
        // The lambda copies i and name, since both go out of scope with the loop while the lambda
        // may run later. The names run from satellite_ray_0 up to kRayFrames - 1, and the index is
        // also the frame that picks the zigzag.
        SpriteLibrary::Register(name, [i, name] { return ArtKit::Named(PaintRay(i), name); });
    }
    SpriteLibrary::Register("space_spark", [] { return ArtKit::Named(PaintSpark(), "space_spark"); });
}

}  // namespace Art
