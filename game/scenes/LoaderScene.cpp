/*
 * Builds the loader scene in one pass: a camera, a backdrop, and a "Loader" object holding the
 * gear, the overlay canvas with its bar and label, an Animator and the LoadSceneAsync component.
 * The clips address their targets by name paths that start at "Loader", so the names and parents
 * given in Build must match the track strings. StartLoad brings the gear and label in, and Spin
 * carries on from its last pose. The bar is not animated by a clip: its Image is handed to
 * LoadSceneAsync.
 */
#include "game/scenes/LoaderScene.hpp"

#include <memory>

#include "game/art/ArtPalette.hpp"
#include "game/core/LoadSceneAsync.hpp"
#include "game/scenes/ReleasePicturesOnDestroy.hpp"
#include "game/scenes/SceneKit.hpp"
#include "platform/anim/AnimationClip.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/anim/AnimatorController.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/CanvasScaler.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"

namespace {

using platform::AnimatedProperty;
using platform::AnimationCurve;

std::shared_ptr<const platform::AnimatorController> LoadingController() {
    auto start = std::make_shared<platform::AnimationClip>("StartLoad", LoaderScene::kLoadingSeconds);
    // Turns 300 degrees backwards in 1.6 s, which is 187.5 degrees per second; Spin is written for
    // the same speed.
    start->AddTrack("Gear", AnimatedProperty::LocalEulerZ,
                    AnimationCurve::Linear(0.0f, 0.0f, LoaderScene::kLoadingSeconds, -300.0f));
    start->AddTrack("Gear", AnimatedProperty::LocalScaleX, AnimationCurve::EaseInOut(0.0f, 0.6f, 0.4f, 1.0f));
    start->AddTrack("Gear", AnimatedProperty::LocalScaleY, AnimationCurve::EaseInOut(0.0f, 0.6f, 0.4f, 1.0f));
    start->AddFieldTrack<platform::Graphic>("LoaderCanvas/LoadingLabel", "alpha",
                                            AnimationCurve::Linear(0.0f, 0.0f, 0.4f, 1.0f));
    // The event names are plain strings, so renaming a receiver's method also means changing them
    // here.
    start->AddEvent(0.1f, "animStartLoad");
    start->AddEvent(LoaderScene::kLoadingSeconds, "animEnd");

    // Keeps turning if the load is slower than the animation.
    auto spin = std::make_shared<platform::AnimationClip>("Spin", 1.0f, true);
    // Starts at the -300 degrees where StartLoad stops and covers 187.5 degrees in its one second,
    // so speed and angle both match at the hand-over. The figures are written out: a new
    // kLoadingSeconds needs a new end angle here.
    spin->AddTrack("Gear", AnimatedProperty::LocalEulerZ,
                   AnimationCurve::Linear(0.0f, -300.0f, 1.0f, -487.5f));
    spin->AddFieldTrack<platform::Graphic>("LoaderCanvas/LoadingLabel", "alpha",
                                           AnimationCurve::EaseInOut(0.0f, 1.0f, 0.5f, 0.45f));

    auto controller = std::make_shared<platform::AnimatorController>();
    // A state without a clip: nothing moves while it is current.
    controller->AddState("Idle", nullptr);
    controller->AddState("StartLoad", start);
    controller->AddState("Spin", spin);
    // The condition list is empty, so no parameter has to be set for StartLoad to pass on to Spin.
    controller->AddTransition("StartLoad", "Spin", {}, 1.0f);
    return controller;
}

}  // namespace

void LoaderScene::Build(platform::Scene& scene) {
    SceneKit::RegisterShared();

    platform::GameObject* cameraObject = scene.CreateGameObject("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform()->localPosition = {0.0f, 0.0f, -10.0f};
    auto* camera = cameraObject->AddComponent<platform::Camera>();
    camera->orthographicSize = 6.4f;
    camera->backgroundColor = Art::ArtPalette::ink;

    SceneKit::AddSprite(scene, "Backdrop", "loader_backdrop", {0.0f, 0.0f, 0.0f}, "Background")
        ->gameObject()
        ->AddComponent<ReleasePicturesOnDestroy>()
        ->pictures = {"loader_backdrop"};

    platform::GameObject* loader = scene.CreateGameObject("Loader");
    platform::SpriteRenderer* gear =
        SceneKit::AddSprite(scene, "Gear", "brass_gear", {0.0f, 0.9f, 0.0f}, "Game", 0, loader->transform());
    gear->transform()->localScale = {1.0f, 1.0f, 1.0f};

    // Sits under "Loader", which makes the label's path "LoaderCanvas/LoadingLabel" as the clips
    // spell it.
    platform::GameObject* canvasObject = scene.CreateGameObject("LoaderCanvas", loader->transform());
    canvasObject->SetLayer(SceneKit::kLayerUI);
    auto* canvas = canvasObject->AddComponent<platform::Canvas>();
    canvas->renderMode = platform::RenderMode::ScreenSpaceOverlay;
    auto* scaler = canvasObject->AddComponent<platform::CanvasScaler>();
    scaler->referenceResolution = {720.0f, 1280.0f};
    // Halfway between matching the width and matching the height of the 720 x 1280 reference.
    scaler->matchWidthOrHeight = 0.5f;
    canvasObject->AddComponent<platform::RectTransform>();

    platform::RectTransform* frame =
        SceneKit::AddRect(scene, "BarFrame", canvasObject->transform(), {0.5f, 0.0f}, {0.5f, 0.0f},
                          {0.0f, 260.0f}, {520.0f, 72.0f});
    platform::Image* frameImage =
        SceneKit::AddImage(*frame->gameObject(), "loading_bar_frame", platform::Color::white());
    frameImage->type = platform::Image::Type::Sliced;
    frameImage->raycastTarget = false;

    // Centred in the 520 x 72 frame at 488 x 40, which leaves a rim of 16 units on all sides.
    platform::RectTransform* fill = SceneKit::AddRect(scene, "BarFill", frame->transform(), {0.5f, 0.5f},
                                                      {0.5f, 0.5f}, {0.0f, 0.0f}, {488.0f, 40.0f});
    platform::Image* fillImage =
        SceneKit::AddImage(*fill->gameObject(), "loading_bar_fill", platform::Color::white());
    fillImage->type = platform::Image::Type::Filled;
    fillImage->fillMethod = platform::Image::FillMethod::Horizontal;
    fillImage->fillOrigin = static_cast<int>(platform::Image::OriginHorizontal::Left);
    // Empty at first; fillAmount then uncovers the picture from the left edge.
    fillImage->fillAmount = 0.0f;
    fillImage->raycastTarget = false;

    platform::RectTransform* label =
        SceneKit::AddRect(scene, "LoadingLabel", canvasObject->transform(), {0.5f, 0.0f}, {0.5f, 0.0f},
                          {0.0f, 340.0f}, {520.0f, 60.0f});
    SceneKit::AddText(*label->gameObject(), SceneKit::Localised("loading", "LOADING..."), 40,
                      Art::ArtPalette::brassLight);

    // Must be on "Loader" itself, since the track paths "Gear" and "LoaderCanvas/LoadingLabel" are
    // counted from the animated object.
    auto* animator = loader->AddComponent<platform::Animator>();
    animator->controller = LoadingController();
    // Shares its object with the Animator whose StartLoad clip raises animStartLoad and animEnd.
    auto* load = loader->AddComponent<LoadSceneAsync>();
    load->loadingBar = fillImage;
}
