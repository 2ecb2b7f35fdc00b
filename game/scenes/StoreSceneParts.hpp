#pragma once

#include <memory>

#include "platform/engine/Ref.hpp"
#include "platform/engine/Template.hpp"

namespace platform {
class AnimatorController;
class GameObject;
class Image;
class RawImage;
class RectTransform;
class Scene;
class Transform;
}  // namespace platform
class ContentAnim;
class MainMenuManager;
class PersistentDataManager;
class StoreAcornsTextUpdater;
class StoreCustomClothesManager;
class StoreFreeCoinsManager;
class StoreMoreAcornsManager;
class StoreUpgradesManager;

/// The store panel's content: the screen switcher on the panel with its screens under the panel's plate
/// (the upgrades, clothes, more-acorns and free-acorns screens in places 1 to 4), the wallet counters at the
/// top, and the billing switch.
class StoreSceneParts {
  public:
    StoreSceneParts() = delete;

    // Children of the panel's plate, by index: the switcher's layout.
    static constexpr int kUpgradesScreen = 1;
    static constexpr int kBackButton = 5;
    static constexpr int kTabRow = 6;

    struct Store {
        ContentAnim* switcher = nullptr;
        StoreUpgradesManager* upgrades = nullptr;
        StoreCustomClothesManager* clothes = nullptr;
        StoreMoreAcornsManager* moreAcorns = nullptr;
        StoreFreeCoinsManager* freeAcorns = nullptr;
        StoreAcornsTextUpdater* counters = nullptr;
    };

    /// Fills the store panel that MenuSceneParts made (hidden, its plate the first child) and hands the
    /// upgrades screen to the saved-data owner's set-up. The panel is left active for its first frame, in
    /// which the switcher hides it: build it before the menu manager, whose start would hide it first and
    /// leave the switcher to hide it at its first opening.
    static Store Build(platform::Scene& scene, platform::GameObject& storePanel,
                       PersistentDataManager* persistentData);
    /// The menu shell whose enter and exit and scroll sounds the store drives.
    static void WireMenu(const Store& store, MainMenuManager* menu);

    /// One upgrades row: its visuals (first child) and its sparks, with the row's animator.
    static platform::Template UpgradeRowTemplate();
    /// A store row's animator: "Idle", the purchase pop and the refusal shake, in real time.
    static std::shared_ptr<const platform::AnimatorController> RowController();
    /// A masked viewport over a screen's well whose content, returned, scrolls vertically.
    static platform::RectTransform* AddScrollingRows(platform::Scene& scene, platform::Transform* screen);
    /// The pulley over a screen's well: a rope between two cogs, for the screen's scroll decoration.
    static void AddPulley(platform::Scene& scene, platform::Transform* screen,
                          platform::Ref<platform::Image>& cog1, platform::Ref<platform::Image>& cog2,
                          platform::Ref<platform::RawImage>& rope);
    /// Spaces the shown tabs of the tab row evenly, centred: showing a screen's tab is then one line.
    static void ArrangeTabs(platform::Transform& tabRow);
};
