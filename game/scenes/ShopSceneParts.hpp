#pragma once

#include "platform/engine/Template.hpp"

namespace platform {
class Animator;
class GameObject;
class Scene;
}  // namespace platform
class PersistentDataManager;
class StoreCustomClothesManager;

/// The store's clothes screen: the category buttons over a masked, scrolling list of cloth rows, with the
/// pulley driven by the scroll, built into the store panel's empty clothes screen.
class ShopSceneParts {
  public:
    ShopSceneParts() = delete;

    /// The category buttons in order, as the wardrobe has them.
    static constexpr const char* kCategories[] = {"Eyes", "Head", "Mouth", "Chest", "PawL"};

    /// One clothes row: its visuals (first child: tab, icon, texts, star, buy button) and its sparks.
    static platform::Template ClothRowTemplate();
    /// Fills screen (hidden, under the panel's plate) and hands the clothes screen to the saved-data owner.
    static StoreCustomClothesManager* BuildClothesScreen(platform::Scene& scene, platform::GameObject& screen,
                                                         platform::Animator* storeAnimator,
                                                         PersistentDataManager* persistentData);
};
