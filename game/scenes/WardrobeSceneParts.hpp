#pragma once

#include <array>

#include "platform/engine/Template.hpp"

namespace platform {
class AnimatorController;
class Button;
class GameObject;
class Scene;
}  // namespace platform
class ColorPick;
class MainCustomClothesManager;
class MainMenuManager;
class PersistentDataManager;

/// The wardrobe's part of the game scene: the home screen's wardrobe button with its badge, the wardrobe
/// frame (category buttons, the scrolling grid of tiles, the store button, the gear and rope) and the
/// colour picker over it, the home animations that bring them in and out, and their wiring to the menu
/// and the saved-data owner.
class WardrobeSceneParts {
  public:
    WardrobeSceneParts() = delete;

    /// The category buttons in order: eyes, head, mouth, chest, paws.
    static constexpr std::array<const char*, 5> kCategoryButtons = {"Eyes", "Head", "Mouth", "Chest", "PawL"};

    struct Wardrobe {
        /// The home button that opens and closes the wardrobe, and its badge.
        platform::Button* open = nullptr;
        platform::GameObject* badge = nullptr;
        /// The frame with the horizontal switcher.
        platform::GameObject* frame = nullptr;
        MainCustomClothesManager* manager = nullptr;
        std::array<platform::Button*, kCategoryButtons.size()> categories{};
        platform::Button* store = nullptr;
        ColorPick* picker = nullptr;
        /// The picker's tick.
        platform::Button* done = nullptr;
    };

    /// A tile: a CustomClothMainTabScript on a 200 x 240 root whose first child is the content (tab with
    /// its highlight, icon button, name, star).
    static platform::Template TileTemplate();
    /// The wardrobe's states on the home screen's animator: "ClothesIn", "ClothesOut", "ClothesOutFast",
    /// "ClothesColorPickIn", "ClothesColorPickOut".
    static void AddMenuStates(platform::AnimatorController& controller);
    /// Builds the wardrobe in the menu's home content and wires it to the menu and the saved-data owner.
    static Wardrobe Build(platform::Scene& scene, MainMenuManager& menu, PersistentDataManager& data);
};
