/*
 * Builds the keyed dialogs, the turning ray backdrop, and the tabs with their change animation,
 * out of game objects, components and clips made in code. Build registers the animated fields,
 * loads the texts and hands the registry its templates; each template's function then runs
 * BuildDialog on the root it is given and adds what is particular to that dialog. Clips find their
 * targets by child name and field name and call handlers by event name, so a rename here has to be
 * made on both sides. Child order matters too: the close buttons reach the window by its index.
 */
#include "game/scenes/DialogSceneParts.hpp"

#include <string>
#include <utility>

#include "game/art/ArtPalette.hpp"
#include "game/menus/AlertModalController.hpp"
#include "game/menus/BasicModalController.hpp"
#include "game/menus/ButtonScrollFix.hpp"
#include "game/menus/ContentSwitcher.hpp"
#include "game/menus/DialogTexts.hpp"
#include "game/menus/ModalsManager.hpp"
#include "game/menus/specialBackground.hpp"
#include "game/progression/ReplayModalController.hpp"
#include "game/scenes/SceneKit.hpp"
#include "platform/anim/AnimatedProperties.hpp"
#include "platform/anim/AnimationClip.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/anim/AnimatorController.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/CanvasScaler.hpp"
#include "platform/ui/EventTrigger.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"

namespace {

using Art::ArtPalette;
using Art::Hex;
using platform::AnimatedProperty;
using platform::AnimationClip;
using platform::AnimationCurve;
using platform::AnimatorController;
using platform::Color;
using platform::GameObject;
using platform::Interpolation;
using platform::Transform;
using platform::Vector2;

constexpr Vector2 kWindowSize{600.0f, 470.0f};
// Offset of each button from the window's middle, one to either side. With centred pivots a
// 236-wide button covers 20 to 256, which leaves 40 between the two buttons and 44 to the card's
// edge at 300.
constexpr float kButtonX = 138.0f;
constexpr Vector2 kButtonSize{236.0f, 100.0f};
constexpr Color kTitleColor = Hex(0x6B3A0E);
constexpr Color kMessageColor = Hex(0x3B2A1A);

// Returned as non-const so the caller can still add tracks and events before a controller takes
// the clip.
std::shared_ptr<AnimationClip> Clip(std::string name, float length, bool loop = false) {
    return std::make_shared<AnimationClip>(std::move(name), length, loop);
}

// Unscaled time keeps the clips moving at real speed while the game's time scale is zero, so a
// dialog can open and close over a paused run.
platform::Animator* AddRealTimeAnimator(GameObject& object,
                                        std::shared_ptr<const AnimatorController> states) {
    auto* animator = object.AddComponent<platform::Animator>();
    animator->controller = std::move(states);
    animator->updateMode = platform::AnimatorUpdateMode::UnscaledTime;
    return animator;
}

// Drives x and y with one curve so the target keeps its proportions; z is left alone. The first
// track takes a copy of the curve and the second takes the original, so the moving call has to
// stay last.
void ScaleTrack(AnimationClip& clip, const std::string& path, AnimationCurve curve) {
    clip.AddTrack(path, AnimatedProperty::LocalScaleX, curve);
    clip.AddTrack(path, AnimatedProperty::LocalScaleY, std::move(curve));
}

// The window pops in over a dimming screen; on the way out it shrinks away and the whole dialog fades.
std::shared_ptr<const AnimatorController> ModalController() {
    auto in = Clip("modalIn", DialogSceneParts::kModalIn);
    // The window overshoots: 0.7 of its size at the start, 1.05 at 0.18 s, then 1.0 at kModalIn
    // (0.3 s). kModalIn has to stay above 0.18 to keep the keys in order.
    ScaleTrack(*in, "Window",
               AnimationCurve({{0.0f, 0.7f}, {0.18f, 1.05f}, {DialogSceneParts::kModalIn, 1.0f}}));
    // The empty path is the root itself, whose group fades the dialog as a whole, while the dim
    // has its own slower fade. That one ends at 0.55, the alpha BuildDialog gives the dim's image,
    // so the look at rest matches the end of the clip.
    in->AddFieldTrack<platform::CanvasGroup>("", "groupAlpha",
                                             AnimationCurve::Linear(0.0f, 0.0f, 0.12f, 1.0f));
    in->AddFieldTrack<platform::Graphic>("Dim", "alpha", AnimationCurve::Linear(0.0f, 0.0f, 0.2f, 0.55f));
    auto out = Clip("modalOut", DialogSceneParts::kModalOut);
    ScaleTrack(*out, "Window", AnimationCurve::EaseInOut(0.0f, 1.0f, DialogSceneParts::kModalOut, 0.75f));
    out->AddFieldTrack<platform::CanvasGroup>(
        "", "groupAlpha", AnimationCurve::Linear(0.0f, 1.0f, DialogSceneParts::kModalOut, 0.0f));
    // Placed at the clip's very end, when the group's alpha has reached 0, so the dialog is not
    // removed while it can still be seen.
    out->AddEvent(DialogSceneParts::kModalOut, "DestroyModal");
    auto states = std::make_shared<AnimatorController>();
    states->AddState("modalIn", in);
    states->AddState("modalOut", out);
    return states;
}

// One anchor serves as both minimum and maximum, so the rectangle keeps its given size whatever
// the parent's size, and position counts from that point of the parent. For example, {0.5, 0} pins
// it to the middle of the bottom edge.
platform::RectTransform* Rect(GameObject& parent, std::string name, Vector2 anchor, Vector2 position,
                              Vector2 size) {
    return SceneKit::AddRect(*parent.scene(), std::move(name), parent.transform(), anchor, anchor, position,
                             size);
}

// The label starts empty; BuildDialog stores the returned pointer in the controller, through which
// the text can be set later.
platform::Text* AddLabel(GameObject& parent, std::string name, Vector2 anchor, Vector2 position, Vector2 size,
                         int fontSize, Color color) {
    platform::RectTransform* rect = Rect(parent, std::move(name), anchor, position, size);
    return SceneKit::AddText(*rect->gameObject(), "", fontSize, color);
}

// Writes the caption through label, which must not be null, and returns the trigger without any
// listener. The button is pinned to the window's bottom edge: with a centred pivot, y 82 and
// height 100 put it between 32 and 132 above that edge.
platform::EventTrigger* AddDialogButton(GameObject& window, std::string name, std::string_view sprite,
                                        float x, platform::Ref<platform::Text>* label) {
    platform::RectTransform* rect = Rect(window, std::move(name), {0.5f, 0.0f}, {x, 82.0f}, kButtonSize);
    platform::Image* image = SceneKit::AddImage(*rect->gameObject(), sprite, Color::white());
    image->type = platform::Image::Type::Sliced;
    // The label stretches with the button but is 24 narrower, so 212 of the button's 236 are left
    // for the text, and it sits 4 higher than the middle.
    platform::RectTransform* text =
        SceneKit::AddRect(*rect->gameObject()->scene(), "Label", rect->transform(), {0.0f, 0.0f},
                          {1.0f, 1.0f}, {0.0f, 4.0f}, {-24.0f, 0.0f});
    platform::Text* caption = SceneKit::AddText(*text->gameObject(), "", 36, Color::white());
    // Long captions shrink from 36 down to 22 to fit. Wrapping is what makes the label's width a
    // limit for that fit; with overflow a long line could run past the button.
    caption->resizeTextForBestFit = true;
    caption->resizeTextMinSize = 22;
    caption->resizeTextMaxSize = 36;
    caption->horizontalOverflow = platform::Text::HorizontalWrapMode::Wrap;
    *label = caption;
    return rect->gameObject()->AddComponent<platform::EventTrigger>();
}

// Centred 18 inside the window's top right corner and 88 wide, so with a centred pivot it sticks
// out 26 beyond both edges. It returns a bare trigger: the smile dialog hands it to its
// controller, the replay dialog adds a listener itself.
platform::EventTrigger* AddCloseButton(GameObject& window) {
    platform::RectTransform* rect = Rect(window, "Close", {1.0f, 1.0f}, {-18.0f, -18.0f}, {88.0f, 88.0f});
    SceneKit::AddImage(*rect->gameObject(), "dialog_close", Color::white());
    return rect->gameObject()->AddComponent<platform::EventTrigger>();
}

// The defaults describe the basic dialog, so a template sets just what differs from it.
struct DialogLook {
    const char* positiveSprite = "dialog_button_green";
    const char* negativeSprite = "dialog_button_red";
    bool buttons = true;
    bool smile = false;
};

// The parts every dialog shares: a dim over the frozen screen that takes the touches behind it, and a
// card with a title, a message and the buttons the look asks for.
template <class Controller>
Controller& BuildDialog(GameObject& root, const DialogLook& look) {
    root.SetLayer(SceneKit::kLayerUI);
    // Anchored to the parent's corners with no extra size, so the dialog covers whatever area it
    // is placed under.
    auto* rootRect = root.AddComponent<platform::RectTransform>();
    rootRect->SetAnchorMin({0.0f, 0.0f});
    rootRect->SetAnchorMax({1.0f, 1.0f});
    rootRect->SetSizeDelta({0.0f, 0.0f});
    root.AddComponent<platform::CanvasGroup>();
    // The dim is made before the window, which makes it child 0, drawn behind the window as child
    // 1. The smile and replay templates fetch the window with GetChild(1), so a new child has to
    // go after these two.
    platform::RectTransform* dim = SceneKit::AddStretch(*root.scene(), "Dim", root.transform());
    SceneKit::AddImage(*dim->gameObject(), "", Color(0.0f, 0.0f, 0.0f, 0.55f));

    GameObject& window = *Rect(root, "Window", {0.5f, 0.5f}, {0.0f, 30.0f}, kWindowSize)->gameObject();
    platform::Image* card = SceneKit::AddImage(window, "dialog_frame", Color::white());
    card->type = platform::Image::Type::Sliced;

    // Controller needs all the fields used below, the button ones included: the test on
    // look.buttons happens at run time, so that branch is compiled for every controller type.
    auto* modal = root.AddComponent<Controller>();
    // The title moves down to clear the badge. The badge is 150 high and centred 6 above the
    // card's top edge, so it reaches 69 below it. A 70-high title at -78 would start at 43 and
    // overlap; at -120 it starts at 85.
    const float titleY = look.smile ? -120.0f : -78.0f;
    modal->tmpTitle =
        AddLabel(window, "Title", {0.5f, 1.0f}, {0.0f, titleY}, {520.0f, 70.0f}, 46, kTitleColor);
    // Heights are tight here. Measured from the card's middle, the message spans -69 to 101,
    // between the buttons' tops at -103 and the title's lower edge at 122. With the badge it spans
    // -95 to 75, under a title that ends at 80.
    platform::Text* message = AddLabel(window, "Message", {0.5f, 0.5f}, {0.0f, look.smile ? -10.0f : 16.0f},
                                       {500.0f, 170.0f}, 30, kMessageColor);
    message->fontStyle = platform::FontStyle::Normal;
    message->horizontalOverflow = platform::Text::HorizontalWrapMode::Wrap;
    modal->tmpMessage = message;
    // Without buttons the controller's button and caption fields stay as its constructor left
    // them.
    if (look.buttons) {
        modal->buttonPositive =
            AddDialogButton(window, "Positive", look.positiveSprite, kButtonX, &modal->tmpButtonPositive);
        modal->buttonNegative =
            AddDialogButton(window, "Negative", look.negativeSprite, -kButtonX, &modal->tmpButtonNegative);
    }
    // The badge is decoration and takes no touches, so it can't block what lies beneath it.
    if (look.smile) {
        platform::RectTransform* badge = Rect(window, "Smile", {0.5f, 1.0f}, {0.0f, 6.0f}, {150.0f, 150.0f});
        SceneKit::AddImage(*badge->gameObject(), "dialog_smile", Color::white())->raycastTarget = false;
    }
    // The animator belongs on the root because the clips' paths ("", "Window" and "Dim") are
    // relative to the object that carries it.
    modal->anim = AddRealTimeAnimator(root, ModalController());
    return *modal;
}

// A child turning on its own animator: a full turn per period, counter-clockwise.
std::shared_ptr<const AnimatorController> RaysController() {
    // Linear keys hold the speed constant, and 360 degrees looks the same as 0, so the loop shows
    // no seam. A period of 8 s gives 45 degrees a second, one of 20 s gives 18.
    auto turn = [](std::string name, float period) {
        auto clip = Clip(std::move(name), period, true);
        clip->AddTrack("", AnimatedProperty::LocalEulerZ,
                       AnimationCurve({{0.0f, 0.0f, 0.0f, 0.0f, Interpolation::Linear}, {period, 360.0f}}));
        return clip;
    };
    auto states = std::make_shared<AnimatorController>();
    states->AddState("Still", nullptr);
    states->AddState("Rotate", turn("Rotate", DialogSceneParts::kRaysTurn));
    states->AddState("RotateSlow", turn("RotateSlow", DialogSceneParts::kRaysSlowTurn));
    return states;
}

std::shared_ptr<const AnimatorController> BackdropController() {
    auto start = Clip("Start", DialogSceneParts::kBackdropIn);
    ScaleTrack(*start, "",
               AnimationCurve({{0.0f, 0.3f}, {0.28f, 1.06f}, {DialogSceneParts::kBackdropIn, 1.0f}}));
    for (const char* part : {"Rays", "Glow"}) {
        start->AddFieldTrack<platform::Graphic>(part, "alpha",
                                                AnimationCurve::Linear(0.0f, 0.0f, 0.25f, 1.0f));
    }
    auto end = Clip("End", DialogSceneParts::kBackdropOut);
    ScaleTrack(*end, "", AnimationCurve::EaseInOut(0.0f, 1.0f, DialogSceneParts::kBackdropOut, 0.7f));
    for (const char* part : {"Rays", "Glow"}) {
        end->AddFieldTrack<platform::Graphic>(
            part, "alpha", AnimationCurve::Linear(0.0f, 1.0f, DialogSceneParts::kBackdropOut, 0.0f));
    }
    // Comes when both parts have faded to 0, so switching the backdrop off causes no visible jump.
    end->AddEvent(DialogSceneParts::kBackdropOut, "Deactivate");
    auto states = std::make_shared<AnimatorController>();
    states->AddState("Empty", nullptr);
    states->AddState("Start", start);
    states->AddState("End", end);
    return states;
}

}  // namespace

// Ties the names used in AddFieldTrack to the values they write. ChangeFrameController animates
// "t" without registering it, so this has to have run before that clip plays, either through Build
// or by a direct call.
void DialogSceneParts::RegisterFields() {
    platform::AnimatedProperties::Register<platform::CanvasGroup>(
        "groupAlpha", [](platform::CanvasGroup& group, float value) { group.alpha = value; });
    platform::AnimatedProperties::Register<ContentSwitcher>("t", &ContentSwitcher::t);
}

void DialogSceneParts::Build(GameObject& canvas, ModalsManager& registry) {
    RegisterFields();
    DialogTexts::Load();
    // Keys and Modals run in parallel: the key at an index belongs to the template at the same
    // index, so a new dialog goes into both lists at the same place. Both assignments replace
    // whatever the registry held.
    registry.Keys = {"BasicModal", "LoginModal", "SmileModal", "ReplayModal"};
    registry.Modals = {BasicModalTemplate(), LoginModalTemplate(), SmileModalTemplate(),
                       ReplayModalTemplate()};
    // A canvas without a scaler gets no drag threshold fix. Each call with a scaler adds another
    // component, so Build belongs once per canvas.
    if (auto* scaler = canvas.GetComponent<platform::CanvasScaler>()) {
        canvas.AddComponent<ButtonScrollFix>()->canvasScaler = scaler;
    }
}

platform::Template DialogSceneParts::BasicModalTemplate() {
    return platform::Template("BasicModal",
                              [](GameObject& root) { BuildDialog<BasicModalController>(root, {}); });
}

// Uses the same controller as the basic dialog; just the button sprites differ.
platform::Template DialogSceneParts::LoginModalTemplate() {
    return platform::Template("LoginModal", [](GameObject& root) {
        DialogLook look;
        look.positiveSprite = "dialog_button_teal";
        look.negativeSprite = "dialog_button_teal";
        BuildDialog<BasicModalController>(root, look);
    });
}

platform::Template DialogSceneParts::SmileModalTemplate() {
    return platform::Template("SmileModal", [](GameObject& root) {
        DialogLook look;
        look.smile = true;
        AlertModalController& modal = BuildDialog<AlertModalController>(root, look);
        // Child 1 is the window, as BuildDialog makes the dim first. The listener is left to the
        // controller, which receives the trigger here.
        modal.buttonClose = AddCloseButton(*root.transform()->GetChild(1)->gameObject());
    });
}

platform::Template DialogSceneParts::ReplayModalTemplate() {
    return platform::Template("ReplayModal", [](GameObject& root) {
        DialogLook look;
        // The close button is this dialog's one way out, so the pair of buttons is left off.
        look.buttons = false;
        ReplayModalController& modal = BuildDialog<ReplayModalController>(root, look);
        // Opened without Create: the template carries its own texts.
        modal.Title = SceneKit::Localised("replay_modal_title", "Replay");
        modal.Message = SceneKit::Localised("replay_modal_message", "");
        platform::EventTrigger* close = AddCloseButton(*root.transform()->GetChild(1)->gameObject());
        // The listener is attached while the entry is still local; afterwards the entry is moved
        // into the trigger's list and must not be used here again.
        platform::EventTrigger::Entry entry;
        // The controller keeps the listener's handle, and the listener holds a Ref to the
        // controller that it tests before use, so a click after the controller is gone does
        // nothing.
        modal.closeClick = entry.callback.AddListener(
            [target = platform::Ref<ReplayModalController>(&modal)](platform::BaseEventData&) {
                if (target) {
                    target->CloseButton();
                }
            });
        close->triggers.push_back(std::move(entry));
    });
}

// Rays are made before the glow, so the glow is drawn over them. Neither takes touches, which
// leaves the controls around the backdrop usable.
specialBackground* DialogSceneParts::AddRayBackdrop(platform::Scene& scene, Transform* parent, int number) {
    platform::RectTransform* root = SceneKit::AddStretch(scene, "SpecialBackground", parent);
    GameObject& object = *root->gameObject();
    platform::RectTransform* rays = SceneKit::AddRect(scene, "Rays", root->transform(), {0.5f, 0.5f},
                                                      {0.5f, 0.5f}, {0.0f, 0.0f}, {760.0f, 760.0f});
    SceneKit::AddImage(*rays->gameObject(), "special_rays", Color::white())->raycastTarget = false;
    AddRealTimeAnimator(*rays->gameObject(), RaysController());
    platform::RectTransform* glow = SceneKit::AddRect(scene, "Glow", root->transform(), {0.5f, 0.5f},
                                                      {0.5f, 0.5f}, {0.0f, 0.0f}, {560.0f, 560.0f});
    SceneKit::AddImage(*glow->gameObject(), "special_glow", Color::white())->raycastTarget = false;
    AddRealTimeAnimator(object, BackdropController());
    auto* backdrop = object.AddComponent<specialBackground>();
    backdrop->number = number;
    // Switched off last, once the animators and the component are in place. The returned pointer
    // refers to an inactive object that the scene owns.
    object.SetActive(false);
    return backdrop;
}

std::shared_ptr<const AnimatorController> DialogSceneParts::ChangeFrameController() {
    // t runs down as the old content leaves and up as the new one comes; the switcher eases it.
    auto change = Clip("ChangeFrame", kChangeEnd);
    // t falls from 1 to 0 in 0.3 s, climbs back to 1 by 0.65 s and holds there until 0.7 s.
    // Halfway out, at 0.15 s, it is 0.5.
    change->AddFieldTrack<ContentSwitcher>(
        "", "t",
        AnimationCurve({{0.0f, 1.0f, 0.0f, 0.0f, Interpolation::Linear},
                        {kChangeOut, 0.0f, 0.0f, 0.0f, Interpolation::Linear},
                        {kChangeIn, 1.0f}}));
    change->AddEvent(0.0f, "iniOut");
    // These three share one moment, when t is 0 and the old content is fully out. They are added
    // in the order the swap needs: the number, then the screen, then the start of the way in.
    change->AddEvent(kChangeOut, "SetScrollViewNumber");
    change->AddEvent(kChangeOut, "ChangeScrollView");
    change->AddEvent(kChangeOut, "iniIn");
    change->AddEvent(kChangeEnd, "ButtonAnimationFinished");
    auto states = std::make_shared<AnimatorController>();
    states->AddState("Idle", nullptr);
    states->AddState("ChangeFrame", change);
    return states;
}

platform::Button* DialogSceneParts::AddTab(platform::Scene& scene, Transform* parent, std::string name,
                                           std::string label, Vector2 position, Vector2 size) {
    platform::RectTransform* rect =
        SceneKit::AddRect(scene, std::move(name), parent, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    platform::Image* outer = SceneKit::AddImage(*rect->gameObject(), "tab_button", Color::black());
    outer->type = platform::Image::Type::Sliced;
    // The inner face comes before the label, so the text is drawn over it. It ignores touches,
    // leaving them to the outer image on the button's own object.
    platform::RectTransform* inner = SceneKit::AddStretch(scene, "Inner", rect->transform());
    platform::Image* face = SceneKit::AddImage(*inner->gameObject(), "tab_inner", Color::black());
    face->type = platform::Image::Type::Sliced;
    face->raycastTarget = false;
    platform::RectTransform* text = SceneKit::AddStretch(scene, "Label", rect->transform());
    SceneKit::AddText(*text->gameObject(), std::move(label), 30, ArtPalette::steelLight);
    return rect->gameObject()->AddComponent<platform::Button>();
}

// The switcher is captured by plain reference, the screen and the button as Refs, so either of
// those two may be destroyed before a click arrives.
void DialogSceneParts::BindTab(ContentSwitcher& switcher, platform::Button& tab, int number,
                               GameObject* screen) {
    // The switcher keeps the binding, so the listener never outlives it.
    switcher.tabClicks.push_back(
        tab.onClick.AddListener([&switcher, number, target = platform::Ref<GameObject>(screen),
                                 button = platform::Ref<GameObject>(tab.gameObject())] {
            // The number and the screen are handed over before the animation starts, because the
            // change clip's events carry no arguments and have to work from what the switcher
            // already holds.
            switcher.IniSetScrollViewNumber(number);
            switcher.IniChangeScrollview(target.Get());
            switcher.StartButtonAnimation(button.Get());
        }));
}
