/*
 * Builds the store's list of free offers: a template for one offer row, and the screen that
 * scrolls such rows. BuildFreeAcornsScreen creates no rows itself; it gives the manager the list's
 * content and the row template. A row takes the store's common offer layout, hands its parts to
 * the row script and adds a play mark and a countdown. Those extra pictures start without sprites,
 * and their names wait in the row's laterPictures list.
 */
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
// An image without a sprite would draw as a plain white box, so pictures still waiting for one are
// given zero alpha.
constexpr Color kClear{1.0f, 1.0f, 1.0f, 0.0f};

// A picture whose sprite the row gives it when it first shows.
platform::Image* AddLaterPicture(FreeCoinsTabScript& row, std::string name, Transform* parent, Vector2 at,
                                 Vector2 size, std::string_view sprite) {
    platform::Image* image =
        SceneKit::AddPicture(*row.gameObject()->scene(), std::move(name), parent, at, size, "", kClear);
    // The name is copied into a string, so the list does not depend on the text behind the view. A
    // picture stays invisible until its colour is changed as well as its sprite.
    row.laterPictures.emplace_back(image, std::string(sprite));
    return image;
}

void BuildOfferRow(GameObject& root) {
    platform::Scene& scene = *root.scene();
    root.AddComponent<platform::RectTransform>()->SetSizeDelta(kRowSize);
    // Added before the layout is built, because AddOfferRow takes the script's restingColor and
    // AddLaterPicture stores into its list.
    auto* row = root.AddComponent<FreeCoinsTabScript>();
    // The offer's own icon comes with RearrangeTabs, which knows the offer.
    const StoreSceneParts::OfferRow parts =
        StoreSceneParts::AddOfferRow(root, "", {112.0f, 112.0f}, kClear, "TakeButton", row->restingColor);
    row->anim = parts.animator;
    row->tab = parts.tab;
    row->icon = parts.icon;
    row->title = parts.title;
    row->description = parts.description;
    row->button = parts.button;

    // The button's first child is the face that turns green or red; on it the play mark, and below it the
    // countdown while the offer rests.
    platform::RectTransform* buttonRect = parts.buttonRect;
    parts.face->raycastTarget = false;
    row->play = AddLaterPicture(*row, "Play", buttonRect->transform(), {2.0f, 16.0f}, {64.0f, 64.0f},
                                Art::FreeOfferArt::kPlay);
    platform::Image* timer = AddLaterPicture(*row, "Timer", buttonRect->transform(), {0.0f, -38.0f},
                                             {120.0f, 40.0f}, Art::FreeOfferArt::kTimer);
    // Slicing keeps the border of the plate in shape when it is stretched to 120 by 40.
    timer->type = platform::Image::Type::Sliced;
    AddLaterPicture(*row, "Clock", timer->transform(), {-40.0f, 0.0f}, {30.0f, 30.0f},
                    Art::FreeOfferArt::kClock);
    row->time = SceneKit::AddLabel(scene, "Time", timer->transform(), {14.0f, 0.0f}, {84.0f, 32.0f}, "", 22,
                                   ArtPalette::brassShine);
    StoreSceneParts::FitText(row->time.Get(), 14, 22);
    // The clock and the time label are children of the timer, so this one switch hides all three.
    timer->gameObject()->SetActive(false);
    // The listener holds a checked reference instead of a bare pointer, so a click that comes
    // after the row is gone does nothing.
    row->buttonClick = parts.button->onClick.AddListener([ref = platform::Ref<FreeCoinsTabScript>(row)] {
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
    // As wide as a row but as high as the well, so rows beyond that height are reached by
    // scrolling.
    platform::RectTransform* rows =
        SceneKit::AddScrollingList(scene, screen, StoreSceneParts::kRowSize.x, StoreSceneParts::kWellSize.y);
    auto* offers = screenObject.AddComponent<StoreFreeCoinsManager>();
    offers->content = rows;
    offers->rowTemplate = FreeOfferRowTemplate();
    offers->darkerTab = Art::SpriteLibrary::Get("store_row_darker");
    offers->bottomLimit = kBandBottom;
    offers->topLimit = kBandTop;
    SceneKit::AddPulley(scene, screen, StoreSceneParts::kWellSize.x,
                        StoreSceneParts::kWellSize.y * 0.5f + 6.0f, 8.5f, offers->cog1, offers->cog2,
                        offers->rope);

    // The holder may be null; the screen then works without a badge and BadgeText stays unset.
    // With a badge, it is the picture that is hidden, not its label, so showing it means
    // activating the label's parent.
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
