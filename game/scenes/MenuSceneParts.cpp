/*
 * Builds the main menu, the full-screen panels and the pause panel with the animator controllers
 * that move them, then ties them to one MainMenuManager. The building methods return plain structs
 * of pointers; AddMainMenu comes last, because it reads those structs from its Wiring to fill the
 * manager's fields and button bindings. Clips find objects by name path, so object names and track
 * strings must agree. The sliding home parts each fill a fixed slot: the slot sets the place on
 * screen and the clips move the child by an offset, with 0 meaning in place.
 */
#include "game/scenes/MenuSceneParts.hpp"

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "game/art/ArtPalette.hpp"
#include "game/art/SpriteLibrary.hpp"
#include "game/core/PauseManager.hpp"
#include "game/menus/MainMenuManager.hpp"
#include "game/progression/PopulateMissionStars.hpp"
#include "game/scenes/GiftSceneParts.hpp"
#include "game/scenes/MissionCompleteSceneParts.hpp"
#include "game/scenes/SceneKit.hpp"
#include "game/scenes/WardrobeSceneParts.hpp"
#include "platform/anim/AnimationClip.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/anim/AnimatorController.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/render/Camera.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RawImage.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"

namespace {

using Art::ArtPalette;
using platform::AnimatedProperty;
using platform::AnimationClip;
using platform::AnimationCurve;
using platform::AnimatorConditionMode;
using platform::AnimatorController;
using platform::Color;
using platform::GameObject;
using platform::Transform;
using platform::Vector2;

// These paths start at the "MainMenu" object, which carries the Animator, and end at the moving
// child rather than its slot. Renaming or reparenting an object in the home builders below needs
// the same change here.
constexpr const char* kTitle = "HomePanel/TitleSlot/Title";
constexpr const char* kBest = "HomePanel/BestSlot/BestScore";
constexpr const char* kTap = "HomePanel/TapToPlayHolder/TapToPlay";
constexpr const char* kMissions = "HomePanel/MissionsSlot/Missions";
constexpr const char* kButtons = "HomePanel/ButtonsSlot/Buttons";
constexpr const char* kExtras = "HomePanel/ExtrasSlot/Extras";

// Where the sliding parts of the home screen rest when out of the way (canvas units).
constexpr float kExtrasOutX = 800.0f;
// The buttons' slot is centred 470 units above the bottom edge, so this offset puts the row's
// centre at 470 - 620 = -150. With a height of 96 its top is then still 102 units below the edge.
constexpr float kButtonsOutY = -620.0f;
// From a slot centre 112 units above the bottom edge, this lifts the plate's centre to 112 + 430 =
// 542.
constexpr float kMissionsUpY = 430.0f;
// A full-screen dialog is 1120 units tall and centred, so at this offset its top edge lies 1400 -
// 560 = 840 units below the panel's centre.
constexpr float kPanelOutY = -1400.0f;
// Used both as the end of the opening fades and as the start of the closing ones, so the dim does
// not jump between the two.
constexpr float kDimAlpha = 0.6f;

// Returns a clip that can still be changed, because the callers add their tracks and events after
// creating it.
std::shared_ptr<AnimationClip> Clip(std::string name, float length, bool loop = false) {
    return std::make_shared<AnimationClip>(std::move(name), length, loop);
}

AnimationCurve Ease(float t0, float v0, float t1, float v1) {
    return AnimationCurve::EaseInOut(t0, v0, t1, v1);
}

// Two keys of the same value a hundredth of a second apart make a constant. A held track still
// writes its property, so it overwrites whatever the state before it left behind.
AnimationCurve Hold(float value) {
    return AnimationCurve::Linear(0.0f, value, 0.01f, value);
}

// The Animator goes on the object from which the controller's track paths are counted. It is
// returned so that the caller can adjust it further, as AddMenu does when it disables its own.
platform::Animator* AddAnimator(GameObject& object, std::shared_ptr<const AnimatorController> controller) {
    auto* animator = object.AddComponent<platform::Animator>();
    animator->controller = std::move(controller);
    // Menus run over the frozen game.
    animator->updateMode = platform::AnimatorUpdateMode::UnscaledTime;
    return animator;
}

// The home parts leave together when a run starts or a panel opens; the button row is already away when
// the panel's button sits in a sub-panel.
void AddHomeExit(AnimationClip& clip, float length, bool buttonsShown = true) {
    // Every track here starts at offset 0, so the parts have to be in place when the clip begins;
    // a part standing elsewhere would jump first. Missions and buttons finish at nine tenths of
    // the time: with a length of 0.45 they are gone at 0.405 s.
    clip.AddTrack(kTitle, AnimatedProperty::LocalPositionY, Ease(0.0f, 0.0f, length, 900.0f));
    clip.AddTrack(kBest, AnimatedProperty::LocalPositionY, Ease(0.0f, 0.0f, length, 900.0f));
    clip.AddTrack(kTap, AnimatedProperty::LocalPositionY, Ease(0.0f, 0.0f, length, -700.0f));
    clip.AddTrack(kMissions, AnimatedProperty::LocalPositionY, Ease(0.0f, 0.0f, length * 0.9f, -700.0f));
    // Without this track the row stays where the sub-panel's opening clip put it. A track starting
    // at 0 would first bring it back into view.
    if (buttonsShown) {
        clip.AddTrack(kButtons, AnimatedProperty::LocalPositionY,
                      Ease(0.0f, 0.0f, length * 0.9f, kButtonsOutY));
    }
}

// Gathers the states of the whole menu in one controller. No transitions are added here; the state
// names are what other code refers to, such as the "StorePressOut" and "ExtrasPressOut" that
// AddMainMenu passes to SetAnimString. A renamed clip must be renamed there too.
std::shared_ptr<const AnimatorController> MenuController() {
    // Entry (and the return from a panel): everything back in place, the title gives a small bounce, then
    // tap-to-play is armed.
    auto entry = [](std::string name) {
        auto clip = Clip(std::move(name), 0.55f);
        for (const AnimatedProperty axis : {AnimatedProperty::LocalScaleX, AnimatedProperty::LocalScaleY}) {
            // The title starts slightly small at 0.92, grows past its size to 1.06 at 0.3 s and
            // settles at 1 as the clip ends. Both axes share the curve, so its proportions hold.
            clip->AddTrack(kTitle, axis, AnimationCurve({{0.0f, 0.92f}, {0.3f, 1.06f}, {0.55f, 1.0f}}));
        }
        // The exit clips leave these parts 900 units up or 700 down. They are put back at once
        // instead of sliding, while the missions and buttons below do slide in.
        for (const char* path : {kTitle, kBest, kTap}) {
            clip->AddTrack(path, AnimatedProperty::LocalPositionY, Hold(0.0f));
        }
        clip->AddTrack(kMissions, AnimatedProperty::LocalPositionY, Ease(0.0f, -300.0f, 0.45f, 0.0f));
        clip->AddTrack(kButtons, AnimatedProperty::LocalPositionY, Ease(0.0f, kButtonsOutY, 0.45f, 0.0f));
        // Keeps the extras plate out of view from the first moment, whatever state was left.
        clip->AddTrack(kExtras, AnimatedProperty::LocalPositionX, Hold(kExtrasOutX));
        // ExtrasIn fades the title and the best score to 0, so the entry has to restore both: the
        // title at once, the score over 0.4 s.
        clip->AddFieldTrack<platform::Graphic>(kTitle, "alpha", Hold(1.0f));
        clip->AddFieldTrack<platform::Graphic>(kBest, "alpha",
                                               AnimationCurve::Linear(0.0f, 0.0f, 0.4f, 1.0f));
        // Raised at the clip's very end, 0.1 s after the last slide has come to rest at 0.45 s.
        clip->AddEvent(0.55f, "EnableClickDismisser");
        return clip;
    };
    // The movement takes 0.45 s of the 0.5 s, so the parts are out before the event at the end is
    // raised.
    auto exit = Clip("GameStarting1", 0.5f);
    AddHomeExit(*exit, 0.45f);
    exit->AddEvent(0.5f, "EnableClickDismisser");

    // A panel button: the home leaves before the panel comes in.
    auto storeOut = Clip("StorePressOut", 0.45f);
    AddHomeExit(*storeOut, 0.4f);
    auto extrasPressOut = Clip("ExtrasPressOut", 0.45f);
    // The extras buttons can be pressed only with their plate in, and ExtrasIn has by then moved
    // the button row away. It also holds the missions at 0, where the exit track for them begins.
    AddHomeExit(*extrasPressOut, 0.4f, false);
    extrasPressOut->AddTrack(kExtras, AnimatedProperty::LocalPositionX, Ease(0.0f, 0.0f, 0.35f, kExtrasOutX));

    // Sub-panels: the missions plate rises to the middle; the extras plate slides in from the right. The
    // button row steps aside while either is open.
    auto objectivesIn = Clip("ObjectivesIn", 0.45f);
    // Overshoots to 450 at 0.32 s and sinks back to 430 at 0.45 s, the height from which
    // ObjectivesOut starts.
    objectivesIn->AddTrack(
        kMissions, AnimatedProperty::LocalPositionY,
        AnimationCurve({{0.0f, 0.0f}, {0.32f, kMissionsUpY + 20.0f}, {0.45f, kMissionsUpY}}));
    objectivesIn->AddTrack(kButtons, AnimatedProperty::LocalPositionY, Ease(0.0f, 0.0f, 0.3f, kButtonsOutY));
    objectivesIn->AddEvent(0.45f, "EnableClickDismisser");
    auto objectivesOut = Clip("ObjectivesOut", 0.45f);
    objectivesOut->AddTrack(kMissions, AnimatedProperty::LocalPositionY,
                            Ease(0.0f, kMissionsUpY, 0.35f, 0.0f));
    // Waits 0.1 s and lands 0.1 s after the missions plate, so the plate has a head start in
    // clearing the space the row returns to.
    objectivesOut->AddTrack(kButtons, AnimatedProperty::LocalPositionY,
                            Ease(0.1f, kButtonsOutY, 0.45f, 0.0f));
    objectivesOut->AddEvent(0.45f, "EnableClickDismisser");

    // Slides in from 800, runs 24 units past its place to the left at 0.32 s and comes back to 0.
    auto extrasIn = Clip("ExtrasIn", 0.45f);
    extrasIn->AddTrack(kExtras, AnimatedProperty::LocalPositionX,
                       AnimationCurve({{0.0f, kExtrasOutX}, {0.32f, -24.0f}, {0.45f, 0.0f}}));
    extrasIn->AddTrack(kButtons, AnimatedProperty::LocalPositionY, Ease(0.0f, 0.0f, 0.3f, kButtonsOutY));
    // Only one state plays at a time: the missions plate goes home here in case it was up.
    extrasIn->AddTrack(kMissions, AnimatedProperty::LocalPositionY, Hold(0.0f));
    // The plate covers the title: it makes way.
    extrasIn->AddFieldTrack<platform::Graphic>(kTitle, "alpha",
                                               AnimationCurve::Linear(0.0f, 1.0f, 0.25f, 0.0f));
    extrasIn->AddFieldTrack<platform::Graphic>(kBest, "alpha",
                                               AnimationCurve::Linear(0.0f, 1.0f, 0.25f, 0.0f));
    extrasIn->AddEvent(0.45f, "EnableClickDismisser");
    auto extrasOut = Clip("ExtrasOut", 0.45f);
    // The mirror of ExtrasIn, starting from the values that clip ends on: plate at 0, buttons out,
    // title and best score transparent. Changing an end value there means changing the start value
    // here.
    extrasOut->AddTrack(kExtras, AnimatedProperty::LocalPositionX, Ease(0.0f, 0.0f, 0.35f, kExtrasOutX));
    extrasOut->AddTrack(kButtons, AnimatedProperty::LocalPositionY, Ease(0.1f, kButtonsOutY, 0.45f, 0.0f));
    extrasOut->AddTrack(kMissions, AnimatedProperty::LocalPositionY, Hold(0.0f));
    // The fade waits 0.15 s so that the plate is already moving off when the title begins to show
    // beneath it.
    extrasOut->AddFieldTrack<platform::Graphic>(kTitle, "alpha",
                                                AnimationCurve::Linear(0.15f, 0.0f, 0.4f, 1.0f));
    extrasOut->AddFieldTrack<platform::Graphic>(kBest, "alpha",
                                                AnimationCurve::Linear(0.15f, 0.0f, 0.4f, 1.0f));
    extrasOut->AddEvent(0.45f, "EnableClickDismisser");

    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Idle", nullptr);
    // The same motion under two state names. The lambda builds a separate clip for each call,
    // named like its state.
    controller->AddState("GameStarting 1", entry("GameStarting 1"));
    controller->AddState("GameStarting", entry("GameStarting"));
    // Takes each state's name from its clip, so the two cannot drift apart.
    for (const auto& clip :
         {exit, storeOut, extrasPressOut, objectivesIn, objectivesOut, extrasIn, extrasOut}) {
        controller->AddState(clip->name(), clip);
    }
    // The wardrobe and gift states must be added before the return, which hands the controller out
    // as const.
    WardrobeSceneParts::AddMenuStates(*controller);
    GiftSceneParts::AddMenuStates(*controller);
    return controller;
}

// Two states steered by one bool: "active" set leads from Off to Blink, and cleared leads back.
// The conditions are opposites, so they can't both hold and make the states flip to and fro.
std::shared_ptr<const AnimatorController> TapToPlayController() {
    auto off = Clip("Off", 0.2f);
    off->AddFieldTrack<platform::Graphic>("", "alpha", AnimationCurve::Linear(0.0f, 1.0f, 0.2f, 0.0f));
    auto blink = Clip("Blink", 1.2f, true);
    // Ends on the alpha it starts with, so the loop shows no step at its seam.
    blink->AddFieldTrack<platform::Graphic>("", "alpha",
                                            AnimationCurve({{0.0f, 1.0f}, {0.6f, 0.35f}, {1.2f, 1.0f}}));
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Off", off);
    controller->AddState("Blink", blink);
    controller->AddBool("active");
    controller->AddTransition("Off", "Blink", {{"active", AnimatorConditionMode::If}});
    controller->AddTransition("Blink", "Off", {{"active", AnimatorConditionMode::IfNot}});
    return controller;
}

// A full-screen panel's "<prefix>Starting" and "<prefix>Ending": the plate rises in over a dim and drops
// away again.
std::shared_ptr<const AnimatorController> PanelController(const std::string& prefix) {
    // The prefix becomes part of the state names: "Credits" gives "CreditsStarting" and
    // "CreditsEnding".
    auto starting = Clip(prefix + "Starting", 0.5f);
    starting->AddFieldTrack<platform::Graphic>("", "alpha",
                                               AnimationCurve::Linear(0.0f, 0.0f, 0.3f, kDimAlpha));
    // The plate passes its resting place by 24 units at 0.35 s and settles at 0.5 s, by which time
    // the dim has been complete for 0.2 s.
    starting->AddTrack("Dialog", AnimatedProperty::LocalPositionY,
                       AnimationCurve({{0.0f, kPanelOutY}, {0.35f, 24.0f}, {0.5f, 0.0f}}));
    auto ending = Clip(prefix + "Ending", 0.5f);
    // The dim holds for 0.2 s while the plate is already falling, and clears 0.1 s after the plate
    // is out at 0.4 s.
    ending->AddFieldTrack<platform::Graphic>("", "alpha",
                                             AnimationCurve::Linear(0.2f, kDimAlpha, 0.5f, 0.0f));
    ending->AddTrack("Dialog", AnimatedProperty::LocalPositionY, Ease(0.0f, 0.0f, 0.4f, kPanelOutY));
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Idle", nullptr);
    controller->AddState(starting->name(), starting);
    controller->AddState(ending->name(), ending);
    return controller;
}

// Like the panel controller, but the dialog drops in from above and leaves upwards, and the dim is
// a child named "Dim" instead of the panel itself. AddPausePanel has to keep the names "Dim",
// "Dialog" and "Gear" for these tracks to find their targets.
std::shared_ptr<const AnimatorController> PauseController() {
    auto starting = Clip("PauseStarting", 0.5f);
    starting->AddEvent(0.0f, "animEvSoundEnterExit");
    starting->AddFieldTrack<platform::Graphic>("Dim", "alpha",
                                               AnimationCurve::Linear(0.0f, 0.0f, 0.3f, kDimAlpha));
    // At 1300 the 860-unit dialog has its lower edge 870 units above the centre. It falls 30 units
    // too far and then rises to 0.
    starting->AddTrack("Dialog", AnimatedProperty::LocalPositionY,
                       AnimationCurve({{0.0f, 1300.0f}, {0.35f, -30.0f}, {0.5f, 0.0f}}));
    starting->AddTrack("Dialog/Gear", AnimatedProperty::LocalEulerZ, Ease(0.0f, 0.0f, 0.5f, -180.0f));
    auto ending = Clip("PauseEnding", 0.5f);
    ending->AddEvent(0.0f, "animEvSoundEnterExit");
    ending->AddFieldTrack<platform::Graphic>("Dim", "alpha",
                                             AnimationCurve::Linear(0.2f, kDimAlpha, 0.5f, 0.0f));
    ending->AddTrack("Dialog", AnimatedProperty::LocalPositionY, Ease(0.0f, 0.0f, 0.4f, 1300.0f));
    // Opening turned the gear to -180; closing takes it on to -360, which looks the same as the 0
    // from which the next opening starts.
    ending->AddTrack("Dialog/Gear", AnimatedProperty::LocalEulerZ, Ease(0.0f, -180.0f, 0.4f, -360.0f));
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Idle", nullptr);
    controller->AddState("PauseStarting", starting);
    controller->AddState("PauseEnding", ending);
    return controller;
}

// Sliced, so the border keeps its shape at any plate size. The multiplier of 2 draws that border
// finer; the large dialogs set it back to 1 through the returned pointer.
platform::Image* AddPlate(GameObject& object, Color color = Color::white()) {
    platform::Image* plate = SceneKit::AddImage(object, "menu_panel", color);
    plate->type = platform::Image::Type::Sliced;
    plate->pixelsPerUnitMultiplier = 2.0f;
    return plate;
}

// Position is measured from the parent's centre. The label ignores raycasts, so it doesn't take
// taps from what lies under it.
platform::Text* AddLabel(platform::Scene& scene, std::string name, Transform* parent, Vector2 position,
                         Vector2 size, std::string text, int fontSize, Color color) {
    platform::RectTransform* rect =
        SceneKit::AddRect(scene, std::move(name), parent, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    platform::Text* label = SceneKit::AddText(*rect->gameObject(), std::move(text), fontSize, color);
    label->raycastTarget = false;
    return label;
}

// One mission row: its progress glow first (child 0), the level's stars, then its text.
std::pair<GameObject*, platform::Text*> AddMissionRow(platform::Scene& scene, Transform* parent,
                                                      std::size_t level, Vector2 position, Vector2 size,
                                                      int fontSize) {
    // Rows are named from 1 while levels count from 0: level 0 becomes "Mission1".
    platform::RectTransform* row = SceneKit::AddRect(scene, "Mission" + std::to_string(level + 1), parent,
                                                     {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    platform::RectTransform* glow = SceneKit::AddStretch(scene, "Progress", row->transform());
    // The green starts with alpha 0, so the glow stays unseen until its alpha is raised.
    platform::Image* progress = SceneKit::AddImage(
        *glow->gameObject(), "menu_panel",
        Color(ArtPalette::fillGreen.r, ArtPalette::fillGreen.g, ArtPalette::fillGreen.b, 0.0f));
    progress->type = platform::Image::Type::Sliced;
    progress->pixelsPerUnitMultiplier = 5.0f;
    progress->raycastTarget = false;
    // The comparison includes the level itself, giving level + 1 stars: one for level 0, three for
    // level 2. Three stars have their centres at 26, 52 and 78, and the last one, 30 wide, ends at
    // 93, short of the text.
    for (std::size_t star = 0; star <= level; ++star) {
        platform::RectTransform* mark =
            SceneKit::AddRect(scene, "Star", row->transform(), {0.0f, 0.5f}, {0.0f, 0.5f},
                              {26.0f + 26.0f * static_cast<float>(star), 0.0f}, {30.0f, 30.0f});
        SceneKit::AddImage(*mark->gameObject(), "mission_star", Color::white())->raycastTarget = false;
    }
    // The first 104 units are kept for the stars. In a row of 640 the text is 536 wide with its
    // centre at 104 + 268 = 372, so it runs from 104 to the row's right edge.
    const float textWidth = size.x - 104.0f;
    platform::RectTransform* label =
        SceneKit::AddRect(scene, "Text", row->transform(), {0.0f, 0.5f}, {0.0f, 0.5f},
                          {104.0f + textWidth * 0.5f, 0.0f}, {textWidth, size.y});
    platform::Text* text = SceneKit::AddText(*label->gameObject(), "", fontSize, Color::white());
    text->alignment = platform::TextAnchor::MiddleLeft;
    // A long mission text takes a second line before it would leave its row.
    text->horizontalOverflow = platform::Text::HorizontalWrapMode::Wrap;
    // The size may shrink from fontSize down to 18 to fit the wrapped text, so a fontSize below 18
    // would turn the range around.
    text->resizeTextForBestFit = true;
    text->resizeTextMinSize = 18;
    text->resizeTextMaxSize = fontSize;
    text->raycastTarget = false;
    return {row->gameObject(), text};
}

// The three missions under tap-to-play: a steel plate with one row per level.
void AddHomeMissions(platform::Scene& scene, Transform* home, MenuSceneParts::Home& out) {
    platform::RectTransform* slot = SceneKit::AddRect(scene, "MissionsSlot", home, {0.5f, 0.0f}, {0.5f, 0.0f},
                                                      {0.0f, 112.0f}, {690.0f, 206.0f});
    platform::RectTransform* missions = SceneKit::AddStretch(scene, "Missions", slot->transform());
    AddPlate(*missions->gameObject())->raycastTarget = false;
    for (std::size_t level = 0; level < 3; ++level) {
        // The centres lie at 56, 0 and -56. With rows 50 high that leaves gaps of 6 and a stack of
        // 162, inside the 206-unit plate.
        const auto [row, text] =
            AddMissionRow(scene, missions->transform(), level,
                          {0.0f, 56.0f - 56.0f * static_cast<float>(level)}, {640.0f, 50.0f}, 26);
        out.missionRows[level] = row;
        out.missionTexts[level] = text;
    }
}

// The row of home buttons above tap-to-play: the missions, the store and the extras.
void AddHomeButtons(platform::Scene& scene, Transform* home, MenuSceneParts::Home& out) {
    platform::RectTransform* slot = SceneKit::AddRect(scene, "ButtonsSlot", home, {0.5f, 0.0f}, {0.5f, 0.0f},
                                                      {0.0f, 470.0f}, {690.0f, 96.0f});
    platform::RectTransform* buttons = SceneKit::AddStretch(scene, "Buttons", slot->transform());
    const Vector2 size{214.0f, 92.0f};
    // Buttons 214 wide at -234, 0 and 234 leave gaps of 20 and span 682 of the slot's 690 units.
    out.missions = MenuSceneParts::AddButton(scene, "MissionsButton", buttons->transform(), {-234.0f, 0.0f},
                                             size, SceneKit::Localised("home_missions", "MISSIONS"), 34);
    out.store = MenuSceneParts::AddButton(scene, "StoreButton", buttons->transform(), {0.0f, 0.0f}, size,
                                          SceneKit::Localised("home_store", "STORE"), 38);
    // AddButton paints every button teal; brass sets the store apart.
    out.store->GetComponent<platform::Image>()->color = ArtPalette::brass;
    out.extras = MenuSceneParts::AddButton(scene, "ExtrasButton", buttons->transform(), {234.0f, 0.0f}, size,
                                           SceneKit::Localised("home_extras", "EXTRAS"), 34);
}

// The extras sub-panel, waiting off the right edge: settings, credits and the outward links.
void AddHomeExtras(platform::Scene& scene, Transform* home, MenuSceneParts::Home& out) {
    platform::RectTransform* slot = SceneKit::AddRect(scene, "ExtrasSlot", home, {0.5f, 0.5f}, {0.5f, 0.5f},
                                                      {0.0f, 40.0f}, {600.0f, 620.0f});
    platform::RectTransform* extras = SceneKit::AddStretch(scene, "Extras", slot->transform());
    // The menu's Animator starts disabled, so no clip can be relied on to move the plate out. It
    // has to be built at the offset where the entry clip later holds it.
    extras->SetAnchoredPosition({kExtrasOutX, 0.0f});
    AddPlate(*extras->gameObject());
    Transform* plate = extras->transform();
    AddLabel(scene, "Title", plate, {0.0f, 240.0f}, {520.0f, 80.0f},
             SceneKit::Localised("extras_title", "EXTRAS"), 60, ArtPalette::brassLight);
    const Vector2 wide{210.0f, 92.0f};
    out.settings = MenuSceneParts::AddButton(scene, "SettingsButton", plate, {-112.0f, 125.0f}, wide,
                                             SceneKit::Localised("extras_settings", "SETTINGS"), 30);
    out.credits = MenuSceneParts::AddButton(scene, "CreditsButton", plate, {112.0f, 125.0f}, wide,
                                            SceneKit::Localised("extras_credits", "CREDITS"), 30);
    // The games service's own screens.
    out.achievements =
        MenuSceneParts::AddButton(scene, "AchievementsButton", plate, {-112.0f, 15.0f}, wide,
                                  SceneKit::Localised("extras_achievements", "ACHIEVEMENTS"), 23);
    out.leaderboard = MenuSceneParts::AddButton(scene, "LeaderboardButton", plate, {112.0f, 15.0f}, wide,
                                                SceneKit::Localised("extras_leaderboard", "LEADERBOARD"), 23);
    // The order matters: AddMainMenu binds actions to out.links by index, so moving an entry here
    // without moving its binding would open the wrong page.
    const std::array<std::pair<const char*, const char*>, 4> links = {
        std::pair{"extras_website", "WEBSITE"}, std::pair{"extras_facebook", "FACEBOOK"},
        std::pair{"extras_twitter", "TWITTER"}, std::pair{"extras_rate", "RATE US"}};
    for (std::size_t i = 0; i < links.size(); ++i) {
        // Lays the four links out two by two: 0 and 1 in the upper line, 2 and 3 in the lower,
        // with even indices on the left. Link 2, for example, lands at (-112, -225).
        const float x = i % 2 == 0 ? -112.0f : 112.0f;
        const float y = i < 2 ? -130.0f : -225.0f;
        // The object name is made from the English text and not the localised one, so it is the
        // same in every language.
        platform::Button* link = MenuSceneParts::AddButton(
            scene, std::string(links[i].second) + "Link", plate, {x, y}, {210.0f, 80.0f},
            SceneKit::Localised(links[i].first, links[i].second), 28);
        link->GetComponent<platform::Image>()->color = ArtPalette::steelLight;
        out.links[i] = link;
    }
}

MenuSceneParts::Home AddHomePanel(platform::Scene& scene, Transform* menu) {
    platform::RectTransform* home = SceneKit::AddStretch(scene, "HomePanel", menu);
    MenuSceneParts::Home built;
    built.panel = home->gameObject();

    // The title slot has to stay the first child and the tap-to-play holder the second, because
    // tap-to-play is found by its position among the children. New parts belong after these two.
    platform::RectTransform* titleSlot = SceneKit::AddRect(
        scene, "TitleSlot", home->transform(), {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -290.0f}, {680.0f, 300.0f});
    platform::RectTransform* title = SceneKit::AddStretch(scene, "Title", titleSlot->transform());
    SceneKit::AddImage(*title->gameObject(), "title_logo", Color::white())->raycastTarget = false;

    // Tap-to-play: the first child of the home content's second child, with the "active" bool.
    platform::RectTransform* tapSlot =
        SceneKit::AddRect(scene, "TapToPlayHolder", home->transform(), {0.5f, 0.0f}, {0.5f, 0.0f},
                          {0.0f, 250.0f}, {640.0f, 90.0f});
    platform::RectTransform* tap = SceneKit::AddStretch(scene, "TapToPlay", tapSlot->transform());
    platform::Text* tapText = SceneKit::AddText(
        *tap->gameObject(), SceneKit::Localised("tap_to_play", "TAP TO PLAY"), 58, ArtPalette::brassShine);
    // Built transparent, so the text does not show before its own Animator writes the alpha.
    tapText->color.a = 0.0f;
    tapText->raycastTarget = false;
    AddAnimator(*tap->gameObject(), TapToPlayController());

    platform::RectTransform* bestSlot = SceneKit::AddRect(scene, "BestSlot", home->transform(), {0.5f, 1.0f},
                                                          {0.5f, 1.0f}, {0.0f, -500.0f}, {640.0f, 70.0f});
    platform::RectTransform* best = SceneKit::AddStretch(scene, "BestScore", bestSlot->transform());
    // Only the word goes through localisation; the spaces and the starting figure are added after
    // it.
    SceneKit::AddText(*best->gameObject(), SceneKit::Localised("best_score_main", "BEST") + "  0.00m", 40,
                      Color::white());
    // Under the best score, beside the wardrobe button.
    built.levelBar = MissionCompleteSceneParts::AddLevelBar(scene, home->transform(), nullptr, {0.5f, 1.0f},
                                                            {10.0f, -612.0f});
    built.levelBar->transform()->localScale = {0.75f, 0.75f, 1.0f};
    AddHomeMissions(scene, home->transform(), built);
    AddHomeButtons(scene, home->transform(), built);
    AddHomeExtras(scene, home->transform(), built);
    return built;
}

// A full-screen panel in its holder: the panel itself dims the frozen game; its first child is the plate,
// with the title, the well the panel's screens fill, and the back button.
MenuSceneParts::Panel AddFullScreenPanel(platform::Scene& scene, Transform* canvas, std::string holderName,
                                         std::string panelName, std::string title,
                                         const std::string& prefix) {
    platform::RectTransform* holder = SceneKit::AddStretch(scene, std::move(holderName), canvas);
    platform::RectTransform* panel = SceneKit::AddStretch(scene, std::move(panelName), holder->transform());
    SceneKit::AddImage(*panel->gameObject(), "", Color(0.0f, 0.0f, 0.0f, 0.0f));
    platform::RectTransform* dialog = SceneKit::AddRect(scene, "Dialog", panel->transform(), {0.5f, 0.5f},
                                                        {0.5f, 0.5f}, {0.0f, 0.0f}, {660.0f, 1120.0f});
    // Undoes the finer border that AddPlate gives to smaller plates.
    AddPlate(*dialog->gameObject())->pixelsPerUnitMultiplier = 1.0f;
    AddLabel(scene, "Title", dialog->transform(), {0.0f, 468.0f}, {560.0f, 100.0f}, std::move(title), 72,
             ArtPalette::brassLight);
    platform::RectTransform* well = SceneKit::AddRect(scene, "Content", dialog->transform(), {0.5f, 0.5f},
                                                      {0.5f, 0.5f}, {0.0f, 10.0f}, {560.0f, 800.0f});
    SceneKit::AddImage(*well->gameObject(), "flat_white", Color(0.0f, 0.0f, 0.0f, 0.22f))->raycastTarget =
        false;
    platform::Button* back =
        MenuSceneParts::AddButton(scene, "BackButton", dialog->transform(), {0.0f, -470.0f}, {320.0f, 100.0f},
                                  SceneKit::Localised("panel_back", "BACK"));
    // Goes on the panel and not the holder, so that the track path "Dialog" names a direct child.
    AddAnimator(*panel->gameObject(), PanelController(prefix));
    // Only the panel is switched off, after it is fully built; its holder stays active. The
    // returned pointers stay usable while the panel is inactive.
    panel->gameObject()->SetActive(false);
    return {panel->gameObject(), back};
}

}  // namespace

// Puts the plate Image and the Button on one object, which lets callers recolour a button through
// GetComponent on the returned pointer. The label is a stretched child that ignores raycasts, so a
// tap on the text reaches the button.
platform::Button* MenuSceneParts::AddButton(platform::Scene& scene, std::string name, Transform* parent,
                                            Vector2 position, Vector2 size, std::string label, int fontSize) {
    platform::RectTransform* rect =
        SceneKit::AddRect(scene, std::move(name), parent, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    AddPlate(*rect->gameObject(), ArtPalette::buttonTeal);
    auto* button = rect->gameObject()->AddComponent<platform::Button>();
    platform::RectTransform* text = SceneKit::AddStretch(scene, "Label", rect->transform());
    SceneKit::AddText(*text->gameObject(), std::move(label), fontSize, Color::white())->raycastTarget = false;
    return button;
}

// The object name "StoreButton" is what StoreButtonIn looks for, so the two have to change
// together.
platform::Button* MenuSceneParts::AddStoreButton(platform::Scene& scene, Transform* parent,
                                                 Vector2 position) {
    platform::Button* store = AddButton(scene, "StoreButton", parent, position, {300.0f, 92.0f},
                                        SceneKit::Localised("home_store", "STORE"), 38);
    store->GetComponent<platform::Image>()->color = ArtPalette::brass;
    return store;
}

// Searches by object name, with inactive children included, and returns the first match or
// nullptr. The home screen's store button bears the same name, so pass the root of the one panel
// that is meant.
platform::Button* MenuSceneParts::StoreButtonIn(const GameObject& root) {
    for (platform::Button* button : root.GetComponentsInChildren<platform::Button>(true)) {
        if (button->gameObject()->name() == "StoreButton") {
            return button;
        }
    }
    return nullptr;
}

MenuSceneParts::Menu MenuSceneParts::AddMenu(platform::Scene& scene, Transform* canvas) {
    platform::RectTransform* menuRect = SceneKit::AddStretch(scene, "MainMenu", canvas);
    Menu menu;
    menu.object = menuRect->gameObject();
    // A dialog's snapshot shows the menu blurred; the sharp menu hides behind it meanwhile.
    menu.object->AddComponent<platform::CanvasGroup>();
    // Has to come before the screen lock: later siblings are drawn on top, and the lock must cover
    // the home to catch its taps.
    menu.home = AddHomePanel(scene, menuRect->transform());
    // Behind every panel, over the home and the world: taps there reach neither.
    platform::RectTransform* lock = SceneKit::AddStretch(scene, "ScreenLock", menuRect->transform());
    SceneKit::AddImage(*lock->gameObject(), "", Color(0.0f, 0.0f, 0.0f, 0.0f));
    menu.lock = lock->gameObject();
    // Disabled from the start, so no clip moves the home parts until the Animator is enabled
    // elsewhere.
    AddAnimator(*menu.object, MenuController())->SetEnabled(false);
    return menu;
}

// Builds the frame alone: title, empty "Content" well and back button. Nothing is put into the
// well here.
MenuSceneParts::Panel MenuSceneParts::AddStorePanel(platform::Scene& scene, Transform* canvas) {
    return AddFullScreenPanel(scene, canvas, "StoreHolder", "StorePanel",
                              SceneKit::Localised("store_title", "STORE"), "");
}

MenuSceneParts::Panel MenuSceneParts::AddOptionsPanel(platform::Scene& scene, Transform* canvas) {
    return AddFullScreenPanel(scene, canvas, "OptionsHolder", "OptionsPanel",
                              SceneKit::Localised("settings_title", "SETTINGS"), "");
}

MenuSceneParts::Panel MenuSceneParts::AddCreditsPanel(platform::Scene& scene, Transform* canvas) {
    Panel credits = AddFullScreenPanel(scene, canvas, "CreditsHolder", "CreditsPanel",
                                       SceneKit::Localised("credits_title", "CREDITS"), "Credits");
    // Finds the plate by the name AddFullScreenPanel gives it, since the returned struct holds
    // only the panel and its back button.
    Transform* dialog = credits.panel->transform()->Find("Dialog");
    // Centred at the same height as the well but 40 units smaller each way, which leaves a margin
    // of 20 around the text.
    AddLabel(scene, "Text", dialog, {0.0f, 10.0f}, {520.0f, 760.0f},
             SceneKit::Localised("credits_body", "GORVANE\n\nA climbing game"), 40, Color::white());
    return credits;
}

MenuSceneParts::Pause MenuSceneParts::AddPausePanel(platform::Scene& scene, Transform* canvas) {
    platform::RectTransform* holder = SceneKit::AddStretch(scene, "PauseHolder", canvas);
    platform::RectTransform* panel = SceneKit::AddStretch(scene, "PausePanel", holder->transform());
    // Created before the dialog so that it lies behind it.
    platform::RectTransform* dim = SceneKit::AddStretch(scene, "Dim", panel->transform());
    SceneKit::AddImage(*dim->gameObject(), "", Color(0.0f, 0.0f, 0.0f, 0.0f));

    platform::RectTransform* dialog = SceneKit::AddRect(scene, "Dialog", panel->transform(), {0.5f, 0.5f},
                                                        {0.5f, 0.5f}, {0.0f, 0.0f}, {640.0f, 860.0f});
    AddPlate(*dialog->gameObject())->pixelsPerUnitMultiplier = 1.0f;
    Transform* plate = dialog->transform();
    AddLabel(scene, "Title", plate, {0.0f, 340.0f}, {500.0f, 90.0f},
             SceneKit::Localised("pause_title", "PAUSED"), 72, ArtPalette::brassLight);

    // Runs from -160 to 280 across the plate. The gear, made after it, covers -275 to -125 and so
    // hides the rope's left end.
    platform::RectTransform* rope =
        SceneKit::AddRect(scene, "Rope", plate, {0.5f, 0.5f}, {0.5f, 0.5f}, {60.0f, 215.0f}, {440.0f, 36.0f});
    auto* ropeImage = rope->gameObject()->AddComponent<platform::RawImage>();
    ropeImage->texture = Art::SpriteLibrary::Get("pause_rope")->texture();
    // A width of 6.5 repeats the texture six and a half times along the 440 units, about 68 units
    // for each repeat, instead of stretching it once.
    ropeImage->uvRect = {0.0f, 0.0f, 6.5f, 1.0f};
    ropeImage->raycastTarget = false;
    platform::RectTransform* gear = SceneKit::AddRect(scene, "Gear", plate, {0.5f, 0.5f}, {0.5f, 0.5f},
                                                      {-200.0f, 215.0f}, {150.0f, 150.0f});
    SceneKit::AddImage(*gear->gameObject(), "brass_gear", Color::white())->raycastTarget = false;

    Pause built;
    // The active missions of the three levels, drawn at each pause.
    platform::RectTransform* missions = SceneKit::AddRect(scene, "Missions", plate, {0.5f, 0.5f},
                                                          {0.5f, 0.5f}, {0.0f, 30.0f}, {580.0f, 230.0f});
    SceneKit::AddImage(*missions->gameObject(), "flat_white", Color(0.0f, 0.0f, 0.0f, 0.25f))->raycastTarget =
        false;
    for (std::size_t level = 0; level < 3; ++level) {
        const auto [row, text] =
            AddMissionRow(scene, missions->transform(), level,
                          {0.0f, 70.0f - 70.0f * static_cast<float>(level)}, {556.0f, 62.0f}, 26);
        built.missionSlots[level] = row;
        built.missionTexts[level] = text;
    }

    built.resume = AddButton(scene, "ResumeButton", plate, {0.0f, -180.0f}, {380.0f, 110.0f},
                             SceneKit::Localised("pause_resume", "RESUME"));
    built.store = AddStoreButton(scene, plate, {0.0f, -310.0f});

    // Added once the dialog, gear and rope exist, as it needs all three. Its mainMenuScript stays
    // unset until AddMainMenu fills it in.
    auto* manager = panel->gameObject()->AddComponent<PauseManager>();
    manager->modal = dialog->gameObject();
    manager->gear = gear;
    manager->rope = ropeImage;
    AddAnimator(*panel->gameObject(), PauseController());
    built.panel = panel->gameObject();
    return built;
}

// Call this after all panels have been built. It follows the pointers for the menu, the pause
// panel and the bound buttons without checking them; gameOverStore is the only button that may be
// null.
MainMenuManager* MenuSceneParts::AddMainMenu(const Wiring& wiring) {
    auto* menu = wiring.menu.object->AddComponent<MainMenuManager>();
    const Home& home = wiring.menu.home;
    menu->MainModal = home.panel;
    menu->PausePanel = wiring.pause.panel;
    menu->pauseBackButton = wiring.pause.resume;
    menu->StorePanel = wiring.store.panel;
    menu->storeBackButton = wiring.store.back;
    menu->OptionsPanel = wiring.options.panel;
    menu->optionsBackButton = wiring.options.back;
    menu->CreditsPanel = wiring.credits.panel;
    menu->creditsBackButton = wiring.credits.back;
    menu->GameOverPanel = wiring.gameOver;
    menu->Canvas = wiring.canvas;
    menu->screenLock = wiring.menu.lock;
    menu->uiCamera = wiring.uiCamera;
    // The manager's mission fields take the pause panel's rows, not the home screen's, which are a
    // separate set in the Home struct.
    menu->mission1txt = wiring.pause.missionTexts[0];
    menu->mission2txt = wiring.pause.missionTexts[1];
    menu->mission3txt = wiring.pause.missionTexts[2];
    menu->mission1 = wiring.pause.missionSlots[0];
    menu->mission2 = wiring.pause.missionSlots[1];
    menu->mission3 = wiring.pause.missionSlots[2];
    // The other half of the link between the two: this relies on AddPausePanel having put a
    // PauseManager on the panel.
    wiring.pause.panel->GetComponent<PauseManager>()->mainMenuScript = menu;

    // The scene's button bindings: a panel button names its kind (and its home state) before it opens.
    const platform::Ref<platform::GameObject> store = wiring.store.panel;
    const platform::Ref<platform::GameObject> options = wiring.options.panel;
    const platform::Ref<platform::GameObject> credits = wiring.credits.panel;
    // Stores what AddListener returns in the manager's list, so the bindings are kept with the
    // object that the actions call.
    auto bind = [menu](platform::Button* button, std::function<void()> action) {
        menu->buttonBindings.push_back(button->onClick.AddListener(std::move(action)));
    };
    // Kept in a field of its own instead of the shared list, so this one binding can be reached
    // separately.
    menu->pauseBackClick = wiring.pause.resume->onClick.AddListener([menu] { menu->CallBackButtonPause(); });
    bind(home.missions, [menu] { menu->Objectives(); });
    bind(home.extras, [menu] { menu->Extras(); });
    bind(home.store, [menu, store] {
        menu->SetTypeString("generic");
        menu->SetAnimString("StorePressOut");
        menu->Menu(store.Get());
    });
    // The settings button sits on the extras plate, so the exit named here is the one that slides
    // that plate out and leaves the button row alone. The store button above uses the exit that
    // moves the row.
    bind(home.settings, [menu, options] {
        menu->SetTypeString("generic");
        menu->SetAnimString("ExtrasPressOut");
        menu->Menu(options.Get());
    });
    bind(home.credits, [menu, credits] {
        menu->SetTypeString("credits");
        menu->SetAnimString("ExtrasPressOut");
        menu->Menu(credits.Get());
    });
    for (const auto& [button, kind] :
         {std::pair{home.achievements, "achievements"}, std::pair{home.leaderboard, "leaderboard"}}) {
        // Copies the kind into a string owned by the lambda, so the action does not depend on the
        // loop's variables when it runs later. No panel is passed, since these two open the games
        // service's screens.
        bind(button, [menu, kind = std::string(kind)] {
            menu->SetTypeString(kind);
            menu->SetAnimString("");
            menu->Menu(nullptr);
        });
    }
    // The indices follow the order of the links array in AddHomeExtras.
    bind(home.links[0], [menu] { menu->OpenGameURLPage(); });
    bind(home.links[1], [menu] { menu->OpenGameFacebookPage(); });
    bind(home.links[2], [menu] { menu->OpenTwitterPage(); });
    bind(home.links[3], [menu] { menu->OpenGameRating(); });
    // The store's back button keeps the kind its way in gave: home, the pause panel or the game-over panel.
    bind(wiring.store.back, [menu, store] { menu->BackButton(store.Get()); });
    bind(wiring.options.back, [menu, options] {
        menu->SetTypeString("generic");
        menu->BackButton(options.Get());
    });
    // Names the kind again on the way out, matching the one set when the panel was opened, since
    // other buttons set the same string on the same manager.
    bind(wiring.credits.back, [menu, credits] {
        menu->SetTypeString("credits");
        menu->BackButton(credits.Get());
    });
    // The kind "pause" set here is still in place when the store's back button is pressed, because
    // that button sets none itself.
    bind(wiring.pause.store, [menu] {
        menu->SetTypeString("pause");
        menu->StoreFromPause();
    });
    // A null button means that there is no way into the store from the game-over panel, and the
    // binding is left out. StoreButtonIn gives the same null when it finds no button.
    if (wiring.gameOverStore != nullptr) {
        bind(wiring.gameOverStore, [menu] {
            menu->SetTypeString("gameOver");
            menu->StoreFromGameOver();
        });
    }
    return menu;
}
