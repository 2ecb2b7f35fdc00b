#pragma once

#include <memory>
#include <string>

#include "game/menus/ScreenManager.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/engine/Subscription.hpp"
#include "platform/engine/Template.hpp"
#include "platform/engine/Vector2.hpp"
#include "platform/engine/Vector3.hpp"

namespace platform {
class Image;
class RawImage;
class RectTransform;
class Sprite;
struct VirtualItem;
}  // namespace platform
class MainMenuManager;

/// The store's upgrades screen: one row per power-up under a scrolling content, built once per scene load
/// by the economy-ready set-up, refreshed whenever anything is bought and before the screen is shown. The
/// scroll turns two cogs, runs a rope and drives the menu's scroll sound.
class StoreUpgradesManager : public platform::Component, public ScreenManager {
  public:
    static constexpr float kRowHeight = 195.0f;
    static constexpr float kFirstRowDrop = 95.0f;
    static constexpr float kContentPadding = 100.0f;

    /// The y from which the rows are laid out: the content's top edge.
    int inicialPosition = 600;
    /// The scrolling content that holds the rows.
    platform::Ref<platform::RectTransform> content;
    platform::Template rowTemplate;
    /// The tab sprite of every other row.
    std::shared_ptr<platform::Sprite> redishTab;
    /// The band, as fractions of the screen height, inside which rows are shown.
    float topLimit = 1.0f;
    float bottomLimit = 0.0f;
    platform::Ref<platform::Image> cog1;
    platform::Ref<platform::Image> cog2;
    /// Its texture scrolls with the content.
    platform::Ref<platform::RawImage> rope;
    /// The cogs' rotation, degrees; z follows the content each frame.
    platform::Vector3 rot;
    /// The rope's texture offset.
    platform::Vector2 offset;
    /// The content's y in the previous frame.
    float rpmTemp = 0.0f;
    platform::Ref<MainMenuManager> mainMenu;

    /// Subscribes to the economy's purchases at creation; the subscription ends with the screen.
    StoreUpgradesManager();

    /// Builds the nine rows under content, in catalogue order.
    void Setup();
    void WillBecomeActive() override;
    void UpdateButtons();
    /// Whatever was bought, every row's button is recoloured.
    void OnUpgradeBought(const platform::VirtualItem& item, const std::string& payload);

    /// The scroll decoration.
    void Update() override;
    void OnDestroy() override;
    const platform::MethodTable& Methods() const override;

  private:
    platform::Subscription purchased_;
};
