/*
 * Builds the service overlay of the scene: a list screen for achievements and scores, a sandbox ad
 * screen, the canvas that carries both, and an object for the ad handler. Build makes the canvas
 * first and hands its transform to the two screen builders, which create child objects and store
 * pointers to the parts that change in the fields of the screen component. Small helpers place
 * rects, labels, bars and buttons, so the builders are mostly layout numbers. List rows are not
 * created here; the list screen receives two templates that can make them. Creation order matters
 * throughout, because later siblings draw over earlier ones.
 */
#include "game/scenes/GamesServiceSceneParts.hpp"

#include <string>

#include "game/art/ArtPalette.hpp"
#include "game/art/ServiceScreenArt.hpp"
#include "game/art/SpriteLibrary.hpp"
#include "game/scenes/SceneKit.hpp"
#include "game/services/AdHandler.hpp"
#include "game/services/GamesServiceScreen.hpp"
#include "game/services/SandboxAdScreen.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/Template.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/CanvasScaler.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectMask2D.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/ScrollRect.hpp"
#include "platform/ui/Text.hpp"

namespace {

using Art::ArtPalette;
using Art::Hex;
using platform::Color;
using platform::Vector2;

// Serves as both anchors in Rect, so positions are offsets from the middle of the parent, with y
// growing upwards.
constexpr Vector2 kCentre{0.5f, 0.5f};
// Middle of the top edge. Rows and the scroll content hang from it, so their positions count from
// the top of their parent.
constexpr Vector2 kTop{0.5f, 1.0f};
constexpr Color kCream = Hex(0xFFF4DC);
// Over every other canvas of the scene, the dialogs included.
constexpr int kOverlayOrder = 500;

// Both anchors are the same point, so size is the real width and height and does not follow the
// parent's size.
platform::RectTransform* Rect(platform::Scene& scene, std::string name, platform::Transform* parent,
                              Vector2 position, Vector2 size) {
    return SceneKit::AddRect(scene, std::move(name), parent, kCentre, kCentre, position, size);
}

// The text starts out blank. Callers either set a fixed caption on the returned pointer or keep
// the pointer in a screen component to be filled later.
platform::Text* Label(platform::Scene& scene, std::string name, platform::Transform* parent, Vector2 position,
                      Vector2 size, int fontSize, Color color, platform::TextAnchor alignment) {
    platform::RectTransform* rect = Rect(scene, std::move(name), parent, position, size);
    platform::Text* text = SceneKit::AddText(*rect->gameObject(), "", fontSize, color);
    text->alignment = alignment;
    return text;
}

// The bar shows its value through fillAmount, from 0 to 1, and not by changing its width. At 0.5 a
// 300 unit bar paints its left 150 units.
platform::Image* Bar(platform::Scene& scene, std::string name, platform::Transform* parent, Vector2 position,
                     Vector2 size, Color color) {
    platform::Image* bar = SceneKit::AddImage(
        *Rect(scene, std::move(name), parent, position, size)->gameObject(), "flat_white", color);
    bar->type = platform::Image::Type::Filled;
    bar->fillMethod = platform::Image::FillMethod::Horizontal;
    // For a horizontal fill, origin 0 is the left edge, so the bar grows to the right.
    bar->fillOrigin = 0;
    bar->raycastTarget = false;
    return bar;
}

// A brass-rimmed plate with a label: the overlay's buttons.
platform::Button* PlateButton(platform::Scene& scene, std::string name, platform::Transform* parent,
                              Vector2 position, Vector2 size, const std::string& caption,
                              platform::Text** label) {
    platform::RectTransform* rect = Rect(scene, std::move(name), parent, position, size);
    platform::Image* plate = SceneKit::AddImage(*rect->gameObject(), "menu_panel", Color::white());
    plate->type = platform::Image::Type::Sliced;
    // Doubling the pixels per unit halves the drawn thickness of the sliced border, which keeps
    // the rim slim on a plate as small as a button.
    plate->pixelsPerUnitMultiplier = 2.0f;
    auto* button = rect->gameObject()->AddComponent<platform::Button>();
    button->targetGraphic = plate;
    // The label is a child of the plate, so it draws over it and moves with it. Its box has the
    // full button size, raised by 2 units.
    platform::Text* text = Label(scene, "Label", rect->transform(), {0.0f, 2.0f}, size, 30, kCream,
                                 platform::TextAnchor::MiddleCenter);
    text->text = caption;
    // The out pointer is optional: pass null when the caption never has to change.
    if (label != nullptr) {
        *label = text;
    }
    return button;
}

// Common base of both row templates. It must run before the row's own parts are added, so that the
// backing strip is the first child and stays behind them.
void RowRoot(platform::GameObject& root, float width, float height) {
    root.SetLayer(SceneKit::kLayerUI);
    auto* rect = root.AddComponent<platform::RectTransform>();
    rect->SetAnchorMin(kTop);
    rect->SetAnchorMax(kTop);
    // With both anchors on one point the size delta is the row's actual size.
    rect->SetSizeDelta({width, height});
    platform::RectTransform* back = SceneKit::AddStretch(*root.scene(), "Back", root.transform());
    // The strip ignores raycasts, so a touch on it passes through to the viewport image behind the
    // row.
    SceneKit::AddImage(*back->gameObject(), "flat_white", Color(1.0f, 1.0f, 1.0f, 0.06f))->raycastTarget =
        false;
}

// The builder lambda captures width and height by value, so the template stays valid after this
// function has returned.
platform::Template AchievementRow(float width, float height) {
    return platform::Template("AchievementRow", [width, height](platform::GameObject& root) {
        RowRoot(root, width, height);
        platform::Scene& scene = *root.scene();
        platform::Transform* t = root.transform();
        // Measured from the row's left edge. For a width of 570 the centre is at -285 + 56 = -229,
        // so the 84 unit icon spans -271 to -187.
        platform::Image* icon = SceneKit::AddImage(
            *Rect(scene, "Icon", t, {-width * 0.5f + 56.0f, 0.0f}, {84.0f, 84.0f})->gameObject(),
            "service_trophy_locked", Color::white());
        icon->raycastTarget = false;
        icon->preserveAspect = true;
        platform::Text* title = Label(scene, "Title", t, {46.0f, 18.0f}, {420.0f, 40.0f}, 26, kCream,
                                      platform::TextAnchor::MiddleLeft);
        // Long titles shrink to stay on their one line.
        title->horizontalOverflow = platform::Text::HorizontalWrapMode::Wrap;
        // Best fit depends on the wrap mode set above: text allowed to overflow sideways would
        // never count as too wide and so would not shrink.
        title->resizeTextForBestFit = true;
        title->resizeTextMinSize = 16;
        title->resizeTextMaxSize = 26;
        // Track and fill share one rect, and the track comes first so that the fill covers it.
        // Their left edge, -14 - 150 = -164, lines up with the title's, 46 - 210 = -164.
        Bar(scene, "BarBack", t, {-14.0f, -22.0f}, {300.0f, 16.0f}, Color(0.0f, 0.0f, 0.0f, 0.5f))
            ->fillAmount = 1.0f;
        Bar(scene, "Bar", t, {-14.0f, -22.0f}, {300.0f, 16.0f}, ArtPalette::fillGreen)->fillAmount = 0.0f;
        // Placed from the right edge. At width 570 the centre is 285 - 75 = 210, so the box starts
        // at 145, just past the bar's end at 136.
        Label(scene, "Detail", t, {width * 0.5f - 75.0f, -22.0f}, {130.0f, 36.0f}, 22, ArtPalette::brassLight,
              platform::TextAnchor::MiddleRight);
    });
}

platform::Template ScoreRow(float width, float height) {
    return platform::Template("ScoreRow", [width, height](platform::GameObject& root) {
        RowRoot(root, width, height);
        platform::Scene& scene = *root.scene();
        platform::Transform* t = root.transform();
        // Shared centre for the disc and the rank number, so the two stay together when the row
        // width changes.
        const Vector2 disc{-width * 0.5f + 56.0f, 0.0f};
        SceneKit::AddImage(*Rect(scene, "Icon", t, disc, {78.0f, 78.0f})->gameObject(), "service_rank",
                           Color::white())
            ->raycastTarget = false;
        // Created after the disc so that the number draws on top of it.
        Label(scene, "Rank", t, disc + Vector2(0.0f, 2.0f), {78.0f, 78.0f}, 32, ArtPalette::ink,
              platform::TextAnchor::MiddleCenter);
        Label(scene, "Title", t, {-20.0f, 0.0f}, {300.0f, 44.0f}, 30, kCream,
              platform::TextAnchor::MiddleLeft);
        Label(scene, "Detail", t, {width * 0.5f - 110.0f, 0.0f}, {190.0f, 44.0f}, 30, ArtPalette::brassLight,
              platform::TextAnchor::MiddleRight);
    });
}

// Puts the component on a stretched holder and everything visible under a child named Screen, then
// wires the parts into the component's fields.
GamesServiceScreen* AddGamesScreen(platform::Scene& scene, platform::Transform* canvas) {
    platform::GameObject* holder = SceneKit::AddStretch(scene, "GamesServiceScreen", canvas)->gameObject();
    auto* screen = holder->AddComponent<GamesServiceScreen>();

    platform::RectTransform* root = SceneKit::AddStretch(scene, "Screen", holder->transform());
    SceneKit::AddImage(*root->gameObject(), "", Color(0.02f, 0.03f, 0.05f, 0.78f));  // takes every touch
    platform::RectTransform* panel =
        Rect(scene, "Panel", root->transform(), {0.0f, -10.0f}, {660.0f, 1120.0f});
    SceneKit::AddImage(*panel->gameObject(), "menu_panel", Color::white())->type =
        platform::Image::Type::Sliced;
    platform::Transform* p = panel->transform();

    screen->title = Label(scene, "Title", p, {0.0f, 470.0f}, {520.0f, 70.0f}, 50, ArtPalette::brassLight,
                          platform::TextAnchor::MiddleCenter);
    screen->subtitle = Label(scene, "Subtitle", p, {0.0f, 418.0f}, {520.0f, 40.0f}, 26, kCream,
                             platform::TextAnchor::MiddleCenter);
    platform::RectTransform* close = Rect(scene, "Close", p, {282.0f, 512.0f}, {92.0f, 92.0f});
    platform::Image* closeImage = SceneKit::AddImage(*close->gameObject(), "service_close", Color::white());
    auto* closeButton = close->gameObject()->AddComponent<platform::Button>();
    closeButton->targetGraphic = closeImage;
    screen->closeButton = closeButton;

    // The viewport spans y from -505 to 385 inside the 1120 unit panel, which leaves the space
    // above it for the title and subtitle.
    const Vector2 viewSize{590.0f, 890.0f};
    platform::RectTransform* viewport = Rect(scene, "Viewport", p, {0.0f, -60.0f}, viewSize);
    // Besides tinting the list area, this image gives the viewport something to catch drags with,
    // also where no row lies.
    SceneKit::AddImage(*viewport->gameObject(), "flat_white", Color(0.0f, 0.0f, 0.0f, 0.28f));
    viewport->gameObject()->AddComponent<platform::RectMask2D>();
    // Starts with no height and with its pivot on the top edge, so any height given to it later
    // extends downwards from the top of the viewport.
    platform::RectTransform* content = SceneKit::AddRect(scene, "Content", viewport->transform(), kTop, kTop,
                                                         {0.0f, 0.0f}, {viewSize.x, 0.0f});
    content->SetPivot(kTop);
    auto* scroll = viewport->gameObject()->AddComponent<platform::ScrollRect>();
    scroll->content = content;
    scroll->viewport = viewport;
    scroll->horizontal = false;
    // Clamped scrolling stops dead at both ends of the list, with no elastic overshoot.
    scroll->movementType = platform::ScrollRect::MovementType::Clamped;
    screen->content = content;
    screen->scroll = scroll;
    // A child of the viewport and not of the content, so the note stays centred and does not
    // scroll away.
    screen->emptyNote = Label(scene, "Empty", viewport->transform(), {0.0f, 0.0f}, {520.0f, 60.0f}, 30,
                              kCream, platform::TextAnchor::MiddleCenter);

    // Rows are 590 - 20 = 570 units wide, which leaves 10 units free on each side when they are
    // centred.
    screen->achievementRow = AchievementRow(viewSize.x - 20.0f, 104.0f);
    screen->scoreRow = ScoreRow(viewSize.x - 20.0f, 104.0f);
    // Distance from one row to the next. With rows 104 units high it leaves a gap of 8, so change
    // both numbers together.
    screen->rowPitch = 112.0f;
    screen->unlockedIcon = Art::SpriteLibrary::Get("service_trophy");
    screen->lockedIcon = Art::SpriteLibrary::Get("service_trophy_locked");
    screen->screen = root->gameObject();
    return screen;
}

// Same split as the list screen: the component sits on the holder, and the visuals hang under a
// child that can be switched off alone.
SandboxAdScreen* AddAdScreen(platform::Scene& scene, platform::Transform* canvas) {
    platform::GameObject* holder = SceneKit::AddStretch(scene, "SandboxAdScreen", canvas)->gameObject();
    auto* ad = holder->AddComponent<SandboxAdScreen>();

    platform::RectTransform* root = SceneKit::AddStretch(scene, "Screen", holder->transform());
    SceneKit::AddImage(*root->gameObject(), "", Hex(0x0E1B26));
    platform::Transform* r = root->transform();
    platform::RectTransform* glow = Rect(scene, "Glow", r, {0.0f, 80.0f}, {900.0f, 900.0f});
    SceneKit::AddImage(*glow->gameObject(), "ad_glow", Hex(0x2E7F8C, 0.7f))->raycastTarget = false;

    Label(scene, "Sandbox", r, {-170.0f, 580.0f}, {300.0f, 40.0f}, 24, ArtPalette::steelShine,
          platform::TextAnchor::MiddleLeft)
        ->text = "SANDBOX AD";
    ad->kind = Label(scene, "Kind", r, {-170.0f, 540.0f}, {300.0f, 40.0f}, 30, ArtPalette::brassLight,
                     platform::TextAnchor::MiddleLeft);
    // PlateButton returns the button and hands back its label through this pointer, so that the
    // caption can be changed later.
    platform::Text* skipLabel = nullptr;
    ad->skipButton = PlateButton(scene, "Skip", r, {220.0f, 560.0f}, {190.0f, 84.0f}, "SKIP", &skipLabel);
    ad->skipLabel = skipLabel;

    // Gear and play sign share the centre (0, 140) but are separate siblings, so turning the gear
    // leaves the sign upright.
    platform::RectTransform* spinner = Rect(scene, "Spinner", r, {0.0f, 140.0f}, {460.0f, 460.0f});
    SceneKit::AddImage(*spinner->gameObject(), "brass_gear", Color::white())->raycastTarget = false;
    ad->spinner = spinner;
    SceneKit::AddImage(*Rect(scene, "Play", r, {0.0f, 140.0f}, {230.0f, 230.0f})->gameObject(), "ad_play",
                       Color::white())
        ->raycastTarget = false;
    Label(scene, "Copy", r, {0.0f, -180.0f}, {640.0f, 70.0f}, 46, kCream, platform::TextAnchor::MiddleCenter)
        ->text = "Climb higher!";
    Label(scene, "Copy2", r, {0.0f, -240.0f}, {640.0f, 50.0f}, 28, ArtPalette::steelShine,
          platform::TextAnchor::MiddleCenter)
        ->text = "Every gear takes you further up";
    ad->placement = Label(scene, "Placement", r, {0.0f, -330.0f}, {640.0f, 40.0f}, 20, ArtPalette::steelLight,
                          platform::TextAnchor::MiddleCenter);
    ad->hint = Label(scene, "Hint", r, {0.0f, -460.0f}, {640.0f, 40.0f}, 26, kCream,
                     platform::TextAnchor::MiddleCenter);
    // The track is always full and lies under the progress bar of the same rect. Both end at x =
    // 240, and the countdown box begins at 250.
    Bar(scene, "ProgressBack", r, {-30.0f, -520.0f}, {540.0f, 22.0f}, Color(0.0f, 0.0f, 0.0f, 0.55f))
        ->fillAmount = 1.0f;
    ad->progress = Bar(scene, "Progress", r, {-30.0f, -520.0f}, {540.0f, 22.0f}, ArtPalette::buttonTeal);
    ad->countdown = Label(scene, "Countdown", r, {280.0f, -520.0f}, {60.0f, 40.0f}, 30,
                          ArtPalette::brassLight, platform::TextAnchor::MiddleCenter);
    // Hides the visuals only. The holder stays active, so its component can still run and show the
    // screen again.
    root->gameObject()->SetActive(false);
    ad->screen = root->gameObject();
    return ad;
}

}  // namespace

GamesServiceSceneParts::Built GamesServiceSceneParts::Build(platform::Scene& scene) {
    // Comes first because the builders below ask for sprites by name, some of them straight from
    // the sprite library.
    Art::ServiceScreenArt::Register();
    scene.CreateGameObject("AdHandler")->AddComponent<AdHandler>();

    platform::GameObject* canvasObject = scene.CreateGameObject("ServicesCanvas");
    canvasObject->SetLayer(SceneKit::kLayerUI);
    canvasObject->AddComponent<platform::RectTransform>();
    auto* canvas = canvasObject->AddComponent<platform::Canvas>();
    canvas->renderMode = platform::RenderMode::ScreenSpaceOverlay;
    canvas->sortingOrder = kOverlayOrder;
    auto* scaler = canvasObject->AddComponent<platform::CanvasScaler>();
    // The layout numbers in both screens are in units of this 720 by 1280 portrait area; the 660
    // by 1120 panel fits inside it.
    scaler->referenceResolution = {720.0f, 1280.0f};
    // Halfway between matching width and matching height, so neither side alone decides the scale
    // on screens of another shape.
    scaler->matchWidthOrHeight = 0.5f;

    Built built;
    built.gamesScreen = AddGamesScreen(scene, canvasObject->transform());
    // Added after the list screen, so an ad covers the list if both are showing.
    built.adScreen = AddAdScreen(scene, canvasObject->transform());
    return built;
}
