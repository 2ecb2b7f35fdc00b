/*
 * Builds the climbing gears, bombs and smoke puffs as templates, then a field object that keeps a
 * ready pool of gears and bombs. BuildField registers the art and the label's alpha property
 * before it creates a template or a pooled object. A template's builder lays out the base, mover,
 * holder and gear chain first, then hangs the animators, particles and label on it and stores
 * pointers to them in the CogController. The animation clips find their targets by child name, so
 * names here and track paths must agree. Build runs BuildField and then links the field to the run
 * controller's other systems.
 */
#include "game/scenes/GearSceneParts.hpp"

#include <array>
#include <string>
#include <vector>

#include "game/art/ArtPalette.hpp"
#include "game/art/GearArt.hpp"
#include "game/art/SpriteLibrary.hpp"
#include "game/climbing/CogColliderController.hpp"
#include "game/climbing/CogController.hpp"
#include "game/climbing/CogGen.hpp"
#include "game/climbing/RopeGen.hpp"
#include "game/climbing/SwipeController.hpp"
#include "game/climbing/cogSmoke.hpp"
#include "game/climbing/gearSmoke.hpp"
#include "game/climbing/moveGear.hpp"
#include "game/core/EnvironmentController.hpp"
#include "game/core/ScoreController.hpp"
#include "game/menus/TutorialHelpBird.hpp"
#include "game/scenes/SceneKit.hpp"
#include "platform/anim/AnimatedProperties.hpp"
#include "platform/anim/AnimationClip.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/anim/AnimatorController.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/Mesh.hpp"
#include "platform/render/MeshFilter.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/ParticleSystem.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/render/TextLabel.hpp"

using Art::GearArt;
using Art::Hex;
using platform::AnimatedProperty;
using platform::AnimationClip;
using platform::AnimationCurve;
using platform::AnimatorController;
using platform::Color;
using platform::GameObject;
using platform::Vector3;

namespace {

// Drawing order inside the "Game" sorting layer: the gear's parts, then its effects and its label.
constexpr int kOrderSmoke = 9;
// Below the face, so the small wheel shows where it sticks out past the gear and is covered
// elsewhere.
constexpr int kOrderPinion = 10;
// Also under the face, which makes the glow read as a halo round the rim instead of a wash over
// the gear.
constexpr int kOrderGlow = 11;
constexpr int kOrderFace = 12;
constexpr int kOrderInner = 13;
constexpr int kOrderParticles = 14;
constexpr int kOrderExplosion = 16;
// Well above the explosion's 16, so the combo text stays readable over sparks and bursts.
constexpr int kOrderLabel = 30;

// Side of the face quad in local units. Art of size 200 would give 2.0, and FaceQuad would then
// put the corners at plus and minus 1.0.
constexpr float kFaceSize = GearArt::kGearSize / 100.0f;

// The kinds of the pooled gears in slot order: mostly red and green, now and then a special one. Slots 0
// and 1 become a fresh scene's starter gears, so they share a kind and the head start can link them.
constexpr std::array<CogType, 7> kPoolKinds = {CogType::RED,     CogType::RED, CogType::GREEN, CogType::GREEN,
                                               CogType::SPECIAL, CogType::RED, CogType::GREEN};

// The normal colour tints the face and the combo sparkle; the bright one feeds the face's effects
// and the glow.
struct KindLook {
    Color normal;
    Color bright;
};

// Red is the fallback for a kind without its own look. BOMB is listed for completeness:
// GearTemplate hands bombs to BombTemplate, which sets its own colours. With no default case, a
// compiler that warns about unhandled enum values can point out a new kind.
KindLook LookOf(CogType kind) {
    switch (kind) {
        case CogType::GREEN:
            return {GearArt::greenNormal, GearArt::greenBright};
        case CogType::SPECIAL:
            return {GearArt::specialNormal, GearArt::specialBright};
        case CogType::RED:
        case CogType::BOMB:
            break;
    }
    return {GearArt::redNormal, GearArt::redBright};
}

// The length is given apart from the keys, so a clip can outlast its last key. Dull_to_Bright5
// uses this: the glow is gone at 0.4 s and the event fires at 0.45 s.
std::shared_ptr<AnimationClip> Clip(std::string name, float length, bool loop = false) {
    return std::make_shared<AnimationClip>(std::move(name), length, loop);
}

// Puts one curve on both axes so the part keeps its proportions while it grows or shrinks.
void ScaleTrack(AnimationClip& clip, const std::string& path, const AnimationCurve& curve) {
    clip.AddTrack(path, AnimatedProperty::LocalScaleX, curve);
    clip.AddTrack(path, AnimatedProperty::LocalScaleY, curve);
}

// Fades go to the same colour at zero alpha rather than to black or white, so the hue does not
// shift on the way.
Color WithAlpha(Color c, float a) {
    return {c.r, c.g, c.b, a};
}

// The static's initialiser runs on the first call and is skipped afterwards, so building another
// field does not register the property twice.
void RegisterFields() {
    static const bool done = [] {
        // The name must stay equal to the one LabelController passes to its field tracks, and the
        // type must match too.
        platform::AnimatedProperties::Register<platform::TextLabel>(
            "color.a", [](platform::TextLabel& label, float value) { label.color.a = value; });
        return true;
    }();
    (void)done;
}

// Returns the renderer so the caller can still change its colour or material. The order counts
// within the "Game" layer, against the constants above.
platform::SpriteRenderer* SpriteOn(GameObject& object, const char* sprite, int order) {
    auto* renderer = object.AddComponent<platform::SpriteRenderer>();
    renderer->sprite = Art::SpriteLibrary::Get(sprite);
    renderer->SetSortingLayerName("Game");
    renderer->sortingOrder = order;
    return renderer;
}

// For parts whose controller is known when the template is built. The gear's movement and rotation
// animators are added without one, because their controllers differ between the left and right
// wall and a template has no wall yet.
platform::Animator* AnimatorOn(GameObject& object, std::shared_ptr<const AnimatorController> controller) {
    auto* animator = object.AddComponent<platform::Animator>();
    animator->controller = std::move(controller);
    return animator;
}

// One mesh shared by the faces of gears and bombs alike. Changing its vertices or uv at run time
// would change them together; differences between gears belong in the material.
const std::shared_ptr<platform::Mesh>& FaceQuad() {
    static const std::shared_ptr<platform::Mesh> quad = [] {
        auto mesh = platform::Mesh::Create();
        const float h = kFaceSize * 0.5f;
        // Corners run from bottom left, counter-clockwise, centred on the origin so the gear turns
        // about its middle. The uv list follows the same order, and both would have to be
        // reordered together.
        mesh->vertices = {{-h, -h, 0.0f}, {h, -h, 0.0f}, {h, h, 0.0f}, {-h, h, 0.0f}};
        mesh->uv = {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}};
        // Two triangles with the same winding, sharing the diagonal from bottom left to top right.
        mesh->triangles = {0, 1, 2, 0, 2, 3};
        mesh->name = "GearFace";
        return mesh;
    }();
    return quad;
}

// Makes a new material per call, so tuning one particle system's material leaves the others as
// they are. Additive suits hot sparks, which brighten what is behind them; dust needs ordinary
// blending to look solid.
std::shared_ptr<platform::Material> SparkMaterial(bool additive) {
    auto material = platform::Material::Create(additive ? "Sprites/Additive" : "Sprites/Default");
    material->SetMainTexture(Art::SpriteLibrary::Get("gear_spark")->texture());
    return material;
}

// Filled by position in AddMoverParts. Several neighbours share a type, so swapping two values
// still compiles and just looks wrong; keep the order when adding a field.
struct Burst {
    float duration;
    bool loop;
    // Particles per second, so duration times rate gives the size of one burst: 0.15 s at 160 is
    // 24 sparks.
    float rate;
    platform::ParticleSystem::Value lifetime;
    platform::ParticleSystem::Value speed;
    platform::ParticleSystem::Value size;
    Color color;
    // A negative value makes the particles drift up, as the combo sparkle does with -0.1.
    float gravity;
    float angle;
    bool additive;
};

// Applies what the gear effects have in common and leaves the system stopped. Callers may override
// a setting on the returned system, as the combo sparkle does with its shape and its cap.
platform::ParticleSystem* ParticlesOn(GameObject& object, const Burst& burst) {
    auto* particles = object.AddComponent<platform::ParticleSystem>();
    particles->main.duration = burst.duration;
    particles->main.loop = burst.loop;
    particles->main.startLifetime = burst.lifetime;
    particles->main.startSpeed = burst.speed;
    particles->main.startSize = burst.size;
    particles->main.startColor = burst.color;
    particles->main.gravityModifier = burst.gravity;
    // World space leaves particles where they were emitted while the mover slides toward the wall
    // or shrinks.
    particles->main.simulationSpace = platform::ParticleSystemSimulationSpace::World;
    // Pooled gears are switched on and off, and without this an effect could start just because
    // its gear became active.
    particles->main.playOnAwake = false;
    // Room to spare for the short bursts: the largest, 0.6 s at 50 a second, comes to 30.
    particles->main.maxParticles = 60;
    particles->emission.rateOverTime = burst.rate;
    particles->shape.angle = burst.angle;
    particles->shape.radius = 0.25f;
    particles->overLifetime.enabled = true;
    // Alpha reaches zero at the end of a particle's life, so it fades out instead of vanishing at
    // once.
    particles->overLifetime.endColor = Color(1.0f, 1.0f, 1.0f, 0.0f);
    particles->overLifetime.endSize = 0.4f;
    particles->SetMaterial(SparkMaterial(burst.additive));
    particles->SetSortingLayerName("Game");
    particles->sortingOrder = kOrderParticles;
    return particles;
}

// Built per kind, since the bright colour is baked into the keys. The tracks name the child
// "Glow", so the animator has to sit on that child's parent, the gear.
std::shared_ptr<const AnimatorController> ColorController(CogType kind) {
    // Drives the glow behind the gear: lit while it is the gear in progress, a white flash when it scores.
    const Color bright = LookOf(kind).bright;
    const Color white = Color::white();
    auto idle = Clip("Idle", 0.0f);
    idle->AddColorTrack("Glow", {{0.0f, WithAlpha(bright, 0.0f)}});
    // Ends at alpha 0.9. The two dimming clips below start from that same value, so going from lit
    // to dim shows no jump.
    auto toBright = Clip("Dull_to_Bright", 0.15f);
    toBright->AddColorTrack("Glow", {{0.0f, WithAlpha(bright, 0.0f)}, {0.15f, WithAlpha(bright, 0.9f)}});
    auto dim = Clip("Dull_to_Bright2", 0.3f);
    dim->AddColorTrack("Glow", {{0.0f, WithAlpha(bright, 0.9f)}, {0.3f, WithAlpha(bright, 0.0f)}});
    // A used gear ends its turn: it dims and sends itself out.
    auto spent = Clip("Dull_to_Bright5", 0.45f);
    spent->AddColorTrack("Glow", {{0.0f, WithAlpha(bright, 0.9f)}, {0.4f, WithAlpha(bright, 0.0f)}});
    // Fires 0.05 s after the glow's last key, when the gear is already dark.
    spent->AddEvent(0.45f, "FastExit");
    // The gear linked from flashes, fades, and leaves with its rope.
    auto linked = Clip("Bright_to_White", 1.25f);
    linked->AddColorTrack(
        "Glow",
        {{0.0f, WithAlpha(white, 1.0f)}, {0.3f, WithAlpha(bright, 0.7f)}, {1.2f, WithAlpha(bright, 0.0f)}});
    // Again 0.05 s after the last key, which is at 1.2 s.
    linked->AddEvent(1.25f, "FastExit");
    auto reached = Clip("Bright_to_White2", 0.3f);
    // Starts from the white flash but settles at bright 0.9, the lit level, so a gear that was
    // just reached stays lit and can be dimmed later without a jump.
    reached->AddColorTrack("Glow", {{0.0f, WithAlpha(white, 1.0f)}, {0.3f, WithAlpha(bright, 0.9f)}});

    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Idle", idle);
    controller->AddState("Dull_to_Bright", toBright);
    controller->AddState("Dull_to_Bright2", dim);
    controller->AddState("Dull_to_Bright5", spent);
    controller->AddState("Bright_to_White", linked);
    controller->AddState("Bright_to_White2", reached);
    return controller;
}

// Nothing in these states depends on the kind or the wall, so labels share a single controller,
// built on first use.
std::shared_ptr<const AnimatorController> LabelController() {
    static const std::shared_ptr<const AnimatorController> controller = [] {
        auto hidden = Clip("Hidden", 0.0f);
        hidden->AddFieldTrack<platform::TextLabel>("", "color.a",
                                                   AnimationCurve::Linear(0.0f, 0.0f, 0.01f, 0.0f));
        // Pops in, floats up toward the shaft and fades; the pop's scale also turns a mirrored label round.
        auto show = Clip("Show", 1.1f);
        // Overshoots to 1.15 at 0.12 s and settles at 1.0 by 0.22 s.
        ScaleTrack(*show, "", AnimationCurve({{0.0f, 0.4f}, {0.12f, 1.15f}, {0.22f, 1.0f}}));
        // The track sets the local height itself, not an offset. It starts at 0 because
        // AddMoverParts places the label at height 0; moving the label there would make it jump
        // when this plays. The sideways position is not animated.
        show->AddTrack("", AnimatedProperty::LocalPositionY, AnimationCurve::Linear(0.0f, 0.0f, 1.1f, 0.8f));
        // Linear keys keep the alpha flat at 1 between 0.08 s and 0.8 s and make the fade even.
        // The fade ends together with the rise, at 1.1 s.
        show->AddFieldTrack<platform::TextLabel>(
            "", "color.a",
            AnimationCurve({{0.0f, 0.0f, 0.0f, 0.0f, platform::Interpolation::Linear},
                            {0.08f, 1.0f, 0.0f, 0.0f, platform::Interpolation::Linear},
                            {0.8f, 1.0f, 0.0f, 0.0f, platform::Interpolation::Linear},
                            {1.1f, 0.0f}}));
        auto states = std::make_shared<AnimatorController>();
        states->AddState("Hidden", hidden);
        states->AddState("Show", show);
        return states;
    }();
    return controller;
}

// Shared by the bombs. The clip drives the explosion's own scale and alpha, and its two events
// mark the moments when other code can act.
std::shared_ptr<const AnimatorController> ExplosionController() {
    static const std::shared_ptr<const AnimatorController> controller = [] {
        auto idle = Clip("Idle", 0.0f);
        // Zero scale keeps the explosion invisible even if its object is switched on before the
        // burst is played.
        ScaleTrack(*idle, "", AnimationCurve::Linear(0.0f, 0.0f, 0.01f, 0.0f));
        auto boom = Clip("explosion2", 0.65f);
        ScaleTrack(*boom, "", AnimationCurve({{0.0f, 0.3f}, {0.14f, 1.25f}, {0.6f, 1.6f}}));
        boom->AddTrack("", AnimatedProperty::ColorA,
                       AnimationCurve({{0.0f, 1.0f}, {0.3f, 1.0f}, {0.6f, 0.0f}}));
        // Comes just before the scale peaks at 1.25 (0.14 s) while the alpha is still full, so a
        // change to the bomb underneath is hidden by the burst.
        boom->AddEvent(0.12f, "evGearBombMidExplosion");
        // After the alpha has reached zero at 0.6 s and before the clip ends at 0.65 s, so nothing
        // visible is cut off.
        boom->AddEvent(0.62f, "evGearBombExplosionEnd");
        auto states = std::make_shared<AnimatorController>();
        states->AddState("Idle", idle);
        states->AddState("explosion2", boom);
        return states;
    }();
    return controller;
}

// Loops, and its first and last keys are both 0.25, so the warning light breathes without a step
// at the wrap.
std::shared_ptr<const AnimatorController> PulseController() {
    static const std::shared_ptr<const AnimatorController> controller = [] {
        auto pulse = Clip("Pulse", 0.8f, true);
        pulse->AddTrack("", AnimatedProperty::ColorA,
                        AnimationCurve({{0.0f, 0.25f}, {0.4f, 0.85f}, {0.8f, 0.25f}}));
        auto states = std::make_shared<AnimatorController>();
        states->AddState("Pulse", pulse);
        return states;
    }();
    return controller;
}

std::shared_ptr<const AnimatorController> SmokeController() {
    static const std::shared_ptr<const AnimatorController> controller = [] {
        auto states = std::make_shared<AnimatorController>();
        // A state without a clip changes nothing, so the puff keeps the zero alpha it got in
        // SmokeTemplate until a named state plays.
        states->AddState("Idle", nullptr);
        // The text is both the state's name and the clip's name. A new environment needs a row
        // here before its puff can be played.
        const std::pair<const char*, Color> looks[] = {{"underground", Hex(0x9C8A7A)},
                                                       {"water", Hex(0x9FC6E0)},
                                                       {"forest", Hex(0xA9B98E)},
                                                       {"sky", Hex(0xF2F4F7)},
                                                       {"space", Hex(0xB59CE0)}};
        for (const auto& [name, tint] : looks) {
            auto puff = Clip(name, 1.0f);
            ScaleTrack(*puff, "", AnimationCurve({{0.0f, 0.45f}, {0.35f, 1.0f}, {1.0f, 1.3f}}));
            // Appears within 0.12 s, then thins out over the remaining 0.88 s while it goes on
            // growing.
            puff->AddColorTrack("", {{0.0f, WithAlpha(tint, 0.0f)},
                                     {0.12f, WithAlpha(tint, 0.9f)},
                                     {1.0f, WithAlpha(tint, 0.0f)}});
            // At the very end, when the alpha is back to zero, so the removal does not show.
            puff->AddEvent(1.0f, "evDestroy");
            states->AddState(name, puff);
        }
        return states;
    }();
    return controller;
}

// The parts every gear has below its gear object's siblings: the pinion, particles and the combo label.
void AddMoverParts(GameObject& mover, CogController& cog, Color look) {
    // Hangs on the mover rather than the gear, so it follows the movement clips but is not carried
    // round by the gear's own rotation.
    GameObject* middle = SceneKit::Child(mover, "Middle", {0.85f, -0.55f, 0.05f});
    SpriteOn(*middle, "gear_pinion", kOrderPinion);
    cog.gearMiddle = middle->transform();

    GameObject* dust = SceneKit::Child(mover, "Particles1", {1.2f, 0.0f, -0.1f});
    // Dust: 0.25 s at 70 a second gives about 17 slow, falling specks.
    cog.particleSystem1 = ParticlesOn(*dust, {0.25f,
                                              false,
                                              70.0f,
                                              {0.35f, 0.6f},
                                              {1.0f, 2.2f},
                                              {0.08f, 0.16f},
                                              Hex(0xB9A48F),
                                              0.35f,
                                              30.0f,
                                              false});
    GameObject* crawl = SceneKit::Child(mover, "Particles2", {1.2f, 0.0f, -0.1f});
    // Heavier crumbs, 30 over 0.6 s, with nearly twice the pull of the dust.
    cog.particleSystem2 = ParticlesOn(
        *crawl,
        {0.6f, false, 50.0f, {0.4f, 0.8f}, {0.6f, 1.4f}, {0.1f, 0.2f}, Hex(0x8A7563), 0.6f, 35.0f, false});
    GameObject* sparks = SceneKit::Child(mover, "Particles3", {1.2f, 0.0f, -0.1f});
    // Sparks: fast, short-lived and additive, 24 of them in 0.15 s.
    cog.particleSystem3 = ParticlesOn(*sparks, {0.15f,
                                                false,
                                                160.0f,
                                                {0.25f, 0.45f},
                                                {2.5f, 4.5f},
                                                {0.06f, 0.12f},
                                                Hex(0xFFE9A8),
                                                1.2f,
                                                40.0f,
                                                true});
    GameObject* comboSparkle = SceneKit::Child(mover, "ComboParticle", {0.0f, 0.0f, -0.1f});
    // Unlike the three bursts this one loops, so it runs until it is stopped. It takes the gear's
    // own colour and floats gently upward.
    platform::ParticleSystem* combo =
        ParticlesOn(*comboSparkle,
                    {1.0f, true, 14.0f, {0.5f, 0.9f}, {0.3f, 0.7f}, {0.06f, 0.12f}, look, -0.1f, 0.0f, true});
    // Replaces the shape and radius set by ParticlesOn, so the sparkles rise from a ring about the
    // gear instead of a point beside it.
    combo->shape.shapeType = platform::ParticleSystemShapeType::Circle;
    combo->shape.radius = 0.75f;
    // At 14 a second and an average life of 0.7 s about 10 are alive at once, so the cap sits near
    // the steady count.
    combo->main.maxParticles = 10;
    cog.comboParticle = combo;

    GameObject* label = SceneKit::Child(mover, "ComboLabel", {1.625f, 0.0f, -0.2f});
    auto* text = label->AddComponent<platform::TextLabel>();
    text->fontSize = 44;
    text->fontStyle = platform::FontStyle::Bold;
    // Transparent from the start, so nothing shows before the Hidden state has been applied.
    text->color = WithAlpha(Color::white(), 0.0f);
    text->SetSortingLayerName("Game");
    text->sortingOrder = kOrderLabel;
    cog.comboTxt = text;
    // On the label itself, since the clips use an empty path, meaning the animator's own object.
    cog.comboTxtAnim = AnimatorOn(*label, LabelController());
    cog.smokeFx = GearSceneParts::SmokeTemplate();
}

// Base, mover and holder; returns the gear object (child 0 of child 0 of child 0).
GameObject& GearFrame(GameObject& root) {
    // Has to be the root's first child: both gear builders fetch the mover again with GetChild(0).
    GameObject* mover = SceneKit::Child(root, "Mover");
    mover->AddComponent<moveGear>();
    // Has to be the mover's first child. AddMoverParts appends its parts later, so it must run
    // after this function.
    GameObject* holder = SceneKit::Child(*mover, "Holder");
    holder->AddComponent<CogColliderController>();
    return *SceneKit::Child(*holder, "Gear");
}

// The mesh is shared but the material belongs to one face, which lets a single gear change texture
// or colour.
platform::MeshRenderer* FaceOn(GameObject& gear, std::shared_ptr<platform::Material> material) {
    gear.AddComponent<platform::MeshFilter>()->SetMesh(FaceQuad());
    auto* face = gear.AddComponent<platform::MeshRenderer>();
    face->SetMaterial(std::move(material));
    face->SetSortingLayerName("Game");
    face->sortingOrder = kOrderFace;
    return face;
}

}  // namespace

std::shared_ptr<const AnimatorController> GearSceneParts::RotationController(bool left) {
    // Mirrors the turns for the two walls. Enter runs from 90 to 0 degrees on the left and from
    // -90 to 0 on the right.
    const float turn = left ? 1.0f : -1.0f;
    auto enter = Clip("Enter", 0.35f);
    enter->AddTrack("", AnimatedProperty::LocalEulerZ,
                    AnimationCurve::EaseInOut(0.0f, 90.0f * turn, 0.35f, 0.0f));
    // One and a half turns, going on in the same sense as Enter: down to -540 on the left, up to
    // 540 on the right. EnterReverse turns the other way.
    auto connect = Clip("connectRotate", 1.0f);
    connect->AddTrack("", AnimatedProperty::LocalEulerZ,
                      AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, -540.0f * turn));
    auto reverse = Clip("EnterReverse", 0.5f);
    reverse->AddTrack("", AnimatedProperty::LocalEulerZ,
                      AnimationCurve::EaseInOut(0.0f, 0.0f, 0.5f, 120.0f * turn));
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Enter", enter);
    controller->AddState("connectRotate", connect);
    controller->AddState("EnterReverse", reverse);
    return controller;
}

std::shared_ptr<const AnimatorController> GearSceneParts::MovementController(bool left) {
    // Toward the wall is negative x on the left wall, positive on the right.
    const float wall = left ? -1.0f : 1.0f;
    // Comes out of the wall: on the left from x -0.9 to 0 while growing from 0.4 to full size. The
    // values are offsets from the gear's base, so one clip serves a gear at any height.
    auto in = Clip("MoveIn", 0.3f);
    in->AddTrack("", AnimatedProperty::LocalPositionX,
                 AnimationCurve::EaseInOut(0.0f, 0.9f * wall, 0.3f, 0.0f));
    ScaleTrack(*in, "", AnimationCurve::EaseInOut(0.0f, 0.4f, 0.3f, 1.0f));
    // Ends at 0.45 toward the wall and scale 0.88, which is exactly where Exit begins. Change
    // these together, or a gear that leaves from the half-hidden pose will jump.
    auto half = Clip("HalfHidden", 0.35f);
    half->AddTrack("", AnimatedProperty::LocalPositionX,
                   AnimationCurve::EaseInOut(0.0f, 0.0f, 0.35f, 0.45f * wall));
    ScaleTrack(*half, "", AnimationCurve::EaseInOut(0.0f, 1.0f, 0.35f, 0.88f));
    auto exit = Clip("Exit", 0.5f);
    exit->AddTrack("", AnimatedProperty::LocalPositionX,
                   AnimationCurve::EaseInOut(0.0f, 0.45f * wall, 0.45f, 1.2f * wall));
    ScaleTrack(*exit, "", AnimationCurve::EaseInOut(0.0f, 0.88f, 0.45f, 0.0f));
    // The scale is zero from 0.45 s, so the event comes when there is nothing left to see.
    exit->AddEvent(0.5f, "CallFadeOut");
    // Goes from the full pose straight into the wall, without the half-hidden stop. It carries no
    // event, so playing it does not call CallFadeOut.
    auto back = Clip("MoveReverse", 0.8f);
    back->AddTrack("", AnimatedProperty::LocalPositionX,
                   AnimationCurve::EaseInOut(0.0f, 0.0f, 0.8f, 1.2f * wall));
    ScaleTrack(*back, "", AnimationCurve::EaseInOut(0.0f, 1.0f, 0.8f, 0.0f));
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("MoveIn", in);
    controller->AddState("HalfHidden", half);
    controller->AddState("Exit", exit);
    controller->AddState("MoveReverse", back);
    return controller;
}

platform::Template GearSceneParts::SmokeTemplate() {
    return platform::Template("GearSmoke", [](GameObject& root) {
        // Transparent until one of the environment states plays, so a new puff does not flash
        // white.
        SpriteOn(root, "gear_smoke", kOrderSmoke)->color = WithAlpha(Color::white(), 0.0f);
        AnimatorOn(root, SmokeController());
        root.AddComponent<gearSmoke>();
    });
}

platform::Template GearSceneParts::GearTemplate(CogType kind) {
    if (kind == CogType::BOMB) {
        return BombTemplate();
    }
    // The kind is captured by value because the builder may run long after this call has returned.
    return platform::Template("Cog", [kind](GameObject& root) {
        const KindLook look = LookOf(kind);
        GameObject& gear = GearFrame(root);
        auto* cog = gear.AddComponent<CogController>();
        cog->cogType = kind;
        cog->gearBase = root.transform();
        // Sits on the mover so its clips shift and scale the whole gear while the base keeps its
        // place on the wall.
        cog->animMove = root.transform()->GetChild(0)->gameObject()->AddComponent<platform::Animator>();
        cog->normalColor = look.normal;
        cog->normalColorBright = look.bright;
        cog->lineColors = {look.normal, look.bright};

        // A fresh material for this gear; face_a is the starting texture, and BuildField gives the
        // field the list of three.
        auto material = platform::Material::Create("Gorvane/Gear");
        material->SetMainTexture(Art::SpriteLibrary::Get("gear_face_a")->texture());
        material->SetColor("_color", look.normal);
        material->SetColor("_colorEffects", look.bright);
        FaceOn(gear, std::move(material));

        // The name is the path used in ColorController. Under another name the glow would stay at
        // its starting alpha of zero.
        GameObject* glow = SceneKit::Child(gear, "Glow", {0.0f, 0.0f, 0.02f});
        platform::SpriteRenderer* halo = SpriteOn(*glow, "gear_glow", kOrderGlow);
        halo->SetMaterial(platform::Material::Create("Sprites/Additive"));
        halo->color = WithAlpha(look.bright, 0.0f);
        GameObject* inner = SceneKit::Child(gear, "Inner", {0.0f, 0.0f, -0.02f});
        SpriteOn(*inner, "gear_inner", kOrderInner);
        cog->gearInner = inner->transform();

        // Two animators on one object so that spin and glow can play separate states at the same
        // time. They do not fight: one turns the gear itself, the other colours its Glow child.
        cog->animRotate = gear.AddComponent<platform::Animator>();
        cog->animColor = AnimatorOn(gear, ColorController(kind));
        AddMoverParts(*root.transform()->GetChild(0)->gameObject(), *cog, look.normal);
    });
}

platform::Template GearSceneParts::BombTemplate() {
    return platform::Template("Bomb", [](GameObject& root) {
        GameObject& gear = GearFrame(root);
        auto* cog = gear.AddComponent<CogController>();
        cog->cogType = CogType::BOMB;
        cog->gearBase = root.transform();
        cog->animMove = root.transform()->GetChild(0)->gameObject()->AddComponent<platform::Animator>();
        const Color danger = Hex(0xFF5A3A);
        cog->lineColors = {danger, Hex(0xFFD0C0)};

        // Plain sprite shader: the bomb's face carries its own colours, so none are set on the
        // material as they are for a gear.
        auto material = platform::Material::Create("Sprites/Default");
        material->SetMainTexture(Art::SpriteLibrary::Get("gear_bomb")->texture());
        FaceOn(gear, std::move(material));

        // Child 0: what bursts; child 1: the explosion.
        GameObject* body = SceneKit::Child(gear, "Body", {0.0f, 0.0f, 0.02f});
        platform::SpriteRenderer* warning = SpriteOn(*body, "gear_glow", kOrderGlow);
        warning->SetMaterial(platform::Material::Create("Sprites/Additive"));
        warning->color = WithAlpha(danger, 0.4f);
        // The pulse takes over the alpha of 0.4 set above and moves it between 0.25 and 0.85.
        AnimatorOn(*body, PulseController());
        GameObject* explosion = SceneKit::Child(gear, "Explosion", {0.0f, 0.0f, -0.1f});
        SpriteOn(*explosion, "gear_explosion", kOrderExplosion);
        AnimatorOn(*explosion, ExplosionController());
        explosion->AddComponent<cogSmoke>();
        // Kept off until the bomb goes off, so neither its renderer nor its animator works while
        // the bomb waits.
        explosion->SetActive(false);
        // No sprite: it gives the CogController an inner transform, as an ordinary gear has. It is
        // added last so Body and Explosion keep child places 0 and 1.
        GameObject* inner = SceneKit::Child(gear, "Inner");
        cog->gearInner = inner->transform();

        cog->animRotate = gear.AddComponent<platform::Animator>();
        AddMoverParts(*root.transform()->GetChild(0)->gameObject(), *cog, danger);
    });
}

// Can be used without a run controller. Registration comes first because the templates look their
// sprites up by name as they are built.
CogGen& GearSceneParts::BuildField(platform::Scene& scene) {
    GearArt::Register();
    RegisterFields();

    GameObject* field = scene.CreateGameObject("CogGen");
    SceneKit::Child(*field, "LeftSide");
    SceneKit::Child(*field, "RightSide");
    GameObject* gears = SceneKit::Child(*field, "Gears");
    GameObject* bombs = SceneKit::Child(*field, "Bombs");
    SceneKit::Child(*field, "Smokes");
    SceneKit::Child(*field, "SmokePool");

    // Added once the holders exist, so they are in place from the component's first moment.
    auto* gen = field->AddComponent<CogGen>();
    // Index 0 is the gear and index 1 the bomb; the bomb pool below relies on that.
    gen->cogPrefabs = {GearTemplate(CogType::RED), BombTemplate()};
    gen->currentCogPrefabs = gen->cogPrefabs;
    for (const char* face : {"gear_face_a", "gear_face_b", "gear_face_c"}) {
        gen->cogSprites.push_back(Art::SpriteLibrary::Get(face)->texture());
    }
    gen->leftX = kLeftX;
    gen->rightX = kRightX;
    gen->animControllers = {RotationController(true), RotationController(false), MovementController(true),
                            MovementController(false)};
    gen->normalColor = {Color(0.8f, 0.8f, 0.84f, 1.0f), Color(1.0f, 0.97f, 0.9f, 1.0f)};
    // Gold acorns, multi-gear, magnet, shield, slow motion, teleport, and the colour before any power.
    gen->sideSpecialColors = {Hex(0xFFC23A), Hex(0x3AD7FF), Hex(0xFF4FA3), Hex(0x5CFF7A),
                              Hex(0x7FA8FF), Hex(0xC46BFF), Hex(0xFFFFFF)};
    // Paler partners of the wall colours above, in the same order. A new power needs an entry at
    // the same index in both lists.
    gen->gearSpecialColors = {Hex(0xFFE7A0), Hex(0xA8EEFF), Hex(0xFFB3D6), Hex(0xB8FFC6),
                              Hex(0xC6D8FF), Hex(0xE6C2FF), Hex(0xFFFFFF)};
    gen->lightLowTexture = Art::SpriteLibrary::Get("wall_light")->texture();
    gen->sideMaterials = {platform::Material::Create("Gorvane/WallLight"),
                          platform::Material::Create("Sprites/Default")};
    // Without a root called "Walls" the list simply stays empty. The true argument takes in walls
    // that are switched off as well.
    for (GameObject* root : scene.GetRootGameObjects()) {
        if (root->name() == "Walls") {
            for (auto* wall : root->GetComponentsInChildren<platform::SpriteRenderer>(true)) {
                gen->sideRenderers.emplace_back(wall);
            }
        }
    }
    GameObject* lock = SceneKit::Child(*field, "ScreenLock");
    lock->SetActive(false);
    gen->screenLock = lock;

    // Pools filled at load: a run reuses these gears and makes none.
    std::array<platform::Template, 3> kinds = {GearTemplate(CogType::RED), GearTemplate(CogType::GREEN),
                                               GearTemplate(CogType::SPECIAL)};
    for (int i = 0; i < kPooledGears; ++i) {
        // Repeats the seven kinds over the pool: slot 7 is red again, like slot 0. With 40 slots
        // that makes 17 red, 17 green and 6 special gears.
        const CogType kind = kPoolKinds[static_cast<std::size_t>(i) % kPoolKinds.size()];
        // The enum's value is used as the index, so the array above must list its templates in the
        // enum's order. The new gear is switched off at once and waits in the pool.
        platform::Object::Instantiate(kinds[static_cast<std::size_t>(kind)], gears->transform())
            ->SetActive(false);
    }
    for (int i = 0; i < kPooledBombs; ++i) {
        platform::Object::Instantiate(gen->cogPrefabs[1], bombs->transform())->SetActive(false);
    }
    return *gen;
}

CogGen& GearSceneParts::Build(platform::Scene& scene, EnvironmentController& controller) {
    CogGen* gen = &BuildField(scene);
    // Looked up on the controller's own object, as the swipe input is below.
    gen->mainCamera = controller.GetComponent<platform::Camera>();
    // An explicit link on the controller wins; the component on the same object is the fallback.
    // Either may be missing, which is why the link back is guarded further down.
    gen->scoreController =
        controller.scoreCtrl ? controller.scoreCtrl.Get() : controller.GetComponent<ScoreController>();
    gen->swipeController = controller.GetComponent<SwipeController>();
    // Falls back to the rope system's shared instance when the controller has no link of its own.
    gen->ropeGen = controller.ropeGen ? controller.ropeGen.Get() : RopeGen::Instance;
    gen->startLineCtrl = controller.StarLine;
    if (controller.tutorialModal) {
        gen->tutorialScript = controller.tutorialModal->GetComponent<TutorialHelpBird>();
    }
    controller.cogGen = gen;
    // Fills the score's link back to the field if it is still empty, so a generator that was set
    // earlier is not replaced.
    if (gen->scoreController && !gen->scoreController->cogGenerator) {
        gen->scoreController->cogGenerator = gen;
    }
    return *gen;
}
