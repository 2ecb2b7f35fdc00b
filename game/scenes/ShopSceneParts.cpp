/*
 * Builds two screens of the store, the clothes and the acorn packs, each from a scrolling list, a
 * manager component on the screen object and a pulley over the well. Each manager gets a row
 * template whose builder lays out one row and stores pointers to its parts in the row's script.
 * Clicks travel through checked references: a row's button calls its own script, a category button
 * calls the clothes manager with the category's name. The clothes manager is also linked with the
 * saved-data owner when there is one, while the pack screen needs neither that owner nor the
 * store's animator.
 */
#include "game/scenes/ShopSceneParts.hpp"

#include <string>
#include <utility>

#include "game/art/ArtPalette.hpp"
#include "game/art/SpriteLibrary.hpp"
#include "game/savedata/PersistentDataManager.hpp"
#include "game/scenes/SceneKit.hpp"
#include "game/scenes/StoreSceneParts.hpp"
#include "game/store/CustomClothTabScript.hpp"
#include "game/store/MoreAcornsTabScript.hpp"
#include "game/store/StoreCustomClothesManager.hpp"
#include "game/store/StoreMoreAcornsManager.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Quaternion.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/ParticleSystem.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RawImage.hpp"
#include "platform/ui/RectMask2D.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/ScrollRect.hpp"
#include "platform/ui/Text.hpp"

namespace {

using Art::ArtPalette;
using platform::Color;
using platform::GameObject;
using platform::Transform;
using platform::Vector2;

// The screen's well, as the store panel lays it out, and the rows in it (canvas units).
constexpr Vector2 kWellSize = StoreSceneParts::kWellSize;
// Both row kinds and both lists take their width from here, so rows and lists stay equally wide.
constexpr Vector2 kRowSize = StoreSceneParts::kRowSize;
// Counted from the well's centre, which puts the pulley 6 units above its top edge.
constexpr float kPulleyY = kWellSize.y * 0.5f + 6.0f;
// The strip for the category buttons. The clothes list is made shorter by this much and starts
// this far down, so the two do not overlap.
constexpr float kCategoryRowHeight = 96.0f;
constexpr float kBandBottom = 0.1f;
constexpr float kBandTop = 0.74f;
// The pack list has no category strip above it and starts higher in the well, so its band reaches
// further up than the clothes' 0.74.
constexpr float kPackBandTop = 0.8f;

// Lays out one cloth row with its texts empty. Both currency pictures share one spot, and so do
// both cost labels, so only one of each pair can be shown legibly at a time.
void BuildClothRow(GameObject& root) {
    platform::Scene& scene = *root.scene();
    auto* rect = root.AddComponent<platform::RectTransform>();
    rect->SetSizeDelta(kRowSize);
    // Anchored at the list's top edge, which stays put when the list's height changes with the category.
    rect->SetAnchorMin({0.5f, 1.0f});
    // With a centre anchor, a list that grew by 200 units would carry its rows 100 units away from
    // its top edge.
    rect->SetAnchorMax({0.5f, 1.0f});
    auto* row = root.AddComponent<CustomClothTabScript>();
    auto* animator = root.AddComponent<platform::Animator>();
    animator->controller = StoreSceneParts::RowController();
    // The row's animation goes on even when game time stands still.
    animator->updateMode = platform::AnimatorUpdateMode::UnscaledTime;
    row->anim = animator;

    Transform* visuals = SceneKit::AddStretch(scene, "Visuals", root.transform())->transform();
    platform::Image* tab = SceneKit::AddImage(*visuals->gameObject(), "store_row", Color::white());
    tab->type = platform::Image::Type::Sliced;
    tab->raycastTarget = false;
    row->tab = tab;

    SceneKit::AddPicture(scene, "IconFrame", visuals, {-205.0f, 4.0f}, {150.0f, 150.0f}, "store_icon_frame");
    // Blank until the row first shows: only then is the cloth's picture painted.
    row->icon = SceneKit::AddPicture(scene, "Icon", visuals, {-205.0f, 4.0f}, {120.0f, 120.0f}, "",
                                     Color(1, 1, 1, 0));
    // The picture keeps its proportions inside the square: one twice as wide as high is drawn 120
    // by 60.
    row->icon->preserveAspect = true;
    row->star =
        SceneKit::AddPicture(scene, "Star", visuals, {-150.0f, -52.0f}, {44.0f, 44.0f}, "wardrobe_star_0");
    // The index is the rarity itself, so the script can pick the picture directly. Only 0 to 3 are
    // filled; another rarity needs its own picture and a higher limit here.
    for (int rarity = 0; rarity < 4; ++rarity) {
        row->stars[static_cast<std::size_t>(rarity)] =
            Art::SpriteLibrary::Get("wardrobe_star_" + std::to_string(rarity));
    }

    // The three texts share a left edge at -125, 5 units clear of the icon frame's edge at -130.
    // They end at 137, just short of the button's edge at 139.
    const platform::TextAnchor left = platform::TextAnchor::MiddleLeft;
    row->title = SceneKit::AddLabel(scene, "Title", visuals, {6.0f, 58.0f}, {262.0f, 42.0f}, "", 30,
                                    ArtPalette::brassLight, left);
    StoreSceneParts::FitText(row->title.Get(), 18, 30);
    platform::Text* description =
        SceneKit::AddLabel(scene, "Description", visuals, {6.0f, 6.0f}, {262.0f, 62.0f}, "", 18,
                           Color(0.88f, 0.9f, 0.93f, 1.0f), left);
    // Lines wrap at the box's width, and text that is still too tall for its 62 units is cut off
    // instead of running into the rarity below.
    description->horizontalOverflow = platform::Text::HorizontalWrapMode::Wrap;
    description->verticalOverflow = platform::Text::VerticalWrapMode::Truncate;
    description->fontStyle = platform::FontStyle::Normal;
    StoreSceneParts::FitText(description, 12, 18);
    row->description = description;
    row->rarity = SceneKit::AddLabel(scene, "Rarity", visuals, {6.0f, -52.0f}, {262.0f, 32.0f}, "", 22,
                                     ArtPalette::brassShine, left);

    platform::RectTransform* buttonRect = SceneKit::AddRect(scene, "BuyButton", visuals, {0.5f, 0.5f},
                                                            {0.5f, 0.5f}, {205.0f, -10.0f}, {132.0f, 132.0f});
    // Invisible, but it makes the button's whole square pressable.
    SceneKit::AddImage(*buttonRect->gameObject(), "", Color(0.0f, 0.0f, 0.0f, 0.0f));
    auto* button = buttonRect->gameObject()->AddComponent<platform::Button>();
    row->button = button;
    // The face starts in the unaffordable colour, so a row does not look ready to buy before its
    // script has coloured it.
    platform::Image* face =
        SceneKit::AddPicture(scene, "Face", buttonRect->transform(), {0.0f, 0.0f}, {132.0f, 132.0f},
                             "store_buy_face", CustomClothTabScript::kUnaffordable);
    face->type = platform::Image::Type::Sliced;
    // The label takes the button's upper half, at 34, and leaves the lower half, at -20, to the
    // currency picture and the cost.
    row->upgrade = SceneKit::AddLabel(scene, "Label", buttonRect->transform(), {0.0f, 34.0f}, {124.0f, 40.0f},
                                      "", 22, Color::white());
    StoreSceneParts::FitText(row->upgrade.Get(), 14, 22);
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
    // The reference is tested at each click, so a row that has been destroyed is never called.
    row->buttonClick = button->onClick.AddListener([ref = platform::Ref<CustomClothTabScript>(row)] {
        if (ref) {
            ref->IconPush();
        }
    });
    // Outside the visuals, so the sparks fly on while the row hides.
    row->sparks = StoreSceneParts::AddSparks(scene, root.transform(), {205.0f, -10.0f});
}

// The common parts come from AddOfferRow, which returns them without knowing this script. Only the
// button's label, its click and the ribbon are added here.
void BuildPackRow(GameObject& root) {
    platform::Scene& scene = *root.scene();
    root.AddComponent<platform::RectTransform>()->SetSizeDelta(kRowSize);
    auto* row = root.AddComponent<MoreAcornsTabScript>();
    // The buy button: the tinted face with its label.
    const StoreSceneParts::OfferRow parts =
        StoreSceneParts::AddOfferRow(root, "acorn_icon", {128.0f, 128.0f}, Color::white(), "BuyButton",
                                     MoreAcornsTabScript::kButtonColour);
    // The script works through its own fields, so a part that is not copied here stays unknown to
    // it.
    row->anim = parts.animator;
    row->tab = parts.tab;
    row->icon = parts.icon;
    row->title = parts.title;
    row->description = parts.description;
    row->button = parts.button;
    Transform* visuals = parts.visuals;
    platform::RectTransform* buttonRect = parts.buttonRect;
    // The wording is looked up once, as the row is built.
    SceneKit::AddLabel(scene, "Label", buttonRect->transform(), {0.0f, 0.0f}, {124.0f, 48.0f},
                       SceneKit::Localised("buy", "BUY"), 28, Color::white());
    row->buttonClick = parts.button->onClick.AddListener([ref = platform::Ref<MoreAcornsTabScript>(row)] {
        if (ref) {
            ref->Icon();
        }
    });

    // The ribbon across the icon's corner; only the packs that carry one show it.
    row->sticker =
        SceneKit::AddPicture(scene, "Sticker", visuals, {-222.0f, 62.0f}, {150.0f, 44.0f}, "store_sticker");
    // A positive turn about z is anticlockwise, so the ribbon climbs to the right by 18 degrees.
    row->sticker->transform()->localRotation = platform::Quaternion::Euler(0.0f, 0.0f, 18.0f);
    // As a child of the ribbon, the text turns with it and is hidden with it. Its 130 by 34 box
    // leaves a margin inside the 150 by 44 ribbon.
    row->stickerText = SceneKit::AddLabel(scene, "StickerText", row->sticker->transform(), {0.0f, 1.0f},
                                          {130.0f, 34.0f}, "", 18, Color::white());
    StoreSceneParts::FitText(row->stickerText.Get(), 10, 18);
    row->sticker->gameObject()->SetActive(false);
}

}  // namespace

platform::Template ShopSceneParts::ClothRowTemplate() {
    return platform::Template("ClothRow", BuildClothRow);
}

// The order matters at the start: the list has to be added before anything else on the screen. The
// manager returned is a component of the screen object, which owns it.
StoreCustomClothesManager* ShopSceneParts::BuildClothesScreen(platform::Scene& scene,
                                                              GameObject& screenObject,
                                                              platform::Animator* storeAnimator,
                                                              PersistentDataManager* persistentData) {
    Transform* screen = screenObject.transform();
    // The content's viewport first: the screen's first child holds the rows.
    platform::RectTransform* rows = SceneKit::AddScrollingList(
        scene, screen, kRowSize.x, kWellSize.y - kCategoryRowHeight, kCategoryRowHeight);
    auto* clothes = screenObject.AddComponent<StoreCustomClothesManager>();
    clothes->content = rows;
    clothes->rowTemplate = ClothRowTemplate();
    clothes->normalTab = Art::SpriteLibrary::Get("store_row");
    clothes->redishTab = Art::SpriteLibrary::Get("store_row_reddish");
    clothes->bottomLimit = kBandBottom;
    clothes->topLimit = kBandTop;
    clothes->storeAnimator = storeAnimator;
    clothes->persistentDataManager = persistentData;
    // The category faces below start in the second of these colours.
    clothes->buttonColors = {ArtPalette::brassLight, ArtPalette::steelLight};
    // Every category on at set-up, so every cloth gets its row once.
    clothes->buttonTypeName = {"Eyes", "Head", "Mouth", "Chest", "PawL", "PawR"};
    // Sized from the names, so flag and name share an index and a new name gets its flag by
    // itself.
    clothes->buttonTypeValid.assign(clothes->buttonTypeName.size(), true);

    // The category buttons across the top of the well.
    const float y = kWellSize.y * 0.5f - kCategoryRowHeight * 0.5f - 4.0f;
    // The buttons' centres are 52 units below the well's top and the buttons are 84 high, so they
    // fill 10 to 94 of the 96 unit strip. Across, they step by 116 with a width of 104, which
    // leaves gaps of 12: the first is at -232, the second at -116, the third at 0.
    int i = 0;
    for (const char* type : kCategories) {
        // One name serves as the object's name, the end of the picture's name and the argument of
        // the click, so a new category needs a matching picture. The string is copied into the
        // listener, which keeps its own text after the loop moves on.
        const std::string name = type;
        platform::RectTransform* rect =
            SceneKit::AddRect(scene, name + "Button", screen, {0.5f, 0.5f}, {0.5f, 0.5f},
                              {-232.0f + 116.0f * static_cast<float>(i), y}, {104.0f, 84.0f});
        SceneKit::AddImage(*rect->gameObject(), "", Color(0.0f, 0.0f, 0.0f, 0.0f));
        auto* button = rect->gameObject()->AddComponent<platform::Button>();
        platform::RectTransform* faceRect = SceneKit::AddStretch(scene, "Face", rect->transform());
        platform::Image* face =
            SceneKit::AddImage(*faceRect->gameObject(), "menu_panel", ArtPalette::steelLight);
        face->type = platform::Image::Type::Sliced;
        // Halves the drawn size of the sliced border, which keeps the corners in proportion on so
        // small a button.
        face->pixelsPerUnitMultiplier = 2.0f;
        face->raycastTarget = false;
        SceneKit::AddPicture(scene, "Picture", rect->transform(), {0.0f, 0.0f}, {64.0f, 64.0f},
                             "wardrobe_category_" + name);
        // Buttons and their click connections are appended in the same pass, so both lists follow
        // the order of kCategories.
        clothes->buttons.push_back(rect->gameObject());
        clothes->categoryClicks.push_back(
            button->onClick.AddListener([ref = platform::Ref<StoreCustomClothesManager>(clothes), name] {
                if (ref) {
                    ref->TypeButton(name);
                }
            }));
        ++i;
    }

    // The pulley's parts come back through the last three arguments, straight into the manager's
    // fields.
    SceneKit::AddPulley(scene, screen, kWellSize.x, kPulleyY, 8.5f, clothes->cog1, clothes->cog2,
                        clothes->rope);

    // The manager already holds the owner; this is the way back, and it is left out when there is
    // no owner.
    if (persistentData != nullptr) {
        persistentData->customClothesManager = clothes;
    }
    return clothes;
}

platform::Template ShopSceneParts::PackRowTemplate() {
    return platform::Template("PackRow", BuildPackRow);
}

// Works as the clothes screen does, but with no category strip, so the list takes the well's full
// height.
StoreMoreAcornsManager* ShopSceneParts::BuildMoreAcornsScreen(platform::Scene& scene,
                                                              GameObject& screenObject) {
    Transform* screen = screenObject.transform();
    platform::RectTransform* rows = SceneKit::AddScrollingList(scene, screen, kRowSize.x, kWellSize.y);
    auto* packs = screenObject.AddComponent<StoreMoreAcornsManager>();
    packs->content = rows;
    packs->rowTemplate = PackRowTemplate();
    packs->darkerTab = Art::SpriteLibrary::Get("store_row_darker");
    // The lower limit is shared with the clothes list, since both lists end at the well's bottom
    // edge.
    packs->bottomLimit = kBandBottom;
    packs->topLimit = kPackBandTop;
    SceneKit::AddPulley(scene, screen, kWellSize.x, kPulleyY, 8.5f, packs->cog1, packs->cog2, packs->rope);
    return packs;
}
