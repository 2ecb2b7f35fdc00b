/*
 * Assembles four alternative floors under one root object, each a child with a LavaController, a
 * trigger box, a painted body and its own surface dressing and particles. Build is the entry
 * point: through BuildKillFloor it registers the art, creates the four floor objects, dresses
 * them, links them to each other and switches off all but the first. It then hands that first
 * floor to the environment controller and to a rope system that already exists. Almost all
 * positions are local to the floor and measured from kTopY. The art has to be registered before
 * the helpers look pictures up by name, and the underground floor has to stay the root's first
 * child, because Build fetches it by index.
 */
#include "game/scenes/KillFloorSceneParts.hpp"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game/art/ArtPalette.hpp"
#include "game/art/KillFloorArt.hpp"
#include "game/art/SpriteLibrary.hpp"
#include "game/climbing/RacoonAnim.hpp"
#include "game/climbing/RopeGen.hpp"
#include "game/core/EnvironmentController.hpp"
#include "game/hazards/LavaController.hpp"
#include "game/hazards/Water.hpp"
#include "game/hazards/WaterDetector.hpp"
#include "game/scenes/HazardSceneParts.hpp"
#include "game/scenes/SceneKit.hpp"
#include "platform/anim/AnimationClip.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/anim/AnimatorController.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/Mesh.hpp"
#include "platform/render/MeshFilter.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/ParticleSystem.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/render/Texture.hpp"

using platform::AnimatedProperty;
using platform::AnimationClip;
using platform::AnimationCurve;
using platform::AnimatorController;
using platform::Color;
using platform::GameObject;
using platform::Vector3;

namespace {

// Drawing order in the "Game" layer: over the gears and the character, which sink into the floor.
constexpr int kOrderBack = 40;
// Higher numbers draw later, so the body covers the lower part of whatever uses kOrderBack and
// leaves visible what rises above its top edge.
constexpr int kOrderBody = 42;
// Strips draw over the body, which hides the body's straight upper edge behind the moving surface.
constexpr int kOrderSurface = 43;
constexpr int kOrderFront = 45;
constexpr int kOrderParticles = 46;

// The bodies reach this far below the top line, so a floor never shows its lower edge.
constexpr float kBodyDepth = 14.0f;
// Eight by fourteen cells over a depth of 14 make each row exactly one unit tall, with 9 * 15 =
// 135 vertices in all.
constexpr int kBodyColumns = 8;
constexpr int kBodyRows = 14;
// Picture sizes of the painted bodies in world units (100 pixels per unit).
constexpr float kBodyTileWidth = 2.56f;
constexpr float kBodyTileHeight = 5.12f;

// The name must be one the library knows, since the looked-up sprite is used at once. The
// reference belongs to that sprite and is good only while the sprite lives.
const std::shared_ptr<platform::Texture>& Texture(const char* sprite) {
    return Art::SpriteLibrary::Get(sprite)->texture();
}

// Each call makes a new material, so a property set on one floor's material leaves the others
// alone. The texture comes from the library, so a change to the texture itself reaches everything
// that draws with it.
std::shared_ptr<platform::Material> MaterialOf(const char* shader, const char* sprite) {
    auto material = platform::Material::Create(shader);
    material->SetMainTexture(Texture(sprite));
    return material;
}

// A grid from the top line down, so the body effects have vertices to light; its picture repeats.
std::shared_ptr<platform::Mesh> BodyMesh(float top) {
    auto mesh = platform::Mesh::Create();
    mesh->name = "KillFloorBody";
    // The extra 0.4 lets the body stick out 0.2 past kHalfWidth on both sides.
    const float width = KillFloorSceneParts::kHalfWidth * 2.0f + 0.4f;
    const float left = -width * 0.5f;
    // Both loops include their upper bound, because a grid needs one more line of vertices than it
    // has cells. Row 0 lies on the top line and the last row kBodyDepth below it.
    for (int row = 0; row <= kBodyRows; ++row) {
        const float down = kBodyDepth * static_cast<float>(row) / static_cast<float>(kBodyRows);
        for (int column = 0; column <= kBodyColumns; ++column) {
            const float across = width * static_cast<float>(column) / static_cast<float>(kBodyColumns);
            mesh->vertices.push_back({left + across, top - down, 0.0f});
            // The picture hangs from the top line: v is 1 there, 0 at 5.12 units down and about
            // -1.73 at the full 14. Values outside 0 to 1 are intended and need a repeating
            // texture, which AddBody sets.
            mesh->uv.push_back({across / kBodyTileWidth, 1.0f - down / kBodyTileHeight});
        }
    }
    // Vertices were stored row by row, so one row down is 9 entries further. The cell in row 1,
    // column 2 has a = 11, b = 12, c = 20 and d = 21.
    const int stride = kBodyColumns + 1;
    for (int row = 0; row < kBodyRows; ++row) {
        for (int column = 0; column < kBodyColumns; ++column) {
            const int a = row * stride + column;
            const int b = a + 1;
            const int c = a + stride;
            const int d = c + 1;
            // Both triangles share the diagonal from a to d and run clockwise as seen from the
            // front. Keep the same winding in both if the order is changed.
            mesh->triangles.insert(mesh->triangles.end(), {a, b, d, d, c, a});
        }
    }
    return mesh;
}

// The top is given in floor space, so a caller can lower the body under its surface dressing
// without moving the trigger box.
GameObject* AddBody(GameObject& floor, std::shared_ptr<platform::Material> material, float top) {
    GameObject* body = SceneKit::Child(floor, "Body", {0.0f, 0.0f, 0.1f});
    body->AddComponent<platform::MeshFilter>()->SetMesh(BodyMesh(top));
    auto* renderer = body->AddComponent<platform::MeshRenderer>();
    // This has to come before the material is moved into the renderer, as the parameter is empty
    // afterwards. Without repeat, the picture would not tile over the grid's coordinates.
    if (const auto& picture = material->mainTexture()) {
        picture->wrapMode = platform::TextureWrapMode::Repeat;
    }
    renderer->sharedMaterial = std::move(material);
    renderer->SetSortingLayerName("Game");
    renderer->sortingOrder = kOrderBody;
    return body;
}

// Without a material the renderer keeps the one it starts with. The renderer is returned so that
// callers can scale or tint it.
platform::SpriteRenderer* AddSprite(GameObject& object, const char* sprite, int order,
                                    std::shared_ptr<platform::Material> material = nullptr) {
    auto* renderer = object.AddComponent<platform::SpriteRenderer>();
    renderer->sprite = Art::SpriteLibrary::Get(sprite);
    renderer->SetSortingLayerName("Game");
    renderer->sortingOrder = order;
    if (material) {
        renderer->sharedMaterial = std::move(material);
    }
    return renderer;
}

// The emitters below fill this by position, so the field order is part of the contract: swapping
// two floats such as rate and gravity would still compile. Pairs in braces are the lower and upper
// bound of a value.
struct Emitter {
    const char* sprite;
    bool additive;
    float rate;
    platform::ParticleSystem::Value lifetime;
    platform::ParticleSystem::Value speed;
    platform::ParticleSystem::Value size;
    Color color;
    // Negative values let embers, bubbles and smoke drift upwards, while the lava spit uses 3.0 to
    // be pulled back down quickly.
    float gravity;
    float angle;
    float radius;
};

platform::ParticleSystem* AddParticles(GameObject& object, const Emitter& emitter) {
    auto* particles = object.AddComponent<platform::ParticleSystem>();
    particles->main.loop = true;
    particles->main.startLifetime = emitter.lifetime;
    particles->main.startSpeed = emitter.speed;
    particles->main.startSize = emitter.size;
    particles->main.startColor = emitter.color;
    particles->main.gravityModifier = emitter.gravity;
    // Particles already emitted stay on their own path in the world instead of being dragged along
    // when the floor moves.
    particles->main.simulationSpace = platform::ParticleSystemSimulationSpace::World;
    // The steady rates stay far below this cap: the busiest emitter makes 10 per second that live
    // up to 2 seconds, about 20 at once.
    particles->main.maxParticles = 80;
    particles->emission.rateOverTime = emitter.rate;
    particles->shape.angle = emitter.angle;
    particles->shape.radius = emitter.radius;
    particles->overLifetime.enabled = true;
    // Zero alpha at the end of life makes a particle fade out instead of popping away.
    particles->overLifetime.endColor = Color(1.0f, 1.0f, 1.0f, 0.0f);
    particles->overLifetime.endSize = 0.5f;
    particles->SetMaterial(
        MaterialOf(emitter.additive ? "Sprites/Additive" : "Sprites/Default", emitter.sprite));
    particles->SetSortingLayerName("Game");
    particles->sortingOrder = kOrderParticles;
    return particles;
}

// The box hangs from the top line: its centre lies half its height below kTopY, so its upper edge
// is exactly at kTopY. It is half a unit wider than the floor on either side and sits on the same
// object as the LavaController.
void AddKillTrigger(GameObject& floor) {
    auto* trigger = floor.AddComponent<platform::BoxCollider2D>();
    trigger->SetIsTrigger(true);
    trigger->SetSize({KillFloorSceneParts::kHalfWidth * 2.0f + 1.0f, kBodyDepth});
    trigger->SetOffset({0.0f, KillFloorSceneParts::kTopY - kBodyDepth * 0.5f});
}

// A loop that sways one value around its rest, for flames, foam and smoke.
std::shared_ptr<const AnimatorController> SwayController(
    const char* state, float length, std::vector<std::pair<AnimatedProperty, AnimationCurve>> tracks) {
    // All tracks share one looping clip. Their first and last keys must hold the same value, as in
    // the curves below, or the motion would jump at each restart.
    auto clip = std::make_shared<AnimationClip>(state, length, true);
    for (auto& [property, curve] : tracks) {
        clip->AddTrack("", property, curve);
    }
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState(state, clip);
    return controller;
}

// The controller may be shared by many objects, because speed and starting phase are kept per
// animator. The phase is a fraction of the clip, from 0 to below 1, and the controller must have
// at least one state.
void AddSway(GameObject& object, std::shared_ptr<const AnimatorController> controller, float speed,
             float phase) {
    auto* animator = object.AddComponent<platform::Animator>();
    animator->controller = std::move(controller);
    animator->speed = speed;
    // The state is read through the animator, because the parameter was emptied by the move above.
    animator->Play(animator->controller->states().front().name, 0, phase);
}

// The stage picks the growth rate and sets exactly one of the four flags, so it must be 0 to 3.
// All four floors start at the same height and speed.
LavaController& AddFloor(GameObject& root, const char* name, int stage) {
    GameObject* floor = SceneKit::Child(root, name, {0.0f, KillFloorSceneParts::kStartY, 0.0f});
    auto* lava = floor->AddComponent<LavaController>();
    lava->speed = KillFloorSceneParts::kStartSpeed;
    lava->speedMulti = KillFloorSceneParts::kSpeedGrowth[stage];
    lava->undergroundLava = stage == 0;
    lava->waterLava = stage == 1;
    lava->forestLava = stage == 2;
    lava->skyLava = stage == 3;
    AddKillTrigger(*floor);
    return *lava;
}

void BuildUnderground(LavaController& lava) {
    GameObject& floor = *lava.gameObject();
    const float top = KillFloorSceneParts::kTopY;
    // Child 0: the glowing body, which low graphics draws plainly; child 1: the heat, off in low graphics.
    // It reaches up under the surface strips, so no seam between two strips ever shows the shaft.
    AddBody(floor, MaterialOf("Gorvane/LavaBody", "killfloor_lava_body"), top - 0.15f);
    lava.lowQuality = MaterialOf("Sprites/Default", "killfloor_lava_body_low");
    // AddBody switches only the picture of the material it is given. This one would be drawn on
    // the same grid, so its picture has to repeat as well.
    lava.lowQuality->mainTexture()->wrapMode = platform::TextureWrapMode::Repeat;
    GameObject* heat = SceneKit::Child(floor, "Heat", {0.0f, top + 0.55f, -0.1f});
    platform::SpriteRenderer* glow =
        AddSprite(*heat, "killfloor_lava_glow", kOrderBack, platform::Material::Create("Sprites/Additive"));
    glow->transform()->localScale = {2.9f, 1.1f, 1.0f};
    // The offset is scaled by the parent's 1.1 and becomes -0.55, which cancels the parent's 0.55
    // and puts the embers right on the top line.
    GameObject* embers = SceneKit::Child(*heat, "Embers", {0.0f, -0.5f, 0.0f});
    // Undoes the glow's stretch, since 2.9 times 1 / 2.9 is 1, so the emitter keeps its own shape
    // and size. Change both scales together.
    embers->transform()->localScale = {1.0f / 2.9f, 1.0f / 1.1f, 1.0f};
    AddParticles(*embers, {"killfloor_ember",
                           true,
                           7.0f,
                           {1.2f, 2.2f},
                           {0.5f, 1.3f},
                           {0.06f, 0.14f},
                           Color(1.0f, 0.8f, 0.4f, 1.0f),
                           -0.05f,
                           30.0f,
                           3.2f});
    // Only this floor and the forest fire get a burning effect for the body; the water and the
    // smoke leave it unset.
    lava.firePrefab = HazardSceneParts::BodyFireTemplate();

    auto* surface = floor.AddComponent<Water>();
    // The floor's start height is added because the surface's heights are not local like the rest:
    // this is where the top line stands before the floor moves.
    const float worldTop = KillFloorSceneParts::kStartY + top;
    surface->left = -KillFloorSceneParts::kHalfWidth;
    surface->width = KillFloorSceneParts::kHalfWidth * 2.0f;
    surface->baseheight = worldTop;
    surface->bottom = worldTop - KillFloorSceneParts::kSurfaceDepth;
    surface->z = -0.05f;
    surface->wavetime = KillFloorSceneParts::kWaveFrames;
    surface->watermesh = KillFloorSceneParts::SurfaceStripTemplate(0);
    surface->watermesh2 = KillFloorSceneParts::SurfaceStripTemplate(1);
    surface->watermesh3 = KillFloorSceneParts::SurfaceStripTemplate(2);
    surface->watermesh4 = KillFloorSceneParts::SurfaceStripTemplate(3);
    // Each pass creates a separate material, so the frames of one can change without touching the
    // others. The calm one must stay last, because it is taken from the back of the list below.
    for (int i = 0; i < 5; ++i) {
        // Four flipbook materials run one at a time; the fifth, never animated, shows the calm cell.
        surface->lavaMaterials.push_back(MaterialOf("Gorvane/LavaSurface", "killfloor_lava_sheet"));
    }
    surface->mat = surface->lavaMaterials.back();

    // Lava spits from the surface now and then; a body falling in throws it higher.
    GameObject* splash = SceneKit::Child(floor, "Splash", {0.0f, top, -0.1f});
    platform::ParticleSystem* spit = AddParticles(*splash, {"killfloor_ember",
                                                            true,
                                                            3.0f,
                                                            {0.9f, 1.1f},
                                                            {9.0f, 9.0f},
                                                            {0.08f, 0.16f},
                                                            Color(1.0f, 0.7f, 0.3f, 1.0f),
                                                            3.0f,
                                                            12.0f,
                                                            3.3f});
    // Replaces the 0.5 set by AddParticles, so the drops keep most of their size as they fall.
    spit->overLifetime.endSize = 0.8f;
    surface->splash = splash;

    // Detectors along the top line report bodies falling in at their own x.
    constexpr int kDetectors = 8;
    // Eight equal boxes cover the width without gaps: the first centre lies half a step inside the
    // left edge and the last half a step inside the right edge.
    const float step = KillFloorSceneParts::kHalfWidth * 2.0f / static_cast<float>(kDetectors);
    for (int i = 0; i < kDetectors; ++i) {
        const float x = -KillFloorSceneParts::kHalfWidth + step * (static_cast<float>(i) + 0.5f);
        GameObject* detector = SceneKit::Child(floor, "Detector" + std::to_string(i), {x, top - 0.1f, 0.0f});
        auto* box = detector->AddComponent<platform::BoxCollider2D>();
        box->SetIsTrigger(true);
        // Centred 0.1 below the top line, the box spans from 0.3 below it to 0.1 above it and so
        // sticks out a little over the kill trigger.
        box->SetSize({step, 0.4f});
        detector->AddComponent<WaterDetector>();
    }
}

// This floor has no Water component; its surface is a single foam picture that rolls over the
// upper edge of the body.
void BuildUnderwater(LavaController& lava) {
    GameObject& floor = *lava.gameObject();
    const float top = KillFloorSceneParts::kTopY;
    auto body = MaterialOf("Gorvane/KillWater", "killfloor_water_body");
    body->SetFloat("_distance", 0.0f);
    AddBody(floor, body, top);
    GameObject* foam = SceneKit::Child(floor, "Foam", {0.0f, top - 0.12f, -0.1f});
    AddSprite(*foam, "killfloor_water_foam", kOrderFront)->transform()->localScale = {3.05f, 1.6f, 1.0f};
    // The clip writes the local position itself, not an offset, so the height keys have to include
    // the top line. They start at the foam's own resting place, which avoids a jump when the loop
    // begins.
    AddSway(
        *foam,
        SwayController(
            "Roll", 3.0f,
            {{AnimatedProperty::LocalPositionX,
              AnimationCurve({{0.0f, -0.12f}, {1.5f, 0.12f}, {3.0f, -0.12f}})},
             {AnimatedProperty::LocalPositionY,
              AnimationCurve(
                  {{0.0f, top - 0.12f}, {0.75f, top - 0.06f}, {2.25f, top - 0.16f}, {3.0f, top - 0.12f}})}}),
        1.0f, 0.0f);
    // Speed times lifetime gives a rise of about 1.4 to 3.4 units, so from 3 units down the slow
    // bubbles fade under the surface and only the fastest reach it.
    GameObject* bubbles = SceneKit::Child(floor, "Bubbles", {0.0f, top - 3.0f, -0.1f});
    AddParticles(*bubbles, {"killfloor_bubble",
                            false,
                            6.0f,
                            {1.6f, 2.4f},
                            {0.9f, 1.4f},
                            {0.08f, 0.2f},
                            Color(1.0f, 1.0f, 1.0f, 0.9f),
                            -0.02f,
                            8.0f,
                            3.3f});
}

void BuildForest(LavaController& lava) {
    GameObject& floor = *lava.gameObject();
    const float top = KillFloorSceneParts::kTopY;
    AddBody(floor, MaterialOf("Gorvane/LavaBody", "killfloor_fire_body"), top);
    lava.firePrefab = HazardSceneParts::BodyFireTemplate();
    GameObject* flames = SceneKit::Child(floor, "Flames", {0.0f, top - 0.25f, -0.1f});
    constexpr int kFlames = 11;
    // Height and width move against each other, for instance 1.18 tall and 0.92 wide at 0.15
    // seconds, so a tongue seems to stretch instead of grow. All flames share this one controller.
    const auto flicker = SwayController(
        "Flicker", 0.6f,
        {{AnimatedProperty::LocalScaleY,
          AnimationCurve({{0.0f, 1.0f}, {0.15f, 1.18f}, {0.3f, 0.9f}, {0.45f, 1.1f}, {0.6f, 1.0f}})},
         {AnimatedProperty::LocalScaleX,
          AnimationCurve({{0.0f, 1.0f}, {0.15f, 0.92f}, {0.3f, 1.06f}, {0.45f, 0.95f}, {0.6f, 1.0f}})},
         {AnimatedProperty::LocalEulerZ, AnimationCurve({{0.0f, -3.0f}, {0.3f, 4.0f}, {0.6f, -3.0f}})}});
    for (int i = 0; i < kFlames; ++i) {
        // Dividing by one less than the count puts the first flame on the left edge and the last
        // on the right edge; flame 5 of 0 to 10 stands in the middle.
        const float t = static_cast<float>(i) / static_cast<float>(kFlames - 1);
        // The holder keeps the place and the base size, because the clip overwrites the scale of
        // the flame itself. Without it, every flame would end up equally tall.
        GameObject* holder = SceneKit::Child(
            *flames, "FlameSlot",
            {-KillFloorSceneParts::kHalfWidth + t * KillFloorSceneParts::kHalfWidth * 2.0f, 0.0f, 0.0f});
        // Tall and short tongues in turn, each flickering at its own pace.
        const float height = i % 2 == 0 ? 1.0f : 0.75f;
        holder->transform()->localScale = {0.9f, height, 1.0f};
        GameObject* flame = SceneKit::Child(*holder, "Flame");
        // Even, tall flames stand behind the body and odd, short ones in front of it, which gives
        // the fire depth.
        AddSprite(*flame, "killfloor_flame", i % 2 == 0 ? kOrderBack : kOrderFront);
        // The remainders spread speeds over 0.8 to 1.22 and phases over fifths of the clip; flame
        // 1 gets 1.15 and 0.6. The pair repeats only after 35 flames, so no two here move alike.
        AddSway(*flame, flicker, 0.8f + 0.07f * static_cast<float>((i * 5) % 7),
                static_cast<float>((i * 3) % 5) / 5.0f);
    }
    GameObject* embers = SceneKit::Child(floor, "Embers", {0.0f, top + 0.2f, -0.1f});
    AddParticles(*embers, {"killfloor_ember",
                           true,
                           10.0f,
                           {1.0f, 2.0f},
                           {0.8f, 1.8f},
                           {0.05f, 0.12f},
                           Color(1.0f, 0.75f, 0.35f, 1.0f),
                           -0.05f,
                           25.0f,
                           3.3f});
}

void BuildSky(LavaController& lava) {
    GameObject& floor = *lava.gameObject();
    const float top = KillFloorSceneParts::kTopY;
    // The body starts 0.3 below the top line so that the row of puffs can hide its straight edge.
    AddBody(floor, MaterialOf("Sprites/Default", "killfloor_smoke_body"), top - 0.3f);
    GameObject* puffs = SceneKit::Child(floor, "Puffs", {0.0f, top - 0.35f, -0.1f});
    constexpr int kPuffs = 9;
    const auto bob = SwayController(
        "Billow", 4.0f,
        {{AnimatedProperty::LocalPositionY, AnimationCurve({{0.0f, 0.0f}, {2.0f, 0.22f}, {4.0f, 0.0f}})},
         {AnimatedProperty::LocalScaleX, AnimationCurve({{0.0f, 1.0f}, {2.0f, 1.1f}, {4.0f, 1.0f}})},
         {AnimatedProperty::LocalScaleY, AnimationCurve({{0.0f, 1.0f}, {2.0f, 1.08f}, {4.0f, 1.0f}})}});
    for (int i = 0; i < kPuffs; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(kPuffs - 1);
        // The clip sets the puff's height and scale outright, so the slot carries the place and
        // size. Odd slots sit 0.2 higher to break up the line.
        GameObject* slot =
            SceneKit::Child(*puffs, "PuffSlot",
                            {-KillFloorSceneParts::kHalfWidth + t * KillFloorSceneParts::kHalfWidth * 2.0f,
                             (i % 2) * 0.2f, 0.0f});
        // Every third puff is large while every second is in front, so the pattern of size and
        // depth repeats only after six.
        const float size = i % 3 == 0 ? 1.15f : 0.9f;
        slot->transform()->localScale = {size, size, 1.0f};
        GameObject* puff = SceneKit::Child(*slot, "Puff");
        // The puffs behind the body are tinted grey and the front ones left white, which sets the
        // two rows apart.
        AddSprite(*puff, "killfloor_smoke_puff", i % 2 == 0 ? kOrderBack : kOrderFront)->color =
            i % 2 == 0 ? Color(0.85f, 0.83f, 0.82f, 1.0f) : Color::white();
        // Speeds repeat after five puffs and phases after seven, so all nine differ. Puff 1 runs
        // at 0.94 and starts two sevenths into the clip.
        AddSway(*puff, bob, 0.7f + 0.08f * static_cast<float>((i * 3) % 5),
                static_cast<float>((i * 2) % 7) / 7.0f);
    }
    GameObject* smoke = SceneKit::Child(floor, "Smoke", {0.0f, top, -0.1f});
    AddParticles(*smoke, {"killfloor_smoke_puff",
                          false,
                          4.0f,
                          {2.0f, 3.0f},
                          {0.3f, 0.6f},
                          {0.5f, 0.9f},
                          Color(0.75f, 0.73f, 0.72f, 0.6f),
                          -0.01f,
                          20.0f,
                          3.3f});
}

}  // namespace

// The variant only changes the name, so 0 gives LavaStrip1; the four strips are otherwise alike.
// They carry no mesh or material when created.
platform::Template KillFloorSceneParts::SurfaceStripTemplate(int variant) {
    return platform::Template("LavaStrip" + std::to_string(variant + 1), [](GameObject& root) {
        root.AddComponent<platform::MeshFilter>();
        auto* renderer = root.AddComponent<platform::MeshRenderer>();
        renderer->SetSortingLayerName("Game");
        renderer->sortingOrder = kOrderSurface;
    });
}

GameObject& KillFloorSceneParts::BuildKillFloor(platform::Scene& scene) {
    Art::KillFloorArt::Register();
    GameObject* root = scene.CreateGameObject("KillFloor");
    // The order of these four calls fixes the child indices under the root.
    LavaController& underground = AddFloor(*root, "Underground", 0);
    LavaController& underwater = AddFloor(*root, "Underwater", 1);
    LavaController& forest = AddFloor(*root, "Forest", 2);
    LavaController& sky = AddFloor(*root, "Sky", 3);
    BuildUnderground(underground);
    BuildUnderwater(underwater);
    BuildForest(forest);
    BuildSky(sky);
    // Every floor gets the same three references, its own included where it is one of them. As
    // direct references, they still lead to a floor that is switched off.
    for (LavaController* floor : {&underground, &underwater, &forest, &sky}) {
        floor->water = underwater.gameObject();
        floor->forest = forest.gameObject();
        floor->sky = sky.gameObject();
    }
    // The later floors wait for the hand-over.
    underwater.gameObject()->SetActive(false);
    forest.gameObject()->SetActive(false);
    sky.gameObject()->SetActive(false);
    return *root;
}

LavaController& KillFloorSceneParts::Build(platform::Scene& scene, EnvironmentController& controller) {
    GameObject& root = BuildKillFloor(scene);
    // Index 0 is the underground floor, the first one BuildKillFloor adds.
    GameObject* underground = root.transform()->GetChild(0)->gameObject();
    controller.lava = underground;
    // The character's fire glow follows the underground floor; a rope system built earlier gets it too.
    if (RopeGen* ropes = controller.ropeGen.Get()) {
        ropes->lava = underground->transform();
        // A character built earlier keeps its own reference, so setting the one on the rope system
        // would not reach it.
        if (RacoonAnim* character = ropes->raccoonRef.Get()) {
            character->lava = ropes->lava;
        }
    }
    return *underground->GetComponent<LavaController>();
}
