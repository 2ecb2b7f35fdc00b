#pragma once

#include "platform/engine/Template.hpp"

namespace platform {
class Animator;
class GameObject;
class Scene;
}  // namespace platform
class PersistentDataManager;
class StoreCustomClothesManager;
class StoreMoreAcornsManager;

/// The store's clothes and more-acorns screens, built into the store panel's empty screens: masked,
/// scrolling lists of rows under a pulley that the scroll drives; the clothes screen with its category
/// buttons on top.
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

    /// One pack row: its visuals (first child: tab, icon, texts, sticker, buy button).
    static platform::Template PackRowTemplate();
    /// Fills screen (hidden, under the panel's plate) with the scrolling list of packs.
    static StoreMoreAcornsManager* BuildMoreAcornsScreen(platform::Scene& scene,
                                                         platform::GameObject& screen);
};
