/*
 * Builds the game-over panel: a results card, a rating question and a video offer under one
 * stretched panel, driven by a single animator. AddOverPanel registers the art, the animated
 * fields and the texts, puts an endGameController on the panel, then lets one builder per card
 * create its objects and store pointers to them in that controller. The cards start inactive; the
 * clips from PanelController show and hide them by name and send events that name methods.
 * DummyCoinTemplate describes a separate coin, handed to the controller as a template, with a
 * one-clip animator of its own.
 */
#include "game/scenes/GameOverSceneParts.hpp"

#include <string>
#include <utility>
#include <vector>

#include "game/art/ArtPalette.hpp"
#include "game/art/GameOverArt.hpp"
#include "game/menus/specialBackground.hpp"
#include "game/progression/DummyCoin.hpp"
#include "game/progression/endGameController.hpp"
#include "game/scenes/DialogSceneParts.hpp"
#include "game/scenes/MenuSceneParts.hpp"
#include "game/scenes/SceneKit.hpp"
#include "platform/anim/AnimatedProperties.hpp"
#include "platform/anim/AnimationClip.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/anim/AnimatorController.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/render/ParticleSystem.hpp"
#include "platform/text/Localisation.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/CanvasGroup.hpp"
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
using platform::Transform;
using platform::Vector2;

constexpr Color kCream = Hex(0xFFF3D6);
// Whole life of the counting coin in seconds. The count is done at 85% of it, 1.36 s, which leaves
// the last 0.24 s for shrinking the coin away.
constexpr float kCoinSeconds = 1.6f;

// The fragments keep their outer spaces because a value goes next to them: "Only " and " acorns to
// a new cloth" make one sentence around a count. A new key belongs in both tables, which hold the
// same keys in the same order.
const std::vector<platform::Localisation::Entry> kEnglish = {
    {"game_over_title", "GAME OVER"},
    {"collected", "Collected"},
    {"acorns", "Acorns"},
    {"gameOver_lvl", "left in "},
    {"gameOver_lvlSpace", "You reached space!"},
    {"new_best", "NEW BEST!"},
    {"gameOver_clothesBonus_full", "Clothes bonus ready!"},
    {"gameOver_clothesBonus_notEmpty1", "Only "},
    {"gameOver_clothesBonus_notEmpty2", " acorns to a new cloth"},
    {"gameOver_clothesBonus_empty", "Collect 250 acorns for a new cloth"},
    {"video_reward_double_earned_acorns", "Watch a video and double the acorns of this run!"},
    {"video_reward_headstart", "Watch a video and get a free head start!"},
    {"video_reward_revive", "Watch a video and get a free revive!"},
    {"video_watch", "WATCH"},
    {"stage_underground", "the tunnels"},
    {"stage_underwater", "the deep water"},
    {"stage_forest", "the forest"},
    {"stage_sky", "the sky"},
    {"over_home", "HOME"},
    {"over_restart", "RESTART"},
    {"over_replay", "REPLAY"},
    {"rate_title", "Enjoying the climb?"},
    {"rate_message", "A rating helps other climbers find the game. It only takes a moment!"},
    {"rate_now", "RATE NOW"},
    {"rate_later", "LATER"},
    {"rate_never", "NO, THANKS"},
};

// Mirrors kEnglish key for key, with the same outer spaces on the fragments. The 250 is written
// into the sentence in both tables, so changing it means changing it twice.
const std::vector<platform::Localisation::Entry> kPortuguese = {
    {"game_over_title", "FIM DE JOGO"},
    {"collected", "Coletadas"},
    {"acorns", "Bolotas"},
    {"gameOver_lvl", "restantes em "},
    {"gameOver_lvlSpace", "Você chegou ao espaço!"},
    {"new_best", "NOVO RECORDE!"},
    {"gameOver_clothesBonus_full", "Bônus de roupa pronto!"},
    {"gameOver_clothesBonus_notEmpty1", "Faltam só "},
    {"gameOver_clothesBonus_notEmpty2", " bolotas para uma roupa nova"},
    {"gameOver_clothesBonus_empty", "Junte 250 bolotas para uma roupa nova"},
    {"video_reward_double_earned_acorns", "Assista a um vídeo e dobre as bolotas desta partida!"},
    {"video_reward_headstart", "Assista a um vídeo e ganhe um impulso inicial!"},
    {"video_reward_revive", "Assista a um vídeo e ganhe uma revivida!"},
    {"video_watch", "ASSISTIR"},
    {"stage_underground", "os túneis"},
    {"stage_underwater", "a água funda"},
    {"stage_forest", "a floresta"},
    {"stage_sky", "o céu"},
    {"over_home", "INÍCIO"},
    {"over_restart", "REINICIAR"},
    {"over_replay", "REPRISE"},
    {"rate_title", "Curtindo a escalada?"},
    {"rate_message", "Uma avaliação ajuda outros escaladores a achar o jogo. É rapidinho!"},
    {"rate_now", "AVALIAR"},
    {"rate_later", "DEPOIS"},
    {"rate_never", "NÃO, OBRIGADO"},
};

// Looks the words up while a label is being built, so LoadTexts has to run before the first card.
// The helper shares its name with the UI component, which is therefore written platform::Text
// here.
std::string Text(std::string_view key) {
    return platform::Localisation::Get(key);
}

std::shared_ptr<AnimationClip> Clip(std::string name, float length, bool loop = false) {
    return std::make_shared<AnimationClip>(std::move(name), length, loop);
}

// Drives X and Y with the same curve so the object keeps its proportions. The curve is copied for
// the first track and moved into the second, so the two lines cannot simply be swapped.
void ScaleTrack(AnimationClip& clip, const std::string& path, AnimationCurve curve) {
    clip.AddTrack(path, AnimatedProperty::LocalScaleX, curve);
    clip.AddTrack(path, AnimatedProperty::LocalScaleY, std::move(curve));
}

// A card pops in: shown at the start, scaled up past its size and back, faded in.
std::shared_ptr<AnimationClip> CardIn(std::string name, const std::string& card) {
    // Over 0.45 s the scale runs from 0.6 to 1.05 at 0.27 s and settles at 1. The card argument is
    // the child's name under the panel, so it must match the name given to AddCard.
    constexpr float in = GameOverSceneParts::kCardIn;
    auto clip = Clip(std::move(name), in);
    // AddCard leaves the card inactive, so this key at time zero is what makes it appear; the
    // other tracks alone would play on a hidden object.
    clip->AddActiveTrack(card, {{0.0f, true}});
    ScaleTrack(*clip, card, AnimationCurve({{0.0f, 0.6f}, {in * 0.6f, 1.05f}, {in, 1.0f}}));
    // The fade is done after 0.15 s, so the overshoot is seen at full opacity. The field is found
    // by its string name; the compiler does not catch a misspelling.
    clip->AddFieldTrack<platform::CanvasGroup>(card, "groupAlpha",
                                               AnimationCurve::Linear(0.0f, 0.0f, 0.15f, 1.0f));
    return clip;
}

// A card shrinks away and fades; it is hidden at the end.
std::shared_ptr<AnimationClip> CardOut(std::string name, const std::string& card, bool hide) {
    constexpr float out = GameOverSceneParts::kCardOut;
    auto clip = Clip(std::move(name), out);
    ScaleTrack(*clip, card, AnimationCurve::EaseInOut(0.0f, 1.0f, out, 0.75f));
    clip->AddFieldTrack<platform::CanvasGroup>(card, "groupAlpha",
                                               AnimationCurve::Linear(0.0f, 1.0f, out, 0.0f));
    // Without hide the card stays active, transparent and at 0.75 scale, which is how
    // GameOverEnding leaves Results. CardIn can start from there too, because it sets the active
    // flag, scale and alpha again from time zero.
    if (hide) {
        clip->AddActiveTrack(card, {{0.0f, true}, {out, false}});
    }
    return clip;
}

// Positions are offsets from the parent's middle in canvas units, y upward. The scene is taken
// from the parent, so the parent must already belong to one.
platform::RectTransform* Rect(Transform* parent, std::string name, Vector2 position, Vector2 size) {
    return SceneKit::AddRect(*parent->gameObject()->scene(), std::move(name), parent, {0.5f, 0.5f},
                             {0.5f, 0.5f}, position, size);
}

// Wrapping keeps a longer translation inside the given width. With the default empty text the
// words are left to whoever holds the returned pointer, as with the score.
platform::Text* Label(Transform* parent, std::string name, Vector2 position, Vector2 size, int fontSize,
                      Color color, std::string text = "") {
    platform::RectTransform* rect = Rect(parent, std::move(name), position, size);
    platform::Text* label = SceneKit::AddText(*rect->gameObject(), std::move(text), fontSize, color);
    label->horizontalOverflow = platform::Text::HorizontalWrapMode::Wrap;
    return label;
}

// For decoration: the image is taken out of tap detection, so it cannot swallow a tap meant for
// something beneath it. What must be tapped uses SceneKit::AddImage directly, as the offer's close
// button does.
platform::Image* Picture(Transform* parent, std::string name, std::string_view sprite, Vector2 position,
                         Vector2 size, Color color = Color::white()) {
    platform::RectTransform* rect = Rect(parent, std::move(name), position, size);
    platform::Image* image = SceneKit::AddImage(*rect->gameObject(), sprite, color);
    image->raycastTarget = false;
    return image;
}

// A card of the panel: a group its animations fade, on the brass-rimmed plate.
Transform* AddCard(Transform* panel, std::string name, Vector2 position, Vector2 size) {
    // The name doubles as the animation path: PanelController addresses Results, RateQuestion and
    // AdIncentive as children of the panel. Renaming a card in one place alone leaves its clips
    // without a target.
    platform::RectTransform* card = Rect(panel, std::move(name), position, size);
    card->gameObject()->AddComponent<platform::CanvasGroup>();
    SceneKit::AddImage(*card->gameObject(), "menu_panel", Color::white())->type =
        platform::Image::Type::Sliced;
    card->gameObject()->SetActive(false);
    return card->transform();
}

// The stage slider: the track with its tinted fill, the two stage icons and the marker, and the metres
// to the next stage under it.
void AddSlider(Transform* card, endGameController& over) {
    // The track is 440 wide and ends at 220 on either side. The 96-wide stage icons centred at 262
    // begin at 214, so they overlap its ends by 6 units and leave no gap.
    platform::RectTransform* slider = Rect(card, "StageSlider", {0.0f, 150.0f}, {440.0f, 44.0f});
    platform::Image* track =
        SceneKit::AddImage(*slider->gameObject(), Art::GameOverArt::kTrack, Color::white());
    track->type = platform::Image::Type::Sliced;
    track->raycastTarget = false;
    platform::RectTransform* glow =
        SceneKit::AddStretch(*card->gameObject()->scene(), "Glow", slider->transform());
    platform::Image* tint = SceneKit::AddImage(
        *glow->gameObject(), Art::GameOverArt::kTrackFill,
        Color(ArtPalette::brassLight.r, ArtPalette::brassLight.g, ArtPalette::brassLight.b, 0.11f));
    tint->type = platform::Image::Type::Sliced;
    tint->raycastTarget = false;
    // Despite its name, gameover receives the slider's object here, not the whole panel.
    over.gameover = slider->gameObject();
    // Reads icons 0 and 1, so AddOverPanel has to fill over.icons before the results card is
    // built; an empty list would be indexed past its end.
    over.prevLvl = Picture(card, "PrevStage", over.icons[0], {-262.0f, 150.0f}, {96.0f, 96.0f});
    over.nextLvl = Picture(card, "NextStage", over.icons[1], {262.0f, 150.0f}, {96.0f, 96.0f});
    platform::RectTransform* marker =
        Rect(slider->transform(), "RaccoonHead", {-175.0f, 0.0f}, {84.0f, 84.0f});
    SceneKit::AddImage(*marker->gameObject(), Art::GameOverArt::kMarker, Color::white())->raycastTarget =
        false;
    // Same x and y as the rect above, with z -1 to bring the marker in front of the track. Being
    // 84 wide, it has its left edge at -217, just inside the track's end at -220.
    marker->transform()->localPosition = {-175.0f, 0.0f, -1.0f};
    over.raccoonHead = marker->transform();
    over.levelTxt = Label(card, "StageText", {0.0f, 92.0f}, {540.0f, 44.0f}, 28, kCream);
}

// The clothes bonus: a bar with its text, tinted by how near the bonus is, and its round button.
void AddClothesBonus(Transform* card, endGameController& over) {
    platform::RectTransform* bar = Rect(card, "ClothesBonus", {-46.0f, -128.0f}, {420.0f, 66.0f});
    platform::Image* frame = SceneKit::AddImage(*bar->gameObject(), Art::GameOverArt::kTrack, Color::white());
    frame->type = platform::Image::Type::Sliced;
    frame->raycastTarget = false;
    platform::RectTransform* fill =
        SceneKit::AddStretch(*card->gameObject()->scene(), "Fill", bar->transform());
    platform::Image* tint =
        SceneKit::AddImage(*fill->gameObject(), Art::GameOverArt::kTrackFill,
                           Color(ArtPalette::fillGreenLight.r, ArtPalette::fillGreenLight.g,
                                 ArtPalette::fillGreenLight.b, 0.13f));
    tint->type = platform::Image::Type::Sliced;
    tint->raycastTarget = false;
    over.clothesBonus = bar->gameObject();
    over.clothesTxt = Label(bar->transform(), "Text", {0.0f, 0.0f}, {396.0f, 60.0f}, 21, kCream);

    platform::RectTransform* button = Rect(card, "ClothesButton", {214.0f, -128.0f}, {96.0f, 96.0f});
    Picture(button->transform(), "Disc", Art::GameOverArt::kBonusDisc, {0.0f, 0.0f}, {96.0f, 96.0f},
            endGameController::kBonusShortColor);
    Picture(button->transform(), "Shirt", Art::GameOverArt::kBonusShirt, {0.0f, 2.0f}, {96.0f, 96.0f});
    over.clothesButton = button->gameObject();
}

void AddResults(platform::Scene& scene, Transform* panel, endGameController& over) {
    Transform* card = AddCard(panel, "Results", {0.0f, 10.0f}, {640.0f, 1040.0f});
    Label(card, "Title", {0.0f, 440.0f}, {560.0f, 80.0f}, 52, ArtPalette::brassLight,
          Text("game_over_title"));
    over.scoreTxt = Label(card, "Score", {0.0f, 345.0f}, {560.0f, 110.0f}, 92, Color::white());
    over.highScoreTxt = Label(card, "Best", {0.0f, 268.0f}, {560.0f, 50.0f}, 36, kCream);

    // A sticker on the card's top left corner, clear of the title.
    platform::RectTransform* mark = Rect(card, "NewBest", {-218.0f, 452.0f}, {176.0f, 77.0f});
    SceneKit::AddImage(*mark->gameObject(), Art::GameOverArt::kNewBest, Color::white())->raycastTarget =
        false;
    mark->transform()->SetLocalEulerAngles({0.0f, 0.0f, 12.0f});
    Label(mark->transform(), "Label", {0.0f, 3.0f}, {150.0f, 50.0f}, 22, Color::white());
    mark->gameObject()->SetActive(false);
    over.newHighScore = mark->gameObject();

    AddSlider(card, over);

    // This place, (-150, 18), is also the anchored position in DummyCoinTemplate, so the counting
    // coin appears right on the icon. Move both together.
    Picture(card, "AcornIcon", "acorn_icon", {-150.0f, 18.0f}, {70.0f, 70.0f});
    over.acornsText = Label(card, "Acorns", {30.0f, 18.0f}, {300.0f, 64.0f}, 44, ArtPalette::brassShine);
    over.coinsTxt = Label(card, "Collected", {0.0f, -40.0f}, {560.0f, 44.0f}, 28, kCream);
    // A template, so no coin exists yet. The card is given as its parent because the coin's
    // position is measured from the card's middle.
    over.dummyCoin = GameOverSceneParts::DummyCoinTemplate();
    over.dummyCoinParent = card;

    AddClothesBonus(card, over);

    over.homeButton = MenuSceneParts::AddButton(scene, "HomeButton", card, {-150.0f, -262.0f},
                                                {270.0f, 104.0f}, Text("over_home"), 40);
    over.restartButton = MenuSceneParts::AddButton(scene, "RestartButton", card, {150.0f, -262.0f},
                                                   {270.0f, 104.0f}, Text("over_restart"), 40);
    over.restartButton->GetComponent<platform::Image>()->color = ArtPalette::fillGreen;
    // Resized to match Replay beside it. No pointer goes into the controller; GameScene finds the
    // button again with MenuSceneParts::StoreButtonIn when it wires the main menu.
    MenuSceneParts::AddStoreButton(scene, card, {-150.0f, -392.0f})
        ->GetComponent<platform::RectTransform>()
        ->SetSizeDelta({270.0f, 92.0f});
    over.replayButton = MenuSceneParts::AddButton(scene, "ReplayButton", card, {150.0f, -392.0f},
                                                  {270.0f, 92.0f}, Text("over_replay"), 36);
    over.replayButton->GetComponent<platform::Image>()->color = ArtPalette::steelLight;
}

platform::Button* DialogButton(platform::Scene& scene, Transform* card, std::string name, Vector2 position,
                               std::string text, Color color) {
    platform::Button* button = MenuSceneParts::AddButton(scene, std::move(name), card, position,
                                                         {400.0f, 92.0f}, std::move(text), 36);
    button->GetComponent<platform::Image>()->color = color;
    return button;
}

// The three answers sit 110 units apart, which leaves 18 between buttons 92 high. The lowest ends
// at -346, still inside the card's lower edge at -380.
void AddRateQuestion(platform::Scene& scene, Transform* panel, endGameController& over) {
    Transform* card = AddCard(panel, "RateQuestion", {0.0f, 30.0f}, {620.0f, 760.0f});
    over.rateCard = card->gameObject();
    Picture(card, "Stars", Art::GameOverArt::kRateStars, {0.0f, 268.0f}, {360.0f, 120.0f});
    Label(card, "Title", {0.0f, 160.0f}, {560.0f, 70.0f}, 46, ArtPalette::brassLight, Text("rate_title"));
    platform::Text* message =
        Label(card, "Message", {0.0f, 60.0f}, {520.0f, 120.0f}, 30, kCream, Text("rate_message"));
    message->fontStyle = platform::FontStyle::Normal;
    over.rateButton =
        DialogButton(scene, card, "RateButton", {0.0f, -80.0f}, Text("rate_now"), ArtPalette::fillGreen);
    over.remindButton = DialogButton(scene, card, "RemindButton", {0.0f, -190.0f}, Text("rate_later"),
                                     ArtPalette::buttonTeal);
    over.neverButton =
        DialogButton(scene, card, "NeverButton", {0.0f, -300.0f}, Text("rate_never"), ArtPalette::bannerRed);
}

void AddVideoOffer(platform::Scene& scene, Transform* panel, endGameController& over) {
    over.background = DialogSceneParts::AddRayBackdrop(scene, panel, 1);
    Transform* card = AddCard(panel, "AdIncentive", {0.0f, 30.0f}, {600.0f, 780.0f});
    over.adCard = card->gameObject();
    over.rewardTitle =
        Label(card, "Title", {0.0f, 300.0f}, {520.0f, 110.0f}, 96, ArtPalette::brassLight, "X2");
    over.rewardImage = Picture(card, "Reward", Art::GameOverArt::kBagAcorns, {0.0f, 90.0f}, {300.0f, 300.0f});
    over.rewardImage->preserveAspect = true;
    platform::Text* message = Label(card, "Message", {0.0f, -140.0f}, {520.0f, 120.0f}, 32, kCream);
    message->fontStyle = platform::FontStyle::Normal;
    over.rewardTxt = message;
    over.btnShowAd =
        DialogButton(scene, card, "WatchButton", {0.0f, -290.0f}, Text("video_watch"), ArtPalette::fillGreen);
    // Centred at (262, 352) on a card reaching to 300 and 390, the 92-unit button sticks out of
    // the top right corner by 8 units both ways.
    platform::RectTransform* close = Rect(card, "Close", {262.0f, 352.0f}, {92.0f, 92.0f});
    SceneKit::AddImage(*close->gameObject(), "dialog_close", Color::white());
    over.closeAdButton = close->gameObject()->AddComponent<platform::Button>();
}

}  // namespace

void GameOverSceneParts::LoadTexts() {
    platform::Localisation::LoadMissing("en-US", kEnglish);
    platform::Localisation::LoadMissing("pt", kPortuguese);
}

// No transitions or parameters join the states, so they have to be played by name. The events
// carry method names as strings for the components beside the animator; renaming such a method or
// moving the animator to another object breaks the link without a compile error.
std::shared_ptr<const AnimatorController> GameOverSceneParts::PanelController() {
    auto starting = CardIn("GameOverStarting", "Results");
    starting->AddEvent(0.0f, "animEvSoundEnterExit");
    // Fires at 0.27 s, when CardIn reaches its largest scale. CreateClothesBar follows at 0.36 s
    // and the last event at 0.45 s, once the card has settled.
    starting->AddEvent(kCardIn * 0.6f, "VerifyHighScore");
    starting->AddEvent(kCardIn * 0.8f, "CreateClothesBar");
    starting->AddEvent(kCardIn, "AvaliateAverageFps");
    auto ending = CardOut("GameOverEnding", "Results", false);
    ending->AddEvent(0.0f, "animEvSoundEnterExit");
    // OpenGameoverPanel comes at 0.3 s, when the card has fully faded, so the results are not
    // called up over a question still on screen. The video offer leaves in the same way.
    auto rateOut = CardOut("RateOut", "RateQuestion", true);
    rateOut->AddEvent(kCardOut, "OpenGameoverPanel");
    auto adOut = CardOut("AdIncentiveOut", "AdIncentive", true);
    adOut->AddEvent(kCardOut, "OpenGameoverPanel");

    auto states = std::make_shared<AnimatorController>();
    states->AddState("Idle", nullptr);
    states->AddState("GameOverStarting", starting);
    states->AddState("GameOverEnding", ending);
    states->AddState("RateIn", CardIn("RateIn", "RateQuestion"));
    states->AddState("RateOut", rateOut);
    states->AddState("AdIncentiveIn", CardIn("AdIncentiveIn", "AdIncentive"));
    states->AddState("AdIncentiveOut", adOut);
    return states;
}

platform::Template GameOverSceneParts::DummyCoinTemplate() {
    return platform::Template("DummyCoin", [](GameObject& root) {
        // GameScene's UI camera draws this layer, so the root and, further down, its sparkle
        // children are all put on it.
        root.SetLayer(SceneKit::kLayerUI);
        auto* rect = root.AddComponent<platform::RectTransform>();
        rect->SetAnchorMin({0.5f, 0.5f});
        rect->SetAnchorMax({0.5f, 0.5f});
        rect->SetAnchoredPosition({-150.0f, 18.0f});
        rect->SetSizeDelta({90.0f, 90.0f});
        // Its sparkles, in the UI camera's units (a canvas unit is about 1/213 of one); the coin steps them.
        struct Sparkle {
            const char* name;
            const char* sprite;
            float rate;
            platform::ParticleSystem::Value size;
            platform::ParticleSystem::Value speed;
            Color color;
        };
        // Rates are particles per second. With lifetimes of 0.4 to 0.8 s, the 30 of Sparkles keep
        // about 18 alive at a time, Glints about 5 and Dust about 10.
        for (const Sparkle& look :
             {Sparkle{"Sparkles", "acorn_glint", 30.0f, {0.05f, 0.12f}, {0.3f, 0.9f}, ArtPalette::brassShine},
              Sparkle{"Glints", "acorn_sparkle", 8.0f, {0.12f, 0.22f}, {0.05f, 0.25f}, Color::white()},
              Sparkle{"Dust", "acorn_glint", 16.0f, {0.03f, 0.07f}, {0.6f, 1.4f}, ArtPalette::brassLight}}) {
            GameObject* child = SceneKit::Child(root, look.name, {0.0f, 0.0f, -0.1f});
            child->SetLayer(SceneKit::kLayerUI);
            platform::ParticleSystem* sparkles = SceneKit::AddGameParticles(*child, look.sprite, 40, true);
            sparkles->SetSortingLayerName("UI");
            sparkles->main.startLifetime = {0.4f, 0.8f};
            sparkles->main.startSpeed = look.speed;
            sparkles->main.startSize = look.size;
            sparkles->main.startColor = look.color;
            sparkles->emission.rateOverTime = look.rate;
            sparkles->shape.radius = 0.15f;
            sparkles->overLifetime.endSize = 0.3f;
        }
        SceneKit::AddImage(root, "acorn_icon", Color::white())->raycastTarget = false;
        root.AddComponent<DummyCoin>();
        auto count = Clip("Count", kCoinSeconds);
        // Eases t from 0 to 1 by 1.36 s, so the count is complete before the coin shrinks away.
        // The name t must be registered first, which AddOverPanel does.
        count->AddFieldTrack<DummyCoin>("", "t",
                                        AnimationCurve::EaseInOut(0.0f, 0.0f, kCoinSeconds * 0.85f, 1.0f));
        // Two full turns in 1.6 s, 450 degrees a second; ending on a multiple of 360 brings the
        // coin back upright.
        count->AddTrack("", AnimatedProperty::LocalEulerZ,
                        AnimationCurve::Linear(0.0f, 0.0f, kCoinSeconds, -720.0f));
        // Pops from 0.4 to 1.3 in a quarter of a second, sinks to 1.1 while counting, then drops
        // to 0 between 1.36 and 1.6 s.
        ScaleTrack(*count, "",
                   AnimationCurve(
                       {{0.0f, 0.4f}, {0.25f, 1.3f}, {kCoinSeconds * 0.85f, 1.1f}, {kCoinSeconds, 0.0f}}));
        // Removal falls on the last moment, when the scale has reached 0, so the coin does not
        // blink out.
        count->AddEvent(kCoinSeconds, "evDestroy");
        auto states = std::make_shared<AnimatorController>();
        states->AddState("Count", count);
        auto* animator = root.AddComponent<platform::Animator>();
        animator->controller = std::move(states);
        // Real time, so the coin keeps counting while game time is slowed or stopped.
        animator->updateMode = platform::AnimatorUpdateMode::UnscaledTime;
    });
}

// The registrations come first because sprites, field names and texts are looked up by name
// afterwards. The holder decides where the panel lies among the canvas's children.
endGameController* GameOverSceneParts::AddOverPanel(platform::Scene& scene, Transform* holder) {
    SceneKit::RegisterShared();
    Art::GameOverArt::Register();
    DialogSceneParts::RegisterFields();
    platform::AnimatedProperties::Register<DummyCoin>("t", &DummyCoin::t);
    LoadTexts();

    platform::RectTransform* panel = SceneKit::AddStretch(scene, "OverPanel", holder);
    // A dim veil over the run: it also keeps taps beside the cards from reaching the game.
    SceneKit::AddImage(*panel->gameObject(), "", Color(0.0f, 0.0f, 0.0f, 0.45f));
    // Added before the cards, because the three builders write their pointers into it as they go.
    auto* over = panel->gameObject()->AddComponent<endGameController>();
    // Five icons for four stages: the slider stands between two icons, 0 and 1 at the start, so
    // the last stage, index 3, still has a following icon at index 4.
    over->icons = {Art::GameOverArt::StageIcon(0), Art::GameOverArt::StageIcon(1),
                   Art::GameOverArt::StageIcon(2), Art::GameOverArt::StageIcon(3),
                   Art::GameOverArt::StageIcon(4)};
    // Keys, not words: they must match the stage_ entries of the text tables.
    over->levels = {"stage_underground", "stage_underwater", "stage_forest", "stage_sky"};
    AddResults(scene, panel->transform(), *over);
    AddRateQuestion(scene, panel->transform(), *over);
    AddVideoOffer(scene, panel->transform(), *over);
    // Sits on the panel itself, so that clip paths such as Results lead to its children and the
    // events arrive at the object that carries the endGameController.
    auto* animator = panel->gameObject()->AddComponent<platform::Animator>();
    animator->controller = PanelController();
    animator->updateMode = platform::AnimatorUpdateMode::UnscaledTime;
    return over;
}
