#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Color.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/engine/Vector2.hpp"
#include "platform/engine/Vector3.hpp"
#include "platform/render/TextLabel.hpp"

namespace platform {
class AnimatorController;
class GameObject;
class Image;
class RawImage;
class ParticleSystem;
class RectTransform;
class Scene;
class SpriteRenderer;
class TextLabel;
class Text;
class Transform;
}  // namespace platform

/// Building blocks the scene builders share: layers, sorting layers and small object makers.
class SceneKit {
  public:
    SceneKit() = delete;

    // Physics and camera layers of the scenes.
    static constexpr int kLayerDefault = 0;
    static constexpr int kLayerUI = 5;
    static constexpr int kLayerDoors = 9;
    static constexpr int kLayerFreeze = 10;

    /// Sorting layers (drawing order), the animated fields the clips use and every sprite the game
    /// paints. Safe to call more than once.
    static void RegisterShared();

    /// A child object of parent at a local position.
    static platform::GameObject* Child(platform::GameObject& parent, std::string name,
                                       platform::Vector3 local = {});

    /// A sprite from the SpriteLibrary on the "Game" sorting layer at that order, added to object.
    static platform::SpriteRenderer* AddGameSprite(platform::GameObject& object, std::string_view sprite,
                                                   int order);
    /// World-space particles of a SpriteLibrary picture on the "Game" sorting layer, from a circle, fading
    /// out over their lifetime; additive or plain.
    static platform::ParticleSystem* AddGameParticles(platform::GameObject& object, std::string_view sprite,
                                                      int order, bool additive);
    /// A bold world-space label on the "Game" sorting layer, added to object.
    static platform::TextLabel* AddWorldLabel(platform::GameObject& object, std::string text, int fontSize,
                                              platform::Color color, int sortingOrder);

    /// A world object with a sprite from the SpriteLibrary, on a sorting layer.
    static platform::SpriteRenderer* AddSprite(platform::Scene& scene, std::string name,
                                               std::string_view sprite, platform::Vector3 position,
                                               std::string_view sortingLayer, int order = 0,
                                               platform::Transform* parent = nullptr);

    /// A UI object under parent with its RectTransform placed: anchors min and max, pivot at the centre,
    /// position and size in canvas units.
    static platform::RectTransform* AddRect(platform::Scene& scene, std::string name,
                                            platform::Transform* parent, platform::Vector2 anchorMin,
                                            platform::Vector2 anchorMax, platform::Vector2 position,
                                            platform::Vector2 size);
    /// As AddRect, stretched over the whole parent.
    static platform::RectTransform* AddStretch(platform::Scene& scene, std::string name,
                                               platform::Transform* parent);
    /// An image of a sprite (or plain colour when sprite is empty).
    static platform::Image* AddImage(platform::GameObject& object, std::string_view sprite,
                                     platform::Color color);
    /// A label, centred, bold, in the game's cream with a dark outline feel.
    static platform::Text* AddText(platform::GameObject& object, std::string text, int fontSize,
                                   platform::Color color);

    /// A label in its own centred rectangle under parent, aligned as asked; taps go through it.
    static platform::Text* AddLabel(platform::Scene& scene, std::string name, platform::Transform* parent,
                                    platform::Vector2 position, platform::Vector2 size, std::string text,
                                    int fontSize, platform::Color color,
                                    platform::TextAnchor alignment = platform::TextAnchor::MiddleCenter);
    /// A picture in its own centred rectangle under parent; taps go through it.
    static platform::Image* AddPicture(platform::Scene& scene, std::string name, platform::Transform* parent,
                                       platform::Vector2 position, platform::Vector2 size,
                                       std::string_view sprite,
                                       platform::Color color = platform::Color::white());
    /// A masked viewport over parent (inset 8 units, topInset more at the top) whose content, returned,
    /// scrolls vertically: contentWidth wide, hanging from the viewport's top.
    static platform::RectTransform* AddScrollingList(platform::Scene& scene, platform::Transform* parent,
                                                     float contentWidth, float contentHeight,
                                                     float topInset = 0.0f);
    /// A pulley at height y over a list width wide: a rope (its texture repeating ropeRepeats times) between
    /// two cogs, for a screen's scroll decoration to turn.
    static void AddPulley(platform::Scene& scene, platform::Transform* parent, float width, float y,
                          float ropeRepeats, platform::Ref<platform::Image>& cog1,
                          platform::Ref<platform::Image>& cog2, platform::Ref<platform::RawImage>& rope);

    /// The localised text of key, or fallback where no table has it.
    static std::string Localised(std::string_view key, std::string_view fallback);
};
