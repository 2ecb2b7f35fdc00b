#include "game/scenes/FreeAcornsSceneParts.hpp"

#include <string>

#include "game/art/ArtPalette.hpp"
#include "game/art/FreeOfferArt.hpp"
#include "game/art/SpriteLibrary.hpp"
#include "game/progression/FreeOfferTexts.hpp"
#include "game/scenes/SceneKit.hpp"
#include "game/scenes/StoreSceneParts.hpp"
#include "game/store/FreeCoinsTabScript.hpp"
#include "game/store/StoreFreeCoinsManager.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"

namespace {

using Art::ArtPalette;
using platform::Color;
using platform::GameObject;
using platform::Transform;
using platform::Vector2;

constexpr Vector2 kRowSize{570.0f, 186.0f};
constexpr float kBandBottom = 0.1f;
constexpr float kBandTop = 0.8f;
constexpr Color kClear{1.0f, 1.0f, 1.0f, 0.0f};

void FitText(platform::Text* label, int smallest, int largest) {
    label->resizeTextForBestFit = true;
    label->resizeTextMinSize = smallest;
    label->resizeTextMaxSize = largest;
}

// A picture whose sprite the row gives it when it first shows.
platform::Image* AddLaterPicture(FreeCoinsTabScript& row, std::string name, Transform* parent, Vector2 at,
                                 Vector2 size, std::string_view sprite) {
    platform::Image* image =
        SceneKit::AddPicture(*row.gameObject()->scene(), std::move(name), parent, at, size, "", kClear);
    row.laterPictures.emplace_back(image, std::string(sprite));
    return image;
}

void BuildOfferRow(GameObject& root) {
    platform::Scene& scene = *root.scene();
    root.AddComponent<platform::RectTransform>()->SetSizeDelta(kRowSize);
    auto* row = root.AddComponent<FreeCoinsTabScript>();
    auto* animator = root.AddComponent<platform::Animator>();
    animator->controller = StoreSceneParts::RowController();
    animator->updateMode = platform::AnimatorUpdateMode::UnscaledTime;
    row->anim = animator;

    Transform* visuals = SceneKit::AddStretch(scene, "Visuals", root.transform())->transform();
    platform::Image* tab = SceneKit::AddImage(*visuals->gameObject(), "store_row", Color::white());
    tab->type = platform::Image::Type::Sliced;
    tab->raycastTarget = false;
    row->tab = tab;
    SceneKit::AddPicture(scene, "IconFrame", visuals, {-205.0f, 4.0f}, {150.0f, 150.0f}, "store_icon_frame");
    // The offer's own icon comes with RearrangeTabs, which knows the offer.
    row->icon = SceneKit::AddPicture(scene, "Icon", visuals, {-205.0f, 4.0f}, {112.0f, 112.0f}, "", kClear);
    row->icon->preserveAspect = true;

    const platform::TextAnchor left = platform::TextAnchor::MiddleLeft;
    row->title = SceneKit::AddLabel(scene, "Title", visuals, {6.0f, 50.0f}, {262.0f, 42.0f}, "", 30,
                                    ArtPalette::brassLight, left);
    FitText(row->title.Get(), 18, 30);
    platform::Text* description =
        SceneKit::AddLabel(scene, "Description", visuals, {6.0f, -20.0f}, {262.0f, 86.0f}, "", 20,
                           Color(0.88f, 0.9f, 0.93f, 1.0f), left);
    description->horizontalOverflow = platform::Text::HorizontalWrapMode::Wrap;
    description->verticalOverflow = platform::Text::VerticalWrapMode::Truncate;
    description->fontStyle = platform::FontStyle::Normal;
    FitText(description, 12, 20);
    row->description = description;

    // The button: its first child is the face that turns green or red; the play mark, and below it the
    // countdown while the offer rests.
    platform::RectTransform* buttonRect = SceneKit::AddRect(scene, "TakeButton", visuals, {0.5f, 0.5f},
                                                            {0.5f, 0.5f}, {205.0f, -10.0f}, {132.0f, 132.0f});
    SceneKit::AddImage(*buttonRect->gameObject(), "", Color(0.0f, 0.0f, 0.0f, 0.0f));
    auto* button = buttonRect->gameObject()->AddComponent<platform::Button>();
    row->button = button;
    platform::Image* face = SceneKit::AddPicture(scene, "Face", buttonRect->transform(), {0.0f, 0.0f},
                                                 {132.0f, 132.0f}, "store_buy_face", row->restingColor);
    face->type = platform::Image::Type::Sliced;
    face->raycastTarget = false;
    row->play = AddLaterPicture(*row, "Play", buttonRect->transform(), {2.0f, 16.0f}, {64.0f, 64.0f},
                                Art::FreeOfferArt::kPlay);
    platform::Image* timer = AddLaterPicture(*row, "Timer", buttonRect->transform(), {0.0f, -38.0f},
                                             {120.0f, 40.0f}, Art::FreeOfferArt::kTimer);
    timer->type = platform::Image::Type::Sliced;
    AddLaterPicture(*row, "Clock", timer->transform(), {-40.0f, 0.0f}, {30.0f, 30.0f},
                    Art::FreeOfferArt::kClock);
    row->time = SceneKit::AddLabel(scene, "Time", timer->transform(), {14.0f, 0.0f}, {84.0f, 32.0f}, "", 22,
                                   ArtPalette::brassShine);
    FitText(row->time.Get(), 14, 22);
    timer->gameObject()->SetActive(false);
    row->buttonClick = button->onClick.AddListener([ref = platform::Ref<FreeCoinsTabScript>(row)] {
        if (ref) {
            ref->Icon();
        }
    });
}

}  // namespace

platform::Template FreeAcornsSceneParts::FreeOfferRowTemplate() {
    return platform::Template("FreeOfferRow", BuildOfferRow);
}

StoreFreeCoinsManager* FreeAcornsSceneParts::BuildFreeAcornsScreen(platform::Scene& scene,
                                                                   GameObject& screenObject,
                                                                   Transform* badgeHolder) {
    FreeOfferTexts::Load();
    Transform* screen = screenObject.transform();
    platform::RectTransform* rows = StoreSceneParts::AddScrollingRows(scene, screen);
    auto* offers = screenObject.AddComponent<StoreFreeCoinsManager>();
    offers->content = rows;
    offers->rowTemplate = FreeOfferRowTemplate();
    offers->darkerTab = Art::SpriteLibrary::Get("store_row_darker");
    offers->bottomLimit = kBandBottom;
    offers->topLimit = kBandTop;
    StoreSceneParts::AddPulley(scene, screen, offers->cog1, offers->cog2, offers->rope);

    if (badgeHolder != nullptr) {
        // On the tab's top-right corner, over its neighbours: hidden until the set-up finds an offer ready.
        platform::Image* badge = SceneKit::AddPicture(scene, "Badge", badgeHolder, {62.0f, 24.0f},
                                                      {40.0f, 40.0f}, Art::FreeOfferArt::kBadge);
        badge->raycastTarget = false;
        offers->BadgeText = SceneKit::AddLabel(scene, "BadgeText", badge->transform(), {0.0f, 1.0f},
                                               {36.0f, 36.0f}, "!", 26, Color::white());
        badge->gameObject()->SetActive(false);
    }
    return offers;
}
