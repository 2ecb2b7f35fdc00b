/*
 * Builds what the end of a run and a completed mission show: the revive burst, the revive halo,
 * and the mission screen with its in-run toast. The burst, the halo and the toast each play a
 * single clip through PlayOnly, and their timing comes from shared constants, so sprites, events
 * and waits stay in step. The burst's clip also drives the revive itself through named events.
 * AddMissionComplete registers art and texts first, then makes the toast and the screen that
 * depend on them.
 */
#include "game/scenes/EndOfRunSceneParts.hpp"

#include "game/art/ArtPalette.hpp"
#include "game/art/MissionArt.hpp"
#include "game/art/SpriteLibrary.hpp"
#include "game/progression/MissionManager.hpp"
#include "game/progression/MissionTexts.hpp"
#include "game/progression/Revive.hpp"
#include "game/scenes/MissionCompleteSceneParts.hpp"
#include "game/scenes/SceneKit.hpp"
#include "platform/anim/AnimationClip.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/anim/AnimatorController.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/render/TextLabel.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"

#include <memory>
#include <string>

using platform::AnimatedProperty;
using platform::AnimationClip;
using platform::AnimationCurve;
using platform::Color;
using platform::GameObject;

namespace {

// Revived characters have a revive shield this long; the halo fades with it.
constexpr float kHaloSeconds = 4.1f;

// Orders are compared within the "Game" layer: the burst at 40 lies under the halo at 45, and the
// toast's parts, from 60 up, lie over both.
platform::SpriteRenderer* AddWorldSprite(GameObject& object, std::string_view sprite, int order) {
    auto* renderer = object.AddComponent<platform::SpriteRenderer>();
    renderer->sprite = Art::SpriteLibrary::Get(sprite);
    renderer->SetSortingLayerName("Game");
    renderer->sortingOrder = order;
    return renderer;
}

// The controller has one state, named after its clip, so there is nothing else to play and the
// clip runs whenever the object becomes active. The animator keeps its default update mode. It
// adds an animator, so call it once per object.
void PlayOnly(GameObject& object, std::shared_ptr<AnimationClip> clip) {
    auto controller = std::make_shared<platform::AnimatorController>();
    controller->AddState(clip->name(), clip);
    object.AddComponent<platform::Animator>()->controller = std::move(controller);
}

// The toast rests just under the height readout; above the view it waits out of sight.
constexpr float kToastY = 3.95f;
constexpr float kToastHiddenY = 7.6f;
constexpr int kToastOrder = 60;

// Labels are drawn at the toast's order plus 2, over the stars at plus 1 and the plate at the base
// order.
platform::TextLabel* AddToastLabel(GameObject& parent, std::string name, platform::Vector3 local,
                                   std::string text, int fontSize, Color color) {
    GameObject* object = SceneKit::Child(parent, std::move(name), local);
    return SceneKit::AddWorldLabel(*object, std::move(text), fontSize, color, kToastOrder + 2);
}

// The in-run toast of a completed mission: a riveted plate (child 0), its title (1), the mission's text
// (2) and one star per level (3). Each activation drops it in, holds it and lifts it away within the
// toast's slot, in game time like the waits that show it.
GameObject* AddMissionToast(platform::Scene& scene) {
    GameObject* toast = scene.CreateGameObject("MissionToast");
    // The same height as the clip's first key, so the toast does not flash at another place before
    // the animation takes hold.
    toast->transform()->localPosition = {0.0f, kToastHiddenY, -0.5f};

    GameObject* plateObject = SceneKit::Child(*toast, "Plate");
    auto* plate = plateObject->AddComponent<platform::SpriteRenderer>();
    plate->sprite = Art::SpriteLibrary::Get("menu_panel");
    plate->drawMode = platform::SpriteDrawMode::Sliced;
    plate->size = {5.7f, 1.55f};
    plate->SetSortingLayerName("Game");
    plate->sortingOrder = kToastOrder;

    AddToastLabel(*toast, "Title", {0.6f, 0.28f, -0.01f},
                  SceneKit::Localised("mission_toast_title", "MISSION COMPLETE!"), 30,
                  Art::ArtPalette::brassLight);
    AddToastLabel(*toast, "Text", {0.0f, -0.24f, -0.01f}, "", 26, Art::Hex(0xFFF4DC));

    GameObject* stars = SceneKit::Child(*toast, "Stars", {-2.32f, 0.28f, -0.01f});
    // The wanted width, 0.34 units, divided by the sprite's own width at 100 pixels to the unit. A
    // 68-pixel star, for example, would be 0.68 wide and get a scale of 0.5.
    const float starScale = 0.34f / (static_cast<float>(Art::MissionArt::kStarSize) / 100.0f);
    // Stars stand 0.35 apart and are 0.34 wide, so they nearly touch; in the toast's space their
    // centres are at x -2.32, -1.97 and -1.62.
    for (int i = 0; i < 3; ++i) {
        platform::SpriteRenderer* star =
            AddWorldSprite(*SceneKit::Child(*stars, "Star" + std::to_string(i + 1),
                                            {0.35f * static_cast<float>(i), 0.0f, 0.0f}),
                           "mission_star", kToastOrder + 1);
        star->transform()->localScale = {starScale, starScale, 1.0f};
    }

    auto show = std::make_shared<AnimationClip>("MissionToast", MissionManager::kToastSeconds);
    // Drops 0.12 past the resting height by 0.28 s, settles at 0.4 s, holds, and leaves in the
    // last 0.35 s. kToastSeconds has to stay above 0.75, or the hold's end would come before its
    // start.
    show->AddTrack("", AnimatedProperty::LocalPositionY,
                   AnimationCurve{{0.0f, kToastHiddenY},
                                  {0.28f, kToastY - 0.12f},
                                  {0.4f, kToastY},
                                  {MissionManager::kToastSeconds - 0.35f, kToastY},
                                  {MissionManager::kToastSeconds, kToastHiddenY}});
    // The stars stay at zero size until the plate has landed, then swell to 1.3 at 0.5 s and
    // settle at 0.65 s. The track scales their parent, so each star's own scale is kept.
    const AnimationCurve pop{{0.0f, 0.0f}, {0.3f, 0.0f}, {0.5f, 1.3f}, {0.65f, 1.0f}};
    show->AddTrack("Stars", AnimatedProperty::LocalScaleX, pop);
    show->AddTrack("Stars", AnimatedProperty::LocalScaleY, pop);
    PlayOnly(*toast, std::move(show));
    toast->SetActive(false);
    return toast;
}

}  // namespace

// The shared registration runs when the template is asked for, not again for each burst made from
// it.
platform::Template EndOfRunSceneParts::ReviveEffectTemplate() {
    SceneKit::RegisterShared();
    return platform::Template("ReviveParticles", [](GameObject& root) {
        // Starts fully transparent like the first alpha key, so the burst is not seen at full
        // strength before its clip runs.
        AddWorldSprite(root, "revive_burst", 40)->color = Color(1.0f, 1.0f, 1.0f, 0.0f);
        root.AddComponent<Revive>();
        auto clip = std::make_shared<AnimationClip>("revive", kEffectLength);
        // It swells in, flashes as the character appears, and fades while still growing.
        const AnimationCurve scale{{0.0f, 0.3f}, {kReviveAt, 2.2f}, {kEffectLength, 3.0f}};
        clip->AddTrack("", AnimatedProperty::LocalScaleX, scale);
        clip->AddTrack("", AnimatedProperty::LocalScaleY, scale);
        clip->AddTrack(
            "", AnimatedProperty::ColorA,
            AnimationCurve{
                {0.0f, 0.0f}, {kReviveAt * 0.6f, 0.85f}, {kReviveAt, 1.0f}, {kEffectLength, 0.0f}});
        // "Flash" comes at 60% of the way to the revive, as alpha reaches 0.85. "StartRevive"
        // falls on the peak, where the burst is opaque and can cover the character's appearance,
        // and "EvDestroy" at the end, when alpha is 0. kEffectLength has to stay later than
        // kReviveAt.
        clip->AddEvent(kReviveAt * 0.6f, "Flash");
        clip->AddEvent(kReviveAt, "StartRevive");
        clip->AddEvent(kEffectLength, "EvDestroy");
        PlayOnly(root, std::move(clip));
    });
}

platform::Template EndOfRunSceneParts::ReviveHaloTemplate() {
    SceneKit::RegisterShared();
    return platform::Template("ReviveHalo", [](GameObject& root) {
        AddWorldSprite(root, "revive_halo", 45);
        auto clip = std::make_shared<AnimationClip>("halo", kHaloSeconds);
        // Bobs by 0.1, up to 1.27 at 2.05 s and back. The track writes local y, so the halo
        // follows its parent and any y set by the caller is overwritten. It stays near full
        // strength until 3.075 s and fades over the last 1.025 s. The clip has no event, so
        // removing the halo is up to whoever made it.
        clip->AddTrack("", AnimatedProperty::LocalPositionY,
                       AnimationCurve{{0.0f, 1.17f}, {kHaloSeconds * 0.5f, 1.27f}, {kHaloSeconds, 1.17f}});
        clip->AddTrack("", AnimatedProperty::ColorA,
                       AnimationCurve{{0.0f, 1.0f}, {kHaloSeconds * 0.75f, 0.9f}, {kHaloSeconds, 0.0f}});
        PlayOnly(root, std::move(clip));
    });
}

// Art and texts have to be ready first: the toast looks up its star sprite and its localised title
// while it is being built.
GameObject* EndOfRunSceneParts::AddMissionComplete(platform::Scene& scene, platform::Transform* holder) {
    Art::MissionArt::Register();
    MissionTexts::Load();
    platform::RectTransform* root = SceneKit::AddStretch(scene, "MissionComplete", holder);
    // The toast is a world object of the scene, not a child of this root, so hiding the screen or
    // its holder does not hide the toast.
    root->gameObject()->AddComponent<MissionManager>()->missionComplete = AddMissionToast(scene);
    MissionCompleteSceneParts::AddScreen(scene, *root->gameObject());
    return root->gameObject();
}
