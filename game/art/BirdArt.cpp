/*
 * Paints a round bird, one wing and a puff of gas, and builds the skeleton that moves the bird.
 * The body and wing pictures are fetched by sprite name and attached to bones, with the one wing
 * picture serving both sides. Three animations glide, flap and burst, and carry named events at
 * set times. The sprites must be registered before the skeleton is built, which the building code
 * sees to itself. The finished skeleton is shared by all callers.
 */
#include "game/art/BirdArt.hpp"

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

namespace Art {

namespace {

using platform::AnimationCurve;
using platform::SkeletonData;

constexpr float kPixels = ArtKit::kPixelsPerUnit;
constexpr Color kBlueDark = Hex(0x1F3A6B);
constexpr Color kBlue = Hex(0x3F6FC4);
constexpr Color kBlueLight = Hex(0x86B4F2);
constexpr Color kBelly = Hex(0xF1E4C8);
constexpr Color kBeak = Hex(0xF39A1E);
constexpr Color kBeakDark = Hex(0xB25C0C);

constexpr int kBodySize = 130;
constexpr int kWingWidth = 96;
constexpr int kWingHeight = 60;
// Shoulder offset from the body's centre in world units: at 100 pixels per unit, 40 pixels to the
// side and 12 up.
constexpr float kShoulderX = 0.4f;
constexpr float kShoulderY = 0.12f;

// Shades by distance from the light point, reaching the darkest blue at the given radius and
// staying there. The cell noise then darkens spots where its value is below 0.15, which suggests
// feathers. The values are captured by copy, so the paint does not depend on this call's arguments
// staying alive.
Paint Feathers(Vector2 light, float radius, unsigned seed) {
    return Paint::Custom([light, radius, seed](Vector2 q) {
        const Vector2 d = q - light;
        const float t = std::clamp(std::sqrt(d.x * d.x + d.y * d.y) / radius, 0.0f, 1.0f);
        const float scale = PaintNoise::Cellular(q.x / 9.0f, q.y / 7.0f, seed);
        Color c = Color::Lerp(kBlueLight, kBlueDark, t);
        if (scale < 0.15f) {
            c = Color::Lerp(c, kBlueDark, 0.35f);
        }
        return c;
    });
}

platform::Attachment::Placement At(float x, float y, float scaleX = 1.0f) {
    platform::Attachment::Placement placement;
    placement.x = x;
    placement.y = y;
    placement.scaleX = scaleX;
    return placement;
}

// Takes the left wing's keys and gives the right wing their mirror image. The tangents are slopes
// of the value, so they change sign with it; otherwise the two wings would move differently
// between keys.
void Wings(platform::SkeletonClip& clip, std::initializer_list<platform::Keyframe> left) {
    AnimationCurve l(left);
    AnimationCurve r;
    for (platform::Keyframe key : l.Keys()) {
        key.value = -key.value;
        key.inTangent = -key.inTangent;
        key.outTangent = -key.outTangent;
        r.AddKey(key);
    }
    clip.AddRotate("wingL", l);
    clip.AddRotate("wingR", r);
}

std::shared_ptr<SkeletonData> BuildSkeleton() {
    // The sprites are looked up by name below, so their names have to be registered first. If the
    // catalog has already done so, this call does nothing.
    BirdArt::Register();
    auto data = std::make_shared<SkeletonData>("bird");
    // Parents are added before the bones that name them, and each slot after its bone.
    data->AddBone("root");
    data->AddBone("body", "root");
    data->AddBone("wingL", "body", {.x = -kShoulderX, .y = kShoulderY, .length = 0.9f});
    data->AddBone("wingR", "body", {.x = kShoulderX, .y = kShoulderY, .length = 0.9f});
    data->AddSlot("WingL", "wingL", "wing");
    data->AddSlot("WingR", "wingR", "wing");
    data->AddSlot("Body", "body", "body");
    // Distance from the shoulder to the wing picture's centre: 0.48 - 0.05 = 0.43 units. The joint
    // therefore sits 5 pixels inside the picture's inner edge, and the wing stays attached as it
    // turns.
    const float half = static_cast<float>(kWingWidth) * 0.5f / kPixels - 0.05f;
    // The negative x scale mirrors the right wing's picture for the left side.
    data->AddRegion("WingL", "wing", SpriteLibrary::Get("bird_wing"), At(-half, 0.0f, -1.0f));
    data->AddRegion("WingR", "wing", SpriteLibrary::Get("bird_wing"), At(half, 0.0f));
    data->AddRegion("Body", "body", SpriteLibrary::Get("bird_body"), At(0.0f, 0.0f));

    platform::SkeletonClip& glide = data->AddAnimation(std::string(BirdArt::kFlyDown), 1.0f);
    // The first and last keys match, here and in the body's movement, so the clip can repeat
    // without a jump.
    Wings(glide, {{0.0f, 22.0f}, {0.5f, 30.0f}, {1.0f, 22.0f}});
    glide.AddTranslate("body", AnimationCurve(), AnimationCurve({{0.0f, 0.0f}, {0.5f, 0.05f}, {1.0f, 0.0f}}));
    glide.AddEvent(0.0f, "slowWing_on");
    glide.AddEvent(0.9f, "slowWing_off");

    // Six quick beats, the body jerking up with each downstroke.
    platform::SkeletonClip& flap = data->AddAnimation(std::string(BirdArt::kFlyUp), 1.2f);
    AnimationCurve l;
    AnimationCurve bob;
    // Thirteen keys 0.1 seconds apart make six full beats in 1.2 seconds. Even keys hold 55
    // degrees and odd ones -35, so the clip begins and ends in the same pose. The body is 0.06
    // units, or 6 pixels, higher at the odd keys.
    for (int i = 0; i <= 12; ++i) {
        const float time = 0.1f * static_cast<float>(i);
        l.AddKey({time, i % 2 == 0 ? 55.0f : -35.0f});
        bob.AddKey({time, i % 2 == 0 ? 0.0f : 0.06f});
    }
    AnimationCurve r;
    for (platform::Keyframe key : l.Keys()) {
        key.value = -key.value;
        r.AddKey(key);
    }
    flap.AddRotate("wingL", l);
    flap.AddRotate("wingR", r);
    flap.AddTranslate("body", AnimationCurve(), bob);
    flap.AddEvent(0.0f, "fastWing_on");
    flap.AddEvent(1.1f, "fastWing_off");
    // Falls exactly on the clip's length, so a change to the length or to the number of beats has
    // to move this time too.
    flap.AddEvent(1.2f, "animEnd");

    platform::SkeletonClip& burst = data->AddAnimation(std::string(BirdArt::kBlowUp), 1.0f);
    Wings(burst, {{0.0f, 20.0f}, {0.3f, 70.0f}, {1.0f, 80.0f}});
    // The two axes swell out of step: at 0.3 seconds the body is wider than tall (1.25 by 1.1), at
    // 0.45 taller than wide (1.15 by 1.3). They meet again at 1.7.
    burst.AddScale("body",
                   AnimationCurve({{0.0f, 1.0f}, {0.3f, 1.25f}, {0.45f, 1.15f}, {0.8f, 1.6f}, {1.0f, 1.7f}}),
                   AnimationCurve({{0.0f, 1.0f}, {0.3f, 1.1f}, {0.45f, 1.3f}, {0.8f, 1.55f}, {1.0f, 1.7f}}));
    // The body turns green up to 0.8 seconds, when the explode event comes, and fades to nothing
    // in the last 0.2. These keys name the body's slot alone, not the wings' slots.
    burst.AddColorKeys("Body", {{0.0f, Color::white()},
                                {0.8f, Color(0.75f, 1.0f, 0.6f, 1.0f)},
                                {1.0f, Color(0.6f, 1.0f, 0.5f, 0.0f)}});
    burst.AddEvent(0.0f, "attack");
    burst.AddEvent(0.8f, "explode");
    burst.AddEvent(1.0f, "animEnd");
    return data;
}

}  // namespace

std::shared_ptr<platform::Texture2D> BirdArt::PaintBody() {
    auto texture = ArtKit::Picture(kBodySize, kBodySize, "bird_body");
    Painter p(*texture);
    const float s = static_cast<float>(kBodySize);
    const Vector2 c(s * 0.5f, s * 0.52f);
    // Centred at (65, 67.6), a little below the middle, which leaves room for the tuft: its
    // highest point is at y 1.6 before it is grown by a pixel.
    const PaintShape body = PaintShape::Ellipse(c, {54.0f, 52.0f}).Cached(8.0f, 1.0f);
    p.Shadow(body, {2.0f, 4.0f}, 4.0f, Color(0.0f, 0.0f, 0.0f, 0.4f));
    p.Fill(body, Feathers(c - Vector2(18.0f, 22.0f), 80.0f, 71u));
    // A tuft on top.
    const PaintShape tuft = PaintShape::Polygon({{c.x - 6.0f, c.y - 48.0f},
                                                 {c.x - 12.0f, c.y - 66.0f},
                                                 {c.x + 1.0f, c.y - 52.0f},
                                                 {c.x + 10.0f, c.y - 64.0f},
                                                 {c.x + 7.0f, c.y - 47.0f}})
                                .Grown(1.0f);
    p.Fill(tuft, kBlueDark);
    p.Stroke(tuft, 2.0f, ArtPalette::outline);
    // The pale belly with its feather scallops.
    const PaintShape belly = PaintShape::Ellipse({c.x, c.y + 18.0f}, {34.0f, 30.0f}).Intersect(body);
    p.Fill(belly, Paint::Linear({c.x, c.y - 10.0f}, {c.x, c.y + 50.0f}, kBelly, Hex(0xCDB894)));
    for (int row = 0; row < 3; ++row) {
        for (int i = -2; i <= 2; ++i) {
            // Marks stand 11 pixels apart, and the middle row shifts by half of that, like bricks.
            // Those near the edge would stick out, so each is cut to the belly.
            const Vector2 at(c.x + static_cast<float>(i) * 11.0f + (row % 2) * 5.5f,
                             c.y + 14.0f + row * 10.0f);
            p.Fill(PaintShape::Capsule(at - Vector2(4.0f, 0.0f), at + Vector2(4.0f, 0.0f), 1.0f)
                       .Intersect(belly),
                   Color(0.55f, 0.45f, 0.3f, 0.45f));
        }
    }
    // Shading and outline come after the belly, so they run over it as well as over the feathers.
    p.InnerShadow(body, {-3.0f, -4.0f}, 4.0f, Color(1.0f, 1.0f, 1.0f, 0.3f));
    p.InnerShadow(body, {3.0f, 6.0f}, 7.0f, Color(0.0f, 0.0f, 0.1f, 0.4f));
    p.Stroke(body, 2.5f, ArtPalette::outline);
    // Grumpy eyes under heavy brows, and the beak.
    for (float side : {-1.0f, 1.0f}) {
        // The side factor mirrors every offset. On the left the eye is at x 48 and its pupil at
        // 50, so both pupils turn toward the beak. Each brow runs from 13 pixels above the eye's
        // centre on the outside to 6 above it on the inside, which makes the frown.
        const Vector2 eye(c.x + side * 17.0f, c.y - 16.0f);
        p.Fill(PaintShape::Circle(eye, 10.0f), Color::white());
        p.Stroke(PaintShape::Circle(eye, 10.0f), 2.0f, ArtPalette::outline);
        p.Fill(PaintShape::Circle(eye + Vector2(-side * 2.0f, 2.0f), 5.0f), Hex(0x101218));
        p.Fill(PaintShape::Circle(eye + Vector2(-side * 3.5f, 0.0f), 1.8f), Color::white());
        p.Fill(PaintShape::Capsule(eye + Vector2(side * 12.0f, -13.0f), eye + Vector2(-side * 7.0f, -6.0f),
                                   3.2f),
               kBlueDark);
    }
    const PaintShape beak =
        PaintShape::Polygon({{c.x - 10.0f, c.y - 6.0f}, {c.x + 10.0f, c.y - 6.0f}, {c.x, c.y + 10.0f}})
            .Grown(1.5f);
    p.Fill(beak, Paint::Linear({c.x, c.y - 6.0f}, {c.x, c.y + 10.0f}, kBeak, kBeakDark));
    p.Stroke(beak, 2.0f, ArtPalette::outline);
    // Feet tucked under.
    for (float side : {-1.0f, 1.0f}) {
        const Vector2 foot(c.x + side * 14.0f, c.y + 50.0f);
        p.Fill(PaintShape::Capsule(foot - Vector2(5.0f, 0.0f), foot + Vector2(5.0f, 4.0f), 3.0f), kBeak);
        p.Stroke(PaintShape::Capsule(foot - Vector2(5.0f, 0.0f), foot + Vector2(5.0f, 4.0f), 3.0f), 1.5f,
                 ArtPalette::outline);
    }
    return texture;
}

std::shared_ptr<platform::Texture2D> BirdArt::PaintWing() {
    auto texture = ArtKit::Picture(kWingWidth, kWingHeight, "bird_wing");
    Painter p(*texture);
    const float w = static_cast<float>(kWingWidth);
    const float h = static_cast<float>(kWingHeight);
    // The right wing spread out from its shoulder at the left edge, fingers of feathers at its tip.
    std::vector<Vector2> outline = {{3.0f, h * 0.35f}, {w * 0.45f, 6.0f}, {w - 4.0f, 10.0f}};
    // Continues from the tip back toward the shoulder, since the points must follow the edge in
    // order. Each step adds a feather end and then a notch 6 pixels further left and 6 higher than
    // the end would be without it: the first pair is (90, 27) and (84, 21).
    for (int i = 0; i < 4; ++i) {
        const float x = w - 6.0f - static_cast<float>(i) * 13.0f;
        outline.emplace_back(x, h * 0.45f + static_cast<float>(i) * 6.0f);
        outline.emplace_back(x - 6.0f, h * 0.35f + static_cast<float>(i) * 6.0f);
    }
    outline.emplace_back(w * 0.3f, h - 8.0f);
    outline.emplace_back(3.0f, h * 0.62f);
    const PaintShape wing = PaintShape::Polygon(outline).Grown(1.5f).Cached(6.0f, 1.0f);
    p.Fill(wing, Paint::Linear({0.0f, 0.0f}, {w, h}, kBlue, kBlueDark));
    for (int i = 0; i < 3; ++i) {
        const float x = w * 0.35f + static_cast<float>(i) * 14.0f;
        // The quill lines are cut to the wing, so changing its outline cannot leave them hanging
        // outside.
        p.Fill(PaintShape::Capsule({x, 14.0f + i * 2.0f}, {x + 10.0f, h * 0.55f}, 1.2f).Intersect(wing),
               Color(0.05f, 0.1f, 0.25f, 0.5f));
    }
    p.InnerShadow(wing, {-2.0f, -3.0f}, 3.0f, Color(1.0f, 1.0f, 1.0f, 0.3f));
    p.Stroke(wing, 2.2f, ArtPalette::outline);
    return texture;
}

std::shared_ptr<platform::Texture2D> BirdArt::PaintGas() {
    auto texture = ArtKit::Picture(64, 64, "gas_puff");
    Painter p(*texture);
    const Vector2 c(32.0f, 32.0f);
    p.Fill(PaintShape::Circle(c, 31.0f), Paint::Custom([c](Vector2 q) {
               const Vector2 d = q - c;
               const float r = std::sqrt(d.x * d.x + d.y * d.y) / 31.0f;
               const float n = PaintNoise::Fractal(q.x / 7.0f, q.y / 7.0f, 3, 23u);
               // Opacity falls to zero at the rim, so the puff has no hard edge, and the noise
               // makes it patchy. With noise at 0.5 it is 0.8 in the centre and 0.6 halfway out.
               // Strong noise could pass 1, hence the clamp.
               const float a = std::clamp((1.0f - r * r) * (0.45f + 0.7f * n), 0.0f, 1.0f);
               // Both colours carry the same opacity, so the blend changes the hue alone. The
               // factor stops at 0.8, short of the full dark green.
               return Color::Lerp(Hex(0xC9F06A, a), Hex(0x5E8F1C, a), r * 0.8f);
           }));
    return texture;
}

std::shared_ptr<const platform::SkeletonData> BirdArt::Skeleton() {
    // Built on the first call and kept for the rest of the program. Callers share one object,
    // which is why it is handed out as const.
    static const std::shared_ptr<const SkeletonData> data = BuildSkeleton();
    return data;
}

void BirdArt::Register() {
    static bool done = false;
    if (done) {
        return;
    }
    // Set at the first call, so the names are handed over once, whether the catalog or the
    // skeleton asks first.
    done = true;
    SpriteLibrary::Register("bird_body", [] { return ArtKit::Named(PaintBody(), "bird_body"); });
    SpriteLibrary::Register("bird_wing", [] { return ArtKit::Named(PaintWing(), "bird_wing"); });
    SpriteLibrary::Register("gas_puff", [] { return ArtKit::Named(PaintGas(), "gas_puff"); });
}

}  // namespace Art
