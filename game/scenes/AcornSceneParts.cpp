/*
 * Builds everything the acorns need in code: their animation states, the template for one acorn,
 * the group patterns, the pooled spawner and the icon by the counter. Build is the full path: it
 * has BuildSpawner make the spawner, links it to the score, places the icon and gives each pooled
 * acorn the icon's position as its flight target. Child order matters throughout, because holders
 * are found by index. The two animator controllers are made once and shared, and the acorn art has
 * to be registered before a sprite is looked up.
 */
#include "game/scenes/AcornSceneParts.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "game/art/AcornArt.hpp"
#include "game/art/SpriteLibrary.hpp"
#include "game/core/EnvironmentController.hpp"
#include "game/core/ScoreController.hpp"
#include "game/hazards/AcornCoin.hpp"
#include "game/hazards/CoinsGen.hpp"
#include "game/scenes/SceneKit.hpp"
#include "platform/anim/AnimationClip.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/anim/AnimatorController.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/ParticleSystem.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/render/TextLabel.hpp"
#include "platform/render/TrailRenderer.hpp"

using platform::AnimatedProperty;
using platform::AnimationClip;
using platform::AnimationCurve;
using platform::AnimatorController;
using platform::Color;
using platform::GameObject;
using platform::Vector2;
using platform::Vector3;

namespace {

constexpr const char* kSortingLayer = "Game";
// Over the hazards (up to 32), under the HUD (40): a caught acorn flies over everything in the shaft.
constexpr int kOrderTrail = 33;
// Each part lies one step above the last: the cap covers the nut, the glint covers the cap and the
// sparks cover all three.
constexpr int kOrderNut = 34;
constexpr int kOrderCap = 35;
constexpr int kOrderGlint = 36;
constexpr int kOrderSparks = 37;
constexpr int kOrderIcon = 40;

// The counter's icon sits left of the acorn count (the label at -2.55, 5.95).
constexpr Vector3 kIconPosition{-3.15f, 5.95f, 0.0f};
// Both the icon's resting scale and the base of its pulse in IconStates, so the pulse ends at the
// size it started from.
constexpr float kIconScale = 0.5f;

// The trigger around nut and cap, in the acorn's own units (a laid acorn is 0.27 of them).
constexpr Vector2 kTriggerSize{1.5f, 1.9f};

const Color kGoldSpark(1.0f, 0.86f, 0.38f, 1.0f);

// The art must be registered by now; AcornStates, AcornTemplate and BuildSpawner each do that
// before anything here is looked up.
const std::shared_ptr<platform::Sprite>& Sprite(std::string_view name) {
    return Art::SpriteLibrary::Get(name);
}

platform::SpriteRenderer* AddSprite(GameObject& object, std::string_view sprite, int order) {
    auto* renderer = object.AddComponent<platform::SpriteRenderer>();
    renderer->sprite = Sprite(sprite);
    renderer->SetSortingLayerName(kSortingLayer);
    renderer->sortingOrder = order;
    return renderer;
}

// Common base of the acorn's three emitters. It leaves rate, speed, size, lifetime and radius to
// the caller, which may also override the space and the start behaviour set here.
platform::ParticleSystem* AddSparks(GameObject& object) {
    auto* particles = object.AddComponent<platform::ParticleSystem>();
    auto material = platform::Material::Create("Sprites/Default");
    material->SetMainTexture(Sprite(Art::AcornArt::kSparkle)->texture());
    particles->SetMaterial(material);
    particles->SetSortingLayerName(kSortingLayer);
    particles->sortingOrder = kOrderSparks;
    // In world space a spark stays where it was shed while the acorn moves on.
    particles->main.simulationSpace = platform::ParticleSystemSimulationSpace::World;
    particles->main.playOnAwake = false;
    particles->main.startColor = kGoldSpark;
    particles->main.startRotation = {0.0f, 360.0f};
    particles->shape.shapeType = platform::ParticleSystemShapeType::Circle;
    particles->overLifetime.enabled = true;
    particles->overLifetime.endColor = Color(1.0f, 1.0f, 1.0f, 0.0f);
    particles->overLifetime.endSize = 0.3f;
    return particles;
}

// Nut and cap shown as plain or gold: the body's own sprite and its child "Cap".
void LookTracks(AnimationClip& clip, float at, bool gold) {
    // Paths are relative to the object with the animator: "" is the body itself and "Cap" its
    // child of that name. Renaming that child in BuildAcorn would leave the cap without its track.
    clip.AddSpriteTrack("", {{at, Sprite(gold ? Art::AcornArt::kNutGold : Art::AcornArt::kNut)}});
    clip.AddSpriteTrack("Cap", {{at, Sprite(gold ? Art::AcornArt::kCapGold : Art::AcornArt::kCap)}});
}

std::shared_ptr<AnimationClip> Idle(const char* name, bool gold) {
    auto clip = std::make_shared<AnimationClip>(name, 1.8f, true);
    LookTracks(*clip, 0.0f, gold);
    // A slow sway on the stem and a little bob, out of step.
    clip->AddTrack("", AnimatedProperty::LocalEulerZ,
                   AnimationCurve({{0.0f, -7.0f}, {0.9f, 7.0f}, {1.8f, -7.0f}}));
    // Both curves end on the value they began with, so the 1.8 second loop closes without a jump.
    // They move the body and not the root, which leaves the root's position free for whatever lays
    // and moves the acorn.
    clip->AddTrack("", AnimatedProperty::LocalPositionY,
                   AnimationCurve({{0.0f, 0.0f}, {0.6f, 0.08f}, {1.2f, -0.04f}, {1.8f, 0.0f}}));
    return clip;
}

std::shared_ptr<AnimationClip> ChangeColor(const char* name, bool toGold) {
    auto clip = std::make_shared<AnimationClip>(name, 0.35f);
    // The starting look is the opposite of the target: with toGold true, the plain sprites are
    // keyed at 0 and the gold ones at 0.15, the moment the pop below peaks at 1.3.
    LookTracks(*clip, 0.0f, !toGold);
    LookTracks(*clip, 0.15f, toGold);
    const AnimationCurve pop({{0.0f, 1.0f}, {0.15f, 1.3f}, {0.35f, 1.0f}});
    clip->AddTrack("", AnimatedProperty::LocalScaleX, pop);
    clip->AddTrack("", AnimatedProperty::LocalScaleY, pop);
    return clip;
}

std::shared_ptr<AnimationClip> CatchClip(const char* name, bool gold) {
    auto clip = std::make_shared<AnimationClip>(name, 0.3f);
    LookTracks(*clip, 0.0f, gold);
    // Unlike the colour change, this ends enlarged at 1.15 and tilted by -20 degrees. AcornStates
    // adds no transition out of the catch states, so going back to idle takes another state being
    // played.
    const AnimationCurve pop({{0.0f, 1.0f}, {0.1f, 1.45f}, {0.3f, 1.15f}});
    clip->AddTrack("", AnimatedProperty::LocalScaleX, pop);
    clip->AddTrack("", AnimatedProperty::LocalScaleY, pop);
    clip->AddTrack("", AnimatedProperty::LocalEulerZ, AnimationCurve({{0.0f, 0.0f}, {0.3f, -20.0f}}));
    return clip;
}

std::shared_ptr<const AnimatorController> IconStates() {
    static const auto controller = [] {
        auto pulse = std::make_shared<AnimationClip>("acornUI", 0.3f);
        // The tracks set the local scale outright, so the keys are multiples of kIconScale: 0.5 up
        // to 0.675 and back to 0.5. Keys around 1.0 would show the icon at twice its size.
        const AnimationCurve pop({{0.0f, kIconScale}, {0.1f, kIconScale * 1.35f}, {0.3f, kIconScale}});
        pulse->AddTrack("", AnimatedProperty::LocalScaleX, pop);
        pulse->AddTrack("", AnimatedProperty::LocalScaleY, pop);
        auto made = std::make_shared<AnimatorController>();
        // The resting state has no clip, so the icon keeps the scale that Build gave it until the
        // pulse is played.
        made->AddState("Idle", nullptr);
        made->AddState("acornUI", pulse);
        made->AddTransition("acornUI", "Idle", {}, 1.0f);
        return made;
    }();
    return controller;
}

// Builds one acorn on an empty root, as the template's build function. The children are added in
// the order Body, Burst, Sparkle, and that order is their index, so a new child belongs after
// them.
void BuildAcorn(GameObject& root) {
    root.SetName("Acorn");
    root.transform()->localScale = {0.27f, 0.27f, 1.0f};
    // Kinematic, so gravity leaves the acorn alone and its motion comes from code.
    root.AddComponent<platform::Rigidbody2D>()->SetBodyType(platform::RigidbodyType2D::Kinematic);
    auto* trigger = root.AddComponent<platform::BoxCollider2D>();
    trigger->SetIsTrigger(true);
    // At the root's scale of 0.27 the trigger covers about 0.41 by 0.51 scene units.
    trigger->SetSize(kTriggerSize);
    auto* trail = root.AddComponent<platform::TrailRenderer>();
    trail->time = 0.25f;
    trail->startWidth = 0.4f;
    trail->endWidth = 0.0f;
    trail->startColor = Color(1.0f, 0.9f, 0.55f, 0.55f);
    trail->endColor = Color(1.0f, 0.7f, 0.25f, 0.0f);
    trail->minVertexDistance = 0.05f;
    // Off at first, so that moving an acorn from the pool to its place draws no streak.
    trail->emitting = false;
    trail->SetSortingLayerName(kSortingLayer);
    trail->sortingOrder = kOrderTrail;
    // The flow: glitter shed along the flight.
    platform::ParticleSystem* flow = AddSparks(root);
    // AddSparks turned off playing on awake, so this emitter waits to be started. At 40 sparks a
    // second, living 0.3 to 0.5 seconds, some 12 to 20 are alive at once.
    flow->main.loop = true;
    flow->main.duration = 1.0f;
    flow->emission.rateOverTime = 40.0f;
    flow->main.startSpeed = {0.1f, 0.4f};
    flow->main.startSize = {0.08f, 0.16f};
    flow->main.startLifetime = {0.3f, 0.5f};
    flow->shape.radius = 0.08f;

    // 0: the body: the nut, its cap and the glint over both.
    GameObject* body = SceneKit::Child(root, "Body");
    AddSprite(*body, Art::AcornArt::kNut, kOrderNut);
    // The animator sits on the body because the clips' paths start there. Every acorn uses the
    // same controller.
    body->AddComponent<platform::Animator>()->controller = AcornSceneParts::AcornStates();
    GameObject* cap = SceneKit::Child(*body, "Cap");
    AddSprite(*cap, Art::AcornArt::kCap, kOrderCap);
    AddSprite(*SceneKit::Child(*cap, "Glint"), Art::AcornArt::kGlint, kOrderGlint);

    // 1: the burst at the catch; it plays as it is shown.
    platform::ParticleSystem* burst = AddSparks(*SceneKit::Child(root, "Burst"));
    burst->main.playOnAwake = true;
    burst->main.loop = false;
    // A single run of 0.08 seconds at 220 a second gives about 17 sparks.
    burst->main.duration = 0.08f;
    burst->emission.rateOverTime = 220.0f;
    burst->main.startSpeed = {1.2f, 2.6f};
    burst->main.startSize = {0.12f, 0.26f};
    burst->main.startLifetime = {0.25f, 0.45f};
    burst->shape.radius = 0.15f;
    burst->gameObject()->SetActive(false);

    // 2: the gold sparkle around a gold acorn; the acorn switches its emission.
    platform::ParticleSystem* sparkle = AddSparks(*SceneKit::Child(root, "Sparkle"));
    sparkle->main.loop = true;
    sparkle->main.duration = 1.0f;
    // Overrides the world space from AddSparks, so the sparkle travels with the acorn instead of
    // trailing behind it.
    sparkle->main.simulationSpace = platform::ParticleSystemSimulationSpace::Local;
    sparkle->emission.enabled = false;
    sparkle->emission.rateOverTime = 7.0f;
    sparkle->main.startSpeed = {0.0f, 0.15f};
    sparkle->main.startSize = {0.6f, 1.0f};
    sparkle->main.startLifetime = {0.4f, 0.7f};
    sparkle->shape.radius = 0.9f;

    // Added last, so all the parts and children above exist whenever its creation step looks for
    // them.
    root.AddComponent<AcornCoin>();
}

Models::AcornGroup Pattern(std::vector<Vector2> positions) {
    float top = 0.0f;
    for (const Vector2& p : positions) {
        top = std::max(top, p.y);
    }
    Models::AcornGroup group;
    // Moved only now, after the loop has read the heights.
    group.acornsPositions = std::move(positions);
    group.startPos = AcornSceneParts::kLayHeight;
    // Put away once its highest acorn is below the view (which ends at -6.4).
    group.endPos = -7.0f - top;
    // The next group comes once this one's top is a clear gap below the laying height.
    group.nextPos = AcornSceneParts::kLayHeight - top - 1.0f;
    return group;
}

}  // namespace

std::shared_ptr<const AnimatorController> AcornSceneParts::AcornStates() {
    static const auto controller = [] {
        // The clips take their sprites as they are built, so the art is registered first.
        Art::AcornArt::Register();
        auto made = std::make_shared<AnimatorController>();
        made->AddState("acornIdle_anim", Idle("acornIdle_anim", false));
        made->AddState("acornIdle_anim 1", Idle("acornIdle_anim 1", true));
        made->AddState("acornChangeColor", ChangeColor("acornChangeColor", true));
        made->AddState("acornChangeColor 1", ChangeColor("acornChangeColor 1", false));
        made->AddState("acornCatch_anim", CatchClip("acornCatch_anim", false));
        made->AddState("acornCatch_anim 1", CatchClip("acornCatch_anim 1", true));
        // Each colour change leads to the idle state of the colour it ends on. Mind the suffix: "
        // 1" marks gold for the idle and catch states, but for the colour change it marks the way
        // back to plain.
        made->AddTransition("acornChangeColor", "acornIdle_anim 1", {}, 1.0f);
        made->AddTransition("acornChangeColor 1", "acornIdle_anim", {}, 1.0f);
        return made;
    }();
    return controller;
}

platform::Template AcornSceneParts::AcornTemplate() {
    // Instantiating the template runs BuildAcorn, which looks up sprites, so registration cannot
    // wait until then.
    Art::AcornArt::Register();
    return platform::Template("Acorn", &BuildAcorn);
}

// Each pattern has its lowest acorn at y = 0 and builds upwards, as Pattern measures the height
// from 0. The diamond is the largest with nine acorns, so even three of them at once take 27 of
// the default pool of 40. A larger pattern has to be weighed against kPoolSize.
std::vector<Models::AcornGroup> AcornSceneParts::Patterns() {
    std::vector<Models::AcornGroup> patterns;
    // A column up the middle of the shaft.
    patterns.push_back(
        Pattern({{0.0f, 0.0f}, {0.0f, 0.7f}, {0.0f, 1.4f}, {0.0f, 2.1f}, {0.0f, 2.8f}, {0.0f, 3.5f}}));
    // A zigzag from wall to wall.
    patterns.push_back(Pattern({{-1.2f, 0.0f},
                                {-0.4f, 0.55f},
                                {0.4f, 1.1f},
                                {1.2f, 1.65f},
                                {0.4f, 2.2f},
                                {-0.4f, 2.75f},
                                {-1.2f, 3.3f}}));
    // A diamond.
    patterns.push_back(Pattern({{0.0f, 0.0f},
                                {-0.6f, 0.6f},
                                {0.6f, 0.6f},
                                {-1.2f, 1.2f},
                                {0.0f, 1.2f},
                                {1.2f, 1.2f},
                                {-0.6f, 1.8f},
                                {0.6f, 1.8f},
                                {0.0f, 2.4f}}));
    // A smile across the swing.
    std::vector<Vector2> arc;
    // Seven acorns from x = -1.5 to 1.5 on a parabola: the middle one lies at 0 and the outer two
    // at 0.45 * 2.25, about 1.01.
    for (int i = -3; i <= 3; ++i) {
        const float x = static_cast<float>(i) * 0.5f;
        arc.push_back({x, 0.45f * x * x});
    }
    patterns.push_back(Pattern(std::move(arc)));
    // Two columns, one by each side of the swing.
    std::vector<Vector2> columns;
    // Four rows at 0, 0.75, 1.5 and 2.25, which makes eight acorns.
    for (int i = 0; i < 4; ++i) {
        const float y = static_cast<float>(i) * 0.75f;
        columns.push_back({-0.9f, y});
        columns.push_back({0.9f, y});
    }
    patterns.push_back(Pattern(std::move(columns)));
    // A rising diagonal.
    std::vector<Vector2> diagonal;
    // Runs from (-1.4, 0) to (1.4, 3.0) in six equal steps of position.
    for (int i = 0; i < 6; ++i) {
        diagonal.push_back({-1.4f + static_cast<float>(i) * 0.56f, static_cast<float>(i) * 0.6f});
    }
    patterns.push_back(Pattern(std::move(diagonal)));
    return patterns;
}

CoinsGen& AcornSceneParts::BuildSpawner(platform::Scene& scene, int poolSize,
                                        std::vector<Models::AcornGroup> patterns) {
    Art::AcornArt::Register();
    GameObject* object = scene.CreateGameObject("CoinsGen");
    // Built inactive, so its creation step finds the three holders.
    object->SetActive(false);
    // The holders are told apart by index: 0 for active acorns, 1 for the pool, 2 for groups.
    // Build relies on the pool being child 1.
    SceneKit::Child(*object, "ActiveAcorns");
    GameObject* pool = SceneKit::Child(*object, "AcornsPool");
    SceneKit::Child(*object, "GroupsPool");
    const platform::Template acorn = AcornTemplate();
    for (int i = 0; i < poolSize; ++i) {
        // Acorns wait in the pool switched off. A poolSize of 0 or less leaves the pool empty.
        platform::Object::Instantiate(acorn, pool->transform())->SetActive(false);
    }
    auto* gen = object->AddComponent<CoinsGen>();
    // Set before the activation below, so the spawner has its patterns from the moment it becomes
    // active.
    gen->acornGroups = patterns.empty() ? Patterns() : std::move(patterns);
    object->SetActive(true);
    return *gen;
}

CoinsGen& AcornSceneParts::Build(platform::Scene& scene, EnvironmentController& controller) {
    CoinsGen& gen = BuildSpawner(scene);
    // The score is optional here: without it the spawner and the icon are still built, only
    // unlinked.
    ScoreController* score = controller.scoreCtrl.Get();
    if (score != nullptr) {
        score->coinsGenerator = gen.gameObject();
    }

    // The counter's acorn: beside the count when the tally has its label, where the acorns fly to.
    GameObject* icon = scene.CreateGameObject("AcornIcon");
    platform::TextLabel* count = score != nullptr ? score->acornsTxt.Get() : nullptr;
    if (count != nullptr) {
        // The icon joins the label's parent so that the two share one coordinate space. Without a
        // label it stays at the top of the scene, and kIconPosition is then a scene position.
        icon->transform()->SetParent(count->transform()->parent(), false);
    }
    icon->transform()->localPosition = kIconPosition;
    icon->transform()->localScale = {kIconScale, kIconScale, 1.0f};
    AddSprite(*icon, Art::AcornArt::kIcon, kOrderIcon);
    auto* animator = icon->AddComponent<platform::Animator>();
    animator->controller = IconStates();
    // The spawner is already active at this point, so its creation step ran without the icon and
    // cannot depend on it.
    gen.acornIcon = animator;

    // Read after the icon has its parent and place, because the parent's transform is part of the
    // result. It is taken once: moving the icon later does not redirect the acorns.
    const Vector3 counter = icon->transform()->position();
    // Walks the pool holder only, so this has to happen while the acorns still sit there; one
    // moved to another holder would keep its old target.
    for (platform::Transform* acorn : gen.transform()->GetChild(1)->children()) {
        if (auto* coin = acorn->GetComponent<AcornCoin>()) {
            // Only x and y come from the counter; each acorn keeps its own depth.
            coin->endPos = {counter.x, counter.y, coin->endPos.z};
        }
    }
    return gen;
}
