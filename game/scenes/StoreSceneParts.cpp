/*
 * Fills a store panel with four screens (upgrades, clothes, more acorns, free acorns), a tab for
 * each, the wallet counters, and a switcher on the panel itself. Build expects the panel's first
 * child to be the plate, with the upgrades screen already in it. Screens are placed on the plate
 * by sibling index and bound to tabs through the same index, so both orders must match. Build
 * returns the managers in a Store, which WireMenu uses to hand them the main menu. Rows are built
 * separately, from a template or through AddOfferRow.
 */
#include "game/scenes/StoreSceneParts.hpp"

#include <array>
#include <string>
#include <utility>

#include "game/art/ArtPalette.hpp"
#include "game/art/SpriteLibrary.hpp"
#include "game/menus/ContentAnim.hpp"
#include "game/menus/MainMenuManager.hpp"
#include "game/savedata/PersistentDataManager.hpp"
#include "game/scenes/DialogSceneParts.hpp"
#include "game/scenes/FreeAcornsSceneParts.hpp"
#include "game/scenes/SceneKit.hpp"
#include "game/scenes/ShopSceneParts.hpp"
#include "game/store/StoreAcornsTextUpdater.hpp"
#include "game/store/StoreCustomClothesManager.hpp"
#include "game/store/StoreEnabler.hpp"
#include "game/store/StoreFreeCoinsManager.hpp"
#include "game/store/StoreMoreAcornsManager.hpp"
#include "game/store/StoreTexts.hpp"
#include "game/store/StoreUpgradesManager.hpp"
#include "game/store/UpgradesTabScript.hpp"
#include "platform/anim/AnimationClip.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/anim/AnimatorController.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/ParticleSystem.hpp"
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

// The panel's plate, as MenuSceneParts lays it out (canvas units).
constexpr float kPanelOutY = -1400.0f;
// The dim reached at the end of "Starting" and the one "Ending" starts from; sharing the value
// prevents a jump in brightness between them.
constexpr float kDimAlpha = 0.6f;
// Length of both panel clips and the time of their second event, so the three stay in step.
constexpr float kPanelIn = 0.5f;
// The upgrades screen's well under the counters and tabs, and its rows.
constexpr Vector2 kWellPosition{0.0f, -78.0f};
// Tabs are 58 high around 326, so they cover 297 to 355. The wallet, 70 high around 396, starts at
// 361 and leaves a gap of 6.
constexpr float kTabY = 326.0f;
constexpr Vector2 kTabSize{146.0f, 58.0f};
// Rows show while their middle is inside this band of the screen height; the well's mask trims the rest.
constexpr float kBandBottom = 0.1f;
// Both limits are fractions of the screen height, not canvas units: a row shows while its middle
// is between a tenth and eight tenths of the way up.
constexpr float kBandTop = 0.8f;

// The last argument is false because these clips play through once and do not repeat.
std::shared_ptr<AnimationClip> Clip(std::string name, float length) {
    return std::make_shared<AnimationClip>(std::move(name), length, false);
}

// The store panel's states: the plate rises in and drops away as the other full-screen panels do, and
// each tells the switcher twice (it drops every second call), so its content is in from the start of
// "Starting" to the start of "Ending". "ChangeFrame" is the tab change.
std::shared_ptr<const AnimatorController> StorePanelController() {
    auto starting = Clip("Starting", kPanelIn);
    starting->AddFieldTrack<platform::Graphic>("", "alpha",
                                               AnimationCurve::Linear(0.0f, 0.0f, 0.3f, kDimAlpha));
    // The plate overshoots: it comes from -1400 to 24 above its place at 0.35 s and settles to 0
    // at 0.5 s.
    starting->AddTrack("Dialog", AnimatedProperty::LocalPositionY,
                       AnimationCurve({{0.0f, kPanelOutY}, {0.35f, 24.0f}, {kPanelIn, 0.0f}}));
    starting->AddFieldTrack<ContentSwitcher>("", "t", AnimationCurve::Linear(0.0f, 0.0f, kPanelIn, 1.0f));
    starting->AddEvent(0.0f, "animateContent");
    starting->AddEvent(kPanelIn, "animateContent");
    // Overlaps the two movements: the plate starts to drop at once and is out by 0.4 s, while the
    // dim holds until 0.2 s and is gone at 0.5 s.
    auto ending = Clip("Ending", kPanelIn);
    ending->AddFieldTrack<platform::Graphic>("", "alpha",
                                             AnimationCurve::Linear(0.2f, kDimAlpha, kPanelIn, 0.0f));
    ending->AddTrack("Dialog", AnimatedProperty::LocalPositionY,
                     AnimationCurve::EaseInOut(0.0f, 0.0f, 0.4f, kPanelOutY));
    ending->AddFieldTrack<ContentSwitcher>("", "t", AnimationCurve::Linear(0.0f, 1.0f, kPanelIn, 0.0f));
    ending->AddEvent(0.0f, "animateContent");
    ending->AddEvent(kPanelIn, "animateContent");

    auto controller = std::make_shared<AnimatorController>();
    // A state without a clip: while it is current, nothing is animated and the panel keeps its
    // pose.
    controller->AddState("Idle", nullptr);
    controller->AddState(starting->name(), starting);
    controller->AddState(ending->name(), ending);
    // Borrows the tab-change clip from the dialogs, so tabs behave alike in both. The dialogs'
    // controller must keep a state of this name, since the index found goes straight into its list
    // of states.
    const auto change = DialogSceneParts::ChangeFrameController();
    controller->AddState("ChangeFrame",
                         change->states()[static_cast<std::size_t>(change->FindState("ChangeFrame"))].clip);
    return controller;
}

// A wallet counter: a brass-rimmed slot with the currency's icon and its balance.
platform::Text* AddCounter(platform::Scene& scene, Transform* parent, std::string name, Vector2 position,
                           std::string_view icon) {
    // Returns the balance label and not the slot, because the label is what the updater writes to.
    // It reads "0" until then.
    platform::Image* slot =
        SceneKit::AddPicture(scene, std::move(name), parent, position, {230.0f, 62.0f}, "store_counter");
    // Sliced drawing stretches the middle and keeps the corners, so the rim is not distorted at
    // 230 by 62.
    slot->type = platform::Image::Type::Sliced;
    SceneKit::AddPicture(scene, "Icon", slot->transform(), {-88.0f, 2.0f}, {66.0f, 66.0f}, icon);
    return SceneKit::AddLabel(scene, "Balance", slot->transform(), {22.0f, 0.0f}, {160.0f, 50.0f}, "0", 34,
                              ArtPalette::brassShine, platform::TextAnchor::MiddleRight);
}

// An empty screen for a screen's builder to fill; hidden, as every screen but the shown one.
GameObject* AddSpareScreen(platform::Scene& scene, Transform* plate, std::string name, int index) {
    platform::RectTransform* screen = SceneKit::AddRect(
        scene, std::move(name), plate, {0.5f, 0.5f}, {0.5f, 0.5f}, kWellPosition, StoreSceneParts::kWellSize);
    // Fixes the screen's place among the plate's children. Build later finds it as kUpgradesScreen
    // plus the tab's number counted from 0, so the index has to fit that.
    screen->transform()->SetSiblingIndex(index);
    screen->gameObject()->SetActive(false);
    return screen->gameObject();
}

// Builds a row and stores its parts in the UpgradesTabScript on the root. Texts stay empty and
// gauges at zero, as the row does not yet know which upgrade it stands for.
void BuildRow(GameObject& root) {
    platform::Scene& scene = *root.scene();
    auto* rect = root.AddComponent<platform::RectTransform>();
    rect->SetSizeDelta(StoreSceneParts::kRowSize);
    auto* row = root.AddComponent<UpgradesTabScript>();
    auto* animator = root.AddComponent<platform::Animator>();
    animator->controller = StoreSceneParts::RowController();
    // Unscaled time keeps the purchase and refusal animations moving even when the game's time
    // scale is 0.
    animator->updateMode = platform::AnimatorUpdateMode::UnscaledTime;
    row->anim = animator;

    // Everything that should pop or shake goes under this child. RowController's tracks address it
    // by the name "Visuals", so renaming it would stop both animations.
    Transform* visuals = SceneKit::AddStretch(scene, "Visuals", root.transform())->transform();
    platform::Image* tab = SceneKit::AddImage(*visuals->gameObject(), "store_row", Color::white());
    tab->type = platform::Image::Type::Sliced;
    // The background takes no presses, so it cannot get in the way of what lies behind it.
    tab->raycastTarget = false;
    row->tab = tab;

    SceneKit::AddPicture(scene, "IconFrame", visuals, {-205.0f, 4.0f}, {150.0f, 150.0f}, "store_icon_frame");
    row->icon = SceneKit::AddPicture(scene, "Icon", visuals, {-205.0f, 4.0f}, {112.0f, 112.0f}, "flat_white");

    const platform::TextAnchor left = platform::TextAnchor::MiddleLeft;
    row->title = SceneKit::AddLabel(scene, "Title", visuals, {6.0f, 62.0f}, {262.0f, 42.0f}, "", 32,
                                    ArtPalette::brassLight, left);
    // Best fit shrinks a long title as far as 20 to stay within its 262 by 42 box; short ones are
    // drawn at 32.
    row->title->resizeTextForBestFit = true;
    row->title->resizeTextMinSize = 20;
    row->title->resizeTextMaxSize = 32;
    platform::Text* description =
        SceneKit::AddLabel(scene, "Description", visuals, {6.0f, 17.0f}, {262.0f, 58.0f}, "", 20,
                           Color(0.88f, 0.9f, 0.93f, 1.0f), left);
    // Wraps within the width and cuts what does not fit the height. Best fit first tries sizes
    // from 18 down to 12, so cutting is the last resort.
    description->horizontalOverflow = platform::Text::HorizontalWrapMode::Wrap;
    description->verticalOverflow = platform::Text::VerticalWrapMode::Truncate;
    description->fontStyle = platform::FontStyle::Normal;
    description->resizeTextForBestFit = true;
    description->resizeTextMinSize = 12;
    description->resizeTextMaxSize = 18;
    row->description = description;
    row->duration = SceneKit::AddLabel(scene, "Duration", visuals, {6.0f, -26.0f}, {262.0f, 30.0f}, "", 22,
                                       ArtPalette::brassShine, left);
    SceneKit::AddPicture(scene, "GaugeTrack", visuals, {4.0f, -62.0f}, {258.0f, 30.0f}, "store_gauge_track");
    // The lit steps, and over them the glow whose strength follows the level.
    for (const bool glow : {false, true}) {
        platform::Image* part =
            SceneKit::AddPicture(scene, glow ? "Gauge" : "GaugeSteps", visuals, {4.0f, -62.0f},
                                 {258.0f, 30.0f}, glow ? "store_gauge_glow" : "store_gauge_lit");
        part->type = platform::Image::Type::Filled;
        part->fillMethod = platform::Image::FillMethod::Horizontal;
        // Fill amounts go from 0 to 1, so both parts start out empty; the glow also starts at
        // alpha 0.
        part->fillAmount = 0.0f;
        if (glow) {
            part->color.a = 0.0f;
            row->gauge = part;
        } else {
            row->gaugeSteps = part;
        }
    }

    // The buy button: its first child is the tinted face, then the price with its currency and the label.
    platform::RectTransform* buttonRect = SceneKit::AddRect(scene, "BuyButton", visuals, {0.5f, 0.5f},
                                                            {0.5f, 0.5f}, {205.0f, -10.0f}, {132.0f, 132.0f});
    // A fully transparent image over the whole 132 by 132 square, which gives the button a surface
    // to be pressed on.
    SceneKit::AddImage(*buttonRect->gameObject(), "", Color(0.0f, 0.0f, 0.0f, 0.0f));
    auto* button = buttonRect->gameObject()->AddComponent<platform::Button>();
    row->button = button;
    // Starts in the unaffordable colour, so a row that has not been filled in does not look ready
    // to buy.
    platform::Image* face = SceneKit::AddPicture(scene, "Face", buttonRect->transform(), {0.0f, 0.0f},
                                                 {132.0f, 132.0f}, "store_buy_face", row->unaffordableColor);
    face->type = platform::Image::Type::Sliced;
    row->upgrade = SceneKit::AddLabel(scene, "Label", buttonRect->transform(), {0.0f, 34.0f}, {124.0f, 40.0f},
                                      "", 22, Color::white());
    row->upgrade->resizeTextForBestFit = true;
    row->upgrade->resizeTextMinSize = 14;
    row->upgrade->resizeTextMaxSize = 22;
    // The acorn and the diamond share one spot, as do the two cost labels further down. They are
    // kept as separate fields so one currency can be shown and the other hidden; with both visible
    // they would overlap.
    row->acorn = SceneKit::AddPicture(scene, "Acorn", buttonRect->transform(), {-36.0f, -20.0f},
                                      {46.0f, 46.0f}, "acorn_icon")
                     ->gameObject();
    row->diamond = SceneKit::AddPicture(scene, "Diamond", buttonRect->transform(), {-36.0f, -20.0f},
                                        {46.0f, 46.0f}, "store_diamond")
                       ->gameObject();
    row->cost = SceneKit::AddLabel(scene, "Cost", buttonRect->transform(), {16.0f, -20.0f}, {84.0f, 40.0f},
                                   "", 28, Color::white(), platform::TextAnchor::MiddleLeft);
    row->cost2 = SceneKit::AddLabel(scene, "Cost2", buttonRect->transform(), {16.0f, -20.0f}, {84.0f, 40.0f},
                                    "", 28, Color::white(), platform::TextAnchor::MiddleLeft);
    // The listener holds a Ref and checks it, so a press arriving after the row is destroyed does
    // nothing. The value AddListener returns is kept on the row.
    row->buttonClick = button->onClick.AddListener([ref = platform::Ref<UpgradesTabScript>(row)] {
        if (ref) {
            ref->Icon();
        }
    });

    // The sparks burst over the button, outside the visuals so they can fly while the row is hidden.
    row->sparks = StoreSceneParts::AddSparks(scene, root.transform(), {205.0f, -10.0f});
}

}  // namespace

// Returns a new controller on each call, used by upgrade rows and offer rows alike. State names
// come from UpgradesTabScript's constants, so the script and the clips cannot drift apart.
std::shared_ptr<const AnimatorController> StoreSceneParts::RowController() {
    auto purchase = Clip(UpgradesTabScript::kPurchaseState, 0.4f);
    // Width and height get the same curve, so the row swells evenly to 1.07 at 0.12 s and is back
    // at 1 by 0.4 s.
    for (const AnimatedProperty axis : {AnimatedProperty::LocalScaleX, AnimatedProperty::LocalScaleY}) {
        purchase->AddTrack("Visuals", axis, AnimationCurve({{0.0f, 1.0f}, {0.12f, 1.07f}, {0.4f, 1.0f}}));
    }
    auto refusal = Clip(UpgradesTabScript::kRefusalState, 0.4f);
    // A shake that dies down: 14 to the left, 12 to the right, then 8 and 5, ending at 0 so that
    // the row is left where it was.
    refusal->AddTrack(
        "Visuals", AnimatedProperty::LocalPositionX,
        AnimationCurve(
            {{0.0f, 0.0f}, {0.06f, -14.0f}, {0.14f, 12.0f}, {0.22f, -8.0f}, {0.3f, 5.0f}, {0.4f, 0.0f}}));
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Idle", nullptr);
    controller->AddState(purchase->name(), purchase);
    controller->AddState(refusal->name(), refusal);
    return controller;
}

platform::Template StoreSceneParts::UpgradeRowTemplate() {
    return platform::Template("UpgradeRow", BuildRow);
}

// Builds the common part of an offer row and returns pointers to its pieces. Unlike BuildRow it
// adds no row script, size, price or click listener, so the caller adds what it needs. The root
// must already belong to a scene, which is read from it at once.
StoreSceneParts::OfferRow StoreSceneParts::AddOfferRow(GameObject& root, std::string_view iconSprite,
                                                       Vector2 iconSize, Color iconColour,
                                                       std::string buttonName, Color faceColour) {
    platform::Scene& scene = *root.scene();
    OfferRow row;
    row.animator = root.AddComponent<platform::Animator>();
    row.animator->controller = RowController();
    row.animator->updateMode = platform::AnimatorUpdateMode::UnscaledTime;

    // Must be called "Visuals", as in BuildRow, because the row shares RowController.
    row.visuals = SceneKit::AddStretch(scene, "Visuals", root.transform())->transform();
    row.tab = SceneKit::AddImage(*row.visuals->gameObject(), "store_row", Color::white());
    row.tab->type = platform::Image::Type::Sliced;
    row.tab->raycastTarget = false;
    SceneKit::AddPicture(scene, "IconFrame", row.visuals, {-205.0f, 4.0f}, {150.0f, 150.0f},
                         "store_icon_frame");
    row.icon =
        SceneKit::AddPicture(scene, "Icon", row.visuals, {-205.0f, 4.0f}, iconSize, iconSprite, iconColour);
    // Offer icons differ in shape, so they are fitted inside iconSize and not stretched to it.
    row.icon->preserveAspect = true;

    const platform::TextAnchor left = platform::TextAnchor::MiddleLeft;
    row.title = SceneKit::AddLabel(scene, "Title", row.visuals, {6.0f, 50.0f}, {262.0f, 42.0f}, "", 30,
                                   Art::ArtPalette::brassLight, left);
    FitText(row.title, 18, 30);
    row.description = SceneKit::AddLabel(scene, "Description", row.visuals, {6.0f, -20.0f}, {262.0f, 86.0f},
                                         "", 20, Color(0.88f, 0.9f, 0.93f, 1.0f), left);
    row.description->horizontalOverflow = platform::Text::HorizontalWrapMode::Wrap;
    row.description->verticalOverflow = platform::Text::VerticalWrapMode::Truncate;
    row.description->fontStyle = platform::FontStyle::Normal;
    FitText(row.description, 12, 20);

    // Same place and size as the button of an upgrade row, so sparks placed at (205, -10) suit
    // both kinds.
    row.buttonRect = SceneKit::AddRect(scene, std::move(buttonName), row.visuals, {0.5f, 0.5f}, {0.5f, 0.5f},
                                       {205.0f, -10.0f}, {132.0f, 132.0f});
    SceneKit::AddImage(*row.buttonRect->gameObject(), "", Color(0.0f, 0.0f, 0.0f, 0.0f));
    row.button = row.buttonRect->gameObject()->AddComponent<platform::Button>();
    row.face = SceneKit::AddPicture(scene, "Face", row.buttonRect->transform(), {0.0f, 0.0f},
                                    {132.0f, 132.0f}, "store_buy_face", faceColour);
    // The face is the button's first child, and anything the caller adds to the button draws over
    // it.
    row.face->type = platform::Image::Type::Sliced;
    return row;
}

// Makes a particle system that stays silent by itself: it does not play on waking and its emission
// is off. The caller has to throw the sparks explicitly, on a purchase for example.
platform::ParticleSystem* StoreSceneParts::AddSparks(platform::Scene& scene, Transform* parent, Vector2 at) {
    GameObject* sparksObject = scene.CreateGameObject("Sparks", parent);
    sparksObject->SetLayer(SceneKit::kLayerUI);
    // The z of -1 lifts the sparks off the plane of the row they belong to.
    sparksObject->transform()->localPosition = {at.x, at.y, -1.0f};
    auto* sparks = sparksObject->AddComponent<platform::ParticleSystem>();
    // Each call creates its own material, so setting the texture here does not change other users
    // of the shader.
    auto material = platform::Material::Create("Sprites/Additive");
    material->SetMainTexture(Art::SpriteLibrary::Get("acorn_sparkle")->texture());
    sparks->SetMaterial(material);
    sparks->SetSortingLayerName("UI");
    sparks->sortingOrder = 50;
    sparks->main.playOnAwake = false;
    sparks->main.loop = false;
    // Lets the sparks fly and fade while the time scale is 0, matching the row's animator.
    sparks->main.useUnscaledTime = true;
    sparks->main.startLifetime = platform::ParticleSystem::Value(0.35f, 0.7f);
    // In world space, sparks already in the air stay on their course when the list scrolls
    // underneath them.
    sparks->main.simulationSpace = platform::ParticleSystemSimulationSpace::World;
    sparks->emission.enabled = false;
    sparks->shape.shapeType = platform::ParticleSystemShapeType::Circle;
    sparks->overLifetime.enabled = true;
    // The colour ends at alpha 0, so sparks fade away over their 0.35 to 0.7 s and do not blink
    // out.
    sparks->overLifetime.endColor = Color(1.0f, 0.9f, 0.5f, 0.0f);
    return sparks;
}

// With best fit on, these limits decide the size instead of the label's own font size. Smallest
// must not exceed largest.
void StoreSceneParts::FitText(platform::Text* label, int smallest, int largest) {
    label->resizeTextForBestFit = true;
    label->resizeTextMinSize = smallest;
    label->resizeTextMaxSize = largest;
}

// Closes the gaps left by hidden tabs by centring the visible ones around 0. It has to be called
// again whenever a tab is shown or hidden, as nothing here watches for that.
void StoreSceneParts::ArrangeTabs(Transform& tabRow) {
    int shown = 0;
    for (int i = 0; i < tabRow.childCount(); ++i) {
        // Tests activeSelf, the tab's own switch, so the count is right even while the whole panel
        // is hidden.
        shown += tabRow.GetChild(i)->gameObject()->activeSelf() ? 1 : 0;
    }
    const float pitch = kTabSize.x + 8.0f;
    // The pitch is 146 + 8 = 154. Four tabs start at -231 and follow at -77, 77 and 231; three
    // start at -154. With none shown, x goes unused.
    float x = -0.5f * pitch * static_cast<float>(shown - 1);
    for (int i = 0; i < tabRow.childCount(); ++i) {
        GameObject* tab = tabRow.GetChild(i)->gameObject();
        if (tab->activeSelf()) {
            platform::RectTransform::Of(tab)->SetAnchoredPosition({x, 0.0f});
            x += pitch;
        }
    }
}

// A separate step because Build is not given a menu. Parts missing from the store are skipped, so
// a partly filled Store is accepted.
void StoreSceneParts::WireMenu(const Store& store, MainMenuManager* menu) {
    if (store.switcher != nullptr) {
        store.switcher->mainMenuScript = menu;
    }
    if (store.upgrades != nullptr) {
        store.upgrades->mainMenu = menu;
    }
    if (store.clothes != nullptr) {
        store.clothes->mainMenu = menu;
    }
    if (store.moreAcorns != nullptr) {
        store.moreAcorns->mainMenu = menu;
    }
    if (store.freeAcorns != nullptr) {
        store.freeAcorns->mainMenu = menu;
    }
}

// Parts are created in dependency order: screens, tabs, the free-acorns content, wallet, then the
// switcher that ties tabs and screens together. The panel must come with an Animator, while
// persistentData may be null.
StoreSceneParts::Store StoreSceneParts::Build(platform::Scene& scene, GameObject& storePanel,
                                              PersistentDataManager* persistentData) {
    StoreTexts::Load();
    // Comes before the panel's controller is made, whose clips animate component fields such as
    // alpha and t.
    DialogSceneParts::RegisterFields();
    Store built;
    Transform* plate = storePanel.transform()->GetChild(0);

    // Screen 1, the upgrades: the plate's well, holding a masked viewport that scrolls the rows.
    Transform* screen = plate->GetChild(kUpgradesScreen);
    screen->gameObject()->SetName("UpgradesScreen");
    auto* screenRect = platform::RectTransform::Of(screen->gameObject());
    screenRect->SetAnchoredPosition(kWellPosition);
    screenRect->SetSizeDelta(kWellSize);
    platform::RectTransform* rows = SceneKit::AddScrollingList(scene, screen, kRowSize.x, kWellSize.y);

    auto* upgrades = screen->gameObject()->AddComponent<StoreUpgradesManager>();
    // The manager gets the scrolling content and a template; no row is created here.
    upgrades->content = rows;
    upgrades->rowTemplate = UpgradeRowTemplate();
    upgrades->redishTab = Art::SpriteLibrary::Get("store_row_reddish");
    upgrades->bottomLimit = kBandBottom;
    upgrades->topLimit = kBandTop;
    // The wheel pair and the rope are stored straight into the manager's fields. The pulley's
    // height is measured from the well's middle: half its height plus 6 puts it just above the top
    // edge.
    SceneKit::AddPulley(scene, screen, kWellSize.x, kWellSize.y * 0.5f + 6.0f, 8.5f, upgrades->cog1,
                        upgrades->cog2, upgrades->rope);
    built.upgrades = upgrades;

    // Screens 2 to 4 are the clothes, more-acorns and free-acorns stores; the back button follows.
    GameObject* clothesScreen = AddSpareScreen(scene, plate, "ClothesScreen", 2);
    built.clothes = ShopSceneParts::BuildClothesScreen(
        scene, *clothesScreen, storePanel.GetComponent<platform::Animator>(), persistentData);
    GameObject* moreAcornsScreen = AddSpareScreen(scene, plate, "MoreAcornsScreen", 3);
    built.moreAcorns = ShopSceneParts::BuildMoreAcornsScreen(scene, *moreAcornsScreen);
    // Created here to take its place among the screens, but filled further down, since its builder
    // needs the fourth tab.
    GameObject* freeAcornsScreen = AddSpareScreen(scene, plate, "FreeAcornsScreen", 4);

    // The tab row, one tab per screen.
    platform::RectTransform* tabRow = SceneKit::AddRect(scene, "Tabs", plate, {0.5f, 0.5f}, {0.5f, 0.5f},
                                                        {0.0f, kTabY}, {kWellSize.x, kTabSize.y});
    // Moves the row from the end of the plate's children to its fixed index, so later lookups by
    // position still hold.
    tabRow->transform()->SetSiblingIndex(kTabRow);
    // The order must follow the screens: entry 0 opens the upgrades and entry 3 the free acorns.
    // The loop further down binds them purely by position.
    const std::array<std::pair<const char*, const char*>, 4> tabs = {
        std::pair{"store_tab_upgrades", "UPGRADES"}, std::pair{"store_tab_clothes", "CLOTHES"},
        std::pair{"store_tab_more_acorns", "ACORNS"}, std::pair{"store_tab_free_acorns", "FREE"}};
    std::array<platform::Button*, 4> tabButtons{};
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        tabButtons[i] =
            DialogSceneParts::AddTab(scene, tabRow->transform(), std::string("Tab") + std::to_string(i + 1),
                                     SceneKit::Localised(tabs[i].first, tabs[i].second), {}, kTabSize);
        // Side by side the longer names would run into each other at the tab's font size.
        auto* label = tabButtons[i]->transform()->GetChild(1)->gameObject()->GetComponent<platform::Text>();
        label->resizeTextForBestFit = true;
        label->resizeTextMinSize = 16;
        label->resizeTextMaxSize = 26;
        // Insets the text by 8 units at the left, and the next line does the same at the right, so
        // it keeps clear of the tab's edges.
        platform::RectTransform::Of(label->gameObject())->SetOffsetMin({8.0f, 0.0f});
        platform::RectTransform::Of(label->gameObject())->SetOffsetMax({-8.0f, 0.0f});
    }
    // The upgrades tab starts drawn as the active one, as the switcher draws it after a change.
    tabButtons[0]->GetComponent<platform::Image>()->color = ArtPalette::brassLight;
    tabButtons[0]->transform()->GetChild(0)->gameObject()->GetComponent<platform::Image>()->color =
        ArtPalette::brassLight;
    tabButtons[0]->transform()->GetChild(1)->gameObject()->GetComponent<platform::Text>()->color =
        Color::white();
    // AddTab was given no position, so without this call the four tabs would lie on top of each
    // other.
    ArrangeTabs(*tabRow->transform());
    built.freeAcorns =
        FreeAcornsSceneParts::BuildFreeAcornsScreen(scene, *freeAcornsScreen, tabButtons[3]->transform());

    // The wallet at the top of the plate.
    platform::RectTransform* wallet = SceneKit::AddRect(scene, "Wallet", plate, {0.5f, 0.5f}, {0.5f, 0.5f},
                                                        {0.0f, 396.0f}, {520.0f, 70.0f});
    auto* counters = wallet->gameObject()->AddComponent<StoreAcornsTextUpdater>();
    counters->goldLabel = AddCounter(scene, wallet->transform(), "Acorns", {-130.0f, 0.0f}, "acorn_icon");
    counters->diamondLabel =
        AddCounter(scene, wallet->transform(), "Diamonds", {130.0f, 0.0f}, "store_diamond");
    built.counters = counters;
    // The enabler gets the same updater that fills the wallet, so there is a single place that
    // writes the balances.
    storePanel.AddComponent<StoreEnabler>()->acornsTextUpdater = counters;

    // The switcher on the panel, driven by the panel's own animator.
    storePanel.GetComponent<platform::Animator>()->controller = StorePanelController();
    auto* switcher = storePanel.AddComponent<ContentAnim>();
    switcher->numberScroll = 0;  // the screens keep their place: the plate itself rises in
    switcher->buttonColor1 = ArtPalette::brassLight;
    switcher->buttonColor2 = ArtPalette::steelLight;
    // Current and next screen both start as the upgrades, and so do the two buttons below. The
    // switcher thus has valid objects to work on before the first tab change.
    switcher->activeScrollView = screen->gameObject();
    switcher->toBeActiveScrollView = screen->gameObject();
    switcher->activeButton = tabButtons[0]->gameObject();
    switcher->lastActiveButton = tabButtons[0]->gameObject();
    for (std::size_t i = 0; i < tabButtons.size(); ++i) {
        // Tabs count from 1 for the switcher but from 0 here: i = 2 binds number 3 to the child at
        // kUpgradesScreen + 2, the more-acorns screen. Inserting a child between the screens would
        // shift every later tab.
        DialogSceneParts::BindTab(*switcher, *tabButtons[i], static_cast<int>(i) + 1,
                                  plate->GetChild(kUpgradesScreen + static_cast<int>(i))->gameObject());
    }
    built.switcher = switcher;

    // Without saved data the store is still built, just not linked. The clothes manager is absent
    // from this list because BuildClothesScreen was given persistentData itself.
    if (persistentData != nullptr) {
        persistentData->upgradesManager = upgrades;
        persistentData->moreAcornsManager = built.moreAcorns;
        persistentData->freeCoinsManager = built.freeAcorns;
    }
    // Active for one frame: the switcher hides its panel at its first frame.
    storePanel.SetActive(true);
    // The Store holds plain pointers; the scene's objects own the components, so it must not be
    // used after the panel is destroyed.
    return built;
}
