/*
 * Builds the playable raccoon, its ropes, the air gauge, the swipe input and the shaft walls in
 * code, and draws three of their materials with custom vertex effects. Build is the way in: it
 * sets up input and walls, looks for the hazard generator, then calls BuildRopeSystem, which
 * registers shaders and art, fills a RopeGen with templates and switches it on. A template wraps a
 * builder function, so most objects here are described first and made later, when the template is
 * instantiated. The effects are steered only through named material floats and colours such as
 * "_time", "_burn" and "_air", so those names are shared state between this code and whoever sets
 * them. Registration has to come before the builders run, because they ask for sprites and shaders
 * by name.
 */
#include "game/scenes/CharacterSceneParts.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "game/art/AirGaugeArt.hpp"
#include "game/art/RaccoonArt.hpp"
#include "game/art/RopeArt.hpp"
#include "game/art/SpriteLibrary.hpp"
#include "game/art/TailSegmentArt.hpp"
#include "game/climbing/RaccoonCollision.hpp"
#include "game/climbing/RacoonAnim.hpp"
#include "game/climbing/RopeController.hpp"
#include "game/climbing/RopeGen.hpp"
#include "game/climbing/RopePieceController.hpp"
#include "game/climbing/SwipeController.hpp"
#include "game/climbing/ropeSmoke.hpp"
#include "game/core/EnvironmentController.hpp"
#include "game/hazards/EnemyGen.hpp"
#include "game/scenes/PowerUpSceneParts.hpp"
#include "game/scenes/RaccoonSkeleton.hpp"
#include "game/scenes/SceneKit.hpp"
#include "platform/anim/AnimationClip.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/anim/AnimatorController.hpp"
#include "platform/anim/SkeletonAnimation.hpp"
#include "platform/anim/SkeletonGhost.hpp"
#include "platform/anim/SkeletonRagdoll2D.hpp"
#include "platform/anim/SkeletonSpriteAttacher.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Mathf.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/DistanceJoint2D.hpp"
#include "platform/physics/HingeJoint2D.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/PolygonCollider2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/LineRenderer.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/ParticleSystem.hpp"
#include "platform/render/RenderContext.hpp"
#include "platform/render/Shader.hpp"
#include "platform/render/SpriteRenderer.hpp"

namespace {

using platform::AnimatedProperty;
using platform::AnimationClip;
using platform::AnimationCurve;
using platform::AnimatorController;
using platform::Color;
using platform::GameObject;
using platform::Vector2;
using platform::Vector3;

// Sprites, rope lines, particles and the skeleton share this one sorting layer, which is what
// makes the order numbers below comparable with each other.
constexpr const char* kSortingLayer = "Game";
// Over the gears and their ropes, under the combo labels.
constexpr int kOrderGearRope = 15;
// Higher orders are drawn later, so on top: smoke covers a gear rope but lies under a character
// rope, the body covers the tail, and the fire and effects cover the body.
constexpr int kOrderSmoke = 16;
constexpr int kOrderRope = 18;
constexpr int kOrderHook = 19;
constexpr int kOrderTail = 20;
constexpr int kTailSegments = 11;
// The tail hangs from the hips; its unseen base segment from under the root.
constexpr float kTailX = 0.0f;
// Both heights are measured from the character's root. The first visible segment therefore sits
// -0.86 - (-0.34) = -0.52 below the tail object, a difference AddTail uses for both its position
// and its hinge.
constexpr float kTailBaseY = -0.34f;
constexpr float kTailHipY = -0.86f;
// The tail set-up's weights (65 in all) times this: the tail then weighs a few hundredths of the raccoon,
// enough to hang and sway, too little to change the swing or stretch the rope.
constexpr float kTailMassScale = 0.0005f;
constexpr int kOrderBody = 21;
constexpr int kOrderFire = 23;
constexpr int kOrderEffects = 24;

// The raccoon weighs much more than a link, so the rope hangs straight under it.
constexpr float kCharacterMass = 1.2f;
// One fifteenth of the raccoon's 1.2. Raising it weakens the pull that keeps the rope straight.
constexpr float kPieceMass = 0.08f;
constexpr float kGearPieceMass = 0.02f;
constexpr float kSwipePower = 0.02f;
// The links overlap at creation and settle 0.34 apart: the rope is then this long from the hook to the grip.
constexpr float kRopeLength = 8.75f;
// Degrees to either side: the character's hinge is limited to -30..30.
constexpr float kCharacterSwing = 30.0f;

const std::shared_ptr<platform::Sprite>& Sprite(std::string_view name) {
    return Art::SpriteLibrary::Get(name);
}

platform::SpriteRenderer* AddSpriteRenderer(GameObject& object, std::string_view sprite, int order) {
    auto* renderer = object.AddComponent<platform::SpriteRenderer>();
    renderer->sprite = Sprite(sprite);
    renderer->SetSortingLayerName(kSortingLayer);
    renderer->sortingOrder = order;
    return renderer;
}

// One state without a clip, for animators that must have a controller but nothing to play yet.
// Each call makes a new controller.
std::shared_ptr<const AnimatorController> IdleStates() {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Idle", nullptr);
    return controller;
}

// ---- Effects of the materials.

int Id(const char* name) {
    return platform::Material::PropertyToID(name);
}

// Works on vertex colours only and leaves the picture and its shape alone. The steps run in a
// fixed order: tint, charring, fire light, then lack of air, so the heat is applied to an already
// darkened coat and the cooling comes last. Alpha is changed by the tint alone.
void RaccoonEffect(platform::ShaderDraw& draw) {
    const platform::Material& m = draw.material;
    const Color tint = m.color();
    const float burn = platform::Mathf::Clamp01(m.GetFloat(Id("_burn")));
    const float air = platform::Mathf::Clamp01(m.GetFloat(Id("_air")));
    // "_fire" is a distance: small glows hot, 8 or more is no glow at all.
    const float fire = m.GetFloatOr(Id("_fire"), 8.0f);
    // The distance at which the glow is full; 8 is where it ends.
    const float near = m.GetFloatOr(Id("_dis_min"), 0.0f);
    // With near 2 and fire 5 the glow is (8 - 5) / (8 - 2) = 0.5. The lower bound of 0.001 keeps
    // the division defined when near reaches 8 or more, where a fire under 8 then gives
    // practically full glow.
    const float glow = platform::Mathf::Clamp01((8.0f - fire) / std::max(8.0f - near, 0.001f));
    // When no light colour has been set, the light is orange.
    const Color light =
        m.HasProperty(Id("_LightColor")) ? m.GetColor(Id("_LightColor")) : Color(1.0f, 0.31f, 0.0f);
    for (platform::RenderVertex& v : draw.vertices) {
        Color c = v.color * tint;
        // Full burn leaves a quarter of the brightness, half burn 0.625 of it.
        const float keep = 1.0f - 0.75f * burn;
        c.r *= keep;
        c.g *= keep;
        c.b *= keep;
        const float heat = glow * 0.6f;
        // Each channel moves toward itself times 0.6 to 2.0, depending on how strong the light is
        // in that channel, and the target is capped at 1. Heat stops at 0.6, so the coat's own
        // colour always shows through. With the default orange at full glow, a red of 0.4 has the
        // target 0.8 and ends at 0.4 + 0.4 * 0.6 = 0.64, while blue is pulled down toward 0.6 of
        // itself.
        c.r = platform::Mathf::Lerp(c.r, std::min(1.0f, c.r * (0.6f + light.r * 1.4f)), heat);
        c.g = platform::Mathf::Lerp(c.g, std::min(1.0f, c.g * (0.6f + light.g * 1.4f)), heat);
        c.b = platform::Mathf::Lerp(c.b, std::min(1.0f, c.b * (0.6f + light.b * 1.4f)), heat);
        // Short of breath: the coat cools toward blue.
        c.r *= 1.0f - 0.3f * air;
        c.g *= 1.0f - 0.2f * air;
        v.color = c;
    }
    draw.context.Submit(draw.texture, draw.vertices, draw.indices, platform::BlendMode::Alpha);
}

// Draws a rope line in two passes of clipping: first the part that "_time" allows to show, then
// one cut for each repeat of the strand. "_time" runs from -1 to 1 and is mapped to 0..1: -1 hides
// the rope, 0 shows half of it, 1 the whole.
void RopeEffect(platform::ShaderDraw& draw) {
    const platform::Material& m = draw.material;
    // Unset, the rope shows whole: a character rope never animates.
    const float shown = platform::Mathf::Clamp01((m.GetFloatOr(Id("_time"), 1.0f) + 1.0f) * 0.5f);
    // Chooses which end stays. With a quarter shown, the normal direction keeps u from 0 to 0.25
    // and the inverse one keeps u from 0.75 to 1.
    const bool inverse = m.GetFloat(Id("_inverse")) > 0.5f;
    // The bounds also bound the loop below: at least one cell, so a zero does not make the rope
    // vanish, and at most 256, so a wild value cannot stall a frame.
    const float segments = std::clamp(m.GetFloatOr(Id("_segments"), 1.0f), 0.01f, 256.0f);
    const Color tint = m.color();
    // Scratch buffers that keep their capacity from one draw to the next, so a rope drawn each
    // frame need not allocate anew. They are static, so each must be cleared before it is filled.
    static thread_local std::vector<platform::RenderVertex> visible;
    static thread_local std::vector<int> visibleIndices;
    static thread_local std::vector<platform::RenderVertex> cell;
    static thread_local std::vector<int> cellIndices;
    visible.clear();
    visibleIndices.clear();
    // u runs 0..1 along the line: drawn in from the start, drawn out toward the end.
    platform::RenderContext::ClipTriangles(
        draw.vertices, draw.indices,
        [&](const platform::RenderVertex& v) { return inverse ? v.uv.x - (1.0f - shown) : shown - v.uv.x; },
        visible, visibleIndices);
    // Stretches u from 0..1 to 0..segments; with 20 segments the middle of the rope becomes 10.
    // This has to follow the first clip, which compares u with a share of the whole line.
    for (platform::RenderVertex& v : visible) {
        v.uv.x *= segments;
        v.color = v.color * tint;
    }
    // The strand repeats along the rope: every repeat is cut out and drawn from the picture's own 0..1.
    std::vector<platform::RenderVertex>& out = draw.context.EffectVertices();
    // The context's buffers are separate from the scratch ones, because the last clip reads a cell
    // while it adds to these.
    std::vector<int>& outIndices = draw.context.EffectIndices();
    out.clear();
    outIndices.clear();
    // Rounded up so that a part repeat is kept: 2.5 segments give three cells, the last one only
    // half filled.
    const int cells = static_cast<int>(std::ceil(segments));
    // Each cell takes two cuts: the first drops what lies before u = c, the second what lies after
    // c + 1. A triangle that spans several repeats is thus split at each whole number.
    for (int c = 0; c < cells; ++c) {
        const float from = static_cast<float>(c);
        cell.clear();
        cellIndices.clear();
        platform::RenderContext::ClipTriangles(
            visible, visibleIndices, [from](const platform::RenderVertex& v) { return v.uv.x - from; }, cell,
            cellIndices);
        // Output piles up over the cells, so the count before this cell marks where its own
        // vertices begin. Shifting from 0 instead would move the earlier cells a second time.
        const std::size_t base = out.size();
        platform::RenderContext::ClipTriangles(
            cell, cellIndices, [from](const platform::RenderVertex& v) { return from + 1.0f - v.uv.x; }, out,
            outIndices);
        for (std::size_t i = base; i < out.size(); ++i) {
            // Cell 7 turns u 7.25 into 0.25. The clamp catches rounding at the cut edges, which
            // could otherwise sample just outside the strand.
            out[i].uv.x = std::clamp(out[i].uv.x - from, 0.0f, 1.0f);
        }
    }
    // The cells go out together in one submit, since they share a texture and a blend mode.
    draw.context.Submit(draw.texture, out, outIndices, platform::BlendMode::Alpha);
    out.clear();
    outIndices.clear();
}

// Shows the air that is left by cutting the fill picture off at a height. The picture is not
// scaled, so its shading stays in place while the level drops.
void AirGaugeEffect(platform::ShaderDraw& draw) {
    const platform::Material& m = draw.material;
    const float used = platform::Mathf::Clamp01(m.GetFloat(Id("_time")));
    const Color tint = m.color();
    // The column runs inside the tube only: the caps hold no air.
    constexpr float h = static_cast<float>(Art::AirGaugeArt::kHeight);
    // The inner edges are rows counted from the top of the picture, while v counts from the
    // bottom, hence the 1 minus. These are the shares of the height at which the column begins and
    // ends.
    constexpr float from = 1.0f - Art::AirGaugeArt::kInnerBottom / h;
    constexpr float to = 1.0f - Art::AirGaugeArt::kInnerTop / h;
    float lo = 1e30f;
    float hi = -1e30f;
    // Finds the v range that the sprite really covers, so the shares also hold when the picture
    // fills only part of its texture. With a range of 0.5 to 1, a share of 0.8 lands at 0.9.
    for (const platform::RenderVertex& v : draw.vertices) {
        lo = std::min(lo, v.uv.y);
        hi = std::max(hi, v.uv.y);
    }
    // Nothing used puts the level at the top of the inner tube, everything used at its bottom; a
    // quarter used leaves it three quarters of the way up.
    const float limit = lo + (hi - lo) * (from + (to - from) * (1.0f - used));
    // Low on air, the column warms toward red.
    const float warn = platform::Mathf::Clamp01((used - 0.6f) / 0.4f);
    // Up to 0.6 used this is white and changes nothing. At 0.8 used, warn is 0.5 and the colour is
    // (1, 0.675, 0.65).
    const Color low = Color::Lerp(Color::white(), Color(1.0f, 0.35f, 0.3f, 1.0f), warn);
    for (platform::RenderVertex& v : draw.vertices) {
        v.color = v.color * tint * low;
    }
    std::vector<platform::RenderVertex>& out = draw.context.EffectVertices();
    std::vector<int>& outIndices = draw.context.EffectIndices();
    out.clear();
    outIndices.clear();
    platform::RenderContext::ClipTriangles(
        draw.vertices, draw.indices, [limit](const platform::RenderVertex& v) { return limit - v.uv.y; }, out,
        outIndices);
    draw.context.Submit(draw.texture, out, outIndices, platform::BlendMode::Alpha);
    out.clear();
    outIndices.clear();
}

// Each call makes its own material, so setting "_time" on one rope's material leaves the other
// ropes alone. The sprite is dereferenced at once, so "rope_line" must already be in the library.
std::shared_ptr<platform::Material> RopeMaterial(float segments) {
    auto material = platform::Material::Create("Gorvane/Rope");
    material->SetMainTexture(Sprite("rope_line")->texture());
    material->SetFloat("_segments", segments);
    return material;
}

platform::LineRenderer* AddRopeLine(GameObject& object, float width, float segments, int order) {
    auto* line = object.AddComponent<platform::LineRenderer>();
    line->startWidth = width;
    line->endWidth = width;
    // The points are given in world coordinates, so moving the rope object does not by itself move
    // the line.
    line->useWorldSpace = true;
    line->SetMaterial(RopeMaterial(segments));
    line->SetSortingLayerName(kSortingLayer);
    line->sortingOrder = order;
    return line;
}

// ---- The character's effects.

platform::ParticleSystem* AddParticles(GameObject& root, std::string name, Vector3 local,
                                       std::string_view sprite) {
    // The shared starting point of the character's effects: one-shot, silent until played, fading
    // out. Callers then override only what differs, so a changed default here reaches each effect
    // that does not set its own.
    GameObject* object = SceneKit::Child(root, std::move(name), local);
    auto* particles = object->AddComponent<platform::ParticleSystem>();
    auto material = platform::Material::Create("Sprites/Default");
    material->SetMainTexture(Sprite(sprite)->texture());
    particles->SetMaterial(material);
    particles->SetSortingLayerName(kSortingLayer);
    particles->sortingOrder = kOrderEffects;
    // Particles already released stay where they are in the world while the character swings on.
    particles->main.simulationSpace = platform::ParticleSystemSimulationSpace::World;
    particles->main.playOnAwake = false;
    particles->main.loop = false;
    particles->shape.shapeType = platform::ParticleSystemShapeType::Circle;
    particles->overLifetime.enabled = true;
    particles->overLifetime.endColor = Color(1.0f, 1.0f, 1.0f, 0.0f);
    return particles;
}

// A short spray that plays once.
void Spray(platform::ParticleSystem& p, float seconds, float rate, float speed, float size, float life) {
    // Speed, size and life are given as the upper end of a range, so no two particles need look
    // alike.
    p.main.duration = seconds;
    p.emission.rateOverTime = rate;
    p.main.startSpeed = {speed * 0.5f, speed};
    p.main.startSize = {size * 0.7f, size};
    p.main.startLifetime = {life * 0.7f, life};
    p.main.startRotation = {0.0f, 360.0f};
}

// Bursts only: code emits.
void Bursts(platform::ParticleSystem& p, float speed, float size, float life, float gravity) {
    p.emission.enabled = false;
    p.main.startSpeed = {speed * 0.4f, speed};
    p.main.startSize = {size * 0.6f, size};
    p.main.startLifetime = {life * 0.6f, life};
    // Positive values make the particles fall, as the rock bits do; the bubbles and the cloth puff
    // pass a small negative value and rise.
    p.main.gravityModifier = gravity;
    p.main.startRotation = {0.0f, 360.0f};
}

// The numbers in the comments count the root's children in the order they are made: skeleton 0,
// tail 1, then these. Keep the order of the calls, and add new effects after the last one, or the
// numbers no longer fit. The dust puffs hang under their chips and so take no number.
void AddEffects(GameObject& root) {
    // 2: stars over the head while stunned.
    platform::ParticleSystem* stars = AddParticles(root, "Stars", {0.0f, 0.35f, -0.1f}, "fx_star");
    stars->main.loop = true;
    stars->main.duration = 1.0f;
    stars->emission.rateOverTime = 7.0f;
    stars->main.startSpeed = {0.2f, 0.5f};
    stars->main.startSize = {0.14f, 0.24f};
    stars->main.startLifetime = {0.6f, 0.9f};
    stars->main.startRotation = {0.0f, 360.0f};
    // Overrides the world space set by AddParticles, so the stars keep circling the head while the
    // body moves.
    stars->main.simulationSpace = platform::ParticleSystemSimulationSpace::Local;
    stars->shape.radius = 0.35f;
    // 3 and 4: wood chips, small and big, each with a puff of dust as its first child.
    for (const auto& [name, seconds, rate] :
         {std::tuple{"WoodChips", 0.12f, 70.0f}, std::tuple{"WoodChips2", 0.2f, 110.0f}}) {
        platform::ParticleSystem* chips = AddParticles(root, name, {0.0f, 0.0f, -0.1f}, "fx_wood_chip");
        // The small spray gives about 70 * 0.12 = 8 chips, the big one about 110 * 0.2 = 22.
        Spray(*chips, seconds, rate, 3.0f, 0.14f, 0.7f);
        chips->main.gravityModifier = 0.5f;
        platform::ParticleSystem* dust = AddParticles(*chips->gameObject(), "Dust", {}, "rope_smoke_puff");
        // Dust comes at 0.3 of the chips' rate for the same time, which is about 2 puffs for the
        // small spray and 6 for the big one.
        Spray(*dust, seconds, rate * 0.3f, 0.8f, 0.3f, 0.5f);
        dust->main.startColor = Color(0.8f, 0.75f, 0.68f, 0.7f);
    }
    // 5: breath bubbles, 6: big bubbles (emitted by code).
    platform::ParticleSystem* breath = AddParticles(root, "Bubbles", {0.05f, 0.1f, -0.1f}, "fx_bubble");
    breath->main.loop = true;
    breath->emission.rateOverTime = 3.0f;
    breath->main.startSpeed = {0.4f, 0.8f};
    breath->main.startSize = {0.08f, 0.14f};
    breath->main.startLifetime = {1.2f, 1.8f};
    breath->main.gravityModifier = -0.05f;
    breath->shape.shapeType = platform::ParticleSystemShapeType::Cone;
    Bursts(*AddParticles(root, "Bubbles2", {0.0f, 0.46f, -0.1f}, "fx_bubble"), 1.4f, 0.2f, 1.4f, -0.08f);
    // 7: a glint that the character only ever stops.
    AddParticles(root, "Glint", {0.0f, 0.2f, -0.1f}, "fx_spark");
    // 8: teleport sparks, 9: rock bits.
    Bursts(*AddParticles(root, "TeleportSparks", {0.0f, -0.2f, -0.1f}, "fx_spark"), 3.0f, 0.25f, 0.5f, 0.0f);
    Bursts(*AddParticles(root, "Rocks", {0.0f, 0.0f, -0.1f}, "fx_rock_bit"), 3.5f, 0.12f, 0.8f, 1.0f);
}

// 12: the wardrobe's puff where a cloth goes on or off; its colour is the cloth's.
platform::ParticleSystem* AddClothSmoke(GameObject& root) {
    platform::ParticleSystem* smoke =
        AddParticles(root, "ClothSmoke", {0.0f, 0.0f, -0.2f}, "rope_smoke_puff");
    Bursts(*smoke, 1.2f, 0.45f, 0.6f, -0.05f);
    // The puff grows while it fades: one that starts with size 0.4 goes from 0.24 to 0.6.
    smoke->overLifetime.startSize = 0.6f;
    smoke->overLifetime.endSize = 1.5f;
    return smoke;
}

// 11: gold sparkles that trail the character while gold acorns run. It plays from the start with its
// emission off; the power switches the emission.
void AddGoldAcornSparks(GameObject& root) {
    platform::ParticleSystem* sparks = AddParticles(root, "GoldAcorns", {0.0f, -0.45f, -0.1f}, "fx_spark");
    // Without the loop the system would run out after its one second, and switching on the
    // emission later would find nothing playing.
    sparks->main.loop = true;
    sparks->main.duration = 1.0f;
    sparks->main.playOnAwake = true;
    sparks->emission.enabled = false;
    sparks->emission.rateOverTime = 16.0f;
    sparks->main.startColor = Color(1.0f, 0.84f, 0.3f, 1.0f);
    sparks->main.startSpeed = {0.1f, 0.5f};
    sparks->main.startSize = {0.1f, 0.22f};
    sparks->main.startLifetime = {0.5f, 0.9f};
    sparks->main.startRotation = {0.0f, 360.0f};
    sparks->shape.radius = 0.5f;
    sparks->Play();
}

// Built on the first call and then shared by the gauges, which only read it. The track names
// "Back" and "Frame" must match the children that BuildAirGauge creates; a renamed child would
// drop out of the fade.
std::shared_ptr<const AnimatorController> AirGaugeStates() {
    static const auto controller = [] {
        const char* layers[] = {"", "Back", "Frame"};
        auto show = std::make_shared<AnimationClip>("startAirGauge", 0.4f);
        auto fade = std::make_shared<AnimationClip>("endAirGauge", 0.6f);
        for (const char* layer : layers) {
            show->AddTrack(layer, AnimatedProperty::ColorA, AnimationCurve::Linear(0.0f, 0.0f, 0.4f, 1.0f));
            fade->AddTrack(layer, AnimatedProperty::ColorA, AnimationCurve::Linear(0.0f, 1.0f, 0.6f, 0.0f));
        }
        auto made = std::make_shared<AnimatorController>();
        made->AddState("startAirGauge", show);
        made->AddState("endAirGauge", fade);
        return made;
    }();
    return controller;
}

void BuildAirGauge(GameObject& root) {
    // Over everything in the shaft: the hazards draw up to 32.
    constexpr int kOrderGauge = 40;
    // The fill is on the root and drawn between its two children: back 40, fill 41, frame 42. The
    // small z offsets of the children follow the same order.
    platform::SpriteRenderer* fill = AddSpriteRenderer(root, "air_gauge_fill", kOrderGauge + 1);
    fill->SetMaterial(platform::Material::Create("Gorvane/AirGauge"));
    AddSpriteRenderer(*SceneKit::Child(root, "Back", {0.0f, 0.0f, 0.01f}), "air_gauge_back", kOrderGauge);
    AddSpriteRenderer(*SceneKit::Child(root, "Frame", {0.0f, 0.0f, -0.01f}), "air_gauge_frame",
                      kOrderGauge + 2);
    root.AddComponent<platform::Animator>()->controller = AirGaugeStates();
}

void BuildSpaceColliders(GameObject& root) {
    // Without a rope the character drifts: keep it between the bottom of the view and the top.
    for (const auto& [name, y] : {std::pair{"SpaceTop", 7.2f}, std::pair{"SpaceBottom", -7.2f}}) {
        // The boxes are 1 high around 7.2 and -7.2, so the faces that stop the character lie at
        // 6.7 and -6.7.
        SceneKit::Child(root, name, {0.0f, y, 0.0f})
            ->AddComponent<platform::BoxCollider2D>()
            ->SetSize({7.0f, 1.0f});
    }
}

// The tail: a renderer that holds the tail material (it draws nothing itself), an animator for the
// revive blink, and eleven segments. Segment 0 is an unseen base that the tail set-up hangs from the body
// 0.34 under the root; segments 1 to 10 carry the tail's pieces from the hips down, each hinged to the one
// above. Only the set-up gives them their weights, drags and swing limits.
void AddTail(GameObject& root) {
    GameObject* tail = SceneKit::Child(root, "Tail", {kTailX, kTailBaseY, 0.01f});
    // AddSpriteRenderer needs a sprite name, so the holder gets one and loses it again just below.
    // What remains is a renderer that only carries the material.
    platform::SpriteRenderer* holder = AddSpriteRenderer(*tail, "raccoon_tail_seg_0", kOrderTail);
    holder->sprite = nullptr;
    holder->sharedMaterial = platform::Material::Create("Gorvane/Raccoon");
    auto* blink = tail->AddComponent<platform::Animator>();
    blink->controller = IdleStates();
    // Off until the blink is wanted; the same goes for the body's blink animator.
    blink->SetEnabled(false);

    const float spacing = Art::TailSegmentArt::Spacing();
    platform::Rigidbody2D* above = nullptr;
    for (int i = 0; i < kTailSegments; ++i) {
        // Segment 1 lies at -0.52 under the tail object, which is -0.86 under the root, and each
        // later one a spacing lower. If the spacing were 0.1, segment 2 would lie at -0.62.
        const float y = i == 0 ? 0.0f : kTailHipY - kTailBaseY - spacing * static_cast<float>(i - 1);
        GameObject* segment = SceneKit::Child(*tail, "Segment" + std::to_string(i), {0.0f, y, 0.0f});
        auto* body = segment->AddComponent<platform::Rigidbody2D>();
        if (i > 0) {
            // Segment 1 shows picture 0 and segment 10 picture 9. The order falls from 19 to 10 on
            // the way down, so each piece covers the top of the next one.
            platform::SpriteRenderer* piece =
                AddSpriteRenderer(*segment, "raccoon_tail_seg_" + std::to_string(i - 1), kOrderTail - i);
            // The pieces share the holder's material, so one change of burn, air or glow colours
            // the whole tail.
            piece->sharedMaterial = holder->sharedMaterial;
            auto* hinge = segment->AddComponent<platform::HingeJoint2D>();
            hinge->SetConnectedBody(above);
            // The anchor is in the space of the body above and repeats the distance used for y.
            // Both must change together, or the joints would start out pulled apart and snap into
            // place.
            hinge->SetConnectedAnchor({0.0f, i == 1 ? kTailHipY - kTailBaseY : -spacing});
        }
        // Set only after the hinge has used the previous body; this is what links the chain.
        above = body;
    }
}

void BuildCharacter(GameObject& root) {
    root.SetName("Raccoon");
    root.SetTag("Player");
    root.SetLayer(CharacterSceneParts::kLayerCharacter);
    auto* body = root.AddComponent<platform::Rigidbody2D>();
    body->SetMass(kCharacterMass);
    body->SetDrag(0.2f);
    body->SetAngularDrag(3.0f);
    // Draws the body smoothly between physics steps, so the swing does not look jerky when frames
    // and steps do not coincide.
    body->SetInterpolation(platform::RigidbodyInterpolation2D::Interpolate);
    // Head and body in one outline.
    root.AddComponent<platform::PolygonCollider2D>()->SetPoints({{-0.38f, -0.15f},
                                                                 {-0.3f, 0.16f},
                                                                 {0.0f, 0.3f},
                                                                 {0.3f, 0.16f},
                                                                 {0.38f, -0.15f},
                                                                 {0.3f, -0.55f},
                                                                 {0.3f, -1.0f},
                                                                 {0.15f, -1.18f},
                                                                 {-0.15f, -1.18f},
                                                                 {-0.3f, -1.0f},
                                                                 {-0.3f, -0.55f}});
    const Vector2 grip{RaccoonSkeleton::kGripX, RaccoonSkeleton::kGripY};
    // The hinge and the distance joint both act at the grip. The hinge limits how far the body
    // turns against what it holds, the distance joint how far the grip can get from the other end.
    auto* hinge = root.AddComponent<platform::HingeJoint2D>();
    hinge->SetAnchor(grip);
    hinge->SetLimits({-kCharacterSwing, kCharacterSwing});
    hinge->SetUseLimits(true);
    auto* distance = root.AddComponent<platform::DistanceJoint2D>();
    distance->SetAnchor(grip);
    // Only an upper limit: the character may come nearer than 8.75 and let the rope go slack, but
    // cannot stretch the chain of links past it.
    distance->SetMaxDistanceOnly(true);
    distance->SetDistance(kRopeLength);
    root.AddComponent<RaccoonCollision>();

    // 0: the body's skeleton with the character.
    GameObject* skeleton = SceneKit::Child(root, "Skeleton");
    auto* animation = skeleton->AddComponent<platform::SkeletonAnimation>();
    animation->loop = true;
    // A second material with the same effect as the tail's. A value set here does not reach the
    // tail, so both have to be set for the raccoon to change colour as one.
    animation->sharedMaterial = platform::Material::Create("Gorvane/Raccoon");
    animation->SetSortingLayerName(kSortingLayer);
    animation->sortingOrder = kOrderBody;
    // The data comes before the animation name, as the name refers to an animation within this
    // skeleton.
    animation->SetSkeletonData(RaccoonSkeleton::Data());
    animation->SetAnimationName(RaccoonSkeleton::kIdle);
    auto* ragdoll = skeleton->AddComponent<platform::SkeletonRagdoll2D>();
    // SetUpLayers excludes this layer from hitting the root or itself; on another layer the limp
    // bones would push against the body they hang from.
    ragdoll->colliderLayer = CharacterSceneParts::kLayerRagdoll;
    ragdoll->rootMass = 0.6f;
    ragdoll->massFalloffFactor = 0.5f;
    ragdoll->thickness = 0.14f;
    ragdoll->rotationLimit = 30.0f;
    skeleton->AddComponent<platform::SkeletonGhost>()->color = Color(0.75f, 0.55f, 1.0f, 0.55f);
    skeleton->AddComponent<platform::SpriteAttacher>();
    auto* blink = skeleton->AddComponent<platform::Animator>();
    blink->controller = IdleStates();
    blink->SetEnabled(false);
    auto* raccoon = skeleton->AddComponent<RacoonAnim>();
    // These names come from the same RaccoonSkeleton that supplies the data above, so the names
    // and the animations stay in step.
    raccoon->swipeRightAnim = RaccoonSkeleton::kSwingRight;
    raccoon->swipeLeftAnim = RaccoonSkeleton::kSwingLeft;
    raccoon->idleAnim = RaccoonSkeleton::kIdle;
    raccoon->hitAnim = RaccoonSkeleton::kHit;
    raccoon->hitBigAnim = RaccoonSkeleton::kHitBig;
    raccoon->hitStoneAnim = RaccoonSkeleton::kStun;
    raccoon->hitWakeAnim = RaccoonSkeleton::kWake;
    raccoon->shock = RaccoonSkeleton::kDieShock;
    raccoon->iniDead = RaccoonSkeleton::kDie;
    raccoon->dead = RaccoonSkeleton::kDead;
    raccoon->drown = RaccoonSkeleton::kDieDrown;
    raccoon->ragdoll2D = ragdoll;
    // The set-up weights of 65 come to 65 * 0.0005 = 0.0325, against 1.2 for the body, or under 3
    // percent.
    raccoon->tailMassScale = kTailMassScale;

    // 1: the ringed tail behind the body, on its hinged segments.
    AddTail(root);

    // 2 to 9: the character's effects.
    AddEffects(root);
    // 10 and 11: the teleport glow and the gold sparkles, which two powers switch on; 12: the cloth puff.
    PowerUpSceneParts::AddCharacterEffects(root);
    AddGoldAcornSparks(root);
    raccoon->smoke = AddClothSmoke(root);
    // Handed over as a template; the two colliders do not exist until it is instantiated.
    raccoon->spaceColliders = CharacterSceneParts::SpaceCollidersTemplate();
}

// A gear rope's first end sits on its wheel: a body to hang the links from, nothing to see.
platform::Template GearHookTemplate() {
    return platform::Template("GearRopeHook", [](GameObject& root) {
        root.AddComponent<platform::Rigidbody2D>()->SetBodyType(platform::RigidbodyType2D::Kinematic);
    });
}

// Builds both kinds of rope on one frame. They differ in the hook, in the look of the line and in
// the animator's states; both carry the templates for ordinary and gear links.
void BuildRopeObject(GameObject& root, bool gearRope) {
    root.SetName(gearRope ? "GearsRope" : "Rope");
    auto* rope = root.AddComponent<RopeController>();
    rope->HookPrefab = gearRope ? GearHookTemplate() : CharacterSceneParts::HookTemplate();
    rope->RopePiecePrefab = CharacterSceneParts::PieceTemplate();
    rope->RopeAnimPiecePrefab = CharacterSceneParts::GearPieceTemplate();
    rope->FirePrefab = CharacterSceneParts::FireTemplate();
    // The number of repeats is fixed, not the length of one: 20 over a rope of 8.75 make each
    // about 0.44 long, and a longer rope stretches the strand.
    AddRopeLine(root, gearRope ? 0.1f : 0.13f, gearRope ? 10.0f : 20.0f,
                gearRope ? kOrderGearRope : kOrderRope);
    auto* animator = root.AddComponent<platform::Animator>();
    if (gearRope) {
        // The entry: the rope starts drawing itself in at once.
        auto enter = std::make_shared<AnimationClip>("Enter", 0.1f);
        // The event calls its receiver by this text, so renaming the method means changing the
        // string too.
        enter->AddEvent(0.02f, "StartAnimationandEnter");
        auto controller = std::make_shared<AnimatorController>();
        controller->AddState("Enter", enter);
        controller->AddState("Idle", nullptr);
        animator->controller = controller;
    } else {
        animator->controller = IdleStates();
    }
    // Nothing plays on creation. A gear rope's entry event can only fire once the animator has
    // been enabled.
    animator->SetEnabled(false);
}

// One state for each surrounding, differing only in colour. The state names are the keys by which
// a puff's colour is picked, so they must match the names the caller plays.
std::shared_ptr<const AnimatorController> SmokeStates() {
    struct Stage {
        const char* state;
        Color color;
    };
    const Stage stages[] = {
        {"underground", Color(0.86f, 0.8f, 0.72f, 1.0f)}, {"water", Color(0.8f, 0.92f, 1.0f, 1.0f)},
        {"forest", Color(0.86f, 0.96f, 0.82f, 1.0f)},     {"sky", Color(1.0f, 1.0f, 1.0f, 1.0f)},
        {"space", Color(0.86f, 0.8f, 1.0f, 1.0f)},
    };
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Idle", nullptr);
    for (const Stage& stage : stages) {
        const float d = 0.8f;
        auto clip = std::make_shared<AnimationClip>(stage.state, d);
        // A curve with a single key holds its value, so the colour stays the same through the clip
        // while alpha and height change.
        clip->AddTrack("", AnimatedProperty::ColorR, AnimationCurve({{0.0f, stage.color.r}}));
        clip->AddTrack("", AnimatedProperty::ColorG, AnimationCurve({{0.0f, stage.color.g}}));
        clip->AddTrack("", AnimatedProperty::ColorB, AnimationCurve({{0.0f, stage.color.b}}));
        clip->AddTrack("", AnimatedProperty::ColorA,
                       AnimationCurve({{0.0f, 0.0f}, {0.12f, 0.95f}, {d, 0.0f}}));
        // It swells across the rope; its length along the rope is the rope system's.
        clip->AddTrack("", AnimatedProperty::LocalScaleY,
                       AnimationCurve({{0.0f, 0.4f}, {0.3f, 1.0f}, {d, 1.2f}}));
        // The event sits at the very end, where alpha has come down to 0, so the puff is already
        // invisible when it is removed.
        clip->AddEvent(d, "evDestroy");
        controller->AddState(stage.state, clip);
    }
    return controller;
}

}  // namespace

// The static makes this run once however often it is called, which lets BuildRopeSystem and
// AirGaugeTemplate each call it without regard to which comes first.
void CharacterSceneParts::RegisterShaders() {
    static const bool done = [] {
        platform::Shader::Register("Gorvane/Raccoon", &RaccoonEffect);
        platform::Shader::Register("Gorvane/Rope", &RopeEffect);
        platform::Shader::Register("Gorvane/AirGauge", &AirGaugeEffect);
        return true;
    }();
    (void)done;
}

platform::Template CharacterSceneParts::HookTemplate() {
    return platform::Template("Hook", [](GameObject& root) {
        auto* body = root.AddComponent<platform::Rigidbody2D>();
        // Kinematic, so the weight of the rope and the raccoon cannot pull the hook down. The mass
        // matters only once the body is made dynamic.
        body->SetBodyType(platform::RigidbodyType2D::Kinematic);
        // Light, so a rope let go in space floats off hook and all.
        body->SetMass(kPieceMass);
        AddSpriteRenderer(root, "rope_hook", kOrderHook);
    });
}

platform::Template CharacterSceneParts::PieceTemplate() {
    return platform::Template("RopePiece", [](GameObject& root) {
        auto* body = root.AddComponent<platform::Rigidbody2D>();
        body->SetMass(kPieceMass);
        body->SetAngularDrag(0.5f);
        body->SetDrag(0.1f);
        // The joint is added without a connected body; a link hangs on nothing until it is joined
        // to its neighbour.
        root.AddComponent<platform::HingeJoint2D>();
        root.AddComponent<RopePieceController>();
    });
}

// Like an ordinary link, but with a quarter of the mass and ten times the drag, so a gear rope
// swings less and comes to rest sooner.
platform::Template CharacterSceneParts::GearPieceTemplate() {
    return platform::Template("GearRopePiece", [](GameObject& root) {
        auto* body = root.AddComponent<platform::Rigidbody2D>();
        body->SetMass(kGearPieceMass);
        body->SetDrag(1.0f);
        body->SetAngularDrag(1.0f);
        root.AddComponent<platform::HingeJoint2D>();
        root.AddComponent<RopePieceController>();
    });
}

platform::Template CharacterSceneParts::FireTemplate() {
    return platform::Template("RopeFire", [](GameObject& root) {
        root.transform()->localScale = {0.6f, 0.6f, 1.0f};
        AddSpriteRenderer(root, "rope_fire", kOrderFire);
        auto flicker = std::make_shared<AnimationClip>("Flicker", 0.3f, true);
        // The height plays around the 0.6 set above, between 0.55 and 0.75. First and last key are
        // equal, so the loop has no jump.
        flicker->AddTrack("", AnimatedProperty::LocalScaleY,
                          AnimationCurve({{0.0f, 0.6f}, {0.1f, 0.75f}, {0.2f, 0.55f}, {0.3f, 0.6f}}));
        auto controller = std::make_shared<AnimatorController>();
        controller->AddState("Flicker", flicker);
        root.AddComponent<platform::Animator>()->controller = controller;
    });
}

platform::Template CharacterSceneParts::SmokeTemplate() {
    return platform::Template("RopeSmoke", [](GameObject& root) {
        platform::SpriteRenderer* puff = AddSpriteRenderer(root, "rope_smoke_puff", kOrderSmoke);
        // Starts fully transparent, so a puff resting in the empty "Idle" state is not seen; the
        // stage clips bring up the alpha.
        puff->color = Color(1.0f, 1.0f, 1.0f, 0.0f);
        root.AddComponent<platform::Animator>()->controller = SmokeStates();
        root.AddComponent<ropeSmoke>();
    });
}

platform::Template CharacterSceneParts::RopeTemplate() {
    return platform::Template("Rope", [](GameObject& root) { BuildRopeObject(root, false); });
}

platform::Template CharacterSceneParts::GearRopeTemplate() {
    return platform::Template("GearsRope", [](GameObject& root) { BuildRopeObject(root, true); });
}

platform::Template CharacterSceneParts::AirGaugeTemplate() {
    // Registers its own shader and art because Build asks for this template before BuildRopeSystem
    // has registered anything.
    RegisterShaders();
    Art::AirGaugeArt::Register();
    return platform::Template("AirGauge", &BuildAirGauge);
}

platform::Template CharacterSceneParts::SpaceCollidersTemplate() {
    return platform::Template("SpaceColliders", &BuildSpaceColliders);
}

platform::Template CharacterSceneParts::CharacterTemplate() {
    return platform::Template("Raccoon", &BuildCharacter);
}

SwipeController& CharacterSceneParts::AddSwipeInput(GameObject& mainCamera) {
    // An existing component is reused, so calling this again resets the settings instead of adding
    // a second reader of the same swipes.
    auto* swipe = mainCamera.GetComponent<SwipeController>();
    if (swipe == nullptr) {
        swipe = mainCamera.AddComponent<SwipeController>();
    }
    swipe->swipePower = kSwipePower;
    // The play framing below the pause button's strip, and the shaft between the walls for a teleport.
    swipe->touchAreaLeft = -3.6f;
    swipe->touchAreaRight = 3.6f;
    swipe->touchAreaTop = 5.0f;
    swipe->touchAreaBottom = -6.4f;
    // A teleport may reach from wall face to wall face, taken from the same constant that places
    // the walls.
    swipe->teleportAreaLeft = -kWallFaceX;
    swipe->teleportAreaRight = kWallFaceX;
    swipe->teleportAreaTop = 4.5f;
    swipe->teleportAreaBottom = -5.5f;
    return *swipe;
}

void CharacterSceneParts::AddWalls(platform::Scene& scene) {
    for (const auto& [name, tag, side] : {std::tuple{"WallCollider_L", "Collision_L", -1.0f},
                                          std::tuple{"WallCollider_R", "Collision_R", 1.0f}}) {
        GameObject* wall = scene.CreateGameObject(name);
        wall->SetTag(tag);
        // The box is 1 wide, so moving its centre half a unit outward puts the inner face exactly
        // at kWallFaceX on either side. If the width changes, the 0.5 must become half of it.
        wall->transform()->localPosition = {side * (kWallFaceX + 0.5f), 0.0f, 0.0f};
        wall->AddComponent<platform::BoxCollider2D>()->SetSize({1.0f, 60.0f});
    }
}

void CharacterSceneParts::SetUpLayers(platform::Scene& scene) {
    platform::PhysicsWorld& world = platform::PhysicsWorld::Of(scene);
    // The limp body hangs from the root: its bones meet the walls, not the root or each other.
    world.IgnoreLayerCollision(kLayerRagdoll, kLayerCharacter);
    world.IgnoreLayerCollision(kLayerRagdoll, kLayerShielded);
    world.IgnoreLayerCollision(kLayerRagdoll, kLayerRagdoll);
}

RopeGen& CharacterSceneParts::BuildRopeSystem(platform::Scene& scene, platform::Transform* lava,
                                              EnemyGen* enemyGen) {
    RegisterShaders();
    Art::RaccoonArt::Register();
    Art::TailSegmentArt::Register();
    Art::RopeArt::Register();
    SetUpLayers(scene);
    GameObject* system = scene.CreateGameObject("RopeSystem");
    system->transform()->localPosition = {kRopeX, 0.0f, 0.0f};
    // Held inactive while the children and fields are filled in, because switching it on is what
    // starts RopeGen and builds the character. A field set after that would come too late for it.
    system->SetActive(false);
    for (const char* holder : {"ActiveRopes", "RopesPool", "ActiveSmoke", "SmokePool"}) {
        SceneKit::Child(*system, holder);
    }
    auto* gen = system->AddComponent<RopeGen>();
    gen->RopePrefab = RopeTemplate();
    gen->GearsRopePrefab = GearRopeTemplate();
    gen->rope_piece = PieceTemplate();
    gen->character = CharacterTemplate();
    gen->ropeSmoke = SmokeTemplate();
    // Either of these may be null: Build passes null when the controller has no lava or the scene
    // has no EnemyGen.
    gen->lava = lava;
    gen->enemyGen = enemyGen;
    // The character is built here, as the rope system is created.
    system->SetActive(true);
    return *gen;
}

RopeGen& CharacterSceneParts::Build(platform::Scene& scene, EnvironmentController& controller) {
    // The swipe input goes on the object that carries the environment controller.
    AddSwipeInput(*controller.gameObject());
    AddWalls(scene);
    EnemyGen* hazards = nullptr;
    for (GameObject* object : scene.AllGameObjects()) {
        // The first match ends the search. Without one, the last assignment leaves the pointer
        // null, so a miss needs no separate handling.
        if ((hazards = object->GetComponent<EnemyGen>()) != nullptr) {
            break;
        }
    }
    // Assigned before the rope system is built, so the gauge template is already in place when the
    // character comes to life.
    controller.airGauge = AirGaugeTemplate();
    RopeGen& gen = BuildRopeSystem(scene, controller.lava ? controller.lava->transform() : nullptr, hazards);
    // Set only after BuildRopeSystem returns, by which time the character exists. Code that runs
    // while it is being built cannot yet rely on this assignment.
    controller.ropeGen = &gen;
    return gen;
}
