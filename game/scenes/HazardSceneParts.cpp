/*
 * Builds the climbing hazards as templates: boulders, lava geysers, fires, the shark and the air
 * bubble, plus the scheduler that holds them. Each template function first runs RegisterShared, so
 * art and animated fields are known, then returns a Template wrapping a builder that fills in a
 * root object. The builders add children, colliders, scripts and an animator controller, whose
 * clips drive the visuals and fire named events at set times. Several parts start inactive or with
 * colliders off. Child order matters, so creation order must be kept. Build makes the scheduler
 * through BuildScheduler and then links it with an existing character.
 */
#include "game/scenes/HazardSceneParts.hpp"

#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/art/BubbleArt.hpp"
#include "game/art/FireArt.hpp"
#include "game/art/LavaGeyserArt.hpp"
#include "game/art/RockArt.hpp"
#include "game/art/SharkArt.hpp"
#include "game/art/SpriteLibrary.hpp"
#include "game/climbing/RacoonAnim.hpp"
#include "game/core/EnvironmentController.hpp"
#include "game/hazards/EnemyGen.hpp"
#include "game/hazards/LavaAnimDestroy.hpp"
#include "game/hazards/bubble.hpp"
#include "game/hazards/fire.hpp"
#include "game/hazards/lavaAnimValueUpdater.hpp"
#include "game/hazards/lavaEnemie.hpp"
#include "game/hazards/lavaParticles.hpp"
#include "game/hazards/rock.hpp"
#include "game/hazards/rockParticles.hpp"
#include "game/hazards/rockPiece.hpp"
#include "game/hazards/shark.hpp"
#include "game/hazards/swirlySmoke.hpp"
#include "game/hazards/warningPoint.hpp"
#include "game/scenes/ForestSkySceneParts.hpp"
#include "game/scenes/SceneKit.hpp"
#include "game/scenes/SpaceSceneParts.hpp"
#include "platform/anim/AnimatedProperties.hpp"
#include "platform/anim/AnimationClip.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/anim/AnimatorController.hpp"
#include "platform/anim/SkeletonAnimation.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/CircleCollider2D.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/PolygonCollider2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/LineRenderer.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/ParticleSystem.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/render/TextLabel.hpp"

using platform::AnimatedProperty;
using platform::AnimationClip;
using platform::AnimationCurve;
using platform::AnimatorCondition;
using platform::AnimatorConditionMode;
using platform::AnimatorController;
using platform::Color;
using platform::GameObject;
using platform::Template;
using platform::Vector2;
using platform::Vector3;

namespace {

constexpr const char* kSortingLayer = "Game";
// Above the character (its body draws at 21, its effects at 24).
constexpr int kOrderGlow = 25;
// The pool's bubbles draw one step above this, at 27, the same order as the jet.
constexpr int kOrderPool = 26;
constexpr int kOrderJet = 27;
constexpr int kOrderSmoke = 28;
constexpr int kOrderBoulder = 29;
constexpr int kOrderDust = 30;
constexpr int kOrderFire = 31;
// The exclamation mark is a label drawn one step higher, at 33, so that its own sign does not
// cover it.
constexpr int kOrderWarning = 32;

constexpr float kBoulderMass = 400.0f;
// Three pieces come to 180, less than half of the whole boulder's 400, so broken rock pushes much
// less than the boulder does.
constexpr float kPieceMass = 60.0f;
// Radius of the solid outline. The near-miss ring below shares its centre and reaches 1.6 - 0.46 =
// 1.14 units beyond it.
constexpr float kBoulderRadius = 0.46f;
constexpr float kNearMissRadius = 1.6f;
// Used only to size the jet's trigger; the visible height comes from the column's sprite and
// scale, so a change here does not resize the picture.
constexpr float kJetHeight = 6.4f;

// Short names for the shared helpers. A function pointer carries no default arguments, so each
// call has to pass the full list.
constexpr auto AddSprite = &SceneKit::AddGameSprite;

constexpr auto AddParticles = &SceneKit::AddGameParticles;

// A dust cloud that puffs once and removes itself when it has settled.
void AddDustPuff(GameObject& object, int count, float size, float speed) {
    // The puff is fixed at creation: a burst of 0.1 seconds that does not loop. Speed and size are
    // upper bounds; the lower ones are 40 and 60 percent of them, so a size of 0.8 gives grains
    // from 0.48 to 0.8.
    platform::ParticleSystem* dust = AddParticles(object, "rock_dust", kOrderDust, false);
    dust->main.loop = false;
    dust->main.duration = 0.1f;
    dust->main.startLifetime = {0.5f, 0.9f};
    dust->main.startSpeed = {speed * 0.4f, speed};
    dust->main.startSize = {size * 0.6f, size};
    dust->main.startRotation = {0.0f, 360.0f};
    // Slightly negative, so the dust drifts up instead of dropping like the rock.
    dust->main.gravityModifier = -0.02f;
    // Turns a particle count into a rate for the emission time: 14 particles over 0.1 seconds is
    // 140 per second. The 0.1 has to stay equal to main.duration, or the puff no longer releases
    // the requested count.
    dust->emission.rateOverTime = static_cast<float>(count) / 0.1f;
    dust->shape.radius = 0.2f;
    dust->overLifetime.startSize = 0.7f;
    dust->overLifetime.endSize = 1.6f;
    object.AddComponent<rockParticles>();
}

// The swirly smoke line on an object of its own.
void AddSmokeLine(GameObject& object, float width, Color color) {
    auto* line = object.AddComponent<platform::LineRenderer>();
    // A fresh material for each line, because the texture is set on the material itself and would
    // otherwise change whatever shared it.
    auto material = platform::Material::Create("Sprites/Default");
    material->SetMainTexture(Art::SpriteLibrary::Get("smoke_trail")->texture());
    line->SetMaterial(material);
    line->SetSortingLayerName(kSortingLayer);
    line->sortingOrder = kOrderSmoke;
    line->startWidth = width;
    // The line tapers to a fifth of its width: 0.35 ends at 0.07, and 0.22 at 0.044.
    line->endWidth = width * 0.2f;
    line->startColor = color;
    // Keeps the colour and drops only the alpha, so the tail thins out without shifting towards
    // another tint.
    line->endColor = Color(color.r, color.g, color.b, 0.0f);
    // Repeats the smoke picture along the line, so a long trail does not stretch it.
    line->textureMode = platform::LineTextureMode::Tile;
    object.AddComponent<swirlySmoke>();
}

// Corners of a regular polygon, counterclockwise from (radius, 0). They lie on the circle, so the
// shape never reaches outside the radius. With radius 0.19 and 5 corners the step is 72 degrees
// and the second point is about (0.059, 0.181). Zero corners gives an empty list, since the loop
// that divides by the count does not run.
std::vector<Vector2> RoundPolygon(float radius, int corners) {
    std::vector<Vector2> points;
    for (int i = 0; i < corners; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(corners);
        points.emplace_back(radius * std::cos(a), radius * std::sin(a));
    }
    return points;
}

// ---- Boulder ----------------------------------------------------------------------------------------

void BuildFragment(GameObject& boulder, int index, int variant) {
    // One place per piece, in the boulder's local space, so index has to be 0, 1 or 2; anything
    // else reads past the array.
    const Vector3 places[] = {{-0.2f, 0.14f, -0.05f}, {0.21f, 0.12f, -0.05f}, {0.0f, -0.2f, -0.05f}};
    GameObject* piece = SceneKit::Child(boulder, "RockPiece", places[index]);
    piece->SetTag("rockPiece");
    piece->SetLayer(HazardSceneParts::kLayerFragments);
    // Turns the pieces by 0, 70 and 140 degrees so they do not look alike.
    piece->transform()->SetLocalEulerAngles({0.0f, 0.0f, 70.0f * static_cast<float>(index)});
    // Starts the three pictures at a different one for each boulder: variant 1 uses 1, 2 and 0.
    // The modulo keeps the number within 0 to 2, and the pieces of one boulder all differ.
    AddSprite(*piece, "rock_piece_" + std::to_string((variant + index) % 3), kOrderBoulder);
    auto* body = piece->AddComponent<platform::Rigidbody2D>();
    body->SetMass(kPieceMass);
    piece->AddComponent<platform::PolygonCollider2D>()->SetPoints(RoundPolygon(0.19f, 5));
    auto* shard = piece->AddComponent<rockPiece>();
    // First child: a puff of grit released where the boulder broke.
    AddDustPuff(*SceneKit::Child(*piece, "BreakDust"), 4, 0.35f, 0.8f);
    // The second puff stays inactive after it is built and is handed to the piece's script, which
    // can release it later, apart from the break dust.
    GameObject* smoke = SceneKit::Child(*piece, "PieceDust");
    AddDustPuff(*smoke, 6, 0.45f, 0.6f);
    smoke->SetActive(false);
    shard->smoke = smoke;
    // Inactive while the boulder is whole, so the piece is neither drawn nor simulated inside it.
    // This comes last, after the piece is fully put together.
    piece->SetActive(false);
}

// Built once, on the first call, and then shared by every boulder's warning. It is const because a
// change would show in all of them.
std::shared_ptr<const AnimatorController> WarningController() {
    static const auto controller = [] {
        // Blinks three times, drops the boulder, then fades where it was.
        auto clip = std::make_shared<AnimationClip>("Warning", 1.45f);
        // Drives the alpha held in the warningPoint script rather than a renderer's colour. The
        // path has to match the name registered in RegisterShared. The alpha steps between 1 and
        // 0.25, with the three dips at 0.18, 0.54 and 0.9 seconds.
        clip->AddFieldTrack<warningPoint>("", "alpha2.a",
                                          AnimationCurve::Steps({{0.0f, 1.0f},
                                                                 {0.18f, 0.25f},
                                                                 {0.36f, 1.0f},
                                                                 {0.54f, 0.25f},
                                                                 {0.72f, 1.0f},
                                                                 {0.9f, 0.25f},
                                                                 {1.0f, 1.0f},
                                                                 {1.45f, 0.0f}}));
        // The sign follows the same key times as the mark so the two blink together, with a
        // shallower dip of 0.35. Change both tracks when changing the rhythm.
        clip->AddColorTrack("Sign", {{0.0f, Color(1.0f, 1.0f, 1.0f, 1.0f)},
                                     {0.18f, Color(1.0f, 1.0f, 1.0f, 0.35f)},
                                     {0.36f, Color(1.0f, 1.0f, 1.0f, 1.0f)},
                                     {0.54f, Color(1.0f, 1.0f, 1.0f, 0.35f)},
                                     {0.72f, Color(1.0f, 1.0f, 1.0f, 1.0f)},
                                     {0.9f, Color(1.0f, 1.0f, 1.0f, 0.35f)},
                                     {1.0f, Color(1.0f, 1.0f, 1.0f, 1.0f)},
                                     {1.45f, Color(1.0f, 1.0f, 1.0f, 0.0f)}});
        clip->AddTrack("", AnimatedProperty::LocalScaleX,
                       AnimationCurve({{0.0f, 0.6f}, {0.15f, 1.1f}, {0.3f, 1.0f}, {1.45f, 1.25f}}));
        clip->AddTrack("", AnimatedProperty::LocalScaleY,
                       AnimationCurve({{0.0f, 0.6f}, {0.15f, 1.1f}, {0.3f, 1.0f}, {1.45f, 1.25f}}));
        // Fires as the third blink ends, at the moment both alphas are back at 1. The remaining
        // 0.45 seconds are the fade, and AnimDestroy at 1.45 falls on the clip's last key, when
        // nothing is visible any more.
        clip->AddEvent(1.0f, "StartRock");
        clip->AddEvent(1.45f, "AnimDestroy");
        auto made = std::make_shared<AnimatorController>();
        made->AddState("Warning", clip);
        return made;
    }();
    return controller;
}

void BuildWarning(GameObject& boulder, rock& script) {
    // A child of the boulder, created after the fragments and the trail, so it does not shift
    // their child indices.
    GameObject* mark = SceneKit::Child(boulder, "WarningPoint", {0.0f, -0.95f, -0.3f});
    GameObject* sign = SceneKit::Child(*mark, "Sign");
    AddSprite(*sign, "rock_warning", kOrderWarning);
    auto* label = mark->AddComponent<platform::TextLabel>();
    label->text = "<b>!</b>";
    label->fontSize = 52;
    label->alignment = platform::TextAlignment::Center;
    label->anchor = platform::TextAnchor::MiddleCenter;
    label->SetSortingLayerName(kSortingLayer);
    label->sortingOrder = kOrderWarning + 1;
    auto* point = mark->AddComponent<warningPoint>();
    // The starting colour goes to both the script and the label, so the mark looks right before
    // the clip first writes alpha2. From then on the clip changes only the script's copy, which is
    // why the script also gets the label.
    point->alpha2 = Color(0.09f, 0.09f, 0.11f, 1.0f);
    label->color = point->alpha2;
    point->mat2 = label;
    // A plain pointer to a component of the parent boulder. It gives the warning a way to reach
    // the rock it announces.
    point->rockScript = &script;
    mark->AddComponent<platform::Animator>()->controller = WarningController();
}

void BuildBoulder(GameObject& root, int variant) {
    root.SetLayer(HazardSceneParts::kLayerHazards);
    root.transform()->SetLocalEulerAngles({0.0f, 0.0f, 40.0f * static_cast<float>(variant)});
    AddSprite(root, "rock_boulder_" + std::to_string(variant), kOrderBoulder);
    auto* body = root.AddComponent<platform::Rigidbody2D>();
    // As built, the boulder hangs still: a kinematic body is not pulled by gravity, and both
    // colliders below are off. The warning therefore plays out, with StartRock at 1.0 seconds,
    // before the boulder can hit anything.
    body->SetBodyType(platform::RigidbodyType2D::Kinematic);
    body->SetMass(kBoulderMass);
    auto* solid = root.AddComponent<platform::PolygonCollider2D>();
    solid->SetPoints(RoundPolygon(kBoulderRadius, 9));
    solid->SetEnabled(false);
    // A second, wider shape that only senses. As a trigger it does not push the character, so
    // passing close by can be told apart from being hit by the solid polygon.
    auto* ring = root.AddComponent<platform::CircleCollider2D>();
    ring->SetIsTrigger(true);
    ring->SetRadius(kNearMissRadius);
    ring->SetEnabled(false);
    // The near-miss burst: golden sparks, emitted only when asked.
    platform::ParticleSystem* burst = AddParticles(root, "lava_spark", kOrderDust, true);
    burst->main.playOnAwake = false;
    burst->main.loop = false;
    burst->main.startLifetime = {0.35f, 0.7f};
    burst->main.startSpeed = {2.0f, 4.5f};
    burst->main.startSize = {0.08f, 0.18f};
    burst->main.startColor = Color(1.0f, 0.86f, 0.35f, 1.0f);
    // With no rate, no looping and no play on awake, the system stays silent until a script emits
    // a number of particles.
    burst->emission.rateOverTime = 0.0f;
    auto* script = root.AddComponent<rock>();

    // The fragments have to come first: they take child places 0 to 2, which leaves 3 for the
    // smoke trail.
    for (int i = 0; i < 3; ++i) {
        BuildFragment(root, i, variant);
    }
    // Child 3: a dusty trail while it falls, with the swirly smoke line on its first child.
    GameObject* trail = SceneKit::Child(root, "SmokeTrail", {0.0f, 0.0f, 0.1f});
    platform::ParticleSystem* grit = AddParticles(*trail, "rock_dust", kOrderSmoke, false);
    grit->main.startLifetime = {0.4f, 0.7f};
    grit->main.startSpeed = {0.1f, 0.3f};
    grit->main.startSize = {0.15f, 0.3f};
    grit->emission.rateOverTime = 14.0f;
    grit->shape.radius = 0.3f;
    AddSmokeLine(*SceneKit::Child(*trail, "SmokeLine"), 0.35f, Color(0.85f, 0.8f, 0.74f, 0.55f));
    // The dust cloud of the impact.
    GameObject* dust = SceneKit::Child(root, "ImpactDust", {0.0f, 0.0f, -0.1f});
    AddDustPuff(*dust, 14, 0.8f, 1.4f);
    dust->SetActive(false);
    // The inactive dust cloud is handed to the script, so the impact can find it without relying
    // on a child index.
    script->smoke = dust;
    BuildWarning(root, *script);
}

// ---- Lava geyser ------------------------------------------------------------------------------------

std::shared_ptr<const AnimatorController> GlowController(bool tutorial) {
    // Built anew on each call, unlike the shared controllers, because the tutorial variant
    // differs. The normal glow loops; the tutorial one plays through once and carries a stop
    // event.
    auto idle = std::make_shared<AnimationClip>("glow_idle", 1.2f, !tutorial);
    idle->AddFieldTrack<lavaAnimValueUpdater>("", "lavaAnimValue",
                                              AnimationCurve({{0.0f, 0.15f}, {0.6f, 0.35f}, {1.2f, 0.15f}}));
    idle->AddTrack("", AnimatedProperty::LocalScaleX,
                   AnimationCurve({{0.0f, 0.8f}, {0.6f, 1.0f}, {1.2f, 0.8f}}));
    idle->AddTrack("", AnimatedProperty::LocalScaleY,
                   AnimationCurve({{0.0f, 0.8f}, {0.6f, 1.0f}, {1.2f, 0.8f}}));
    if (tutorial) {
        // The tutorial geyser holds here until the player is told to dodge it.
        idle->AddEvent(0.6f, "tutStop");
    }
    // No transition leads from glow_idle to this state, so the eruption begins only when code
    // plays it by this exact name. Its first and last keys are equal, so the loop has no jump.
    auto erupt = std::make_shared<AnimationClip>("glow_anim 1", 0.4f, true);
    erupt->AddFieldTrack<lavaAnimValueUpdater>("", "lavaAnimValue",
                                               AnimationCurve({{0.0f, 0.85f}, {0.2f, 1.0f}, {0.4f, 0.85f}}));
    erupt->AddTrack("", AnimatedProperty::LocalScaleX,
                    AnimationCurve({{0.0f, 1.5f}, {0.2f, 1.7f}, {0.4f, 1.5f}}));
    erupt->AddTrack("", AnimatedProperty::LocalScaleY,
                    AnimationCurve({{0.0f, 1.5f}, {0.2f, 1.7f}, {0.4f, 1.5f}}));
    // The fade starts at 0.85, the value at which the eruption loop begins and ends, so a switch
    // near the seam shows little or no jump in strength.
    auto fade = std::make_shared<AnimationClip>("glow_end", 0.4f);
    fade->AddFieldTrack<lavaAnimValueUpdater>("", "lavaAnimValue",
                                              AnimationCurve::Linear(0.0f, 0.85f, 0.4f, 0.0f));
    fade->AddTrack("", AnimatedProperty::ColorA, AnimationCurve::Linear(0.0f, 1.0f, 0.4f, 0.0f));
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("glow_idle", idle);
    controller->AddState("glow_anim 1", erupt);
    controller->AddState("glow_end", fade);
    controller->AddBool("animEnd");
    // The only transition here. Setting animEnd while the glow is still idle does nothing until
    // the eruption state is playing.
    controller->AddTransition("glow_anim 1", "glow_end",
                              {AnimatorCondition{"animEnd", AnimatorConditionMode::If}});
    return controller;
}

std::shared_ptr<const AnimatorController> BubblingController() {
    static const auto controller = [] {
        // The bubbles swell in turn within one 0.9 second loop. BubbleA grows from 0.2 to 1.0
        // between 0.01 and 0.44 seconds, then shrinks back until 0.9. BubbleB shrinks until 0.46
        // and grows until 0.89. Each curve ends on the value it starts with, so the loop closes
        // smoothly.
        auto clip = std::make_shared<AnimationClip>("bubbling", 0.9f, true);
        for (const char* bubble : {"BubbleA", "BubbleB"}) {
            // Character 6 is the letter right after "Bubble", so renaming these children breaks
            // the choice as well as the track paths.
            const bool first = bubble[6] == 'A';
            const float t0 = first ? 0.0f : 0.45f;
            const float t1 = first ? 0.45f : 0.9f;
            clip->AddTrack(bubble, AnimatedProperty::LocalScaleX,
                           AnimationCurve({{0.0f, first ? 0.2f : 1.0f},
                                           {t0 + 0.01f, 0.2f},
                                           {t1 - 0.01f, 1.0f},
                                           {0.9f, first ? 0.2f : 1.0f}}));
            clip->AddTrack(bubble, AnimatedProperty::LocalScaleY,
                           AnimationCurve({{0.0f, first ? 0.2f : 1.0f},
                                           {t0 + 0.01f, 0.2f},
                                           {t1 - 0.01f, 1.0f},
                                           {0.9f, first ? 0.2f : 1.0f}}));
        }
        // The pool itself heaves by 8 percent, and the bubbles, being its children, are stretched
        // with it.
        clip->AddTrack("", AnimatedProperty::LocalScaleY,
                       AnimationCurve({{0.0f, 1.0f}, {0.45f, 1.08f}, {0.9f, 1.0f}}));
        auto made = std::make_shared<AnimatorController>();
        made->AddState("bubbling", clip);
        return made;
    }();
    return controller;
}

std::shared_ptr<const AnimatorController> JetController() {
    static const auto controller = [] {
        // Starts at 0.05, the same height BuildGeyser gives the column, so the first frame shows
        // no jump.
        auto rise = std::make_shared<AnimationClip>("jet_rise", 0.25f);
        rise->AddTrack("Column", AnimatedProperty::LocalScaleY,
                       AnimationCurve::EaseInOut(0.0f, 0.05f, 0.25f, 1.0f));
        auto burn = std::make_shared<AnimationClip>("jet_burn", 0.3f, true);
        burn->AddTrack("Column", AnimatedProperty::LocalScaleX,
                       AnimationCurve({{0.0f, 1.0f}, {0.1f, 1.08f}, {0.2f, 0.94f}, {0.3f, 1.0f}}));
        burn->AddTrack("Column", AnimatedProperty::LocalScaleY,
                       AnimationCurve({{0.0f, 1.0f}, {0.15f, 1.04f}, {0.3f, 1.0f}}));
        auto end = std::make_shared<AnimationClip>("jet_end", 0.35f);
        end->AddTrack("Column", AnimatedProperty::LocalScaleY,
                      AnimationCurve::EaseInOut(0.0f, 1.0f, 0.35f, 0.0f));
        end->AddTrack("Column", AnimatedProperty::LocalScaleX,
                      AnimationCurve::Linear(0.0f, 1.0f, 0.35f, 0.5f));
        end->AddEvent(0.35f, "evDestroy");
        auto made = std::make_shared<AnimatorController>();
        made->AddState("jet_rise", rise);
        made->AddState("jet_burn", burn);
        made->AddState("jet_end", end);
        made->AddBool("animEnd");
        // Without a condition and with an exit time of 1.0, the burn follows by itself once the
        // rise has played to its end.
        made->AddTransition("jet_rise", "jet_burn", {}, 1.0f);
        // Also possible from the rise, so a jet told to end within its first 0.25 seconds does not
        // have to reach the burn first.
        made->AddTransition("jet_rise", "jet_end", {AnimatorCondition{"animEnd", AnimatorConditionMode::If}});
        made->AddTransition("jet_burn", "jet_end", {AnimatorCondition{"animEnd", AnimatorConditionMode::If}});
        return made;
    }();
    return controller;
}

void BuildGeyser(GameObject& root, bool tutorial) {
    auto* geyser = root.AddComponent<lavaEnemie>();
    geyser->tutFire = tutorial;

    // Child 0: the glow, feeding its strength to the geyser; its first child the sparks.
    GameObject* glow = SceneKit::Child(root, "Glow", {0.0f, 0.1f, 0.1f});
    platform::SpriteRenderer* light = AddSprite(*glow, "lava_glow", kOrderGlow);
    light->SetMaterial(platform::Material::Create("Sprites/Additive"));
    glow->AddComponent<platform::Animator>()->controller = GlowController(tutorial);
    glow->AddComponent<lavaAnimValueUpdater>();
    GameObject* sparks = SceneKit::Child(*glow, "Sparks", {0.0f, 0.1f, 0.0f});
    platform::ParticleSystem* embers = AddParticles(*sparks, "lava_spark", kOrderJet, true);
    embers->main.startLifetime = {0.5f, 1.1f};
    embers->main.startSpeed = {0.6f, 1.6f};
    embers->main.startSize = {0.06f, 0.16f};
    // Positive, so the sparks arc back down; the embers of a fire use a negative value and float
    // up.
    embers->main.gravityModifier = 0.15f;
    embers->shape.shapeType = platform::ParticleSystemShapeType::Cone;
    embers->shape.angle = 30.0f;
    embers->shape.radius = 0.35f;
    embers->emission.rateOverTime = 16.0f;
    sparks->AddComponent<lavaParticles>();

    // Child 1: the bubbling pool.
    GameObject* pool = SceneKit::Child(root, "Bubbling");
    AddSprite(*pool, "lava_pool", kOrderPool);
    AddSprite(*SceneKit::Child(*pool, "BubbleA", {-0.25f, 0.12f, -0.01f}), "lava_bubble", kOrderPool + 1)
        ->color = Color(1.0f, 1.0f, 1.0f, 0.95f);
    AddSprite(*SceneKit::Child(*pool, "BubbleB", {0.28f, 0.08f, -0.01f}), "lava_bubble", kOrderPool + 1)
        ->color = Color(1.0f, 1.0f, 1.0f, 0.95f);
    pool->AddComponent<platform::Animator>()->controller = BubblingController();

    // Child 2: the jet, a trigger up the lane.
    GameObject* jet = SceneKit::Child(root, "Jet", {0.0f, 0.05f, -0.05f});
    jet->SetLayer(HazardSceneParts::kLayerHazards);
    auto* jetBody = jet->AddComponent<platform::Rigidbody2D>();
    jetBody->SetBodyType(platform::RigidbodyType2D::Kinematic);
    // The trigger sits on the jet and not on the animated column, so it does not grow with the
    // picture: it has its full height as soon as the jet is active.
    auto* jetTrigger = jet->AddComponent<platform::BoxCollider2D>();
    jetTrigger->SetIsTrigger(true);
    // The box is 6.4 - 0.4 = 6.0 high and centred at 3.2, so it covers 0.2 to 6.2 above the jet's
    // origin and leaves 0.2 free at either end.
    jetTrigger->SetSize({0.62f, kJetHeight - 0.4f});
    jetTrigger->SetOffset({0.0f, kJetHeight * 0.5f});
    GameObject* column = SceneKit::Child(*jet, "Column");
    // Matches the first key of jet_rise; at full scale the column could flash at full height
    // before the animator's first update.
    column->transform()->localScale = {1.0f, 0.05f, 1.0f};
    AddSprite(*column, "lava_jet", kOrderJet);
    jet->AddComponent<platform::Animator>()->controller = JetController();
    jet->AddComponent<LavaAnimDestroy>()->fire = HazardSceneParts::BodyFireTemplate();
    // Switched off last, so neither the rise nor the trigger starts until the geyser erupts.
    jet->SetActive(false);
}

// ---- Fire -------------------------------------------------------------------------------------------

std::shared_ptr<const AnimatorController> FireController(bool onBody) {
    // A fire on the body burns for 2.6 seconds at full size, one on a rope for 1.4 seconds at
    // 0.55. The timings below derive from this length.
    auto clip = std::make_shared<AnimationClip>("Burn", onBody ? 2.6f : 1.4f);
    std::vector<std::pair<float, std::shared_ptr<platform::Sprite>>> frames;
    int frame = 0;
    // A new picture every 0.08 seconds, wrapping round after the last flame frame. The short clip
    // gets 18 entries, the last at about 1.36 seconds, and the long one 33.
    for (float t = 0.0f; t < clip->length(); t += 0.08f) {
        frames.emplace_back(t, Art::SpriteLibrary::Get("fire_flame_" + std::to_string(frame)));
        frame = (frame + 1) % Art::FireArt::kFlameFrames;
    }
    clip->AddSpriteTrack("", std::move(frames));
    const float l = clip->length();
    const float full = onBody ? 1.0f : 0.55f;
    // Grows for 0.25 seconds, holds, and shrinks over the last 0.3: for the rope fire the hold
    // runs from 0.25 to 1.1. The clip has to be longer than 0.55 seconds, or the keys fall out of
    // order.
    const AnimationCurve grow({{0.0f, 0.1f}, {0.25f, full}, {l - 0.3f, full}, {l, 0.0f}});
    clip->AddTrack("", AnimatedProperty::LocalScaleX, grow);
    clip->AddTrack("", AnimatedProperty::LocalScaleY, grow);
    if (onBody) {
        // Comes just after the flame reaches full size at 0.25 seconds. Only the body fire sends
        // it, and the two kinds also end with different events, so the script can tell them apart.
        clip->AddEvent(0.3f, "setFire");
        clip->AddEvent(l, "evDestroy");
    } else {
        clip->AddEvent(l, "evDestroy2");
    }
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Burn", clip);
    return controller;
}

void BuildFire(GameObject& root, bool onBody) {
    AddSprite(root, "fire_flame_0", kOrderFire);
    auto* flame = root.AddComponent<fire>();
    flame->small = !onBody;
    // The fire receives a template and not a finished object, so smoke can be created when it is
    // needed.
    flame->smoke = HazardSceneParts::SmokeTrailTemplate();
    platform::ParticleSystem* embers =
        AddParticles(*SceneKit::Child(root, "Embers"), "fire_ember", kOrderFire, true);
    embers->main.startLifetime = {0.4f, 0.8f};
    embers->main.startSpeed = {0.5f, 1.2f};
    embers->main.startSize = {0.04f, 0.1f};
    embers->main.gravityModifier = -0.05f;
    embers->shape.shapeType = platform::ParticleSystemShapeType::Cone;
    embers->emission.rateOverTime = onBody ? 18.0f : 6.0f;
    root.AddComponent<platform::Animator>()->controller = FireController(onBody);
}

// ---- Shark ------------------------------------------------------------------------------------------

// The background pass swims behind the shaft; the dive comes out over the character, which it swallows.
constexpr const char* kSharkPassLayer = "Background";
// Compared only with other things on the Background layer. Sorting layers are decided before
// orders, so 50 here still lies behind the dive's 22 on the Game layer.
constexpr int kOrderSharkPass = 50;
// One above the character's body at 21 and below its effects at 24.
constexpr int kOrderSharkDive = 22;
constexpr float kSharkPassScale = 0.75f;

void BuildShark(GameObject& root) {
    // Facing -x at this scale the pass runs right to left; the shark mirrors the root for the other way.
    root.transform()->localScale = {kSharkPassScale, kSharkPassScale, 1.0f};
    GameObject* body = SceneKit::Child(root, "Shark");
    body->SetTag("shark");
    body->SetLayer(HazardSceneParts::kLayerHazards);
    auto* skeleton = body->AddComponent<platform::SkeletonAnimation>();
    // The skeleton data has to be set before state() is used below, since the animation state
    // works on that data.
    skeleton->SetSkeletonData(Art::SharkArt::Skeleton());
    skeleton->sharedMaterial = platform::Material::Create("Gorvane/Shark");
    skeleton->SetSortingLayerName(kSharkPassLayer);
    skeleton->sortingOrder = kOrderSharkPass;
    // The tail beats on its own track, under whatever the jaw plays.
    skeleton->state()->SetAnimation(1, Art::SharkArt::kSwim, true);
    auto* rigidBody = body->AddComponent<platform::Rigidbody2D>();
    rigidBody->SetBodyType(platform::RigidbodyType2D::Kinematic);
    auto* solid = body->AddComponent<platform::PolygonCollider2D>();
    solid->SetPoints(Art::SharkArt::BodyOutline());
    // The body outline and the mouth trigger both start disabled, so a shark swimming past in the
    // background touches nothing.
    solid->SetEnabled(false);
    auto* mouth = body->AddComponent<platform::CircleCollider2D>();
    mouth->SetIsTrigger(true);
    mouth->SetRadius(Art::SharkArt::kMouthRadius);
    mouth->SetOffset(Art::SharkArt::kMouthCentre);
    mouth->SetEnabled(false);
    auto* script = body->AddComponent<shark>();
    script->eat = std::string(Art::SharkArt::kEat);
    // The skeleton starts with the pass's layer and order; the script is given the dive's pair
    // here, so it can move the shark in front of the character.
    script->diveSortingLayer = kSortingLayer;
    script->diveSortingOrder = kOrderSharkDive;
}

// ---- Air bubble -------------------------------------------------------------------------------------

// Over the character it carries (its body draws at 21, its effects at 24).
constexpr int kOrderBubble = 25;
constexpr float kBubbleRadius = 0.6f;

std::shared_ptr<const AnimatorController> BubbleController() {
    static const auto controller = [] {
        auto idle = std::make_shared<AnimationClip>("bubble_idle", 1.6f, true);
        // X and Y move against each other: at 0.4 seconds the film is 1.04 wide and 0.97 high, at
        // 1.2 the reverse. This makes it look squeezed and not resized.
        idle->AddTrack("", AnimatedProperty::LocalScaleX,
                       AnimationCurve({{0.0f, 1.0f}, {0.4f, 1.04f}, {1.2f, 0.97f}, {1.6f, 1.0f}}));
        idle->AddTrack("", AnimatedProperty::LocalScaleY,
                       AnimationCurve({{0.0f, 1.0f}, {0.4f, 0.97f}, {1.2f, 1.04f}, {1.6f, 1.0f}}));
        // A touch makes the film wobble.
        auto collide = std::make_shared<AnimationClip>("bubbleCollide_anim", 0.35f);
        collide->AddTrack(
            "", AnimatedProperty::LocalScaleX,
            AnimationCurve({{0.0f, 1.0f}, {0.08f, 1.18f}, {0.18f, 0.9f}, {0.27f, 1.05f}, {0.35f, 1.0f}}));
        collide->AddTrack(
            "", AnimatedProperty::LocalScaleY,
            AnimationCurve({{0.0f, 1.0f}, {0.08f, 0.85f}, {0.18f, 1.1f}, {0.27f, 0.97f}, {0.35f, 1.0f}}));
        // The whole film shows for the first 0.04 seconds, then the popped picture grows to 1.45
        // while it fades. evDestroy comes at 0.25 seconds, when the alpha has reached 0.
        auto burst = std::make_shared<AnimationClip>("bubbleBurst_anim", 0.25f);
        burst->AddSpriteTrack("", {{0.0f, Art::SpriteLibrary::Get("air_bubble")},
                                   {0.04f, Art::SpriteLibrary::Get("air_bubble_pop")}});
        burst->AddTrack("", AnimatedProperty::LocalScaleX, AnimationCurve::Linear(0.0f, 1.0f, 0.25f, 1.45f));
        burst->AddTrack("", AnimatedProperty::LocalScaleY, AnimationCurve::Linear(0.0f, 1.0f, 0.25f, 1.45f));
        burst->AddTrack("", AnimatedProperty::ColorA, AnimationCurve::Linear(0.0f, 0.9f, 0.25f, 0.0f));
        burst->AddEvent(0.25f, "evDestroy");
        auto made = std::make_shared<AnimatorController>();
        made->AddState("bubble_idle", idle);
        made->AddState("bubbleCollide_anim", collide);
        made->AddState("bubbleBurst_anim", burst);
        // Returns to idle once the wobble is over. The burst has no way back because it ends with
        // evDestroy, and nothing leads into either state, so both are played by name.
        made->AddTransition("bubbleCollide_anim", "bubble_idle", {}, 1.0f);
        return made;
    }();
    return controller;
}

void BuildBubble(GameObject& root) {
    GameObject* film = SceneKit::Child(root, "Bubble");
    // On the hazards' layer it passes through the ropes, so the character's own rope cannot pop it.
    film->SetLayer(HazardSceneParts::kLayerHazards);
    platform::SpriteRenderer* sprite = AddSprite(*film, "air_bubble", kOrderBubble);
    sprite->color = Art::BubbleArt::kTints[0];
    film->AddComponent<platform::Animator>()->controller = BubbleController();
    film->AddComponent<platform::Rigidbody2D>()->SetBodyType(platform::RigidbodyType2D::Kinematic);
    auto* trigger = film->AddComponent<platform::CircleCollider2D>();
    trigger->SetIsTrigger(true);
    trigger->SetRadius(kBubbleRadius);
    auto* script = film->AddComponent<bubble>();
    // The script gets the whole tint list to choose from; the first tint set above is only the
    // colour it starts with.
    script->Colors.assign(Art::BubbleArt::kTints.begin(), Art::BubbleArt::kTints.end());
}

}  // namespace

// The local static runs its initializer on the first call only, so each template function can call
// this freely. It has to come before any builder or clip asks for a sprite or names a registered
// field.
void HazardSceneParts::RegisterShared() {
    static const bool registered = [] {
        Art::RockArt::Register();
        Art::LavaGeyserArt::Register();
        Art::FireArt::Register();
        Art::BubbleArt::Register();
        Art::SharkArt::Register();
        // A setter is used because the alpha is nested inside a colour; lavaAnimValue is a direct
        // member, so a member pointer is enough. Both names have to match the strings used in the
        // clips.
        platform::AnimatedProperties::Register<warningPoint>(
            "alpha2.a", [](warningPoint& point, float value) { point.alpha2.a = value; });
        platform::AnimatedProperties::Register<lavaAnimValueUpdater>("lavaAnimValue",
                                                                     &lavaAnimValueUpdater::lavaAnimValue);
        return true;
    }();
    (void)registered;
}

// Acts on the physics world of the given scene, so it is needed once per scene, unlike
// RegisterShared. The rule covers the whole hazards layer, and so the shark, the jet and the
// bubble too.
void HazardSceneParts::SetUpLayers(platform::Scene& scene) {
    platform::PhysicsWorld& world = platform::PhysicsWorld::Of(scene);
    // Boulders fall through the ropes (and so through the walls and gears on the same layer).
    world.IgnoreLayerCollision(kLayerHazards, SceneKit::kLayerDefault);
}

// The variant, 0 to 2 in this code, picks the boulder picture, the starting angle and the first
// fragment picture. It is captured by value because the builder runs after this call has returned.
Template HazardSceneParts::BoulderTemplate(int variant) {
    RegisterShared();
    return Template("Rock" + std::to_string(variant),
                    [variant](GameObject& root) { BuildBoulder(root, variant); });
}

Template HazardSceneParts::GeyserTemplate(bool tutorial) {
    RegisterShared();
    return Template(tutorial ? "LavaGeyserTutorial" : "LavaGeyser",
                    [tutorial](GameObject& root) { BuildGeyser(root, tutorial); });
}

Template HazardSceneParts::BodyFireTemplate() {
    RegisterShared();
    return Template("Fire", [](GameObject& root) { BuildFire(root, true); });
}

Template HazardSceneParts::RopeFireTemplate() {
    RegisterShared();
    return Template("RopeFire", [](GameObject& root) { BuildFire(root, false); });
}

Template HazardSceneParts::SmokeTrailTemplate() {
    RegisterShared();
    return Template("Smoke",
                    [](GameObject& root) { AddSmokeLine(root, 0.22f, Color(0.3f, 0.28f, 0.27f, 0.6f)); });
}

Template HazardSceneParts::SharkTemplate() {
    RegisterShared();
    return Template("Shark", [](GameObject& root) { BuildShark(root); });
}

Template HazardSceneParts::BubbleTemplate() {
    RegisterShared();
    return Template("Bubble", &BuildBubble);
}

// Usable without an environment controller: the scheduler comes back with its hazards set but no
// character linked. The reference points to a component on an object in the scene, so it must not
// be used after that object is gone.
EnemyGen& HazardSceneParts::BuildScheduler(platform::Scene& scene) {
    RegisterShared();
    SetUpLayers(scene);
    GameObject* object = scene.CreateGameObject("EnemyGen");
    object->transform()->localPosition = {kSchedulerX, kSchedulerY, 0.0f};
    auto* gen = object->AddComponent<EnemyGen>();
    gen->lava = GeyserTemplate(false);
    // All three variants are offered, so the boulders differ in picture and angle.
    gen->rocks = {BoulderTemplate(0), BoulderTemplate(1), BoulderTemplate(2)};
    gen->bubble = BubbleTemplate();
    gen->shark = SharkTemplate();
    // The space and forest parts add to the same scheduler, after the climbing hazards are in
    // place.
    SpaceSceneParts::Attach(*gen);
    ForestSkySceneParts::Equip(*gen);
    return *gen;
}

// Sets the link in both directions: the scheduler learns the character, and the character's script
// learns the scheduler. Without a character it returns the scheduler unlinked.
EnemyGen& HazardSceneParts::Build(platform::Scene& scene, EnvironmentController& controller) {
    EnemyGen& gen = BuildScheduler(scene);
    // Normally the rope system hands its character over as it builds it; a character already built is
    // taken here.
    if (controller.raccoon) {
        gen.raccoon = controller.raccoon;
        // The script is checked separately, so a character without one still reaches the scheduler
        // and only the link back is left out.
        if (RacoonAnim* character = controller.raccoonScript.Get()) {
            character->enemyGen = &gen;
        }
    }
    return gen;
}
