#include "game/scenes/EndOfRunSceneParts.hpp"

#include "game/art/SpriteLibrary.hpp"
#include "game/progression/MissionCompleteManager.hpp"
#include "game/progression/MissionManager.hpp"
#include "game/progression/Revive.hpp"
#include "game/scenes/SceneKit.hpp"
#include "platform/anim/AnimationClip.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/anim/AnimatorController.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/render/SpriteRenderer.hpp"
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

platform::SpriteRenderer* AddWorldSprite(GameObject& object, std::string_view sprite, int order) {
    auto* renderer = object.AddComponent<platform::SpriteRenderer>();
    renderer->sprite = Art::SpriteLibrary::Get(sprite);
    renderer->SetSortingLayerName("Game");
    renderer->sortingOrder = order;
    return renderer;
}

void PlayOnly(GameObject& object, std::shared_ptr<AnimationClip> clip) {
    auto controller = std::make_shared<platform::AnimatorController>();
    controller->AddState(clip->name(), clip);
    object.AddComponent<platform::Animator>()->controller = std::move(controller);
}

}  // namespace

platform::Template EndOfRunSceneParts::ReviveEffectTemplate() {
    SceneKit::RegisterShared();
    return platform::Template("ReviveParticles", [](GameObject& root) {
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
        clip->AddTrack("", AnimatedProperty::LocalPositionY,
                       AnimationCurve{{0.0f, 1.17f}, {kHaloSeconds * 0.5f, 1.27f}, {kHaloSeconds, 1.17f}});
        clip->AddTrack("", AnimatedProperty::ColorA,
                       AnimationCurve{{0.0f, 1.0f}, {kHaloSeconds * 0.75f, 0.9f}, {kHaloSeconds, 0.0f}});
        PlayOnly(root, std::move(clip));
    });
}

GameObject* EndOfRunSceneParts::AddMissionComplete(platform::Scene& scene, platform::Transform* holder) {
    platform::RectTransform* root = SceneKit::AddStretch(scene, "MissionComplete", holder);
    root->gameObject()->AddComponent<MissionManager>();
    auto* screen = root->gameObject()->AddComponent<MissionCompleteManager>();

    platform::RectTransform* panel = SceneKit::AddStretch(scene, "Panel", root->transform());
    SceneKit::AddImage(*panel->gameObject(), "", Color(0.0f, 0.0f, 0.0f, 0.45f));
    platform::RectTransform* dialog = SceneKit::AddRect(scene, "Dialog", panel->transform(), {0.5f, 0.5f},
                                                        {0.5f, 0.5f}, {0.0f, 0.0f}, {640.0f, 720.0f});
    SceneKit::AddImage(*dialog->gameObject(), "menu_panel", Color::white())->type =
        platform::Image::Type::Sliced;
    platform::RectTransform* title = SceneKit::AddRect(scene, "Title", dialog->transform(), {0.5f, 0.5f},
                                                       {0.5f, 0.5f}, {0.0f, 270.0f}, {560.0f, 90.0f});
    SceneKit::AddText(*title->gameObject(), SceneKit::Localised("mission_complete", "MISSIONS"), 56,
                      Color::white());
    for (int level = 0; level < 3; ++level) {
        platform::RectTransform* row = SceneKit::AddRect(
            scene, "Mission" + std::to_string(level + 1), dialog->transform(), {0.5f, 0.5f}, {0.5f, 0.5f},
            {0.0f, 120.0f - 160.0f * static_cast<float>(level)}, {560.0f, 140.0f});
        screen->rows[static_cast<std::size_t>(level)] =
            SceneKit::AddText(*row->gameObject(), "", 30, Color::white());
    }
    panel->gameObject()->SetActive(false);
    return root->gameObject();
}
