#include "game/art/SharkArt.hpp"

#include "game/art/ArtTypes.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "game/art/ArtKit.hpp"
#include "game/art/ArtPalette.hpp"
#include "game/art/SpriteLibrary.hpp"
#include "platform/anim/AnimationCurve.hpp"
#include "platform/anim/SkeletonClip.hpp"
#include "platform/anim/SkeletonData.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/PaintNoise.hpp"
#include "platform/render/Painter.hpp"
#include "platform/render/RenderContext.hpp"
#include "platform/render/Shader.hpp"

namespace Art {

namespace {

using platform::AnimationCurve;
using platform::SkeletonData;

constexpr float kPi = platform::Mathf::PI;
constexpr float kPixels = ArtKit::kPixelsPerUnit;

// Counter-shading: a dark steel-blue back over a pale belly, as sharks are seen from the side.
constexpr Color kBackDark = Hex(0x2E4356);
constexpr Color kBack = Hex(0x56748F);
constexpr Color kBelly = Hex(0xE3EBEF);
constexpr Color kBellyShade = Hex(0xAFC0CA);
constexpr Color kLine = Hex(0x141E28);
constexpr Color kTooth = Hex(0xFBF8EE);
constexpr Color kThroat = Hex(0x3B0D14);
constexpr Color kThroatLight = Hex(0x962E38);
constexpr Color kTongue = Hex(0xC85562);

// The body's extent along x and its spine height.
constexpr float kSnoutX = -1.2f;
constexpr float kTailRootX = 1.65f;
constexpr float kSpineY = 0.02f;
// Where the mouth line starts under the snout.
constexpr Vector2 kMouthFront{-1.1f, -0.02f};
constexpr Vector2 kTailPivot{1.55f, 0.04f};

// A canvas laid over skeleton space: its top-left corner in units and its size in pixels.
struct Frame {
    float left;
    float top;
    int width;
    int height;

    Vector2 P(float x, float y) const { return {(x - left) * kPixels, (top - y) * kPixels}; }
    Vector2 P(Vector2 at) const { return P(at.x, at.y); }
    Vector2 World(Vector2 q) const { return {left + q.x / kPixels, top - q.y / kPixels}; }
    Vector2 Centre() const {
        return {left + static_cast<float>(width) * 0.5f / kPixels,
                top - static_cast<float>(height) * 0.5f / kPixels};
    }
};

constexpr Frame kBodyFrame{-1.3f, 0.85f, 310, 155};
constexpr Frame kJawFrame{-1.3f, 0.1f, 125, 65};
constexpr Frame kTailFrame{1.3f, 0.78f, 115, 135};

// Half the body's depth along it: a torpedo, deepest a third of the way back, never quite thin at the tail.
float Half(float x) {
    const float u = std::clamp((x - kSnoutX) / (kTailRootX - kSnoutX), 0.0f, 1.0f);
    return 1.1f * std::pow(u, 0.55f) * std::pow(1.0f - u, 0.9f) + 0.07f * u;
}

float Top(float x) {
    return kSpineY + Half(x);
}

float Bottom(float x) {
    return kSpineY - 0.85f * Half(x);
}

std::shared_ptr<platform::Texture2D> Canvas(const Frame& frame, const char* name) {
    auto texture = platform::Texture2D::Create(frame.width, frame.height);
    texture->name = name;
    return texture;
}

PaintShape Poly(const Frame& f, std::initializer_list<Vector2> points) {
    std::vector<Vector2> pixels;
    for (const Vector2 at : points) {
        pixels.push_back(f.P(at));
    }
    return PaintShape::Polygon(std::move(pixels));
}

PaintShape Silhouette(const Frame& f) {
    constexpr int kSteps = 40;
    std::vector<Vector2> points;
    for (int i = 0; i <= kSteps; ++i) {
        const float x = kSnoutX + (kTailRootX - kSnoutX) * static_cast<float>(i) / kSteps;
        points.push_back(f.P(x, Top(x)));
    }
    for (int i = kSteps; i >= 0; --i) {
        const float x = kSnoutX + (kTailRootX - kSnoutX) * static_cast<float>(i) / kSteps;
        points.push_back(f.P(x, Bottom(x)));
    }
    // Grown a little so the snout is round, not a needle.
    return PaintShape::Polygon(std::move(points)).Grown(3.0f).Cached(6.0f);
}

// Everything under the mouth line, back to the hinge: what the head leaves to the lower jaw.
PaintShape CutRegion(const Frame& f) {
    const Vector2 h = SharkArt::kHinge;
    return Poly(f, {{kMouthFront.x - 0.4f, kMouthFront.y + 0.04f},
                    kMouthFront,
                    {-0.7f, -0.09f},
                    h,
                    {h.x, -1.0f},
                    {-1.8f, -1.0f}});
}

// The jaw runs on a little under the body, so the closed mouth shows no seam behind its corner.
PaintShape JawRegion(const Frame& f) {
    const Vector2 h = SharkArt::kHinge;
    return CutRegion(f).Union(Poly(f, {h, {h.x + 0.2f, h.y}, {h.x + 0.2f, -1.0f}, {h.x, -1.0f}}));
}

// The mouth line, snout to corner.
PaintShape MouthLine(const Frame& f, float width) {
    const Vector2 mid{-0.7f, -0.09f};
    return PaintShape::Capsule(f.P(kMouthFront), f.P(mid), width * 0.5f)
        .Union(PaintShape::Capsule(f.P(mid), f.P(SharkArt::kHinge), width * 0.5f));
}

Paint CounterShade(const Frame& f, unsigned seed) {
    return Paint::Custom([f, seed](Vector2 q) {
        const Vector2 w = f.World(q);
        const float half = std::max(Half(w.x), 0.05f);
        // A wavy line where the back's colour gives way to the belly.
        const float boundary = kSpineY - 0.2f * half + 0.025f * std::sin(w.x * 11.0f);
        const float up = std::clamp((w.y - boundary) / (half * 1.2f), 0.0f, 1.0f);
        const float down = std::clamp((boundary - w.y) / 0.5f, 0.0f, 1.0f);
        const Color back = Color::Lerp(kBack, kBackDark, up);
        const Color belly = Color::Lerp(kBelly, kBellyShade, down * 0.7f);
        const float blend = std::clamp((w.y - boundary + 0.02f) / 0.04f, 0.0f, 1.0f);
        Color c = Color::Lerp(belly, back, blend);
        const float speckle = PaintNoise::Fractal(q.x / 6.0f, q.y / 6.0f, 2, seed) - 0.5f;
        c.r = std::clamp(c.r + speckle * 0.06f, 0.0f, 1.0f);
        c.g = std::clamp(c.g + speckle * 0.06f, 0.0f, 1.0f);
        c.b = std::clamp(c.b + speckle * 0.06f, 0.0f, 1.0f);
        return c;
    });
}

// Volume: a dark underside inside the edge and a light rim along the back, then the outline. Shaded and
// outlined as the whole shark, kept to the part shown, so the cuts between parts stay invisible.
void Finish(Painter& p, const PaintShape& whole, const PaintShape& part) {
    p.SetClip(part.Grown(1.0f));
    p.InnerShadow(whole, {0.0f, -5.0f}, 7.0f, Color(0.0f, 0.0f, 0.0f, 0.3f));
    p.InnerShadow(whole, {0.0f, 3.0f}, 3.0f, Color(1.0f, 1.0f, 1.0f, 0.22f));
    p.Stroke(whole, 2.5f, kLine);
    p.ClearClip();
}

void Tooth(Painter& p, Vector2 base, float width, float length, float direction) {
    const PaintShape tooth = PaintShape::Polygon({{base.x - width * 0.5f, base.y},
                                                  {base.x + width * 0.5f, base.y},
                                                  {base.x, base.y + direction * length}})
                                 .Grown(0.6f);
    p.Fill(tooth, kTooth);
    p.Stroke(tooth, 1.0f, Color(0.35f, 0.32f, 0.3f, 0.8f));
}

// Teeth along the mouth line, pointing down from the head (1) or up from the jaw (-1).
void Teeth(Painter& p, const Frame& f, float direction) {
    const Vector2 h = SharkArt::kHinge;
    constexpr int kTeeth = 8;
    for (int i = 0; i < kTeeth; ++i) {
        const float s = (static_cast<float>(i) + 0.5f) / kTeeth;
        const Vector2 at{kMouthFront.x + (h.x + 0.06f - kMouthFront.x) * s,
                         kMouthFront.y + (h.y - kMouthFront.y) * s};
        // Biggest at the front, smaller toward the corner of the mouth.
        const float size = 7.5f - 3.0f * s;
        Tooth(p, f.P(at), size, size * 1.2f, direction);
    }
}

PaintShape Arc(Vector2 center, float radius, float fromDeg, float toDeg, float width) {
    constexpr int kSteps = 6;
    auto at = [&](float deg) {
        const float a = deg * kPi / 180.0f;
        return center + Vector2(std::cos(a), std::sin(a)) * radius;
    };
    PaintShape path =
        PaintShape::Capsule(at(fromDeg), at(fromDeg + (toDeg - fromDeg) / kSteps), width * 0.5f);
    for (int i = 1; i < kSteps; ++i) {
        const float a0 = fromDeg + (toDeg - fromDeg) * static_cast<float>(i) / kSteps;
        const float a1 = fromDeg + (toDeg - fromDeg) * static_cast<float>(i + 1) / kSteps;
        path = path.Union(PaintShape::Capsule(at(a0), at(a1), width * 0.5f));
    }
    return path;
}

Paint Fin(const Frame& f, Vector2 root, Vector2 tip) {
    return Paint::Linear(f.P(root), f.P(tip), kBack, kBackDark);
}

std::shared_ptr<platform::Sprite> Part(std::shared_ptr<platform::Texture2D> texture, const char* name) {
    texture->name = name;
    return ArtKit::ToSprite(std::move(texture));
}

// "_Color" tints the whole shark (it comes out of the blue as it nears); "_Color2" lights it with a rim
// colour, as much as its alpha says.
void SharkEffect(platform::ShaderDraw& draw) {
    static const int colorId = platform::Material::PropertyToID("_Color");
    static const int rimId = platform::Material::PropertyToID("_Color2");
    const platform::Material& m = draw.material;
    const Color tint = m.HasProperty(colorId) ? m.GetColor(colorId) : Color::white();
    const Color rim = m.HasProperty(rimId) ? m.GetColor(rimId) : Color::clear();
    const float rimWeight = std::clamp(rim.a, 0.0f, 1.0f) * 0.35f;
    for (platform::RenderVertex& v : draw.vertices) {
        Color c = v.color * tint;
        c.r = c.r + (rim.r - c.r) * rimWeight;
        c.g = c.g + (rim.g - c.g) * rimWeight;
        c.b = c.b + (rim.b - c.b) * rimWeight;
        v.color = c;
    }
    draw.context.Submit(draw.texture, draw.vertices, draw.indices, platform::BlendMode::Alpha);
}

platform::Attachment::Placement On(Vector2 bone, const Frame& frame) {
    platform::Attachment::Placement placement;
    const Vector2 centre = frame.Centre();
    placement.x = centre.x - bone.x;
    placement.y = centre.y - bone.y;
    return placement;
}

AnimationCurve Sway(float duration, float amplitude) {
    return AnimationCurve(
        {{0.0f, 0.0f}, {duration * 0.25f, amplitude}, {duration * 0.75f, -amplitude}, {duration, 0.0f}});
}

std::shared_ptr<SkeletonData> BuildSkeleton() {
    SharkArt::Register();
    auto data = std::make_shared<SkeletonData>("shark");
    const Vector2 h = SharkArt::kHinge;
    data->AddBone("root");
    data->AddBone("body", "root");
    data->AddBone("tail", "body", {.x = kTailPivot.x, .y = kTailPivot.y, .length = 0.8f});
    data->AddBone("mouth", "body", {.x = h.x, .y = h.y});
    data->AddBone("jaw", "body", {.x = h.x, .y = h.y, .length = 0.8f});

    // Back to front: the tail and the throat behind, the jaw, then the body over the jaw's hinge.
    data->AddSlot("Tail", "tail", "tail");
    data->AddSlot("Mouth", "mouth");
    data->AddSlot("Jaw", "jaw", "jaw");
    data->AddSlot("Body", "body", "body");
    data->AddRegion("Tail", "tail", SpriteLibrary::Get("shark_tail"), On(kTailPivot, kTailFrame));
    data->AddRegion("Mouth", "mouth", SpriteLibrary::Get("shark_mouth"), On(h, kJawFrame));
    data->AddRegion("Jaw", "jaw", SpriteLibrary::Get("shark_jaw"), On(h, kJawFrame));
    data->AddRegion("Body", "body", SpriteLibrary::Get("shark_body"), On({0.0f, 0.0f}, kBodyFrame));

    const float beat = 0.9f;
    platform::SkeletonClip& swim = data->AddAnimation(std::string(SharkArt::kSwim), beat);
    swim.AddRotate("tail", Sway(beat, 16.0f));
    swim.AddRotate("body", Sway(beat, -1.5f));

    // The jaw drops, hangs open through the approach and snaps shut; the throat shows only while open.
    const float bite = 1.4f;
    platform::SkeletonClip& eat = data->AddAnimation(std::string(SharkArt::kEat), bite);
    eat.AddRotate("jaw", AnimationCurve({{0.0f, 0.0f},
                                         {0.18f, 32.0f},
                                         {0.6f, 29.0f},
                                         {1.0f, 32.0f},
                                         {1.1f, 34.0f},
                                         {1.22f, 0.0f},
                                         {1.3f, 3.0f},
                                         {bite, 0.0f}}));
    eat.AddScale("mouth", AnimationCurve(),
                 AnimationCurve({{0.0f, 0.1f}, {0.18f, 1.0f}, {1.1f, 1.0f}, {1.22f, 0.05f}}));
    eat.AddAttachmentKeys("Mouth", {{0.0f, "mouth"}, {1.22f, ""}});
    eat.AddEvent(0.02f, "openMouth");
    eat.AddEvent(1.1f, "closeMouth");
    return data;
}

}  // namespace

std::shared_ptr<platform::Texture2D> SharkArt::PaintBody() {
    const Frame& f = kBodyFrame;
    auto texture = Canvas(f, "shark_body");
    Painter p(*texture);
    const PaintShape dorsal =
        Poly(f, {{0.08f, 0.36f}, {0.46f, 0.8f}, {0.6f, 0.8f}, {0.76f, 0.3f}}).Grown(2.0f);
    const PaintShape second = Poly(f, {{1.12f, 0.16f}, {1.27f, 0.33f}, {1.35f, 0.13f}}).Grown(1.5f);
    const PaintShape under = Poly(f, {{1.02f, -0.08f}, {1.18f, -0.3f}, {1.27f, -0.06f}}).Grown(1.5f);
    const PaintShape fins = dorsal.Union(second).Union(under);
    const PaintShape silhouette = Silhouette(f);
    const PaintShape whole = silhouette.Union(fins).Cached(6.0f);
    const PaintShape body = whole.Subtract(CutRegion(f)).Cached(6.0f);
    p.Fill(body, CounterShade(f, 31u));
    p.Fill(dorsal.Subtract(silhouette), Fin(f, {0.4f, 0.36f}, {0.55f, 0.8f}));
    Finish(p, whole, body);
    p.Fill(MouthLine(f, 2.4f), kLine);

    // Gill slits behind the eye, the eye with its glint, the nostril.
    for (int i = 0; i < 3; ++i) {
        const float x = -0.24f + 0.09f * static_cast<float>(i);
        p.Fill(Arc(f.P(x - 0.16f, -0.01f), 15.0f, -40.0f, 40.0f, 2.2f), Color(0.08f, 0.13f, 0.18f, 0.7f));
    }
    const Vector2 eye = f.P(-0.8f, 0.13f);
    p.Fill(PaintShape::Ellipse(eye + Vector2(0.0f, -3.0f), {8.0f, 3.0f}), Color(0.1f, 0.16f, 0.22f, 0.5f));
    p.Fill(PaintShape::Circle(eye, 5.5f), Hex(0x0B0E12));
    p.Fill(PaintShape::Circle(eye + Vector2(-1.8f, -1.8f), 1.7f), Color(1.0f, 1.0f, 1.0f, 0.9f));
    p.Fill(PaintShape::Ellipse(f.P(-1.05f, 0.06f), {3.0f, 1.4f}), Color(0.05f, 0.08f, 0.1f, 0.8f));
    // The pectoral fin over the belly, swept back.
    const PaintShape pectoral =
        Poly(f, {{-0.16f, -0.18f}, {0.3f, -0.66f}, {0.42f, -0.62f}, {0.3f, -0.2f}}).Grown(2.0f).Cached(6.0f);
    p.Fill(pectoral, Fin(f, {0.05f, -0.2f}, {0.36f, -0.64f}));
    p.InnerShadow(pectoral, {0.0f, 3.0f}, 3.0f, Color(1.0f, 1.0f, 1.0f, 0.2f));
    p.Stroke(pectoral, 2.2f, kLine);
    // The mouth's corner, then the upper teeth hanging over the jaw.
    p.Fill(PaintShape::Capsule(f.P(kHinge), f.P(kHinge.x + 0.08f, kHinge.y + 0.03f), 1.4f), kLine);
    Teeth(p, f, 1.0f);
    return texture;
}

std::shared_ptr<platform::Texture2D> SharkArt::PaintJaw() {
    const Frame& f = kJawFrame;
    auto texture = Canvas(f, "shark_jaw");
    Painter p(*texture);
    // Teeth first: the jaw's lip covers their roots.
    Teeth(p, f, -1.0f);
    const PaintShape silhouette = Silhouette(f);
    const PaintShape jaw = silhouette.Intersect(JawRegion(f)).Cached(6.0f);
    p.Fill(jaw, CounterShade(f, 47u));
    Finish(p, silhouette, jaw);
    p.Fill(MouthLine(f, 2.0f), kLine);
    return texture;
}

std::shared_ptr<platform::Texture2D> SharkArt::PaintMouth() {
    const Frame& f = kJawFrame;
    auto texture = Canvas(f, "shark_mouth");
    Painter p(*texture);
    // The wedge the jaw opens, hinge to snout, as far as the jaw drops.
    const PaintShape throat =
        Poly(f, {kHinge, kMouthFront, {-1.14f, -0.2f}, {-1.05f, -0.47f}}).Grown(3.0f).Cached(6.0f);
    p.Fill(throat, Paint::Radial(f.P(kHinge), 80.0f, kThroat, kThroatLight));
    p.Fill(PaintShape::Ellipse(f.P(-0.62f, -0.3f), {20.0f, 7.0f}), kTongue);
    p.InnerShadow(throat, {0.0f, 0.0f}, 6.0f, Color(0.0f, 0.0f, 0.0f, 0.5f));
    return texture;
}

std::shared_ptr<platform::Texture2D> SharkArt::PaintTail() {
    const Frame& f = kTailFrame;
    auto texture = Canvas(f, "shark_tail");
    Painter p(*texture);
    const PaintShape stalk = Poly(f, {{1.35f, 0.14f}, {1.75f, 0.07f}, {1.75f, -0.01f}, {1.35f, -0.07f}});
    const PaintShape crescent = Poly(f, {{1.64f, 0.1f},
                                         {2.05f, 0.46f},
                                         {2.4f, 0.71f},
                                         {2.23f, 0.3f},
                                         {1.98f, 0.03f},
                                         {2.18f, -0.26f},
                                         {2.28f, -0.5f},
                                         {1.94f, -0.23f},
                                         {1.64f, -0.04f}});
    const PaintShape tail = stalk.Union(crescent).Grown(2.0f).Cached(6.0f);
    p.Fill(tail, Paint::Linear(f.P(1.6f, 0.5f), f.P(2.1f, -0.4f), kBackDark, kBack));
    Finish(p, tail, tail);
    return texture;
}

std::vector<Vector2> SharkArt::BodyOutline() {
    return {{-0.35f, 0.36f}, {0.1f, 0.42f},  {0.5f, 0.74f},  {0.64f, 0.72f},
            {0.78f, 0.36f},  {1.3f, 0.18f},  {1.75f, 0.1f},  {1.75f, -0.04f},
            {1.3f, -0.14f},  {0.6f, -0.34f}, {0.0f, -0.36f}, {-0.35f, -0.3f}};
}

std::shared_ptr<const platform::SkeletonData> SharkArt::Skeleton() {
    static const std::shared_ptr<const SkeletonData> data = BuildSkeleton();
    return data;
}

void SharkArt::Register() {
    static bool done = false;
    if (done) {
        return;
    }
    done = true;
    SpriteLibrary::Register("shark_body", [] { return Part(PaintBody(), "shark_body"); });
    SpriteLibrary::Register("shark_jaw", [] { return Part(PaintJaw(), "shark_jaw"); });
    SpriteLibrary::Register("shark_mouth", [] { return Part(PaintMouth(), "shark_mouth"); });
    SpriteLibrary::Register("shark_tail", [] { return Part(PaintTail(), "shark_tail"); });
    platform::Shader::Register("Gorvane/Shark", &SharkEffect);
}

}  // namespace Art
