/*
 * Builds the mission-complete screen under a given root object and hands back the manager that
 * runs it. AddScreen puts the manager and its animator on the root. It then creates the panel,
 * dialog, three mission frames, flying stars, level bar and star burst, storing references to the
 * pieces in the manager's fields as it goes. The animation clips find their targets by object
 * path, so the names given to objects here are part of the contract with the controllers. Panel,
 * animators and stars all start switched off, and both animators and particles run on unscaled
 * time. AddLevelBar does not depend on AddScreen, so a bar can also be placed under another
 * parent.
 */
#include "game/scenes/MissionCompleteSceneParts.hpp"

#include "game/art/ArtPalette.hpp"
#include "game/art/LevelBarArt.hpp"
#include "game/art/MissionArt.hpp"
#include "game/art/SpriteLibrary.hpp"
#include "game/menus/specialBackground.hpp"
#include "game/progression/LevelTexts.hpp"
#include "game/progression/MissionCompleteManager.hpp"
#include "game/progression/PopulateMissionStars.hpp"
#include "game/progression/missionAnim.hpp"
#include "game/scenes/DialogSceneParts.hpp"
#include "game/scenes/GiftSceneParts.hpp"
#include "game/scenes/SceneKit.hpp"
#include "platform/anim/AnimationClip.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/anim/AnimatorController.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/Template.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/ParticleSystem.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"

#include <memory>
#include <string>

using platform::Color;
using platform::GameObject;

namespace {

constexpr platform::Vector2 kCentre{0.5f, 0.5f};
constexpr float kSlotSize = 40.0f;
// The level prize's display, as the gifts show theirs.
constexpr platform::Vector2 kPrizeSize{560.0f, 540.0f};

}  // namespace

// Copies the three per-level tables into the manager. One index walks all of them, bounded by the
// star table alone, so the prize names, the prize numbers and the manager's own arrays need at
// least as many entries.
void MissionCompleteSceneParts::SetLevelTables(MissionCompleteManager& screen) {
    for (std::size_t i = 0; i < kLevelNumStars.size(); ++i) {
        screen.levelNumStars[i] = kLevelNumStars[i];
        screen.levelPrizeName[i] = std::string(kLevelPrizeName[i]);
        screen.levelPrizeNumber[i] = kLevelPrizeNumber[i];
    }
}

// Builds plate, fill, caption and star slots in that order, so later children draw over earlier
// ones. Art and texts are set up here as well, so a caller needs no earlier setup. AddScreen has
// already made the same three calls when it gets here, so they must tolerate repeats.
PopulateMissionStars* MissionCompleteSceneParts::AddLevelBar(platform::Scene& scene,
                                                             platform::Transform* parent,
                                                             MissionCompleteManager* screen,
                                                             platform::Vector2 anchor,
                                                             platform::Vector2 position) {
    Art::LevelBarArt::Register();
    Art::MissionArt::Register();
    LevelTexts::Load();
    const platform::Vector2 plate{static_cast<float>(Art::LevelBarArt::kPlateWidth),
                                  static_cast<float>(Art::LevelBarArt::kPlateHeight)};
    platform::RectTransform* root =
        SceneKit::AddRect(scene, "LevelBar", parent, anchor, anchor, position, plate);
    // The bar is display only: its images give up raycasts so that they do not catch clicks meant
    // for something else.
    SceneKit::AddImage(*root->gameObject(), "level_plate", Color::white())->raycastTarget = false;
    auto* bar = root->gameObject()->AddComponent<PopulateMissionStars>();
    bar->missionsScript = screen;

    platform::RectTransform* fill = SceneKit::AddStretch(scene, "Fill", root->transform());
    // Starts with zero alpha, so the fill is invisible until its opacity is raised.
    platform::Image* glow =
        SceneKit::AddImage(*fill->gameObject(), "level_fill", Color(1.0f, 1.0f, 1.0f, 0.0f));
    glow->raycastTarget = false;

    platform::RectTransform* caption = SceneKit::AddRect(scene, "Caption", root->transform(), kCentre,
                                                         kCentre, {0.0f, 40.0f}, {380.0f, 40.0f});
    // The caption is created empty; the bar component holds the reference through which it can be
    // filled in.
    bar->levelText = SceneKit::AddText(*caption->gameObject(), "", 30, Art::ArtPalette::brassShine);

    // Slot x runs from about -47 to 141 around 47: the container sits left so the bar is centred.
    platform::RectTransform* container =
        SceneKit::AddRect(scene, "Stars", root->transform(), kCentre, kCentre, {-47.0f, -6.0f}, {0.0f, 0.0f});
    bar->starContainer = container->gameObject();
    // Slots are created in index order, so slot i is also child i of the container.
    for (int i = 0; i < kSlots; ++i) {
        // Slot positions are relative to the container, so its offset of -47 turns the run of -47
        // to 141 into -94 to 94 around the plate's centre.
        const platform::Vector2 at = PopulateMissionStars::SlotPosition(i, kSlots);
        platform::RectTransform* slot =
            SceneKit::AddRect(scene, "Slot" + std::to_string(i), container->transform(), kCentre, kCentre, at,
                              {kSlotSize, kSlotSize});
        SceneKit::AddImage(*slot->gameObject(), "level_slot", Color::white())->raycastTarget = false;
        platform::RectTransform* star = SceneKit::AddStretch(scene, "Star", slot->transform());
        SceneKit::AddImage(*star->gameObject(), "mission_star", Color::white())->raycastTarget = false;
        // The star fills its slot but starts inactive, so a new bar shows empty slots; activating
        // this child is what makes a slot look earned.
        star->gameObject()->SetActive(false);
    }
    return bar;
}

namespace {

using platform::AnimatedProperty;
using platform::AnimationClip;
using platform::AnimationCurve;
using platform::AnimatorController;

// Unscaled time keeps these animations moving while the game's time scale is zero. The animator is
// returned so that the caller can decide whether it starts enabled; both callers here switch it
// off at once.
platform::Animator* AddRealTimeAnimator(GameObject& object,
                                        std::shared_ptr<const AnimatorController> states) {
    auto* animator = object.AddComponent<platform::Animator>();
    animator->controller = std::move(states);
    animator->updateMode = platform::AnimatorUpdateMode::UnscaledTime;
    return animator;
}

// Applies one curve to both axes so the object keeps its proportions. The first track takes a copy
// and the second takes the original, so the move has to stay on the last use.
void Scale(AnimationClip& clip, const std::string& path, AnimationCurve curve) {
    clip.AddTrack(path, AnimatedProperty::LocalScaleX, curve);
    clip.AddTrack(path, AnimatedProperty::LocalScaleY, std::move(curve));
}

// A finished mission's frame pulses; half-way it is ready for the mission that replaces it.
std::shared_ptr<const AnimatorController> FrameController() {
    auto done = std::make_shared<AnimationClip>("MissionDone", 0.6f);
    // The empty path means the object that carries the animator, which is the mission frame
    // itself.
    Scale(*done, "", AnimationCurve{{0.0f, 1.0f}, {0.2f, 1.08f}, {0.45f, 0.96f}, {0.6f, 1.0f}});
    done->AddEvent(0.05f, "MissionsSlideSound");
    // Fires at 0.45 s, when the frame is at its smallest (0.96), leaving the last 0.15 s for the
    // return to full size. Events are identified by name, so the string must match what the
    // receiver answers to.
    done->AddEvent(0.45f, "AnimContinue");
    auto states = std::make_shared<AnimatorController>();
    // Idle has no clip, so nothing drives the frame's scale while it is the current state.
    states->AddState("Idle", nullptr);
    states->AddState("MissionDone", done);
    return states;
}

// Paths here start below the screen's root, where the animator sits. They must match the names
// Panel, Dialog, Missions and LevelBar used when the objects are built; a renamed object would no
// longer be animated.
std::shared_ptr<const AnimatorController> ScreenController() {
    auto starting = std::make_shared<AnimationClip>("MissionCompleteStarting", 0.35f);
    Scale(*starting, "Panel/Dialog", AnimationCurve{{0.0f, 0.6f}, {0.25f, 1.05f}, {0.35f, 1.0f}});
    starting->AddEvent(0.0f, "LevelEnterSound");
    auto ending = std::make_shared<AnimationClip>("MissionCompleteEnding", 0.3f);
    Scale(*ending, "Panel/Dialog/Missions", AnimationCurve{{0.0f, 1.0f}, {0.3f, 0.92f}});
    ending->AddEvent(0.0f, "MissionsSlideSound");
    auto levelOut = std::make_shared<AnimationClip>("CurrentLevelOut", 0.4f);
    // Ends at scale 0, exactly where NewLevelIn starts, so the two can follow each other without a
    // visible jump.
    Scale(*levelOut, "Panel/Dialog/LevelBar", AnimationCurve{{0.0f, 1.0f}, {0.2f, 1.15f}, {0.4f, 0.0f}});
    // The new level's bar pops in under the prize; once the prize has been seen the stars go on.
    auto levelIn = std::make_shared<AnimationClip>("NewLevelIn", 2.2f);
    Scale(*levelIn, "Panel/Dialog/LevelBar", AnimationCurve{{0.0f, 0.0f}, {0.3f, 1.1f}, {0.4f, 1.0f}});
    // The bar has settled by 0.4 s; the remaining 1.8 s of the clip is only a pause for looking at
    // the prize. Changing the clip's length means moving this event with it.
    levelIn->AddEvent(2.2f, "SetLevelContinue");
    auto out = std::make_shared<AnimationClip>("LevelUpOut", 0.4f);
    // Leaves the dialog at scale 0. MissionCompleteStarting drives the same object from 0.6 back
    // up to 1, so the next showing does not depend on this end value.
    Scale(*out, "Panel/Dialog", AnimationCurve{{0.0f, 1.0f}, {0.1f, 1.04f}, {0.4f, 0.0f}});
    out->AddEvent(0.0f, "LevelExitSound");
    auto states = std::make_shared<AnimatorController>();
    states->AddState("Idle", nullptr);
    for (const auto& clip : {starting, ending, levelOut, levelIn, out}) {
        // Each state takes its clip's own name, so renaming a clip also renames the state it is
        // played by.
        states->AddState(clip->name(), clip);
    }
    return states;
}

// A level's prize in the gifts' prize display, on a plate of its own over the screen.
platform::Template PrizeTemplate() {
    // Nothing is created at this point: the function only describes how to fill a root object, and
    // it captures nothing from the scene. Rect, layer and anchors are set by hand because this
    // root does not come from the SceneKit helpers.
    return platform::Template("LevelPrize", [](GameObject& root) {
        auto* rect = root.AddComponent<platform::RectTransform>();
        root.SetLayer(SceneKit::kLayerUI);
        rect->SetAnchorMin(kCentre);
        rect->SetAnchorMax(kCentre);
        // With both anchors on the same point, the size delta is the actual size: 560 by 540
        // whatever the parent measures.
        rect->SetSizeDelta(kPrizeSize);
        platform::Image* plate = SceneKit::AddImage(root, "menu_panel", Color(1.0f, 1.0f, 1.0f, 0.96f));
        plate->type = platform::Image::Type::Sliced;
        // The plate's image is on the root itself, so the display built under it draws on top.
        GiftSceneParts::BuildPrizeDisplay(root);
    });
}

// The burst where stars leave a frame and where they land in the bar; emitted by the screen.
platform::ParticleSystem* AddStarBurst(platform::Scene& scene, platform::Transform* parent) {
    platform::RectTransform* rect =
        SceneKit::AddRect(scene, "StarBurst", parent, kCentre, kCentre, {0.0f, 0.0f}, {0.0f, 0.0f});
    auto* burst = rect->gameObject()->AddComponent<platform::ParticleSystem>();
    auto material = platform::Material::Create("Sprites/Default");
    // The sprite is used directly, so mission_star must already be in the library; AddScreen
    // registers the art before it gets here.
    material->SetMainTexture(Art::SpriteLibrary::Get("mission_star")->texture());
    burst->SetMaterial(std::move(material));
    burst->SetSortingLayerName("UI");
    // Shares the sorting order of the gift sparkles, so a change there moves this burst as well.
    burst->sortingOrder = GiftSceneParts::kSparkleOrder;
    // In local space, live particles follow this object, so moving it for the next burst carries
    // along what is left of the previous one.
    burst->main.simulationSpace = platform::ParticleSystemSimulationSpace::Local;
    burst->main.useUnscaledTime = true;
    burst->main.playOnAwake = false;
    burst->main.loop = false;
    // With emission off and no play on awake, the system releases nothing by itself; particles
    // appear only when they are emitted explicitly.
    burst->emission.enabled = false;
    burst->main.startSpeed = {120.0f, 360.0f};
    burst->main.startSize = {10.0f, 24.0f};
    burst->main.startLifetime = {0.35f, 0.7f};
    burst->main.startRotation = {0.0f, 360.0f};
    burst->main.startColor = Color(1.0f, 0.95f, 0.6f, 1.0f);
    burst->main.gravityModifier = 30.0f;
    burst->shape.shapeType = platform::ParticleSystemShapeType::Circle;
    burst->shape.radius = 12.0f;
    burst->overLifetime.enabled = true;
    // Alpha reaches zero at the end of the lifetime, so particles fade out instead of vanishing
    // abruptly.
    burst->overLifetime.endColor = Color(1.0f, 0.8f, 0.3f, 0.0f);
    burst->overLifetime.endSize = 0.4f;
    return burst;
}

}  // namespace

// Creates the manager first because the frames and the level bar keep a pointer to it. The root
// owns the returned component, so the pointer is good only as long as the root lives.
MissionCompleteManager* MissionCompleteSceneParts::AddScreen(platform::Scene& scene, GameObject& root) {
    Art::MissionArt::Register();
    Art::LevelBarArt::Register();
    LevelTexts::Load();
    auto* screen = root.AddComponent<MissionCompleteManager>();
    SetLevelTables(*screen);
    // Kept off so that no clip touches the dialog's scale until the animator is enabled.
    AddRealTimeAnimator(root, ScreenController())->SetEnabled(false);

    platform::RectTransform* panel = SceneKit::AddStretch(scene, "Panel", root.transform());
    SceneKit::AddImage(*panel->gameObject(), "", Color(0.0f, 0.0f, 0.0f, 0.45f));
    // Added before the dialog, so it lies behind it.
    screen->background = DialogSceneParts::AddRayBackdrop(scene, panel->transform(), 1)->gameObject();
    platform::RectTransform* dialog = SceneKit::AddRect(scene, "Dialog", panel->transform(), kCentre, kCentre,
                                                        {0.0f, 60.0f}, {660.0f, 840.0f});
    SceneKit::AddImage(*dialog->gameObject(), "menu_panel", Color::white())->type =
        platform::Image::Type::Sliced;
    platform::RectTransform* title = SceneKit::AddRect(scene, "Title", dialog->transform(), kCentre, kCentre,
                                                       {0.0f, 350.0f}, {600.0f, 80.0f});
    SceneKit::AddText(*title->gameObject(), SceneKit::Localised("mission_complete", "MISSIONS COMPLETE"), 46,
                      Art::ArtPalette::brassShine);

    platform::RectTransform* missions = SceneKit::AddStretch(scene, "Missions", dialog->transform());
    // These tables point at the manager's numbered fields so that one loop can fill them; their
    // order must follow the mission levels.
    platform::Ref<GameObject>* frames[3] = {&screen->mission1Frame, &screen->mission2Frame,
                                            &screen->mission3Frame};
    platform::Ref<GameObject>* groups[3] = {&screen->mission1Stars, &screen->mission2Stars,
                                            &screen->mission3Stars};
    // Rows sit at y 240, 120 and 0. At 104 high and 120 apart, they leave gaps of 16. The order of
    // the children inside a frame matters, since they are identified by index.
    for (int level = 0; level < 3; ++level) {
        platform::RectTransform* frame =
            SceneKit::AddRect(scene, "Mission" + std::to_string(level + 1), missions->transform(), kCentre,
                              kCentre, {0.0f, 240.0f - 120.0f * static_cast<float>(level)}, {600.0f, 104.0f});
        SceneKit::AddImage(*frame->gameObject(), "menu_panel", Color(0.55f, 0.6f, 0.7f, 0.9f))->type =
            platform::Image::Type::Sliced;
        // Child 0: the progress glow; its opacity is the mission's progress.
        platform::RectTransform* progress = SceneKit::AddStretch(scene, "Progress", frame->transform());
        // The frame's own plate, lit green: a done mission glows through.
        platform::Image* glow =
            SceneKit::AddImage(*progress->gameObject(), "menu_panel", Color(0.5f, 1.0f, 0.4f, 0.0f));
        glow->type = platform::Image::Type::Sliced;
        glow->raycastTarget = false;
        // Child 1: the level's stars.
        platform::RectTransform* group = SceneKit::AddRect(scene, "Stars", frame->transform(), {0.0f, 0.5f},
                                                           {0.0f, 0.5f}, {70.0f, 0.0f}, {120.0f, 50.0f});
        // Level index 2 gets three stars at x -36, 0 and 36, index 1 gets two at -18 and 18, and
        // index 0 gets one at 0, so each group stays centred.
        for (int i = 0; i <= level; ++i) {
            platform::RectTransform* star = SceneKit::AddRect(
                scene, "Star" + std::to_string(i), group->transform(), kCentre, kCentre,
                {-36.0f * static_cast<float>(level) * 0.5f + 36.0f * static_cast<float>(i), 0.0f},
                {40.0f, 40.0f});
            SceneKit::AddImage(*star->gameObject(), "mission_star", Color::white())->raycastTarget = false;
        }
        // Child 2: the mission's text.
        platform::RectTransform* text = SceneKit::AddRect(scene, "Text", frame->transform(), kCentre, kCentre,
                                                          {60.0f, 0.0f}, {440.0f, 96.0f});
        platform::Text* label = SceneKit::AddText(*text->gameObject(), "", 24, Color::white());
        label->horizontalOverflow = platform::Text::HorizontalWrapMode::Wrap;
        // Sits on the same object as the frame's animator, whose clip raises the events, and holds
        // the link back to the manager.
        auto* signal = frame->gameObject()->AddComponent<missionAnim>();
        signal->missionScript = screen;
        AddRealTimeAnimator(*frame->gameObject(), FrameController())->SetEnabled(false);
        *frames[level] = frame->gameObject();
        *groups[level] = group->gameObject();
    }

    // The flown stars line up 100 apart from here, in the order they flew.
    platform::RectTransform* flown = SceneKit::AddRect(scene, "FlownStars", dialog->transform(), kCentre,
                                                       kCentre, {-250.0f, -110.0f}, {0.0f, 0.0f});
    // The manager's array sets how many stars are made. All of them start inactive at the
    // container's origin.
    for (std::size_t i = 0; i < screen->stars.size(); ++i) {
        platform::RectTransform* star =
            SceneKit::AddRect(scene, "FlyingStar" + std::to_string(i), flown->transform(), kCentre, kCentre,
                              {0.0f, 0.0f}, {64.0f, 64.0f});
        SceneKit::AddImage(*star->gameObject(), "mission_star", Color::white())->raycastTarget = false;
        star->gameObject()->SetActive(false);
        screen->stars[i] = star->gameObject();
    }

    // The bar goes directly under the dialog because the level clips look for it at
    // Panel/Dialog/LevelBar.
    screen->levelTemplate = AddLevelBar(scene, dialog->transform(), screen, kCentre, {0.0f, -290.0f});
    // Last in the dialog: the burst shows over the stars and the bar.
    screen->starPart = AddStarBurst(scene, dialog->transform());
    screen->giftImage = PrizeTemplate();
    // Only the panel is hidden. The root is left as it was, so the manager and its animator are
    // not deactivated along with the visuals.
    panel->gameObject()->SetActive(false);
    return screen;
}
