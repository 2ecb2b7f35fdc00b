/*
 * Makes the climb's speed lines and the finger trail, and in debug builds the developer's aids.
 * Both effects start silent, the lines with an emission rate of 0 and the trail not emitting, and
 * wait for the SpeedEffect and HandTrail components on the same objects to drive them. Build
 * returns plain pointers to those components; the scene owns the objects.
 */
#include "game/scenes/EffectsSceneParts.hpp"

#include "game/art/SpeedLineArt.hpp"
#include "game/core/DebugAids.hpp"
#include "game/core/EnvironmentController.hpp"
#include "game/core/FPS.hpp"
#include "game/core/HandTrail.hpp"
#include "game/core/SpeedEffect.hpp"
#include "game/core/raccoonDebugger.hpp"
#include "game/hazards/PowerUpsGen.hpp"
#include "game/scenes/SceneKit.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Quaternion.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/ParticleSystem.hpp"
#include "platform/render/TextLabel.hpp"
#include "platform/render/TrailRenderer.hpp"

using platform::Color;
using platform::GameObject;

namespace {

// Behind the gears and the character, over the shaft's walls.
constexpr int kOrderSpeedLines = 1;
// Over everything of the climb.
[[maybe_unused]] constexpr int kOrderFrameRate = 90;

SpeedEffect* AddSpeedLines(platform::Scene& scene) {
    GameObject* object = scene.CreateGameObject("SpeedLines");
    platform::Transform* t = object->transform();
    t->localPosition = {0.0f, EffectsSceneParts::kSpeedLinesY, 0.0f};
    // Pointing down; squashed so the cone's round mouth becomes a line across the top of the view.
    t->localRotation = platform::Quaternion::Euler(0.0f, 0.0f, 180.0f);
    // The cone's mouth has radius 1, so this scale makes it a line from x -3.4 to 3.4, almost flat
    // in y.
    t->localScale = {EffectsSceneParts::kSpeedLinesHalfWidth, 0.02f, 1.0f};
    platform::ParticleSystem* lines =
        SceneKit::AddGameParticles(*object, Art::SpeedLineArt::kLine, kOrderSpeedLines, true);
    lines->shape.shapeType = platform::ParticleSystemShapeType::Cone;
    // With no opening angle the particles leave parallel to each other, so the lines fall straight
    // instead of fanning out.
    lines->shape.angle = 0.0f;
    lines->shape.radius = 1.0f;
    lines->main.startSpeed = {0.3f, 0.8f};
    lines->main.startSize = {0.55f, 0.9f};
    lines->main.startColor = Color(0.85f, 0.95f, 1.0f, 0.45f);
    lines->main.maxParticles = 64;
    lines->overLifetime.endColor = Color(1.0f, 1.0f, 1.0f, 0.15f);
    // Standing still emits nothing; the effect raises the rate as the climb speeds up.
    lines->emission.rateOverTime = 0.0f;
    return object->AddComponent<SpeedEffect>();
}

HandTrail* AddHandTrail(platform::Scene& scene, platform::Camera& uiCamera) {
    GameObject* object = scene.CreateGameObject("HandTrail");
    // The UI layer is what puts the trail in front of the UI camera, the same camera the component
    // is given below.
    object->SetLayer(SceneKit::kLayerUI);
    auto* trail = object->AddComponent<platform::TrailRenderer>();
    // A point lives 0.18 s, so the tail shortens by itself when the finger stops. Width and alpha
    // both reach 0 at the old end, which hides the cut.
    trail->time = 0.18f;
    trail->startWidth = 0.07f;
    trail->endWidth = 0.0f;
    trail->startColor = Color(1.0f, 0.97f, 0.85f, 0.75f);
    trail->endColor = Color(1.0f, 0.85f, 0.55f, 0.0f);
    trail->minVertexDistance = 0.02f;
    trail->emitting = false;
    auto* hand = object->AddComponent<HandTrail>();
    hand->viewCamera = &uiCamera;
    return hand;
}

}  // namespace

EffectsSceneParts::Effects EffectsSceneParts::Build(platform::Scene& scene, platform::Camera& uiCamera) {
    return {AddSpeedLines(scene), AddHandTrail(scene, uiCamera)};
}

// The parameters are marked as possibly unused because the whole body drops out when
// GORVANE_DEBUG_AIDS is 0.
void EffectsSceneParts::AddDebugAids([[maybe_unused]] platform::Scene& scene,
                                     [[maybe_unused]] EnvironmentController& controller) {
#if GORVANE_DEBUG_AIDS
    GameObject* object = scene.CreateGameObject("Debugger");
    auto* debugger = object->AddComponent<raccoonDebugger>();
    controller.debugScript = debugger;
    // The dropper is optional, but it has to be set on the controller before this call to receive
    // the debugger.
    if (PowerUpsGen* drops = controller.powerUpGen.Get()) {
        drops->debugScript = debugger;
    }
    // The frame-rate label, top left of the play view, for a developer to switch on.
    GameObject* label = scene.CreateGameObject("FrameRate");
    // Switched off before its components are added, so the label does not show up while it is
    // being set up.
    label->SetActive(false);
    label->transform()->localPosition = {-2.4f, 5.6f, 0.0f};
    SceneKit::AddWorldLabel(*label, "", 28, Color::white(), kOrderFrameRate);
    label->AddComponent<FPS>();
#endif
}
