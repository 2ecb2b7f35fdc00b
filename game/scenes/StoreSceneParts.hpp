#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Color.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/engine/Template.hpp"
#include "platform/engine/Vector2.hpp"

namespace platform {
class Animator;
class AnimatorController;
class Button;
class GameObject;
class Image;
class ParticleSystem;
class RawImage;
class RectTransform;
class Scene;
class Text;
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
    /// The screens' well and rows (canvas units), for screens built beside the store's own.
    static constexpr platform::Vector2 kWellSize{600.0f, 660.0f};
    static constexpr platform::Vector2 kRowSize{570.0f, 186.0f};
    /// What every offer row of the store (packs, free offers) has, for its script to hold.
    struct OfferRow {
        platform::Animator* animator = nullptr;
        platform::Transform* visuals = nullptr;
        platform::Image* tab = nullptr;
        platform::Image* icon = nullptr;
        platform::Text* title = nullptr;
        platform::Text* description = nullptr;
        platform::RectTransform* buttonRect = nullptr;
        platform::Button* button = nullptr;
        platform::Image* face = nullptr;
    };
    /// On a row root that has its script: the row animator, the visuals (first child) with the tab, the
    /// framed icon, the title and description, and the button with its tinted face on the right.
    static OfferRow AddOfferRow(platform::GameObject& root, std::string_view iconSprite,
                                platform::Vector2 iconSize, platform::Color iconColour,
                                std::string buttonName, platform::Color faceColour);
    /// A row's purchase sparks at `at` under parent: acorn glints bursting in real time, off until played.
    static platform::ParticleSystem* AddSparks(platform::Scene& scene, platform::Transform* parent,
                                               platform::Vector2 at);
    /// A label that shrinks its text between the two sizes to fit.
    static void FitText(platform::Text* label, int smallest, int largest);
    /// Spaces the shown tabs of the tab row evenly, centred: showing a screen's tab is then one line.
    static void ArrangeTabs(platform::Transform& tabRow);
};
