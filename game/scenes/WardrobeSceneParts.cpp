/*
 * Builds the home screen's wardrobe as an object tree in code and connects it to the menu, the
 * clothes manager and the saved data. Build lays out a frame that waits off to the left, fills it
 * with a scrolling window, category buttons and a colour picker, then hands the pieces to
 * MainCustomClothesManager. AddMenuStates makes the clips that slide these objects and finds them
 * by path, so the object names and the path constants must change together. Click listeners hold
 * checked Refs; their subscriptions are kept by the menu or, for a tile, by the tile's own script.
 */
#include "game/scenes/WardrobeSceneParts.hpp"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/art/ArtPalette.hpp"
#include "game/art/SpriteLibrary.hpp"
#include "game/menus/ContentAnim.hpp"
#include "game/menus/ContentAnimHorizontal.hpp"
#include "game/menus/MainMenuManager.hpp"
#include "game/savedata/PersistentDataManager.hpp"
#include "game/scenes/MenuSceneParts.hpp"
#include "game/scenes/SceneKit.hpp"
#include "game/store/ColorPick.hpp"
#include "game/store/CustomClothMainTabScript.hpp"
#include "game/store/MainCustomClothesManager.hpp"
#include "platform/anim/AnimationClip.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/anim/AnimatorController.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/ui/Button.hpp"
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
using platform::Color;
using platform::GameObject;
using platform::Transform;
using platform::Vector2;

// Paths below the menu object, for the home animations.
constexpr const char* kFrame = "HomePanel/WardrobeSlot/WardrobeFrame";
// Spells out the names given in Build (WardrobeSlot, WardrobeFrame) and AddPicker (ColorPickSlot,
// ColorPick). Renaming an object without its path leaves the clip's track pointing at nothing.
constexpr const char* kPicker = "HomePanel/WardrobeSlot/WardrobeFrame/ColorPickSlot/ColorPick";
constexpr const char* kMissions = "HomePanel/MissionsSlot/Missions";
constexpr const char* kButtons = "HomePanel/ButtonsSlot/Buttons";

// Where the frame and the picker wait while away (canvas units).
constexpr float kFrameOutX = -900.0f;
// Both the picker's starting position in AddPicker and the away end of the two picker clips, so
// the first rise begins where the picker already is. kFrameOutX plays the same part for the frame.
constexpr float kPickerOutY = -760.0f;
// The home's missions and buttons rest at 0; ClothesIn ends at these two offsets and ClothesOut
// starts from them, so the pair must share the values or the panels jump between clips.
constexpr float kMissionsOutY = -700.0f;
constexpr float kButtonsOutY = -620.0f;

// Spots are 102 units apart from x = -255, so six of them end at 255 and sit centred on the plate.
// Another count needs another start or step.
constexpr int kSpots = 6;
// Canvas units per grid unit. Build divides the window's size by it and then scales the window by
// it, so the window keeps its canvas size while a tile 240 high shows at about 149.
constexpr float kGridScale = 0.62f;

AnimationCurve Ease(float t0, float v0, float t1, float v1) {
    return AnimationCurve::EaseInOut(t0, v0, t1, v1);
}

// The name given here is also the state's name, since AddMenuStates registers each clip under
// clip->name().
std::shared_ptr<AnimationClip> Clip(std::string name, float length) {
    return std::make_shared<AnimationClip>(std::move(name), length, false);
}

// Sliced, so one small sprite can back plates of very different sizes, from a 116 x 96 category
// face to the 710 x 430 frame, without stretching its corners.
platform::Image* AddPlate(GameObject& object, Color color, float pixelsPerUnit = 2.0f) {
    platform::Image* plate = SceneKit::AddImage(object, "menu_panel", color);
    plate->type = platform::Image::Type::Sliced;
    plate->pixelsPerUnitMultiplier = pixelsPerUnit;
    return plate;
}

// The position is an offset from the parent's centre. The text ignores raycasts, so a label lying
// on a button or on the grid does not swallow the press meant for what is under it.
platform::Text* AddLabel(platform::Scene& scene, std::string name, Transform* parent, Vector2 position,
                         Vector2 size, std::string text, int fontSize, Color color) {
    platform::RectTransform* rect =
        SceneKit::AddRect(scene, std::move(name), parent, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    platform::Text* label = SceneKit::AddText(*rect->gameObject(), std::move(text), fontSize, color);
    label->raycastTarget = false;
    return label;
}

// As with labels, the picture lets presses through; it also keeps its sprite's proportions inside
// the given size instead of filling it.
platform::Image* AddPicture(platform::Scene& scene, std::string name, Transform* parent, Vector2 position,
                            Vector2 size, std::string_view sprite) {
    platform::RectTransform* rect =
        SceneKit::AddRect(scene, std::move(name), parent, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    platform::Image* image = SceneKit::AddImage(*rect->gameObject(), sprite, Color::white());
    image->raycastTarget = false;
    image->preserveAspect = true;
    return image;
}

// The decoration: a brass gear and a rope running from it along the top edge.
std::pair<GameObject*, platform::RawImage*> AddGearAndRope(platform::Scene& scene, Transform* parent,
                                                           Vector2 gearAt, float ropeLength) {
    // The rope is centred half its length to the right of the gear, so its left end lies at the
    // gear's centre: a gear at -320 with a length of 640 gives a rope from -320 to 320. It is
    // added before the gear so that the gear, the later sibling, covers that end.
    platform::RectTransform* rope =
        SceneKit::AddRect(scene, "Rope", parent, {0.5f, 0.5f}, {0.5f, 0.5f},
                          {gearAt.x + ropeLength * 0.5f, gearAt.y}, {ropeLength, 30.0f});
    auto* ropeImage = rope->gameObject()->AddComponent<platform::RawImage>();
    ropeImage->texture = Art::SpriteLibrary::Get("pause_rope")->texture();
    // The texture repeats once per 68 units instead of stretching, so 640 units show it about 9.4
    // times and the picker's 560 about 8.2 times, with the same rope pattern on both.
    ropeImage->uvRect = {0.0f, 0.0f, ropeLength / 68.0f, 1.0f};
    ropeImage->raycastTarget = false;
    platform::Image* gear = AddPicture(scene, "Gear", parent, gearAt, {120.0f, 120.0f}, "brass_gear");
    return {gear->gameObject(), ropeImage};
}

// Fills in the bare root that the tile template hands over. The script goes on the root and
// everything visible goes under one Content child, so the look can be switched without touching
// the script.
void BuildTile(GameObject& root) {
    platform::Scene& scene = *root.scene();
    auto* rect = root.AddComponent<platform::RectTransform>();
    // Anchored at the content's pivot, so a tile's local position is its place in the grid.
    rect->SetAnchorMin({0.0f, 0.5f});
    rect->SetAnchorMax({0.0f, 0.5f});
    rect->SetSizeDelta({200.0f, 240.0f});
    auto* tile = root.AddComponent<CustomClothMainTabScript>();
    platform::RectTransform* content = SceneKit::AddStretch(scene, "Content", root.transform());

    platform::RectTransform* tab = SceneKit::AddStretch(scene, "Tab", content->transform());
    // Tab, highlight, title and star all ignore raycasts, which leaves the icon as the tile's one
    // press target.
    SceneKit::AddImage(*tab->gameObject(), "wardrobe_tab", Color::white())->raycastTarget = false;
    platform::RectTransform* highlight = SceneKit::AddStretch(scene, "Highlight", tab->transform());
    SceneKit::AddImage(*highlight->gameObject(), "wardrobe_highlight",
                       CustomClothMainTabScript::kNotWornHighlight)
        ->raycastTarget = false;

    platform::RectTransform* icon = SceneKit::AddRect(scene, "Icon", content->transform(), {0.5f, 0.5f},
                                                      {0.5f, 0.5f}, {0.0f, 23.0f}, {140.0f, 140.0f});
    platform::Image* iconImage = SceneKit::AddImage(*icon->gameObject(), "", Color::white());
    iconImage->preserveAspect = true;
    auto* button = icon->gameObject()->AddComponent<platform::Button>();
    // The listener holds a Ref and tests it at each click, so a click that comes after the tile is
    // gone does nothing. The subscription lives in the tile itself, not in the menu's list,
    // because tiles are made from a template apart from Build.
    const platform::Ref<CustomClothMainTabScript> self = tile;
    tile->iconClick = button->onClick.AddListener([self] {
        if (self) {
            self->Icon();
        }
    });

    platform::Text* title = AddLabel(scene, "Title", content->transform(), {0.0f, -82.0f}, {180.0f, 40.0f},
                                     "", 30, Color::white());
    // Names vary in length, so the text may shrink from 30 down to 14 to stay within the 180 x 40
    // box.
    title->resizeTextForBestFit = true;
    title->resizeTextMinSize = 14;
    title->resizeTextMaxSize = 30;
    platform::Image* star =
        AddPicture(scene, "Star", content->transform(), {72.0f, 96.0f}, {52.0f, 52.0f}, "");

    tile->tab = tab->gameObject();
    tile->icon = icon->gameObject();
    tile->title = title->gameObject();
    tile->star = star->gameObject();
    // The index is the rarity: entry 2 holds wardrobe_star_2. The four sprites are looked up once
    // here, so choosing a star later is a plain array access for rarities 0 to 3.
    for (int rarity = 0; rarity < 4; ++rarity) {
        tile->stars[static_cast<std::size_t>(rarity)] =
            Art::SpriteLibrary::Get("wardrobe_star_" + std::to_string(rarity));
    }
    // Only the content is switched off; the root and its script stay active.
    content->gameObject()->SetActive(false);
}

// A category button: its first child is the face the wardrobe tints, its second the category's picture.
platform::Button* AddCategoryButton(platform::Scene& scene, Transform* parent, const std::string& type,
                                    Vector2 position) {
    // The type string does double duty: "Head" names the object HeadButton and picks the sprite
    // wardrobe_category_Head, so a new category needs a sprite of that name.
    platform::RectTransform* rect = SceneKit::AddRect(scene, type + "Button", parent, {0.5f, 0.5f},
                                                      {0.5f, 0.5f}, position, {116.0f, 96.0f});
    // A fully clear image that is there to take the press over the whole 116 x 96. The face and
    // picture above it ignore raycasts, so the face can be tinted freely without affecting the
    // press area.
    SceneKit::AddImage(*rect->gameObject(), "", Color(0.0f, 0.0f, 0.0f, 0.0f));
    auto* button = rect->gameObject()->AddComponent<platform::Button>();
    platform::RectTransform* face = SceneKit::AddStretch(scene, "Face", rect->transform());
    AddPlate(*face->gameObject(), ArtPalette::steelLight)->raycastTarget = false;
    AddPicture(scene, "Picture", rect->transform(), {0.0f, 0.0f}, {72.0f, 72.0f},
               "wardrobe_category_" + type);
    return button;
}

// The home button that opens the wardrobe, with the badge of new clothes on its corner.
void AddOpenButton(platform::Scene& scene, Transform* home, WardrobeSceneParts::Wardrobe& out) {
    // The slot holds the place on the home screen and the button merely stretches to fill it, the
    // same split as for the frame and the picker.
    platform::RectTransform* slot = SceneKit::AddRect(scene, "WardrobeButtonSlot", home, {0.5f, 0.0f},
                                                      {0.5f, 0.0f}, {-262.0f, 640.0f}, {124.0f, 124.0f});
    platform::RectTransform* rect = SceneKit::AddStretch(scene, "WardrobeButton", slot->transform());
    AddPlate(*rect->gameObject(), ArtPalette::buttonTeal);
    out.open = rect->gameObject()->AddComponent<platform::Button>();
    AddPicture(scene, "Hanger", rect->transform(), {0.0f, 6.0f}, {84.0f, 84.0f}, "wardrobe_hanger");
    // Anchored to the button's top right corner and pulled in by 6 units. The disc is added before
    // the count so that the number is drawn on top of it.
    platform::RectTransform* badge = SceneKit::AddRect(scene, "Badge", rect->transform(), {1.0f, 1.0f},
                                                       {1.0f, 1.0f}, {-6.0f, -6.0f}, {56.0f, 56.0f});
    AddPicture(scene, "Disc", badge->transform(), {0.0f, 0.0f}, {56.0f, 56.0f}, "wardrobe_badge");
    AddLabel(scene, "Count", badge->transform(), {0.0f, 1.0f}, {48.0f, 40.0f}, "0", 28, Color::white());
    badge->gameObject()->SetActive(false);
    out.badge = badge->gameObject();
}

// The picker, in the frame: a plate over the grid with the spots, a title, the tick and its own gear and
// rope.
void AddPicker(platform::Scene& scene, Transform* frame, WardrobeSceneParts::Wardrobe& out,
               std::vector<platform::Subscription>& bindings) {
    // The slot fixes where the picker rests and the child inside it does the moving. The clips can
    // then treat 0 as the resting height, whatever the slot's own offset of -60 becomes.
    platform::RectTransform* slot = SceneKit::AddRect(scene, "ColorPickSlot", frame, {0.5f, 0.5f},
                                                      {0.5f, 0.5f}, {0.0f, -60.0f}, {680.0f, 300.0f});
    platform::RectTransform* pickerRect = SceneKit::AddStretch(scene, "ColorPick", slot->transform());
    pickerRect->SetAnchoredPosition({0.0f, kPickerOutY});
    AddPlate(*pickerRect->gameObject(), Color::white(), 1.5f);
    Transform* plate = pickerRect->transform();
    auto* picker = pickerRect->gameObject()->AddComponent<ColorPick>();
    const auto [gear, rope] = AddGearAndRope(scene, plate, {-300.0f, 140.0f}, 560.0f);
    picker->gear = gear;
    picker->rope = rope;
    AddLabel(scene, "Title", plate, {20.0f, 88.0f}, {520.0f, 60.0f},
             SceneKit::Localised("wardrobe_pick_colour", "PICK A COLOUR"), 40, ArtPalette::brassLight);
    // Spot i lands at x = -255 + 102 * i, so spot 0 is at -255 and spot 5 at 255.
    for (int i = 0; i < kSpots; ++i) {
        platform::RectTransform* spot =
            SceneKit::AddRect(scene, "Spot" + std::to_string(i), plate, {0.5f, 0.5f}, {0.5f, 0.5f},
                              {-255.0f + 102.0f * static_cast<float>(i), -4.0f}, {96.0f, 96.0f});
        // The spot's own image keeps its raycast target because it is the button's press surface;
        // the fill over it gives its target up.
        SceneKit::AddImage(*spot->gameObject(), "wardrobe_spot", Color::white());
        platform::RectTransform* fill = SceneKit::AddStretch(scene, "Fill", spot->transform());
        SceneKit::AddImage(*fill->gameObject(), "wardrobe_spot_fill", Color::white())->raycastTarget = false;
        auto* button = spot->gameObject()->AddComponent<platform::Button>();
        const platform::Ref<ColorPick> target = picker;
        // The index is captured by value, so each spot reports its own number. The listener goes
        // into the caller's list, which is the menu's.
        bindings.push_back(button->onClick.AddListener([target, i] {
            if (target) {
                target->ChangeColor(i);
            }
        }));
        // Pushed in loop order, so colorPickSpots[i] is the spot whose click calls ChangeColor(i).
        // Adding spots in another order would break that match.
        picker->colorPickSpots.push_back(spot->gameObject());
    }
    // Only created here; Build binds its click once the picker has its data and animator.
    out.done = MenuSceneParts::AddButton(scene, "DoneButton", plate, {0.0f, -104.0f}, {220.0f, 70.0f},
                                         SceneKit::Localised("wardrobe_done", "DONE"), 34);
    out.picker = picker;
}

}  // namespace

platform::Template WardrobeSceneParts::TileTemplate() {
    return platform::Template("ClothTile", &BuildTile);
}

// Adds five states to the home's animator. Each clip drives objects by path and calls methods by
// name through its events, so both kinds of string must match the objects and methods they mean.
void WardrobeSceneParts::AddMenuStates(platform::AnimatorController& controller) {
    // The home's buttons and missions make way; the frame slides in from the left. The frame's switcher is
    // told twice per state: it counts every second call as the echo of the first.
    auto in = Clip("ClothesIn", 0.5f);
    in->AddTrack(kMissions, AnimatedProperty::LocalPositionY, Ease(0.0f, 0.0f, 0.35f, kMissionsOutY));
    in->AddTrack(kButtons, AnimatedProperty::LocalPositionY, Ease(0.0f, 0.0f, 0.3f, kButtonsOutY));
    // Overshoots to 24 at 0.38 s before settling at 0, which gives the slide a small bounce.
    in->AddTrack(kFrame, AnimatedProperty::LocalPositionX,
                 AnimationCurve({{0.0f, kFrameOutX}, {0.38f, 24.0f}, {0.5f, 0.0f}}));
    in->AddEvent(0.3f, "AnimateClothesContent");
    in->AddEvent(0.31f, "AnimateClothesContent");
    // Placed at the clip's last moment, when the frame has just come to rest and the missions and
    // buttons are already down.
    in->AddEvent(0.5f, "EnableClickDismisser");

    auto out = Clip("ClothesOut", 0.5f);
    out->AddTrack(kFrame, AnimatedProperty::LocalPositionX, Ease(0.0f, 0.0f, 0.35f, kFrameOutX));
    // Starts 0.1 s after the frame begins to leave and holds the away height until then, so the
    // home's parts return into space that is being cleared.
    out->AddTrack(kMissions, AnimatedProperty::LocalPositionY, Ease(0.1f, kMissionsOutY, 0.5f, 0.0f));
    out->AddTrack(kButtons, AnimatedProperty::LocalPositionY, Ease(0.1f, kButtonsOutY, 0.5f, 0.0f));
    out->AddEvent(0.0f, "AnimateClothesContent");
    out->AddEvent(0.01f, "AnimateClothesContent");
    out->AddEvent(0.5f, "EnableClickDismisser");

    // Straight on to the store: the home's entry brings the rest back when the store closes.
    auto outFast = Clip("ClothesOutFast", 0.3f);
    // Moves the frame alone and sends no EnableClickDismisser, unlike ClothesOut; missions and
    // buttons stay at their away heights.
    outFast->AddTrack(kFrame, AnimatedProperty::LocalPositionX, Ease(0.0f, 0.0f, 0.25f, kFrameOutX));
    outFast->AddEvent(0.0f, "AnimateClothesContent");
    outFast->AddEvent(0.01f, "AnimateClothesContent");

    // The picker rises over the grid; the wardrobe's gear rests while the picker's turns.
    auto pickIn = Clip("ClothesColorPickIn", 0.4f);
    pickIn->AddTrack(kPicker, AnimatedProperty::LocalPositionY,
                     AnimationCurve({{0.0f, kPickerOutY}, {0.3f, 16.0f}, {0.4f, 0.0f}}));
    // Sent as the rise begins, and in ClothesColorPickOut only after the drop has ended, so the
    // picker's gear has the turn for the whole time the picker is in sight.
    pickIn->AddEvent(0.0f, "ChangeGearUpdaterClothes");
    auto pickOut = Clip("ClothesColorPickOut", 0.4f);
    pickOut->AddTrack(kPicker, AnimatedProperty::LocalPositionY, Ease(0.0f, 0.0f, 0.35f, kPickerOutY));
    pickOut->AddEvent(0.4f, "ChangeGearUpdaterClothes");

    for (const auto& clip : {in, out, outFast, pickIn, pickOut}) {
        controller.AddState(clip->name(), clip);
    }
}

// Needs a menu whose MainModal is set; Canvas, StorePanel and the Animator on the menu's object
// are also read here, so they must be in place before the call. The returned struct holds plain
// pointers into the scene and owns nothing.
WardrobeSceneParts::Wardrobe WardrobeSceneParts::Build(platform::Scene& scene, MainMenuManager& menu,
                                                       PersistentDataManager& data) {
    Transform* home = menu.MainModal->transform();
    Wardrobe built;

    // 225 is half of the height of 450, so with a centred pivot the slot's lower edge rests on the
    // home's bottom edge.
    platform::RectTransform* slot = SceneKit::AddRect(scene, "WardrobeSlot", home, {0.5f, 0.0f}, {0.5f, 0.0f},
                                                      {0.0f, 225.0f}, {720.0f, 450.0f});
    platform::RectTransform* frame = SceneKit::AddStretch(scene, "WardrobeFrame", slot->transform());
    // Waits where ClothesIn begins, so the first opening does not jump.
    frame->SetAnchoredPosition({kFrameOutX, 0.0f});
    frame->gameObject()->AddComponent<ContentAnimHorizontal>();
    built.frame = frame->gameObject();
    platform::RectTransform* plateRect = SceneKit::AddRect(scene, "Plate", frame->transform(), {0.5f, 0.5f},
                                                           {0.5f, 0.5f}, {0.0f, -10.0f}, {710.0f, 430.0f});
    AddPlate(*plateRect->gameObject(), Color::white(), 1.5f);
    const auto [cog, rope] = AddGearAndRope(scene, frame->transform(), {-320.0f, 205.0f}, 640.0f);

    // The grid: the wardrobe object is the scrolling window, the content its first child. The grid's
    // units are the tiles' own; the window scales them down to leave the character in sight.
    platform::RectTransform* window =
        SceneKit::AddRect(scene, "Wardrobe", frame->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -62.0f},
                          {682.0f / kGridScale, 310.0f / kGridScale});
    window->transform()->localScale = {kGridScale, kGridScale, 1.0f};
    // Clips tiles that are scrolled past the window's edges; without it they would run on over the
    // frame and the home.
    window->gameObject()->AddComponent<platform::RectMask2D>();
    // Besides darkening the grid, this image gives the window a surface that can catch a drag
    // starting between tiles.
    SceneKit::AddImage(*window->gameObject(), "flat_white", Color(0.0f, 0.0f, 0.0f, 0.22f));
    platform::RectTransform* content = SceneKit::AddRect(scene, "Content", window->transform(), {0.0f, 0.0f},
                                                         {0.0f, 1.0f}, {0.0f, 0.0f}, {100.0f, 0.0f});
    // The pivot goes to the middle of the left edge, the point tiles are anchored to, so the
    // content can grow to the right without moving those already placed. The position is then set
    // again for the new pivot.
    content->SetPivot({0.0f, 0.5f});
    content->SetAnchoredPosition({0.0f, 0.0f});
    auto* scroll = window->gameObject()->AddComponent<platform::ScrollRect>();
    scroll->content = content;
    scroll->vertical = false;
    platform::Text* notice =
        AddLabel(scene, "NotAvailable", window->transform(), {0.0f, 0.0f}, {520.0f, 200.0f},
                 SceneKit::Localised("wardrobe_empty", "NOTHING TO WEAR HERE YET\nFIND CLOTHES IN THE STORE"),
                 30, ArtPalette::brassShine);
    // Placed in the content like a tile.
    notice->rectTransform()->SetAnchorMin({0.0f, 0.5f});
    notice->rectTransform()->SetAnchorMax({0.0f, 0.5f});
    notice->gameObject()->SetActive(false);

    auto* wardrobe = window->gameObject()->AddComponent<MainCustomClothesManager>();
    built.manager = wardrobe;
    wardrobe->persistentDataManager = &data;
    wardrobe->inicialPosition = -10;
    wardrobe->content = content;
    wardrobe->tileTemplate = TileTemplate();
    wardrobe->normalTab = Art::SpriteLibrary::Get("wardrobe_tab");
    wardrobe->redishTab = Art::SpriteLibrary::Get("wardrobe_tab_red");
    // Six types but five category buttons: PawR has no button of its own. The validity list below
    // is sized from this one, so the two share their indices.
    wardrobe->buttonTypeName = {"Eyes", "Head", "Mouth", "Chest", "PawL", "PawR"};
    wardrobe->buttonTypeValid.assign(wardrobe->buttonTypeName.size(), false);
    // The second colour is the one AddCategoryButton gives every face at first.
    wardrobe->buttonColors = {ArtPalette::brass, ArtPalette::steelLight};
    wardrobe->topLimit = 1.25f;
    wardrobe->bottomLimit = -0.25f;
    wardrobe->cog1 = cog;
    wardrobe->rope = rope;
    wardrobe->notAvailableText = notice->gameObject();
    wardrobe->MainAnimator = menu.GetComponent<platform::Animator>();
    wardrobe->canvas = menu.Canvas;
    wardrobe->mainMenu = &menu;

    const platform::Ref<MainCustomClothesManager> target = wardrobe;
    const platform::Ref<MainMenuManager> shell = &menu;
    // Keeps each subscription in the menu's list, so the listeners last beyond this function. bind
    // itself refers to menu directly, which is fine as it is used only inside Build; the actions
    // run later and therefore capture Refs.
    auto bind = [&menu](platform::Button* button, std::function<void()> action) {
        menu.buttonBindings.push_back(button->onClick.AddListener(std::move(action)));
    };
    // Buttons sit at -264, -132, 0, 132 and 264. The manager's list is filled in kCategoryButtons
    // order, and each listener takes its own copy of the type string.
    for (std::size_t i = 0; i < kCategoryButtons.size(); ++i) {
        const std::string type = kCategoryButtons[i];
        built.categories[i] = AddCategoryButton(scene, frame->transform(), type,
                                                {-264.0f + 132.0f * static_cast<float>(i), 150.0f});
        wardrobe->buttons.push_back(built.categories[i]->gameObject());
        bind(built.categories[i], [target, type] {
            if (target) {
                target->TypeButton(type);
            }
        });
    }
    built.store = MenuSceneParts::AddButton(scene, "StoreButton", frame->transform(), {250.0f, 250.0f},
                                            {190.0f, 64.0f}, SceneKit::Localised("home_store", "STORE"), 30);
    // Recolours the button's own image after the shared helper has styled it, so this button
    // stands out in brass.
    built.store->GetComponent<platform::Image>()->color = ArtPalette::brass;
    // Each half tests its own Ref, so either can still act if the other is gone.
    bind(built.store, [target, shell] {
        if (shell) {
            shell->ClothesMainToStore();
        }
        if (target) {
            target->CallClothesStore();
        }
    });

    // Hangs from the home, not from the frame, so it stays visible while the frame is switched off
    // or away.
    AddOpenButton(scene, home, built);
    wardrobe->clothesSticker = built.badge;
    bind(built.open, [target, shell] {
        if (target) {
            target->CheckForNewClothes();
        }
        if (shell) {
            shell->Clothes();
        }
    });

    // Added to the frame after the grid and the buttons, so as a later sibling it is drawn over
    // them when it rises.
    AddPicker(scene, frame->transform(), built, menu.buttonBindings);
    built.picker->persistData = &data;
    // The picker and the manager drive the same animator, the one that holds the states from
    // AddMenuStates.
    built.picker->storeAnimator = wardrobe->MainAnimator;
    wardrobe->colorPickObj = built.picker->gameObject();
    const platform::Ref<ColorPick> picker = built.picker;
    bind(built.done, [picker] {
        if (picker) {
            picker->EndAndSetColor();
        }
    });

    // Switched on while the wardrobe is open (see MainMenuManager.Clothes).
    frame->gameObject()->SetActive(false);
    menu.clothesFrame = built.frame;
    menu.ClothesScrollView = window->gameObject();
    // Closes the loop: the manager was given the saved data above, and the saved data now gets the
    // manager.
    data.mainClothsManager = wardrobe;
    // A menu without a store panel is allowed; storeScript is then null.
    wardrobe->storeScript = menu.StorePanel ? menu.StorePanel->GetComponent<ContentAnim>() : nullptr;
    return built;
}
