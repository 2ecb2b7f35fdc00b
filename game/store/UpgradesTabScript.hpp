#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/models/UpgradeInfo.hpp"
#include "game/store/ScrollRowView.hpp"
#include "platform/engine/Color.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/engine/Subscription.hpp"
#include "platform/engine/Vector3.hpp"
#include "platform/services/VirtualItem.hpp"

namespace platform {
class Animator;
class Button;
class Camera;
class Image;
class ParticleSystem;
class RectTransform;
class Sprite;
class Text;
}  // namespace platform
class StoreUpgradesManager;

/// One row of the upgrades screen: a power-up's icon, name, description and current effect, its six-step
/// level gauge, the price of its next level in acorns or diamond acorns, and the buy button, green when
/// that level is affordable. The row's first child holds its visuals, shown only while the row is inside
/// the screen's band and the store's switcher is open.
class UpgradesTabScript : public platform::Component {
  public:
    /// The row animator's states, shared by every store row.
    static constexpr const char* kPurchaseState = "Purchase";
    static constexpr const char* kRefusalState = "Refusal";
    static constexpr const char* kPurchaseValid = "event:/UI/Store/Purchase_valid";
    static constexpr const char* kPurchaseInvalid = "event:/UI/Store/Purchase_invalid";
    /// Levels of a power-up's chain.
    static constexpr int kLevels = 6;

    platform::Ref<platform::ParticleSystem> sparks;
    /// A copy of the row's power-up from the catalogue; none until the row is filled.
    std::optional<platform::VirtualItem> Good;
    /// Whether the row's visuals are shown.
    bool active = false;

    // Parts of the row template.
    platform::Ref<platform::Image> tab;
    /// Its first child's image takes the affordable or unaffordable colour.
    platform::Ref<platform::Button> button;
    platform::Ref<platform::GameObject> acorn;
    platform::Ref<platform::GameObject> diamond;
    platform::Ref<platform::Image> gauge;
    /// The gauge's lit steps under it, shown one step per level; may be absent.
    platform::Ref<platform::Image> gaugeSteps;
    platform::Ref<platform::Image> icon;
    platform::Ref<platform::Text> title;
    platform::Ref<platform::Text> description;
    /// The buy button's label.
    platform::Ref<platform::Text> upgrade;
    /// The acorn and diamond-acorn price labels.
    platform::Ref<platform::Text> cost;
    platform::Ref<platform::Text> cost2;
    /// The effect label.
    platform::Ref<platform::Text> duration;

    platform::Ref<StoreUpgradesManager> storeUpgrade;
    platform::Ref<platform::Animator> anim;
    Models::UpgradeInfo upgradeInfo;
    platform::Ref<platform::Camera> uiCamera;
    /// The currency of the next level's price; kept once the power-up is at its last level.
    std::string currencyType;

    /// The template's binding of the buy button to Icon; it ends with the row.
    platform::Subscription buttonClick;

    platform::Color affordableColor{0.0f, 1.0f, 0.0f, 1.0f};
    platform::Color unaffordableColor{1.0f, 0.0f, 0.0f, 1.0f};

    /// Fills the row for the good: puts it under content at position (scale 1), reads the power-up record,
    /// writes its texts, prices, gauge and button, and hides its visuals until it scrolls into view.
    void RearrangeTabs(const platform::VirtualItem& good, platform::RectTransform* content,
                       platform::Vector3 position, const std::shared_ptr<platform::Sprite>& tabSprite);

    /// The level the buy button would buy next: the chain's first when none is owned, else the current
    /// level's next; null at the last level.
    static const platform::VirtualItem* GetCurrentUpgrade(const std::string& powerUpId);
    /// That level's price in plain digits, or empty when there is none.
    static std::string GetUpgradePrice(const std::string& powerUpId);
    /// The effect label's text for the power-up at its current level ("upgrades_duration 5.00s", ...).
    static std::string EffectText(const platform::VirtualItem& good, const Models::UpgradeInfo& info);
    /// The gauge's alpha for a level 0 to 6; negative for any other level.
    static float GaugeAlpha(int level);

    /// The gauge's alpha follows the level, and level / 6 of the lit steps show.
    void UpdateGauge();
    void UpdateButton();
    /// The buy button's tap: buys the next level through the upgrade rules, or plays the refusal.
    void Icon();

    /// The visibility band.
    void Update() override;
    const platform::MethodTable& Methods() const override;

  private:
    void ShowPrice();
    void HidePrices();
    void SetVisualsShown(bool shown);

    ScrollRowView view_;
};
