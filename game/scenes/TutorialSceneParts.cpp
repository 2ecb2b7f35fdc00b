/*
 * Builds the tutorial hint as one inactive object tree and later ties it to the running game. The
 * work comes in two steps: Build makes the bird, the speech bubble, the pictures and the pointing
 * hand under one root and hands them to the TutorialHelpBird on that root, then Wire gives that
 * script the gear generator, saved data, camera and lava held by the environment controller. The
 * bird, bubble and pictures share one pop-in, hold and shrink-out animation shape and run in real
 * time, while the hand has its own animators in the default time mode. No hint state is started
 * here.
 */
#include "game/scenes/TutorialSceneParts.hpp"

#include <memory>
#include <string>

#include "game/art/ArtPalette.hpp"
#include "game/art/BirdArt.hpp"
#include "game/climbing/CogGen.hpp"
#include "game/climbing/SwipeController.hpp"
#include "game/core/EnvironmentController.hpp"
#include "game/hazards/LavaController.hpp"
#include "game/menus/TutorialHelpBird.hpp"
#include "game/menus/TutorialTexts.hpp"
#include "game/scenes/HazardSceneParts.hpp"
#include "game/scenes/SceneKit.hpp"
#include "platform/anim/AnimationClip.hpp"
#include "platform/anim/AnimationCurve.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/anim/AnimatorController.hpp"
#include "platform/anim/SkeletonAnimation.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/render/TextLabel.hpp"

using platform::AnimatedProperty;
using platform::AnimationClip;
using platform::AnimationCurve;
using platform::AnimatorController;
using platform::GameObject;

namespace {

// The hint is drawn through the UI camera, which alone draws while the game is frozen; these places are
// in its view (its middle is at y -2.9, three units above and below).
constexpr platform::Vector3 kBubbleAt{0.3f, -1.55f, 0.0f};
// With the view reaching from y -5.9 to 0.1, the three parts stack downwards inside it: bubble at
// -1.55, bird at -3.05, pictures at -4.2.
constexpr platform::Vector3 kBirdAt{-1.05f, -3.05f, 0.0f};
constexpr platform::Vector3 kPicturesAt{0.35f, -4.2f, 0.0f};
constexpr float kBubbleScale = 1.35f;
constexpr float kBirdScale = 0.7f;
constexpr float kPictureScale = 1.2f;
// Drawing order within the "UI" sorting layer, back to front: pictures, bird, bubble, text. The
// text must stay above the bubble or its plate would cover the words. The hand's 40 does not
// belong to this sequence, as its sprite is not put on that layer here.
constexpr int kOrderPictures = 60;
constexpr int kOrderBird = 61;
constexpr int kOrderBubble = 62;
constexpr int kOrderText = 63;
constexpr int kOrderHand = 40;

// The clip comes back non-const so that tracks can still be added before a controller takes it.
std::shared_ptr<AnimationClip> Clip(std::string name, float length, bool loop = false) {
    return std::make_shared<AnimationClip>(std::move(name), length, loop);
}

// Drives X and Y alike so the object keeps its proportions. The curve is copied into the first
// track and moved into the second, so the moving call has to stay last.
void Scale(AnimationClip& clip, AnimationCurve curve) {
    clip.AddTrack("", AnimatedProperty::LocalScaleX, curve);
    clip.AddTrack("", AnimatedProperty::LocalScaleY, std::move(curve));
}

// Hidden, a pop in that goes on to a held state, and a shrink out: the shape of every hint part.
std::shared_ptr<const AnimatorController> PopController(const char* in, const char* held, const char* out,
                                                        float size) {
    // The clips write absolute scales, which is why size is built into the keys instead of being
    // set on the transform. Each clip begins where the one before it ends, so nothing jumps: for
    // the bubble (size 1.35) the pop peaks at 1.512 after 0.3 s, settles at 1.35 by 0.45 s,
    // breathes up to 1.377 and back, and the shrink starts from 1.35.
    auto hidden = Clip("Hidden", 0.01f);
    Scale(*hidden, AnimationCurve::Linear(0.0f, 0.0f, 0.01f, 0.0f));
    auto pop = Clip(in, 0.45f);
    Scale(*pop, AnimationCurve({{0.0f, 0.0f}, {0.3f, size * 1.12f}, {0.45f, size}}));
    auto hold = Clip(held, 0.5f, true);
    Scale(*hold, AnimationCurve({{0.0f, size}, {0.25f, size * 1.02f}, {0.5f, size}}));
    auto shrink = Clip(out, 0.3f);
    Scale(*shrink, AnimationCurve::EaseInOut(0.0f, size, 0.3f, 0.0f));
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Hidden", hidden);
    controller->AddState(in, pop);
    controller->AddState(held, hold);
    controller->AddState(out, shrink);
    // The only automatic step: the pop runs on into the held loop. Entering the pop or the shrink
    // has to be asked for by state name, so the names passed in must match what the caller plays.
    controller->AddTransition(in, held, {}, 1.0f);
    return controller;
}

// Unscaled time keeps the hint moving while the game is frozen; on scaled time a pop would stay
// stuck at zero scale.
platform::Animator* AddRealTimeAnimator(GameObject& object, std::shared_ptr<const AnimatorController> c) {
    auto* animator = object.AddComponent<platform::Animator>();
    animator->controller = std::move(c);
    animator->updateMode = platform::AnimatorUpdateMode::UnscaledTime;
    return animator;
}

GameObject* AddBird(platform::Scene& scene, platform::Transform* root) {
    GameObject* bird = scene.CreateGameObject("HelpBird", root);
    bird->SetLayer(SceneKit::kLayerUI);
    bird->transform()->localPosition = kBirdAt;
    auto* skeleton = bird->AddComponent<platform::SkeletonAnimation>();
    // The skeleton data goes in before the animation name, since the name refers to an animation
    // within that data.
    skeleton->SetSkeletonData(Art::BirdArt::Skeleton());
    skeleton->SetSortingLayerName("UI");
    skeleton->sortingOrder = kOrderBird;
    skeleton->loop = true;
    skeleton->SetAnimationName(Art::BirdArt::kFlyUp);
    AddRealTimeAnimator(*bird, PopController("BirdIn", "BirdIdle", "BirdOut", kBirdScale));
    bird->SetActive(false);
    return bird;
}

// Returns the bubble and hands its text label back through the reference parameter.
GameObject* AddBubble(platform::Scene& scene, platform::Transform* root, platform::TextLabel*& label) {
    platform::SpriteRenderer* sprite =
        SceneKit::AddSprite(scene, "Bubble", "hint_bubble", kBubbleAt, "UI", kOrderBubble, root);
    GameObject* bubble = sprite->gameObject();
    bubble->SetLayer(SceneKit::kLayerUI);
    // As a child of the bubble, the text pops and shrinks with it, and its offset scales too: at
    // the held size of 1.35, 0.12 becomes 0.162 units above the bubble's middle.
    GameObject* text = SceneKit::Child(*bubble, "Text", {0.0f, 0.12f, -0.01f});
    text->SetLayer(SceneKit::kLayerUI);
    label = text->AddComponent<platform::TextLabel>();
    label->fontSize = 26;
    label->fontStyle = platform::FontStyle::Bold;
    label->alignment = platform::TextAlignment::Center;
    label->color = Art::ArtPalette::ink;
    label->SetSortingLayerName("UI");
    label->sortingOrder = kOrderText;
    AddRealTimeAnimator(*bubble, PopController("BubbleStall", "EmptyEnd", "BubbleOut", kBubbleScale));
    bubble->SetActive(false);
    return bubble;
}

// Child 0 shows a gear for the first hint, child 4 a boulder for the second; the others stay empty.
GameObject* AddPictures(platform::Scene& scene, platform::Transform* root) {
    GameObject* pictures = scene.CreateGameObject("BackImages", root);
    pictures->SetLayer(SceneKit::kLayerUI);
    pictures->transform()->localPosition = kPicturesAt;
    // The position in this array is the child index, so the empty entries must stay to keep the
    // boulder at child 4. The loop bound has to match the array's length.
    const char* sprites[] = {"gear_face_a", nullptr, nullptr, nullptr, "rock_boulder_0"};
    for (int i = 0; i < 5; ++i) {
        GameObject* child = SceneKit::Child(*pictures, "Picture" + std::to_string(i));
        child->SetLayer(SceneKit::kLayerUI);
        if (sprites[i] != nullptr) {
            SceneKit::AddGameSprite(*child, sprites[i], kOrderPictures)->SetSortingLayerName("UI");
        }
        // Each picture is off on its own account, so switching on the parent shows nothing until a
        // child is switched on as well.
        child->SetActive(false);
    }
    AddRealTimeAnimator(*pictures, PopController("FadeIn", "Shown", "FadeOut", kPictureScale));
    pictures->SetActive(false);
    return pictures;
}

// The hand beside the first guided gear, in the world: it comes in and keeps pressing.
GameObject* AddHand(platform::Scene& scene, platform::Transform* root) {
    // Two nested objects keep the motions apart: the hand scales in and out while the finger below
    // it moves up and down. The hand gets no position here, and unlike the other parts it is not
    // put on the UI layer.
    GameObject* hand = scene.CreateGameObject("TutorialHand", root);
    auto in = Clip("In", 0.3f);
    Scale(*in, AnimationCurve::EaseInOut(0.0f, 0.0f, 0.3f, 1.0f));
    auto out = Clip("Out", 0.25f);
    Scale(*out, AnimationCurve::EaseInOut(0.0f, 1.0f, 0.25f, 0.0f));
    auto handController = std::make_shared<AnimatorController>();
    handController->AddState("In", in);
    handController->AddState("Out", out);
    hand->AddComponent<platform::Animator>()->controller = handController;

    GameObject* finger = SceneKit::Child(*hand, "Finger");
    SceneKit::AddGameSprite(*finger, "tutorial_hand", kOrderHand);
    auto idle = Clip("Idle", 0.01f);
    // The finger travels 0.22 units, from -0.1 up to 0.12 and back within 0.8 s; equal first and
    // last keys make the loop seamless.
    auto press = Clip("press", 0.8f, true);
    press->AddTrack("", AnimatedProperty::LocalPositionY,
                    AnimationCurve({{0.0f, -0.1f}, {0.4f, 0.12f}, {0.8f, -0.1f}}));
    auto pressController = std::make_shared<AnimatorController>();
    pressController->AddState("Idle", idle);
    pressController->AddState("press", press);
    finger->AddComponent<platform::Animator>()->controller = pressController;
    hand->SetActive(false);
    return hand;
}

}  // namespace

// Returns the root inactive, with its parts inactive too, so activating the root alone does not
// bring up a hint. The script's links to the game are still unset at this point; Wire fills them.
GameObject* TutorialSceneParts::Build(platform::Scene& scene) {
    TutorialTexts::Load();
    GameObject* tutorial = scene.CreateGameObject("Tutorial");
    platform::Transform* root = tutorial->transform();
    auto* helpBird = tutorial->AddComponent<TutorialHelpBird>();
    helpBird->helpBird = AddBird(scene, root);
    platform::TextLabel* label = nullptr;
    helpBird->bubble = AddBubble(scene, root, label);
    helpBird->bubbleText = label;
    helpBird->backImages = AddPictures(scene, root);
    helpBird->tutorialHand = AddHand(scene, root);
    helpBird->rocks = {HazardSceneParts::BoulderTemplate(0), HazardSceneParts::BoulderTemplate(1),
                       HazardSceneParts::BoulderTemplate(2)};
    tutorial->SetActive(false);
    return tutorial;
}

// Needs the controller's tutorialModal to hold the built root already, and its other references to
// be set, because they are copied as they are now. Without a modal, or with one lacking the help
// script, it returns and changes nothing.
void TutorialSceneParts::Wire(EnvironmentController& controller) {
    GameObject* tutorial = controller.tutorialModal.Get();
    auto* helpBird = tutorial != nullptr ? tutorial->GetComponent<TutorialHelpBird>() : nullptr;
    if (helpBird == nullptr) {
        return;
    }
    helpBird->cogGen = controller.cogGen;
    helpBird->persistData = controller.persistentDataManager;
    helpBird->tutorialCamera = controller.uiCamera;
    // Lava and the swipe controller are optional: when either is absent its link is left as it
    // was, and the rest of the wiring still holds.
    if (GameObject* floor = controller.lava.Get()) {
        helpBird->lava = floor->GetComponent<LavaController>();
    }
    // The one link in the other direction: the swipe controller, found on the environment
    // controller's own object, gets to know the help script.
    if (auto* swipe = controller.GetComponent<SwipeController>()) {
        swipe->tutorialScript = helpBird;
    }
}
