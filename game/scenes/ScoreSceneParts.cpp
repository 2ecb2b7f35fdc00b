/*
 * Assembles what shows and ends a run's score: the HUD labels, the height meter, the dead zone and
 * the template of the line that marks the best height. Build registers the art, puts a
 * ScoreController on the environment controller's object, makes the parts and then stores the
 * template and the score controller in the environment controller. The menu and the cog generator
 * are linked only if the environment controller already holds them, so both should be set before
 * Build. The best line itself is not created here, only the template for it.
 */
#include "game/scenes/ScoreSceneParts.hpp"

#include <string>
#include <string_view>

#include "game/art/ArtPalette.hpp"
#include "game/art/BestLineArt.hpp"
#include "game/art/HeightMeterArt.hpp"
#include "game/art/SpriteLibrary.hpp"
#include "game/climbing/CogGen.hpp"
#include "game/core/DeadZone.hpp"
#include "game/core/EnvironmentController.hpp"
#include "game/core/ScoreController.hpp"
#include "game/core/progressionMeter.hpp"
#include "game/scenes/SceneKit.hpp"
#include "platform/anim/AnimationClip.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/anim/AnimatorController.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/ParticleSystem.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/render/TextLabel.hpp"
#include "platform/text/Localisation.hpp"
#include "platform/ui/Text.hpp"

using Art::ArtPalette;
using platform::AnimatedProperty;
using platform::AnimationCurve;
using platform::Color;
using platform::GameObject;
using platform::Vector3;

namespace {

// Drawing order inside the "Game" sorting layer: the best line under the gears, the HUD over everything.
constexpr int kOrderBestLine = 2;
// Base order of the HUD: the labels, the meter's frame and its rope use 40, the bar 41 and the
// gears 42. The best line's parts use 2 to 5, well below.
constexpr int kOrderHud = 40;

// The HUD in the play framing (the view spans y -6.4 to 6.4, x -3.6 to 3.6).
constexpr Vector3 kHeightLabel{0.0f, 5.45f, 0.0f};
constexpr Vector3 kBestLabel{0.0f, 4.95f, 0.0f};
constexpr Vector3 kAcornsLabel{-2.55f, 5.95f, 0.0f};
constexpr Vector3 kTotalLabel{-2.55f, 5.55f, 0.0f};
constexpr float kMeterY = 6.05f;
// Width of a gear in world units, whatever the size of its picture.
constexpr float kMeterGearSize = 0.5f;

// The tag stands on the line right of the hanging character.
constexpr Vector3 kTagPosition{1.3f, 0.0f, -0.05f};

const Color kCream = Art::Hex(0xFFF4DC);

// If Has finds the key, neither language is touched, so a loaded table is not partly overwritten.
void AddTextIfMissing(std::string_view key, std::string_view english, std::string_view portuguese) {
    // Loaded tables win; these keep the labels readable where none is loaded.
    if (platform::Localisation::Has(key)) {
        return;
    }
    platform::Localisation::Add("en-US", key, english);
    platform::Localisation::Add("pt", key, portuguese);
}

platform::TextLabel* AddLabel(platform::Scene& scene, std::string name, platform::Transform* parent,
                              Vector3 position, std::string text, int fontSize, Color color) {
    GameObject* object = scene.CreateGameObject(std::move(name), parent);
    object->transform()->localPosition = position;
    // Labels start at the HUD's order; the best line's template lowers it for its own two.
    return SceneKit::AddWorldLabel(*object, std::move(text), fontSize, color, kOrderHud);
}

platform::SpriteRenderer* AddMeterGear(platform::Scene& scene, std::string name, platform::Transform* meter,
                                       float x) {
    platform::SpriteRenderer* gear = SceneKit::AddSprite(scene, std::move(name), "brass_gear",
                                                         {x, 0.0f, -0.02f}, "Game", kOrderHud + 2, meter);
    // Scales by the picture's width: a sprite 2 units wide gets 0.5 / 2 = 0.25. The same factor on
    // both axes keeps the gear round.
    const float scale = kMeterGearSize / gear->sprite->size().x;
    gear->transform()->localScale = {scale, scale, 1.0f};
    return gear;
}

progressionMeter& AddHeightMeter(platform::Scene& scene) {
    // Art sizes are in pixels at 100 to the unit. The bar starts half its width left of zero, so a
    // 4 unit bar runs from -2 to 2 and is centred on the screen.
    const float barWidth = Art::HeightMeterArt::kFillWidth / 100.0f;
    // The bar is the meter's own sprite, pivoted on its left end, so the meter stands at that end.
    platform::SpriteRenderer* bar = SceneKit::AddSprite(
        scene, "HeightMeter", "meter_fill", {-barWidth * 0.5f, kMeterY, 0.0f}, "Game", kOrderHud + 1);
    // The bar gets a material of its own, whose fill value starts at 0 so that the meter is empty
    // before the first update.
    bar->SetMaterial(platform::Material::Create("Sprites/Fill"));
    bar->material()->SetFloat("_Value", 0.0f);
    platform::Transform* meter = bar->transform();

    // Children are placed from the bar's left end, so the middle of the bar is at half its width.
    // The frame's lower order keeps it behind the fill.
    SceneKit::AddSprite(scene, "Frame", "meter_frame", {barWidth * 0.5f, 0.0f, 0.01f}, "Game", kOrderHud,
                        meter);

    platform::SpriteRenderer* rope = SceneKit::AddSprite(
        scene, "Rope", "meter_rope", {barWidth * 0.5f, -0.27f, 0.0f}, "Game", kOrderHud, meter);
    // The strip repeats along the bar instead of stretching.
    const float repeats = (barWidth + kMeterGearSize) / rope->sprite->size().x;
    // Object and texture are scaled by the same number, so the pattern keeps its size. A 4 unit
    // bar and a 0.9 unit strip give 4.5 / 0.9 = 5 repeats. The extra half unit carries the rope
    // 0.25 past each end of the bar, short of the gears' outer edges at 0.37.
    rope->transform()->localScale = {repeats, 1.0f, 1.0f};
    rope->material()->mainTextureScale = {repeats, 1.0f};

    auto* heightMeter = meter->gameObject()->AddComponent<progressionMeter>();
    heightMeter->gear1 = AddMeterGear(scene, "Gear1", meter, -0.12f)->gameObject();
    // The gears mirror each other, each centred 0.12 outside its end of the bar.
    heightMeter->gear2 = AddMeterGear(scene, "Gear2", meter, barWidth + 0.12f)->gameObject();
    heightMeter->rope = rope->gameObject();
    return *heightMeter;
}

void AddDeadZone(platform::Scene& scene, ScoreController& score) {
    GameObject* zone = scene.CreateGameObject("DeadZone");
    zone->transform()->localPosition = {0.0f, ScoreSceneParts::kDeadZoneY, 0.0f};
    auto* area = zone->AddComponent<platform::BoxCollider2D>();
    area->SetSize({ScoreSceneParts::kDeadZoneWidth, ScoreSceneParts::kDeadZoneHeight});
    // As a trigger the area reports what enters it without blocking or pushing it.
    area->SetIsTrigger(true);
    zone->AddComponent<DeadZone>()->scoreController = &score;
}

platform::Text* HomeBestLabel(const EnvironmentController& controller) {
    if (!controller.mainMenu) {
        return nullptr;
    }
    // The path must match the object names in the main menu. After a rename there the lookup finds
    // nothing and the result is null, with no error raised here.
    platform::Transform* label = controller.mainMenu->transform()->Find("HomePanel/BestSlot/BestScore");
    return label != nullptr ? label->GetComponent<platform::Text>() : nullptr;
}

}  // namespace

std::shared_ptr<const platform::AnimatorController> ScoreSceneParts::NewBestController() {
    // The tag pulses once when the run passes the best.
    auto pulse = std::make_shared<platform::AnimationClip>("NewBest", 0.6f);
    for (const AnimatedProperty axis : {AnimatedProperty::LocalScaleX, AnimatedProperty::LocalScaleY}) {
        // Both axes share one curve, so the tag swells evenly: up to 1.35 at 0.15 s, down to 0.92
        // at 0.35 s and back to 1 at 0.6 s, the clip's length, which leaves it at its normal size.
        // "Tag" is looked up from the animator's object, so the tag must stay a direct child of
        // Holder under that name.
        pulse->AddTrack("Tag", axis,
                        AnimationCurve({{0.0f, 1.0f}, {0.15f, 1.35f}, {0.35f, 0.92f}, {0.6f, 1.0f}}));
    }
    auto controller = std::make_shared<platform::AnimatorController>();
    controller->AddState("NewBest", pulse);
    return controller;
}

platform::Template ScoreSceneParts::BestLineTemplate() {
    // The function captures nothing and works from the root it is given, so it can run after Build
    // has returned. The art must be registered by then, since the sprites are fetched inside it.
    return platform::Template("BestLine", [](GameObject& root) {
        platform::Scene& scene = *root.scene();
        auto* line = root.AddComponent<platform::SpriteRenderer>();
        line->sprite = Art::SpriteLibrary::Get("best_line");
        line->SetSortingLayerName("Game");
        line->sortingOrder = kOrderBestLine;

        GameObject* holder = SceneKit::Child(root, "Holder");
        platform::SpriteRenderer* tag = SceneKit::AddSprite(scene, "Tag", "best_line_tag", kTagPosition,
                                                            "Game", kOrderBestLine + 1, holder->transform());
        // The texts sit at fractions of the tag's height, so they follow if the art is resized. A
        // tag of 100 pixels is 1 unit high, with the score at 0.42 and the caption at 0.78.
        const float tagHeight = Art::BestLineArt::kTagHeight / 100.0f;
        platform::TextLabel* score =
            AddLabel(scene, "Score", tag->transform(), {0.0f, tagHeight * 0.42f, -0.01f}, "0.00m", 26,
                     ArtPalette::brassShine);
        // Replaces the HUD order set by AddLabel; otherwise the line's text would be drawn over
        // the HUD as it scrolls past.
        score->sortingOrder = kOrderBestLine + 2;
        platform::TextLabel* caption =
            AddLabel(scene, "Caption", tag->transform(), {0.0f, tagHeight * 0.78f, -0.01f},
                     SceneKit::Localised("best_score_line", "BEST"), 18, kCream);
        caption->sortingOrder = kOrderBestLine + 2;

        // The sparks hang from Holder beside the tag and not under it, so the tag's pulse does not
        // scale them.
        GameObject* sparksObject = SceneKit::Child(*holder, "Sparks", {kTagPosition.x, 0.3f, -0.1f});
        auto* sparks = sparksObject->AddComponent<platform::ParticleSystem>();
        sparks->main.loop = false;
        sparks->main.playOnAwake = false;
        sparks->main.startLifetime = {0.5f, 1.0f};
        sparks->main.startSpeed = {1.5f, 4.0f};
        sparks->main.startSize = {0.06f, 0.16f};
        sparks->main.startColor = ArtPalette::brassLight;
        sparks->main.gravityModifier = 0.25f;
        sparks->main.simulationSpace = platform::ParticleSystemSimulationSpace::World;
        // With no steady emission, no loop and no play on awake, nothing sprays by itself; the
        // burst has to be requested from outside.
        sparks->emission.enabled = false;
        sparks->shape.shapeType = platform::ParticleSystemShapeType::Circle;
        sparks->shape.radius = 0.3f;
        sparks->overLifetime.enabled = true;
        sparks->overLifetime.endColor = Color(1.0f, 0.6f, 0.2f, 0.0f);
        sparks->overLifetime.endSize = 0.4f;
        sparks->SetSortingLayerName("Game");
        sparks->sortingOrder = kOrderBestLine + 3;

        // Sits on Holder because the clip's path starts there.
        auto* animator = holder->AddComponent<platform::Animator>();
        animator->controller = NewBestController();
        // Enabled by the run controller when the run passes the best: the pulse plays once.
        animator->SetEnabled(false);
    });
}

ScoreController& ScoreSceneParts::Build(platform::Scene& scene, EnvironmentController& controller) {
    // Comes before the makers below, which need the sorting layers and the painters. The two
    // Register calls after it add the pictures of the best line and the meter.
    SceneKit::RegisterShared();
    Art::BestLineArt::Register();
    Art::HeightMeterArt::Register();
    AddTextIfMissing("best_score", "BEST", "RECORDE");
    AddTextIfMissing("best_score_main", "BEST", "RECORDE");

    // On the same object as the environment controller, so the two live and go together.
    auto* score = controller.gameObject()->AddComponent<ScoreController>();

    GameObject* hud = scene.CreateGameObject("ScoreHud");
    platform::Transform* hudRoot = hud->transform();
    score->pointsTxt = AddLabel(scene, "Height", hudRoot, kHeightLabel, "0.00m", 64, kCream);
    // Empty at first, so no best score is shown until one is written.
    score->highScoreTxt = AddLabel(scene, "Best", hudRoot, kBestLabel, "", 28, ArtPalette::brassLight);
    score->acornsTxt = AddLabel(scene, "Acorns", hudRoot, kAcornsLabel, "0", 40, ArtPalette::brassShine);
    score->totalAcornsTxt = AddLabel(scene, "TotalAcorns", hudRoot, kTotalLabel, "Total: 0", 24, kCream);
    // May be null when there is no menu or no such label in it.
    score->highscoreBoard = HomeBestLabel(controller);

    if (controller.cogGen) {
        score->cogGenerator = controller.cogGen;
        // The generator's link is filled only when empty, so a score controller assigned earlier
        // is kept, while the link from score to generator is set either way.
        if (!controller.cogGen->scoreController) {
            controller.cogGen->scoreController = score;
        }
    }

    AddHeightMeter(scene);
    AddDeadZone(scene, *score);

    controller.bestLinePrefab = BestLineTemplate();
    controller.scoreCtrl = score;
    return *score;
}
