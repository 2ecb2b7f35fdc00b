#pragma once

#include "game/models/CustomClothInfo.hpp"
#include "platform/engine/Color.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/engine/Subscription.hpp"
#include "platform/engine/Template.hpp"
#include "platform/engine/Vector2.hpp"
#include "platform/engine/Vector3.hpp"

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {
class Animator;
class RawImage;
class RectTransform;
class Sprite;
class VirtualItem;
}  // namespace platform
class ContentAnim;
class CustomClothMainTabScript;
class MainMenuManager;
class PersistentDataManager;

/// The wardrobe: every cloth the player owns as a tile on a horizontally scrolling grid of two rows, one
/// body slot category at a time. A tile's tap wears or takes off its cloth; a badge counts the clothes
/// that came since the tiles were last added; a gear and a rope follow the scroll. Not a singleton: the
/// menu and the saved-data owner hold it by reference.
class MainCustomClothesManager : public platform::Component {
  public:
    /// A cloth's item id with its record.
    using Cloth = std::pair<std::string, Models::CustomClothInfo>;

    /// Scene data: its ClothEquipedColorsMap tints the tile icons.
    platform::Ref<PersistentDataManager> persistentDataManager;
    /// X offset of the grid, content units.
    int inicialPosition = 0;
    /// The scrolling content that holds the tiles; the wardrobe object's first child.
    platform::Ref<platform::RectTransform> content;
    /// What each tile is made from; its root carries a CustomClothMainTabScript.
    platform::Template tileTemplate;
    /// The tabs of the upper and of the lower row.
    std::shared_ptr<platform::Sprite> normalTab;
    std::shared_ptr<platform::Sprite> redishTab;
    /// One flag per category name: that category is shown. One longer than the names would need is fine.
    std::vector<bool> buttonTypeValid;
    /// The slot types, "PawR" right after "PawL".
    std::vector<std::string> buttonTypeName;
    /// Button i is recoloured by flag i; its first child is the image that takes the colour.
    std::vector<platform::Ref<platform::GameObject>> buttons;
    /// The home screen's animator, handed to every tile.
    platform::Ref<platform::Animator> MainAnimator;
    /// The store panel's screen switcher; absent while the store has no clothes screen.
    platform::Ref<ContentAnim> storeScript;
    /// The colour picker, handed to every tile.
    platform::Ref<platform::GameObject> colorPickObj;
    /// Entry 0 for the selected category buttons, entry 1 for the others.
    std::array<platform::Color, 2> buttonColors{platform::Color::white(), platform::Color::white()};
    /// Fractions of the screen width between which a tile shows its content.
    float topLimit = 1.0f;
    float bottomLimit = 0.0f;
    /// Decoration: a gear turned and a rope scrolled by the content's position.
    platform::Ref<platform::GameObject> cog1;
    platform::Ref<platform::RawImage> rope;
    platform::Vector3 rot;
    platform::Vector2 offset;
    /// The menu canvas, handed to every tile.
    platform::Ref<platform::GameObject> canvas;
    /// Shown in the content when the selected category has no tile.
    platform::Ref<platform::GameObject> notAvailableText;
    /// The decoration runs; the menu flips it while the colour picker is up.
    bool inClothes = true;
    /// The new-items badge; its second child holds the count's label.
    platform::Ref<platform::GameObject> clothesSticker;
    /// Every cloth of the six categories, in category order; empty before Setup.
    std::vector<Cloth> allCloths;
    /// Clothes that came since the tiles were last added, each once.
    std::vector<std::string> newClothes;
    /// Position number of the last tile made.
    int lastClothButtonPosition = 0;
    /// The category last selected.
    std::string activeCloth;
    /// Content x of the previous frame.
    float rpmTemp = 0.0f;
    platform::Ref<MainMenuManager> mainMenu;
    /// Category changes are heard; set once Setup has chosen the first category.
    bool sound = false;

    /// Tiles for every owned cloth, "Eyes" selected, the badge refreshed and the wardrobe shown. Runs once
    /// per scene load, when the economy is ready.
    void Setup();
    /// Selects a category ("PawL" selects both paws); choosing the shown one again only sounds.
    void TypeButton(const std::string& category);
    /// Highlights the tiles whose cloth is worn.
    void UpdateTabs();
    /// Adds a tile for each cloth that came since the last time, then hides the badge.
    void CheckForNewClothes();
    /// Opens the store's clothes screen on the category shown; nothing while the store has none.
    void CallClothesStore();
    void PlayButtonAnim(const std::string& state);
    /// The list back at its start.
    void WillBecomeActive();
    /// The economy's good-balance event; heard from Setup on.
    void OnClothBought(const platform::VirtualItem& good, int balance, int amountAdded);

    /// The grid: two tiles per column, 260 apart, upper row first.
    float GetPositionX(int position) const;
    static float GetPositionY(int position);
    /// Content width for this many tiles.
    static float ContentWidth(int tiles);

    /// The tiles under the content, in child order.
    std::vector<CustomClothMainTabScript*> Tiles() const;
    /// Whether a selected category has the slot type.
    bool VerifyIfTypeIsValid(const std::string& type) const;

    void Update() override;
    const platform::MethodTable& Methods() const override;

  private:
    void createClothButton(const std::string& id);
    /// Shows the selected categories' owned tiles in grid order and parks the others.
    void RespawnTabs();
    void ChangeButtonColors();
    void RefreshNewClothesCount();
    void SetContentWidth(float width);
    bool HasTile(const std::string& id) const;
    const Cloth* FindCloth(const std::string& id) const;

    platform::Subscription goodBalanceChanged_;
};
