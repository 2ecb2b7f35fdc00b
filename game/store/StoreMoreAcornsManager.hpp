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
class MoreAcornsTabScript;

/// The store's more-acorns screen: one row per pack sold for real money, built once per scene load. A
/// row's tap starts a market purchase; its outcome comes back later through the economy, and the row that
/// started it then sounds whether it went through.
class StoreMoreAcornsManager : public platform::Component, public ScreenManager {
  public:
    static constexpr float kRowHeight = 195.0f;
    static constexpr float kFirstRowDrop = 95.0f;
    static constexpr float kContentPadding = 100.0f;
    /// The product whose category lists the packs.
    static constexpr const char* kPacksProduct = "zibbet_prod_test_ids_box_pack";

    int inicialPosition = 600;
    platform::Ref<platform::RectTransform> content;
    platform::Template rowTemplate;
    /// The tab sprite of every other row.
    std::shared_ptr<platform::Sprite> darkerTab;
    float topLimit = 1.0f;
    float bottomLimit = 0.0f;
    platform::Ref<platform::Image> cog1;
    platform::Ref<platform::Image> cog2;
    platform::Ref<platform::RawImage> rope;
    platform::Vector3 rot;
    platform::Vector2 offset;
    float rpmTemp = 0.0f;
    platform::Ref<MainMenuManager> mainMenu;

    /// Hears the outcomes of market purchases; the subscriptions end with the screen.
    StoreMoreAcornsManager();

    /// Builds the rows under content in the category's order, then hides the screen.
    void Setup();
    /// The list back at its top, and the market prices into the descriptions once they are known.
    void WillBecomeActive() override;
    /// The row whose purchase carried the payload, or null.
    MoreAcornsTabScript* RowWithPurchase(const std::string& payload) const;

    /// The scroll decoration.
    void Update() override;
    void OnDestroy() override;
    const platform::MethodTable& Methods() const override;

  private:
    platform::Subscription purchased_;
    platform::Subscription failed_;
};
