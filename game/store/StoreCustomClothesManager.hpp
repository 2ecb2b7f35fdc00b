#pragma once

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/menus/ScreenManager.hpp"
#include "game/models/CustomClothInfo.hpp"
#include "platform/engine/Color.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/engine/Subscription.hpp"
#include "platform/engine/Template.hpp"
#include "platform/engine/Vector2.hpp"
#include "platform/engine/Vector3.hpp"

namespace platform {
class Animator;
class Image;
class RawImage;
class RectTransform;
class Sprite;
struct VirtualItem;
}  // namespace platform
class CustomClothTabScript;
class MainMenuManager;
class PersistentDataManager;

/// The store's clothes screen: one row per cloth of the catalogue under a scrolling content, one body slot
/// category at a time, each row buying its cloth through the dresser. Rows are made once per scene load
/// and only parked and re-placed afterwards; a row paints its cloth's picture the first time it shows.
class StoreCustomClothesManager : public platform::Component, public ScreenManager {
  public:
    using Cloth = std::pair<std::string, Models::CustomClothInfo>;

    static constexpr float kRowHeight = 195.0f;
    static constexpr float kFirstRowDrop = 95.0f;
    static constexpr float kContentPadding = 100.0f;
    /// Where rows not listed now wait, content units.
    static constexpr platform::Vector3 kParked{-1500.0f, -500.0f, 0.0f};

    /// Its ClothEquipedColorsMap tints the row icons.
    platform::Ref<PersistentDataManager> persistentDataManager;
    /// The y of the content's top edge, from which rows are laid out.
    int inicialPosition = 600;
    /// The scrolling content that holds the rows.
    platform::Ref<platform::RectTransform> content;
    /// Its root carries a CustomClothTabScript.
    platform::Template rowTemplate;
    std::shared_ptr<platform::Sprite> normalTab;
    std::shared_ptr<platform::Sprite> redishTab;
    /// One flag per category name (one more after "PawL" is fine): that category is listed.
    std::vector<bool> buttonTypeValid;
    /// The slot types; "PawR" directly after "PawL".
    std::vector<std::string> buttonTypeName;
    /// Button i's first child image takes buttonColors[0] while flag i is set, else buttonColors[1].
    std::vector<platform::Ref<platform::GameObject>> buttons;
    /// The store panel's animator, handed to the rows.
    platform::Ref<platform::Animator> storeAnimator;
    platform::Ref<platform::GameObject> colorPickObj;
    std::array<platform::Color, 2> buttonColors{platform::Color::white(), platform::Color::white()};
    /// Fractions of the screen height between which a row shows its content.
    float topLimit = 1.0f;
    float bottomLimit = 0.0f;
    platform::Ref<platform::Image> cog1;
    platform::Ref<platform::Image> cog2;
    platform::Ref<platform::RawImage> rope;
    /// The cogs' Euler angles, degrees; z follows the content.
    platform::Vector3 rot;
    platform::Vector2 offset;
    /// Hidden at set-up.
    platform::Ref<platform::GameObject> buttonLayer;
    /// List only clothes the player does not own.
    bool hideBoughtCloths = false;
    /// The highest balance a listed cloth may have: 0 when hideBoughtCloths, else 1.
    int clothsValue = 1;
    /// The content's y in the previous frame.
    float rpmTemp = 0.0f;
    platform::Ref<MainMenuManager> mainMenu;
    /// Category changes are heard; set once Setup has chosen the first category.
    bool sound = false;
    /// Every cloth of the six categories, in category order; empty before Setup.
    std::vector<Cloth> allCloths;
    /// The category buttons' bindings to TypeButton; they end with the screen.
    std::vector<platform::Subscription> categoryClicks;

    /// Subscribes to the economy's purchases; the subscription ends with the screen.
    StoreCustomClothesManager();

    /// Rows for the clothes listed under the flags the screen starts with, then "Eyes" selected and the
    /// screen hidden. Once per scene load, when the economy is ready.
    void Setup();
    /// Selects a category ("PawL" selects both paws); choosing the shown one again only sounds.
    void TypeButton(const std::string& category);
    /// Refreshes every row and puts the list back at its top.
    void WillBecomeActive() override;
    /// Re-places the listed rows from the top and parks the others.
    void RespawnTabs();
    /// Refreshes every row's button, label and price.
    void UpdateTabsContent();
    /// A cloth bought anywhere refreshes the rows; rows are not re-laid until the next category change.
    void OnClothBought(const platform::VirtualItem& item, const std::string& payload);
    void PlayButtonAnim(const std::string& state);

    /// "unequip" when equipped, "buy" when not owned, else "equip" (localised).
    static std::string getBuyText(const std::string& clothId);
    /// The price shows only for a cloth not owned.
    static bool getShowPrice(const std::string& clothId);
    /// Whether a cloth of that record and id is listed under the current flags.
    bool IsListed(const std::string& clothId, const Models::CustomClothInfo& cloth) const;
    bool VerifyIfTypeIsValid(const std::string& type) const;
    /// The rows under the content, in child order.
    std::vector<CustomClothTabScript*> Rows() const;

    /// The scroll decoration.
    void Update() override;
    void OnDestroy() override;
    const platform::MethodTable& Methods() const override;

  private:
    void MakeRow(const Cloth& cloth, int position);
    void SetContentHeight(float height);
    void ChangeButtonColors();

    platform::Subscription purchased_;
};
