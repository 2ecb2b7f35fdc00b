/*
 * Paints the raccoon as separate parts, along with a few small effect sprites, and registers a
 * painter for them by name. A registered lambda calls one Paint method, which draws on a fresh
 * Canvas, and passes the texture to Part together with the pivot it turns about. Furry parts share
 * the Fur routine, while Line and Arc draw the strokes of the faces. Head, eyes and mouth use one
 * canvas size and the same anchor points, so an expression can be laid over the head without any
 * offset. Inside a Paint method later calls cover earlier ones.
 */
#include "game/art/RaccoonArt.hpp"

#include "game/art/ArtTypes.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/art/ArtKit.hpp"
#include "game/art/ArtPalette.hpp"
#include "game/art/SpriteLibrary.hpp"
#include "platform/render/PaintNoise.hpp"
#include "platform/render/Painter.hpp"

namespace Art {

namespace {

constexpr float kPi = platform::Mathf::PI;

// The raccoon's coat: cool greys with a warm, pale belly and a near-black mask.
constexpr Color kFurLight = Hex(0xC7C9D1);
constexpr Color kFur = Hex(0x8D909B);
constexpr Color kFurDark = Hex(0x5A5D68);
constexpr Color kFurDeep = Hex(0x3A3C45);
constexpr Color kMask = Hex(0x26262D);
constexpr Color kBelly = Hex(0xE6E0D4);
constexpr Color kBellyShade = Hex(0xBDB5A6);
constexpr Color kNose = Hex(0x17171B);
constexpr Color kInnerEar = Hex(0xE49AA3);
constexpr Color kTongue = Hex(0xE8707E);
constexpr Color kLine = Hex(0x1A1A20);

// The face sits on one canvas shared by head, eyes and mouth, so every face lines up on the head.
constexpr int kFaceW = 84;
constexpr int kFaceH = 76;
// The eyes lie 14 pixels either side of x 42, the middle of the 84-pixel canvas, and the mouth
// sits on that line. PaintHead builds the mask and brows from the eye points, so moving an eye
// moves these too; the nose and muzzle have fixed positions and would have to be moved by hand.
constexpr Vector2 kEyeL{28.0f, 39.0f};
constexpr Vector2 kEyeR{56.0f, 39.0f};
constexpr Vector2 kMouth{42.0f, 61.0f};

// The name given here is final for most parts; PaintEyes and PaintMouth replace it with one that
// includes their kind.
std::shared_ptr<platform::Texture2D> Canvas(int w, int h, const char* name) {
    auto texture = platform::Texture2D::Create(w, h);
    texture->name = name;
    return texture;
}

// Soft fur: a lit gradient from the top-left, fine noise for the hair, shading inside the edge, an outline.
void Fur(Painter& p, const PaintShape& shape, Color light, Color mid, Color dark, unsigned seed,
         float outline = 2.4f) {
    const platform::Rect b = shape.bounds();
    // The light point and the reach come from the shape's bounds, so the shading scales with the
    // part. For a box of 58 by 74 at (5, 5) the light sits near (23.6, 21.3) and the darkest tone
    // is reached 77.7 pixels away.
    const Vector2 lightAt{b.x + b.width * 0.32f, b.y + b.height * 0.22f};
    const float reach = std::max(b.width, b.height) * 1.05f;
    p.Fill(shape, Paint::Custom([=](Vector2 q) {
               const float d =
                   std::sqrt((q.x - lightAt.x) * (q.x - lightAt.x) + (q.y - lightAt.y) * (q.y - lightAt.y));
               // The first half of the reach runs from light to mid and the second from mid to
               // dark; both give mid at t = 0.5, so there is no step between them.
               const float t = std::clamp(d / reach, 0.0f, 1.0f);
               Color c = t < 0.5f ? Color::LerpUnclamped(light, mid, t * 2.0f)
                                  : Color::LerpUnclamped(mid, dark, (t - 0.5f) * 2.0f);
               // Dividing y by more than x stretches the noise about three times as tall as wide,
               // which reads as upright strands. Taking off 0.5 lets it both lighten and darken,
               // and the equal shift in all three channels leaves the hue nearly alone. Callers
               // pass different seeds so that their strands do not repeat.
               const float hair = platform::PaintNoise::Value(q.x / 1.6f, q.y / 5.0f, seed) - 0.5f;
               c.r += hair * 0.07f;
               c.g += hair * 0.07f;
               c.b += hair * 0.07f;
               return c;
           }));
    // Two inner shadows with opposite offsets, one dark and one light, give the edge its
    // roundness. The outline goes on last so that neither tints it.
    p.InnerShadow(shape, {-2.0f, -3.0f}, 4.0f, Color(0.0f, 0.0f, 0.0f, 0.28f));
    p.InnerShadow(shape, {1.5f, 2.0f}, 3.0f, Color(1.0f, 1.0f, 1.0f, 0.18f));
    p.Stroke(shape, outline, kLine);
}

// A round-capped stroke along a circular arc (painter angles: 0 right, 90 down).
void Arc(Painter& p, Vector2 center, float radius, float fromDeg, float toDeg, float width, Color color) {
    // One segment for about every 12 degrees, and at least three. The smiling eye's 200 to 340
    // degrees gives 140 / 12, cut down to 11 segments of about 12.7 degrees.
    const int steps = std::max(3, static_cast<int>(std::abs(toDeg - fromDeg) / 12.0f));
    auto at = [&](float deg) {
        const float a = deg * kPi / 180.0f;
        return center + Vector2(std::cos(a), std::sin(a)) * radius;
    };
    PaintShape path = PaintShape::Capsule(at(fromDeg), at(fromDeg + (toDeg - fromDeg) / steps), width * 0.5f);
    for (int i = 1; i < steps; ++i) {
        const float a0 = fromDeg + (toDeg - fromDeg) * static_cast<float>(i) / steps;
        const float a1 = fromDeg + (toDeg - fromDeg) * static_cast<float>(i + 1) / steps;
        // The segments are merged and filled in one go, so a translucent colour would not darken
        // where their round ends overlap.
        path = path.Union(PaintShape::Capsule(at(a0), at(a1), width * 0.5f));
    }
    p.Fill(path, color);
}

// Capsule takes a radius, so the width is halved. The ends are round and reach half the width past
// a and b.
void Line(Painter& p, Vector2 a, Vector2 b, float width, Color color) {
    p.Fill(PaintShape::Capsule(a, b, width * 0.5f), color);
}

// Takes over the texture and turns it into a sprite with the given pivot. The pivot is a share of
// the canvas, not a pixel position, so resizing a canvas or moving the shape inside it calls for a
// new pivot in Register.
std::shared_ptr<platform::Sprite> Part(std::shared_ptr<platform::Texture2D> texture, Vector2 pivot) {
    return ArtKit::ToSprite(std::move(texture), pivot);
}

}  // namespace

std::shared_ptr<platform::Texture2D> RaccoonArt::PaintHead() {
    auto texture = Canvas(kFaceW, kFaceH, "raccoon_head");
    Painter p(*texture);
    // A round head with fluffy cheeks that flare out and down.
    const PaintShape skull = PaintShape::Ellipse({42.0f, 38.0f}, {34.0f, 30.0f});
    // The polygon is symmetric about x 42. Grown by 1.5 it spans x 0 to 84, the whole canvas, so
    // wider cheeks would need a larger kFaceW, which the eyes and mouth share.
    const PaintShape cheeks = PaintShape::Polygon({{10.0f, 40.0f},
                                                   {1.5f, 58.0f},
                                                   {20.0f, 56.0f},
                                                   {42.0f, 70.0f},
                                                   {64.0f, 56.0f},
                                                   {82.5f, 58.0f},
                                                   {74.0f, 40.0f}})
                                  .Grown(1.5f);
    const PaintShape head = skull.Union(cheeks).Cached(6.0f);
    p.Shadow(head, {0.0f, 3.0f}, 4.0f, Color(0.0f, 0.0f, 0.0f, 0.35f));
    Fur(p, head, kFurLight, kFur, kFurDark, 11u, 2.6f);

    // From here to ClearClip the markings are confined to the head, so patches placed near the
    // cheeks cannot spill past its edge.
    p.SetClip(head);
    // The pale muzzle and the cheek fluff.
    p.Fill(PaintShape::Ellipse({42.0f, 57.0f}, {19.0f, 13.0f}),
           Paint::Radial({40.0f, 52.0f}, 20.0f, kBelly, kBellyShade));
    for (const float s : {-1.0f, 1.0f}) {
        p.Fill(PaintShape::Ellipse({42.0f + s * 27.0f, 55.0f}, {11.0f, 7.0f}),
               Color(1.0f, 1.0f, 1.0f, 0.55f));
    }
    // The dark stripe down the brow and the mask around the eyes.
    p.Fill(PaintShape::Polygon({{37.0f, 7.0f}, {47.0f, 7.0f}, {44.5f, 34.0f}, {39.5f, 34.0f}}), kFurDark);
    // The two eye patches barely meet at x 41 to 43, so a third, small ellipse fills the bridge of
    // the nose between them.
    const PaintShape mask = PaintShape::Ellipse(kEyeL + Vector2(-1.0f, 1.0f), {16.0f, 10.5f})
                                .Union(PaintShape::Ellipse(kEyeR + Vector2(1.0f, 1.0f), {16.0f, 10.5f}))
                                .Union(PaintShape::Ellipse({42.0f, 41.0f}, {8.0f, 5.0f}));
    p.Fill(mask, kMask);
    p.InnerShadow(mask, {0.0f, 2.0f}, 3.0f, Color(1.0f, 1.0f, 1.0f, 0.12f));
    // White brows over the mask.
    for (const Vector2 eye : {kEyeL, kEyeR}) {
        // At 14 pixels above the eye, the brow spans y 21 to 29 and ends just above the mask,
        // whose top is at y 29.5.
        p.Fill(PaintShape::Ellipse(eye + Vector2(0.0f, -14.0f), {10.0f, 4.0f}), kBelly);
    }
    p.ClearClip();

    // The nose, with a wet shine.
    const PaintShape nose = PaintShape::Ellipse({42.0f, 52.0f}, {6.5f, 4.8f});
    p.Fill(nose, kNose);
    p.Fill(PaintShape::Ellipse({40.0f, 50.5f}, {2.4f, 1.4f}), Color(1.0f, 1.0f, 1.0f, 0.7f));
    return texture;
}

std::shared_ptr<platform::Texture2D> RaccoonArt::PaintEar() {
    auto texture = Canvas(30, 32, "raccoon_ear");
    Painter p(*texture);
    const PaintShape ear = PaintShape::Polygon({{5.0f, 29.0f}, {15.0f, 4.0f}, {25.0f, 29.0f}}).Grown(3.0f);
    // The ear, body, arm and leg use the coat's tones one step darker than the head, with kFur as
    // the lightest, so the head stands out from them.
    Fur(p, ear, kFur, kFurDark, kFurDeep, 5u);
    p.Fill(PaintShape::Polygon({{10.0f, 27.0f}, {15.0f, 11.0f}, {20.0f, 27.0f}}).Grown(1.0f), kInnerEar);
    p.Fill(PaintShape::Polygon({{8.0f, 30.0f}, {15.0f, 22.0f}, {22.0f, 30.0f}}),
           Color(1.0f, 1.0f, 1.0f, 0.5f));
    return texture;
}

std::shared_ptr<platform::Texture2D> RaccoonArt::PaintBody() {
    auto texture = Canvas(68, 82, "raccoon_body");
    Painter p(*texture);
    const PaintShape body = PaintShape::Ellipse({34.0f, 42.0f}, {29.0f, 37.0f});
    Fur(p, body, kFur, kFurDark, kFurDeep, 23u);
    p.SetClip(body);
    const PaintShape belly = PaintShape::Ellipse({34.0f, 48.0f}, {17.0f, 25.0f});
    // The belly's edge fades into the coat.
    p.Shadow(belly, {0.0f, 0.0f}, 3.0f, Color(kBellyShade.r, kBellyShade.g, kBellyShade.b, 0.5f));
    p.Fill(belly, Paint::Radial({31.0f, 40.0f}, 26.0f, kBelly, kBellyShade));
    p.ClearClip();
    return texture;
}

std::shared_ptr<platform::Texture2D> RaccoonArt::PaintArm() {
    auto texture = Canvas(24, 62, "raccoon_arm");
    Painter p(*texture);
    // The ends lie 9 pixels beyond the two points, so the arm runs from y 0 to 61 on a canvas 62
    // high.
    const PaintShape arm = PaintShape::Capsule({12.0f, 9.0f}, {12.0f, 52.0f}, 9.0f);
    Fur(p, arm, kFur, kFurDark, kFurDeep, 31u);
    return texture;
}

std::shared_ptr<platform::Texture2D> RaccoonArt::PaintPaw() {
    auto texture = Canvas(28, 26, "raccoon_paw");
    Painter p(*texture);
    // A small dark hand closed around the rope: four knuckles over the palm.
    PaintShape paw = PaintShape::RoundedRect({4.0f, 7.0f, 20.0f, 15.0f}, 7.0f);
    // The knuckles stand at x 6.5, 11.5, 16.5 and 21.5. With a radius of 3.8 and a spacing of 5
    // they overlap, and merging them with the palm lets Fur shade and outline the hand as one
    // piece.
    for (int i = 0; i < 4; ++i) {
        paw = paw.Union(PaintShape::Circle({6.5f + 5.0f * static_cast<float>(i), 8.0f}, 3.8f));
    }
    paw = paw.Cached(4.0f);
    Fur(p, paw, kFurDark, kFurDeep, kMask, 41u, 2.0f);
    // The creases fall at x 9, 14 and 19, midway between neighbouring knuckles; four knuckles
    // leave three gaps, hence the start at 1.
    for (int i = 1; i < 4; ++i) {
        const float x = 4.0f + 5.0f * static_cast<float>(i);
        Line(p, {x, 6.0f}, {x, 11.0f}, 1.2f, Color(0.0f, 0.0f, 0.0f, 0.6f));
    }
    return texture;
}

std::shared_ptr<platform::Texture2D> RaccoonArt::PaintLeg() {
    auto texture = Canvas(26, 44, "raccoon_leg");
    Painter p(*texture);
    const PaintShape leg = PaintShape::Capsule({13.0f, 9.0f}, {13.0f, 34.0f}, 10.0f);
    Fur(p, leg, kFur, kFurDark, kFurDeep, 53u);
    return texture;
}

std::shared_ptr<platform::Texture2D> RaccoonArt::PaintFoot() {
    auto texture = Canvas(32, 20, "raccoon_foot");
    Painter p(*texture);
    PaintShape foot = PaintShape::Ellipse({15.0f, 10.0f}, {12.0f, 7.0f});
    // Three overlapping toes at x 19, 22.5 and 26 sit at one end of the foot, so it points to the
    // right. They join the shape before Fur so that the outline runs around them.
    for (int i = 0; i < 3; ++i) {
        foot = foot.Union(PaintShape::Circle({19.0f + 3.5f * static_cast<float>(i), 13.5f}, 3.2f));
    }
    Fur(p, foot.Cached(4.0f), kFurDark, kFurDeep, kMask, 61u, 2.0f);
    return texture;
}

std::shared_ptr<platform::Texture2D> RaccoonArt::PaintTail() {
    auto texture = Canvas(44, 116, "raccoon_tail");
    Painter p(*texture);
    // Bushy and tapering, with a slight curl toward the tip.
    PaintShape tail = PaintShape::Circle({22.0f, 12.0f}, 11.0f);
    // Ten more circles follow the root, 9 pixels apart from y 21 to 102; their radii, 7 or more,
    // make them overlap into one solid shape. The sine term fattens the middle and the last term
    // thins the tip: the radius is 11 at the root, 15 halfway and 7 at the end. The centre line
    // drifts right by up to 6 pixels.
    for (int i = 1; i <= 10; ++i) {
        const float t = static_cast<float>(i) / 10.0f;
        const Vector2 c{22.0f + std::sin(t * 2.2f) * 6.0f, 12.0f + t * 90.0f};
        tail = tail.Union(PaintShape::Circle(c, 11.0f + std::sin(t * kPi) * 6.0f - t * 4.0f));
    }
    tail = tail.Cached(6.0f);
    p.Shadow(tail, {0.0f, 3.0f}, 4.0f, Color(0.0f, 0.0f, 0.0f, 0.3f));
    p.Fill(tail, Paint::Custom([](Vector2 q) {
               // Rings a little curved, as they wrap round the tail; the tip is dark.
               const float ring = q.y + std::abs(q.x - 22.0f) * 0.25f;
               // Bands are 17 pixels high and odd ones are dark, so the root starts light. Past 96
               // all is dark: a ring value of 110 falls in band 6, which is even and would
               // otherwise end the tail with a light patch.
               const bool dark = ring > 96.0f || static_cast<int>(ring / 17.0f) % 2 == 1;
               Color c = dark ? kFurDeep : kFurLight;
               // Darkens the right side, from nothing at x 8 to halfway toward kFurDeep at x 38;
               // the square holds most of the change to the far edge. Dark bands already have that
               // colour and do not change.
               const float side = std::clamp((q.x - 8.0f) / 30.0f, 0.0f, 1.0f);
               c = Color::LerpUnclamped(c, Color::LerpUnclamped(c, kFurDeep, 0.5f), side * side);
               const float hair = platform::PaintNoise::Value(q.x / 1.5f, q.y / 4.0f, 71u) - 0.5f;
               c.r += hair * 0.08f;
               c.g += hair * 0.08f;
               c.b += hair * 0.08f;
               return c;
           }));
    p.InnerShadow(tail, {-2.0f, 0.0f}, 5.0f, Color(0.0f, 0.0f, 0.0f, 0.3f));
    p.Stroke(tail, 2.4f, kLine);
    return texture;
}

// Draws both eyes on a face-sized canvas. The strokes are white because they lie over the head's
// dark mask. A kind that matches no branch paints nothing and raises no error, so a new entry in
// kEyes needs its own branch here.
std::shared_ptr<platform::Texture2D> RaccoonArt::PaintEyes(std::string_view kind) {
    auto texture = Canvas(kFaceW, kFaceH, "raccoon_eyes");
    texture->name = "raccoon_eyes_" + std::string(kind);
    Painter p(*texture);
    const Color white = Hex(0xFBFBF7);
    for (int side = 0; side < 2; ++side) {
        const Vector2 e = side == 0 ? kEyeL : kEyeR;
        const float s = side == 0 ? 1.0f : -1.0f;  // toward the nose
        if (kind == "open" || kind == "wide") {
            const bool wide = kind == "wide";
            const PaintShape ball = PaintShape::Ellipse(e, wide ? Vector2(8.5f, 9.5f) : Vector2(7.0f, 8.0f));
            p.Fill(ball, white);
            p.Stroke(ball, 1.4f, kLine);
            // The open eye looks slightly inward and down; the wide one stares straight ahead,
            // with a smaller pupil in a larger ball.
            const Vector2 pupil = e + Vector2(s * (wide ? 0.0f : 1.2f), wide ? 0.0f : 1.0f);
            p.Fill(PaintShape::Circle(pupil, wide ? 2.6f : 4.6f), kNose);
            // The glint's offset is not mirrored with s, so both eyes are lit from the upper left,
            // as the fur is.
            p.Fill(PaintShape::Circle(pupil + Vector2(-1.5f, -1.8f), wide ? 1.0f : 1.7f), white);
        } else if (kind == "closed") {
            // Content, smiling eyes.
            Arc(p, e + Vector2(0.0f, 3.0f), 6.0f, 200.0f, 340.0f, 2.6f, white);
        } else if (kind == "squint") {
            // Screwed shut against a knock: > <.
            Line(p, e + Vector2(-s * 6.0f, -4.5f), e + Vector2(s * 4.0f, 0.0f), 2.6f, white);
            Line(p, e + Vector2(s * 4.0f, 0.0f), e + Vector2(-s * 6.0f, 4.5f), 2.6f, white);
        } else if (kind == "dizzy") {
            // A spiral, turning the same way in both eyes.
            std::vector<Vector2> points;
            // 28 steps cover 4.2 * kPi, a little over two turns at 27 degrees a step, while the
            // radius grows from 1 to 7.5. The angle does not use s, which is why the two spirals
            // are not mirrored.
            for (int i = 0; i <= 28; ++i) {
                const float t = static_cast<float>(i) / 28.0f;
                const float a = t * 4.2f * kPi;
                points.push_back(e + Vector2(std::cos(a), std::sin(a)) * (1.0f + t * 6.5f));
            }
            for (std::size_t i = 1; i < points.size(); ++i) {
                Line(p, points[i - 1], points[i], 2.0f, white);
            }
        } else if (kind == "dead") {
            Line(p, e + Vector2(-5.5f, -5.5f), e + Vector2(5.5f, 5.5f), 2.8f, white);
            Line(p, e + Vector2(-5.5f, 5.5f), e + Vector2(5.5f, -5.5f), 2.8f, white);
        }
    }
    return texture;
}

// Works like PaintEyes: the canvas matches the head's, and a kind without a branch paints nothing.
std::shared_ptr<platform::Texture2D> RaccoonArt::PaintMouth(std::string_view kind) {
    auto texture = Canvas(kFaceW, kFaceH, "raccoon_mouth");
    texture->name = "raccoon_mouth_" + std::string(kind);
    Painter p(*texture);
    const Vector2 m = kMouth;
    if (kind == "smile") {
        // The little "w" under the nose.
        Line(p, m + Vector2(0.0f, -5.0f), m + Vector2(0.0f, -1.5f), 1.6f, kLine);
        // Each arc's centre is one radius away from the middle, so the two cups meet there, at the
        // foot of the stroke. Angles from 10 to 170 pass through 90, which is down on screen.
        Arc(p, m + Vector2(-3.6f, -2.5f), 3.6f, 10.0f, 170.0f, 1.8f, kLine);
        Arc(p, m + Vector2(3.6f, -2.5f), 3.6f, 10.0f, 170.0f, 1.8f, kLine);
    } else if (kind == "open") {
        const PaintShape mouth = PaintShape::Ellipse(m + Vector2(0.0f, 0.5f), {5.5f, 5.0f});
        p.Fill(mouth, Hex(0x3B1217));
        // The tongue reaches 8 pixels below the anchor and the mouth only 5.5, so the clip cuts it
        // to the opening. The clip is lifted before the outline, which would otherwise lose its
        // outer half.
        p.SetClip(mouth);
        p.Fill(PaintShape::Ellipse(m + Vector2(0.0f, 5.0f), {4.5f, 3.0f}), kTongue);
        p.ClearClip();
        p.Stroke(mouth, 1.5f, kLine);
    } else if (kind == "grit") {
        const PaintShape teeth = PaintShape::RoundedRect({m.x - 8.0f, m.y - 4.0f, 16.0f, 7.0f}, 2.5f);
        p.Fill(teeth, Hex(0xFBFBF7));
        // Three upright lines split the 16-pixel row into four teeth of equal width, and the line
        // across marks the bite at half height. The outline comes last and covers their ends.
        for (const float x : {-4.0f, 0.0f, 4.0f}) {
            Line(p, m + Vector2(x, -3.5f), m + Vector2(x, 2.5f), 0.9f, Hex(0x7B7B80));
        }
        Line(p, m + Vector2(-7.5f, -0.5f), m + Vector2(7.5f, -0.5f), 0.9f, Hex(0x7B7B80));
        p.Stroke(teeth, 1.4f, kLine);
    } else if (kind == "dead") {
        // A slack line with the tongue out at one corner.
        p.Fill(PaintShape::Ellipse(m + Vector2(3.5f, 3.5f), {3.2f, 4.0f}), kTongue);
        Line(p, m + Vector2(-6.0f, 0.0f), m + Vector2(6.0f, 0.5f), 1.8f, kLine);
    } else if (kind == "frown") {
        // The centre lies below the anchor and the angles pass through 270, so the arc bends
        // upward in the middle and its ends hang down.
        Arc(p, m + Vector2(0.0f, 4.5f), 5.5f, 205.0f, 335.0f, 1.9f, kLine);
    }
    return texture;
}

std::shared_ptr<platform::Texture2D> RaccoonArt::PaintStar() {
    auto texture = Canvas(26, 26, "fx_star");
    Painter p(*texture);
    std::vector<Vector2> points;
    // Ten corners 36 degrees apart, starting straight up and alternating between the long and the
    // short radius. The tip reaches 11.5 up but the lower tips just 9.3 down, so the centre at y
    // 13.5 sits a little below the canvas middle to balance the star.
    for (int i = 0; i < 10; ++i) {
        const float a = -kPi / 2.0f + static_cast<float>(i) * kPi / 5.0f;
        const float r = i % 2 == 0 ? 11.5f : 5.0f;
        points.push_back(Vector2(13.0f, 13.5f) + Vector2(std::cos(a), std::sin(a)) * r);
    }
    const PaintShape star = PaintShape::Polygon(points).Grown(0.8f);
    p.Fill(star, Paint::Radial({11.0f, 10.0f}, 13.0f, ArtPalette::brassShine, ArtPalette::warning));
    p.Stroke(star, 1.6f, Hex(0x8A5A0A));
    return texture;
}

std::shared_ptr<platform::Texture2D> RaccoonArt::PaintWoodChip() {
    auto texture = Canvas(16, 10, "fx_wood_chip");
    Painter p(*texture);
    const PaintShape chip =
        PaintShape::Polygon({{1.0f, 5.0f}, {5.0f, 1.0f}, {15.0f, 3.0f}, {12.0f, 9.0f}, {3.0f, 8.0f}});
    p.Fill(chip, Paint::Linear({0.0f, 0.0f}, {0.0f, 10.0f}, Hex(0xC98E55), Hex(0x7A4A22)));
    p.Stroke(chip, 1.0f, Hex(0x3D220E));
    return texture;
}

std::shared_ptr<platform::Texture2D> RaccoonArt::PaintBubble() {
    auto texture = Canvas(18, 18, "fx_bubble");
    Painter p(*texture);
    const PaintShape bubble = PaintShape::Circle({9.0f, 9.0f}, 7.5f);
    // The film gets denser outward, from an alpha of 0.12 in the centre to about 0.43 at the edge;
    // the edge lies at 7.5 of the gradient's 8 pixels, so it stops short of 0.45.
    p.Fill(bubble,
           Paint::Radial({9.0f, 9.0f}, 8.0f, Color(0.7f, 0.9f, 1.0f, 0.12f), Color(0.7f, 0.9f, 1.0f, 0.45f)));
    p.Stroke(bubble, 1.3f, Color(0.85f, 0.96f, 1.0f, 0.9f));
    p.Fill(PaintShape::Ellipse({6.5f, 6.0f}, {2.2f, 1.5f}), Color(1.0f, 1.0f, 1.0f, 0.9f));
    return texture;
}

std::shared_ptr<platform::Texture2D> RaccoonArt::PaintRockBit() {
    auto texture = Canvas(14, 12, "fx_rock_bit");
    Painter p(*texture);
    const PaintShape bit =
        PaintShape::Polygon({{1.0f, 7.0f}, {4.0f, 1.5f}, {11.0f, 1.0f}, {13.0f, 8.0f}, {6.0f, 11.0f}});
    p.Fill(bit, Paint::Linear({0.0f, 0.0f}, {0.0f, 12.0f}, ArtPalette::rockLight, ArtPalette::rockDark));
    p.Stroke(bit, 1.0f, ArtPalette::outline);
    return texture;
}

std::shared_ptr<platform::Texture2D> RaccoonArt::PaintSpark() {
    auto texture = Canvas(20, 20, "fx_spark");
    Painter p(*texture);
    // The disc and the gradient share a radius of 9.5, so alpha is zero exactly at the edge and no
    // hard rim shows. The white core turns pale blue about 3.3 pixels out.
    p.Fill(PaintShape::Circle({10.0f, 10.0f}, 9.5f), Paint::Radial({10.0f, 10.0f}, 9.5f,
                                                                   {{0.0f, Color(1.0f, 1.0f, 1.0f, 1.0f)},
                                                                    {0.35f, Color(0.7f, 0.9f, 1.0f, 0.8f)},
                                                                    {1.0f, Color(0.3f, 0.5f, 1.0f, 0.0f)}}));
    return texture;
}

void RaccoonArt::Register() {
    // The flag lives as long as the program and makes later calls return at once, so the names are
    // registered a single time.
    static bool done = false;
    if (done) {
        return;
    }
    done = true;
    // Pivots sit on the joints the skeleton hangs each part from.
    SpriteLibrary::Register("raccoon_head", [] { return Part(PaintHead(), {0.5f, 0.5f}); });
    SpriteLibrary::Register("raccoon_ear", [] { return Part(PaintEar(), {0.5f, 0.08f}); });
    SpriteLibrary::Register("raccoon_body", [] { return Part(PaintBody(), {0.5f, 0.5f}); });
    SpriteLibrary::Register("raccoon_arm", [] { return Part(PaintArm(), {0.5f, 0.12f}); });
    SpriteLibrary::Register("raccoon_paw", [] { return Part(PaintPaw(), {0.5f, 0.5f}); });
    SpriteLibrary::Register("raccoon_leg", [] { return Part(PaintLeg(), {0.5f, 0.85f}); });
    SpriteLibrary::Register("raccoon_foot", [] { return Part(PaintFoot(), {0.4f, 0.6f}); });
    SpriteLibrary::Register("raccoon_tail", [] { return Part(PaintTail(), {0.5f, 0.92f}); });
    for (const std::string_view eyes : kEyes) {
        // The name is put together as PaintEyes does it, so the two must change together. The
        // lambda copies the view, not its characters, so the entries of kEyes must refer to text
        // that lasts as long as the lambda, as string literals do. The same holds for kMouths.
        SpriteLibrary::Register("raccoon_eyes_" + std::string(eyes), [eyes] {
            return Part(PaintEyes(eyes), {0.5f, 0.5f});
        });
    }
    for (const std::string_view mouth : kMouths) {
        SpriteLibrary::Register("raccoon_mouth_" + std::string(mouth), [mouth] {
            return Part(PaintMouth(mouth), {0.5f, 0.5f});
        });
    }
    SpriteLibrary::Register("fx_star", [] { return Part(PaintStar(), {0.5f, 0.5f}); });
    SpriteLibrary::Register("fx_wood_chip", [] { return Part(PaintWoodChip(), {0.5f, 0.5f}); });
    SpriteLibrary::Register("fx_bubble", [] { return Part(PaintBubble(), {0.5f, 0.5f}); });
    SpriteLibrary::Register("fx_rock_bit", [] { return Part(PaintRockBit(), {0.5f, 0.5f}); });
    SpriteLibrary::Register("fx_spark", [] { return Part(PaintSpark(), {0.5f, 0.5f}); });
}

}  // namespace Art
