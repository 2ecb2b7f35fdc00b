/*
 * Builds what the power-ups need in the scene: the falling capsule, the shield, the coin catcher,
 * the magnet and screen effects, the banner and the teleport bolts. The first five are handed out
 * as Templates, a name plus a builder function, while the banner and the bolts are built once
 * under the manager. Build is the full entry: it calls BuildManager, which registers the shared
 * art and sets the collision layers, then links the manager with the controller's other parts.
 * Track paths in the clips name child objects, so the builders must keep those names.
 */
#include "game/scenes/PowerUpSceneParts.hpp"

#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/art/PowerUpArt.hpp"
#include "game/art/SpriteLibrary.hpp"
#include "game/climbing/CogGen.hpp"
#include "game/core/EnvironmentController.hpp"
#include "game/core/ScoreController.hpp"
#include "game/hazards/CoinsGen.hpp"
#include "game/hazards/PowerUpTexts.hpp"
#include "game/hazards/PowerUpsGen.hpp"
#include "game/hazards/acornPower.hpp"
#include "game/hazards/coinCatcher.hpp"
#include "game/hazards/powerEffect.hpp"
#include "game/hazards/powerTitle.hpp"
#include "game/hazards/shield.hpp"
#include "game/hazards/teleportElectricity.hpp"
#include "game/savedata/PersistentDataManager.hpp"
#include "game/scenes/CharacterSceneParts.hpp"
#include "game/scenes/HazardSceneParts.hpp"
#include "game/scenes/SceneKit.hpp"
#include "platform/anim/AnimationClip.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/anim/AnimatorController.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/physics/CircleCollider2D.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/PolygonCollider2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/LineRenderer.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/ParticleSystem.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/render/TextLabel.hpp"
#include "platform/render/TrailRenderer.hpp"

using Art::PowerUpArt;
using platform::AnimatedProperty;
using platform::AnimationClip;
using platform::AnimationCurve;
using platform::AnimatorController;
using platform::Color;
using platform::GameObject;
using platform::Template;
using platform::Vector2;
using platform::Vector3;

namespace {

constexpr const char* kSortingLayer = "Game";
// The shield and the magnet glow sit over the character (body 21, effects 24); the capsule over the
// hazards; the overlays and the banner over everything in the shaft.
constexpr int kOrderCharacterEffects = 24;
constexpr int kOrderMagnet = 25;
constexpr int kOrderShield = 26;
constexpr int kOrderTrail = 33;
constexpr int kOrderShell = 34;
constexpr int kOrderIcon = 35;
constexpr int kOrderSparks = 36;
constexpr int kOrderBolt = 37;
constexpr int kOrderOverlay = 55;
constexpr int kOrderBanner = 60;

// Kind indices of the art, by the capsule's skin slots.
constexpr int kShieldArt = 0;
// These numbers index PowerUpArt::kColors and select the icon and shell names, so they must follow
// the order of the art.
constexpr int kGoldArt = 1;
constexpr int kMultiArt = 2;
constexpr int kSlowArt = 3;
constexpr int kMagnetArt = 4;
constexpr int kTeleportArt = 5;

// Shared by the root's collider and the outlines of the halves, so the two halves together fill
// about the same disc as the closed capsule.
constexpr float kCapsuleRadius = 0.46f;
// How far each half's origin lies from the seam. The shells, the icon and the outlines are placed
// from it, so a change here moves them together.
constexpr float kHalfOffset = 0.24f;
constexpr float kBodyCentreY = -0.55f;

constexpr auto AddSprite = &SceneKit::AddGameSprite;

platform::ParticleSystem* AddParticles(GameObject& object, int order, Color color) {
    auto* particles = object.AddComponent<platform::ParticleSystem>();
    auto material = platform::Material::Create("Sprites/Additive");
    material->SetMainTexture(Art::SpriteLibrary::Get("fx_spark")->texture());
    particles->SetMaterial(material);
    particles->SetSortingLayerName(kSortingLayer);
    particles->sortingOrder = order;
    particles->main.simulationSpace = platform::ParticleSystemSimulationSpace::World;
    particles->main.startColor = color;
    particles->main.startRotation = {0.0f, 360.0f};
    particles->shape.shapeType = platform::ParticleSystemShapeType::Circle;
    particles->overLifetime.enabled = true;
    particles->overLifetime.endColor = Color(1.0f, 1.0f, 1.0f, 0.0f);
    particles->overLifetime.endSize = 0.3f;
    return particles;
}

// A light trickle of sparkles while the capsule falls.
void Glitter(platform::ParticleSystem& p, float radius) {
    p.main.loop = true;
    p.main.duration = 1.0f;
    p.main.startLifetime = {0.3f, 0.6f};
    p.main.startSpeed = {0.1f, 0.4f};
    p.main.startSize = {0.06f, 0.14f};
    p.emission.rateOverTime = 8.0f;
    p.shape.radius = radius;
}

// A quick ring of sparks that plays once.
void Burst(platform::ParticleSystem& p, float speed) {
    p.main.loop = false;
    // The bursts belong to a capsule that starts closed, so they must not fire when it is made;
    // they wait to be played.
    p.main.playOnAwake = false;
    p.main.duration = 0.08f;
    p.main.startLifetime = {0.35f, 0.7f};
    p.main.startSpeed = {speed * 0.5f, speed};
    p.main.startSize = {0.1f, 0.24f};
    // 400 a second for 0.08 seconds gives about 32 sparks. The speed passed in is the fastest: 3.5
    // throws them at 1.75 to 3.5.
    p.emission.rateOverTime = 400.0f;
    p.shape.radius = 0.3f;
}

// The corners are spread evenly, anticlockwise from the right-hand side; ten of them stand 36
// degrees apart. The loop stops before i reaches corners, as that point would repeat the first.
// Zero corners give an empty list.
std::vector<Vector2> RoundPolygon(float radius, int corners, Vector2 centre = {}) {
    std::vector<Vector2> points;
    for (int i = 0; i < corners; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(corners);
        points.emplace_back(centre.x + radius * std::cos(a), centre.y + radius * std::sin(a));
    }
    return points;
}

// The half of the capsule's disc on one side of its seam, in the half's own coordinates.
std::vector<Vector2> HalfShell(bool top) {
    // Seven points, 30 degrees apart, run from one end of the seam to the other, and the straight
    // seam closes the shape. For the top half the seam is at -0.24 and the middle point at -0.24 +
    // 0.46 = 0.22; the lower half mirrors this with 0.24 and -0.22.
    std::vector<Vector2> points;
    const float seam = top ? -kHalfOffset : kHalfOffset;
    for (int i = 0; i <= 6; ++i) {
        const float a = 3.14159265f * static_cast<float>(i) / 6.0f;
        points.emplace_back(kCapsuleRadius * std::cos(a),
                            seam + (top ? 1.0f : -1.0f) * kCapsuleRadius * std::sin(a));
    }
    return points;
}

// While the capsule is closed the halves only ride along: kinematic, so mass and gravity have no
// effect yet, and with the collider off, so they do not push against the root's own. Mass and
// gravity scale count once a body is made dynamic.
void AddHalfBody(GameObject& half, bool top) {
    auto* body = half.AddComponent<platform::Rigidbody2D>();
    body->SetBodyType(platform::RigidbodyType2D::Kinematic);
    body->SetMass(0.5f);
    body->SetGravityScale(1.0f);
    auto* collider = half.AddComponent<platform::PolygonCollider2D>();
    collider->SetPoints(HalfShell(top));
    collider->SetEnabled(false);
}

// The order is icon, lower shell, dome: false picks the half that BuildCapsule uses for ShellB,
// true the one for ShellA.
acornPower::Skin SkinOf(int kind) {
    return {Art::SpriteLibrary::Get(PowerUpArt::IconName(kind)),
            Art::SpriteLibrary::Get(PowerUpArt::ShellName(kind, false)),
            Art::SpriteLibrary::Get(PowerUpArt::ShellName(kind, true))};
}

// The second tint goes 0.6 of the way to white, so a channel of 0.5 becomes 0.5 + 0.6 x 0.5 = 0.8.
// The kind must be one of the art indices above.
acornPower::Tints TintsOf(int kind) {
    const Color c = PowerUpArt::kColors[static_cast<std::size_t>(kind)];
    return {c, Color::Lerp(c, Color(1.0f, 1.0f, 1.0f), 0.6f)};
}

// Built on the first call and shared by the capsules made after that, hence const.
std::shared_ptr<const AnimatorController> CapsuleController() {
    static const auto controller = [] {
        auto idle = std::make_shared<AnimationClip>("capsule_idle", 1.2f, true);
        // The pulse ends on the value it starts with, so the loop has no jump. It runs on ShellA,
        // and ShellB with the icon, being below it, swells too.
        const AnimationCurve pulse({{0.0f, 1.0f}, {0.6f, 1.06f}, {1.2f, 1.0f}});
        idle->AddTrack("", AnimatedProperty::LocalScaleX, pulse);
        idle->AddTrack("", AnimatedProperty::LocalScaleY, pulse);
        auto made = std::make_shared<AnimatorController>();
        made->AddState("capsule_idle", idle);
        return made;
    }();
    return controller;
}

// Capsules are built alike, with the skins and tints of all six kinds in the script and the gold
// look on the parts. New children belong at the end, so that the child numbers noted below stay
// true.
void BuildCapsule(GameObject& root) {
    root.SetLayer(PowerUpSceneParts::kLayerCapsules);
    root.SetTag("PowerUp");
    auto* body = root.AddComponent<platform::Rigidbody2D>();
    body->SetMass(4.0f);
    body->SetGravityScale(0.3f);
    body->SetDrag(0.3f);
    body->SetAngularDrag(0.6f);
    root.AddComponent<platform::PolygonCollider2D>()->SetPoints(RoundPolygon(kCapsuleRadius, 10));
    auto* trail = root.AddComponent<platform::TrailRenderer>();
    auto trailMaterial = platform::Material::Create("Sprites/Additive");
    trail->SetMaterial(trailMaterial);
    trail->SetSortingLayerName(kSortingLayer);
    trail->sortingOrder = kOrderTrail;
    trail->time = 0.35f;
    trail->startWidth = 0.6f;
    trail->endWidth = 0.05f;
    auto* script = root.AddComponent<acornPower>();
    script->Double = SkinOf(kGoldArt);
    script->Slow = SkinOf(kSlowArt);
    script->Shield = SkinOf(kShieldArt);
    script->Magnet = SkinOf(kMagnetArt);
    script->Multi = SkinOf(kMultiArt);
    script->Teleport = SkinOf(kTeleportArt);
    script->Double_C = TintsOf(kGoldArt);
    script->Slow_C = TintsOf(kSlowArt);
    script->Shield_C = TintsOf(kShieldArt);
    script->Magnet_C = TintsOf(kMagnetArt);
    script->Multi_C = TintsOf(kMultiArt);
    script->Teleport_C = TintsOf(kTeleportArt);
    const Color look = PowerUpArt::kColors[kGoldArt];
    trailMaterial->SetColor(look);

    // Child 0: half A, the dome; its child 0 is half B with the icon, its child 1 a sparkle.
    GameObject* halfA = SceneKit::Child(root, "ShellA", {0.0f, kHalfOffset, 0.0f});
    AddSprite(*halfA, PowerUpArt::ShellName(kGoldArt, true), kOrderShell);
    halfA->AddComponent<platform::Animator>()->controller = CapsuleController();
    AddHalfBody(*halfA, true);
    Glitter(*AddParticles(*halfA, kOrderSparks, look), 0.4f);
    // Relative to ShellA: 0.24 - 0.48 = -0.24 from the root, the mirror of ShellA, so the two
    // seams meet in the middle.
    GameObject* halfB = SceneKit::Child(*halfA, "ShellB", {0.0f, -2.0f * kHalfOffset, 0.0f});
    AddSprite(*halfB, PowerUpArt::ShellName(kGoldArt, false), kOrderShell);
    AddHalfBody(*halfB, false);
    Glitter(*AddParticles(*halfB, kOrderSparks, look), 0.4f);
    // Back up by 0.24, which puts the icon at the capsule's centre: 0.24 - 0.48 + 0.24 = 0.
    GameObject* icon = SceneKit::Child(*halfB, "Icon", {0.0f, kHalfOffset, -0.01f});
    AddSprite(*icon, PowerUpArt::IconName(kGoldArt), kOrderIcon);
    Glitter(
        *AddParticles(*SceneKit::Child(*halfB, "IconGlow", {0.0f, kHalfOffset, 0.0f}), kOrderSparks, look),
        0.2f);
    Glitter(*AddParticles(*SceneKit::Child(*halfA, "DomeGlow"), kOrderSparks, look), 0.3f);

    // Children 1 and 2: the opening bursts.
    Burst(*AddParticles(*SceneKit::Child(root, "Burst"), kOrderSparks, look), 3.5f);
    Burst(*AddParticles(*SceneKit::Child(root, "Burst2"), kOrderSparks, look), 1.8f);
}

// ---- Shield ------------------------------------------------------------------------------------------

constexpr float kBubbleScale = 0.7f;

// A scale track writes the object's scale outright, so the resting size must be in the keys.
// Callers give them relative to that size: 1.12 becomes 1.12 x 0.7 = 0.784.
AnimationCurve Scaled(std::initializer_list<std::pair<float, float>> keys) {
    AnimationCurve curve;
    for (const auto& [t, v] : keys) {
        curve.AddKey({t, v * kBubbleScale});
    }
    return curve;
}

// The start leads to idle and a hit returns to idle by transition. No transition leads into
// shield_hit or shield_end, so those have to be played by name, and shield_end has no way out but
// its event.
std::shared_ptr<const AnimatorController> ShieldController() {
    static const auto controller = [] {
        auto start = std::make_shared<AnimationClip>("shield_start", 0.35f);
        const AnimationCurve grow = Scaled({{0.0f, 0.2f}, {0.22f, 1.12f}, {0.35f, 1.0f}});
        start->AddTrack("Bubble", AnimatedProperty::LocalScaleX, grow);
        start->AddTrack("Bubble", AnimatedProperty::LocalScaleY, grow);
        start->AddTrack("Bubble", AnimatedProperty::ColorA, AnimationCurve::Linear(0.0f, 0.0f, 0.2f, 1.0f));
        start->AddEvent(0.35f, "setIdle");
        auto idle = std::make_shared<AnimationClip>("shield_idle", 1.4f, true);
        idle->AddTrack("Bubble", AnimatedProperty::LocalScaleX,
                       Scaled({{0.0f, 1.0f}, {0.7f, 1.04f}, {1.4f, 1.0f}}));
        idle->AddTrack("Bubble", AnimatedProperty::LocalScaleY,
                       Scaled({{0.0f, 1.0f}, {0.7f, 0.97f}, {1.4f, 1.0f}}));
        // Pins alpha at 1, in case the clip before it was cut off part way through a fade.
        idle->AddTrack("Bubble", AnimatedProperty::ColorA, AnimationCurve::Linear(0.0f, 1.0f, 1.4f, 1.0f));
        auto hit = std::make_shared<AnimationClip>("shield_hit", 0.3f);
        hit->AddTrack("Bubble", AnimatedProperty::LocalScaleX,
                      Scaled({{0.0f, 1.0f}, {0.08f, 1.15f}, {0.18f, 0.93f}, {0.3f, 1.0f}}));
        hit->AddTrack("Bubble", AnimatedProperty::LocalScaleY,
                      Scaled({{0.0f, 1.0f}, {0.08f, 0.88f}, {0.18f, 1.06f}, {0.3f, 1.0f}}));
        hit->AddTrack("Bubble", AnimatedProperty::ColorA, AnimationCurve::Linear(0.0f, 1.0f, 0.3f, 1.0f));
        auto end = std::make_shared<AnimationClip>("shield_end", 1.0f);
        // Steps jump from value to value with no blend, so the bubble blinks down to 0.3 three
        // times, at 0.15, 0.45 and 0.75 seconds.
        end->AddTrack("Bubble", AnimatedProperty::ColorA,
                      AnimationCurve::Steps({{0.0f, 1.0f},
                                             {0.15f, 0.3f},
                                             {0.3f, 1.0f},
                                             {0.45f, 0.3f},
                                             {0.6f, 1.0f},
                                             {0.75f, 0.3f},
                                             {0.85f, 0.8f}}));
        // Holds the resting size through the blinking, then swells to 0.7 x 1.25 = 0.875 in the
        // last 0.15 seconds.
        const AnimationCurve shrink = Scaled({{0.0f, 1.0f}, {0.85f, 1.0f}, {1.0f, 1.25f}});
        end->AddTrack("Bubble", AnimatedProperty::LocalScaleX, shrink);
        end->AddTrack("Bubble", AnimatedProperty::LocalScaleY, shrink);
        end->AddEvent(1.0f, "destroyShield");
        auto made = std::make_shared<AnimatorController>();
        made->AddState("shield_start", start);
        made->AddState("shield_idle", idle);
        made->AddState("shield_hit", hit);
        made->AddState("shield_end", end);
        made->SetDefaultState("shield_start");
        made->AddTransition("shield_start", "shield_idle", {}, 1.0f);
        made->AddTransition("shield_hit", "shield_idle", {}, 1.0f);
        return made;
    }();
    return controller;
}

void BuildShield(GameObject& root) {
    root.SetLayer(CharacterSceneParts::kLayerCharacter);
    auto* collider = root.AddComponent<platform::CircleCollider2D>();
    collider->SetRadius(0.72f);
    collider->SetOffset({0.0f, kBodyCentreY});
    GameObject* bubble = SceneKit::Child(root, "Bubble", {0.0f, kBodyCentreY, 0.0f});
    // 0.7 x 0.2 = 0.14 is the first key of shield_start, so the bubble does not flash at full size
    // before the animator's first step.
    bubble->transform()->localScale = {kBubbleScale * 0.2f, kBubbleScale * 0.2f, 1.0f};
    AddSprite(*bubble, "powerup_shield_bubble", kOrderShield);
    root.AddComponent<platform::Animator>()->controller = ShieldController();
    root.AddComponent<shield>();
}

// ---- Magnet -------------------------------------------------------------------------------------------

void BuildCatcher(GameObject& root) {
    root.SetTag("CoinCatch");
    root.SetLayer(PowerUpSceneParts::kLayerCatcher);
    // A trigger reports what enters it without pushing it. Its 2.1 reaches about three times as
    // far as the shield's 0.72; SetUpLayers decides which layers it can meet at all.
    auto* trigger = root.AddComponent<platform::CircleCollider2D>();
    trigger->SetIsTrigger(true);
    trigger->SetRadius(2.1f);
    trigger->SetOffset({0.0f, kBodyCentreY});
    root.AddComponent<coinCatcher>();
}

std::shared_ptr<const AnimatorController> MagnetController() {
    static const auto controller = [] {
        auto idle = std::make_shared<AnimationClip>("magnetEffect_idle", 1.0f, true);
        // The loop goes from -90 degrees straight back to 0, so the rings picture has to look the
        // same after a quarter turn for the spin to seem unbroken.
        idle->AddTrack("Rings", AnimatedProperty::LocalEulerZ,
                       AnimationCurve::Linear(0.0f, 0.0f, 1.0f, -90.0f));
        const AnimationCurve breathe({{0.0f, 0.8f}, {0.5f, 0.9f}, {1.0f, 0.8f}});
        idle->AddTrack("Rings", AnimatedProperty::LocalScaleX, breathe);
        idle->AddTrack("Rings", AnimatedProperty::LocalScaleY, breathe);
        idle->AddTrack("Rings", AnimatedProperty::ColorA,
                       AnimationCurve({{0.0f, 0.7f}, {0.5f, 1.0f}, {1.0f, 0.7f}}));
        auto end = std::make_shared<AnimationClip>("magnetEffectEnd", 0.4f);
        end->AddTrack("Rings", AnimatedProperty::ColorA, AnimationCurve::Linear(0.0f, 0.8f, 0.4f, 0.0f));
        // Alpha and scale both leave from 0.8, a value the idle loop also passes through, which
        // keeps the step between the two clips small.
        const AnimationCurve shrink = AnimationCurve::Linear(0.0f, 0.8f, 0.4f, 0.2f);
        end->AddTrack("Rings", AnimatedProperty::LocalScaleX, shrink);
        end->AddTrack("Rings", AnimatedProperty::LocalScaleY, shrink);
        end->AddEvent(0.4f, "evDestroy");
        auto made = std::make_shared<AnimatorController>();
        made->AddState("magnetEffect_idle", idle);
        made->AddState("magnetEffectEnd", end);
        return made;
    }();
    return controller;
}

// For show only: it has no collider, and the catching area is the separate object from
// BuildCatcher.
void BuildMagnetEffect(GameObject& root) {
    GameObject* rings = SceneKit::Child(root, "Rings", {0.0f, kBodyCentreY, 0.0f});
    rings->transform()->localScale = {0.8f, 0.8f, 1.0f};
    AddSprite(*rings, "powerup_magnet_rings", kOrderMagnet)
        ->SetMaterial(platform::Material::Create("Sprites/Additive"));
    root.AddComponent<platform::Animator>()->controller = MagnetController();
    root.AddComponent<powerEffect>();
}

// ---- Overlays -----------------------------------------------------------------------------------------

std::shared_ptr<const AnimatorController> OverlayController(std::string_view end, bool pulse) {
    // Made afresh on each call, unlike the static controllers above, since the end state's name
    // and the hold differ from one overlay to another.
    auto in = std::make_shared<AnimationClip>("overlay_in", 0.5f);
    in->AddTrack("", AnimatedProperty::ColorA, AnimationCurve::Linear(0.0f, 0.0f, 0.5f, 0.8f));
    auto hold = std::make_shared<AnimationClip>("overlay_hold", 1.2f, true);
    // Starts at 0.8, where the fade-in stops. With pulse it dips to 0.45 at half time and returns;
    // without, it stays flat.
    hold->AddTrack("", AnimatedProperty::ColorA,
                   pulse ? AnimationCurve({{0.0f, 0.8f}, {0.6f, 0.45f}, {1.2f, 0.8f}})
                         : AnimationCurve::Linear(0.0f, 0.8f, 1.2f, 0.8f));
    auto out = std::make_shared<AnimationClip>(std::string(end), 0.6f);
    out->AddTrack("", AnimatedProperty::ColorA, AnimationCurve::Linear(0.0f, 0.8f, 0.6f, 0.0f));
    out->AddEvent(0.6f, "evDestroy");
    auto made = std::make_shared<AnimatorController>();
    made->AddState("overlay_in", in);
    made->AddState("overlay_hold", hold);
    made->AddState(std::string(end), out);
    made->AddTransition("overlay_in", "overlay_hold", {}, 1.0f);
    return made;
}

void BuildOverlay(GameObject& root, Color tint, std::string_view end, bool pulse) {
    // Wide enough for the play framing on any portrait screen.
    root.transform()->localScale = {7.4f, 14.0f, 1.0f};
    platform::SpriteRenderer* sprite = AddSprite(root, "powerup_vignette", kOrderOverlay);
    // Zero alpha matches the first key of overlay_in, so the tint does not show before the fade
    // begins.
    sprite->color = Color(tint.r, tint.g, tint.b, 0.0f);
    root.AddComponent<platform::Animator>()->controller = OverlayController(end, pulse);
    root.AddComponent<powerEffect>();
}

// ---- Banner and bolts ---------------------------------------------------------------------------------

std::shared_ptr<const AnimatorController> TitleController() {
    static const auto controller = [] {
        auto clip = std::make_shared<AnimationClip>("powertitle", 1.8f);
        // Width and height rise together to 1.12 and settle at 1, then part at 1.5 seconds: the
        // height falls to 0 while the width grows to 1.1, so the title is squashed into a line.
        const AnimationCurve width({{0.0f, 0.0f}, {0.18f, 1.12f}, {0.3f, 1.0f}, {1.5f, 1.0f}, {1.8f, 1.1f}});
        const AnimationCurve height({{0.0f, 0.0f}, {0.18f, 1.12f}, {0.3f, 1.0f}, {1.5f, 1.0f}, {1.8f, 0.0f}});
        clip->AddTrack("", AnimatedProperty::LocalScaleX, width);
        clip->AddTrack("", AnimatedProperty::LocalScaleY, height);
        clip->AddEvent(1.8f, "evAnim");
        auto made = std::make_shared<AnimatorController>();
        made->AddState("powertitle", clip);
        return made;
    }();
    return controller;
}

void AddBanner(GameObject& manager) {
    GameObject* banner = SceneKit::Child(manager, "PowerTitle", {0.0f, 2.6f, -1.0f});
    // Child 0: the name.
    GameObject* name = SceneKit::Child(*banner, "Label", {0.0f, 0.02f, -0.01f});
    auto* label = name->AddComponent<platform::TextLabel>();
    label->fontSize = 40;
    label->fontStyle = platform::FontStyle::Bold;
    label->alignment = platform::TextAlignment::Center;
    label->anchor = platform::TextAnchor::MiddleCenter;
    label->color = Color(1.0f, 0.93f, 0.72f, 1.0f);
    label->SetSortingLayerName(kSortingLayer);
    label->sortingOrder = kOrderBanner + 1;
    // Created after the label to leave that as child 0; the sorting orders, not the child order,
    // keep the text in front.
    GameObject* plaque = SceneKit::Child(*banner, "Plaque");
    plaque->transform()->localScale = {0.9f, 0.9f, 1.0f};
    AddSprite(*plaque, "powerup_banner", kOrderBanner);
    banner->AddComponent<platform::Animator>()->controller = TitleController();
    banner->AddComponent<powerTitle>();
    banner->SetActive(false);
}

GameObject* AddBolts(GameObject& manager) {
    GameObject* bolts = SceneKit::Child(manager, "TeleportElectricity");
    std::vector<teleportElectricity*> made;
    for (int b = 0; b < 2; ++b) {
        const float side = b == 0 ? -1.0f : 1.0f;
        GameObject* bolt = SceneKit::Child(*bolts, "Bolt" + std::to_string(b));
        auto* line = bolt->AddComponent<platform::LineRenderer>();
        auto material = platform::Material::Create("Sprites/Additive");
        material->SetMainTexture(Art::SpriteLibrary::Get("powerup_bolt")->texture());
        line->SetMaterial(material);
        line->SetSortingLayerName(kSortingLayer);
        line->sortingOrder = kOrderBolt;
        line->startWidth = 0.16f;
        line->endWidth = 0.1f;
        line->startColor = Color(1.0f, 0.85f, 0.45f, 0.9f);
        line->endColor = Color(0.85f, 0.7f, 1.0f, 1.0f);
        line->useWorldSpace = true;
        for (int i = 0; i < PowerUpSceneParts::kBoltPoints; ++i) {
            // t runs from 0 at the side to 1 at the point where the bolts meet. On the left bolt t
            // = 0.5 gives x = -3.1 x 0.5 = -1.55 and y = -1. kBoltPoints must be at least 2, or
            // this divides by zero.
            const float t = static_cast<float>(i) / static_cast<float>(PowerUpSceneParts::kBoltPoints - 1);
            SceneKit::Child(*bolt, "P" + std::to_string(i), {side * 3.1f * (1.0f - t), -2.0f * t, -0.2f});
        }
        line->SetPositionCount(PowerUpSceneParts::kBoltPoints);
        auto* script = bolt->AddComponent<teleportElectricity>();
        script->endPosition = {0.0f, -2.0f, -0.2f};
        script->maxProbability = 70.0f;
        script->maxDisplacement = 0.55f;
        made.push_back(script);
    }
    // Needs both bolts, so it comes after the loop. Both scripts get the same pair: electric1 is
    // the left bolt's first point, electric2 the right bolt's.
    made[0]->electric1 = made[0]->transform()->GetChild(0);
    made[0]->electric2 = made[1]->transform()->GetChild(0);
    made[1]->electric1 = made[0]->transform()->GetChild(0);
    made[1]->electric2 = made[1]->transform()->GetChild(0);
    bolts->SetActive(false);
    return bolts;
}

}  // namespace

// The static's initialiser runs on the first call only, so the template methods can each call this
// and still be used in any order.
void PowerUpSceneParts::RegisterShared() {
    static const bool registered = [] {
        Art::PowerUpArt::Register();
        PowerUpTexts::Load();
        return true;
    }();
    (void)registered;
}

void PowerUpSceneParts::SetUpLayers(platform::Scene& scene) {
    platform::PhysicsWorld& world = platform::PhysicsWorld::Of(scene);
    // Capsules fall through the gears, ropes and walls and through every hazard; only the character opens
    // them, never its limp body.
    for (const int other :
         {SceneKit::kLayerDefault, CharacterSceneParts::kLayerRagdoll, HazardSceneParts::kLayerHazards,
          HazardSceneParts::kLayerFragments, kLayerCapsules, kLayerCatcher}) {
        // The list holds the capsules' own layer, so two capsules pass through each other. It
        // leaves out kLayerCharacter and kLayerShielded, which is what lets the character touch a
        // capsule with or without a shield.
        world.IgnoreLayerCollision(kLayerCapsules, other);
    }
    // The catcher is for acorns only.
    for (const int other : {CharacterSceneParts::kLayerCharacter, CharacterSceneParts::kLayerShielded,
                            CharacterSceneParts::kLayerRagdoll, HazardSceneParts::kLayerHazards,
                            HazardSceneParts::kLayerFragments, kLayerCatcher}) {
        // The catcher and the capsules were already parted by the loop above. The default layer is
        // not listed here, so this loop leaves the catcher able to meet what lies on it.
        world.IgnoreLayerCollision(kLayerCatcher, other);
    }
}

void PowerUpSceneParts::AddCharacterEffects(GameObject& root) {
    RegisterShared();
    GameObject* glow = SceneKit::Child(root, std::string(PowerUpsGen::kTeleportGlow), {0.0f, -0.5f, -0.1f});
    platform::ParticleSystem* sparks =
        AddParticles(*glow, kOrderCharacterEffects, Color(0.8f, 0.65f, 1.0f, 1.0f));
    sparks->main.loop = true;
    sparks->main.duration = 1.0f;
    sparks->main.playOnAwake = false;
    sparks->main.startLifetime = {0.3f, 0.7f};
    sparks->main.startSpeed = {0.3f, 1.0f};
    sparks->main.startSize = {0.08f, 0.2f};
    // Emission is off and the system does not play on its own, so the glow stays dark at first.
    // The rate of 24 counts once it is running, with about 24 x 0.5 = 12 sparks alive.
    sparks->emission.enabled = false;
    sparks->emission.rateOverTime = 24.0f;
    sparks->shape.radius = 0.45f;
}

// The art is registered before the template is handed out, because BuildCapsule asks the sprite
// library for pictures as it runs.
Template PowerUpSceneParts::CapsuleTemplate() {
    RegisterShared();
    return Template("PowerUp", &BuildCapsule);
}

Template PowerUpSceneParts::ShieldTemplate() {
    RegisterShared();
    return Template("Shield", &BuildShield);
}

Template PowerUpSceneParts::CatcherTemplate() {
    RegisterShared();
    return Template("CoinCatcher", &BuildCatcher);
}

Template PowerUpSceneParts::MagnetEffectTemplate() {
    RegisterShared();
    return Template("MagnetEffect", &BuildMagnetEffect);
}

Template PowerUpSceneParts::SlowEffectTemplate() {
    RegisterShared();
    return Template("SlowEffect", [](GameObject& root) {
        // No pulse here, so the tint holds at 0.8; the multi effect passes true and throbs between
        // 0.8 and 0.45.
        BuildOverlay(root, PowerUpArt::kColors[kSlowArt], "slowEffectEnd", false);
    });
}

Template PowerUpSceneParts::MultiEffectTemplate() {
    RegisterShared();
    return Template("MultiEffect", [](GameObject& root) {
        BuildOverlay(root, PowerUpArt::kColors[kMultiArt], "multiCogEffectEnd", true);
    });
}

// Makes a manager with its templates, banner and bolts but no ties to a run; the links to score,
// gears and save data are added by Build.
PowerUpsGen& PowerUpSceneParts::BuildManager(platform::Scene& scene) {
    RegisterShared();
    SetUpLayers(scene);
    GameObject* object = scene.CreateGameObject("PowerUps");
    // The banner first: the manager finds it as its first child.
    AddBanner(*object);
    GameObject* bolts = AddBolts(*object);
    auto* gen = object->AddComponent<PowerUpsGen>();
    gen->shield = ShieldTemplate();
    gen->coinCatcher = CatcherTemplate();
    gen->slowEffect = SlowEffectTemplate();
    gen->multiEffect = MultiEffectTemplate();
    gen->magnetEffect = MagnetEffectTemplate();
    gen->teleportElectricity = bolts;
    gen->PowerUpPrefab = CapsuleTemplate();
    return *gen;
}

// The controller's scoreCtrl and cogGen have to be set already, as they are read here once. If one
// is missing, the link back from it is skipped and the rest goes on.
PowerUpsGen& PowerUpSceneParts::Build(platform::Scene& scene, EnvironmentController& controller,
                                      PersistentDataManager* savedData) {
    PowerUpsGen& gen = BuildManager(scene);
    gen.scoreCtrl = controller.scoreCtrl;
    gen.cogGen = controller.cogGen;
    controller.powerUpGen = &gen;
    if (CogGen* gears = controller.cogGen.Get()) {
        gears->powerUpsGen = &gen;
    }
    // The acorns tell the manager when the magnet takes one.
    if (ScoreController* score = controller.scoreCtrl.Get(); score != nullptr && score->coinsGenerator) {
        // The acorn generator is reached through the score controller, and it receives the
        // manager's game object, not the component as the gears do.
        if (auto* coins = score->coinsGenerator->GetComponent<CoinsGen>()) {
            coins->powerUpGen = gen.gameObject();
        }
    }
    // The saved data may be null; then only this link is left out.
    if (savedData != nullptr) {
        savedData->powerUpsGenerator = &gen;
    }
    return gen;
}
