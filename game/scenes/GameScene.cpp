/*
 * Builds the whole game scene in one pass: saved data, cameras, the shaft, the canvas with its
 * menus and panels, the doors, the run controller and the climb. GameScene::Build calls the steps
 * in a fixed order, and they pass pointers on through a local Parts struct, so a step moved up may
 * read nulls. The animator controllers describe timed clips whose events name methods as strings
 * and whose paths name child objects created further down. The climb's builders take the finished
 * EnvironmentController as an argument, and the hazard and power-up generators check their data
 * last.
 */
#include "game/scenes/GameScene.hpp"

#include <array>
#include <memory>
#include <string>

#include "game/art/ArtPalette.hpp"
#include "game/art/SpriteLibrary.hpp"
#include "game/climbing/RopeGen.hpp"
#include "game/core/BlackScreenScript.hpp"
#include "game/core/BlurOptimized1.hpp"
#include "game/core/EnvironmentController.hpp"
#include "game/core/OptionsManager.hpp"
#include "game/core/PauseManager.hpp"
#include "game/core/PerlinShake.hpp"
#include "game/core/UIdismiss.hpp"
#include "game/core/canvasStarter.hpp"
#include "game/core/pauseButton.hpp"
#include "game/core/screenshotHolder.hpp"
#include "game/core/startLine.hpp"
#include "game/hazards/EnemyGen.hpp"
#include "game/hazards/PowerUpsGen.hpp"
#include "game/hazards/WarningSigns.hpp"
#include "game/menus/MainMenuManager.hpp"
#include "game/menus/ModalsManager.hpp"
#include "game/progression/MissionCompleteManager.hpp"
#include "game/progression/MissionManager.hpp"
#include "game/progression/PopulateMissionStars.hpp"
#include "game/progression/endGameController.hpp"
#include "game/savedata/CharactersManager.hpp"
#include "game/savedata/PersistentDataManager.hpp"
#include "game/savedata/PlayerManager.hpp"
#include "game/scenes/AcornSceneParts.hpp"
#include "game/scenes/CharacterSceneParts.hpp"
#include "game/scenes/DialogSceneParts.hpp"
#include "game/scenes/EffectsSceneParts.hpp"
#include "game/scenes/EndOfRunSceneParts.hpp"
#include "game/scenes/GameOverSceneParts.hpp"
#include "game/scenes/GamesServiceSceneParts.hpp"
#include "game/scenes/GearSceneParts.hpp"
#include "game/scenes/GiftSceneParts.hpp"
#include "game/scenes/HazardSceneParts.hpp"
#include "game/scenes/KillFloorSceneParts.hpp"
#include "game/scenes/MenuSceneParts.hpp"
#include "game/scenes/OfferSceneParts.hpp"
#include "game/scenes/PhotoBoothSceneParts.hpp"
#include "game/scenes/PicturesWhileShown.hpp"
#include "game/scenes/PowerUpSceneParts.hpp"
#include "game/scenes/SceneKit.hpp"
#include "game/scenes/ScoreSceneParts.hpp"
#include "game/scenes/SettingsSceneParts.hpp"
#include "game/scenes/StageSceneParts.hpp"
#include "game/scenes/StoreSceneParts.hpp"
#include "game/scenes/TutorialSceneParts.hpp"
#include "game/scenes/WardrobeSceneParts.hpp"
#include "game/services/ZibAnalytics.hpp"
#include "game/store/CustomClothesManager.hpp"
#include "game/store/UpgradesManager.hpp"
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
#include "platform/render/SpriteRenderer.hpp"
#include "platform/render/TextLabel.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/CanvasScaler.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RawImage.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"

namespace {

using Art::ArtPalette;
using platform::AnimatedProperty;
using platform::AnimationClip;
using platform::AnimationCurve;
using platform::AnimatorCondition;
using platform::AnimatorConditionMode;
using platform::AnimatorController;
using platform::Color;
using platform::GameObject;
using platform::Transform;
using platform::Vector2;
using platform::Vector3;

// Layer numbers must lie in 0 to 31, since the mask has 32 bits; layer 5 gives 32. The unsigned 1
// keeps layer 31 from shifting into a sign bit.
constexpr std::uint32_t Bit(int layer) {
    return 1u << static_cast<unsigned>(layer);
}

// What the main camera draws: the world, never the UI, the doors or the freeze quads.
constexpr std::uint32_t kWorldMask =
    ~(Bit(SceneKit::kLayerUI) | Bit(SceneKit::kLayerDoors) | Bit(SceneKit::kLayerFreeze));
// While frozen the UI camera draws the quads and the canvas, so panels and dialogs stay over the snapshot.
constexpr std::uint32_t kFreezeMask = Bit(SceneKit::kLayerUI) | Bit(SceneKit::kLayerFreeze);

// The play framing's view (orthographic size 6.4 on a portrait screen).
constexpr float kPlayHalfHeight = 6.4f;
constexpr float kPlayHalfWidth = 3.6f;

// Door halves: each pivots on the seam, so closed both sit at the middle; open they are past the sides.
constexpr float kDoorClosedX = 0.0f;
constexpr float kDoorOpenX = 3.75f;

std::shared_ptr<AnimationClip> Clip(std::string name, float length, bool loop = false) {
    return std::make_shared<AnimationClip>(std::move(name), length, loop);
}

// An ease from one value to another over [t0, t1], holding outside it.
AnimationCurve Ease(float t0, float v0, float t1, float v1) {
    return AnimationCurve::EaseInOut(t0, v0, t1, v1);
}

// Left and Right are the names AddDoor gives the two halves. Both move over the same stretch of
// time by mirrored distances, so the gap opens evenly around the middle; outside that stretch they
// hold the closed or the open position.
void OpenDoorHalves(AnimationClip& clip, float from, float to) {
    clip.AddTrack("Left", AnimatedProperty::LocalPositionX, Ease(from, -kDoorClosedX, to, -kDoorOpenX));
    clip.AddTrack("Right", AnimatedProperty::LocalPositionX, Ease(from, kDoorClosedX, to, kDoorOpenX));
}

// The times in this clip depend on each other: logo from 0.2 to 1.85 s, home screen at 1.5, halves
// moving from 1.9 to 2.65, hand-over at 2.8. Shifting one means checking the others.
std::shared_ptr<const AnimatorController> LongDoorController() {
    // The first launch: the logo comes up on the closed door, the home screen is set behind it, and the
    // door opens onto it.
    auto intro = Clip("StartHomeLong", 2.8f);
    intro->AddEvent(0.0f, "EnableMainCamera");
    // Gear and logo are off at time zero and go off again at 1.85 s, exactly when their scale
    // curves reach 0 and 0.05 s before the halves start to move.
    intro->AddActiveTrack("LogoBack", {{0.0f, false}, {0.2f, true}, {1.85f, false}});
    intro->AddActiveTrack("LogoFront", {{0.0f, false}, {0.4f, true}, {1.85f, false}});
    for (const AnimatedProperty axis : {AnimatedProperty::LocalScaleX, AnimatedProperty::LocalScaleY}) {
        intro->AddTrack("LogoBack", axis,
                        AnimationCurve({{0.2f, 0.0f}, {0.6f, 1.25f}, {1.6f, 1.25f}, {1.85f, 0.0f}}));
        intro->AddTrack(
            "LogoFront", axis,
            AnimationCurve({{0.4f, 0.0f}, {0.75f, 0.9f}, {0.9f, 0.82f}, {1.6f, 0.82f}, {1.85f, 0.0f}}));
    }
    intro->AddTrack("LogoBack", AnimatedProperty::LocalEulerZ,
                    AnimationCurve::Linear(0.2f, 0.0f, 1.85f, -120.0f));
    intro->AddEvent(1.4f, "StopLoadingSound");
    // Sent 0.4 s before the halves start to part, so the home screen can be in place behind the
    // closed door.
    intro->AddEvent(1.5f, "MainMenuShow");
    OpenDoorHalves(*intro, 1.9f, 2.65f);
    // Comes 0.15 s after the halves have stopped. The short door sends MainMenuStart instead, so
    // the two ways into the menu end in different methods.
    intro->AddEvent(2.8f, "MainMenuStart2");

    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Closed", nullptr);
    controller->AddState("StartHomeLong", intro);
    return controller;
}

// The quicker door has two openings in one controller: StartHome leads to the menu, StartRestart
// straight into a run. No transitions are defined, so the choice is made by playing a state by
// name.
std::shared_ptr<const AnimatorController> ShortDoorController() {
    auto home = Clip("StartHome", 1.0f);
    home->AddEvent(0.0f, "StopLoadingSound");
    home->AddEvent(0.05f, "MainMenuShow");
    OpenDoorHalves(*home, 0.2f, 0.85f);
    home->AddEvent(1.0f, "MainMenuStart");

    // Straight into a run: the door opens on the play framing and frees the screen.
    auto restart = Clip("StartRestart", 0.9f);
    restart->AddEvent(0.0f, "StopLoadingSound");
    OpenDoorHalves(*restart, 0.1f, 0.75f);
    // Waits until 0.15 s after the halves are fully open, so the run does not begin behind a
    // moving door.
    restart->AddEvent(0.9f, "StartGame");

    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Closed", nullptr);
    controller->AddState("StartHome", home);
    controller->AddState("StartRestart", restart);
    return controller;
}

// Full black is reached at 0.5 s and held for 0.1 s before Restart fires, so the change happens
// unseen. The empty path means the animator's own object, here the FadeToBlack sprite.
std::shared_ptr<const AnimatorController> FadeToBlackController() {
    auto fade = Clip("fadeToBlackReset", 0.6f);
    fade->AddTrack("", AnimatedProperty::ColorA, AnimationCurve::Linear(0.0f, 0.0f, 0.5f, 1.0f));
    fade->AddEvent(0.6f, "Restart");
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Idle", nullptr);
    controller->AddState("fadeToBlackReset", fade);
    return controller;
}

// The blend value is addressed by its string name: 0 is the sharp picture, 1 the blurred one.
// fadeOut starts at the 1 where fadeIn ends, so playing one after the other gives no jump.
std::shared_ptr<const AnimatorController> FreezeQuadController() {
    // Sharp into blurred as the freeze comes up, blurred back into sharp before it goes.
    auto fadeIn = Clip("fadeIn", 0.25f);
    fadeIn->AddFieldTrack<platform::MeshRenderer>("", "_Blend",
                                                  AnimationCurve::Linear(0.0f, 0.0f, 0.25f, 1.0f));
    auto fadeOut = Clip("fadeOut", 0.35f);
    fadeOut->AddFieldTrack<platform::MeshRenderer>("", "_Blend",
                                                   AnimationCurve::Linear(0.0f, 1.0f, 0.35f, 0.0f));
    // Fires at the end of fadeOut, not at its start: at 0.35 s the blend is back at 0.
    fadeOut->AddEvent(0.35f, "StartFadeOut");
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Idle", nullptr);
    controller->AddState("fadeIn", fadeIn);
    controller->AddState("fadeOut", fadeOut);
    return controller;
}

// In Hidden, In and Out two alphas move together: the startLine's alpha2.a and the sprite's own
// colour. Two transitions exist, start from Hidden to In and end to Out from any state. None leads
// from In to tut_idle_anim, so that state has to be played by name.
std::shared_ptr<const AnimatorController> StartLineController() {
    auto hidden = Clip("Hidden", 0.01f);
    hidden->AddFieldTrack<startLine>("", "alpha2.a", AnimationCurve::Linear(0.0f, 0.0f, 0.01f, 0.0f));
    hidden->AddTrack("", AnimatedProperty::ColorA, AnimationCurve::Linear(0.0f, 0.0f, 0.01f, 0.0f));
    auto in = Clip("In", 0.6f);
    in->AddFieldTrack<startLine>("", "alpha2.a", AnimationCurve::Linear(0.0f, 0.0f, 0.6f, 1.0f));
    in->AddTrack("", AnimatedProperty::ColorA, AnimationCurve::Linear(0.0f, 0.0f, 0.6f, 1.0f));
    // The pulse goes from 1 to 0.4 and back in 1.4 s; equal first and last values let it loop
    // without a jump. The sprite's own alpha has no track here.
    auto idle = Clip("tut_idle_anim", 1.4f, true);
    idle->AddFieldTrack<startLine>("", "alpha2.a",
                                   AnimationCurve({{0.0f, 1.0f}, {0.7f, 0.4f}, {1.4f, 1.0f}}));
    auto out = Clip("Out", 0.5f);
    out->AddFieldTrack<startLine>("", "alpha2.a", AnimationCurve::Linear(0.0f, 1.0f, 0.45f, 0.0f));
    out->AddTrack("", AnimatedProperty::ColorA, AnimationCurve::Linear(0.0f, 1.0f, 0.45f, 0.0f));
    out->AddEvent(0.5f, "evDestroy");

    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Hidden", hidden);
    controller->AddState("In", in);
    controller->AddState("tut_idle_anim", idle);
    controller->AddState("Out", out);
    controller->AddTrigger("start");
    controller->AddBool("end");
    controller->AddTransition("Hidden", "In", {{"start", AnimatorConditionMode::If}});
    // Taken from any state, so a line that is still hidden or just fading in can be sent away too.
    controller->AddAnyStateTransition("Out", {{"end", AnimatorConditionMode::If}});
    return controller;
}

// The canvas at a death: a short red flash over the whole screen.
std::shared_ptr<const AnimatorController> CanvasController() {
    // Rises to 0.45 in 0.06 s and fades over the remaining 0.54 s. DeathFlash is the canvas child
    // made in AddCanvasAndPanels, and the track depends on that name.
    auto dead = Clip("dead", 0.6f);
    dead->AddFieldTrack<platform::Graphic>("DeathFlash", "alpha",
                                           AnimationCurve{{0.0f, 0.0f}, {0.06f, 0.45f}, {0.6f, 0.0f}});
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Idle", nullptr);
    controller->AddState("dead", dead);
    return controller;
}

// With realTime set the animation runs on while game time is slowed or stopped. In this file the
// start line alone passes false and so follows the run's time; doors, freeze quads, fade and
// canvas pass true.
platform::Animator* AddAnimator(GameObject& object, std::shared_ptr<const AnimatorController> controller,
                                bool realTime) {
    auto* animator = object.AddComponent<platform::Animator>();
    animator->controller = std::move(controller);
    if (realTime) {
        animator->updateMode = platform::AnimatorUpdateMode::UnscaledTime;
    }
    return animator;
}

// Size is half the view's height in world units. Cameras draw in rising order of depth: the render
// camera has -5, the UI 1 and the doors 10. The background colour matters where a camera clears to
// a solid colour.
platform::Camera* AddCamera(platform::Scene& scene, std::string name, Vector3 position, float size,
                            float depth, std::uint32_t mask, platform::CameraClearFlags clear) {
    GameObject* object = scene.CreateGameObject(std::move(name));
    object->transform()->localPosition = position;
    auto* camera = object->AddComponent<platform::Camera>();
    camera->orthographicSize = size;
    camera->depth = depth;
    camera->cullingMask = mask;
    camera->clearFlags = clear;
    camera->backgroundColor = ArtPalette::ink;
    return camera;
}

// Corners go bottom left, bottom right, top right, top left, and the two triangles share the
// diagonal from 0 to 2. Texture coordinates follow the corners, so a picture fills the quad once
// and upright.
std::shared_ptr<platform::Mesh> UnitQuad() {
    auto mesh = platform::Mesh::Create();
    mesh->vertices = {{-0.5f, -0.5f, 0.0f}, {0.5f, -0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}, {-0.5f, 0.5f, 0.0f}};
    mesh->uv = {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}};
    mesh->triangles = {0, 1, 2, 0, 2, 3};
    mesh->name = "FreezeQuad";
    return mesh;
}

// Each quad gets a material and an animator of its own, so fading one leaves the other alone. It
// lies on the freeze layer, which kWorldMask leaves out and kFreezeMask includes.
GameObject* AddFreezeQuad(platform::Scene& scene, std::string name, bool ui, int order) {
    GameObject* quad = scene.CreateGameObject(std::move(name));
    quad->SetLayer(SceneKit::kLayerFreeze);
    quad->AddComponent<platform::MeshFilter>()->SetMesh(UnitQuad());
    auto* renderer = quad->AddComponent<platform::MeshRenderer>();
    renderer->SetMaterial(platform::Material::Create("Screen/Freeze"));
    renderer->SetSortingLayerName("Freeze");
    renderer->sortingOrder = order;
    AddAnimator(*quad, FreezeQuadController(), true);
    quad->AddComponent<screenshotHolder>()->ui = ui;
    return quad;
}

// A door: two halves (and, for the first one, its logo) on the doors' layer, closed over the screen.
GameObject* AddDoor(platform::Scene& scene, std::string name,
                    std::shared_ptr<const AnimatorController> controller, platform::Camera* doorCamera) {
    GameObject* door = scene.CreateGameObject(std::move(name));
    door->SetLayer(SceneKit::kLayerDoors);
    // These names are the paths OpenDoorHalves animates. Both halves are placed at the seam, x 0,
    // and their pictures extend away from it, so together they cover the view.
    for (const auto& [half, sprite, x] :
         {std::tuple{"Left", "door_left", -kDoorClosedX}, std::tuple{"Right", "door_right", kDoorClosedX}}) {
        SceneKit::AddSprite(scene, half, sprite, {x, 0.0f, 0.0f}, "Doors", 0, door->transform())
            ->gameObject()
            ->SetLayer(SceneKit::kLayerDoors);
    }
    auto* animator = AddAnimator(*door, std::move(controller), true);
    // Switched off, so the door stays shut until something enables the animator for an opening
    // state.
    animator->SetEnabled(false);
    door->AddComponent<BlackScreenScript>()->doorCamera = doorCamera;
    // The doors cover the whole screen for a moment at a load; their pictures go while they are open.
    door->AddComponent<PicturesWhileShown>();
    door->SetActive(false);
    return door;
}

// What the build steps hand on to later ones.
struct Parts {
    // Plain pointers to scene objects; Parts is a local of Build and frees nothing. A pointer is
    // null until its step has run, and the steps do not check for that, so their order in Build is
    // what they rely on.
    PersistentDataManager* persistentData = nullptr;
    platform::Camera* uiCamera = nullptr;
    platform::Camera* renderCamera = nullptr;
    platform::Camera* doorCamera = nullptr;
    GameObject* freezeQuad = nullptr;
    GameObject* uiFreezeQuad = nullptr;
    GameObject* extraTablet = nullptr;
    startLine* starLine = nullptr;
    pauseButton* pause = nullptr;
    GameObject* tutorial = nullptr;
    GameObject* canvasObject = nullptr;
    MenuSceneParts::Menu menu{};
    MenuSceneParts::Panel store{};
    MenuSceneParts::Panel options{};
    MenuSceneParts::Pause pausePanel{};
    MenuSceneParts::Panel credits{};
    endGameController* overPanel = nullptr;
    GameObject* missionComplete = nullptr;
    GameObject* longDoor = nullptr;
    GameObject* shortDoor = nullptr;
    GameObject* logoBack = nullptr;
    GameObject* logoFront = nullptr;
    EnvironmentController* controller = nullptr;
};

// Saved data first: every later component may read a setting in its own creation step.
void AddSavedData(platform::Scene& scene, Parts& parts) {
    GameObject* saved = scene.CreateGameObject("PersistentData");
    parts.persistentData = saved->AddComponent<PersistentDataManager>();
    saved->AddComponent<OptionsManager>();
    saved->AddComponent<PlayerManager>();
    saved->AddComponent<CharactersManager>();
    saved->AddComponent<ZibAnalytics>();
}

// Cameras: the world, the UI over it, the doors over everything; the blur camera only for snapshots.
void AddCameras(platform::Scene& scene, Parts& parts) {
    // Clearing depth alone keeps the picture underneath, which the UI and door cameras draw over.
    // With size 3 the UI view is 6 units high, so on the 1280-high canvas one world unit is about
    // 213 canvas units.
    parts.uiCamera = AddCamera(scene, "UICamera", {0.0f, -2.9f, -10.0f}, 3.0f, 1.0f, Bit(SceneKit::kLayerUI),
                               platform::CameraClearFlags::Depth);
    parts.uiCamera->gameObject()->AddComponent<BlurOptimized1>();
    parts.renderCamera = AddCamera(scene, "RenderCamera", {0.0f, -2.9f, -10.0f}, 3.0f, -5.0f, kWorldMask,
                                   platform::CameraClearFlags::SolidColor);
    parts.renderCamera->gameObject()->AddComponent<BlurOptimized1>();
    // Centred on the origin with the play framing's 6.4, not lowered to -2.9 like the other two,
    // because the door halves are placed around the origin.
    parts.doorCamera = AddCamera(scene, "DoorCamera", {0.0f, 0.0f, -10.0f}, kPlayHalfHeight, 10.0f,
                                 Bit(SceneKit::kLayerDoors), platform::CameraClearFlags::Depth);
}

void AddFreezeQuads(platform::Scene& scene, Parts& parts) {
    // Order 0 for the world and 1 for the UI puts the UI's snapshot above the world's, just as the
    // live cameras stack them.
    parts.freezeQuad = AddFreezeQuad(scene, "FreezeBackground", false, 0);
    parts.uiFreezeQuad = AddFreezeQuad(scene, "UIFreezeBackground", true, 1);
}

// The shaft: its backdrop and the two stone walls, tiled top to bottom, and the wide screens' bands.
void AddShaft(platform::Scene& scene, Parts& parts) {
    StageSceneParts::BuildShaft(scene);
    // Both bands hang under one object, so they can be shown or hidden together through the
    // controller's extraTablet.
    parts.extraTablet = scene.CreateGameObject("ExtraTablet");
    for (const float side : {-1.0f, 1.0f}) {
        platform::SpriteRenderer* band =
            SceneKit::AddSprite(scene, "Band", "flat_white", {side * 5.6f, 0.0f, 0.5f}, "Walls", 5,
                                parts.extraTablet->transform());
        band->color = ArtPalette::steelDark;
        band->transform()->localScale = {50.0f, 400.0f, 1.0f};
    }
}

// The start line of a run, hidden until the run start shows it.
void AddStartLine(platform::Scene& scene, Parts& parts) {
    platform::SpriteRenderer* lineSprite =
        SceneKit::AddSprite(scene, "StartLine", "start_line", {0.0f, -3.4f, 0.0f}, "Game", 0);
    GameObject* line = lineSprite->gameObject();
    GameObject* lineLabel = SceneKit::Child(*line, "Label", {0.0f, 0.62f, -0.1f});
    auto* lineText = lineLabel->AddComponent<platform::TextLabel>();
    lineText->text = SceneKit::Localised("start_line", "START");
    lineText->fontSize = 56;
    lineText->fontStyle = platform::FontStyle::Bold;
    lineText->SetSortingLayerName("Game");
    lineText->sortingOrder = 1;
    AddAnimator(*line, StartLineController(), false);
    parts.starLine = line->AddComponent<startLine>();
}

// The pause button lives in the world, in the play framing's top right corner.
void AddPauseButton(platform::Scene& scene, Parts& parts) {
    // The sprite is a child at (2.75, 5.55); in a view reaching 3.6 and 6.4 that is 0.85 from both
    // edges. The script sits on the parent and gets the child's transform as its button.
    GameObject* pauseObject = scene.CreateGameObject("PauseButton");
    platform::SpriteRenderer* pauseSprite = SceneKit::AddSprite(
        scene, "Sprite", "pause_button", {2.75f, 5.55f, 0.0f}, "Game", 10, pauseObject->transform());
    parts.pause = pauseObject->AddComponent<pauseButton>();
    parts.pause->button = pauseSprite->transform();
}

// The first-run tutorial: the guide bird, its hints and the pointing hand.
void AddTutorial(platform::Scene& scene, Parts& parts) {
    // Built now, connected later: TutorialSceneParts::Wire needs the run controller, which does
    // not exist before AddRunController.
    parts.tutorial = TutorialSceneParts::Build(scene);
}

// The UI canvas: the menu shell first, then the panels in the places the canvas preparation expects.
void AddCanvasAndPanels(platform::Scene& scene, Parts& parts) {
    GameObject* canvasObject = scene.CreateGameObject("Canvas");
    canvasObject->SetLayer(SceneKit::kLayerUI);
    canvasObject->AddComponent<platform::RectTransform>();
    auto* canvas = canvasObject->AddComponent<platform::Canvas>();
    canvas->renderMode = platform::RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = parts.uiCamera;
    canvas->planeDistance = 5.0f;
    canvas->SetSortingLayerName("UI");
    auto* scaler = canvasObject->AddComponent<platform::CanvasScaler>();
    // Positions in the panels are written for 720 by 1280. The 0.5 weighs width and height equally
    // when the screen has another shape; at 1440 by 2560 both give a factor of 2.
    scaler->referenceResolution = {720.0f, 1280.0f};
    scaler->matchWidthOrHeight = 0.5f;
    AddAnimator(*canvasObject, CanvasController(), true);
    Transform* canvasRoot = canvasObject->transform();
    parts.canvasObject = canvasObject;

    // The order of these calls fixes the panels' places, so a new one should not be put in
    // between. The numbers beside them are the order of creation: moving Modals to the end further
    // down shifts the pause panel, credits and OverHolder from 5, 6 and 7 to 4, 5 and 6.
    parts.menu = MenuSceneParts::AddMenu(scene, canvasRoot);                                 // child 0
    parts.store = MenuSceneParts::AddStorePanel(scene, canvasRoot);                          // child 1
    parts.options = MenuSceneParts::AddOptionsPanel(scene, canvasRoot);                      // child 2
    platform::RectTransform* flash = SceneKit::AddStretch(scene, "DeathFlash", canvasRoot);  // child 3
    // Stays at alpha 0 until the dead clip raises it. It stretches over the whole screen even
    // then, so it must not take taps.
    SceneKit::AddImage(*flash->gameObject(), "", Color(0.8f, 0.05f, 0.0f, 0.0f))->raycastTarget = false;
    platform::RectTransform* modals = SceneKit::AddStretch(scene, "Modals", canvasRoot);  // child 4
    modals->gameObject()->AddComponent<platform::CanvasGroup>();
    DialogSceneParts::Build(*canvasObject, *modals->gameObject()->AddComponent<ModalsManager>());
    parts.pausePanel = MenuSceneParts::AddPausePanel(scene, canvasRoot);                          // child 5
    parts.credits = MenuSceneParts::AddCreditsPanel(scene, canvasRoot);                           // child 6
    platform::RectTransform* overHolder = SceneKit::AddStretch(scene, "OverHolder", canvasRoot);  // child 7
    parts.overPanel = GameOverSceneParts::AddOverPanel(scene, overHolder->transform());
    parts.missionComplete = EndOfRunSceneParts::AddMissionComplete(scene, overHolder->transform());
    // Dialogs opened from the end-of-run panels (sharing, the connectivity alert) show over them.
    modals->transform()->SetAsLastSibling();
    // AddMissionComplete has to put a MissionManager on the object it returns, because the result
    // is used at once. The menu rows are joined by index: row 0 of the home screen goes with
    // mission 0, up to index 2.
    auto* missions = parts.missionComplete->GetComponent<MissionManager>();
    missions->persistentDataManager = parts.persistentData;
    for (std::size_t level = 0; level < 3; ++level) {
        missions->mainMenuMissions[level] = parts.menu.home.missionRows[level];
        missions->mainMenuMissionText[level] = parts.menu.home.missionTexts[level];
    }
    // The link back: the saved data is created in the first step, long before the missions, so it
    // gets their pointer here.
    parts.persistentData->missionManager = missions;
    // The home bar reads its level sizes from the screen.
    parts.menu.home.levelBar->missionsScript = parts.missionComplete->GetComponent<MissionCompleteManager>();
    parts.persistentData->starsPopulateScript = parts.menu.home.levelBar;
}

void AddMainMenu(Parts& parts) {
    // One menu manager is stored in both the pause button and the game-over panel, so both act on
    // the same menu. The arguments come from earlier steps; the store button is looked up inside
    // the over panel, whose builder stores no pointer to it.
    parts.overPanel->mainMenuScript = parts.pause->manager = MenuSceneParts::AddMainMenu(
        {.menu = parts.menu,
         .store = parts.store,
         .options = parts.options,
         .credits = parts.credits,
         .pause = parts.pausePanel,
         .canvas = parts.canvasObject,
         .gameOver = parts.overPanel->gameObject(),
         .gameOverStore = MenuSceneParts::StoreButtonIn(*parts.overPanel->gameObject()),
         .uiCamera = parts.uiCamera});
}

// The doors and the fade to black, drawn by their own camera over everything.
void AddDoors(platform::Scene& scene, Parts& parts) {
    platform::Camera* doorCamera = parts.doorCamera;
    GameObject* longDoor = AddDoor(scene, "DoorScreen", LongDoorController(), doorCamera);
    // LogoBack and LogoFront are the paths LongDoorController animates. Orders 1 and 2 put gear
    // and logo above the halves at 0, with the logo in front.
    platform::SpriteRenderer* logoBack = SceneKit::AddSprite(
        scene, "LogoBack", "brass_gear", {0.0f, 0.0f, -0.1f}, "Doors", 1, longDoor->transform());
    logoBack->color = Color(0.75f, 0.7f, 0.62f, 1.0f);
    logoBack->gameObject()->SetLayer(SceneKit::kLayerDoors);
    platform::SpriteRenderer* logoFront = SceneKit::AddSprite(
        scene, "LogoFront", "title_logo", {0.0f, 3.4f, -0.2f}, "Doors", 2, longDoor->transform());
    logoFront->gameObject()->SetLayer(SceneKit::kLayerDoors);
    GameObject* shortDoor = AddDoor(scene, "DoorScreen2", ShortDoorController(), doorCamera);
    parts.longDoor = longDoor;
    parts.shortDoor = shortDoor;
    parts.logoBack = logoBack->gameObject();
    parts.logoFront = logoFront->gameObject();

    // Order 10 lies above the halves and the logo. Unlike the doors, this object stays active from
    // the start, and its alpha of 0 is what keeps it from covering the screen.
    platform::SpriteRenderer* black =
        SceneKit::AddSprite(scene, "FadeToBlack", "flat_white", {0.0f, 0.0f, -1.0f}, "Doors", 10);
    black->color = Color(0.0f, 0.0f, 0.0f, 0.0f);
    black->transform()->localScale = {120.0f, 200.0f, 1.0f};
    black->gameObject()->SetLayer(SceneKit::kLayerDoors);
    // Off until the fade is wanted: the clip ends by sending Restart, so it must not play by
    // itself. The game-over panel receives this animator just below.
    AddAnimator(*black->gameObject(), FadeToBlackController(), true)->SetEnabled(false);
    black->gameObject()->AddComponent<BlackScreenScript>()->doorCamera = doorCamera;
    parts.overPanel->blackScreenAnim = black->gameObject()->GetComponent<platform::Animator>();
    parts.overPanel->doorsCamera = doorCamera;
}

// What prepares the canvas at the start: the doors and panels it sets up, and the tap-away of dialogs.
void AddCanvasStarter(Parts& parts) {
    auto* starter = parts.canvasObject->AddComponent<canvasStarter>();
    starter->DoorScreen = parts.longDoor;
    starter->DoorScreen2 = parts.shortDoor;
    starter->Door1LogoBack = parts.logoBack;
    starter->Door1LogoFront = parts.logoFront;
    starter->PauseModal = parts.pausePanel.panel;
    starter->CreditsModal = parts.credits.panel;
    starter->uiCamera = parts.uiCamera;
    parts.canvasObject->AddComponent<UIdismiss>();
}

// The run controller on the main camera, with the camera shake beside it.
void AddRunController(platform::Scene& scene, Parts& parts) {
    GameObject* mainCameraObject = scene.CreateGameObject("Main Camera");
    mainCameraObject->SetTag("MainCamera");
    mainCameraObject->transform()->localPosition = {0.0f, -2.9f, -10.0f};
    auto* mainCamera = mainCameraObject->AddComponent<platform::Camera>();
    mainCamera->cullingMask = kWorldMask;
    mainCamera->backgroundColor = ArtPalette::ink;
    auto* controller = mainCameraObject->AddComponent<EnvironmentController>();
    mainCameraObject->AddComponent<PerlinShake>();
    controller->canvas = parts.canvasObject;
    controller->freezeBackgroundHolder = parts.freezeQuad;
    controller->uiFreezeBackgroundHolder = parts.uiFreezeQuad;
    // Ready masks for switching what a camera draws: no layer, all 32, or the UI layer plus the
    // freeze quads.
    controller->EmptyLayerMask = 0;
    controller->EverythingLayerMask = 0xFFFFFFFFu;
    controller->FreezeLayerMask = kFreezeMask;
    controller->StarLine = parts.starLine;
    controller->tutorialModal = parts.tutorial;
    controller->mainMenu = parts.menu.object;
    // Rising heights in metres, as many as the game-over panel has stage names. Counted from 0,
    // the stages are 100, 125, 230 and 245 metres long. The enemy generator checks this list at
    // the end of Build.
    controller->stageMeters = {100.0f, 225.0f, 455.0f, 700.0f};
    controller->persistentDataManager = parts.persistentData;
    controller->renderCamObj = parts.renderCamera->gameObject();
    controller->DoorScreen = parts.longDoor;
    controller->DoorScreen2 = parts.shortDoor;
    controller->extraTablet = parts.extraTablet;
    controller->uiCamera = parts.uiCamera;
    controller->overPanel = parts.overPanel->gameObject();
    controller->missionComplete = parts.missionComplete;
    controller->reviveParticles = EndOfRunSceneParts::ReviveEffectTemplate();
    controller->reviveHalo = EndOfRunSceneParts::ReviveHaloTemplate();
    parts.controller = controller;
}

// The store's rules and the dresser.
void AddStore(platform::Scene& scene, const Parts& parts, RopeGen& ropes) {
    GameObject* store = scene.CreateGameObject("Store");
    store->AddComponent<UpgradesManager>();
    auto* clothes = store->AddComponent<CustomClothesManager>();
    clothes->persistDataManager = parts.persistentData;
    clothes->ropeGen = &ropes;
}

}  // namespace

// The order of the steps matters. Cameras come before the canvas that draws through one, panels
// before the menu and the canvasStarter that point at them, doors before the canvasStarter and the
// run controller that receive them, and the controller before the builders that take it. Parts
// ends with this function; the components keep the pointers they were given.
void GameScene::Build(platform::Scene& scene) {
    // Comes before any builder asks for something shared. AddOverPanel calls it again, so it has
    // to stand repetition.
    SceneKit::RegisterShared();
    Parts parts;
    AddSavedData(scene, parts);
    scene.CreateGameObject("EventSystem")->AddComponent<platform::EventSystem>();
    AddCameras(scene, parts);
    AddFreezeQuads(scene, parts);
    AddShaft(scene, parts);
    AddStartLine(scene, parts);
    AddPauseButton(scene, parts);
    AddTutorial(scene, parts);
    AddCanvasAndPanels(scene, parts);
    // Before the menu: the store's switcher hides its panel in the first frame, ahead of the menu's start.
    const StoreSceneParts::Store store =
        StoreSceneParts::Build(scene, *parts.store.panel, parts.persistentData);
    // Kept until the end of Build, where Wire joins it to the warnings that come with the run
    // controller.
    const SettingsSceneParts::Settings settings =
        SettingsSceneParts::Build(scene, *parts.options.panel, parts.persistentData);
    // Comes after the store and settings have filled their panels. The three calls that follow use
    // the manager this one stores in the pause button.
    AddMainMenu(parts);
    StoreSceneParts::WireMenu(store, parts.pause->manager.Get());
    WardrobeSceneParts::Build(scene, *parts.pause->manager, *parts.persistentData);
    GiftSceneParts::Build(scene, *parts.pause->manager, *parts.persistentData);
    AddDoors(scene, parts);
    AddCanvasStarter(parts);
    AddRunController(scene, parts);

    // The climb: the score tally, the gear field, then the rope system with its character.
    EnvironmentController& controller = *parts.controller;
    ScoreSceneParts::Build(scene, controller);
    AcornSceneParts::Build(scene, controller);
    GearSceneParts::Build(scene, controller);
    KillFloorSceneParts::Build(scene, controller);
    OfferSceneParts::Build(scene, controller);
    controller.enemyGen = &HazardSceneParts::Build(scene, controller);
    // The returned rope system goes to AddStore further down, so the character has to be built
    // before the store's rules.
    RopeGen& ropes = CharacterSceneParts::Build(scene, controller);
    StageSceneParts::Build(scene, controller);
    PowerUpSceneParts::Build(scene, controller, parts.persistentData);
    AddStore(scene, parts, ropes);
    TutorialSceneParts::Wire(controller);
    GamesServiceSceneParts::Build(scene);
    PhotoBoothSceneParts::Build(scene, controller);
    PhotoBoothSceneParts::AddShareButton(scene, *parts.overPanel, controller);
    EffectsSceneParts::Build(scene, *parts.uiCamera);
    EffectsSceneParts::AddDebugAids(scene, controller);
    // Near the end because controller.warnings has to be filled by then; the settings panel itself
    // is built before there is a controller.
    SettingsSceneParts::Wire(settings, parts.pause->manager.Get(), parts.overPanel,
                             controller.warnings.Get());

    // What the run indexes is checked now, so a faulty scene fails here and not halfway up a climb.
    controller.enemyGen->CheckSceneData(controller.stageMeters);
    // Nothing in this function assigns powerUpGen, so one of the builders above has to have set it
    // in the controller before this call.
    controller.powerUpGen->CheckSceneData();
}
