#pragma once

#include <array>
#include <memory>
#include <string>

#include "game/models/CustomClothInfo.hpp"
#include "game/store/ScrollRowView.hpp"
#include "platform/engine/Color.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/engine/Subscription.hpp"
#include "platform/engine/Vector3.hpp"

namespace platform {
class Animator;
class Button;
class Camera;
class Image;
class ParticleSystem;
class Sprite;
class Text;
class Transform;
}  // namespace platform
class PersistentDataManager;
class StoreCustomClothesManager;

/// One row of the clothes store: a cloth's icon in its chosen colour, name, description, rarity and star,
/// its price in acorns or diamond acorns, and a buy button that is green when affordable, red when not and
/// yellow once owned. The row's first child holds its visuals, shown only while the row is listed, inside
/// the screen's band and the store's switcher is open; the icon's picture is asked for at the first show.
class CustomClothTabScript : public platform::Component {
  public:
    static constexpr platform::Color kAffordable{0.0f, 1.0f, 0.0f, 1.0f};
    static constexpr platform::Color kUnaffordable{1.0f, 0.0f, 0.0f, 1.0f};
    static constexpr platform::Color kOwned{1.0f, 0.9215686f, 0.0156863f, 1.0f};

    Models::CustomClothInfo cloth;
    std::string clothId;
    platform::Ref<StoreCustomClothesManager> storeCustomClothesScript;
    platform::Ref<platform::ParticleSystem> sparks;
    platform::Ref<platform::Animator> anim;
    /// Copied from the screen.
    platform::Ref<platform::Animator> StoreAnimator;
    platform::Ref<platform::GameObject> colorPickObj;
    /// The content (first child) is shown.
    bool active = false;

    // Parts of the row template.
    platform::Ref<platform::Image> tab;
    /// Its first child's image takes the button colour.
    platform::Ref<platform::Button> button;
    platform::Ref<platform::Image> icon;
    platform::Ref<platform::Text> title;
    platform::Ref<platform::Text> description;
    platform::Ref<platform::Text> rarity;
    platform::Ref<platform::Image> star;
    /// The buy button's label.
    platform::Ref<platform::Text> upgrade;
    platform::Ref<platform::Text> cost;
    platform::Ref<platform::GameObject> acorn;
    platform::Ref<platform::Text> cost2;
    platform::Ref<platform::GameObject> diamond;
    /// Star sprite by rarity 0 to 3.
    std::array<std::shared_ptr<platform::Sprite>, 4> stars;
    /// Parked away: not listed now.
    bool outOfView = false;
    /// The currency of the cloth's price.
    std::string currencyType;
    platform::Ref<platform::Camera> uiCamera;
    platform::Ref<platform::Camera> mainCamera;

    /// The template's binding of the buy button to IconPush; it ends with the row.
    platform::Subscription buttonClick;

    /// Fills the row for the cloth good id under parent at position: texts, price, star, tab (when
    /// tabSprite is given) and button; remembers the icon's colour from colours. Its content starts hidden.
    /// Throws what the economy and the record's reader throw.
    void RearrangeTabs(const std::string& id, platform::Transform* parent, platform::Vector3 position,
                       const std::shared_ptr<platform::Sprite>& tabSprite,
                       const PersistentDataManager* colours);
    void SetTabSprite(const std::shared_ptr<platform::Sprite>& sprite);
    /// Puts the row at that local position of its parent now, through its layout when it has one, so a
    /// change of the list's height in the same frame does not move it.
    void PlaceAt(platform::Vector3 position);
    /// Button colour and label, and which price shows, from the cloth's balance now.
    void updateTab();
    /// The buy button's tap: buys through the dresser, or plays the refusal.
    void IconPush();
    /// Whether the icon's picture has been asked for.
    bool iconPainted() const { return iconPainted_; }

    /// The visibility band.
    void Update() override;
    const platform::MethodTable& Methods() const override;

  private:
    void ShowContent(bool shown);
    void PaintIcon();

    int colourIndex_ = 0;
    bool iconPainted_ = false;
    ScrollRowView view_;
};
