/*
 * Fills an existing settings panel with a masked, scrolling list and puts the settings screen on
 * the panel's well and the content switcher on the panel itself. Build comes first: it finds the
 * well by name, creates the list and the pulley, and gives the panel's animator the in and out
 * states made here. The screen receives the row template, whose builder fills one row's script
 * with pointers to its parts and sends the button's click to that script. Wire comes later and
 * only hands over objects from the rest of the scene, so the screen and the switcher lack those
 * links until it has run.
 */
#include "game/scenes/SettingsSceneParts.hpp"

#include <string>
#include <utility>

#include "game/art/ArtPalette.hpp"
#include "game/art/SpriteLibrary.hpp"
#include "game/hazards/WarningSigns.hpp"
#include "game/menus/ContentAnim.hpp"
#include "game/menus/MainMenuManager.hpp"
#include "game/menus/ModalOptionsManager.hpp"
#include "game/menus/OptionsTabScript.hpp"
#include "game/menus/SettingsTexts.hpp"
#include "game/progression/endGameController.hpp"
#include "game/savedata/PersistentDataManager.hpp"
#include "game/scenes/DialogSceneParts.hpp"
#include "game/scenes/SceneKit.hpp"
#include "game/scenes/StoreSceneParts.hpp"
#include "platform/anim/AnimationClip.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/anim/AnimatorController.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Graphic.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RawImage.hpp"
#include "platform/ui/RectMask2D.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/ScrollRect.hpp"
#include "platform/ui/Text.hpp"

namespace {

using Art::ArtPalette;
using platform::AnimatedProperty;
using platform::AnimationClip;
using platform::AnimationCurve;
using platform::AnimatorController;
using platform::Color;
using platform::GameObject;
using platform::Transform;
using platform::Vector2;

// The panel's plate as MenuSceneParts lays it out, and its well (canvas units).
constexpr float kPanelOutY = -1400.0f;
// Starting fades up to this value and Ending fades down from it, so the dim does not jump between
// the two.
constexpr float kDimAlpha = 0.6f;
// Length in seconds of both clips and also the time of their second event, which therefore falls
// on the clip's last moment.
constexpr float kPanelIn = 0.5f;
// The pulley is placed from this size, so it has to agree with the well that is really on the
// panel.
constexpr Vector2 kWellSize{560.0f, 800.0f};
// The viewport is inset by 8 on each side, which leaves 544 of the well's 560 units: a 540 wide
// row keeps 2 units free at either edge.
constexpr Vector2 kRowSize{540.0f, 186.0f};
// Rows show while their middle is inside this band of the screen height: the well's edges less half a row,
// so a row the well's mask cuts in half still shows its half.
constexpr float kBandBottom = 0.12f;
constexpr float kBandTop = 0.9f;

std::shared_ptr<AnimationClip> Clip(std::string name, float length) {
    return std::make_shared<AnimationClip>(std::move(name), length, false);
}

// Builds one row under the root it is given, which must already belong to a scene. Title and icon
// start out empty; the script reaches them through the pointers set here.
void BuildRow(GameObject& root) {
    platform::Scene& scene = *root.scene();
    root.AddComponent<platform::RectTransform>()->SetSizeDelta(kRowSize);
    auto* row = root.AddComponent<OptionsTabScript>();
    auto* animator = root.AddComponent<platform::Animator>();
    animator->controller = StoreSceneParts::RowController();
    // Unscaled time keeps the row moving while the game's time scale is zero.
    animator->updateMode = platform::AnimatorUpdateMode::UnscaledTime;
    row->anim = animator;

    Transform* visuals = SceneKit::AddStretch(scene, "Visuals", root.transform())->transform();
    platform::Image* tab = SceneKit::AddImage(*visuals->gameObject(), "store_row", Color::white());
    tab->type = platform::Image::Type::Sliced;
    // The plate takes no pointer hits, so a press on it goes on to whatever lies behind.
    tab->raycastTarget = false;
    row->tab = tab;
    SceneKit::AddPicture(scene, "IconFrame", visuals, {-186.0f, 2.0f}, {140.0f, 140.0f}, "store_icon_frame");
    // Blank until the row first shows: only then is its picture painted.
    row->icon = SceneKit::AddPicture(scene, "Icon", visuals, {-186.0f, 2.0f}, {104.0f, 104.0f}, "",
                                     Color(1.0f, 1.0f, 1.0f, 0.0f));
    row->icon->preserveAspect = true;
    // Measured from the row's centre, the title runs from -104 to 132: it starts 12 units right of
    // the icon frame's edge at -116 and ends about where the button starts, at 130.
    row->title = SceneKit::AddLabel(scene, "Title", visuals, {14.0f, 2.0f}, {236.0f, 70.0f}, "", 34,
                                    ArtPalette::brassLight, platform::TextAnchor::MiddleLeft);
    // A long title shrinks from 34 down to 20 to stay inside that box.
    row->title->resizeTextForBestFit = true;
    row->title->resizeTextMinSize = 20;
    row->title->resizeTextMaxSize = 34;

    // The on/off button: its first child is the face the state colour tints.
    platform::RectTransform* buttonRect = SceneKit::AddRect(scene, "ToggleButton", visuals, {0.5f, 0.5f},
                                                            {0.5f, 0.5f}, {192.0f, 0.0f}, {124.0f, 124.0f});
    // Draws nothing, but gives the button a full 124 by 124 area that can be pressed.
    SceneKit::AddImage(*buttonRect->gameObject(), "", Color(0.0f, 0.0f, 0.0f, 0.0f));
    auto* button = buttonRect->gameObject()->AddComponent<platform::Button>();
    row->button = button;
    SceneKit::AddPicture(scene, "Face", buttonRect->transform(), {0.0f, 0.0f}, {124.0f, 124.0f}, "",
                         OptionsTabScript::kOnColour);
    // The listener holds a checked reference instead of the bare pointer, so a click that comes
    // after the row is gone does nothing.
    row->buttonClick = button->onClick.AddListener([ref = platform::Ref<OptionsTabScript>(row)] {
        if (ref) {
            ref->Icon();
        }
    });
}

// The pulley over the well: a rope between two cogs, both driven by the scroll.
void AddPulley(platform::Scene& scene, Transform* dialog, const platform::RectTransform& well,
               ModalOptionsManager& screen) {
    // Half the well's height plus 4 puts the pulley just above the well's top edge: 404 units over
    // the centre of an 800 high well.
    const float y = well.anchoredPosition().y + kWellSize.y * 0.5f + 4.0f;
    platform::RectTransform* rope = SceneKit::AddRect(scene, "Rope", dialog, {0.5f, 0.5f}, {0.5f, 0.5f},
                                                      {0.0f, y}, {kWellSize.x - 60.0f, 26.0f});
    // A raw image can repeat its texture through uvRect: here 8 times along 500 units, one repeat
    // every 62.5. Shifting that rectangle moves the rope without moving the object.
    auto* ropeImage = rope->gameObject()->AddComponent<platform::RawImage>();
    ropeImage->texture = Art::SpriteLibrary::Get("pause_rope")->texture();
    ropeImage->uvRect = {0.0f, 0.0f, 8.0f, 1.0f};
    ropeImage->raycastTarget = false;
    screen.rope = ropeImage;
    // The cogs' centres lie at 254 either side, just past the rope's ends at 250, so the 84 wide
    // cogs cover both ends. They are added after the rope to be drawn over it.
    const float x = kWellSize.x * 0.5f - 26.0f;
    screen.cog1 = SceneKit::AddPicture(scene, "Cog1", dialog, {-x, y}, {84.0f, 84.0f}, "brass_gear");
    screen.cog2 = SceneKit::AddPicture(scene, "Cog2", dialog, {x, y}, {84.0f, 84.0f}, "brass_gear");
}

}  // namespace

platform::Template SettingsSceneParts::RowTemplate() {
    return platform::Template("OptionsRow", BuildRow);
}

// An empty track path means the panel that carries the animator, and "Dialog" its child, so
// renaming that child breaks the slide.
std::shared_ptr<const AnimatorController> SettingsSceneParts::PanelController() {
    auto starting = Clip("Starting", kPanelIn);
    starting->AddFieldTrack<platform::Graphic>("", "alpha",
                                               AnimationCurve::Linear(0.0f, 0.0f, 0.3f, kDimAlpha));
    // The plate overshoots: it rises from -1400 to 24 above its place at 0.35 s, then settles back
    // to 0 by 0.5 s.
    starting->AddTrack("Dialog", AnimatedProperty::LocalPositionY,
                       AnimationCurve({{0.0f, kPanelOutY}, {0.35f, 24.0f}, {kPanelIn, 0.0f}}));
    starting->AddEvent(0.0f, "animateContent");
    starting->AddEvent(kPanelIn, "animateContent");
    auto ending = Clip("Ending", kPanelIn);
    // The dim holds for the first 0.2 s and then fades, passing 0.3 at 0.35 s.
    ending->AddFieldTrack<platform::Graphic>("", "alpha",
                                             AnimationCurve::Linear(0.2f, kDimAlpha, kPanelIn, 0.0f));
    // The plate is out by 0.4 s, a tenth of a second before the closing event.
    ending->AddTrack("Dialog", AnimatedProperty::LocalPositionY,
                     AnimationCurve::EaseInOut(0.0f, 0.0f, 0.4f, kPanelOutY));
    ending->AddEvent(0.0f, "animateContent");
    ending->AddEvent(kPanelIn, "animateContent");
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Idle", nullptr);
    controller->AddState(starting->name(), starting);
    controller->AddState(ending->name(), ending);
    return controller;
}

// Throws a logic error, before adding anything to the panel, if the well is not found. The panel
// must also carry an Animator already, as its controller is replaced here.
SettingsSceneParts::Settings SettingsSceneParts::Build(platform::Scene& scene, GameObject& optionsPanel,
                                                       PersistentDataManager* persistentData) {
    SettingsTexts::Load();
    DialogSceneParts::RegisterFields();
    Settings built;
    Transform* dialog = optionsPanel.transform()->Find("Dialog");
    Transform* wellTransform = dialog != nullptr ? dialog->Find("Content") : nullptr;
    if (wellTransform == nullptr) {
        throw std::logic_error("SettingsSceneParts: the settings panel has no Dialog/Content well");
    }
    auto* well = platform::RectTransform::Of(wellTransform->gameObject());

    // A masked viewport over the well whose content scrolls the rows.
    platform::RectTransform* viewport = SceneKit::AddStretch(scene, "Viewport", wellTransform);
    viewport->SetOffsetMin({8.0f, 8.0f});
    viewport->SetOffsetMax({-8.0f, -8.0f});
    viewport->gameObject()->AddComponent<platform::RectMask2D>();
    SceneKit::AddImage(*viewport->gameObject(), "", Color(0.0f, 0.0f, 0.0f, 0.0f));
    // Anchors and pivot both sit at the top edge, so when the list's height changes it grows
    // downwards and its top stays in place.
    platform::RectTransform* rows = SceneKit::AddRect(scene, "Rows", viewport->transform(), {0.5f, 1.0f},
                                                      {0.5f, 1.0f}, {0.0f, 0.0f}, {kRowSize.x, kWellSize.y});
    rows->SetPivot({0.5f, 1.0f});
    auto* scroll = viewport->gameObject()->AddComponent<platform::ScrollRect>();
    scroll->content = rows;
    scroll->viewport = viewport;
    scroll->horizontal = false;
    scroll->movementType = platform::ScrollRect::MovementType::Elastic;

    auto* screen = wellTransform->gameObject()->AddComponent<ModalOptionsManager>();
    screen->persistentDataManager = persistentData;
    screen->content = rows;
    screen->rowTemplate = RowTemplate();
    screen->redishTab = Art::SpriteLibrary::Get("store_row_reddish");
    // Fractions of the screen height: on a screen 1000 pixels high the band runs from 120 to 900.
    screen->bottomLimit = kBandBottom;
    screen->topLimit = kBandTop;
    AddPulley(scene, dialog, *well, *screen);
    built.screen = screen;

    // The switcher on the panel, driven by the panel's own animator; nothing slides but the plate.
    optionsPanel.GetComponent<platform::Animator>()->controller = PanelController();
    auto* switcher = optionsPanel.AddComponent<ContentAnim>();
    switcher->numberScroll = 0;
    // Both views are the same well, so switching from one to the other leaves the same content in
    // place.
    switcher->activeScrollView = wellTransform->gameObject();
    switcher->toBeActiveScrollView = wellTransform->gameObject();
    built.switcher = switcher;

    // The link runs both ways; without a saved-data owner the screen's own pointer stays null as
    // well.
    if (persistentData != nullptr) {
        persistentData->optionsManager = screen;
    }
    // Active for one frame: the switcher hides its panel at its first frame.
    optionsPanel.SetActive(true);
    return built;
}

// Null members of the settings are skipped, so a default Settings is accepted. The other pointers
// are passed on as they come, null included, and a second call replaces the first one's links.
void SettingsSceneParts::Wire(const Settings& settings, MainMenuManager* menu, endGameController* gameOver,
                              WarningSigns* helpSigns) {
    if (settings.switcher != nullptr) {
        settings.switcher->mainMenuScript = menu;
    }
    if (settings.screen != nullptr) {
        settings.screen->mainMenu = menu;
        settings.screen->gameOverScript = gameOver;
        settings.screen->helpSigns = helpSigns;
    }
}
