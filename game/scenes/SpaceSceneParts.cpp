/*
 * Describes the satellite with its two drones and ray, the three meteorites and the drone
 * explosion as templates: a name paired with a build function that fills a root object. Attach
 * stores the satellite and meteorites in an EnemyGen, while the explosion goes to the drones when
 * they are built. Every template getter runs RegisterShared first, so the art is registered before
 * a template can be used. Children are addressed by position, so the order in which the builders
 * add them is part of the result.
 */
#include "game/scenes/SpaceSceneParts.hpp"

#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/art/MeteoriteArt.hpp"
#include "game/art/RockArt.hpp"
#include "game/art/SatelliteArt.hpp"
#include "game/art/SpriteLibrary.hpp"
#include "game/hazards/EnemyGen.hpp"
#include "game/hazards/drone.hpp"
#include "game/hazards/droneElectricity.hpp"
#include "game/hazards/meteorite.hpp"
#include "game/hazards/meteoritePiece.hpp"
#include "game/hazards/rockParticles.hpp"
#include "game/hazards/satelliteDebris.hpp"
#include "game/scenes/HazardSceneParts.hpp"
#include "game/scenes/SceneKit.hpp"
#include "platform/anim/AnimationClip.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/anim/AnimatorController.hpp"
#include "platform/anim/SkeletonAnimation.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/CircleCollider2D.hpp"
#include "platform/physics/PolygonCollider2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/ParticleSystem.hpp"
#include "platform/render/Sprite.hpp"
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

// Only the drones' skeletons take their layer from here; sprites and particles go through the
// SceneKit helpers, which are given just an order.
constexpr const char* kSortingLayer = "Game";
// The satellite passes behind the character (its body draws at 21); meteorites fall over it, with the
// boulders.
constexpr int kOrderSatellite = 18;
// Shared by the drones and the wreck's sparks: one above the wreck at 18, so both draw over it.
constexpr int kOrderDrone = 19;
constexpr int kOrderRay = 25;
constexpr int kOrderTail = 28;
constexpr int kOrderMeteorite = 29;
constexpr int kOrderSparks = 30;

// The body masses: three pieces together weigh 180 against the whole meteorite's 400, so changing
// one number shifts how the breakup feels.
constexpr float kMeteoriteMass = 400.0f;
constexpr float kPieceMass = 60.0f;
// Set in the drone's own space, before its scale: 0.26 * 1.25 comes to 0.325 in the satellite's
// units.
constexpr float kDroneRadius = 0.26f;
constexpr float kDroneScale = 1.25f;

constexpr auto AddSprite = &SceneKit::AddGameSprite;

constexpr auto AddParticles = &SceneKit::AddGameParticles;

// One burst of particles that removes its object when they have died away.
void AddBurst(GameObject& object, std::string_view sprite, bool additive, int count, float size, float speed,
              float life) {
    platform::ParticleSystem* burst = AddParticles(object, sprite, kOrderSparks, additive);
    burst->main.loop = false;
    burst->main.duration = 0.1f;
    // Lives run from half of life up to life, so the last particle is gone about 0.1 + life
    // seconds after the start, which is 1.1 s for a life of 1.
    burst->main.startLifetime = {life * 0.5f, life};
    burst->main.startSpeed = {speed * 0.3f, speed};
    burst->main.startSize = {size * 0.5f, size};
    burst->main.startRotation = {0.0f, 360.0f};
    // Spreads count over the 0.1 s of emission: a count of 24 becomes a rate of 240 per second.
    burst->emission.rateOverTime = static_cast<float>(count) / 0.1f;
    burst->shape.radius = 0.15f;
    burst->overLifetime.startSize = 1.0f;
    burst->overLifetime.endSize = 0.4f;
    object.AddComponent<rockParticles>();
}

// Corners run counterclockwise from (radius, 0) at equal angles, 72 degrees apart for five. The
// loop stops before a full turn, so the first point is not repeated at the end; zero corners give
// an empty list.
std::vector<Vector2> RoundPolygon(float radius, int corners) {
    std::vector<Vector2> points;
    for (int i = 0; i < corners; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(corners);
        points.emplace_back(radius * std::cos(a), radius * std::sin(a));
    }
    return points;
}

// ---- Satellite --------------------------------------------------------------------------------------

std::shared_ptr<const AnimatorController> RayController() {
    // Built on the first call and then shared by every ray; the pointer is to const because a
    // change would reach them all.
    static const auto controller = [] {
        // Sprite keys at 0, 0.06, 0.12 and so on while t stays below length, going round the
        // kRayFrames pictures and starting again at picture 0.
        auto frames = [](float length) {
            std::vector<std::pair<float, std::shared_ptr<platform::Sprite>>> keys;
            int frame = 0;
            for (float t = 0.0f; t < length; t += 0.06f) {
                keys.emplace_back(t, Art::SpriteLibrary::Get("satellite_ray_" + std::to_string(frame)));
                frame = (frame + 1) % Art::SatelliteArt::kRayFrames;
            }
            return keys;
        };
        // Resting: nothing plays, so nothing is called before the drones ask for the arc.
        auto off = std::make_shared<AnimationClip>("off", 0.1f, true);
        auto start = std::make_shared<AnimationClip>("start_electricity", 0.3f);
        start->AddSpriteTrack("", frames(0.3f));
        // Alpha flickers from 0 through 0.8 and 0.2 to 1 while the height grows from 0.2 to 1.
        // Both end at the values the "electricity" clip starts with, so the handover shows no
        // jump.
        start->AddTrack("", AnimatedProperty::ColorA,
                        AnimationCurve({{0.0f, 0.0f}, {0.1f, 0.8f}, {0.15f, 0.2f}, {0.3f, 1.0f}}));
        start->AddTrack("", AnimatedProperty::LocalScaleY, AnimationCurve::Linear(0.0f, 0.2f, 0.3f, 1.0f));
        // Placed at the clip's very end, when the arc has reached full height and alpha. It is
        // found by name, so the string must match the receiving method.
        start->AddEvent(0.3f, "Elect");
        auto loop = std::make_shared<AnimationClip>("electricity", 0.36f, true);
        loop->AddSpriteTrack("", frames(0.36f));
        // Alpha here and the height below begin and end at 1, which keeps the repeat seamless.
        loop->AddTrack(
            "", AnimatedProperty::ColorA,
            AnimationCurve({{0.0f, 1.0f}, {0.1f, 0.75f}, {0.2f, 1.0f}, {0.28f, 0.85f}, {0.36f, 1.0f}}));
        loop->AddTrack("", AnimatedProperty::LocalScaleY,
                       AnimationCurve({{0.0f, 1.0f}, {0.12f, 1.15f}, {0.24f, 0.9f}, {0.36f, 1.0f}}));
        auto end = std::make_shared<AnimationClip>("end_electricity", 0.3f);
        end->AddSpriteTrack("", frames(0.3f));
        end->AddTrack("", AnimatedProperty::ColorA, AnimationCurve::Linear(0.0f, 1.0f, 0.3f, 0.0f));
        // The height stops at 0.3 and not at 0; the alpha track is what makes the arc vanish.
        end->AddTrack("", AnimatedProperty::LocalScaleY, AnimationCurve::Linear(0.0f, 1.0f, 0.3f, 0.3f));
        end->AddEvent(0.3f, "endElect");
        auto made = std::make_shared<AnimatorController>();
        made->AddState("off", off);
        made->AddState("start_electricity", start);
        made->AddState("electricity", loop);
        made->AddState("end_electricity", end);
        return made;
    }();
    return controller;
}

// The sign of x picks the side and the facing: a positive x gives a negative x scale, which
// mirrors the drone. Both drones share the ray's height, kDroneY.
void BuildDrone(GameObject& satellite, const char* name, float x) {
    GameObject* object = SceneKit::Child(satellite, name, {x, SpaceSceneParts::kDroneY, -0.05f});
    object->SetLayer(HazardSceneParts::kLayerHazards);
    // The drone on the right faces the other way, its prong toward the ray.
    object->transform()->localScale = {x > 0.0f ? -kDroneScale : kDroneScale, kDroneScale, 1.0f};
    auto* skeleton = object->AddComponent<platform::SkeletonAnimation>();
    skeleton->SetSkeletonData(Art::SatelliteArt::DroneSkeleton());
    skeleton->sharedMaterial = platform::Material::Create("Sprites/Default");
    skeleton->SetSortingLayerName(kSortingLayer);
    skeleton->sortingOrder = kOrderDrone;
    skeleton->loop = true;
    // Kinematic, so gravity and collisions do not push the drone off its place beside the
    // satellite.
    object->AddComponent<platform::Rigidbody2D>()->SetBodyType(platform::RigidbodyType2D::Kinematic);
    object->AddComponent<platform::CircleCollider2D>()->SetRadius(kDroneRadius);
    auto* script = object->AddComponent<drone>();
    // The script gets its animations by name, so these strings have to be names that DroneSkeleton
    // provides.
    script->Idle = std::string(Art::SatelliteArt::kIdle);
    script->Attack = std::string(Art::SatelliteArt::kAttack);
    script->iniAttack = std::string(Art::SatelliteArt::kIniAttack);
    script->stopAttack = std::string(Art::SatelliteArt::kStopAttack);
    script->explosion = SpaceSceneParts::ExplosionTemplate();
}

// Has to come after both drones, which makes the ray child 2 of the satellite.
void BuildRay(GameObject& satellite) {
    GameObject* ray = SceneKit::Child(satellite, "Electricity", {0.0f, SpaceSceneParts::kDroneY, -0.1f});
    ray->SetLayer(HazardSceneParts::kLayerHazards);
    platform::SpriteRenderer* sprite = AddSprite(*ray, "satellite_ray_0", kOrderRay);
    sprite->SetMaterial(platform::Material::Create("Sprites/Additive"));
    ray->AddComponent<platform::Rigidbody2D>()->SetBodyType(platform::RigidbodyType2D::Kinematic);
    auto* trigger = ray->AddComponent<platform::BoxCollider2D>();
    // A trigger reports overlaps without pushing anything, so the arc can touch bodies without
    // blocking them.
    trigger->SetIsTrigger(true);
    trigger->SetSize({Art::SatelliteArt::kRayLength, 0.24f});
    // The animator sits on the sprite's own object, because the controller's tracks use the empty
    // path.
    ray->AddComponent<platform::Animator>()->controller = RayController();
    ray->AddComponent<droneElectricity>()->smoke = HazardSceneParts::SmokeTrailTemplate();
}

// The order of children is fixed: drones 0 and 1, ray 2, wreck 3, sparks 4. A new part belongs at
// the end.
void BuildSatellite(GameObject& root) {
    root.AddComponent<satelliteDebris>();
    BuildDrone(root, "Drone1", -SpaceSceneParts::kDroneX);
    BuildDrone(root, "Drone2", SpaceSceneParts::kDroneX);
    BuildRay(root);
    GameObject* wreck = SceneKit::Child(root, "Wreck", {0.0f, -0.1f, 0.0f});
    wreck->transform()->localScale = {1.4f, 1.4f, 1.0f};
    AddSprite(*wreck, "satellite_body", kOrderSatellite);
    // Child 4: sparks spitting from the wreck's scorched hole.
    GameObject* sparks = SceneKit::Child(root, "Sparks", {0.1f, -0.2f, -0.05f});
    platform::ParticleSystem* spit = AddParticles(*sparks, "space_spark", kOrderDrone, true);
    // Simulated locally, so the sparks move along with the wreck and do not trail behind it.
    spit->main.simulationSpace = platform::ParticleSystemSimulationSpace::Local;
    spit->main.startLifetime = {0.2f, 0.45f};
    spit->main.startSpeed = {0.4f, 1.2f};
    spit->main.startSize = {0.05f, 0.12f};
    spit->main.startColor = Color(0.75f, 0.92f, 1.0f, 1.0f);
    spit->emission.rateOverTime = 7.0f;
    spit->shape.radius = 0.05f;
}

// ---- Meteorite --------------------------------------------------------------------------------------

void BuildPiece(GameObject& parent, int index, int variant) {
    // One place per piece, so index must be 0 to 2 and meteorite::kPieces may not exceed three
    // without more entries.
    const Vector3 places[] = {{-0.2f, 0.15f, -0.05f}, {0.21f, 0.12f, -0.05f}, {0.0f, -0.21f, -0.05f}};
    GameObject* piece = SceneKit::Child(parent, "MeteoritePiece", places[index]);
    piece->SetTag("meteorPiece");
    piece->SetLayer(HazardSceneParts::kLayerFragments);
    piece->transform()->SetLocalEulerAngles({0.0f, 0.0f, 80.0f * static_cast<float>(index)});
    // The offset by variant gives a meteorite three different pieces in a varying order: variant 2
    // uses pictures 2, 0 and 1.
    AddSprite(*piece, "meteorite_piece_" + std::to_string((variant + index) % 3), kOrderMeteorite);
    piece->AddComponent<platform::Rigidbody2D>()->SetMass(kPieceMass);
    piece->AddComponent<platform::PolygonCollider2D>()->SetPoints(RoundPolygon(0.18f, 5));
    auto* script = piece->AddComponent<meteoritePiece>();
    // First child: embers flung out where the meteorite broke.
    AddBurst(*SceneKit::Child(*piece, "BurstEmbers"), "meteorite_ember", true, 6, 0.22f, 1.6f, 0.6f);
    GameObject* smoke = SceneKit::Child(*piece, "PieceSmoke");
    AddBurst(*smoke, "rock_dust", false, 7, 0.5f, 0.5f, 0.9f);
    // Switched off separately, so waking the piece starts its embers but leaves the smoke for the
    // script to start.
    smoke->SetActive(false);
    script->smokeEffect = smoke;
    // The finished piece sleeps, with its body, collider and bursts, until something activates it.
    piece->SetActive(false);
}

// The variant, 0 to 2, goes into the sprite's name and shifts the pieces' pictures; size, mass and
// collider are the same for all three.
void BuildMeteorite(GameObject& root, int variant) {
    root.SetTag("meteor");
    root.SetLayer(HazardSceneParts::kLayerHazards);
    AddSprite(root, "meteorite_" + std::to_string(variant), kOrderMeteorite);
    auto* body = root.AddComponent<platform::Rigidbody2D>();
    body->SetBodyType(platform::RigidbodyType2D::Kinematic);
    body->SetMass(kMeteoriteMass);
    root.AddComponent<platform::CircleCollider2D>()->SetRadius(0.42f);
    root.AddComponent<meteorite>();
    // Pieces are added before the tail so that they take child positions 0 to 2.
    for (int i = 0; i < meteorite::kPieces; ++i) {
        BuildPiece(root, i, variant);
    }
    // Child 3: the fiery tail it drags, left in the world as it falls.
    GameObject* tail = SceneKit::Child(root, "Tail", {0.0f, 0.0f, 0.1f});
    platform::ParticleSystem* embers = AddParticles(*tail, "meteorite_ember", kOrderTail, true);
    embers->main.startLifetime = {0.3f, 0.6f};
    embers->main.startSpeed = {0.05f, 0.3f};
    embers->main.startSize = {0.35f, 0.7f};
    embers->emission.rateOverTime = 50.0f;
    embers->shape.radius = 0.28f;
    embers->overLifetime.startSize = 1.0f;
    embers->overLifetime.endSize = 0.2f;
}

// Smoke lives up to 1 s and sparks up to 0.6 s, so with 0.1 s of emission they end at about 1.1 s
// and 0.7 s; removing the root then cuts nothing short.
void BuildExplosion(GameObject& root) {
    // The smoke outlives the sparks, so it is the root: each removes its own object when it has died away.
    AddBurst(root, "rock_dust", false, 10, 0.7f, 1.0f, 1.0f);
    AddBurst(*SceneKit::Child(root, "Sparks", {0.0f, 0.0f, -0.05f}), "space_spark", true, 24, 0.3f, 4.0f,
             0.6f);
}

}  // namespace

// The static's initialiser runs once, on the first call; later calls find it set and register
// nothing again.
void SpaceSceneParts::RegisterShared() {
    static const bool registered = [] {
        Art::RockArt::Register();
        Art::SatelliteArt::Register();
        Art::MeteoriteArt::Register();
        return true;
    }();
    (void)registered;
}

Template SpaceSceneParts::SatelliteTemplate() {
    RegisterShared();
    return Template("SatelliteDebris", &BuildSatellite);
}

// The variant is captured by value, since the lambda is kept in the template after this call has
// returned.
Template SpaceSceneParts::MeteoriteTemplate(int variant) {
    RegisterShared();
    return Template("Meteorite" + std::to_string(variant),
                    [variant](GameObject& root) { BuildMeteorite(root, variant); });
}

Template SpaceSceneParts::ExplosionTemplate() {
    RegisterShared();
    return Template("DroneExplosion", &BuildExplosion);
}

// Replaces whatever the scheduler held. A meteorite's position in the list equals its variant.
void SpaceSceneParts::Attach(EnemyGen& gen) {
    gen.robot = SatelliteTemplate();
    gen.meteorites = {MeteoriteTemplate(0), MeteoriteTemplate(1), MeteoriteTemplate(2)};
}
