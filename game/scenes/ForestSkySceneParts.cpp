/*
 * Builds the log, plant, bird, gas cloud, wind gust and UFO as trees of objects with their art,
 * colliders, bodies and scripts. Equip hands the scheduler its templates, and each template wraps
 * one Build function that fills in the root it is given. The template functions first call
 * RegisterShared, because the builders fetch their art by name. Animator controllers are made on
 * first use and then shared, as const, by the copies of a hazard. Clip event names, child names
 * and child order tie these trees to the hazard scripts, so a change to one of them has to be
 * checked against those scripts.
 */
#include "game/scenes/ForestSkySceneParts.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/art/BirdArt.hpp"
#include "game/art/FireArt.hpp"
#include "game/art/LogArt.hpp"
#include "game/art/PlantArt.hpp"
#include "game/art/RockArt.hpp"
#include "game/art/SpriteLibrary.hpp"
#include "game/art/UfoArt.hpp"
#include "game/art/WindArt.hpp"
#include "game/hazards/EnemyGen.hpp"
#include "game/hazards/Log.hpp"
#include "game/hazards/beamOvni.hpp"
#include "game/hazards/bigBird.hpp"
#include "game/hazards/fart.hpp"
#include "game/hazards/meatPlant.hpp"
#include "game/hazards/ovni.hpp"
#include "game/hazards/rockParticles.hpp"
#include "game/hazards/swirlySmoke.hpp"
#include "game/hazards/windEnemy.hpp"
#include "game/hazards/windSwirl.hpp"
#include "game/scenes/HazardSceneParts.hpp"
#include "game/scenes/SceneKit.hpp"
#include "platform/anim/AnimationClip.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/anim/AnimatorController.hpp"
#include "platform/anim/SkeletonAnimation.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/physics/AreaEffector2D.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/CircleCollider2D.hpp"
#include "platform/physics/PolygonCollider2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/LineRenderer.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/ParticleSystem.hpp"
#include "platform/render/SpriteRenderer.hpp"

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
// The character's body draws at 21 and its effects at 24: the plant's trap closes over it, the rest
// passes in front of it.
constexpr int kOrderStalk = 20;
constexpr int kOrderPlant = 23;
// From here up everything draws over the character's effects at 24, so new hazard parts that must
// not be hidden by the character need an order of at least 25.
constexpr int kOrderStreaks = 25;
constexpr int kOrderSwirls = 26;
// Beam and trail stay below kOrderHazard, so the saucer covers the top of its beam and the log
// covers the start of its smoke. Dust and flame lie above it and show in front of the log.
constexpr int kOrderBeam = 27;
constexpr int kOrderTrail = 28;
constexpr int kOrderHazard = 29;
constexpr int kOrderDust = 30;
constexpr int kOrderFlame = 31;
constexpr int kOrderGas = 32;

constexpr float kLogMass = 400.0f;
constexpr float kPieceMass = 60.0f;
// Where the risen plant holds its object: the open trap around the body of the character hanging at
// y -2.2 (its root, where the hands hold the rope; the body hangs below).
constexpr float kPlantRiseY = 7.15f;

// A function pointer carries no default arguments, so calls through this alias and the next one
// have to pass every argument.
constexpr auto AddSprite = &SceneKit::AddGameSprite;

constexpr auto AddParticles = &SceneKit::AddGameParticles;

// For hazards that scripts or clips move: a kinematic body still takes part in trigger checks, but
// gravity and collisions do not push it off its path.
platform::Rigidbody2D* AddKinematicBody(GameObject& object) {
    auto* body = object.AddComponent<platform::Rigidbody2D>();
    body->SetBodyType(platform::RigidbodyType2D::Kinematic);
    return body;
}

// Takes half sizes and returns the corners counter-clockwise from the bottom left. Box(0.74, 0.22,
// {-0.02, 0}) runs from x -0.76 to 0.72 and from y -0.22 to 0.22.
std::vector<Vector2> Box(float halfWidth, float halfHeight, Vector2 centre = {}) {
    return {{centre.x - halfWidth, centre.y - halfHeight},
            {centre.x + halfWidth, centre.y - halfHeight},
            {centre.x + halfWidth, centre.y + halfHeight},
            {centre.x - halfWidth, centre.y + halfHeight}};
}

std::shared_ptr<AnimatorController> OneState(std::shared_ptr<AnimationClip> clip) {
    auto controller = std::make_shared<AnimatorController>();
    // The name is copied out before the call below: arguments are evaluated in no fixed order, so
    // reading clip->name() beside std::move(clip) could go through an emptied pointer. The clip
    // must not be null.
    std::string name = clip->name();
    controller->AddState(std::move(name), std::move(clip));
    return controller;
}

// ---- Log --------------------------------------------------------------------------------------------

std::shared_ptr<const AnimatorController> FlameController() {
    // The static local builds the controller on the first call only, so burning logs share one
    // clip. Nine frames of 0.08 s fill the 0.72 s loop exactly: the last starts at 0.64 and holds
    // to the end. The index wraps by kFlameFrames, so the art may have fewer pictures than the
    // clip has steps.
    static const auto controller = [] {
        auto clip = std::make_shared<AnimationClip>("Flicker", 0.72f, true);
        std::vector<std::pair<float, std::shared_ptr<platform::Sprite>>> frames;
        for (int i = 0; i < 9; ++i) {
            frames.emplace_back(
                0.08f * static_cast<float>(i),
                Art::SpriteLibrary::Get("fire_flame_" + std::to_string(i % Art::FireArt::kFlameFrames)));
        }
        clip->AddSpriteTrack("", std::move(frames));
        // The first and last keys are equal, so the flame's height does not jump when the clip
        // loops.
        clip->AddTrack("", AnimatedProperty::LocalScaleY,
                       AnimationCurve({{0.0f, 0.55f}, {0.36f, 0.68f}, {0.72f, 0.55f}}));
        return std::shared_ptr<const AnimatorController>(OneState(clip));
    }();
    return controller;
}

void AddAshPuff(GameObject& object, int count, float size, float speed) {
    platform::ParticleSystem* dust = AddParticles(object, "log_dust", kOrderDust, false);
    // One short burst instead of a stream: the rate is the wanted count divided by the 0.1 s
    // duration, so a count of 14 gives 140 per second for 0.1 s, about 14 puffs. Change the
    // duration and the divisor together, or the count drifts.
    dust->main.loop = false;
    dust->main.duration = 0.1f;
    dust->main.startLifetime = {0.5f, 0.9f};
    dust->main.startSpeed = {speed * 0.4f, speed};
    dust->main.startSize = {size * 0.6f, size};
    dust->main.startRotation = {0.0f, 360.0f};
    // Slightly negative gravity lets the ash drift upward instead of dropping.
    dust->main.gravityModifier = -0.02f;
    dust->emission.rateOverTime = static_cast<float>(count) / 0.1f;
    dust->shape.radius = 0.3f;
    dust->overLifetime.startSize = 0.7f;
    dust->overLifetime.endSize = 1.6f;
    object.AddComponent<rockParticles>();
}

void BuildLog(GameObject& root, int variant) {
    root.SetLayer(HazardSceneParts::kLayerHazards);
    AddSprite(root, "log_body_" + std::to_string(variant), kOrderHazard);
    // No kinematic type is set here, unlike on the other hazards, so physics drives the fall and
    // the mass counts in collisions.
    auto* body = root.AddComponent<platform::Rigidbody2D>();
    body->SetMass(kLogMass);
    root.AddComponent<platform::PolygonCollider2D>()->SetPoints(Box(0.74f, 0.22f, {-0.02f, 0.0f}));
    auto* script = root.AddComponent<Log>();

    // Children 0 to 2: the pieces, along the log.
    const float places[] = {-0.48f, 0.0f, 0.48f};
    // The pieces lie ready inside the log but inactive, so they neither show nor collide while it
    // is whole. Their art is shifted by the variant: log 0 uses pieces 0, 1, 2 and log 1 uses 1,
    // 2, 0. The middle one is turned half round so that neighbours look less alike.
    for (int i = 0; i < 3; ++i) {
        GameObject* piece = SceneKit::Child(root, "WoodPiece", {places[i], 0.0f, -0.05f});
        piece->SetTag("woodPiece");
        piece->SetLayer(HazardSceneParts::kLayerFragments);
        piece->transform()->SetLocalEulerAngles({0.0f, 0.0f, i == 1 ? 180.0f : 0.0f});
        AddSprite(*piece, "log_piece_" + std::to_string((variant + i) % 3), kOrderHazard);
        piece->AddComponent<platform::Rigidbody2D>()->SetMass(kPieceMass);
        // At 0.52 wide and 0.48 apart the piece boxes overlap by 0.04, and together they cover x
        // -0.74 to 0.74, close to the whole log's own box.
        piece->AddComponent<platform::PolygonCollider2D>()->SetPoints(Box(0.26f, 0.16f));
        piece->SetActive(false);
    }
    // Child 3: a trail of ash while it falls, the swirly smoke line on its first child.
    GameObject* trail = SceneKit::Child(root, "SmokeTrail", {0.0f, 0.0f, 0.1f});
    platform::ParticleSystem* ash = AddParticles(*trail, "log_dust", kOrderTrail, false);
    ash->main.startLifetime = {0.4f, 0.8f};
    ash->main.startSpeed = {0.1f, 0.3f};
    ash->main.startSize = {0.2f, 0.35f};
    ash->emission.rateOverTime = 12.0f;
    ash->shape.radius = 0.4f;
    GameObject* lineObject = SceneKit::Child(*trail, "SmokeLine");
    auto* line = lineObject->AddComponent<platform::LineRenderer>();
    auto material = platform::Material::Create("Sprites/Default");
    material->SetMainTexture(Art::SpriteLibrary::Get("smoke_trail")->texture());
    line->SetMaterial(material);
    line->SetSortingLayerName(kSortingLayer);
    line->sortingOrder = kOrderTrail;
    line->startWidth = 0.4f;
    line->endWidth = 0.08f;
    line->startColor = Color(0.35f, 0.32f, 0.3f, 0.55f);
    line->endColor = Color(0.35f, 0.32f, 0.3f, 0.0f);
    // Tiling repeats the smoke texture along the line, so a longer trail does not stretch it.
    line->textureMode = platform::LineTextureMode::Tile;
    lineObject->AddComponent<swirlySmoke>();
    // The flame licking along its top, held upright while the log spins.
    GameObject* flame = SceneKit::Child(root, "Flame", {0.12f, 0.05f, -0.1f});
    AddSprite(*flame, "fire_flame_0", kOrderFlame);
    // The y scale matches the first key of the flicker clip, so the flame does not change size
    // when the animator takes over.
    flame->transform()->localScale = {0.6f, 0.55f, 1.0f};
    flame->AddComponent<platform::Animator>()->controller = FlameController();
    // Flame and dust are handed to the script as references, so they do not depend on the child
    // indices that the pieces and the trail have.
    script->fire = flame;
    // The ash cloud of the impact.
    GameObject* dust = SceneKit::Child(root, "ImpactDust", {0.0f, 0.0f, -0.1f});
    AddAshPuff(*dust, 14, 0.9f, 1.4f);
    // Built inactive, because the puff emits only once and must keep that burst for the impact.
    dust->SetActive(false);
    script->smoke = dust;
}

// ---- Plant ------------------------------------------------------------------------------------------

std::shared_ptr<const AnimatorController> PlantController() {
    // The three states hand over without a jump: wait holds y at 0, the rise starts at 0,
    // overshoots to 7.5 at 0.8 s and settles at 7.15 at 1.1 s, and the lunge starts and ends at
    // 7.15. The clips hold no transitions; the events at the ends of wait and rise tell the script
    // when each is over.
    static const auto controller = [] {
        // Waits below the screen for a moment, then the event starts the rise.
        auto wait = std::make_shared<AnimationClip>("wait", 0.1f);
        wait->AddTrack("", AnimatedProperty::LocalPositionY, AnimationCurve::Linear(0.0f, 0.0f, 0.1f, 0.0f));
        wait->AddEvent(0.1f, "startPlant");
        auto rise = std::make_shared<AnimationClip>("start_anim", 1.1f);
        rise->AddTrack("", AnimatedProperty::LocalPositionY,
                       AnimationCurve({{0.0f, 0.0f}, {0.8f, kPlantRiseY + 0.35f}, {1.1f, kPlantRiseY}}));
        rise->AddEvent(1.1f, "endStart");
        // The lunge of the bite.
        auto lunge = std::make_shared<AnimationClip>("attack_anim", 0.45f);
        lunge->AddTrack(
            "", AnimatedProperty::LocalPositionY,
            AnimationCurve({{0.0f, kPlantRiseY}, {0.12f, kPlantRiseY + 0.4f}, {0.45f, kPlantRiseY}}));
        auto made = std::make_shared<AnimatorController>();
        made->AddState("wait", wait);
        made->AddState("start_anim", rise);
        made->AddState("attack_anim", lunge);
        return made;
    }();
    return controller;
}

void BuildPlant(GameObject& root) {
    // The clips write the local position of this child, so the plant needs a root above it: the
    // root keeps the place where the plant was put and the child moves relative to it.
    GameObject* object = SceneKit::Child(root, "MeatPlant");
    object->SetLayer(HazardSceneParts::kLayerHazards);
    auto* skeleton = object->AddComponent<platform::SkeletonAnimation>();
    skeleton->SetSkeletonData(Art::PlantArt::Skeleton());
    skeleton->SetSortingLayerName(kSortingLayer);
    skeleton->sortingOrder = kOrderPlant;
    skeleton->loop = true;
    skeleton->SetAnimationName(Art::PlantArt::kIdleAttack);
    AddKinematicBody(*object);
    auto* mouth = object->AddComponent<platform::CircleCollider2D>();
    // The mouth only detects the character. It sits on the moving object and not on a bone, so it
    // follows the rise and the lunge but not the skeleton's own motion.
    mouth->SetIsTrigger(true);
    mouth->SetRadius(0.55f);
    mouth->SetOffset({0.0f, Art::PlantArt::kHingeY + Art::PlantArt::kMouthY});
    // The stalk and its leaves, behind the character (the trap is drawn over it).
    GameObject* stalk = SceneKit::Child(*object, "Stalk", {0.0f, Art::PlantArt::kHingeY - 3.3f, 0.05f});
    AddSprite(*stalk, "plant_stem", kOrderStalk);
    // One leaf picture serves both sides: the negative x scale mirrors it on the left, and the
    // tilt changes sign with the side. The left leaf sits at y -0.6 and the right one at -1.6, so
    // they do not pair up.
    for (float side : {-1.0f, 1.0f}) {
        GameObject* leaf = SceneKit::Child(*stalk, "Leaf", {side * 0.55f, side < 0.0f ? -0.6f : -1.6f, 0.0f});
        leaf->transform()->localScale = {side, 1.0f, 1.0f};
        leaf->transform()->SetLocalEulerAngles({0.0f, 0.0f, side * 25.0f});
        AddSprite(*leaf, "plant_leaf", kOrderStalk);
    }
    // The closed jaws, under the mouth bone.
    platform::Transform* bone = object->transform()->GetChild(0)->GetChild(0);
    for (float side : {-1.0f, 1.0f}) {
        GameObject* jaw = SceneKit::Child(*bone->gameObject(), side < 0.0f ? "JawL" : "JawR");
        jaw->SetLayer(HazardSceneParts::kLayerHazards);
        // Each box is 0.7 wide and centred 0.45 from the middle, so the inner edges lie at -0.1
        // and 0.1 and leave a gap of 0.2 between the jaws. They are not marked as triggers, unlike
        // the mouth.
        jaw->AddComponent<platform::PolygonCollider2D>()->SetPoints(
            Box(0.35f, 1.0f, {side * 0.45f, Art::PlantArt::kGulletY}));
    }
    object->AddComponent<platform::Animator>()->controller = PlantController();
    auto* plant = object->AddComponent<meatPlant>();
    // The script gets the skeleton's animation names from the art, so a rename there reaches it
    // without a change in the script.
    plant->eat = std::string(Art::PlantArt::kEat);
    plant->idle = std::string(Art::PlantArt::kIdle);
    plant->attack = std::string(Art::PlantArt::kAttack);
    plant->idleAttack = std::string(Art::PlantArt::kIdleAttack);
}

// ---- Bird and gas -----------------------------------------------------------------------------------

void BuildGas(GameObject& root) {
    // The trigger sits on the root itself and keeps its radius of 0.9, while the puffs on the
    // child spread and grow. What harms the character is therefore not tied to how large the cloud
    // looks at a given moment.
    root.SetLayer(HazardSceneParts::kLayerHazards);
    AddKinematicBody(root);
    auto* trigger = root.AddComponent<platform::CircleCollider2D>();
    trigger->SetIsTrigger(true);
    trigger->SetRadius(0.9f);
    root.AddComponent<fart>();
    // Child 0: one burst of green puffs that swell and thin out.
    platform::ParticleSystem* cloud =
        AddParticles(*SceneKit::Child(root, "Cloud"), "gas_puff", kOrderGas, false);
    cloud->main.loop = false;
    cloud->main.duration = 0.15f;
    cloud->main.startLifetime = {2.2f, 3.2f};
    cloud->main.startSpeed = {0.15f, 0.6f};
    cloud->main.startSize = {0.6f, 1.1f};
    cloud->main.startRotation = {0.0f, 360.0f};
    cloud->main.gravityModifier = -0.01f;
    // 26 puffs in all, spread over the 0.15 s duration. The two figures of 0.15 have to stay
    // equal.
    cloud->emission.rateOverTime = 26.0f / 0.15f;
    cloud->shape.radius = 0.45f;
    cloud->overLifetime.startColor = Color(1.0f, 1.0f, 1.0f, 0.9f);
    cloud->overLifetime.startSize = 0.6f;
    cloud->overLifetime.endSize = 1.8f;
}

void BuildBird(GameObject& root) {
    // As with the plant, the moving parts sit on a child, which leaves the root as the fixed frame
    // of the flight.
    GameObject* object = SceneKit::Child(root, "BigBird");
    object->SetLayer(HazardSceneParts::kLayerHazards);
    auto* skeleton = object->AddComponent<platform::SkeletonAnimation>();
    skeleton->SetSkeletonData(Art::BirdArt::Skeleton());
    skeleton->SetSortingLayerName(kSortingLayer);
    skeleton->sortingOrder = kOrderHazard;
    skeleton->loop = true;
    skeleton->SetAnimationName(Art::BirdArt::kFlyDown);
    AddKinematicBody(*object);
    auto* trigger = object->AddComponent<platform::CircleCollider2D>();
    trigger->SetIsTrigger(true);
    trigger->SetRadius(Art::BirdArt::kRadius);
    auto* bird = object->AddComponent<bigBird>();
    bird->flyDown = std::string(Art::BirdArt::kFlyDown);
    bird->flyUp = std::string(Art::BirdArt::kFlyUp);
    bird->blowUp = std::string(Art::BirdArt::kBlowUp);
    // The bird carries the gas as a template, not as a child, so a cloud made from it is a
    // separate object that need not move with the bird or end with it.
    bird->fart = ForestSkySceneParts::GasTemplate();
}

// ---- Wind -------------------------------------------------------------------------------------------

std::shared_ptr<const AnimatorController> SwirlController() {
    static const auto controller = [] {
        auto clip = std::make_shared<AnimationClip>("swirl", 1.2f, true);
        // A turn of 300 degrees does not close the circle, so the angle jumps back when the clip
        // loops. The jump stays unseen because the alpha below is 0 at both ends.
        clip->AddTrack("", AnimatedProperty::LocalEulerZ, AnimationCurve::Linear(0.0f, 0.0f, 1.2f, -300.0f));
        clip->AddTrack("", AnimatedProperty::LocalScaleX,
                       AnimationCurve({{0.0f, 0.8f}, {0.5f, 2.2f}, {1.2f, 2.8f}}));
        clip->AddTrack("", AnimatedProperty::LocalScaleY,
                       AnimationCurve({{0.0f, 0.8f}, {0.5f, 2.2f}, {1.2f, 2.8f}}));
        clip->AddTrack("", AnimatedProperty::ColorA,
                       AnimationCurve({{0.0f, 0.0f}, {0.3f, 0.8f}, {0.9f, 0.6f}, {1.2f, 0.0f}}));
        // Fires at the moment the swirl is fully transparent, so a move made in answer to it
        // cannot be seen.
        clip->AddEvent(1.2f, "newPosition");
        return std::shared_ptr<const AnimatorController>(OneState(clip));
    }();
    return controller;
}

std::shared_ptr<const AnimatorController> SpikesController() {
    static const auto controller = [] {
        // The wall slides in from the side at the gust's start and back out as it dies down.
        auto in = std::make_shared<AnimationClip>("spikesIn_anim", 0.6f);
        // The track names the child "Art", so only the picture slides, by 0.8; the collider on the
        // parent stays where it is. The two clips mirror each other, and each begins where the
        // other ends.
        in->AddTrack("Art", AnimatedProperty::LocalPositionX,
                     AnimationCurve::EaseInOut(0.0f, 0.8f, 0.6f, 0.0f));
        auto out = std::make_shared<AnimationClip>("spikesOut_anim", 0.6f);
        out->AddTrack("Art", AnimatedProperty::LocalPositionX,
                      AnimationCurve::EaseInOut(0.0f, 0.0f, 0.6f, 0.8f));
        auto made = std::make_shared<AnimatorController>();
        made->AddState("spikesIn_anim", in);
        made->AddState("spikesOut_anim", out);
        return made;
    }();
    return controller;
}

void BuildSwirl(GameObject& root, const char* name) {
    GameObject* holder = SceneKit::Child(root, name);
    // The clip overwrites the swirl's own scale, so a lasting size has to be set on a holder. Here
    // it halves the clip's 0.8 to 2.8 into 0.4 to 1.4.
    holder->transform()->localScale = {0.5f, 0.5f, 1.0f};
    GameObject* effect = SceneKit::Child(*holder, "Swirl");
    platform::SpriteRenderer* sprite = AddSprite(*effect, "wind_swirl", kOrderSwirls);
    // Starts transparent, as the clip does, so the swirl does not flash before the animator's
    // first update.
    sprite->color = Color(1.0f, 1.0f, 1.0f, 0.0f);
    effect->transform()->localScale = {0.3f, 0.3f, 1.0f};
    effect->AddComponent<platform::Animator>()->controller = SwirlController();
    effect->AddComponent<windSwirl>();
}

void BuildWind(GameObject& root) {
    // Turned a quarter by the scheduler: its x runs up the screen and its y toward the left wall.
    root.SetLayer(HazardSceneParts::kLayerHazards);
    AddKinematicBody(root);
    auto* area = root.AddComponent<platform::BoxCollider2D>();
    area->SetIsTrigger(true);
    // Without this flag the effector ignores the collider. Through the quarter turn, the 7.0 runs
    // up the screen and the 7.4 across it, and the offset makes the area reach from 5.5 below the
    // root to 1.5 above it.
    area->SetUsedByEffector(true);
    area->SetSize({7.0f, 7.4f});
    area->SetOffset({-2.0f, 0.0f});
    auto* effector = root.AddComponent<platform::AreaEffector2D>();
    // Angle 0 is measured in the world, so the push goes right, toward the spikes. Measured from
    // the turned root it would push up the screen.
    effector->useGlobalAngle = true;
    effector->forceAngle = 0.0f;

    // Child 0: the streaks, off the left wall. A cone blows along its object's up axis, which points away
    // from the shaft here; the streaks fly the other way, so they cross it whichever side they start on.
    GameObject* streaks = SceneKit::Child(root, "Wind", {0.0f, 3.69f, 0.0f});
    platform::ParticleSystem* wisps = AddParticles(*streaks, "wind_streak", kOrderStreaks, false);
    wisps->shape.shapeType = platform::ParticleSystemShapeType::Cone;
    wisps->shape.angle = 4.0f;
    wisps->shape.radius = 3.4f;
    wisps->main.startSpeed = {-9.0f, -6.0f};
    wisps->main.startLifetime = {0.8f, 1.2f};
    wisps->main.startSize = {1.4f, 2.4f};
    wisps->main.startColor = Color(1.0f, 1.0f, 1.0f, 0.75f);
    wisps->overLifetime.endColor = Color(1.0f, 1.0f, 1.0f, 0.0f);
    // No streaks appear until this rate is raised; the system is only set up here.
    wisps->emission.rateOverTime = 0.0f;
    // Children 1 and 2: the swirl holders.
    BuildSwirl(root, "Swirls1");
    BuildSwirl(root, "Swirls2");
    // Child 3: the spike wall on the right wall, turned back upright.
    GameObject* spikes = SceneKit::Child(root, "Spikes", {0.0f, -2.925f, 0.0f});
    spikes->SetLayer(HazardSceneParts::kLayerHazards);
    // Cancels the root's quarter turn, so the collider box and the slide along x can be given in
    // upright screen terms.
    spikes->transform()->SetLocalEulerAngles({0.0f, 0.0f, -90.0f});
    spikes->AddComponent<platform::PolygonCollider2D>()->SetPoints(Box(0.32f, 1.75f, {-0.02f, 0.0f}));
    GameObject* art = SceneKit::Child(*spikes, "Art");
    AddSprite(*art, "spike_wall", kOrderHazard);
    spikes->AddComponent<platform::Animator>()->controller = SpikesController();
    root.AddComponent<windEnemy>();
}

// ---- UFO --------------------------------------------------------------------------------------------

std::shared_ptr<const AnimatorController> TiltController() {
    // Each lean ends at the angle where the brake of the same side starts, so the saucer does not
    // snap between them. Stopping on the right goes from -12 degrees through 4.8 at 0.25 s to 0 at
    // 0.6 s. The tracks name the child "Saucer", which keeps the beam beside it from tilting.
    static const auto controller = [] {
        auto made = std::make_shared<AnimatorController>();
        // Leaning into the flight and rocking back level as it brakes.
        auto lean = [&made](const char* name, float degrees) {
            auto clip = std::make_shared<AnimationClip>(name, 0.4f);
            clip->AddTrack("Saucer", AnimatedProperty::LocalEulerZ,
                           AnimationCurve::EaseInOut(0.0f, 0.0f, 0.4f, degrees));
            made->AddState(name, clip);
        };
        auto brake = [&made](const char* name, float degrees) {
            auto clip = std::make_shared<AnimationClip>(name, 0.6f);
            clip->AddTrack("Saucer", AnimatedProperty::LocalEulerZ,
                           AnimationCurve({{0.0f, degrees}, {0.25f, -degrees * 0.4f}, {0.6f, 0.0f}}));
            made->AddState(name, clip);
        };
        lean("getSpeed_R", -12.0f);
        lean("getSpeed_L", 12.0f);
        brake("stop_R", -12.0f);
        brake("stop_L", 12.0f);
        return made;
    }();
    return controller;
}

std::shared_ptr<const AnimatorController> BeamController() {
    // The clips meet at full size and full alpha: the start grows the beam to scale 1, the loop
    // swells its width to 1.08 and dims it to 0.75 before returning, and the end begins from 1.
    // The events at the close of start and end let the script move on; the sound events inside the
    // loop repeat on each pass.
    static const auto controller = [] {
        auto start = std::make_shared<AnimationClip>("beam_start", 0.35f);
        start->AddTrack("", AnimatedProperty::LocalScaleX, AnimationCurve({{0.0f, 0.1f}, {0.35f, 1.0f}}));
        start->AddTrack("", AnimatedProperty::LocalScaleY,
                        AnimationCurve::EaseInOut(0.0f, 0.05f, 0.35f, 1.0f));
        start->AddEvent(0.0f, "BeamSound1");
        start->AddEvent(0.35f, "evAnim");
        auto loop = std::make_shared<AnimationClip>("beam_loop", 0.6f, true);
        loop->AddTrack("", AnimatedProperty::LocalScaleX,
                       AnimationCurve({{0.0f, 1.0f}, {0.3f, 1.08f}, {0.6f, 1.0f}}));
        loop->AddTrack("", AnimatedProperty::ColorA,
                       AnimationCurve({{0.0f, 1.0f}, {0.3f, 0.75f}, {0.6f, 1.0f}}));
        loop->AddEvent(0.0f, "BeamSound2");
        loop->AddEvent(0.3f, "BeamSound3");
        auto end = std::make_shared<AnimationClip>("beam_end", 0.3f);
        end->AddTrack("", AnimatedProperty::LocalScaleX, AnimationCurve::Linear(0.0f, 1.0f, 0.3f, 0.05f));
        end->AddTrack("", AnimatedProperty::ColorA, AnimationCurve::Linear(0.0f, 1.0f, 0.3f, 0.0f));
        end->AddEvent(0.3f, "evAnimEnd");
        auto made = std::make_shared<AnimatorController>();
        made->AddState("beam_start", start);
        made->AddState("beam_loop", loop);
        made->AddState("beam_end", end);
        return made;
    }();
    return controller;
}

void BuildOvni(GameObject& root) {
    GameObject* object = SceneKit::Child(root, "Ovni");
    object->SetLayer(HazardSceneParts::kLayerHazards);
    // Child 0: the beam, hanging from under the saucer.
    GameObject* beam = SceneKit::Child(*object, "Beam", {0.0f, -0.3f, 0.05f});
    beam->SetLayer(HazardSceneParts::kLayerHazards);
    platform::SpriteRenderer* light = AddSprite(*beam, "ufo_beam", kOrderBeam);
    light->SetMaterial(platform::Material::Create("Sprites/Additive"));
    AddKinematicBody(*beam);
    auto* ray = beam->AddComponent<platform::BoxCollider2D>();
    ray->SetIsTrigger(true);
    // The trigger is narrower than the picture, and its offset makes it start 0.6 below the beam's
    // origin and end exactly at kBeamLength: the centre is at -L/2 - 0.3 and half the height is
    // L/2 - 0.3. As it sits on the animated object, it grows and shrinks with the beam.
    ray->SetSize({Art::UfoArt::kBeamWidth * 0.7f, Art::UfoArt::kBeamLength - 0.6f});
    ray->SetOffset({0.0f, -Art::UfoArt::kBeamLength * 0.5f - 0.3f});
    beam->AddComponent<platform::Animator>()->controller = BeamController();
    beam->AddComponent<beamOvni>();
    // Child 1: the saucer's skeleton, tilted by the flight animator.
    GameObject* saucer = SceneKit::Child(*object, "Saucer");
    auto* skeleton = saucer->AddComponent<platform::SkeletonAnimation>();
    skeleton->SetSkeletonData(Art::UfoArt::Skeleton());
    skeleton->SetSortingLayerName(kSortingLayer);
    skeleton->sortingOrder = kOrderHazard;
    skeleton->loop = true;
    skeleton->SetAnimationName(Art::UfoArt::kFlyIdle);
    object->AddComponent<platform::Animator>()->controller = TiltController();
    auto* ufo = object->AddComponent<ovni>();
    ufo->flyIdle = std::string(Art::UfoArt::kFlyIdle);
    ufo->shoot = std::string(Art::UfoArt::kShoot);
}

}  // namespace

void ForestSkySceneParts::RegisterShared() {
    // The static initialiser makes the registrations run once, however many templates are asked
    // for. It must not call a template function, since that would enter this initialiser again
    // while it is still running.
    static const bool registered = [] {
        Art::RockArt::Register();
        Art::FireArt::Register();
        Art::LogArt::Register();
        Art::PlantArt::Register();
        Art::BirdArt::Register();
        Art::WindArt::Register();
        Art::UfoArt::Register();
        return true;
    }();
    (void)registered;
}

Template ForestSkySceneParts::LogTemplate(int variant) {
    RegisterShared();
    // The variant is captured by value because the builder can run long after this call has
    // returned. It also picks the body sprite by number, so it must stay within 0 to kLogVariants
    // - 1.
    return Template("Log" + std::to_string(variant),
                    [variant](GameObject& root) { BuildLog(root, variant); });
}

Template ForestSkySceneParts::PlantTemplate() {
    RegisterShared();
    return Template("Plant", &BuildPlant);
}

Template ForestSkySceneParts::BirdTemplate() {
    RegisterShared();
    return Template("Bird", &BuildBird);
}

Template ForestSkySceneParts::GasTemplate() {
    RegisterShared();
    return Template("Fart", &BuildGas);
}

Template ForestSkySceneParts::WindTemplate() {
    RegisterShared();
    return Template("Wind", &BuildWind);
}

Template ForestSkySceneParts::OvniTemplate() {
    RegisterShared();
    return Template("Ovni", &BuildOvni);
}

void ForestSkySceneParts::Equip(EnemyGen& gen) {
    // Clearing first makes a second call replace the logs instead of doubling them; the other
    // templates are simply overwritten. The gas is not listed here because the bird brings it
    // along.
    gen.logs.clear();
    for (int i = 0; i < kLogVariants; ++i) {
        gen.logs.push_back(LogTemplate(i));
    }
    gen.plant = PlantTemplate();
    gen.bird = BirdTemplate();
    gen.wind = WindTemplate();
    gen.ovniOb = OvniTemplate();
}
