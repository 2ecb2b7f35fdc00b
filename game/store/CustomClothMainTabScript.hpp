#pragma once

#include "game/models/CustomClothInfo.hpp"
#include "platform/engine/Color.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/engine/Subscription.hpp"
#include "platform/engine/Vector3.hpp"

#include <array>
#include <memory>
#include <string>

namespace platform {
class Animator;
class Camera;
class Sprite;
class Transform;
}  // namespace platform
class ContentAnimHorizontal;
class MainCustomClothesManager;
class PersistentDataManager;

/// One wardrobe tile: a cloth's icon in its chosen colour, its name and rarity star on a tab whose
/// highlight tells whether the cloth is worn. A tap wears or takes off the cloth. The tile shows its
/// content only while it lies inside the wardrobe's band of the screen and the wardrobe frame is in.
class CustomClothMainTabScript : public platform::Component {
  public:
    Models::CustomClothInfo cloth;
    std::string clothId;
    /// The wardrobe.
    platform::Ref<MainCustomClothesManager> storeCustomClothesScript;
    /// Copied from the wardrobe.
    platform::Ref<platform::GameObject> colorPickObj;
    platform::Ref<platform::Animator> Animator;
    platform::Ref<platform::GameObject> canvas;
    /// The content (first child) is shown.
    bool active = false;
    /// Tab background (its first child is the highlight), icon, name label and rarity star.
    platform::Ref<platform::GameObject> tab;
    platform::Ref<platform::GameObject> icon;
    platform::Ref<platform::GameObject> title;
    platform::Ref<platform::GameObject> star;
    /// Star sprite by rarity 0 to 3.
    std::array<std::shared_ptr<platform::Sprite>, 4> stars;
    /// Parked away: its category is not shown or the cloth is no longer owned.
    bool outOfView = false;
    /// When false one tap is swallowed and the flag turns true.
    bool canClickIcon = true;
    platform::Ref<platform::Camera> uiCamera;
    /// The icon button's binding to Icon; ends with the tile.
    platform::Subscription iconClick;

    /// Worn highlight: orange; not worn: black.
    static constexpr platform::Color kWornHighlight{1.0f, 0.64f, 0.0f, 1.0f};
    static constexpr platform::Color kNotWornHighlight{0.0f, 0.0f, 0.0f, 1.0f};

    /// Fills the tile for the good `id`: its record read again from the good, under parent at the local
    /// position, the icon in the colour `colours` holds for it, name, star and tab (when tabSprite is
    /// given); the content starts hidden. Throws what the economy and the record's reader throw.
    void RearrangeTabs(const std::string& id, platform::Transform* parent, platform::Vector3 position,
                       std::shared_ptr<platform::Sprite> tabSprite, const PersistentDataManager* colours);
    /// The highlight follows whether the dresser has the cloth on.
    void updateTab();
    /// The icon's tap: takes the cloth off when worn, else puts it on and, for two colours or more, opens
    /// the colour picker; then the puff and the highlights.
    void Icon();
    /// A puff at the cloth's slot on the live character, in that colour ((0, 0, 0, 0): the normal one).
    void SendColorSmoke(platform::Color colour);
    /// The tab's background sprite.
    void SetTabSprite(std::shared_ptr<platform::Sprite> sprite);

    void Update() override;

  private:
    void ShowContent(bool shown);

    platform::Ref<ContentAnimHorizontal> switcher_;
};
