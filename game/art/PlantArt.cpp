/*
 * Paints the plant's lobe, stem and leaf from computed outlines and builds the trap's skeleton
 * with its four animations. Skeleton builds on first use: it registers the sprites, fetches the
 * lobe from the library and hangs it on both jaw bones, mirrored on the left. The lobe's size and
 * hinge constants serve both the painter and the skeleton, so the painted hinge and the bone stay
 * together. The stem and leaf are registered but take no part in the skeleton.
 */
#include "game/art/PlantArt.hpp"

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
constexpr Color kGreenDark = Hex(0x255A1E);
constexpr Color kGreen = Hex(0x4E9A2C);
constexpr Color kGreenLight = Hex(0x9AD64E);
constexpr Color kLip = Hex(0xC8283A);
constexpr Color kLipDark = Hex(0x6E0F1E);
constexpr Color kTooth = Hex(0xF3F0D2);

// The lobe's picture: 0.9 x 2.4 units, its hinge 0.15 units above the bottom-left corner.
constexpr int kLobeWidth = 90;
constexpr int kLobeHeight = 240;
constexpr float kLobeHingeUp = 0.15f;
constexpr int kStemWidth = 44;
constexpr int kStemHeight = 680;
constexpr int kLeafWidth = 120;
constexpr int kLeafHeight = 60;

// Veins fanning out from the hinge over a green that darkens toward the back of the lobe.
Paint LobeSkin(Vector2 hinge) {
    // The hinge is captured by value because the paint outlives this call's parameter.
    return Paint::Custom([hinge](Vector2 q) {
        const Vector2 d = q - hinge;
        // Picture y grows downward, so d.y is negated to measure the angle upward from the hinge.
        const float angle = std::atan2(-d.y, d.x);
        // The high power leaves thin lines where the sine peaks, at 10, 30, 50 degrees and so on.
        // Five degrees to the side the value has already dropped to about 0.002.
        const float vein = std::pow(std::abs(std::sin(angle * 9.0f)), 18.0f);
        // Reaches 1 at 80 pixels out from the hinge, where the skin is blended 80% toward kGreen.
        const float out = std::clamp(d.x / 80.0f, 0.0f, 1.0f);
        Color c = Color::Lerp(kGreenLight, kGreen, out * 0.8f);
        c = Color::Lerp(c, kGreenDark, vein * 0.35f);
        const float n = PaintNoise::Fractal(q.x / 10.0f, q.y / 10.0f, 2, 61u) - 0.5f;
        return Color(std::clamp(c.r + n * 0.05f, 0.0f, 1.0f), std::clamp(c.g + n * 0.08f, 0.0f, 1.0f),
                     std::clamp(c.b + n * 0.04f, 0.0f, 1.0f), 1.0f);
    });
}

platform::Attachment::Placement Centred(float x, float y, float scaleX = 1.0f) {
    platform::Attachment::Placement placement;
    placement.x = x;
    placement.y = y;
    placement.scaleX = scaleX;
    return placement;
}

std::shared_ptr<SkeletonData> BuildSkeleton() {
    // The lobe must be registered before it is fetched below. Register ignores repeated calls, so
    // it does not matter whether the game has already called it.
    PlantArt::Register();
    auto data = std::make_shared<SkeletonData>("plant");
    const float hinge = PlantArt::kHingeY;
    data->AddBone("root");
    // First under the root: the jaw colliders and the swallowed character go here.
    data->AddBone("mouth", "root", {.x = 0.0f, .y = hinge});
    data->AddBone("jawL", "root", {.x = -0.02f, .y = hinge, .length = 2.0f});
    data->AddBone("jawR", "root", {.x = 0.02f, .y = hinge, .length = 2.0f});

    // The offsets from hinge to picture centre are 0.45 and 1.2 - 0.15 = 1.05 units. They put the
    // picture's left edge, 0.15 above its bottom, on the bone's origin, so the lobe swings about
    // that point.
    const float lobeX = static_cast<float>(kLobeWidth) * 0.5f / kPixels;
    const float lobeY = static_cast<float>(kLobeHeight) * 0.5f / kPixels - kLobeHingeUp;
    data->AddSlot("JawL", "jawL", "lobe");
    data->AddSlot("JawR", "jawR", "lobe");
    // Both the offset and the scale change sign, so the mirrored lobe lies left of its hinge with
    // its lip toward the other one.
    data->AddRegion("JawL", "lobe", SpriteLibrary::Get("plant_lobe"), Centred(-lobeX, lobeY, -1.0f));
    data->AddRegion("JawR", "lobe", SpriteLibrary::Get("plant_lobe"), Centred(lobeX, lobeY));

    // Takes the left jaw's curve and gives the right jaw its mirror image, so the two cannot drift
    // apart. Positive angles open the trap: 36 degrees on the left means -36 on the right, a gape
    // of 72.
    auto jaws = [](platform::SkeletonClip& clip, AnimationCurve left) {
        AnimationCurve right;
        for (platform::Keyframe key : left.Keys()) {
            key.value = -key.value;
            // The tangents are negated with the values; otherwise the right jaw would follow a
            // different path between the same keys.
            key.inTangent = -key.inTangent;
            key.outTangent = -key.outTangent;
            right.AddKey(key);
        }
        clip.AddRotate("jawL", left);
        clip.AddRotate("jawR", right);
    };

    platform::SkeletonClip& waiting = data->AddAnimation(std::string(PlantArt::kIdleAttack), 1.4f);
    // The first and last keys match, here and in the sway below, so the clip can repeat without a
    // jump.
    jaws(waiting, AnimationCurve({{0.0f, 36.0f}, {0.7f, 44.0f}, {1.4f, 36.0f}}));
    waiting.AddTranslate("root",
                         AnimationCurve({{0.0f, 0.0f}, {0.35f, 0.04f}, {1.05f, -0.04f}, {1.4f, 0.0f}}),
                         AnimationCurve());
    waiting.AddEvent(0.0f, "sound");

    platform::SkeletonClip& snap = data->AddAnimation(std::string(PlantArt::kAttack), 0.45f);
    // The jaws first draw back to 52 degrees, shut within a tenth of a second, overshoot to -4,
    // bounce to 2 and settle closed at 0.34.
    jaws(snap, AnimationCurve({{0.0f, 40.0f}, {0.08f, 52.0f}, {0.18f, -4.0f}, {0.26f, 2.0f}, {0.34f, 0.0f}}));
    snap.AddTranslate("root", AnimationCurve(),
                      AnimationCurve({{0.0f, 0.0f}, {0.14f, 0.25f}, {0.45f, 0.0f}}));
    snap.AddEvent(0.0f, "sound");
    // Raised at the clip's very end, when the jaws have settled and the root's lunge has returned
    // to 0.
    snap.AddEvent(0.45f, "animEnd");

    platform::SkeletonClip& chew = data->AddAnimation(std::string(PlantArt::kEat), 0.8f);
    // Starts and ends closed, as the snap ends and the rest begins, so these clips can follow one
    // another without the jaws jumping.
    jaws(chew, AnimationCurve({{0.0f, 0.0f}, {0.25f, 7.0f}, {0.5f, -1.0f}, {0.8f, 0.0f}}));
    // The scales oppose each other, 1.05 against 0.95 and 0.97 against 1.03, so the trap squashes
    // and stretches while its area stays nearly the same.
    chew.AddScale("root", AnimationCurve({{0.0f, 1.0f}, {0.25f, 1.05f}, {0.5f, 0.97f}, {0.8f, 1.0f}}),
                  AnimationCurve({{0.0f, 1.0f}, {0.25f, 0.95f}, {0.5f, 1.03f}, {0.8f, 1.0f}}));
    chew.AddEvent(0.0f, "sound");

    platform::SkeletonClip& rest = data->AddAnimation(std::string(PlantArt::kIdle), 1.6f);
    jaws(rest, AnimationCurve({{0.0f, 0.0f}, {0.8f, 3.0f}, {1.6f, 0.0f}}));
    rest.AddEvent(0.0f, "sound");
    return data;
}

}  // namespace

std::shared_ptr<platform::Texture2D> PlantArt::PaintLobe() {
    auto texture = ArtKit::Picture(kLobeWidth, kLobeHeight, "plant_lobe");
    Painter p(*texture);
    const float w = static_cast<float>(kLobeWidth);
    const float h = static_cast<float>(kLobeHeight);
    // This is (4, 225): 15 pixels above the bottom, from the same constant that places the lobe on
    // its bone.
    const Vector2 hinge(4.0f, h - kLobeHingeUp * kPixels);
    // Half a rounded trap: straight along its lip (x = 0), bulging outward.
    std::vector<Vector2> outline;
    constexpr int kSteps = 24;
    const float top = 10.0f;
    for (int i = 0; i <= kSteps; ++i) {
        const float a = 3.14159265f * static_cast<float>(i) / kSteps;
        // The cosine packs points closer near the top and the hinge, where the outline turns
        // sharply. Halfway, y is 117.5.
        const float y = top + (hinge.y - top) * (1.0f - std::cos(a)) * 0.5f;
        // The sine brings the bulge to zero at both ends, and the last factor makes it fuller
        // toward the hinge. The bulge cannot exceed 78, so x stays within 82 of the 90 pixels,
        // leaving room for the growth and outline.
        const float bulge = std::sin(a) * (w - 12.0f) * (0.75f + 0.25f * std::sin(a * 0.5f));
        outline.emplace_back(4.0f + bulge, y);
    }
    outline.emplace_back(4.0f, hinge.y);
    outline.emplace_back(4.0f, top);
    const PaintShape lobe = PaintShape::Polygon(outline).Grown(1.5f).Cached(8.0f, 1.0f);
    p.Shadow(lobe, {2.0f, 3.0f}, 3.0f, Color(0.0f, 0.0f, 0.0f, 0.4f));
    p.Fill(lobe, LobeSkin(hinge));
    // The red lip along the closing edge, darker deep inside.
    const PaintShape lip = lobe.Intersect(PaintShape::Rectangle({0.0f, 0.0f, 22.0f, h}));
    p.Fill(lip, Paint::Linear({0.0f, 0.0f}, {22.0f, 0.0f}, kLipDark, kLip));
    p.InnerShadow(lobe, {3.0f, -3.0f}, 4.0f, Color(1.0f, 1.0f, 0.8f, 0.25f));
    p.InnerShadow(lobe, {-2.0f, 5.0f}, 6.0f, Color(0.0f, 0.0f, 0.0f, 0.35f));
    p.Stroke(lobe, 2.5f, ArtPalette::outline);
    // Spiky teeth standing off the lip, so closed lobes interlock.
    for (int i = 0; i < 9; ++i) {
        // Nine teeth stand about 22 pixels apart from y = 22 to 197, leaving the last 28 pixels
        // above the hinge bare.
        const float y = top + 12.0f + (hinge.y - top - 40.0f) * static_cast<float>(i) / 8.0f;
        const PaintShape tooth =
            PaintShape::Polygon({{6.0f, y - 4.0f}, {6.0f, y + 4.0f}, {-12.0f + 0.0f * y, y - 6.0f}});
        const PaintShape kept = tooth.Intersect(PaintShape::Rectangle({0.0f, 0.0f, w, h}));
        p.Fill(kept, kTooth);
        p.Stroke(kept, 1.0f, Color(0.3f, 0.25f, 0.15f, 0.8f));
    }
    return texture;
}

std::shared_ptr<platform::Texture2D> PlantArt::PaintStem() {
    auto texture = ArtKit::Picture(kStemWidth, kStemHeight, "plant_stem");
    Painter p(*texture);
    const float w = static_cast<float>(kStemWidth);
    const float h = static_cast<float>(kStemHeight);
    // Thicker toward the ground, with a slight S bend.
    std::vector<Vector2> left;
    std::vector<Vector2> right;
    for (int i = 0; i <= 20; ++i) {
        const float y = h * static_cast<float>(i) / 20.0f;
        const float s = y / h;
        // Half the width grows from 9 pixels at the top to 18 at the ground. With the bend of at
        // most 2 pixels, the stalk stays inside the 44-pixel picture.
        const float half = 9.0f + 9.0f * s;
        const float bend = std::sin(s * 5.0f) * 2.0f;
        left.emplace_back(w * 0.5f + bend - half, y);
        right.emplace_back(w * 0.5f + bend + half, y);
    }
    std::vector<Vector2> outline = left;
    // The right side is added from the bottom up, so the outline runs round the stalk; in its own
    // order it would cross itself.
    outline.insert(outline.end(), right.rbegin(), right.rend());
    const PaintShape stem = PaintShape::Polygon(outline).Cached(8.0f, 1.0f);
    p.Fill(stem, Paint::Linear({0.0f, 0.0f}, {w, 0.0f}, kGreenLight, kGreenDark));
    // Rings where the stalk grows in joints.
    for (int i = 1; i < 6; ++i) {
        const float y = h * static_cast<float>(i) / 6.0f;
        // Each ring is drawn wider than the stalk and cut to it. The first, at y = 113, meets a
        // stalk reaching only from about x = 13 to 34.
        p.Fill(PaintShape::Capsule({4.0f, y}, {w - 4.0f, y + 3.0f}, 1.5f).Intersect(stem),
               Color(0.1f, 0.25f, 0.08f, 0.6f));
    }
    p.Stroke(stem, 2.5f, ArtPalette::outline);
    return texture;
}

std::shared_ptr<platform::Texture2D> PlantArt::PaintLeaf() {
    auto texture = ArtKit::Picture(kLeafWidth, kLeafHeight, "plant_leaf");
    Painter p(*texture);
    const float w = static_cast<float>(kLeafWidth);
    const float h = static_cast<float>(kLeafHeight);
    // A long pointed leaf along x, its stalk end at the left.
    std::vector<Vector2> outline;
    // The upper edge runs from stalk to tip and the second loop returns along the lower one,
    // closing the outline. Halfway, the leaf rises 21.4 pixels above its axis but drops only 15.3
    // below, and the last factor slims it toward the tip.
    for (int i = 0; i <= 16; ++i) {
        const float s = static_cast<float>(i) / 16.0f;
        outline.emplace_back(4.0f + (w - 8.0f) * s,
                             h * 0.5f - std::sin(s * 3.14159265f) * (h * 0.42f) * (1.0f - s * 0.3f));
    }
    for (int i = 16; i >= 0; --i) {
        const float s = static_cast<float>(i) / 16.0f;
        outline.emplace_back(4.0f + (w - 8.0f) * s,
                             h * 0.5f + std::sin(s * 3.14159265f) * (h * 0.3f) * (1.0f - s * 0.3f));
    }
    const PaintShape leaf = PaintShape::Polygon(outline).Cached(6.0f, 1.0f);
    p.Fill(leaf, Paint::Linear({0.0f, 0.0f}, {0.0f, h}, kGreenLight, kGreenDark));
    // The midrib climbs slightly from y = 30 to 25.2 and stops 10 pixels short of the tip at x =
    // 116.
    p.Fill(PaintShape::Capsule({6.0f, h * 0.5f}, {w - 14.0f, h * 0.42f}, 1.2f),
           Color(0.15f, 0.35f, 0.1f, 0.8f));
    p.Stroke(leaf, 2.0f, ArtPalette::outline);
    return texture;
}

std::shared_ptr<const platform::SkeletonData> PlantArt::Skeleton() {
    // A local static is built by the first caller while any others wait; if building throws, the
    // next call tries again.
    static const std::shared_ptr<const SkeletonData> data = BuildSkeleton();
    return data;
}

void PlantArt::Register() {
    static bool done = false;
    if (done) {
        return;
    }
    done = true;
    SpriteLibrary::Register("plant_lobe", [] {
        // The pivot is the picture's centre, to agree with the centre offsets that BuildSkeleton
        // uses.
        return ArtKit::Named(PaintLobe(), "plant_lobe", {0.5f, 0.5f});
    });
    SpriteLibrary::Register("plant_stem", [] { return ArtKit::Named(PaintStem(), "plant_stem"); });
    SpriteLibrary::Register("plant_leaf", [] { return ArtKit::Named(PaintLeaf(), "plant_leaf"); });
}

}  // namespace Art
